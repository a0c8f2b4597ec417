// The verdict step: what each answer mode shows, the count and the score once per pass, the
// position marked, moving on, and the spoken verdict.

#include "AnsweringFixture.h"

#include "answering/Scoring.h"
#include "framework/media/Speech.h"
#include "framework/media/SpeechRecorder.h"

using namespace answering;

// The hundred is divided by the number of answers before it is multiplied by the right ones. 97
// right of 97 therefore gives 100 / 97 * 97, which floating point leaves just under 100, and the
// cut makes it 99. Multiplying first would give exactly 100 and fail these cases.
TEST(Score, DividesFirstThenMultipliesAndDropsTheFraction)
{
    struct Case {
        qint64 correct, incorrect, score;
    };
    // 2 right and 1 wrong give 100 / 3 * 2 = 66.67, cut to 66; 97 of 194 comes out just under 50
    // and is cut to 49.
    const Case cases[] = {
        {2, 1, 66}, {1, 2, 33}, {3, 0, 100}, {97, 0, 99}, {161, 0, 99}, {167, 0, 99}, {193, 0, 99},
        {97, 97, 49}, {1, 0, 100}, {0, 4, 0},
        {0, 0, 0},   // nothing answered: no division by zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(Score(c.correct, c.incorrect), c.score) << c.correct << " of " << c.correct + c.incorrect;
}

// A fraction is cut, not rounded, so 7.9 counts as 7, and text without a number in front counts as
// 0.
TEST(Score, CountersReadTheNumberTheirTextBeginsWith)
{
    EXPECT_EQ(CounterValue(QString()), 0);
    EXPECT_EQ(CounterValue(QStringLiteral("12")), 12);
    EXPECT_EQ(CounterValue(QStringLiteral("7.9")), 7);
    EXPECT_EQ(CounterValue(QStringLiteral("3 right")), 3);
    EXPECT_EQ(CounterValue(QStringLiteral("none")), 0);
}

TEST_F(AnsweringTest, BypassShowsLetterAndVerdictAndMarksThePosition)
{
    Open(kBypassAnswerButton);
    const int* next = CountNextPresses();
    w->optA->SetValue(true);

    EXPECT_TRUE(w->txtAnswer->Visible());
    EXPECT_TRUE(w->txtSA->Visible());
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Correct"));
    // The four texts are right, wrong, all counted and score.
    EXPECT_EQ(Counters(), QStringList({"1", "0", "1", "100"}));
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
    EXPECT_EQ(MarkColumn(), QStringList({"X", "", ""}));
    EXPECT_EQ(*next, 0);
}

TEST_F(AnsweringTest, EachModeShowsAndMovesAsItSays)
{
    struct Case {
        const QString& mode;
        bool letterShown, verdictShown;
        int nextPresses;
    };
    // Question 2 is answered with a wrong letter in each mode, and the modes differ in what they
    // show and whether they press the next button.
    const Case cases[] = {
        {kBypassAnswerButton, true, true, 0},
        {kTurboAnswer, false, true, 1},
        {kDontTell, false, false, 1},
        {kShowOnlyCorrectAnswer, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        Open(c.mode);
        GoTo(2);
        // Both boxes are hidden first, so one that is visible afterwards was shown by the verdict
        // step.
        w->txtAnswer->SetVisible(false);
        w->txtSA->SetVisible(false);
        const int* next = CountNextPresses();

        w->optB->SetValue(true);   // wrong

        EXPECT_EQ(w->txtAnswer->Visible(), c.letterShown);
        EXPECT_EQ(w->txtSA->Visible(), c.verdictShown);
        EXPECT_EQ(*next, c.nextPresses);
        EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("1")) << "counted in every mode";
        EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
        CloseWindow();
        // A position still marked X would be judged but not counted, so the marks are emptied
        // before the next mode answers the same question.
        ASSERT_TRUE(Bank()->SQLExecute(QStringLiteral("update Mark set XX=''")));
    }
}

TEST_F(AnsweringTest, TheScoreFollowsTheCountedAnswers)
{
    Open(kBypassAnswerButton);
    w->optA->SetValue(true);   // 1: right
    GoTo(2);
    w->optC->SetValue(true);   // 2: right
    GoTo(3);
    w->optA->SetValue(true);   // 3: wrong (the correct letter is " B")
    // 100 / 3 * 2 is cut to 66.
    EXPECT_EQ(Counters(), QStringList({"2", "1", "3", "66"}));
}

TEST_F(AnsweringTest, AnswerBeforeAnyChoiceScoresZero)
{
    Open(kUseAnswerButton);
    w->cmdAnswer2->Push();
    // The empty answer raises the total to 1 but is neither right nor wrong, so the first two
    // counters stay at 0.
    EXPECT_EQ(Counters(), QStringList({"0", "0", "1", "0"}));
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
    EXPECT_TRUE(w->txtSA->Visible());

    // A choice made afterwards at the marked position is judged and stored, not counted.
    w->optB->SetValue(true);
    EXPECT_EQ(Counters(), QStringList({"0", "0", "1", "0"}));
    EXPECT_EQ(Memories(QStringLiteral("Questions"), 1).value(3), QStringLiteral("B"));
}

TEST_F(AnsweringTest, TheVerdictStepStopsSpeechAndSpeaksTheVerdictWhenTicked)
{
    Open(kBypassAnswerButton);
    w->optA->SetValue(true);
    // The blank request comes from the verdict step itself, whether or not speech is ticked.
    EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({{" ", true}})) << "unticked: silence only";

    SpokenTexts().Clear();
    w->chkSpeak->SetValue(true);
    GoTo(2);
    w->optA->SetValue(true);   // wrong: the correct letter is "c"
    // The stored letter "c" is spoken as a capital, and the text of the correct answer follows it.
    EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({{" ", true},
                                                                        {"Incorrect!", false},
                                                                        {"The Correct Answer was C!", false},
                                                                        {"Jaw thrust", false}}));

    SpokenTexts().Clear();
    // The position is already marked, yet the new choice is judged and spoken again; a right
    // answer names no letter.
    w->optC->SetValue(true);
    EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({{" ", true}, {"Correct!", false}}));
}

TEST_F(AnsweringTest, MovingOnTheVerdictStillNamesTheAnsweredQuestion)
{
    Open(kTurboAnswer);
    w->chkSpeak->SetValue(true);
    // ">Next>" shows question 2, as the navigation does.
    w->cmdNext->Action = [this] { GoTo(2); };
    w->optB->SetValue(true);   // wrong: question 1's correct letter is A

    // The window already shows question 2 here, so the letter and text expected below must have
    // been taken from question 1 before the move.
    ASSERT_EQ(w->txtQNUM->Text(), QStringLiteral("2"));
    // The texts are compared exactly: the sentence for A ends in a blank, the one for C above does
    // not.
    EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({{" ", true},
                                                                        {"Incorrect!", false},
                                                                        {"The Correct Answer was A! ", false},
                                                                        {"Oropharyngeal airway", false}}));
}

TEST_F(AnsweringTest, CallSpeakSaysNothingWithoutAVerdict)
{
    Open(kBypassAnswerButton);
    // CallSpeak works from the verdict and letter fields, so the test fills them directly without
    // answering.
    w->txtSA->SetText(QString());
    w->CallSpeak();
    EXPECT_TRUE(SpokenTexts().Requests().isEmpty());

    // A wrong answer whose correct letter is no letter A to D names nothing more.
    w->txtSA->SetText(QStringLiteral("incorrect"));
    w->txtAnswer->SetText(QStringLiteral("E"));
    w->CallSpeak();
    // The verdict is recognised in small letters too. No blank request appears, since CallSpeak
    // does not send one itself.
    EXPECT_EQ(SpokenTexts().Requests(), QList<SpeechRecorder::Request>({{"Incorrect!", false}}));
}
