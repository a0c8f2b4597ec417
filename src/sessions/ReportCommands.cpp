// The two printed reports, pressed from the hub: the session report of the last session
// ("Print Test Results") and the report of the incorrectly answered questions of the hub's
// statistics ("Print"). Both print the hub's chapter and its figures beside the main window's
// drill, which they leave as it was: its chapter, its counters, its set and the question shown.

#include "mainwindow/frmMain.h"

#include "contents/frmContents.h"
#include "framework/database/RecordSet.h"
#include "framework/printing/Printing.h"
#include "questions/Position.h"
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

void standOnRow(RecordSet* set, int row)
{
    if (!set)
        return;
    set->MoveFirst();
    for (int i = 1; i < row && !set->EOF(); ++i)
        set->MoveNext();
}

// The drill's set, the row it stands on, the position and the mark cursor, put back when the
// report is done, however it ends.
class KeptDrill {
public:
    explicit KeptDrill(frmMain& w)
        : w_(&w)
        , set_(w.rs)
        , row_(w.rs ? w.rs->RowNumber() : 0)
        , markRow_(w.wq ? w.wq->RowNumber() : 0)
        , position_(questions::Position(w))
    {
    }
    KeptDrill(const KeptDrill&) = delete;
    KeptDrill& operator=(const KeptDrill&) = delete;

    ~KeptDrill()
    {
        if (!w_ || w_->IsClosed() || w_->rs == set_)
            return;
        w_->rs = set_;
        standOnRow(set_.get(), row_);
        standOnRow(w_->wq.get(), markRow_);
        questions::SetPosition(*w_, position_);
        w_->UpdateDisplay();
    }

private:
    QPointer<frmMain> w_;
    std::shared_ptr<RecordSet> set_;
    int row_;
    int markRow_;
    qint64 position_;
};

enum class Report { LastSession, Statistics };

void printReport(frmMain& w, Report kind)
{
    const QPointer<frmMain> self(&w);
    const QPointer<frmContents> hub(frmContents::instance());
    // The hub's launcher has set its filter to the chapter reported.
    const QString chapter = hub->txtK->Text();
    const KeptDrill drill(w);
    if (!sessions::LoadQuestionMemory(w, chapter))
        return;

    std::unique_ptr<PrinterGraphics> printer = openPrinter(self, hub);
    if (!printer)
        return;
    const bool lastSession = kind == Report::LastSession;
    const QString summary = lastSession
                                ? sessions::SessionSummary(w, *hub, sessions::ChapterTotal(w, chapter))
                                : hub->staCount->Text();
    sessions::SessionReport report(
        w, *hub, lastSession ? sessions::SessionReport::Title::QuestionChapter : sessions::SessionReport::Title::Filter,
        chapter);
    const bool withQuestions = !lastSession || hub->chkQuestions->Value();
    if (withQuestions && !report.PrintQuestionPages(*printer))
        return;
    report.PrintSummaryPage(*printer, summary);
    printer->Finish();
}

}  // namespace

void frmMain::cmdReport_Action()
{
    printReport(*this, Report::LastSession);
}

void frmMain::cmdReport2_Action()
{
    printReport(*this, Report::Statistics);
}
