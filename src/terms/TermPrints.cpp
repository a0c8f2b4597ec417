#include "terms/TermPrints.h"

#include "data/Text.h"
#include "framework/Application.h"
#include "framework/Dialogs.h"
#include "framework/printing/Printing.h"
#include "printing/FlowingPrint.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"
#include "shell/BankWrites.h"
#include "framework/YieldPacer.h"

#include <QPointer>

namespace terms {

namespace {

constexpr int kAnswerLineWrap = 504;
// The line drawn is one underscore longer (and a blank) than the run measured for the space it
// takes, which keeps the next entry two lines below it whenever the run fits on one line.
const QString kAnswerLine = QString(75, QLatin1Char('_')) + QLatin1Char(' ');
const QString kMeasuredAnswerLine = QString(74, QLatin1Char('_'));

// Title and foot line in the title colour, the page number in the text colour, which stays in
// effect with the foot size for the body that follows.
void drawPageFrame(PrinterGraphics& g, frmBuild& centre, int page)
{
    centre.txtP->SetText(text::FormatWhole(page));
    printing::DrawPageHead(g, {centre.txtTestTitle->Text(), printing::kTitlePosition, printing::kFootLinePosition.x(),
                               centre.txtP->Text(), centre.recTitleColor->FillColor(), centre.recTextColor->FillColor()});
}

}  // namespace

void WriteDefaultTitle(frmBuild& centre, const QString& title)
{
    if (centre.optDefaultTitle->Value())
        centre.txtTestTitle->SetText(title);
}

void PrintTerms(frmBuild& centre, std::shared_ptr<RecordSet> rows, const TermPrintForm& form)
{
    // Terms that could not be read would print as an empty test.
    if (rows->ReadFailed()) {
        bank::TellNotDone(QStringLiteral("The terms could not be read."), centre.QRVL2D->FailedReadReason());
        return;
    }
    rows->MoveFirst();
    if (rows->EOF()) {
        Dialogs::MsgBox(form.nothingToPrint);
        return;
    }
    const QPointer<frmBuild> alive(&centre);
    std::unique_ptr<PrinterGraphics> printer = Printing::OpenPrinterGraphics();
    if (!printer || !alive || centre.IsClosed())
        return;
    PrinterGraphics& g = *printer;

    YieldPacer pacer;
    int number = 0;
    int page = 0;   // 0 until the first entry starts page 1
    int y = printing::kBodyTop;
    for (rows->MoveFirst(); !rows->EOF(); rows->MoveNext()) {
        ++number;
        centre.txtN->SetText(text::FormatWhole(number));
        centre.txtTerms->SetText(rows->Field(QStringLiteral("Terms")).StringValue());
        centre.txtDef->SetText(rows->Field(QStringLiteral("Def")).StringValue());
        g.SetTextFont(centre.txtFont->Text());
        if (page == 0)
            drawPageFrame(g, centre, ++page);

        const QString entry = form.entry(centre);
        // Measured once, in the size in effect: an entry taller than a page is drawn on the
        // fresh page all the same. The lines kept free may still fall short of a long entry and
        // its answer line, which must end above the foot line all the same.
        const bool reserveFits =
            g.Height() >= y + g.StringHeight(entry, printing::kWrapWidth) + form.breakReserve * g.TextHeight();
        g.SetTextSize(text::WholePoints(centre.txtPrintFont->Text()));
        int drawnHeight = g.StringHeight(entry, printing::kWrapWidth) + g.TextHeight();
        if (form.answerLine)
            drawnHeight += g.StringHeight(kAnswerLine, kAnswerLineWrap);
        if (!reserveFits || !printing::ClearOfFoot(g, y, drawnHeight)) {
            g.NextPage();
            y = printing::kBodyTop;
            drawPageFrame(g, centre, ++page);
        }

        g.SetTextSize(text::WholePoints(centre.txtPrintFont->Text()));
        y = printing::DrawItems(g, {{entry, 1}}, y);
        if (form.answerLine) {
            g.DrawString(kAnswerLine, printing::kBodyLeft, y, kAnswerLineWrap);
            y += g.StringHeight(kMeasuredAnswerLine, kAnswerLineWrap) + g.TextHeight();
        }

        pacer.YieldIfDue();
        // Closing the printing centre while the print yields ends the print with what it drew.
        if (!alive || centre.IsClosed())
            break;
    }
    g.Finish();
}

}  // namespace terms
