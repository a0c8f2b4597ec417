// Leaving the main window: "Exit" and File > "Exit" store the drill as the last session in the
// settings row, empty the position marks, show the hub and close the main window; "Exit" also
// keeps a better score as the chapter's high score.

#include "mainwindow/frmMain.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "framework/database/Database.h"
#include "framework/database/RecordSet.h"
#include "framework/media/Speech.h"
#include "questions/QuestionQueries.h"

#include <QPointer>

#include <memory>

namespace {

enum class HighScore { Keep, Ignore };

// The last session: each column from its field, trimmed.
void storeLastSession(frmMain& w)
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
    w.rs2->Edit();
    for (const auto& [column, value] : columns)
        w.rs2->Field(QString::fromLatin1(column)).SetStringValue(text::Trim(value));
    w.rs2->Update();
}

// A strictly better score becomes the high score of the chapter drilled. The hub stores it on
// the chapter of its own filter, so a drill of another chapter (chosen in the main window's
// popup, or the hub's choice changed meanwhile) keeps no high score.
void keepBetterScore(frmMain& w, frmContents& hub)
{
    const double stored = text::Val(w.txtLastScore->Text());
    const double session = text::Val(w.txtScore->Text());
    if (!(stored < session) || !text::SameText(w.txtK->Text(), hub.txtK->Text()))
        return;
    hub.txtLastScore->SetText(w.txtScore->Text());
    hub.SaveLastScore();
}

void leave(frmMain& w, HighScore highScore)
{
    w.SetMouseCursor(Window::Cursor::Wait);
    {
        // The emptied marks and the last session land together or not at all.
        std::unique_ptr<Transaction> session;
        if (w.QRVL2D)
            session = std::make_unique<Transaction>(w.QRVL2D);
        w.EmptyPositionMarks();
        Speech::Speak(QStringLiteral(" "), true);
        w.txtChapterLook->SetText(w.txtK->Text());
        storeLastSession(w);
        if (session)
            session->Commit();
    }

    frmContents* hub = frmContents::instance();
    const QPointer<frmContents> hubAlive(hub);
    if (highScore == HighScore::Keep)
        keepBetterScore(w, *hub);
    w.SetMouseCursor(Window::Cursor::Arrow);
    if (!hubAlive)
        hub = frmContents::instance();
    hub->Show();

    // From here on only the hub is touched: the main window is closed and must not be
    // created again.
    w.Close();
    hub->GetScore();
    hub->cmdGet->Push();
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
