// "Print" of the review window: the questions under review, numbered from 1, each with its
// correct choice and its notes, on pages made with the printing centre's title, typeface, body
// size and colours. With every answer shown, the printing centre's print with answers and notes
// comes first, in a job of its own.
//
// The settings are read from the printing centre as they are used, so a printing centre that is
// not open is opened by the first read and then stays open.

#include "review/frmRead.h"

#include "data/Text.h"
#include "framework/printing/PrinterGraphics.h"
#include "mainwindow/frmMain.h"
#include "printing/FlowingPrint.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

namespace {

using printing::PrintItem;

const QString kShowAllGuide = QStringLiteral("Show All");

// The printing centre is read through its instance, which opens it when it is not open; its
// closing does not end the print.
class ChapterReviewPrint : public printing::CentreFlowingPrint {
public:
    ChapterReviewPrint()
        : CentreFlowingPrint(*frmMain::instance())
    {
    }

protected:
    frmBuild& Centre() const override { return *frmBuild::instance(); }
    QList<PrintItem> Items() const override { return printing::CorrectAnswerItems(Walk()); }
    // The body size is set once the dialog is confirmed, before any row: the first read of the
    // printing centre, which opens it even when the set has no question to print.
    void Begin(printing::SetWalk& walk) override { walk.G().SetTextSize(BodySize()); }
};

}  // namespace

void frmRead::cmdPrint_Action()
{
    if (text::SameText(txtGuide->Text(), kShowAllGuide)) {
        frmBuild* centre = frmBuild::instance();
        centre->Show();
        centre->PrintAnswersAndNotes();
    }
    // The review window may have closed while the first print yielded; this print needs only
    // the main window.
    ChapterReviewPrint().Run();
}
