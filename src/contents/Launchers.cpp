// The hub's launchers: each sets the values the main window reads, shows the main window and,
// for a drill or a report, presses one of its hidden buttons. Some hide the hub afterwards,
// the others leave it open behind the main window. A drill launched while the main window holds
// one first ends that one as "Exit" does; the reports print beside the drill in progress and
// leave it as it was. Leaving the program ends an open drill as "Exit" does, too; closing the hub
// beside a drill leaves the program running with the drill.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "contents/frmNR.h"
#include "contents/frmSkill.h"
#include "data/Text.h"
#include "mainwindow/DrillInProgress.h"
#include "mainwindow/frmMain.h"
#include "questions/ReloadSteps.h"
#include "sessions/LastSession.h"
#include "sessions/Resuming.h"
#include "shell/BankWrites.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"

#include <QPointer>

namespace {

const QString kNoChapterChosen =
    QStringLiteral("There is no chapter selected. Please create or select a chapter first.");
const QString kEmptyBank = QStringLiteral(
    "Does not appear to be any questions available.  Please make sure you have created a chapter and have added "
    "questions.");

// The main window, created and opened when it is not open, and brought to the front. Null when
// it did not survive its opening (a bank that cannot be opened ends the program).
frmMain* showMain()
{
    const QPointer<frmMain> main = frmMain::instance();
    if (!main || main->IsClosed())
        return nullptr;
    main->Show();
    return (main && !main->IsClosed()) ? main.data() : nullptr;
}

// Shows the main window and presses one of its hidden buttons; the press runs the drill or the
// report to its end. False when there was no main window to press it on.
bool pressOnMain(PushButton* frmMain::*button)
{
    frmMain* main = showMain();
    if (!main)
        return false;
    (main->*button)->Push();
    return true;
}

// Runs a report in the main window. A window opened for it holds no drill: leaving it stores no
// session. The hub's "Print" leaves an open window where it is, behind the hub.
void reportOnMain(PushButton* frmMain::*button, bool toFront)
{
    const bool drillOpen = frmMain::exists();
    const QPointer<frmMain> main = toFront ? showMain() : frmMain::instance();
    if (!main || main->IsClosed())
        return;
    if (!drillOpen)
        mainwindow::HoldNoDrill(*main);
    (main->*button)->Push();
}

// The memory drills gather the chapter the hub's statistics speak of, in a fresh main window.
bool drillOnMain(PushButton* frmMain::*button)
{
    frmMain* main = questions::ShowDrilling();
    if (!main)
        return false;
    (main->*button)->Push();
    return true;
}

// The hub steps back behind the main window, but only while there is one: a drill that found
// nothing has closed it and shown the hub, which must then stay.
void hideBehindMain(frmContents& hub)
{
    if (frmMain::exists() && !hub.IsClosed())
        hub.Hide();
}

}  // namespace

void frmContents::cmdLoadChapter_Action()
{
    if (txtChapter->Text().isEmpty()) {
        Dialogs::MsgBox(kNoChapterChosen);
        return;
    }
    const QPointer<frmContents> self(this);
    if (questions::ShowDrilling() && self)
        hideBehindMain(*this);
}

void frmContents::cmdLoadAll_Action()
{
    chooseWholeBank();

    // The statistics walk yields; the hub may be gone when it returns. When it could not read the
    // bank it has said so, and an unread bank is no empty one.
    const QPointer<frmContents> self(this);
    const bank::ReadCheck reads(*QRVL2D);
    cmdGet->Push();
    if (!self || IsClosed() || reads.Failed())
        return;
    auto bank = QRVL2D->SQLSelect(QStringLiteral("SELECT COUNT(*) AS n FROM Questions"));
    if (reads.Told(QStringLiteral("The question bank could not be read.")))
        return;
    if (bank->Field(QStringLiteral("n")).IntegerValue() == 0) {
        Dialogs::MsgBox(kEmptyBank);
        return;
    }
    if (questions::ShowDrilling() && self)
        hideBehindMain(*this);
}

// The first click of the double-click has chosen the chapter and set the filter.
void frmContents::List1_DoubleClick()
{
    const QPointer<frmContents> self(this);
    if (questions::ShowDrilling() && self)
        hideBehindMain(*this);
}

void frmContents::PushButton1_Action()
{
    if (txtUn->Text() == QStringLiteral("0")) {
        Dialogs::MsgBox(QStringLiteral("There are no unanswered questions for ") + txtK->Text() + QStringLiteral(" ."));
        return;
    }
    const QPointer<frmContents> self(this);
    if (drillOnMain(&frmMain::cmdUnanswered) && self)
        hideBehindMain(*this);
}

void frmContents::PushButton2_Action()
{
    const QPointer<frmContents> self(this);
    if (drillOnMain(&frmMain::cmdElephant) && self)
        hideBehindMain(*this);
}

void frmContents::cmdMistakes_Action()
{
    drillOnMain(&frmMain::cmdResume3);
}

// Over a drill in progress the question is asked there, and "No" leaves that drill as it was. A
// session whose chapter was deleted opens nothing. The question's box handed the front back to the
// window it came up over, which may be the hub: the drill resumed is brought to the front again,
// as every launch leaves it, with the hub open behind it.
void frmContents::cmdReLoad_Action()
{
    if (!sessions::SessionChapterHeld(QRVL2D))
        return;
    if (!frmMain::exists())
        pressOnMain(&frmMain::cmdResume2);
    else if (frmMain* main = showMain())
        sessions::ResumeOverDrill(*main);
    if (frmMain::exists())
        showMain();
}

void frmContents::cmdPrint_Action()
{
    if (txtN->Text().isEmpty())
        chkQuestions->SetValue(false);
    txtK->SetText(txtChapterLook->Text());
    reportOnMain(&frmMain::cmdReport, true);
}

// Prints the hub's chapter through the main window, without bringing an open one to the front;
// the window's own drill stays as it was.
void frmContents::cmdReport2_Action()
{
    if (text::SameText(txtK->Text(), hub::kWholeBank))
        txtK->SetText(hub::kWholeBank);
    else
        txtK->SetText(txtChapter->Text());
    reportOnMain(&frmMain::cmdReport2, false);
}

void frmContents::List2_DoubleClick()
{
    const QString question = List2->Text();
    if (question.isEmpty())
        return;
    txtQuestion->SetText(question);
    pressOnMain(&frmMain::cmdFindFast);
}

void frmContents::cmdExit_Action()
{
    mainwindow::QuitEndingTheDrill();
}

// The close box closes the hub alone while another window of the program is on screen: a drill
// there goes on as it was, and its "Exit" builds the hub again. With nothing else on screen the
// program ends, as the hub's "Exit" ends it: an open drill stored first, typing not stored yet
// keeping the hub open.
bool frmContents::Event_CancelClose()
{
    for (const Window* other : Window::OpenWindows()) {
        if (other != this && other->Visible())
            return false;
    }
    return !mainwindow::EndDrillBeforeQuitting();
}

void frmContents::cmdFindNew_Action()
{
    if (frmMain* main = questions::ShowDrilling())
        main->FindNew();
}

void frmContents::cmdChange_Action()
{
    if (frmMain* main = questions::ShowDrilling())
        main->FindChange();
}

void frmContents::cmdScene_Action()
{
    if (frmMain* main = questions::ShowDrilling())
        main->FindScene();
}

// The glossary opens over the hub, which stays open behind it.
void frmContents::cmdTerms_Action()
{
    frmTerms::instance()->Show();
}

// The review notes window replaces the hub, which its "Exit" shows again.
void frmContents::cmdReview_Action()
{
    const QPointer<frmContents> self(this);
    frmReview::instance()->Show();
    if (self && frmReview::exists() && !IsClosed())
        Hide();
}

// The two registry windows open over the hub, which stays open behind them.
void frmContents::cmdSkill_Action()
{
    frmSkill::instance()->Show();
}

void frmContents::cmdNR_Action()
{
    frmNR::instance()->Show();
}
