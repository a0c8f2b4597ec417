#pragma once
// The flowing print: the page procedure of the prints that pour the main window's question set
// down the page as wrapped text. It walks the set from its first row, reading each as the main
// window's display fields would show it, numbering questions in frmMain.txtN and pages in frmMain.txtP, and draws each
// question as its question line ("n) " and the question) followed by the product's items, at
// x 50 wrapped at 468 points from y 50. Every page carries its head: the title, the foot line
// and the page number. Before each question the needed height is measured, and the question
// starts a new page when it would not fit.
//
// A product derives from it and gives its parameters. Every parameter is read at its moment of
// use, so a setting changed while the print yields counts from its next use on.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

class frmBuild;
class frmMain;
class PrinterGraphics;

namespace printing {
class NumberedPages;
class SetWalk;
}

namespace printing {

// Page values shared by every flowing print.
constexpr int kBodyLeft = 50;
constexpr int kBodyTop = 50;
constexpr int kWrapWidth = 468;
constexpr int kTitleSize = 15;
constexpr int kFootSize = 10;
constexpr QPoint kFootLinePosition{50, 730};
constexpr QPoint kPageNumberPosition{300, 730};
constexpr QPoint kTitlePosition{50, 20};
// Text heights reserved for a question's items when its height is measured.
constexpr int kItemReserve = 13;

// One labelled text printed after the question line.
struct PrintItem {
    QString text;
    int spaceAfter = 0;   // empty text heights below it
};

class FlowingPrint {
public:
    virtual ~FlowingPrint() = default;

    // Opens the print dialog and prints the whole question set; returns when the walk has
    // ended or the dialog was cancelled (then nothing is drawn and nothing changes).
    void Run();

protected:
    explicit FlowingPrint(frmMain& main);

    frmMain& Main() const;
    // The walk of the print under way, whose row the parameters read (SetWalk::Shown).
    const SetWalk& Walk() const;

    virtual QString TitleText() const = 0;
    // The title of a page's head: the print's title on every page unless a print says otherwise.
    virtual QString HeadTitle(bool firstPage) const;
    virtual QPoint TitlePosition() const { return kTitlePosition; }
    virtual QString Typeface() const = 0;
    virtual int BodySize() const = 0;          // 0 is the printer's default size
    virtual QColor TitleColor() const = 0;     // also the foot line's
    virtual QColor TextColor() const = 0;      // page number, question line and items
    // Measured in the size in effect: the question line at the wrap width and the reserve.
    virtual int NeededHeight(const PrinterGraphics& g, const QString& questionLine) const;
    // The items of the walk's question, in order.
    virtual QList<PrintItem> Items() const = 0;
    // Before the walk's first row: names the windows the print reads (their closing ends it).
    virtual void Begin(SetWalk&) {}
    // Draws the walk's question below pages.y, after the typeface is set and the
    // question numbered: by default the question line and the items, the question measured in
    // the size in effect and begun on the next page when it does not fit, then drawn in the
    // body size.
    virtual void PrintQuestion(PrinterGraphics& g, NumberedPages& pages) const;

private:
    void drawPageHead(PrinterGraphics& g, bool firstPage) const;

    QPointer<frmMain> main_;
    const SetWalk* walk_ = nullptr;   // while Run() walks
};

// A flowing print made with the printing centre's settings: its title, typeface, printed body
// size and colours, read from its fields as the print goes.
class CentreFlowingPrint : public FlowingPrint {
protected:
    // The print ends when the given printing centre closes.
    CentreFlowingPrint(frmMain& main, frmBuild& centre);
    // The print reads a printing centre it does not hold: the derived print gives it through
    // Centre() and says in Begin() what ends the print.
    explicit CentreFlowingPrint(frmMain& main);

    virtual frmBuild& Centre() const;

    QString TitleText() const override;
    QString Typeface() const override;
    int BodySize() const override;
    QColor TitleColor() const override;
    QColor TextColor() const override;
    void Begin(SetWalk& walk) override;

private:
    QPointer<frmBuild> centre_;
};

// A centre print whose pages after the first are titled with the chapter of the question that
// opens them.
class ChapterTitledPrint : public CentreFlowingPrint {
protected:
    using CentreFlowingPrint::CentreFlowingPrint;
    QString HeadTitle(bool firstPage) const override;
};

// The lowest point a page's body may reach: above the foot line's text (a 10-point line rises
// less than 10 points above its baseline), and on the paper.
int BodyBottom(const PrinterGraphics& g);
// Whether lines `drawn` high, the first with its baseline at y, end above the body's bottom.
bool ClearOfFoot(const PrinterGraphics& g, int y, int drawn);

// The numeric value of a text as a whole number (a size in points, a question number): the
// number it begins with, 0 when it begins with none (for a size: the default size).
int WholeValue(const QString& text);

}  // namespace printing
