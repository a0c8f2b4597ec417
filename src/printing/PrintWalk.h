#pragma once
// What the prints of the main window's question set share: the walk over the set, which is the
// print in progress, the page numbering, the page head, the lines of a question and the choice
// of the correct answer.

#include "framework/YieldPacer.h"
#include "mainwindow/ShownRow.h"
#include "printing/FlowingPrint.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Control;
class RecordSet;
class Window;
class WindowHold;
class frmMain;
class PrinterGraphics;

namespace printing {

// One print of the main window's question set, from its print dialog to the job handed to the
// printer. While a walk lives it is the print in progress: a second print is refused, and every
// window but the printing centre is held, so that no move, answer, chapter change or other
// command reaches the set between the rows the walk yields on. The walk ends when the set is past
// its last row, when the main window or a window the print reads has closed, or when the set it
// began with was replaced; its end hands the job over and leaves the main window's position, mark
// cursor and display agreeing.
class SetWalk {
public:
    enum class Rows {
        // The print reads every row as the main window's fields would show it (Shown()); the
        // window shows the row the print is on whenever the walk yields, and the walk ends on
        // the set's first question, at position 1.
        Shown,
        // The print reads the set's columns and leaves the fields alone; the walk ends on the row
        // the main window shows.
        Unshown,
    };

    // How a walk of shown rows reads them. Through the display, every row is shown in the main
    // window and its fields read back, the slower way the prints once took; kept so that the two
    // can be set side by side (tests, benchmark). For the process, from the next walk on.
    enum class Reading { FromRows, ThroughDisplay };
    static void SetReading(Reading reading);

    enum class From { FirstRow, ShownRow };

    // Opens the print dialog for a print of the main window's set that reads the window given
    // (its closing ends the walk). Null when the dialog was cancelled or the main window closed
    // meanwhile, and when another print is in progress (a message says so and no dialog opens).
    static std::unique_ptr<SetWalk> Open(frmMain& main, Window* reads = nullptr, Rows rows = Rows::Shown);
    // A walk on a printer that its caller opened and hands over. A walk begun while another is in
    // progress walks nothing.
    SetWalk(frmMain& main, PrinterGraphics& g);
    ~SetWalk();   // Finish(), when nobody did
    SetWalk(const SetWalk&) = delete;
    SetWalk& operator=(const SetWalk&) = delete;

    static bool InProgress();

    // A window the print reads: its closing ends the walk.
    void Needs(Window* window);

    PrinterGraphics& G() const { return *g_; }
    frmMain& Main() const;
    RecordSet& Set() const;

    // The main window and every window the print reads open, and the set the walk began with
    // still the main window's.
    bool Going() const;
    bool OnRow() const;       // going, and the set on a row

    // What a field of the main window holds with the row the set stands on shown: a field that
    // shows a column gives that column of the row, any other field its own text.
    QString Shown(const Control* field) const;

    // Runs `row` on every row from the first (shown) or from the row the set stands on, each
    // followed by a move to the next row (shown, also past the last row, with the progress bar
    // at the shown question's number whenever the walk yields and when it ends); it yields to the
    // event loop after the first row and then about once a frame. False when the walk ended
    // before the set's end.
    bool EachRow(const std::function<void()>& row, From from = From::FirstRow);
    // Ends the walk: the job goes to the printer when the walk opened it, the main window is put
    // back and the windows are released. Destroying the walk ends it too.
    void Finish();

    // Yields to the event loop as a page is turned within a row, so that a row of many pages
    // leaves the windows painted and busy-looking and the input held, as between rows. What
    // comes meanwhile waits for the print, so the row goes on drawing as it began. A row of
    // megabytes yields once a frame while it is broken into lines, too.
    void YieldAtPageTurn() const;
    // Whether walks yield within a row; for the process, from the next page on. Turned off only
    // to set the two side by side (tests).
    static void SetYieldsWithinARow(bool on);

private:
    SetWalk(frmMain& main, std::unique_ptr<PrinterGraphics> printer, Rows rows);
    void begin();
    void showRow();
    void showProgress();

    QPointer<frmMain> main_;
    std::shared_ptr<RecordSet> set_;   // kept alive whatever replaces it meanwhile
    std::unique_ptr<PrinterGraphics> owned_;
    PrinterGraphics* g_;
    Rows rows_;
    bool throughDisplay_ = false;
    std::unique_ptr<mainwindow::ShownRow> row_;
    int shownRow_ = 0;
    QList<QPointer<Window>> needed_;
    std::unique_ptr<WindowHold> hold_;
    YieldPacer breakingLines_;
    bool current_ = false;   // this walk is the print in progress
};

// The numbering of a print that pours the main window's set down its pages: questions in the
// main window's txtN, pages in its txtP, every page under its head, and a question that does not
// fit below the last one beginning the next page.
class NumberedPages {
public:
    // Draws the head of the page begun; firstPage tells the first page from the ones after it.
    using DrawHead = std::function<void(bool firstPage)>;

    // bodyTop: where each page's body begins, below its title.
    NumberedPages(const SetWalk& walk, DrawHead head, int bodyTop = kBodyTop);

    // The next question's number in txtN and its page's in txtP; the first question begins
    // page 1 and draws its head.
    void NextQuestion();
    // Begins the next page, with its head, when `needed` does not fit below y on the page, or when
    // the lines about to be drawn in the size in effect (`drawn` high from the first line's top,
    // blank space after the last line not counted; 0 when not measured) would reach the foot
    // line. A page that holds no body yet is never left empty: the block starts there and runs on
    // with DrawBlock. True when it began a page.
    bool BreakUnlessFits(int needed, int drawn = 0);
    // Begins the next page with its head; the text settings in effect are kept for the body.
    void BeginPage();
    // Draws the lines one under the other from y, as DrawItems does; a line that would reach the
    // foot line goes on at the top of the next page.
    void DrawBlock(const QList<PrintItem>& items);

    // Where the next line is drawn.
    int y = kBodyTop;
    int BodyTop() const { return bodyTop_; }
    // 0 until the first page is begun, then the number the next page will carry.
    int NextPage() const { return nextPage_; }

private:
    const SetWalk& walk_;
    DrawHead head_;
    int bodyTop_;
    int number_ = 0;
    int nextPage_ = 0;
};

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
// The height their lines cover, without the blank space after the last one.
int InkHeight(const PrinterGraphics& g, const QList<PrintItem>& items);

// The lines of the row a walk prints, as the main window's fields would show it.
// "n) " and the question, n being the text of the main window's txtN.
QString QuestionLine(const SetWalk& walk);
// "A) " and choice A, for the choices 0 to 3.
QString ChoiceLine(const SetWalk& walk, int choice);
QString ChoiceText(const SetWalk& walk, int choice);
// The four choice lines, an empty line after the last.
QList<PrintItem> ChoiceItems(const SetWalk& walk);

// The choice (0 to 3) a correct letter names: the whole text compared with "A" to "D" without
// regard to case; -1 for any other text.
int CorrectChoice(const QString& letter);
// Whether a choice D stands for all the others: exactly "All the above." in any capitals.
bool IsAllTheAbove(const QString& choiceD);

// The lines printed after a question where only its correct answer is wanted: the correct choice
// (all four for a choice D "All the above."), then the notes.
QList<PrintItem> CorrectAnswerItems(const SetWalk& walk);

}  // namespace printing
