// The random-test panel: its controls, choosing chapters by double-click, and the test that
// "Create Test" draws from the chosen chapters.

#include "DrillFixture.h"

#include "framework/Keys.h"
#include "framework/media/SpeechRecorder.h"

#include <QWidget>

namespace {

// Uses the same bank as the count dialog's tests. The panel is a part of the main window, so its
// controls are reached through w.
class RandomPanel : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("random_bank")).isEmpty()); }

public:
    // Gives null if the launch failed, which is why each test checks the pointer before going on.
    static frmMain* OpenPanel()
    {
        frmMain* w = Launch(QStringLiteral("Airway"));
        if (w)
            w->ChooseMenuItem(QStringLiteral("RandomMultiple"));
        return w;
    }

    // A double-click on the row that reads chapter (its first click chooses it).
    static void DoubleClick(ListBox* list, const QString& chapter)
    {
        // A fatal failure inside ChooseRow ends only that function. The macro passes it on, so the
        // double-click never acts on a row that was not chosen.
        ASSERT_NO_FATAL_FAILURE(ChooseRow(list, chapter));
        list->DoubleClick();
    }

    static void CreateTest(frmMain* w, const QString& count)
    {
        w->txtNum->SetText(count);
        w->cmdCreate->Push();
    }
};

// The full chapter list in the order the panel shows it, with names holding apostrophes and one
// chapter without questions.
const QStringList kChapters = {"Airway", "Trauma", "Kate's notes", "x' OR '1'='1", "Empty Chapter"};

}  // namespace

TEST_F(RandomPanel, HiddenAtFirstThenOpenedOverTheQuestionWithEveryChapter)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->canChapters->Visible());
    // The button is checked through its Qt widget, whose isVisible() is also false when a parent
    // is hidden. That tells whether the user sees it, not just whether its own flag is set.
    EXPECT_FALSE(w->cmdCreate->widget()->isVisible());
    EXPECT_EQ(w->DefaultButton(), w->cmdNext) << "Return still moves on in the drill";

    w->ChooseMenuItem(QStringLiteral("RandomMultiple"));
    EXPECT_TRUE(w->canChapters->Visible());
    EXPECT_FALSE(w->Canvas1->Visible());
    EXPECT_EQ(RowsOf(w->List11), kChapters);
    EXPECT_TRUE(RowsOf(w->List12).isEmpty());
    EXPECT_EQ(w->txtCount2->Text(), QStringLiteral("0"));
    for (Control* shown : std::initializer_list<Control*>{w->staChap, w->List11, w->staI, w->List12, w->staC,
                                                          w->txtCount2, w->cmdHelp, w->staQ, w->txtNum,
                                                          w->cmdCreate, w->cmdClear, w->cmdCancel1})
        EXPECT_TRUE(shown->widget()->isVisible()) << shown->Name().toStdString();
    // These two stay hidden even with the panel open.
    EXPECT_FALSE(w->cmdLoadList->widget()->isVisible());
    EXPECT_FALSE(w->txtList->widget()->isVisible());
    EXPECT_EQ(w->staQ->Text(), QStringLiteral("Enter Number Of Questions -->"));
    EXPECT_EQ(w->cmdCreate->Caption(), QStringLiteral("Create Test"));
    // Return and Escape have to serve the panel while it is open, so both buttons are set anew;
    // before that, Return belonged to cmdNext.
    EXPECT_EQ(w->DefaultButton(), w->cmdCreate);
    EXPECT_EQ(w->CancelButton(), w->cmdCancel1);
}

// Three things must agree after every move: the rows of List12, the number in NZ and the text of
// txtCount2.
TEST_F(RandomPanel, DoubleClicksMoveChaptersToTheEndOfTheOtherListAndCountThem)
{
    frmMain* w = OpenPanel();
    ASSERT_TRUE(w);
    DoubleClick(w->List11, QStringLiteral("Trauma"));
    EXPECT_EQ(w->txtCount2->Text(), QStringLiteral("1"));
    DoubleClick(w->List11, QStringLiteral("Airway"));
    EXPECT_EQ(RowsOf(w->List12), QStringList({"Trauma", "Airway"}));
    EXPECT_EQ(w->NZ, 2);
    EXPECT_EQ(w->txtCount2->Text(), QStringLiteral("2"));

    DoubleClick(w->List12, QStringLiteral("Trauma"));
    // Trauma was second at first but comes back as the last row, since a moved chapter is added at
    // the end and not sorted in.
    EXPECT_EQ(RowsOf(w->List11).last(), QStringLiteral("Trauma"));
    EXPECT_EQ(RowsOf(w->List12), QStringList({"Airway"}));
    EXPECT_EQ(w->txtCount2->Text(), QStringLiteral("1"));

    // Nothing chosen in the list: nothing moves.
    w->List12->SetListIndex(-1);
    w->List12->DoubleClick();
    EXPECT_EQ(RowsOf(w->List12), QStringList({"Airway"}));
    EXPECT_EQ(w->NZ, 1);

    // The double-clicked list's own choice moves, whichever list was chosen in last.
    w->List11->SetListIndex(0);
    w->List12->SetListIndex(0);
    w->List11->DoubleClick();
    EXPECT_EQ(RowsOf(w->List12).size(), 2);
    EXPECT_EQ(RowsOf(w->List11).size() + RowsOf(w->List12).size(), kChapters.size());

    // A drop moves nothing.
    w->List12->DropObject(QStringLiteral("Trauma"), 0);
    EXPECT_EQ(RowsOf(w->List12).size(), 2);
}

// The count of 50 exceeds the 5 questions of the two chapters, so all of them are drawn and only
// their order is left to chance; sorting removes that too. An apostrophe that ended the name early
// in the statement would lose Kate's questions.
TEST_F(RandomPanel, CreateTestDrawsFromTheChosenChaptersApostrophesIncluded)
{
    frmMain* w = OpenPanel();
    ASSERT_TRUE(w);
    w->txtCorrect->SetText(QStringLiteral("2"));
    DoubleClick(w->List11, QStringLiteral("Kate's notes"));
    DoubleClick(w->List11, QStringLiteral("Trauma"));
    CreateTest(w, QStringLiteral("50"));

    QStringList drawn = LoadedQuestions(w);
    drawn.sort();
    EXPECT_EQ(drawn, QStringList({"Kate question 1", "Kate question 2", "Trauma question 1", "Trauma question 2",
                                  "Trauma question 3"}));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("5"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->ProgressBar1->Value(), 1);
    EXPECT_FALSE(w->canChapters->Visible());
    EXPECT_TRUE(w->Canvas1->Visible());
    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway")) << "the filter stays";
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("2")) << "the session goes on";

    // Opening again starts both lists afresh; the count typed stays.
    w->ChooseMenuItem(QStringLiteral("RandomMultiple"));
    EXPECT_EQ(RowsOf(w->List11), kChapters);
    EXPECT_TRUE(RowsOf(w->List12).isEmpty());
    EXPECT_EQ(w->txtCount2->Text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtNum->Text(), QStringLiteral("50"));
}

// An empty choice is no error: the panel closes without a message and the set is empty. The count
// of 10 leaves room for questions whose chapter is blank, so they would show up here if an empty
// choice matched them.
TEST_F(RandomPanel, NoChapterChosenDrawsNothingNotEvenQuestionsWithoutAChapter)
{
    frmMain* w = OpenPanel();
    ASSERT_TRUE(w);
    CreateTest(w, QStringLiteral("10"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0"));
    EXPECT_TRUE(w->txtQuestion->Text().isEmpty());
    EXPECT_FALSE(w->canChapters->Visible());
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

// Return can reach both the count field and the default button, so the checks make sure that one
// key press gives one message.
TEST_F(RandomPanel, ReturnWithALetterCountAsksForANumberOnce)
{
    frmMain* w = OpenPanel();
    ASSERT_TRUE(w);
    const QStringList before = LoadedQuestions(w);
    DoubleClick(w->List11, QStringLiteral("Trauma"));
    w->txtNum->SetText(QStringLiteral("ten"));
    w->txtNum->SetFocus();
    // The key goes to the Qt widget itself, so it takes the same way as a typed one; pushing the
    // button would skip the field.
    QTest::keyClick(w->txtNum->widget(), Qt::Key_Return);
    EXPECT_EQ(Responder().Texts(), QStringList({"You must enter a numeric value."}));
    EXPECT_TRUE(w->txtNum->Text().isEmpty());
    EXPECT_TRUE(w->canChapters->Visible());
    EXPECT_EQ(LoadedQuestions(w), before);

    // A number with Return builds the test, once.
    w->txtNum->SetText(QStringLiteral("2"));
    QTest::keyClick(w->txtNum->widget(), Qt::Key_Return);
    EXPECT_EQ(LoadedQuestions(w).size(), 2);
    EXPECT_FALSE(w->canChapters->Visible());
    // Still the one message from before: the accepted count added none.
    EXPECT_EQ(Responder().Texts().size(), 1);
}

// A failed draw must change nothing, so the user can try again from the same panel with the old
// questions still loaded.
TEST_F(RandomPanel, AStatementThatCannotRunKeepsTheSetAndThePanel)
{
    frmMain* w = OpenPanel();
    ASSERT_TRUE(w);
    const QStringList before = LoadedQuestions(w);
    DoubleClick(w->List11, QStringLiteral("Airway"));
    // The table is renamed only after the launch and the choice of a chapter, so the draw is the
    // first step here to miss it.
    Execute(QStringLiteral("ALTER TABLE Questions RENAME TO Gone"));
    CreateTest(w, QStringLiteral("3"));
    EXPECT_EQ(Responder().Texts(), QStringList({"Error: Record Set returns NIL"}));
    EXPECT_TRUE(w->canChapters->Visible());
    EXPECT_EQ(LoadedQuestions(w), before);
}

TEST_F(RandomPanel, ClearBoxAndCancelLeaveTheQuestionSet)
{
    frmMain* w = OpenPanel();
    ASSERT_TRUE(w);
    const QStringList before = LoadedQuestions(w);
    DoubleClick(w->List11, QStringLiteral("Trauma"));
    w->cmdClear->Push();
    EXPECT_EQ(RowsOf(w->List11), kChapters);
    EXPECT_TRUE(RowsOf(w->List12).isEmpty());
    EXPECT_EQ(w->txtCount2->Text(), QStringLiteral("0"));
    EXPECT_EQ(LoadedQuestions(w), before);
    // Eight is the whole of Airway, loaded at the launch; clearing the lists has no effect on it.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("8"));

    // One choice is hidden by hand, so that its return shows that Cancel brings the choices back
    // and not only the canvas.
    w->txtC->SetVisible(false);
    w->cmdCancel1->Push();
    EXPECT_FALSE(w->canChapters->Visible());
    EXPECT_TRUE(w->Canvas1->Visible());
    EXPECT_TRUE(w->txtC->Visible());
    EXPECT_EQ(LoadedQuestions(w), before);
}

// The button works as a switch. The first push queues three instructions and turns the caption to
// "Stop"; the second sends a single blank that interrupts them.
TEST_F(RandomPanel, HelpSpeaksTheInstructionsAndStopSilences)
{
    frmMain* w = OpenPanel();
    ASSERT_TRUE(w);
    // Drops whatever was spoken during the launch, so the indexes below start at the first
    // instruction.
    SpokenTexts().Clear();
    w->cmdHelp->Push();
    EXPECT_EQ(w->cmdHelp->Caption(), QStringLiteral("Stop"));
    w->cmdHelp->Push();
    EXPECT_EQ(w->cmdHelp->Caption(), QStringLiteral("Help"));
    const auto spoken = SpokenTexts().Requests();
    ASSERT_EQ(spoken.size(), 4);
    EXPECT_TRUE(spoken[0].text.startsWith(QStringLiteral("To make a random test from multiple chapters")));
    EXPECT_FALSE(spoken[0].interrupt);
    EXPECT_EQ(spoken[2].text, QStringLiteral("Finally, click the Create Test Button."));
    EXPECT_EQ(spoken[3].text, QStringLiteral(" "));
    EXPECT_TRUE(spoken[3].interrupt);
}
