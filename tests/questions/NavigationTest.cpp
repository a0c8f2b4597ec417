// Moving through the question set: the set, the position counter and the mark cursor move
// together, the end of the set is reported, and the window is made ready for a fresh answer.

#include "DrillFixture.h"

namespace {

enum Button { First, Back, Next, Last };

void press(frmMain* w, Button button)
{
    PushButton* const buttons[] = {w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast};
    buttons[button]->Push();
}

const char* nameOf(Button button)
{
    static const char* const names[] = {"First", "<Back<", ">Next>", "Last"};
    return names[button];
}

}  // namespace

using NavigationTest = DrillTest;

TEST_F(NavigationTest, TheFourCommandsMoveSetPositionAndMarksTogether)
{
    frmMain* w = Launch(QStringLiteral("Airway"));   // questions 1, 3 and 4 of the bank
    ASSERT_TRUE(w);
    // Position 2 counted: answered, then back to the start.
    press(w, Next);
    QTest::mouseClick(w->optC->widget(), Qt::LeftButton);
    press(w, First);
    RunTimers();

    struct Step {
        Button button;
        const char* position;
        const char* call;   // the question shown
        const char* mark;   // lblX: position 2 was counted before
    };
    const Step steps[] = {
        {Next, "2", "3", "X"}, {Next, "3", "4", ""},  {Next, "3", "4", ""},   // the end: stays
        {Back, "2", "3", "X"}, {Back, "1", "1", ""},  {Back, "1", "1", ""},   // the start: stays
        {Last, "3", "4", ""},  {First, "1", "1", ""}, {Last, "3", "4", ""},
    };
    for (const Step& step : steps) {
        press(w, step.button);
        SCOPED_TRACE(std::string(nameOf(step.button)) + " to " + step.position);
        EXPECT_EQ(w->txtSet->Text(), QString::fromUtf8(step.position));
        EXPECT_EQ(w->txtCall->Text(), QString::fromUtf8(step.call));
        EXPECT_EQ(w->txtKey->Text(), QString::fromUtf8(step.position)) << "the mark cursor in step";
        EXPECT_EQ(w->lblX->Text(), QString::fromUtf8(step.mark));
        EXPECT_EQ(w->ProgressBar1->Value(), QString::fromUtf8(step.position).toInt());
    }
    // Only the one Next at the end said so; Back at the start is silent.
    EXPECT_EQ(Responder().Texts(), QStringList({"This is the last question."}));
}

TEST_F(NavigationTest, ASetOfOneQuestion)
{
    frmMain* w = Launch(QStringLiteral("x' OR '1'='1"));
    ASSERT_TRUE(w);
    for (Button button : {First, Back, Last, Next}) {
        press(w, button);
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1")) << nameOf(button);
        EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Does this chapter stay apart?")) << nameOf(button);
    }
    EXPECT_EQ(Responder().Texts(), QStringList({"This is the last question."}));
}

TEST_F(NavigationTest, AnEmptySetNeverMovesOffItsRows)
{
    frmMain* w = Launch(QStringLiteral("Empty Chapter"));
    ASSERT_TRUE(w);
    Responder().QueueYes();
    RunTimers();
    Responder().Clear();
    for (Button button : {Next, Back, Last, First, Next}) {
        press(w, button);
        EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1")) << nameOf(button);
        EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0"));
    }
    EXPECT_EQ(Responder().Texts().size(), 2) << "Next on an empty set is at its end";
}

TEST_F(NavigationTest, NextClearsTheAnswerOnceItsEventIsOverAndTheOthersAtOnce)
{
    frmMain* w = Launch(QStringLiteral("Airway"));   // "Bypass Answer Button"
    ASSERT_TRUE(w);

    w->optB->SetValue(true);   // wrong: the letter and the verdict are shown
    ASSERT_TRUE(w->txtSA->Visible());
    press(w, Next);
    EXPECT_FALSE(w->txtAnswer->Visible());
    EXPECT_TRUE(w->optB->Value()) << "cleared 1 ms later";
    RunTimers();
    EXPECT_FALSE(w->optB->Value());
    EXPECT_FALSE(w->txtSA->Visible());

    for (Button button : {Back, Last, First}) {
        w->optA->SetValue(true);
        ASSERT_TRUE(w->txtSA->Visible());
        press(w, button);
        EXPECT_FALSE(w->optA->Value()) << nameOf(button);
        EXPECT_FALSE(w->txtAnswer->Visible()) << nameOf(button);
        EXPECT_FALSE(w->txtSA->Visible()) << nameOf(button);
    }
}

TEST_F(NavigationTest, TurboAnswerKeepsTheVerdictBesideTheNextQuestion)
{
    SetAnswerMode(QStringLiteral("Turbo-Answer"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->optB->SetValue(true);   // the answer moves on at once
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_FALSE(w->optB->Value());
    EXPECT_FALSE(w->txtAnswer->Visible());
    EXPECT_TRUE(w->txtSA->Visible());
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Incorrect"));
}

TEST_F(NavigationTest, AtTheEndDontTellRevealsTheScore)
{
    SetAnswerMode(QStringLiteral("Don't Tell Me How I'm Doing"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->grp1->Visible());
    press(w, Last);
    EXPECT_FALSE(w->grp1->Visible());
    press(w, Next);
    EXPECT_EQ(Responder().Texts(), QStringList({"This is the last question."}));
    EXPECT_TRUE(w->grp1->Visible());
    EXPECT_FALSE(w->cmdCheat->Visible());
}

TEST_F(NavigationTest, MediaAndTeachingButtonsFollowTheQuestion)
{
    frmMain* w = Launch(QStringLiteral("Airway"));   // a picture and a teaching text; a video; neither
    ASSERT_TRUE(w);
    struct Step {
        Button button;
        bool picture, video, teach;
    };
    const Step steps[] = {
        {Last, false, false, false}, {First, true, false, true}, {Next, false, true, false},
        {Next, false, false, false}, {Back, false, true, false},
    };
    for (const Step& step : steps) {
        // A picture or movie left open is closed by every move.
        w->Canvas4->SetVisible(true);
        w->mov1->SetVisible(true);
        press(w, step.button);
        SCOPED_TRACE(std::string(nameOf(step.button)) + " to " + w->txtSet->Text().toStdString());
        EXPECT_EQ(w->cmdPicture->Visible(), step.picture);
        EXPECT_EQ(w->cmdVideo->Visible(), step.video);
        EXPECT_EQ(w->cmdTeach2->Visible(), step.teach);
        EXPECT_FALSE(w->Canvas4->Visible());
        EXPECT_FALSE(w->mov1->Visible());
    }
}

TEST_F(NavigationTest, ShowOnlyCorrectAnswerShowsTheCorrectChoiceOfEachQuestion)
{
    SetAnswerMode(QStringLiteral("Show Only Correct Answer"));
    frmMain* w = Launch(QStringLiteral("Airway"));   // answers A, C, D
    ASSERT_TRUE(w);
    press(w, Next);
    EXPECT_EQ(w->txtAnswer->Text(), QStringLiteral("C"));
    EXPECT_FALSE(w->txtA->Visible());
    EXPECT_TRUE(w->txtC->Visible());
    press(w, Last);
    EXPECT_TRUE(w->txtD->Visible());
    EXPECT_FALSE(w->txtC->Visible());
}

TEST_F(NavigationTest, LastShowsTheMarkOfTheLastPositionInAChapterAndOverTheWholeBank)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // Position 3 counted: answered, then back to the start.
    press(w, Last);
    QTest::mouseClick(w->optD->widget(), Qt::LeftButton);
    press(w, First);
    press(w, Last);
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("3"));
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
    frmContents::instance()->Show();   // back to the hub, as leaving the window does
    w->Close();

    // Over the whole bank too, the mark shown is the last position's own, not the one the
    // cursor stood on before (position 2, counted here).
    w = Launch(QStringLiteral("All"));   // six questions, four marks
    ASSERT_TRUE(w);
    press(w, Next);
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton);
    ASSERT_EQ(w->lblX->Text(), QStringLiteral("X"));
    press(w, Last);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("6"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("6"));
    EXPECT_EQ(w->lblX->Text(), QString());
    EXPECT_EQ(w->wq->Field(QStringLiteral("ID")).StringValue(), QStringLiteral("4")) << "never past the last mark";
    press(w, First);
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1"));
}

TEST_F(NavigationTest, TheWholeBankRunsPastTheLastMarkAndStillCountsOncePerPass)
{
    frmMain* w = Launch(QStringLiteral("All"));   // six questions, four marks
    ASSERT_TRUE(w);
    for (int i = 0; i < 4; ++i)
        press(w, Next);
    ASSERT_EQ(w->txtSet->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->wq->Field(QStringLiteral("ID")).StringValue(), QStringLiteral("4")) << "never past the last mark";
    EXPECT_EQ(w->lblX->Text(), QString());

    w->optA->SetValue(true);   // right, counted
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X"));
    EXPECT_EQ(MarkColumn(), QStringList({"", "", "", ""})) << "no mark row belongs to position 5";

    press(w, Next);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("6"));
    EXPECT_EQ(w->lblX->Text(), QString());
    press(w, Back);
    EXPECT_EQ(w->lblX->Text(), QStringLiteral("X")) << "position 5 stays counted in this pass";
    w->optA->SetValue(true);
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("1")) << "and counts once";

    // Back among the marked positions the cursor is in step again.
    press(w, Back);
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("4"));
    press(w, Back);
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("3"));
}

TEST_F(NavigationTest, ASearchLandsOnItsFirstHitThroughFirst)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    press(w, Last);
    w->Timer5->SetMode(Timer::ModeSingle);
    RunTimers();
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1"));
}
