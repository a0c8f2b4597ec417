// The answer modes of the Options menu, the correct choice shown alone, and "Cheat".

#include "AnsweringFixture.h"

using namespace answering;

namespace {

// Drives the main window with menu commands and button presses on the answering bank and checks
// what it stores, shows and counts. Each test opens in bypass mode through the fixture, then
// changes the mode or calls the display step itself. Two helpers turn visibility into strings, so
// one comparison covers a whole group of controls and a failure names the one that differs. Dialog
// answers are queued before the press that asks for them.
const char* const kModeItems[] = {"mnuUserAnswerButton", "mnuBipassAnswerButton", "OptionsTurboAnswer",
                                  "OptionsDontTell", "OptionShowCorrect"};

// The names come out in the order of kModeItems, joined by single spaces, so an expected string
// must list them in that order too.
QString visibleItems(frmMain* w)
{
    QStringList shown;
    for (const char* name : kModeItems) {
        if (w->MenuBarModel()->Item(QString::fromLatin1(name))->Visible())
            shown << QString::fromLatin1(name);
    }
    return shown.join(QLatin1Char(' '));
}

QString visibleChoices(frmMain* w)
{
    QString shown;
    const std::pair<Control*, char> boxes[] = {{w->txtA, 'A'}, {w->txtB, 'B'}, {w->txtC, 'C'}, {w->txtD, 'D'}};
    for (const auto& [box, letter] : boxes) {
        if (box->Visible())
            shown += QLatin1Char(letter);
    }
    return shown;
}

}  // namespace

TEST_F(AnsweringTest, EachModeCommandStoresItsModeAndOffersTheOthers)
{
    struct Case {
        const char* item;
        const QString& mode;
        const char* itemsShown;
        bool answerButton, scoreBox, cheat;
    };
    // The first four commands hide their own item and offer the other four. OptionShowCorrect
    // leaves all five on the menu, its own included, so it can be chosen again. The cases run in
    // turn on one window, so each also checks the change from the mode before it.
    const Case cases[] = {
        {"mnuUserAnswerButton", kUseAnswerButton,
         "mnuBipassAnswerButton OptionsTurboAnswer OptionsDontTell OptionShowCorrect", true, true, false},
        {"mnuBipassAnswerButton", kBypassAnswerButton,
         "mnuUserAnswerButton OptionsTurboAnswer OptionsDontTell OptionShowCorrect", false, true, false},
        {"OptionsTurboAnswer", kTurboAnswer,
         "mnuUserAnswerButton mnuBipassAnswerButton OptionsDontTell OptionShowCorrect", false, true, false},
        {"OptionsDontTell", kDontTell,
         "mnuUserAnswerButton mnuBipassAnswerButton OptionsTurboAnswer OptionShowCorrect", false, false, true},
        {"OptionShowCorrect", kShowOnlyCorrectAnswer,
         "mnuUserAnswerButton mnuBipassAnswerButton OptionsTurboAnswer OptionsDontTell OptionShowCorrect", false, true,
         false},
    };
    Open(kBypassAnswerButton);
    // The choice is made before the counters are read, so each pass compares with the state after
    // an answer; a mode change that counted again or cleared the choice would show.
    w->optB->SetValue(true);
    const QStringList counters = Counters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        w->ChooseMenuItem(QString::fromLatin1(c.item));
        EXPECT_EQ(w->txtOption->Text(), c.mode);
        EXPECT_EQ(Value(QStringLiteral("SELECT state FROM Settings1"), QStringLiteral("state")), c.mode);
        EXPECT_EQ(visibleItems(w), QString::fromLatin1(c.itemsShown));
        EXPECT_EQ(w->cmdAnswer2->Visible(), c.answerButton);
        EXPECT_EQ(w->grp1->Visible(), c.scoreBox);
        EXPECT_EQ(w->cmdCheat->Visible(), c.cheat);
        // Nothing already counted or chosen is undone.
        EXPECT_EQ(Counters(), counters);
        EXPECT_TRUE(w->optB->Value());
    }
}

// The letter is matched in either case but not trimmed: "c" shows C, while " B" counts as no
// letter. With answer D, the choices "All of the above" and "all the above." bring up all four
// boxes, ignoring case; the match includes the full stop, so "All of the above." shows D alone.
TEST_F(AnsweringTest, ShowOnlyCorrectAnswerShowsTheCorrectChoiceAlone)
{
    struct Case {
        const char* answer;
        const char* choiceD;
        const char* shown;
    };
    const Case cases[] = {
        {"A", "Suction catheter", "A"},
        {"c", "Suction catheter", "C"},
        {"D", "All of the above", "ABCD"},
        {"D", "ALL OF THE ABOVE", "ABCD"},
        {"D", "all the above.", "ABCD"},
        {"D", "All of the above.", "D"},
        {"D", "All the above", "D"},
        {"", "Suction catheter", "AC"},   // no correct letter: the boxes stay as they were
        {" B", "Suction catheter", "AC"},
    };
    Open(kBypassAnswerButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " / " + c.choiceD);
        // Each case starts with A and C shown. That differs from the results "A", "C", "D" and
        // "ABCD", so a call that did nothing would pass only in the two cases that expect "AC".
        w->txtB->SetVisible(false);
        w->txtD->SetVisible(false);
        w->txtA->SetVisible(true);
        w->txtC->SetVisible(true);
        w->txtAnswer->SetText(QString::fromLatin1(c.answer));
        w->txtD->SetText(QString::fromLatin1(c.choiceD));
        // Called directly, so the result rests on the answer and choice D set above and not on a
        // menu command; the window is still in bypass mode.
        w->CallAnswerShow();
        EXPECT_EQ(visibleChoices(w), QString::fromLatin1(c.shown));
    }
}

TEST_F(AnsweringTest, LeavingShowOnlyCorrectAnswerShowsEveryChoice)
{
    Open(kBypassAnswerButton);
    GoTo(2);
    w->ChooseMenuItem(QStringLiteral("OptionShowCorrect"));
    EXPECT_EQ(visibleChoices(w), QStringLiteral("C"));

    // Chosen again while current: the steps repeat.
    w->ChooseMenuItem(QStringLiteral("OptionShowCorrect"));
    EXPECT_EQ(visibleChoices(w), QStringLiteral("C"));

    // The window stays on the question and shows neither letter nor verdict; it still counts.
    const int* next = CountNextPresses();
    // A is a wrong answer here, since C was the choice shown alone. The counter had to replace the
    // action of ">Next>" before this line, or a press caused by the answer would move the window
    // unseen.
    w->optA->SetValue(true);
    EXPECT_EQ(*next, 0);
    EXPECT_FALSE(w->txtSA->Visible());
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("1"));

    w->ChooseMenuItem(QStringLiteral("OptionsTurboAnswer"));
    EXPECT_EQ(visibleChoices(w), QStringLiteral("ABCD"));
}

// The caption of the button decides what a press does: "Cheat" asks first, "Hide score?" hides at
// once. Changing the mode affects the score box but not the caption.
TEST_F(AnsweringTest, CheatRevealsTheScoreOnlyWhenTheStudentInsists)
{
    Open(kBypassAnswerButton);
    w->ChooseMenuItem(QStringLiteral("OptionsDontTell"));
    ASSERT_FALSE(w->grp1->Visible());
    const QString question = QStringLiteral(
        "Its builds character to face the unknown. Do you really want to see how you are doing on this test? ");

    Responder().QueueNo();
    w->cmdCheat->Push();
    // One answer is queued but two texts are recorded: the question, then the remark that follows
    // No.
    EXPECT_EQ(Responder().Texts(), QStringList({question, "You are truly bold?"}));
    EXPECT_FALSE(w->grp1->Visible());
    EXPECT_EQ(w->cmdCheat->Caption(), QStringLiteral("Cheat"));

    // Clearing drops the texts of the first press, so the next comparison sees the second press
    // alone.
    Responder().Clear();
    Responder().QueueYes();
    w->cmdCheat->Push();
    EXPECT_EQ(Responder().Texts(), QStringList({question, "I am disappointed"}));
    EXPECT_EQ(Responder().Requests().value(0).kind, DialogKind::YesNo);
    EXPECT_TRUE(w->grp1->Visible());
    EXPECT_EQ(w->cmdCheat->Caption(), QStringLiteral("Hide score?"));

    // Another mode and back hides the box again; the caption keeps its word, and its next press
    // hides without asking.
    w->ChooseMenuItem(QStringLiteral("mnuUserAnswerButton"));
    w->ChooseMenuItem(QStringLiteral("OptionsDontTell"));
    EXPECT_FALSE(w->grp1->Visible());
    EXPECT_EQ(w->cmdCheat->Caption(), QStringLiteral("Hide score?"));
    Responder().Clear();
    w->cmdCheat->Push();
    EXPECT_TRUE(Responder().Texts().isEmpty());
    EXPECT_FALSE(w->grp1->Visible());
    EXPECT_EQ(w->cmdCheat->Caption(), QStringLiteral("Cheat"));
}
