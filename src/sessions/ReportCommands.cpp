// The two printed reports, pressed from the hub: the session report of the last session
// ("Print Test Results") and the report of the incorrectly answered questions of the hub's
// statistics ("Print"). Both leave the Question Memory questions loaded in the main window.

#include "mainwindow/frmMain.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/Printing.h"
#include "sessions/LastSession.h"
#include "sessions/SessionReport.h"

#include <QPointer>

namespace {

constexpr int kReportTextSize = 12;

// The print dialog; null when it was cancelled or a window the report reads has closed.
std::unique_ptr<PrinterGraphics> openPrinter(const QPointer<frmMain>& main, const QPointer<frmContents>& hub)
{
    std::unique_ptr<PrinterGraphics> printer = Printing::OpenPrinterGraphics();
    if (!printer || !main || main->IsClosed() || !hub)
        return nullptr;
    printer->SetTextSize(kReportTextSize);
    return printer;
}

}  // namespace

void frmMain::cmdReport_Action()
{
    const QPointer<frmMain> self(this);
    const QPointer<frmContents> hub(frmContents::instance());
    if (!sessions::TakeLastSession(*this))
        return;
    // The set the window loaded for its filter is the chapter's total.
    const double chapterTotal = text::Val(txtCount->Text());
    if (!sessions::LoadQuestionMemory(*this))
        return;

    std::unique_ptr<PrinterGraphics> printer = openPrinter(self, hub);
    if (!printer)
        return;
    const QString summary = sessions::SessionSummary(*this, *hub, chapterTotal);
    sessions::SessionReport report(*this, *hub, sessions::SessionReport::Title::QuestionChapter);
    const bool withQuestions = hub->chkQuestions->Value();
    if (withQuestions && !report.PrintQuestionPages(*printer))
        return;
    report.PrintSummaryPage(*printer, summary);
    printer->Finish();
    if (withQuestions) {
        rs->MoveFirst();
        UpdateDisplay();
    }
}

void frmMain::cmdReport2_Action()
{
    const QPointer<frmMain> self(this);
    const QPointer<frmContents> hub(frmContents::instance());
    if (!sessions::LoadQuestionMemory(*this))
        return;

    std::unique_ptr<PrinterGraphics> printer = openPrinter(self, hub);
    if (!printer)
        return;
    sessions::SessionReport report(*this, *hub, sessions::SessionReport::Title::Filter);
    if (!report.PrintQuestionPages(*printer))
        return;
    report.PrintSummaryPage(*printer, hub->staCount->Text());
    printer->Finish();
    rs->MoveFirst();
    UpdateDisplay();
}
