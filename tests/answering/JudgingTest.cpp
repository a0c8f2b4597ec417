// Judging a choice: the verdict, the counters once per pass, and the answer memories written
// into the question's row at once.

#include "AnsweringFixture.h"
#include "ChoiceOf.h"

#include "shell/BundlePictures.h"
#include "support/DeferredTimers.h"

#include <tuple>

#include <QTest>

using namespace answering;

namespace {

struct JudgeCase {
    const char* name;
    int position;           // in chapter Airway, which is also the row's ID
    const char* letter;
    const char* verdict;
    QStringList memories;   // X, Elephant, E, Snoop, Remember as stored afterwards
};

}  // namespace

TEST_F(AnsweringTest, JudgesTheLetterAndStoresTheMemories)
{
    const JudgeCase cases[] = {
        {"right, untouched", 1, "A", "Correct", {"", "", "", "A", "X"}},
        {"wrong, untouched", 1, "B", "Incorrect", {"X", "X", "X", "B", "X"}},
        {"correct letter in small letters; an earlier Elephant and E stay", 2, "C", "Correct", {"", "X", "X", "C", "X"}},
        {"a blank beside the letter makes every choice wrong", 3, "B", "Incorrect", {"X", "X", "X", "B", "X"}},
        {"no correct letter makes every choice wrong", 5, "D", "Incorrect", {"X", "X", "X", "D", "X"}},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(InstallFixtureBank(QStringLiteral("answer_bank")).isEmpty());
        Open(kBypassAnswerButton);
        GoTo(c.position);

        RadioButton* choice = ChoiceOf(w, QString::fromLatin1(c.letter));
        ASSERT_NE(choice, nullptr);
        choice->SetValue(true);

        EXPECT_EQ(w->txtSA->Text(), QString::fromLatin1(c.verdict));
        EXPECT_EQ(Memories(QStringLiteral("Questions"), c.position), c.memories);
        // The mirror fields show what was stored.
        EXPECT_EQ(QStringList({w->txtX->Text(), w->txtElephant->Text(), w->txtE->Text(), w->txtSnoop->Text(),
                               w->txtRemember->Text()}),
                  c.memories);
        CloseWindow();
    }
}

TEST_F(AnsweringTest, AClickOnTheRadioButtonJudgesIt)
{
    Open(kBypassAnswerButton);
    w->Show();
    QTest::mouseClick(w->optB->widget(), Qt::LeftButton);
    EXPECT_TRUE(w->optB->Value());
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect"));
    EXPECT_EQ(Memories(QStringLiteral("Questions"), 1), QStringList({"X", "X", "X", "B", "X"}));
}

TEST_F(AnsweringTest, AClickOnALetterBesideAChoiceChoosesIt)
{
    // "A" was designed to answer the mouse; "B", "C" and "D" answer it the same way.
    Open(kBypassAnswerButton);
    w->Show();
    const std::tuple<Label*, RadioButton*, const char*, const char*> letters[] = {
        {w->lblA, w->optA, "A", "Correct"},
        {w->lblB1, w->optB, "B", "Incorrect"},
        {w->lblC, w->optC, "C", "Incorrect"},
        {w->lblD, w->optD, "D", "Incorrect"},
    };
    for (const auto& [letter, choice, name, verdict] : letters) {
        SCOPED_TRACE(name);
        QTest::mouseClick(letter->widget(), Qt::LeftButton);
        EXPECT_TRUE(choice->Value());
        EXPECT_EQ(w->txtSA->Text(), QString::fromLatin1(verdict));
        EXPECT_EQ(Memories(QStringLiteral("Questions"), 1).value(3), QString::fromLatin1(name));
    }
}

// The hidden pictures beside the letters keep the chosen letter, and a move to another question
// puts them out: at once for "Last", once its click is over for ">Next>".
TEST_F(AnsweringTest, TheLetterPicturesKeepTheChosenLetterUntilTheNextQuestion)
{
    Open(kBypassAnswerButton);
    w->Show();
    const auto lit = [this] {
        QStringList shown;
        for (Canvas* picture : {w->radA, w->radB, w->radC, w->radD})
            shown << (picture->Backdrop() == bundle::_x_radOn() ? QStringLiteral("on") : QStringLiteral("off"));
        return shown;
    };
    ASSERT_NE(bundle::_x_radOn(), bundle::_x_radOff());
    const std::pair<Label*, QStringList> letters[] = {
        {w->lblC, {"off", "off", "on", "off"}},
        {w->lblA, {"on", "off", "off", "off"}},
        {w->lblD, {"off", "off", "off", "on"}},
        {w->lblB1, {"off", "on", "off", "off"}},
    };
    for (const auto& [letter, pictures] : letters) {
        SCOPED_TRACE(letter->Name().toStdString());
        QTest::mouseClick(letter->widget(), Qt::LeftButton);
        EXPECT_EQ(lit(), pictures);
    }

    const QStringList allOff = {"off", "off", "off", "off"};
    QTest::mouseClick(w->cmdLast->widget(), Qt::LeftButton);
    EXPECT_EQ(lit(), allOff);
    QTest::mouseClick(w->cmdFirst->widget(), Qt::LeftButton);
    QTest::mouseClick(w->lblC->widget(), Qt::LeftButton);
    ASSERT_EQ(lit(), QStringList({"off", "off", "on", "off"}));
    QTest::mouseClick(w->cmdNext->widget(), Qt::LeftButton);
    ASSERT_TRUE(RunDeferredTimers());
    EXPECT_EQ(lit(), allOff);
}

TEST_F(AnsweringTest, APositionCountsOncePerPass)
{
    // Wrong, then right on the same question: only the first moves a counter; the second
    // still stores its memories and shows its verdict.
    Open(kBypassAnswerButton);
    w->optB->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"0", "1", "1", "0"}));
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));

    w->optA->SetValue(true);
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Correct"));
    EXPECT_EQ(Counters(), QStringList({"0", "1", "1", "0"}));
    EXPECT_EQ(Memories(QStringLiteral("Questions"), 1), QStringList({"", "X", "X", "A", "X"}));
}

TEST_F(AnsweringTest, UseAnswerButtonWaitsForAnswer)
{
    Open(kUseAnswerButton);
    w->optB->SetValue(true);
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect"));
    EXPECT_FALSE(w->txtSA->Visible());
    EXPECT_FALSE(w->txtAnswer->Visible());
    EXPECT_EQ(w->lblX->Text(), QString());
    EXPECT_EQ(Memories(QStringLiteral("Questions"), 1), QStringList({"X", "X", "X", "B", "X"}))
        << "stored before Answer is pressed";

    // Every choice before "Answer" is a judgement of its own; "Answer" counts the position.
    w->optA->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"1", "1", "0", "0"}));
    w->cmdAnswer2->Push();
    EXPECT_TRUE(w->txtSA->Visible());
    EXPECT_TRUE(w->txtAnswer->Visible());
    EXPECT_EQ(Counters(), QStringList({"1", "1", "1", "50"}));
    w->cmdAnswer2->Push();
    EXPECT_EQ(Counters(), QStringList({"1", "1", "1", "50"}));

    // A later choice changes the shown verdict at once and counts nothing.
    w->optB->SetValue(true);
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect"));
    EXPECT_EQ(Counters(), QStringList({"1", "1", "1", "50"}));
}

TEST_F(AnsweringTest, TheModeTextIsComparedWithoutRegardToCase)
{
    Open(QStringLiteral("use answer button"));
    w->optA->SetValue(true);
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("0")) << "acts as Use Answer Button";

    GoTo(2);
    w->txtOption->SetText(QString());
    w->optC->SetValue(true);
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("1")) << "any other text lets the choice press Answer";
}

TEST_F(AnsweringTest, AnEmptyCounterCountsFromZero)
{
    Open(kBypassAnswerButton);
    w->txtCorrect->SetText(QString());
    w->txtCount1->SetText(QString());
    w->optA->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"1", "0", "1", "100"}));
}

TEST_F(AnsweringTest, AChoiceWithoutAShownQuestionWritesAndCountsNothing)
{
    Open(kBypassAnswerButton, QStringLiteral("Empty Chapter"));
    ASSERT_EQ(w->rs->RecordCount(), 0);
    w->optA->SetValue(true);
    EXPECT_FALSE(w->optA->Value()) << "the click is taken back";
    EXPECT_EQ(w->txtSA->Text(), QString());
    EXPECT_EQ(Counters(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""}));
    w->cmdAnswer2->Push();   // "Answer" with no question counts and marks nothing either
    EXPECT_EQ(Counters(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(MarkColumn(), QStringList({"", "", ""}));

    // The editor preparing a new question: the row under the set is another question's.
    Open(kBypassAnswerButton);
    w->ChooseMenuItem(QStringLiteral("QuestionsUnlockQuestions"));
    w->cmdNew->Push();
    w->optB->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(Memories(QStringLiteral("Questions"), 1), QStringList({"", "", "", "", "R"}));

    // A set walked past its end.
    w->ChooseMenuItem(QStringLiteral("QuestionsLockQuestions"));
    w->rs->MoveLast();
    w->rs->MoveNext();
    w->optB->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"0", "0", "0", "0"}));
}

TEST_F(AnsweringTest, ASavedSessionKeepsItsAnswersInItsOwnRows)
{
    Open(kBypassAnswerButton);
    w->rs = w->QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Clone WHERE Bookmark = ?"), {QStringLiteral("1")});
    GoTo(2);
    w->optA->SetValue(true);
    EXPECT_EQ(Memories(QStringLiteral("Clone"), 2), QStringList({"X", "X", "X", "A", "X"}));
    EXPECT_EQ(Memories(QStringLiteral("Questions"), 2), QStringList({"", "X", "X", "A", "X"}))
        << "the question's own row is untouched";
}

TEST_F(AnsweringTest, NextClearsTheChoiceOnceItsEventIsOver)
{
    Open(kBypassAnswerButton);
    w->optB->SetValue(true);
    ASSERT_TRUE(w->txtSA->Visible());

    w->Timer4->SetMode(Timer::ModeSingle);
    EXPECT_TRUE(w->optB->Value()) << "not before the timer fires";
    ASSERT_TRUE(RunDeferredTimers());
    for (RadioButton* choice : {w->optA, w->optB, w->optC, w->optD})
        EXPECT_FALSE(choice->Value());
    EXPECT_FALSE(w->txtAnswer->Visible());
    EXPECT_FALSE(w->txtSA->Visible());
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect")) << "hidden, still holding the last verdict";
    EXPECT_EQ(Counters(), QStringList({"0", "1", "1", "0"})) << "deselecting judges nothing";
}
