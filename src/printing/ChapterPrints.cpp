// The main window's own chapter prints, made without the printing centre and its settings.
// Their buttons are never shown and nothing presses them; they are bound all the same. Each
// refuses the whole bank:
// - cmdPrint2: the chapter selected afresh, each question with its four choices in 10 point,
//   on pages without a head;
// - PushButton2: a flowing print, titled with the chapter, of the loaded set from the question
//   on display to its end, with the notes;
// - cmdPrint: the chapter selected afresh, composed in the hidden text area txtPrintBox and
//   printed from it in fixed blocks, one a page.

#include "data/Text.h"
#include "framework/Dialogs.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/Printing.h"
#include "mainwindow/EditState.h"
#include "mainwindow/frmMain.h"
#include "framework/YieldPacer.h"
#include "printing/PrintWalk.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "shell/BankConnection.h"

#include <QPointer>

namespace {

using namespace printing;

const QString kOneChapterAtATime = QStringLiteral("Covemark Recommends That You Print One Chapter At A Time");

constexpr int kChapterPrintSize = 10;
// Text heights reserved below a question line of cmdPrint2; its choices are not measured.
constexpr int kPlainReserve = 5;
constexpr int kBlockHeight = 540;
const QColor kChapterTitleColor(255, 0, 0);
const QColor kChapterTextColor(51, 51, 51);

bool RefusesWholeBank(const frmMain& main)
{
    if (!questions::IsWholeBank(main.txtK->Text()))
        return false;
    Dialogs::MsgBox(kOneChapterAtATime);
    return true;
}

enum class Chapter { AsLoaded, SelectedAfresh };

// The walk of a chapter print; none when the whole bank is loaded (a message says to print one
// chapter at a time), when a chapter selected afresh could not be read (a message says so), or
// when the print dialog was cancelled. Selected afresh, the chapter the filter names becomes the
// loaded set, shown from its first row, and stands even when the dialog is then cancelled.
std::unique_ptr<SetWalk> OpenChapterWalk(frmMain& main, Chapter chapter)
{
    // Selected afresh or walked, the rows are shown: typing not stored yet refuses the print.
    if (RefusesWholeBank(main) || mainwindow::RefusedWhileTyping(main))
        return nullptr;
    if (chapter == Chapter::SelectedAfresh) {
        const std::shared_ptr<RecordSet> set = questions::SelectChapter(main.QRVL2D, main.txtK->Text());
        if (!questions::WasRead(main, set))
            return nullptr;
        main.rs = set;
        main.rs->MoveFirst();
        main.UpdateDisplay();
    }
    return SetWalk::Open(main);
}

}  // namespace

void frmMain::cmdPrint2_Action()
{
    // A connection of its own, which the window keeps for everything that follows.
    QRVL2D = bank::ForWindow();
    if (!QRVL2D)
        return;
    const std::unique_ptr<SetWalk> walk = OpenChapterWalk(*this, Chapter::SelectedAfresh);
    if (!walk)
        return;
    PrinterGraphics& g = walk->G();
    g.SetTextSize(kChapterPrintSize);
    int number = 0;
    int y = kBodyTop;
    walk->EachRow([&] {
        ++number;
        txtN->SetText(text::FormatWhole(number));
        const QString questionLine = QuestionLine(*walk);
        if (g.Height() < y + g.StringHeight(questionLine, kWrapWidth) + kPlainReserve * g.TextHeight()) {
            g.NextPage();
            y = kBodyTop;
        }
        y = DrawItems(g, {{questionLine, 1}}, y);
        y = DrawItems(g, ChoiceItems(*walk), y);
    });
}

void frmMain::PushButton2_Action()
{
    const std::unique_ptr<SetWalk> walk = OpenChapterWalk(*this, Chapter::AsLoaded);
    if (!walk)
        return;
    PrinterGraphics& g = walk->G();
    NumberedPages pages(*walk, [&](bool) {
        DrawPageHead(g, {walk->Shown(txtChapter), kTitlePosition, kFootLinePosition.x(), txtP->Text(),
                         kChapterTitleColor, kChapterTextColor});
    });

    // From the question on display to the end of the set; the page head leaves the body size.
    g.SetTextSize(kChapterPrintSize);
    walk->EachRow([&] {
        pages.NextQuestion();
        const QString questionLine = QuestionLine(*walk);
        pages.BreakUnlessFits(g.StringHeight(questionLine, kWrapWidth) + kItemReserve * g.TextHeight());
        QList<PrintItem> items = ChoiceItems(*walk);
        items.prepend({questionLine, 1});
        items.append({QStringLiteral("Notes) ") + walk->Shown(txtNotes), 1});
        pages.DrawBlock(items);
    }, SetWalk::From::ShownRow);
}

void frmMain::cmdPrint_Action()
{
    const std::unique_ptr<SetWalk> walk = OpenChapterWalk(*this, Chapter::SelectedAfresh);
    if (!walk)
        return;
    PrinterGraphics& g = walk->G();

    const QPointer<frmMain> alive(this);
    int number = 0;
    walk->EachRow([&] {
        ++number;
        txtN->SetText(text::FormatWhole(number));
        const QString& CR = text::CR;
        txtPrintBox->AppendText(QuestionLine(*walk) + CR + CR + ChoiceLine(*walk, 0) + CR + ChoiceLine(*walk, 1) + CR
                                + ChoiceLine(*walk, 2) + CR + ChoiceLine(*walk, 3) + CR + CR);
    });
    if (walk->Going()) {
        txtPrintBox->SetTextSize(kChapterPrintSize);
        StyledTextPrinter blocks(*txtPrintBox, g, kWrapWidth);
        YieldPacer pacer;
        while (walk->Going() && !blocks.EndOfText()) {
            blocks.DrawBlock(kBodyLeft, kBodyTop, kBlockHeight);
            if (!blocks.EndOfText())
                g.NextPage();
            pacer.YieldIfDue();
        }
    }
    walk->Finish();
    if (alive && !IsClosed())
        txtPrintBox->SetText(QString());
}
