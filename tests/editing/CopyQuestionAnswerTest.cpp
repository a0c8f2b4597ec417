// "Answer" of the question-copy panel judges the ticked choice once more, counts and scores
// every press, and stores the question through "Update" with its marker and memories.

#include "EditFixture.h"

#include "framework/media/SpeechRecorder.h"

namespace {

class CopyQuestionAnswerTest : public EditTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }

public:
    static QStringList Counters(frmMain* w)
    {
        return {w->txtCorrect->Text(), w->txtIncorrect->Text(), w->txtCount1->Text(), w->txtScore->Text()};
    }

    // Everything queued is spoken out; the last `count` texts heard to their end, none of them cut off.
    static QStringList HeardLast(int count)
    {
        SpeechRecorder& voice = SpokenTexts();
        voice.FinishAll();
        const QStringList last = voice.Spoken().mid(voice.Spoken().size() - count);
        for (const QString& text : last)
            EXPECT_FALSE(voice.Interrupted().contains(text)) << text.toStdString();
        return last;
    }

    // X, Elephant, E, Snoop, Remember, XX of one question.
    static QStringList Memories(int id)
    {
        return SelectedRows(QStringLiteral("SELECT X, Elephant, E, Snoop, Remember, XX FROM Questions WHERE ID = ?"), {id})
            .value(0)
            .split(QLatin1Char('|'));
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

TEST_F(CopyQuestionAnswerTest, TheVerdictIsSpokenAfterMovingOnOnBothAnswerPaths)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();   // Cardiac two: the answer is B
    w->cmdTransfer->Push();
    QTest::mouseClick(w->optC->widget(), Qt::LeftButton);   // wrong, judged where it stands
    w->ChooseMenuItem(QStringLiteral("OptionsTurboAnswer"));
    QTest::mouseClick(w->chkSpeak->widget(), Qt::LeftButton);
    ASSERT_TRUE(w->chkSpeak->Value());

    // The panel's "Answer": judged again, then on to the next question, whose reading comes
    // before the verdict of the question answered.
    SpokenTexts().Clear();
    QTest::mouseClick(w->cmdAnswer->widget(), Qt::LeftButton);
    ASSERT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac three")));
    EXPECT_EQ(HeardLast(3), QStringList({"Incorrect!", "The Correct Answer was B! ", "100 to 120 a minute"}));
    EXPECT_TRUE(SpokenTexts().Spoken().contains(w->txtQuestion->Text()));

    // A click on a choice in "Turbo-Answer" goes the same way.
    SpokenTexts().Clear();
    QTest::mouseClick(w->optB->widget(), Qt::LeftButton);   // wrong: Cardiac three's answer is A
    ASSERT_TRUE(w->txtQuestion->Text().startsWith(QStringLiteral("Cardiac four")));
    EXPECT_EQ(HeardLast(3), QStringList({"Incorrect!", "The Correct Answer was A! ", "As soon as it arrives"}));
}
