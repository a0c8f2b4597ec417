// Resuming the last session ("Resume Test" in the hub): the stored counters come back, the
// stored chapter (or the whole bank) is loaded again and the question the user left at is
// shown. The stopwatch, date and time go on from the window's own opening. Over a drill in
// progress "No" leaves that drill as it was, and "Yes" reads the last session first, then ends
// the drill as "Exit" does and resumes the session read in a fresh window.

#include "mainwindow/frmMain.h"
#include "mainwindow/DrillInProgress.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "mainwindow/EditState.h"
#include "framework/Timer.h"
#include "framework/database/RecordSet.h"
#include "questions/QuestionQueries.h"
#include "questions/ReloadSteps.h"
#include "sessions/LastSession.h"
#include "sessions/Leaving.h"
#include "sessions/Resuming.h"

#include <QPointer>

namespace {

enum class OnNo { ReturnToHub, Stay };

const QString kResumeQuestion = QStringLiteral("Are you sure you would like to resume the last saved test? ");

// The window opened on the hub's chapter; one without questions left it ready for a first
// question and about to ask whether to add some. Both belong to that chapter, not to the session
// resumed, which is drilled locked as a window opens on a chapter with questions.
void leaveOpeningChapter(frmMain& w)
{
    w.Timer8->SetMode(Timer::ModeOff);
    if (mainwindow::InState(w, mainwindow::EditState::Locked))
        return;
    mainwindow::EndAdd(w);
    mainwindow::LockStep(w);
    w.txtAnswer->SetVisible(false);
}

// The session's counters, chapter and position, in place of the window's.
void resumeStored(frmMain& w, const sessions::StoredSession& session)
{
    sessions::TakeSession(w, session);
    const bool wholeBank = questions::IsWholeBank(w.txtChapterLook->Text());
    const QString filter = wholeBank ? questions::kWholeBank : w.txtChapterLook->Text();
    if (!questions::TakeSetIfRead(w, questions::SelectFilter(w.QRVL2D, filter)))
        return;
    leaveOpeningChapter(w);
    mainwindow::SetDrilledChapter(w, filter);
    // The counters come back, but not the marks of the set loaded before: a new pass.
    w.StartNewPass();
    w.UpdateDisplay();

    // A session without the ID of its question seeks its number: in the bank for the whole bank,
    // else in the chapter.
    sessions::StandOnQuestionLeft(w, session, wholeBank ? QStringLiteral("Call") : QStringLiteral("QNUM"));
    w.UpdateDisplay();
    w.txtCount->SetText(text::FormatWhole(w.rs->RecordCount()));
    w.ProgressBar1->SetValue(int(text::Val(wholeBank ? w.txtCall->Text() : w.txtQNUM->Text())));
    questions::FocusOnNext(w);
}

void resume(frmMain& w, const QString& question, OnNo onNo)
{
    if (mainwindow::RefusedWhileTyping(w))
        return;
    const Window::Reply reply = w.AskYesNo(question);
    if (reply == Window::Reply::Closed)
        return;
    if (reply == Window::Reply::No) {
        if (onNo == OnNo::ReturnToHub) {
            frmContents::instance()->Show();
            w.Close();
        }
        return;
    }
    if (const std::optional<sessions::StoredSession> session = sessions::ReadLastSession(w))
        resumeStored(w, *session);
}

}  // namespace

namespace sessions {

void ResumeOverDrill(frmMain& w)
{
    if (mainwindow::RefusedWhileTyping(w))
        return;
    const QPointer<frmMain> alive(&w);
    if (w.AskYesNo(kResumeQuestion) != Window::Reply::Yes || !alive)
        return;
    // The session the hub showed is read before ending the drill stores that drill in its place.
    const std::optional<StoredSession> session = ReadLastSession(w);
    if (!session || !alive || !EndDrillForLaunch(w))
        return;
    const QPointer<frmMain> fresh = frmMain::instance();
    if (!fresh || fresh->IsClosed())
        return;
    fresh->Show();
    if (fresh && !fresh->IsClosed())
        resumeStored(*fresh, *session);
}

}  // namespace sessions

void frmMain::cmdResume2_Action()
{
    resume(*this, kResumeQuestion, OnNo::ReturnToHub);
}

// Nothing presses this twin; its "No" leaves the window as it is.
void frmMain::cmdResume_Action()
{
    resume(*this, QStringLiteral("Are you sure you would like to resume the last samed test? "), OnNo::Stay);
}
