// "Notes" opens and closes the notes and memories panels together; "Copy" makes the selected
// notes the teaching text and stores the question.

#include "EditFixture.h"

#include "framework/platform/Platform.h"

namespace {

class NotesTest : public EditTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }
};

}  // namespace

TEST_F(NotesTest, NotesShowsBothPanelsAndOffersCopyOnlyWhileUnlocked)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->grpNotes->Visible());

    const struct {
        const char* state;
        bool copyShown;
    } cases[] = {{"Locked", false}, {"New", false}, {"Unlocked", true}, {"uNLOCKED", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        w->lblState->SetText(QString::fromLatin1(c.state));
        w->cmdNotes->Push();
        EXPECT_TRUE(w->grpNotes->Visible());
        EXPECT_TRUE(w->grp2->Visible());
        EXPECT_EQ(w->cmdCopy->Visible(), c.copyShown);
        EXPECT_EQ(w->txtNotes->Text(), QStringLiteral("Push hard and fast. Let the chest recoil fully."));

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
    w->txtNotes->SetSelLength(int(QStringLiteral("Push hard and fast.").size()));
    w->cmdCopy->Push();

    EXPECT_EQ(Value(QStringLiteral("SELECT Teach FROM Questions WHERE ID = 1"), "Teach"), QStringLiteral("Push hard and fast."));
    EXPECT_EQ(w->txtTeach->Text(), QStringLiteral("Push hard and fast."));
    EXPECT_EQ(Platform::ClipboardText(), QStringLiteral("Push hard and fast."));
    EXPECT_EQ(w->txtNotes->Text(), QStringLiteral("Push hard and fast. Let the chest recoil fully."));
    EXPECT_TRUE(w->cmdTeach2->Visible());

    // Nothing selected: the teaching text becomes empty, the clipboard stays, "T" still shows.
    w->txtNotes->SetSelLength(0);
    w->cmdCopy->Push();
    EXPECT_EQ(Value(QStringLiteral("SELECT Teach FROM Questions WHERE ID = 1"), "Teach"), QString());
    EXPECT_EQ(Platform::ClipboardText(), QStringLiteral("Push hard and fast."));
    EXPECT_TRUE(w->cmdTeach2->Visible());
}
