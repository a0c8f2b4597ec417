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
    return qRound(text::WithinWholeRange(text::Val(text)));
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

const SetWalk& FlowingPrint::Walk() const
{
    return *walk_;
}

int FlowingPrint::NeededHeight(const PrinterGraphics& g, const QString& questionLine) const
{
    return g.StringHeight(questionLine, kWrapWidth) + kItemReserve * g.TextHeight();
}

void FlowingPrint::Run()
{
    if (!main_ || main_->IsClosed())
        return;
    const std::unique_ptr<SetWalk> walk = SetWalk::Open(*main_);
    if (!walk)
        return;
    walk_ = walk.get();
    Begin(*walk);
    PrinterGraphics& g = walk->G();
    // A window the print reads may be closed while it yields: the walk then ends with what it drew.
    // The body keeps below the title the room the title at its usual place leaves it.
    const int bodyTop = TitlePosition().y() + (kBodyTop - kTitlePosition.y());
    NumberedPages pages(*walk, [&](bool firstPage) { drawPageHead(g, firstPage); }, bodyTop);
    walk->EachRow([&] {
        g.SetTextFont(Typeface());
        pages.NextQuestion();
        PrintQuestion(g, pages);
    });
    walk->Finish();
    walk_ = nullptr;
}

void FlowingPrint::PrintQuestion(PrinterGraphics& g, NumberedPages& pages) const
{
    const QString questionLine = QuestionLine(Walk());
    const int reserved = NeededHeight(g, questionLine);
    QList<PrintItem> block = Items();
    block.prepend({questionLine, 1});
    // The reserve may fall short of long items: a block ends above the foot line all the same.
    g.SetTextSize(BodySize());
    pages.BreakUnlessFits(reserved, InkHeight(g, block));
    pages.DrawBlock(block);
}

QString FlowingPrint::HeadTitle(bool) const
{
    return TitleText();
}

void FlowingPrint::drawPageHead(PrinterGraphics& g, bool firstPage) const
{
    // Leaves the foot size and the text colour in effect for the body that follows.
    DrawPageHead(g, {HeadTitle(firstPage), TitlePosition(), kFootLinePosition.x(), Main().txtP->Text(),
                     TitleColor(), TextColor()});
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

void CentreFlowingPrint::Begin(SetWalk& walk)
{
    if (centre_)
        walk.Needs(centre_);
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

// ---- ChapterTitledPrint

QString ChapterTitledPrint::HeadTitle(bool firstPage) const
{
    return firstPage ? TitleText() : Walk().Shown(Main().txtChapter);
}

}  // namespace printing
