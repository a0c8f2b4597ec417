// Choosing a chapter in the main window's popup: the chapter or the whole bank becomes the
// question set, the session counts afresh, and the hub's filter stays as it was.

#include "DrillFixture.h"

namespace {

// Replaces the base fixture's bank with "sets_bank" for this suite's tests. DrillTest::SetUp is
// overridden and not called, so the numbers expected here (eight questions in all, two in Trauma)
// belong to that bank and not to "drill_bank".
class ChapterChoiceTest : public DrillTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("sets_bank")).isEmpty()); }

    static void ChooseInPopup(frmMain* w, const QString& entry) { ChooseRow(w->cmb1, entry); }
};

}  // namespace

// Puts the window into a well-used state first, then chooses Trauma, so every value checked
// afterwards has to come from the choice itself and not from a freshly opened window.
TEST_F(ChapterChoiceTest, AChapterStartsAFreshCountOnItsFirstQuestion)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    w->cmdNext->Push();   // position 3: a mark counted there
    w->UpDateMark();
    ASSERT_EQ(MarkColumn().at(2), QStringLiteral("X"));
    // Zero is also what an unused counter shows, so each one gets a 5 that only a real reset can
    // remove. The three controls below are shown by hand for the same reason.
    for (TextField* counter : {w->txtCount1, w->txtCorrect, w->txtIncorrect, w->txtScore})
        counter->SetText(QStringLiteral("5"));
    w->txtAnswer->SetVisible(true);
    w->txtSA->SetVisible(true);
    w->cmdSave2->SetVisible(true);
    const QString clock = w->txtTimer2->Text();

    ChooseInPopup(w, QStringLiteral("Trauma"));

    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(frmContents::instance()->txtK->Text(), QStringLiteral("Airway")) << "the hub keeps its filter";
    // Call is the question's number in the bank and txtSet its position in the loaded set:
    // Trauma's first question is number 2 of the bank but stands at position 1.
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtKey->Text(), QStringLiteral("1")) << "the mark cursor on its first row";
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtSqlCall->Text(), QStringLiteral("8")) << "the whole bank's size";
    EXPECT_EQ(w->ProgressBar1->Maximum(), 2);
    for (TextField* counter : {w->txtCount1, w->txtCorrect, w->txtIncorrect, w->txtScore})
        EXPECT_EQ(counter->Text(), QStringLiteral("0"));
    EXPECT_FALSE(w->txtAnswer->Visible());
    EXPECT_FALSE(w->txtSA->Visible());
    EXPECT_FALSE(w->cmdSave2->Visible());
    EXPECT_FALSE(w->QuestionsLockQuestions()->Visible());
    EXPECT_TRUE(w->RenumberQuestions()->Visible());
    EXPECT_FALSE(w->RenumberDatabase()->Visible());
    EXPECT_EQ(w->txtTimer2->Text(), clock) << "the stopwatch runs on";

    // Every position counts again: the third question is counted anew after two moves.
    w->cmdNext->Push();
    EXPECT_EQ(w->lblX->Text(), QString());
    // MarkColumn reads over the test's own connection, so the window's pending writes have to be
    // committed before that read can see them. Eight empty values then prove that the X set at
    // index 2 is gone.
    EXPECT_TRUE(w->QRVL2D->Commit());
    EXPECT_EQ(MarkColumn(), QStringList(8, QString()));
}

TEST_F(ChapterChoiceTest, AllInAnyCapitalsLoadsTheWholeBank)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmb1->AddRow(QStringLiteral("All"));   // only a chapter row named so reaches the popup
    // Trauma stands between the two spellings so that the last "All" has to bring the whole bank
    // back, rather than find it still loaded from "ALL".
    for (const QString& entry : {QStringLiteral("ALL"), QStringLiteral("Trauma"), QStringLiteral("All")}) {
        SCOPED_TRACE(entry.toStdString());
        ChooseInPopup(w, entry);
        const bool wholeBank = entry != QStringLiteral("Trauma");
        EXPECT_EQ(w->txtCount->Text(), wholeBank ? QStringLiteral("8") : QStringLiteral("2"));
        EXPECT_EQ(w->txtCall->Text(), wholeBank ? QStringLiteral("1") : QStringLiteral("2"));
        // The two renumbering commands exclude each other: the bank's is shown and enabled for the
        // whole bank, the chapter's for a single chapter.
        EXPECT_EQ(w->RenumberDatabase()->Visible(), wholeBank);
        EXPECT_EQ(w->RenumberDatabase()->Enabled(), wholeBank);
        EXPECT_EQ(w->RenumberQuestions()->Visible(), !wholeBank);
        EXPECT_EQ(w->RenumberQuestions()->Enabled(), !wholeBank);
    }
}

// The popup's heading can be picked like a row but names no chapter. The visible verdict, the 3 in
// txtCorrect and position 2 would all be lost if the pick were treated as a chapter, as the first
// test shows.
TEST_F(ChapterChoiceTest, ThePromptChangesNothing)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->cmdNext->Push();
    w->txtSA->SetVisible(true);
    w->txtCorrect->SetText(QStringLiteral("3"));

    ChooseInPopup(w, QStringLiteral("List Of Chapters"));

    EXPECT_EQ(w->txtK->Text(), QStringLiteral("Airway"));
    EXPECT_EQ(w->txtSet->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtCall->Text(), QStringLiteral("3"));
    EXPECT_TRUE(w->txtSA->Visible());
    EXPECT_EQ(w->txtCorrect->Text(), QStringLiteral("3"));
}

TEST_F(ChapterChoiceTest, AChapterNameWithAnApostropheLoadsItsOwnQuestions)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    // An apostrophe pasted unescaped into SQL text would end the string literal early, so this
    // name only finds its question if it reaches the query whole.
    ChooseInPopup(w, QStringLiteral("Kids' Care"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtQuestion->Text(), QStringLiteral("Which dose fits a child's weight?"));

    // A chapter without questions shows an empty set and asks nothing.
    ChooseInPopup(w, QStringLiteral("Empty"));
    EXPECT_EQ(w->txtCount->Text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtQuestion->Text(), QString());
    // The question about an empty chapter is asked from a deferred timer. Without letting the
    // timers fire, the check for no messages would pass merely by coming too early.
    RunTimers();
    EXPECT_TRUE(Responder().Texts().isEmpty());
    EXPECT_TRUE(frmMain::exists());
}

using ChapterChoiceTeachTest = DrillTest;

TEST_F(ChapterChoiceTeachTest, TPAndVBelongToTheQuestionShownAfterTheChoice)
{
    // Done before the launch so that the loaded set already holds the video; the bank gives this
    // question only a picture and a teaching text.
    Execute(QStringLiteral("UPDATE Questions SET Video = 'opa.mov' WHERE ID = 1"));
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    const auto mediaButtons = [w] {
        return QList<bool>{w->cmdTeach2->Visible(), w->cmdPicture->Visible(), w->cmdVideo->Visible()};
    };
    // The inner parentheses keep the preprocessor from splitting the braced list at its commas
    // into extra macro arguments.
    ASSERT_EQ(mediaButtons(), (QList<bool>{true, true, true})) << "Airway's first question has all three";

    ChooseRow(w->cmb1, QStringLiteral("Trauma"));
    ASSERT_EQ(w->txtK->Text(), QStringLiteral("Trauma"));
    EXPECT_EQ(mediaButtons(), (QList<bool>{false, false, false})) << "Trauma's first question has none";

    // Going back proves that the choice also shows the buttons again, not only hides them.
    ChooseRow(w->cmb1, QStringLiteral("Airway"));
    EXPECT_EQ(mediaButtons(), (QList<bool>{true, true, true}));
}
