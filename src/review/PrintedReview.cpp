// "Print" of the review window: the questions under review, numbered from 1, each with its
// correct choice and its notes, on pages made with the printing centre's title, typeface, body
// size and colours. With every answer shown, the printing centre's print with answers and notes
// comes first, in a job of its own.
//
// The settings are read from the printing centre as they are used, so a printing centre that is
// not open is opened by the first read and then stays open.

#include "review/frmRead.h"

#include "data/Text.h"
#include "mainwindow/frmMain.h"
#include "printing/FlowingPrint.h"
#include "printing/PrintWalk.h"
#include "printing/frmBuild.h"

namespace {

using printing::PrintItem;

const QString kShowAllGuide = QStringLiteral("Show All");

class ChapterReviewPrint : public printing::FlowingPrint {
public:
    ChapterReviewPrint()
        : FlowingPrint(*frmMain::instance())
    {
    }

protected:
    static frmBuild& Centre() { return *frmBuild::instance(); }

    QString TitleText() const override { return Centre().txtTestTitle->Text(); }
    QString Typeface() const override { return Centre().txtFont->Text(); }
    int BodySize() const override { return printing::WholeValue(Centre().txtPrintFont->Text()); }
    QColor TitleColor() const override { return Centre().recTitleColor->FillColor(); }
    QColor TextColor() const override { return Centre().recTextColor->FillColor(); }
    QList<PrintItem> Items() const override { return printing::CorrectAnswerItems(Main()); }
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
