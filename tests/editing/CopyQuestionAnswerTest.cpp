// "Answer" of the question-copy panel judges the ticked choice once more, counts and scores
// every press, and stores the question through "Update" with its marker and memories.

#include "EditFixture.h"

namespace {

class CopyQuestionAnswerTest : public EditTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }

public:
    static QStringList Counters(frmMain* w)
    {
        return {w->txtCorrect->Text(), w->txtIncorrect->Text(), w->txtCount1->Text(), w->txtScore->Text()};
    }

    // X, Elephant, E, Snoop, Remember, XX of one question.
    static QStringList Memories(int id)
    {
        auto set = Bank()->SQLSelect(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember, XX FROM Questions WHERE ID = ?"),
                                     {id});
        QStringList values;
        for (int i = 1; i <= set->FieldCount(); ++i)
            values << set->IdxField(i).StringValue();
        return values;
    }
};

}  // namespace

TEST_F(CopyQuestionAnswerTest, EveryPressCountsTheTickedChoiceAgain)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();   // Cardiac two: the answer is B
    w->cmdTransfer->Push();

    w->optB->SetValue(true);
    EXPECT_EQ(Counters(w), QStringList({"1", "0", "1", "100"}));

    w->cmdAnswer->Push();
    EXPECT_EQ(Counters(w), QStringList({"2", "0", "2", "100"}));
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Correct"));
    EXPECT_EQ(Memories(3), QStringList({"", "", "", "B", "X", "X"}));
    // Stored and found again: the same question at the same position, its mark from Mark.
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac two")));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X")) << "the position was counted by the click";
    EXPECT_FALSE(w->cmdSave->Enabled());

    w->cmdAnswer->Push();
    EXPECT_EQ(Counters(w), QStringList({"3", "0", "3", "100"}));

    // A wrong choice: memories of a wrong answer, the score falls.
    w->optC->SetValue(true);
    w->cmdAnswer->Push();
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect"));
    EXPECT_EQ(Memories(3), QStringList({"X", "X", "X", "C", "X", "X"}));
    // The click found the position counted, so only the panel's press counts it.
    EXPECT_EQ(w->txtIncorrect->Text(), QStringLiteral("1"));
}

TEST_F(CopyQuestionAnswerTest, WithNothingTickedOnlyTheCountAndTheMarkerChange)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    w->cmdTransfer->Push();
    w->cmdAnswer->Push();

    EXPECT_EQ(Counters(w), QStringList({"0", "0", "1", "0"}));
    EXPECT_EQ(Memories(3), QStringList({"", "", "", "", "X", "X"}));
    EXPECT_EQ(Memories(4), QStringList({"", "", "", "", "R", ""})) << "no other question is touched";
}

TEST_F(CopyQuestionAnswerTest, WithTheWholeBankLoadedTheShownQuestionIsAnsweredInPlace)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();   // Shock one: the answer is B
    const QStringList before = EditTest::AllRows();
    w->cmdTransfer->Push();
    w->optA->SetValue(true);
    w->cmdAnswer->Push();

    EXPECT_EQ(Memories(2), QStringList({"X", "X", "X", "A", "X", "X"}));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8")) << "the whole bank stays loaded";
    EXPECT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Shock one")));
    EXPECT_EQ(w->txtIncorrect->Text(), QStringLiteral("2"));
    // Only the answered question changed.
    const QStringList after = EditTest::AllRows();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
}
