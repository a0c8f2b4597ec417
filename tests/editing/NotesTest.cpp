// "Notes" opens and closes the notes and memories panels together; "Copy" makes the selected
// notes the teaching text and stores the question.

#include "EditFixture.h"

#include "framework/platform/Platform.h"
#include "support/BankFaults.h"

#include <functional>

namespace {

// Runs each test on the copy bank, whose first Cardiac question has both notes and a teaching
// text. The tests compare the bank's stored text with what the window shows, so they rely on that
// bank's exact wording.
class NotesTest : public EditTest {
protected:
    // Replaces the set-up of EditTest instead of adding to it. A failed assertion here keeps the
    // test's body from running.
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }
};

}  // namespace

TEST_F(NotesTest, NotesShowsBothPanelsAndOffersCopyOnlyWhileUnlocked)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->grpNotes->Visible());

    // Each state reached as the user reaches it, one after the other.
    const struct {
        const char* state;
        // Brings the window from the state of the case before to this one, so the order of the
        // table matters: "New" is pushed on a question already unlocked.
        std::function<void()> reach;
        bool copyShown;
    } cases[] = {
        {"Locked", [] {}, false},
        {"Unlocked", [w] { Unlock(w); }, true},
        {"New", [w] { w->cmdNew->Push(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        c.reach();
        ASSERT_EQ(w->lblState->Text(), QString::fromLatin1(c.state));
        // Read after the state is reached, since "New" empties the notes; only the opening of the
        // panels must leave them alone.
        const QString notes = w->txtNotes->Text();
        w->cmdNotes->Push();
        EXPECT_TRUE(w->grpNotes->Visible());
        EXPECT_TRUE(w->grp2->Visible());
        EXPECT_EQ(w->cmdCopy->Visible(), c.copyShown);
        EXPECT_EQ(w->txtNotes->Text(), notes);

        // The second push closes both panels, which also lets the next case begin with them
        // closed.
        w->cmdNotes->Push();
        EXPECT_FALSE(w->grpNotes->Visible());
        EXPECT_FALSE(w->grp2->Visible());
        EXPECT_FALSE(w->cmdCopy->Visible());
    }
    EXPECT_EQ(w->cmdNotes->Caption(), QStringLiteral("Notes"));
}

TEST_F(NotesTest, CopyStoresTheSelectedNotesAsTheTeachingText)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    Unlock(w);
    w->cmdNotes->Push();
    ASSERT_TRUE(w->cmdCopy->Visible());

    w->txtNotes->SetSelStart(0);
    // The first 19 characters: the first sentence without the space behind it.
    w->txtNotes->SetSelLength(int(QStringLiteral("Push hard and fast.").size()));
    w->cmdCopy->Push();

    // The copy must arrive in three places: the bank, the teaching field and the clipboard.
    EXPECT_EQ(Value(QStringLiteral("SELECT Teach FROM Questions WHERE ID = 1"), "Teach"), QStringLiteral("Push hard and fast."));
    EXPECT_EQ(w->txtTeach->Text(), QStringLiteral("Push hard and fast."));
    EXPECT_EQ(Platform::ClipboardText(), QStringLiteral("Push hard and fast."));
    // The notes are copied, not cut.
    EXPECT_EQ(w->txtNotes->Text(), QStringLiteral("Push hard and fast. Let the chest recoil fully."));
    EXPECT_TRUE(w->cmdTeach2->Visible());

    // Nothing selected: nothing to copy, and the stored teaching text stays.
    w->txtNotes->SetSelLength(0);
    // An empty selection must not blank the teaching text, the stored one or the one shown, nor
    // the clipboard, and nothing is told.
    w->cmdCopy->Push();
    EXPECT_EQ(Value(QStringLiteral("SELECT Teach FROM Questions WHERE ID = 1"), "Teach"), QStringLiteral("Push hard and fast."));
    EXPECT_EQ(w->txtTeach->Text(), QStringLiteral("Push hard and fast."));
    EXPECT_EQ(Platform::ClipboardText(), QStringLiteral("Push hard and fast."));
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(NotesTest, ACopyTheBankRefusesIsToldAndOffersNoTeachingText)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    Unlock(w);
    w->cmdNotes->Push();
    w->cmdTeach2->SetVisible(false);   // as for a question without a teaching text
    // Set only after the question is unlocked and the notes are open, so that the copy is the
    // write that meets the refusal.
    RefuseWrites(QStringLiteral("Questions"));

    w->txtNotes->SetSelStart(0);
    w->txtNotes->SetSelLength(int(QStringLiteral("Push hard and fast.").size()));
    w->cmdCopy->Push();

    // Asserted, not just expected, because the next line takes the first text of the list, which
    // must not be empty.
    ASSERT_EQ(Responder().Texts().size(), 1);
    EXPECT_TRUE(Responder().Texts().first().startsWith(QStringLiteral("The question was not stored.\r")));
    EXPECT_FALSE(w->cmdTeach2->Visible());
    // The teaching text from before the copy is still stored.
    EXPECT_EQ(Value(QStringLiteral("SELECT Teach FROM Questions WHERE ID = 1"), "Teach"), QStringLiteral("Check the rhythm first."));
    EXPECT_TRUE(w->cmdSave2->Visible()) << "still offered, to try again";
    EXPECT_TRUE(w->cmdSave2->Enabled());
}
