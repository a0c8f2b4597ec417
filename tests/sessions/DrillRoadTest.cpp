// The road of one drill through the real windows: pick a chapter in the hub, load it, answer,
// move on, leave; the hub then shows the session and the bank holds what the answers wrote.

#include "questions/DrillFixture.h"

using DrillRoadTest = DrillTest;

TEST_F(DrillRoadTest, LoadAnswerMoveOnAndLeave)
{
    frmContents* hub = OpenHub();
    Choose(hub, QStringLiteral("Airway"));
    hub->cmdLoadChapter->Push();
    ASSERT_TRUE(frmMain::exists());
    frmMain* w = frmMain::instance();
    EXPECT_FALSE(hub->Visible());
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));

    // "Bypass Answer Button": question 1 right, question 3 of the bank wrong.
    w->optA->SetValue(true);
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Correct"));
    w->cmdNext->Push();
    ASSERT_TRUE(RunDeferredTimers());
    EXPECT_FALSE(w->optA->Value());
    w->optA->SetValue(true);
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect"));
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtIncorrect->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtScore->Text(), QStringLiteral("50"));
    w->cmdNext->Push();
    w->cmdExit->Push();

    // The hub shows the session; the wrong answer is listed among the chapter's mistakes.
    EXPECT_FALSE(frmMain::exists());
    EXPECT_TRUE(hub->Visible());
    EXPECT_EQ(hub->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(hub->txtCorrect->Text(), QStringLiteral("1"));
    EXPECT_EQ(hub->txtIncorrect->Text(), QStringLiteral("1"));
    EXPECT_EQ(hub->txtScore->Text(), QStringLiteral("50"));
    EXPECT_EQ(hub->txtQNUMLook->Text(), QStringLiteral("3"));
    EXPECT_TRUE(RowsOf(hub->List2).contains(QStringLiteral("When is suction used?")));

    // The answers' memories, over a connection of the test's own; 50 is no better than 50.
    EXPECT_EQ(Column(QStringLiteral("SELECT X FROM Questions WHERE ID IN (1, 3) ORDER BY ID"), "X"),
              QStringList({"", "X"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT Remember FROM Questions WHERE ID IN (1, 3) ORDER BY ID"), "Remember"),
              QStringList({"X", "X"}));
    EXPECT_EQ(Value(QStringLiteral("SELECT Line FROM Chapters WHERE ID = 1"), QStringLiteral("Line")),
              QStringLiteral("50"));
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""}));

    // The next launch starts afresh.
    hub->cmdLoadChapter->Push();
    frmMain* again = frmMain::instance();
    EXPECT_NE(again, w);
    EXPECT_EQ(again->txtCorrect->Text(), QStringLiteral("0"));
    EXPECT_EQ(again->lblX->Text(), QString());
}
