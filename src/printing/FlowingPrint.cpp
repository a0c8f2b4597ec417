#include "printing/FlowingPrint.h"

#include "data/Text.h"
#include "framework/printing/Printing.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

#include <algorithm>

namespace printing {

int WholeValue(const QString& text)
{
    // Clamped first: rounding a typed "1e12" into an int would overflow.
    constexpr double largest = 1e9;
    return qRound(std::clamp(text::Val(text), -largest, largest));
}

// ---- FlowingPrint

FlowingPrint::FlowingPrint(frmMain& main)
    : main_(&main)
{
}

frmMain& FlowingPrint::Main() const
{
    return *main_;
}

bool FlowingPrint::StillOpen() const
{
    return main_ && !main_->IsClosed();
}

int FlowingPrint::NeededHeight(const PrinterGraphics& g, const QString& questionLine) const
{
    return g.StringHeight(questionLine, kWrapWidth) + kItemReserve * g.TextHeight();
}

void FlowingPrint::Run()
{
    std::unique_ptr<PrinterGraphics> printer = Printing::OpenPrinterGraphics();
    if (!printer || !StillOpen())
        return;
    PrinterGraphics& g = *printer;
    SetWalk walk(Main());
    NumberedPages pages(g, Main(), [&](bool) { drawPageHead(g); });

    walk.ShowFirstRow();
    // A window the print reads may be closed while it yields: the walk then ends with what it drew.
    while (StillOpen() && walk.OnRow()) {
        g.SetTextFont(Typeface());
        pages.NextQuestion();
        const QString questionLine = QuestionLine(Main());
        // Measured in the size in effect.
        pages.BreakUnlessFits(NeededHeight(g, questionLine));
        g.SetTextSize(BodySize());
        pages.y = DrawItems(g, {{questionLine, 1}}, pages.y);
        pages.y = DrawItems(g, Items(), pages.y);
        walk.Advance();
    }
    g.Finish();
    walk.End();
}

void FlowingPrint::drawPageHead(PrinterGraphics& g) const
{
    // Leaves the foot size and the text colour in effect for the body that follows.
    DrawPageHead(g, {TitleText(), TitlePosition(), kFootLinePosition.x(), Main().txtP->Text(), TitleColor(),
                     TextColor()});
}

// ---- CentreFlowingPrint

CentreFlowingPrint::CentreFlowingPrint(frmMain& main, frmBuild& centre)
    : FlowingPrint(main)
    , centre_(&centre)
{
}

CentreFlowingPrint::CentreFlowingPrint(frmMain& main)
    : FlowingPrint(main)
{
}

frmBuild& CentreFlowingPrint::Centre() const
{
    return *centre_;
}

bool CentreFlowingPrint::StillOpen() const
{
    return FlowingPrint::StillOpen() && centre_ && !centre_->IsClosed();
}

QString CentreFlowingPrint::TitleText() const
{
    return Centre().txtTestTitle->Text();
}

QString CentreFlowingPrint::Typeface() const
{
    return Centre().txtFont->Text();
}

int CentreFlowingPrint::BodySize() const
{
    return text::WholePoints(Centre().txtPrintFont->Text());
}

QColor CentreFlowingPrint::TitleColor() const
{
    return Centre().recTitleColor->FillColor();
}

QColor CentreFlowingPrint::TextColor() const
{
    return Centre().recTextColor->FillColor();
}

}  // namespace printing
