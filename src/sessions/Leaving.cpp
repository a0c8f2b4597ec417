// Leaving the main window: "Exit" and File > "Exit" store the drill as the last session in the
// settings row, empty the position marks, show the hub and close the main window; "Exit" also
// keeps a better score as the chapter's high score. A launch from the hub over a drill in
// progress ends it the same way as "Exit". A window that holds no drill stores nothing, and
// typing not stored yet refuses every way out.

#include "sessions/Leaving.h"

#include "mainwindow/DrillInProgress.h"
#include "mainwindow/EditState.h"
#include "mainwindow/frmMain.h"

#include "contents/HubTexts.h"
#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "questions/QuestionQueries.h"
#include "sessions/HighScore.h"
#include "sessions/LastSession.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace {

enum class HighScore { Keep, Ignore };

const QString kSessionNotStored = QStringLiteral("Your session was not stored.");

// After the drill is stored the hub shows the chapter drilled, or keeps the choice it had made
// for a launch.
enum class HubChoice { Drilled, Kept };

// The last session: each column from its field, trimmed, and the row of the question shown.
bool storeLastSession(frmMain& w)
{
    const QString total =
        questions::IsWholeBank(mainwindow::DrilledChapter(w)) ? w.txtCall->Text() : w.txtQNUM->Text();
    const std::pair<const char*, QString> columns[] = {
        {"Correct", w.txtCorrect->Text()}, {"Incorrect", w.txtIncorrect->Text()},
        {"Score", w.txtScore->Text()},     {"Count", w.txtCount1->Text()},
        {"balloon", w.txtTimer2->Text()},  {"Date1", w.lblDate->Text()},
        {"Time1", w.lblTime->Text()},      {"Total", total},
        {"Chapter", w.txtChapterLook->Text()},
    };
    const QString questionLeftAt = sessions::ShownQuestionId(w);
    w.rs2 = questions::SelectSettings(w.QRVL2D);
    if (w.rs2->EOF())
        return !w.QRVL2D->Error();   // no settings row: there is nowhere to keep a last session
    w.rs2->Edit();
    for (const auto& [column, value] : columns)
        w.rs2->Field(QString::fromLatin1(column)).SetStringValue(text::Trim(value));
    // Kept where the row has the column; a bank without it resumes by the number alone.
    DatabaseField leftAt = w.rs2->Field(QString::fromLatin1(sessions::kQuestionLeftAtColumn));
    if (!leftAt.Name().isEmpty())
        leftAt.SetStringValue(questionLeftAt);
    return w.rs2->Update();
}

// The marks emptied, the last session and, through "Exit", a better score as the high score of
// the chapter drilled (the main window's own drill, compared with the bank as it is now): all of it lands,
// or none of it and the user is told. Tells whether the high score was raised. False keeps the
// window open.
bool storeSession(frmMain& w, HighScore highScore, bool* raised)
{
    // A window that holds no drill (a report opened it) has no session to store; on a bank that
    // takes no more writes the way out stays open, the state told if nothing has told it yet.
    if (!w.QRVL2D || !mainwindow::HoldsDrill(w)
        || bank::ToldOnceIfReadOnly(w.QRVL2D.get(), kSessionNotStored))
        return true;
    Transaction session(w.QRVL2D);
    bool stored = session.IsActive() && w.EmptyPositionMarks() && storeLastSession(w);
    sessions::HighScoreOutcome outcome = sessions::HighScoreOutcome::Unchanged;
    if (stored && highScore == HighScore::Keep) {
        outcome = sessions::KeepBetterScore(*w.QRVL2D, mainwindow::DrilledChapter(w), w.txtScore->Text());
        stored = outcome != sessions::HighScoreOutcome::Failed;
    }
    stored = stored && session.Commit();
    if (!stored) {
        session.Rollback();
        bank::TellNotDone(kSessionNotStored, *w.QRVL2D);
        // A bank found read-only just now takes no write in this run: trying again cannot help,
        // so the way out stays open.
        return w.QRVL2D->WritesRefused();
    }
    *raised = outcome == sessions::HighScoreOutcome::Raised;
    return true;
}

// True when the drill was stored and the window closed. Typing not stored yet keeps the window
// open, whichever way out was taken.
bool leave(frmMain& w, HighScore highScore, HubChoice choice)
{
    if (mainwindow::RefusedWhileTyping(w))
        return false;
    w.SetMouseCursor(Window::Cursor::Wait);
    Speech::Speak(QStringLiteral(" "), true);
    w.txtChapterLook->SetText(mainwindow::DrilledChapter(w));
    bool raised = false;
    const QPointer<frmMain> alive(&w);
    const bool stored = storeSession(w, highScore, &raised);
    if (!alive || w.IsClosed())
        return false;
    w.SetMouseCursor(Window::Cursor::Arrow);
    // Nothing was stored: the drill stays open as it was, so the user can try again.
    if (!stored)
        return false;

    const QString drilled = text::Trim(w.txtChapterLook->Text());
    frmContents* contents = frmContents::instance();
    const QString hubFilter = contents->txtK->Text();
    const QString hubChapter = contents->txtChapter->Text();
    contents->Show();

    // From here on only the hub is touched: the main window is closed and must not be
    // created again.
    w.Close();
    // A hub that could not have the bank ended the program: nothing more reads through it.
    if (!contents->QRVL2D)
        return true;
    contents->GetScore();
    if (choice == HubChoice::Kept) {
        contents->txtK->SetText(hubFilter);
        contents->txtChapter->SetText(hubChapter);
    } else {
        // The chapter drilled, also where the bank kept no session: the row GetScore read may be
        // an earlier session's.
        contents->ShowChosenChapter(drilled);
    }
    // The hub's filter's high score is shown as the bank holds it.
    contents->GetLastScore();
    if (raised && choice == HubChoice::Drilled)
        contents->lblScore->SetText(hub::kNewHighScoreCaption);
    contents->cmdGet->Push();
    return true;
}

}  // namespace

namespace sessions {

bool EndDrillForLaunch(frmMain& w)
{
    return leave(w, HighScore::Keep, HubChoice::Kept);
}

}  // namespace sessions

void frmMain::cmdExit_Action()
{
    leave(*this, HighScore::Keep, HubChoice::Drilled);
}

bool frmMain::_FileExit_Action()
{
    leave(*this, HighScore::Ignore, HubChoice::Drilled);
    return false;
}

// Nothing starts these two timers; each would leave through "Exit".
void frmMain::Timer6_Action()
{
    cmdExit->Push();
}

void frmMain::Timer7_Action()
{
    cmdExit->Push();
}
