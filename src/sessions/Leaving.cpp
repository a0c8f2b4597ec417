// Leaving the main window: "Exit" and File > "Exit" store the drill as the last session in the
// settings row, empty the position marks, show the hub and close the main window; "Exit" also
// keeps a better score as the chapter's high score.

#include "mainwindow/frmMain.h"

#include "contents/HubTexts.h"
#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "questions/QuestionQueries.h"
#include "sessions/HighScore.h"
#include "shell/BankWrites.h"

#include <QPointer>

namespace {

enum class HighScore { Keep, Ignore };

// The last session: each column from its field, trimmed.
bool storeLastSession(frmMain& w)
{
    const QString total = questions::IsWholeBank(w.txtK->Text()) ? w.txtCall->Text() : w.txtQNUM->Text();
    const std::pair<const char*, QString> columns[] = {
        {"Correct", w.txtCorrect->Text()}, {"Incorrect", w.txtIncorrect->Text()},
        {"Score", w.txtScore->Text()},     {"Count", w.txtCount1->Text()},
        {"balloon", w.txtTimer2->Text()},  {"Date1", w.lblDate->Text()},
        {"Time1", w.lblTime->Text()},      {"Total", total},
        {"Chapter", w.txtChapterLook->Text()},
    };
    w.rs2 = questions::SelectSettings(w.QRVL2D);
    if (w.rs2->EOF())
        return !w.QRVL2D->Error();   // no settings row: there is nowhere to keep a last session
    w.rs2->Edit();
    for (const auto& [column, value] : columns)
        w.rs2->Field(QString::fromLatin1(column)).SetStringValue(text::Trim(value));
    return w.rs2->Update();
}

// The marks emptied, the last session and, through "Exit", a better score as the high score of
// the chapter drilled (the main window's own filter, read from the bank now): all of it lands,
// or none of it and the user is told. Tells whether the high score was raised.
bool storeSession(frmMain& w, HighScore highScore, bool* raised)
{
    if (!w.QRVL2D)
        return true;
    Transaction session(w.QRVL2D);
    bool stored = session.IsActive() && w.EmptyPositionMarks() && storeLastSession(w);
    sessions::HighScoreOutcome outcome = sessions::HighScoreOutcome::Unchanged;
    if (stored && highScore == HighScore::Keep) {
        outcome = sessions::KeepBetterScore(*w.QRVL2D, w.txtK->Text(), w.txtScore->Text());
        stored = outcome != sessions::HighScoreOutcome::Failed;
    }
    stored = stored && session.Commit();
    if (!stored) {
        session.Rollback();
        return bank::TellNotDone(QStringLiteral("Your session was not stored."), *w.QRVL2D);
    }
    *raised = outcome == sessions::HighScoreOutcome::Raised;
    return true;
}

void leave(frmMain& w, HighScore highScore)
{
    w.SetMouseCursor(Window::Cursor::Wait);
    Speech::Speak(QStringLiteral(" "), true);
    w.txtChapterLook->SetText(w.txtK->Text());
    bool raised = false;
    const QPointer<frmMain> alive(&w);
    const bool stored = storeSession(w, highScore, &raised);
    if (!alive || w.IsClosed())
        return;
    w.SetMouseCursor(Window::Cursor::Arrow);
    // Nothing was stored: the drill stays open as it was, so the user can try again.
    if (!stored)
        return;

    frmContents* contents = frmContents::instance();
    contents->Show();

    // From here on only the hub is touched: the main window is closed and must not be
    // created again.
    w.Close();
    contents->GetScore();
    // The hub's filter is now the chapter drilled; its high score is shown as the bank holds it.
    contents->GetLastScore();
    if (raised)
        contents->lblScore->SetText(hub::kNewHighScoreCaption);
    contents->cmdGet->Push();
}

}  // namespace

void frmMain::cmdExit_Action()
{
    leave(*this, HighScore::Keep);
}

bool frmMain::_FileExit_Action()
{
    leave(*this, HighScore::Ignore);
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
