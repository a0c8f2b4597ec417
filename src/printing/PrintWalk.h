#pragma once
// What the prints of the main window's question set share: the walk over the set through the
// main window's display fields, the page head, the lines of a question and the choice of the
// correct answer.

#include "printing/FlowingPrint.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

class RecordSet;
class frmBuild;
class frmMain;
class PrinterGraphics;

namespace printing {

// The walk of a print over the main window's set, one row at a time: every row is copied into
// the main window's fields, where the print reads it. A closed main window ends the walk.
class SetWalk {
public:
    explicit SetWalk(frmMain& main);

    frmMain& Main() const;
    bool MainOpen() const;
    RecordSet& Set() const;

    void ShowFirstRow();      // first row, shown
    bool OnRow() const;       // the main window open and its set on a row
    // Next row, shown (also past the last row), the progress bar at the shown question's number,
    // then a yield to the event loop.
    void Advance();
    // Back on the first row and shown, when the main window is still open.
    void End();

private:
    QPointer<frmMain> main_;
};

// The numbering of a print that pours the main window's set down its pages: questions in the
// main window's txtN, pages in its txtP, every page under its head, and a question that does not
// fit below the last one beginning the next page.
class NumberedPages {
public:
    // Draws the head of the page begun; firstPage tells the first page from the ones after it.
    using DrawHead = std::function<void(bool firstPage)>;

    NumberedPages(PrinterGraphics& g, frmMain& main, DrawHead head);

    // The next question's number in txtN and its page's in txtP; the first question begins
    // page 1 and draws its head.
    void NextQuestion();
    // Begins the next page, with its head, when `needed` does not fit below y. True when it did.
    bool BreakUnlessFits(int needed);

    // Where the next line is drawn.
    int y = kBodyTop;
    // 0 until the first page is begun, then the number the next page will carry.
    int NextPage() const { return nextPage_; }

private:
    PrinterGraphics& g_;
    frmMain& main_;
    DrawHead head_;
    int number_ = 0;
    int nextPage_ = 0;
};

// Page heads in the printing centre's colours, numbered in the main window's txtP: the
// centre's title on the first page, the chapter of the question that opens it on the others.
NumberedPages::DrawHead ChapterTitledHeads(PrinterGraphics& g, const frmBuild& centre, const frmMain& main);

// The head of a printed page: the title in 15 point, the foot line and the page number in 10
// point. Leaves 10 point and the number colour in effect.
struct PageHead {
    QString title;
    QPoint titlePosition;
    int footLeft;
    QString pageNumber;
    QColor titleColor;     // title and foot line
    QColor numberColor;
};
void DrawPageHead(PrinterGraphics& g, const PageHead& head);

// Lines drawn one under the other at the body's left edge and wrap width; returns the y below them.
int DrawItems(PrinterGraphics& g, const QList<PrintItem>& items, int y);
// The height DrawItems takes for them, in the size in effect.
int ItemsHeight(const PrinterGraphics& g, const QList<PrintItem>& items);

// "n) " and the shown question, n being the text of the main window's txtN.
QString QuestionLine(const frmMain& main);
// "A) " and the shown choice A, for the choices 0 to 3.
QString ChoiceLine(const frmMain& main, int choice);
QString ChoiceText(const frmMain& main, int choice);

// The choice (0 to 3) a correct letter names: the whole text compared with "A" to "D" without
// regard to case; -1 for any other text.
int CorrectChoice(const QString& letter);
// Whether a choice D stands for all the others: exactly "All the above." in any capitals.
bool IsAllTheAbove(const QString& choiceD);

// The lines printed after a question where only its correct answer is wanted: the correct choice
// (all four for a choice D "All the above."), then the notes.
QList<PrintItem> CorrectAnswerItems(const frmMain& main);

// The row a set stands on, counted from 0 (its row count when past its end), and the move back
// to it. Counting walks the set back to its start.
int RowIndex(RecordSet& set);
void MoveToRow(RecordSet& set, int index);

}  // namespace printing
