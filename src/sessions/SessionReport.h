#pragma once
// The printed session reports. Both print the Question Memory questions of the main window's
// filter page by page (each with its choices, the letter chosen last, the correct answer and
// the notes), walking the question set through the window's display fields, and end with a
// summary page for the user. They differ in the title of the question pages and in the
// summary text.

#include "printing/FlowingPrint.h"

#include <QList>
#include <QPointer>
#include <QString>

class PrinterGraphics;
class frmContents;
class frmMain;

namespace sessions {

// The Question Memory questions of the filter txtK (the whole bank for "All"), in table order,
// become the question set; the first is shown, at position 1. False, after telling the user,
// when they could not be read: a report of no questions would pass for a clean record.
bool LoadQuestionMemory(frmMain& w);

// The summary of the last session as the hub holds it. chapterTotal is the size of the set
// the main window had loaded before the report replaced it.
QString SessionSummary(const frmMain& w, const frmContents& hub, double chapterTotal);

class SessionReport {
public:
    enum class Title {
        QuestionChapter,   // the chapter of the question that begins the page
        Filter,            // the main window's filter, whatever the questions' chapters
    };

    SessionReport(frmMain& main, frmContents& hub, Title title);

    // Prints every question of the set from its first row, numbered in txtN, pages numbered in
    // txtP. False when a window it reads was closed while it yielded.
    bool PrintQuestionPages(PrinterGraphics& g);
    // The summary page: after the question pages, or as the only page when none was printed.
    void PrintSummaryPage(PrinterGraphics& g, const QString& summary);

private:
    void drawPageHead(PrinterGraphics& g, const QString& title) const;
    // The shown question's lines, each with the empty text lines below it.
    QList<printing::PrintItem> questionLines() const;

    QPointer<frmMain> main_;
    QPointer<frmContents> hub_;
    Title title_;
    int nextPage_ = 0;   // 0 until the first page is begun, then the number the next page carries
};

}  // namespace sessions
