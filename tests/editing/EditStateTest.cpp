// The edit state through the real window: whatever the user does while a question is being
// added, no stored question is overwritten or copied; every window opens locked; "All" stays
// the whole bank through "Update" and "Save".

#include "EditFixture.h"

#include "support/BankFaults.h"

#include <functional>

namespace {

// Drives the main window with simulated clicks, keys and menu choices, then compares what the
// window shows with what SQL reads back from the bank, so a change on either side alone is caught.
// The tests share a responder that holds answers queued beforehand and collects the texts shown to
// the user. An answer has to be queued before the command that asks for it, and the collected
// texts have to be cleared before a step whose messages are counted. Where a table of cases runs
// in one test, the window is either closed between cases or must come through each refusal
// unchanged.
class EditStateTest : public EditTest {
public:
    // The count comes back as text, so callers compare strings. It shows a row added or lost, but
    // not one overwritten; tests that need that compare the stored columns or AllRows().
    static QString QuestionCount() { return Value(QStringLiteral("SELECT COUNT(*) AS n FROM Questions"), "n"); }
    // Takes the row with the highest ID as the one stored last, so it is meaningful only after a
    // save that is known to have added a row.
    static QString Newest(const char* column)
    {
        return Value(QStringLiteral("SELECT * FROM Questions ORDER BY ID DESC LIMIT 1"), QString::fromLatin1(column));
    }

    // Unlocked, "New", and a question typed with its correct letter.
    static void BeginNewQuestion(frmMain* w, const QString& question = QStringLiteral("Half"))
    {
        // The order matters: typed before "New", the text would go into the stored question on
        // screen instead of the blank one.
        Unlock(w);
        Click(w->cmdNew);
        Type(w->txtQuestion, question);
        Type(w->txtAnswer, QStringLiteral("B"));
        // A failed ASSERT in a helper leaves the helper but not the calling test, which would
        // carry on without an add under way.
        ASSERT_EQ(w->lblState->Text(), QStringLiteral("New"));
    }

    // As the program's own leaving does: the hub shows first, so the program never stands with no
    // window on screen (which ends it).
    static void CloseMain(frmMain* w)
    {
        frmContents::instance()->Show();
        w->Close();
        // No event loop runs between the steps of a test, so a deletion put off until later is
        // carried out here. Otherwise exists() could still report the old window, and the next
        // Launch would not start from a fresh one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(frmMain::exists());
        Responder().Clear();
    }

    // No question row is inserted with it, so a window launched on this chapter has nothing to
    // show and offers to add a question.
    static void AddEmptyChapter() { Execute(QStringLiteral("INSERT INTO Chapters (ID, Chapter, Line) VALUES (4, 'Empty', '')")); }
};

}  // namespace

TEST_F(EditStateTest, LockingOrUnlockingWhileAddingGivesTheAddUpAndTheShownRowStaysItsOwn)
{
    const struct {
        const char* item;
        std::function<void(frmMain*)> choose;
    } cases[] = {{"Lock Questions", Lock}, {"Unlock Questions", Unlock}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        // Taken before "New", so the comparison at the end covers both the abandoned add and the
        // later update.
        const QString count = QuestionCount();
        BeginNewQuestion(w);
        Responder().Clear();

        // Queued first because the question is put while the menu choice is still running.
        Responder().QueueYes();
        c.choose(w);
        EXPECT_EQ(Responder().Texts().size(), 1) << "the typed question is given up only when the user agrees";
        Responder().Clear();
        EXPECT_NE(w->lblState->Text(), QStringLiteral("New"));
        EXPECT_FALSE(w->AddMode());
        EXPECT_EQ(w->txtQuestion->Text(), kAirwayFirst) << "the stored question is shown again";
        EXPECT_FALSE(w->cmdSave->Enabled());

        // Unlocked again, an edit of the shown question stores that question only.
        Unlock(w);
        Type(w->txtB, QStringLiteral("!"));
        Click(w->cmdSave2);
        EXPECT_EQ(Value(QStringLiteral("SELECT Question FROM Questions WHERE ID = 1"), "Question"), kAirwayFirst);
        // The abandoned add had typed "Half" and the letter B. Row 1 still holding its own text
        // and the letter A shows that neither leaked into the update, while the "!" in column B
        // shows that the update did take place.
        EXPECT_EQ(Value(QStringLiteral("SELECT Answer FROM Questions WHERE ID = 1"), "Answer"), QStringLiteral("A"));
        EXPECT_EQ(Value(QStringLiteral("SELECT QNUM FROM Questions WHERE ID = 1"), "QNUM"), QStringLiteral("1"));
        EXPECT_TRUE(Value(QStringLiteral("SELECT B FROM Questions WHERE ID = 1"), "B").contains(QLatin1Char('!')));
        EXPECT_EQ(QuestionCount(), count);
        EXPECT_TRUE(Responder().Texts().isEmpty());
        CloseMain(w);
    }
}

TEST_F(EditStateTest, CommandsThatWouldLoseOrMisplaceTheNewQuestionRefuseUntilItIsSaved)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Click(w->cmdTransfer);
    w->List1->SetListIndex(1);   // Trauma, the copy's target
    // A snapshot of the rows rather than a count, so a renumbering or an overwritten row would
    // show as well as an added one.
    const QStringList before = AllRows();
    BeginNewQuestion(w, QStringLiteral("Typed before the refusals"));

    const struct {
        const char* command;
        std::function<void()> give;
    } cases[] = {
        {"CL", [w] { Click(w->cmdClone); }},
        {"Update Database", [w] { Click(w->cmdUpdateDatabase); }},
        {"Add", [w] { Click(w->cmdAdd); }},
        {"Renumber Question Numbers", [w] { w->ChooseMenuItem(QStringLiteral("RenumberQuestions")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Responder().Clear();
        c.give();
        // The whole list is compared: one refusal and nothing else, so the command neither asked a
        // question nor reported success.
        EXPECT_EQ(Responder().Texts(), QStringList({kNotSavedYet}));
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
        EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Typed before the refusals"));
        EXPECT_EQ(AllRows(), before);
        // "CL" writes to the Clone table, which is therefore checked apart from the rows compared
        // above.
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Clone"), "n"), QStringLiteral("0"));
    }

    // "Save" then stores the typed question, once, in the chapter shown.
    Responder().Clear();
    Click(w->cmdSave);
    EXPECT_TRUE(Responder().Texts().isEmpty());
    // Exactly one row more, so none of the four refused commands was held back and carried out
    // after the save.
    EXPECT_EQ(AllRows().size(), before.size() + 1);
    EXPECT_EQ(Newest("Question"), QStringLiteral("Typed before the refusals"));
    EXPECT_EQ(Newest("Chapter"), QStringLiteral("Airway"));
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
}

// Once a key was typed into the new question, commands that would show other questions refuse,
// as the moves do, and the typed question stays to be saved.
TEST_F(EditStateTest, CommandsThatShowOtherQuestionsRefuseOnceTheNewQuestionIsTyped)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const QStringList before = AllRows();
    BeginNewQuestion(w, QStringLiteral("Typed and kept"));

    const struct {
        const char* command;
        std::function<void()> give;
    } cases[] = {
        {"Order Questions", [w] { w->ChooseMenuItem(QStringLiteral("QuestionsOrderQuestions")); }},
        {"chapter popup", [w] { ChooseInPopup(w, QStringLiteral("Trauma")); }},
        {"search",
         [w] {
             Click(w->cmdSearch);
             // The search is typed and sent with Return, because it is the Return that would
             // replace the questions shown.
             QTest::keyClicks(w->txtInput->widget(), QStringLiteral("airway"));
             QTest::keyClick(w->txtInput->widget(), Qt::Key_Return);
         }},
        {"hub's Load Chapter",
         [] {
             frmContents* hub = frmContents::instance();
             hub->Show();   // as "Load Incorrect Questions Only" leaves it
             ChooseRow(hub->List1, QStringLiteral("Trauma"));
             Click(hub->cmdLoadChapter);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Responder().Clear();
        c.give();
        EXPECT_EQ(Responder().Texts(), QStringList({kNotSavedYet}));
        // Loading a chapter from the hub could replace the main window. The check comes before w
        // is used again, since the pointer would then refer to a deleted window.
        ASSERT_TRUE(frmMain::exists());
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
        EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway"));
        // Choosing in the popup can change its own text before the choice is refused, so the combo
        // has to read "Airway" again, in step with txtK.
        EXPECT_EQ(w->cmb1->Text(), QStringLiteral("Airway"));
        EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Typed and kept"));
        EXPECT_EQ(AllRows(), before);
    }

    Responder().Clear();
    Click(w->cmdSave);
    EXPECT_TRUE(Responder().Texts().isEmpty());
    EXPECT_EQ(Newest("Question"), QStringLiteral("Typed and kept"));
    // Trauma was asked for twice, in the popup and in the hub, yet the question goes to the
    // chapter it was begun in.
    EXPECT_EQ(Newest("Chapter"), QStringLiteral("Airway"));
}

TEST_F(EditStateTest, AMoveDuringNewEndsTheAddSoSaveStoresNoCopy)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    const QString count = QuestionCount();
    for (PushButton* move : {w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast}) {
        SCOPED_TRACE(move->Name().toStdString());
        // Each pass relies on the one before having ended its add, leaving the window unlocked
        // with "New" available again.
        Click(w->cmdNew);
        ASSERT_EQ(w->lblState->Text(), QStringLiteral("New"));
        // Nothing is typed in this loop. That is what lets the move through; the last part of the
        // test types first and is blocked.
        ASSERT_EQ(w->txtQuestion->Text(), QString());

        Click(move);
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
        EXPECT_FALSE(w->txtQuestion->Text().isEmpty()) << "a stored question is shown";
        EXPECT_FALSE(w->cmdSave->Enabled());
        EXPECT_TRUE(w->cmdNew->Enabled());
        // Push() is called on the button directly instead of sending a mouse click, which a
        // disabled button would ignore. If the add were still pending behind the scenes, this
        // would store the shown question a second time and raise the count.
        w->cmdSave->Push();   // even pressed by a command
        EXPECT_EQ(QuestionCount(), count);
    }
    // Once a key was typed, moving is blocked and the typed question stays.
    Click(w->cmdNew);
    Type(w->txtQuestion, QStringLiteral("Kept"));
    Click(w->cmdNext);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Kept"));
}

TEST_F(EditStateTest, AnotherChapterChosenAfterAddingToAnEmptyOneIsAnsweredNormally)
{
    // Has to come before Launch, which opens the window on this chapter by name.
    AddEmptyChapter();
    frmMain* w = Launch(QStringLiteral("Empty"));
    ASSERT_TRUE(w);
    // The offer to add a first question comes from a timer, so the Yes must be waiting before
    // RunTimers() lets it fire.
    Responder().QueueYes();
    RunTimers();
    ASSERT_EQ(w->lblState->Text(), QStringLiteral("New"));

    ChooseInPopup(w, QStringLiteral("Airway"));
    // The new question is still untyped, so the popup is obeyed rather than refused, and the
    // window falls back from "New" to "Unlocked".
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
    EXPECT_EQ(w->txtQuestion->Text(), kAirwayFirst);
    EXPECT_TRUE(w->QuestionsLockQuestions()->Visible()) << "the menu offers a way back to drilling";

    Click(w->optA);   // the correct choice, answered by the click in this answer mode
    // One question answered and one correct. A leftover add or edit state would have taken the
    // click as a choice of the answer letter and left the counters alone.
    EXPECT_EQ(w->txtCount1->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtSA->Text(), QStringLiteral("Correct"));
}

TEST_F(EditStateTest, EveryMainWindowOpensLockedWithUnlockOffered)
{
    AddEmptyChapter();
    // Two ways of leaving the window in a state other than locked, which the next window must not
    // inherit.
    const struct {
        const char* lastWindow;
        std::function<void()> leave;
    } cases[] = {
        {"left unlocked through Exit",
         [] {
             frmMain* w = Launch(QStringLiteral("Trauma"));
             ASSERT_TRUE(w);
             Unlock(w);
             Click(w->cmdExit);
         }},
        {"an empty chapter left with No",
         [] {
             ASSERT_TRUE(Launch(QStringLiteral("Empty")));
             Responder().QueueNo();
             // The timer puts the offer and the queued No closes the window, which the check after
             // leave() confirms.
             RunTimers();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastWindow);
        c.leave();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Also catches a leave step that stopped early, since an ASSERT inside the lambda ends
        // only the lambda.
        ASSERT_FALSE(frmMain::exists());
        Responder().Clear();

        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
        EXPECT_TRUE(w->QuestionsUnlockQuestions()->Visible());
        // The two menu items are alternatives: while locked, only the way to unlock is on show.
        EXPECT_FALSE(w->QuestionsLockQuestions()->Visible());
        EXPECT_TRUE(w->txtQuestion->ReadOnly());
        Unlock(w);
        EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
        CloseMain(w);
    }
}

TEST_F(EditStateTest, AllInThePopupKeepsTheWholeBankThroughUpdateAndSave)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    ChooseInPopup(w, QStringLiteral("All"));
    // Six is the whole bank; Airway alone would show 3.
    ASSERT_EQ(w->txtCount->Text(), QStringLiteral("6"));
    Click(w->cmdNext);   // the second question of the bank, Trauma's first
    const QString second = Value(QStringLiteral("SELECT Question FROM Questions WHERE ID = 2"), "Question");
    ASSERT_EQ(w->txtQuestion->Text(), second);

    Type(w->txtB, QStringLiteral("!"));
    Click(w->cmdSave2);
    EXPECT_TRUE(Value(QStringLiteral("SELECT B FROM Questions WHERE ID = 2"), "B").contains(QLatin1Char('!')));
    // Updating loads the questions again. Falling back to the chapter of the stored question would
    // show Trauma's 2 instead of 6.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("6")) << "the whole bank again";
    EXPECT_EQ(w->txtQuestion->Text(), second) << "the question stored, found again by its row";
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));

    Click(w->cmdNew);
    Type(w->txtQuestion, QStringLiteral("Added with the whole bank shown"));
    Type(w->txtAnswer, QStringLiteral("C"));
    Click(w->cmdSave);
    EXPECT_EQ(Newest("Question"), QStringLiteral("Added with the whole bank shown"));
    EXPECT_EQ(Newest("Chapter"), QStringLiteral("Trauma")) << "the chapter of the question shown before New";
    // The 6 from before plus the one added. Had the save narrowed the view to Trauma, the count
    // would be 3.
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("7"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Added with the whole bank shown"));
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

// A write the bank refuses is told once; nothing is shown as done and the typing stays.
TEST_F(EditStateTest, EachEditingWriteTheBankRefusesIsToldAndShowsNothingDone)
{
    // Each case names the table made to refuse, the steps before the refusal, the command, the
    // sentence expected and what the window must still show afterwards.
    const struct {
        const char* command;
        const char* refusingTable;
        std::function<void(frmMain*)> prepare;
        std::function<void(frmMain*)> give;
        const char* sentence;
        std::function<void(frmMain*)> check;
    } cases[] = {
        {"Save", "Questions", [](frmMain* w) { BeginNewQuestion(w, QStringLiteral("Not lost")); },
         [](frmMain* w) { Click(w->cmdSave); }, "The new question was not stored.",
         [](frmMain* w) {
             EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
             EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Not lost"));
             EXPECT_TRUE(w->cmdSave->Enabled()) << "ready to try again";
         }},
        {"Update", "Questions", [](frmMain* w) { Unlock(w); Type(w->txtB, QStringLiteral("!")); },
         [](frmMain* w) { Click(w->cmdSave2); }, "The question was not stored.",
         [](frmMain* w) {
             EXPECT_TRUE(w->txtB->Text().contains(QLatin1Char('!')));
             EXPECT_TRUE(w->cmdSave2->Visible());
             EXPECT_TRUE(w->cmdSave2->Enabled());
             EXPECT_FALSE(w->cmdExit->Enabled()) << "the edit is still under way";
         }},
        {"Delete", "Questions", [](frmMain* w) { Unlock(w); Responder().QueueYes(); },
         [](frmMain* w) { Click(w->cmdDelete); }, "The question was not deleted.",
         [](frmMain* w) {
             EXPECT_EQ(w->txtQuestion->Text(), kAirwayFirst);
             EXPECT_EQ(w->txtCount->Text(), QStringLiteral("3"));
         }},
        {"Renumber Question Numbers", "Questions", [](frmMain*) {},
         [](frmMain* w) { w->ChooseMenuItem(QStringLiteral("RenumberQuestions")); }, "The questions were not renumbered.",
         [](frmMain* w) { EXPECT_EQ(w->txtQuestion->Text(), kAirwayFirst); }},
        {"CL", "Clone", [](frmMain*) {}, [](frmMain* w) { Click(w->cmdClone); }, "The session was not saved.",
         [](frmMain*) { EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) AS n FROM Clone"), "n"), QStringLiteral("0")); }},
        {"Add", "Questions",
         [](frmMain* w) {
             Click(w->cmdTransfer);
             // The target chapter is chosen in advance, so the copy fails at the bank and not for
             // want of a target.
             w->List1->SetListIndex(1);
         },
         [](frmMain* w) { Click(w->cmdAdd); }, "The question was not copied.",
         [](frmMain* w) { EXPECT_EQ(w->txtQuestionCount->Text(), QStringLiteral("2")) << "Trauma's count as it was"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        frmMain* w = Launch(QStringLiteral("Airway"));
        ASSERT_TRUE(w);
        c.prepare(w);
        const QStringList before = AllRows();
        // Set after prepare() and the snapshot, so that the refusal meets the command under test
        // and not the steps leading to it.
        RefuseWrites(QString::fromLatin1(c.refusingTable));

        c.give(w);
        // Leaves out other texts, such as the confirmation asked before a delete, so that just the
        // failure message is counted.
        const QStringList told = Responder().Texts().filter(QStringLiteral("not"));
        ASSERT_EQ(told.size(), 1) << Responder().Texts().join(QLatin1Char('|')).toStdString();
        // The plain sentence stands first and ends at a carriage return; the reason given by the
        // bank follows it.
        EXPECT_TRUE(told.first().startsWith(QString::fromLatin1(c.sentence) + QLatin1Char('\r')));
        EXPECT_TRUE(told.first().contains(QStringLiteral("refused"))) << told.first().toStdString();
        EXPECT_FALSE(Responder().Texts().contains(QStringLiteral("Cloning Operation Completed")));
        // For renumbering this also rules out a half-done job, with some rows changed before the
        // refusal.
        EXPECT_EQ(AllRows(), before);
        c.check(w);

        // Lifted before the next case, which prepares its window on the same bank and often uses
        // the same table.
        AllowWrites(QString::fromLatin1(c.refusingTable));
        CloseMain(w);
    }
}

TEST_F(EditStateTest, ASaveWhileAnotherProgramHoldsTheBankSaysSoAndWorksOnceItLetsGo)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    BeginNewQuestion(w, QStringLiteral("Waited for"));
    const QString count = QuestionCount();
    {
        // Holds the write lock until the closing brace, where its destructor lets go. The first
        // save therefore meets a locked bank and the second, outside the block, a free one.
        WriteLockHolder otherProgram;
        Click(w->cmdSave);
    }
    // An ASSERT, because first() on an empty list in the next line would be invalid.
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts().first().contains(QStringLiteral("in use by another program")));
    EXPECT_EQ(QuestionCount(), count);
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Waited for"));

    // Nothing is typed again: the same click succeeds because the failed save left both the text
    // and the add in place.
    Click(w->cmdSave);
    EXPECT_EQ(Newest("Question"), QStringLiteral("Waited for"));
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
}
