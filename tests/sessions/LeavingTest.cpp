// Leaving the main window: the session lands in the settings row, the marks are emptied, a
// strictly better score becomes the chapter's high score ("Exit" only), and the hub comes back
// with the session and its statistics while the main window closes.

#include "questions/DrillFixture.h"

namespace {

void exitBy(frmMain* w, bool button)
{
    if (button)
        w->cmdExit->Push();
    else
        w->ChooseMenuItem(QStringLiteral("FileExit"));
}

}  // namespace

using LeavingTest = DrillTest;

TEST_F(LeavingTest, ExitStoresTheSessionAndShowsItInTheHub)
{
    Execute(QStringLiteral("UPDATE Mark SET XX = 'X' WHERE ID = 4"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();   // question 3 of the bank, number 2 of the chapter
    const QPointer<frmMain> main(w);
    w->txtCorrect->SetText(QStringLiteral(" 3 "));
    w->txtIncorrect->SetText(QStringLiteral("1"));
    w->txtCount1->SetText(QStringLiteral("4"));
    w->txtScore->SetText(QStringLiteral("75"));
    w->txtTimer2->SetText(QStringLiteral("125:03"));
    const QString date = w->lblDate->Text();
    const QString time = w->lblTime->Text();

    w->cmdExit->Push();

    const std::pair<const char*, QString> stored[] = {
        {"Correct", "3"},       {"Incorrect", "1"}, {"Score", "75"}, {"Count", "4"}, {"balloon", "125:03"},
        {"Date1", date},        {"Time1", time},    {"Total", "2"},  {"Chapter", "Airway"},
    };
    for (const auto& [column, value] : stored)
        EXPECT_EQ(Setting(column), value) << column;
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));
    EXPECT_EQ(HighScore(QStringLiteral("Airway")), QStringLiteral("75"));

    // The hub is back with the stored session; the main window is gone.
    frmContents* hub = frmContents::instance();
    EXPECT_TRUE(hub->Visible());
    EXPECT_FALSE(frmMain::exists());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.isNull());
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(hub->txtCorrect->Text(), QStringLiteral("3"));
    EXPECT_EQ(hub->txtTime->Text(), QStringLiteral("125:03"));
    EXPECT_TRUE(hub->staScores2->Text().contains(QStringLiteral("75%")));
    EXPECT_EQ(hub->txtLastScore->Text(), QStringLiteral("75"));
    EXPECT_EQ(hub->lblScore->Text(), QStringLiteral("New High Score --> "));
    EXPECT_FALSE(hub->staCount->Text().isEmpty()) << "the statistics are computed afresh";
}

TEST_F(LeavingTest, OnlyAStrictlyBetterScoreBecomesTheHighScore)
{
    struct Case {
        const char* stored;
        const char* session;
        bool button;
        const char* after;
    };
    const Case cases[] = {
        {"85", "9", true, "85"},     // compared as numbers, not as texts
        {"85", "100", true, "100"},
        {"50", "50", true, "50"},    // equal is not better
        {"50", "51", true, "51"},
        {"", "1", true, "1"},        // no high score yet
        {"", "0", true, ""},         // a score of 0 never becomes one
        {"50", "90", false, "50"},   // File > "Exit" keeps none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " vs " + c.session + (c.button ? " by Exit" : " by File > Exit"));
        Execute(QStringLiteral("UPDATE Chapters SET Line = ? WHERE Chapter = 'Airway'"), {QString::fromUtf8(c.stored)});
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        w->txtScore->SetText(QString::fromUtf8(c.session));
        exitBy(w, c.button);
        EXPECT_EQ(HighScore(QStringLiteral("Airway")), QString::fromUtf8(c.after));
        EXPECT_EQ(Setting("Score"), QString::fromUtf8(c.session)) << "the session is stored either way";
        EXPECT_FALSE(frmMain::exists());
        // The next case changes the bank behind the hub's back: it starts with a fresh hub.
        Window::CloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LeavingTest, FileExitLeavesLikeExit)
{
    Execute(QStringLiteral("UPDATE Mark SET XX = 'X'"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->txtCorrect->SetText(QStringLiteral("2"));
    EXPECT_FALSE(w->_FileExit_Action());
    EXPECT_EQ(Setting("Correct"), QStringLiteral("2"));
    EXPECT_EQ(Setting("Chapter"), QStringLiteral("Airway"));
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(frmContents::instance()->Visible());
}

TEST_F(LeavingTest, TheWholeBankStoresTheQuestionsNumberInTheBank)
{
    for (const char* filter : {"All", "ALL"}) {
        SCOPED_TRACE(filter);
        frmContents* hub = OpenHub();
        hub->txtK->SetText(QString::fromUtf8(filter));
        hub->txtChapter->SetText(QString::fromUtf8(filter));
        hub->cmdLoadChapter->Push();
        frmMain* w = frmMain::instance();
        w->cmdNext->Push();   // Trauma's first question: number 1 in its chapter, 2 in the bank
        w->cmdExit->Push();
        EXPECT_EQ(Setting("Total"), QStringLiteral("2"));
        EXPECT_EQ(Setting("Chapter"), QString::fromUtf8(filter));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LeavingTest, TheChapterChosenInThePopupIsTheChapterDrilled)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // The main window's own chapter choice starts a drill of that chapter.
    ChooseRow(w->cmb1, QStringLiteral("Trauma"));
    ASSERT_EQ(w->txtK->Text(), QStringLiteral("Trauma"));
    w->txtScore->SetText(QStringLiteral("100"));
    w->cmdExit->Push();
    EXPECT_EQ(HighScore(QStringLiteral("Airway")), QStringLiteral("50"));
    EXPECT_EQ(HighScore(QStringLiteral("Trauma")), QStringLiteral("100"));
    EXPECT_EQ(Setting("Chapter"), QStringLiteral("Trauma"));
    EXPECT_EQ(frmContents::instance()->txtK->Text(), QStringLiteral("Trauma"));
}

TEST_F(LeavingTest, TheTimersThatNothingStartsWouldLeaveThroughExit)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Timer6->Mode(), Timer::ModeOff);
    EXPECT_EQ(w->Timer7->Mode(), Timer::ModeOff);
    w->Timer6_Action();
    EXPECT_FALSE(frmMain::exists());
}
