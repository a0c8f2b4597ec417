#pragma once
// The printed session reports. Both print the Question Memory questions of the main window's
// filter page by page (each with its choices, the letter chosen last, the correct answer and
// the notes), reading each row of the question set as the window's display fields would show
// it, and end with a
// summary page for the user. They differ in the title of the question pages and in the
// summary text.

#include "printing/FlowingPrint.h"

#include <QList>
#include <QPointer>
#include <QString>

class PrinterGraphics;
class frmContents;
class frmMain;

namespace printing {
class SetWalk;
}

namespace sessions {

// The Question Memory questions of a chapter (the whole bank for "All"), in table order, become
// the question set for the report; the first is shown, at position 1. The position marks are
// left as they are: the drill the report interrupts goes on counting where it was. False when
// typing not stored yet refuses it, or, after telling the user, when they could not be read: a
// report of no questions would pass for a clean record.
bool LoadQuestionMemory(frmMain& w, const QString& chapter);

// The number of questions of a chapter (the whole bank for "All").
double ChapterTotal(frmMain& w, const QString& chapter);

// The summary of the last session as the hub holds it. chapterTotal is the number of questions
// of its chapter.
QString SessionSummary(const frmMain& w, const frmContents& hub, double chapterTotal);

class SessionReport {
public:
    enum class Title {
        QuestionChapter,   // the chapter of the question that begins the page
        Filter,            // the chapter reported, whatever the questions' chapters
    };

    SessionReport(frmMain& main, frmContents& hub, Title title, const QString& chapter);

    // Prints every question of the set from its first row, numbered in txtN, pages numbered in
    // txtP. False when a window it reads was closed while it yielded.
    bool PrintQuestionPages(PrinterGraphics& g);
    // The summary page: after the question pages, or as the only page when none was printed.
    void PrintSummaryPage(PrinterGraphics& g, const QString& summary);

private:
    void drawPageHead(PrinterGraphics& g, const QString& title) const;
    // The lines of the walk's question, each with the empty text lines below it.
    QList<printing::PrintItem> questionLines(const printing::SetWalk& walk) const;

    QPointer<frmMain> main_;
    QPointer<frmContents> hub_;
    Title title_;
    QString chapter_;
    int nextPage_ = 0;   // 0 until the first page is begun, then the number the next page carries
};

}  // namespace sessions
