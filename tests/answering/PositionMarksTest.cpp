// Position marks: the Mark row of a counted position, the cursor standing on it afterwards,
// and positions beyond the Mark table.

#include "AnsweringFixture.h"

#include <QPointer>
#include <QTimer>

using namespace answering;

TEST_F(AnsweringTest, AnAnswerMarksItsPositionDurably)
{
    Open(kBypassAnswerButton);
    GoTo(3);
    w->optB->SetValue(true);

    EXPECT_EQ(MarkColumn(), QStringList({"", "", "X"}));
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->txtIDKey->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->wq->Field(QStringLiteral("ID")).StringValue(), QStringLiteral("3")) << "the cursor stays on the position";

    // Back at a counted position, its mark is read from the table again.
    GoTo(1);
    EXPECT_EQ(w->lblX->Text(), QString());
    GoTo(3);
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
}

TEST_F(AnsweringTest, TheMarkWrittenIsTheShownPositionsWhereverTheCursorStood)
{
    Open(kBypassAnswerButton);
    GoTo(3);
    w->wq->MoveFirst();   // a cursor left behind by some other command
    w->optB->SetValue(true);
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "X"}));
    EXPECT_EQ(w->wq->Field(QStringLiteral("ID")).StringValue(), QStringLiteral("3"));
}

TEST_F(AnsweringTest, AMarkLeftFromAnEarlierWindowIsNotCountedAgain)
{
    ASSERT_TRUE(Bank()->SQLExecute(QStringLiteral("update Mark set XX='X' where ID = 1")));
    Open(kBypassAnswerButton);
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
    w->optA->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(Memories(QStringLiteral("Questions"), 1), QStringList({"", "", "", "A", "X"})) << "still stored";
}

TEST_F(AnsweringTest, PositionsBeyondTheMarkTableCountOncePerPass)
{
    Open(kBypassAnswerButton);
    GoTo(4);
    EXPECT_FALSE(w->PositionHasMarkRow());
    EXPECT_EQ(w->lblX->Text(), QString());

    w->optA->SetValue(true);   // wrong
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
    w->optD->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"0", "1", "1", "0"})) << "the second answer is not counted";

    // The next position beyond the table counts on its own, and position 4 stays counted.
    GoTo(5);
    EXPECT_EQ(w->lblX->Text(), QString());
    w->optA->SetValue(true);
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("2"));
    GoTo(4);
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));

    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""})) << "the table's own rows are untouched";
    EXPECT_EQ(w->wq->Field(QStringLiteral("ID")).StringValue(), QStringLiteral("3")) << "the cursor stays within Mark";

    // Emptying the marks forgets these too.
    w->EmptyPositionMarks();
    GoTo(4);
    EXPECT_EQ(w->lblX->Text(), QString());
}

TEST_F(AnsweringTest, EmptyingTheMarksEmptiesTheTable)
{
    Open(kBypassAnswerButton);
    w->optA->SetValue(true);
    GoTo(2);
    w->optC->SetValue(true);
    ASSERT_EQ(MarkColumn(), QStringList({"X", "X", ""}));
    w->EmptyPositionMarks();
    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""}));
}

TEST_F(AnsweringTest, MarkingFinishesTheAnswerBeforeAnyOtherEventRuns)
{
    Open(kTurboAnswer);
    GoTo(3);
    const int* next = CountNextPresses();
    // The mark is found by its number, without a pass through the event loop: a close already
    // waiting there runs only once the answer is complete.
    QTimer::singleShot(0, w, [this] { w->Close(); });
    const QPointer<BareMain> window(w);
    w->optB->SetValue(true);

    EXPECT_EQ(*next, 1) << "the answer moved on";
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "X"}));
    ASSERT_FALSE(w->IsClosed());
    QCoreApplication::processEvents();
    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""})) << "closing the window empties the marks";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(AnsweringTest, MarkingTheQuestionItselfFindsItAgain)
{
    Open(kBypassAnswerButton);
    w->txtK->SetText(QStringLiteral("airway"));
    GoTo(3);
    w->UpDateXX();
    EXPECT_EQ(Value(QStringLiteral("SELECT XX FROM Questions WHERE ID = 3"), QStringLiteral("XX")), QStringLiteral("X"));
    EXPECT_EQ(w->rs->Field(QStringLiteral("QNUM")).StringValue(), QStringLiteral("3"));
    EXPECT_EQ(w->rs->RecordCount(), 5);
    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""})) << "not a position mark";
}
