// The answer key, the blank answer sheets and the correction key: one short cell per question,
// 25 down each of four columns, 100 to a page, numbered by the question's place in the set so
// that they pair with a printed test of the same set. The cells read the correct letter
// straight from the main window's set; the main window's fields are left alone, and the walk
// puts the set back on the row the main window shows, so answering and editing go on where they
// were.
//
// Also the flowing answer sheet, a single column of blank answer lines that nothing calls.

#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/PrinterGraphics.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

namespace {

using namespace printing;

constexpr int kCellSize = 10;
constexpr int kCellsAColumn = 25;
constexpr int kColumnsAPage = 4;
constexpr int kRightMargin = 4;

const QString kBlankSheetCell = QStringLiteral(")  A   B   C   D");

QString AnswerKeyCell(const QString& answer)
{
    // A letter other than A to D leaves the cell with its number alone.
    const int correct = CorrectChoice(answer);
    return correct < 0 ? QStringLiteral(")  ") : QStringLiteral(")  ") + QChar(u'A' + correct);
}

QString AnswerSheetCell(const QString&)
{
    return kBlankSheetCell;
}

QString CorrectionCell(const QString& answer)
{
    // A letter other than A to D crosses nothing out.
    const int correct = CorrectChoice(answer);
    QString cell = kBlankSheetCell;
    if (correct >= 0)
        cell[3 + 4 * correct] = u'X';
    return cell;
}

struct GridForm {
    int left;                       // title, foot line and first column
    bool setsTypeface;
    QString (*cell)(const QString& answer);
};

constexpr GridForm kAnswerKey{40, true, AnswerKeyCell};
constexpr GridForm kAnswerSheets{30, true, AnswerSheetCell};
constexpr GridForm kCorrectionKey{30, false, CorrectionCell};

void PrintGrid(frmBuild& centre, const GridForm& form)
{
    const std::unique_ptr<SetWalk> walk = SetWalk::Open(*frmMain::instance(), &centre, SetWalk::Rows::Unshown);
    if (!walk)
        return;
    PrinterGraphics& g = walk->G();

    int page = 1;
    const auto beginPage = [&] {
        centre.txtP->SetText(text::FormatWhole(page));
        const QColor title = centre.recTitleColor->FillColor();
        DrawPageHead(g, {centre.txtTestTitle->Text(), {form.left, kTitlePosition.y()}, form.left,
                         centre.txtP->Text(), title, title});
    };

    if (form.setsTypeface)
        g.SetTextFont(centre.txtFont->Text());
    beginPage();
    const int columnStep = g.Width() / kColumnsAPage;
    int x = form.left;
    int y = kBodyTop;
    int rows = 0;
    int number = 1;
    g.SetForeColor(centre.recTextColor->FillColor());

    walk->EachRow([&] {
        const QString cell = text::FormatWhole(number) + form.cell(walk->Set().Field(QStringLiteral("Answer")).StringValue());
        g.SetTextSize(kCellSize);
        g.SetForeColor(centre.recTextColor->FillColor());
        g.DrawString(cell, x, y);
        y += 2 * g.TextHeight();
        if (++rows >= kCellsAColumn) {
            y = kBodyTop;
            x += columnStep;
            rows = 0;
            // A full page begins the next one at once, whether or not a question follows.
            if (x > g.Width() - kRightMargin) {
                g.NextPage();
                ++page;
                beginPage();
                x = form.left;
            }
        }
        ++number;
    });
}

// The flowing answer sheet: "n)  A B C D" down the page, in the cell size.
class FlowingAnswerSheet : public ChapterTitledPrint {
public:
    explicit FlowingAnswerSheet(frmBuild& centre)
        : ChapterTitledPrint(*frmMain::instance(), centre)
    {
    }

protected:
    QList<PrintItem> Items() const override { return {}; }

    void Begin(SetWalk& walk) override
    {
        ChapterTitledPrint::Begin(walk);
        walk.G().SetTextSize(kCellSize);
    }

    void PrintQuestion(PrinterGraphics& g, NumberedPages& pages) const override
    {
        const QString line = Main().txtN->Text() + QStringLiteral(")  A B C D");
        pages.BreakUnlessFits(g.StringHeight(line, kWrapWidth) + 8 * g.TextHeight());
        pages.DrawBlock({{line, 1}});
    }
};

}  // namespace

void frmBuild::cmdAnswers_Action()
{
    PrintGrid(*this, kAnswerKey);
}

void frmBuild::cmdAnswerSheet_Action()
{
    PrintGrid(*this, kAnswerSheets);
}

void frmBuild::cmdCorrection_Action()
{
    PrintGrid(*this, kCorrectionKey);
}

void frmBuild::AnswerSheet()
{
    FlowingAnswerSheet(*this).Run();
}
