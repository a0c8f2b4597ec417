#include "printing/FlowingPrint.h"

#include "data/Text.h"
#include "framework/Application.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/Printing.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintingTexts.h"
#include "printing/frmBuild.h"
#include "questions/Position.h"

namespace printing {

int WholeValue(const QString& text)
{
    return qRound(text::Val(text));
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
    frmMain& main = Main();

    int number = 0;
    int nextPage = 0;   // 0 until the first page head is drawn, then the number the next page will carry
    int y = kBodyTop;

    questions::QuestionSet(main).MoveFirst();
    main.UpdateDisplay();
    // A window the print reads may be closed while it yields: the walk then ends with what it drew.
    while (StillOpen() && !questions::QuestionSet(main).EOF()) {
        ++number;
        main.txtN->SetText(text::FormatWhole(number));
        main.txtP->SetText(text::FormatWhole(nextPage));
        g.SetTextFont(Typeface());
        if (nextPage == 0) {
            main.txtP->SetText(QStringLiteral("1"));
            drawPageHead(g);
            nextPage = 2;
        }

        const QString questionLine = main.txtN->Text() + QStringLiteral(") ") + main.txtQuestion->Text();
        // Measured once, in the size in effect: a question that still does not fit on a fresh
        // page is drawn all the same and runs on below the foot line.
        if (g.Height() < y + NeededHeight(g, questionLine)) {
            g.NextPage();
            y = kBodyTop;
            main.txtP->SetText(text::FormatWhole(nextPage));
            ++nextPage;
            drawPageHead(g);
        }

        g.SetTextSize(BodySize());
        g.DrawString(questionLine, kBodyLeft, y, kWrapWidth);
        y += g.StringHeight(questionLine, kWrapWidth) + g.TextHeight();
        for (const PrintItem& item : Items()) {
            g.DrawString(item.text, kBodyLeft, y, kWrapWidth);
            y += g.StringHeight(item.text, kWrapWidth) + item.spaceAfter * g.TextHeight();
        }

        questions::QuestionSet(main).MoveNext();
        main.UpdateDisplay();
        main.ProgressBar1->SetValue(WholeValue(main.txtQNUM->Text()));
        Application::Yield();
    }

    g.Finish();
    if (FlowingPrint::StillOpen()) {
        questions::QuestionSet(main).MoveFirst();
        main.UpdateDisplay();
    }
}

void FlowingPrint::drawPageHead(PrinterGraphics& g) const
{
    // Leaves the foot size and the text colour in effect for the body that follows.
    g.SetTextSize(kTitleSize);
    g.SetForeColor(TitleColor());
    const QPoint title = TitlePosition();
    g.DrawString(TitleText(), title.x(), title.y());
    g.SetTextSize(kFootSize);
    g.DrawString(kFootLine, kFootLinePosition.x(), kFootLinePosition.y());
    g.SetForeColor(TextColor());
    g.DrawString(Main().txtP->Text(), kPageNumberPosition.x(), kPageNumberPosition.y());
}

// ---- CentreFlowingPrint

CentreFlowingPrint::CentreFlowingPrint(frmMain& main, frmBuild& centre)
    : FlowingPrint(main)
    , centre_(&centre)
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
    return WholeValue(Centre().txtPrintFont->Text());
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
