// Spell checking of the question fields: focus on the question or choices A, B and D marks
// their misspelt words; "Spell" and Edit > "Spell Check" hand the six fields to the spelling
// dialog in order, and not while the questions are locked; the notes' contextual menu ends with
// the Edit commands.

#include "BaseDictionary.h"
#include "EditFixture.h"

#include "framework/WindowHost.h"
#include "kits/speller/ContextualMenu.h"
#include "support/Patience.h"

namespace {

// The copy bank and a base dictionary laid out as the bundle lays it out.
class SpellingTest : public EditTest {
protected:
    void SetUp() override { ASSERT_FALSE(InstallFixtureBank(QStringLiteral("copy_bank")).isEmpty()); }

    BaseDictionary dictionary_;
};

}  // namespace

TEST_F(SpellingTest, FocusMarksTheMisspeltWordsOfTheQuestionAndChoicesABAndD)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    const std::pair<MagicSpellerTA*, bool> fields[] = {
        {w->txtQuestion, true}, {w->txtA, true}, {w->txtB, true},
        {w->txtC, false},       {w->txtD, true}, {w->txtNotes, false},
    };
    for (const auto& [field, marks] : fields) {
        SCOPED_TRACE(field->Name().toStdString());
        field->SetText(QStringLiteral("The pateint is here"));
        ASSERT_TRUE(field->MarkedWords().isEmpty());
        if (field->GotFocus)
            field->GotFocus();
        EXPECT_EQ(field->MarkedWords(), marks ? QStringList({"pateint"}) : QStringList());
        EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    }
}

TEST_F(SpellingTest, SpellAndSpellCheckHandTheSixFieldsToTheDialogInOrder)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    Unlock(w);
    const QList<MagicSpellerTA*> six = {w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD, w->txtNotes};
    w->txtC->SetText(QStringLiteral("As deep as posible indeed"));

    QList<QList<MagicSpellerTA*>> handed;
    ChangeInSpellingDialog(QStringLiteral("posible"), QStringLiteral("possible"),
                           [&](SpellingDialog& dialog) { handed << dialog.Fields(); });

    w->cmdSpell->Push();
    w->ChooseMenuItem(QStringLiteral("SpellCheck"));

    EXPECT_EQ(handed, QList<QList<MagicSpellerTA*>>({six, six}));
    EXPECT_EQ(w->txtC->Text(), QStringLiteral("As deep as possible indeed"));
    EXPECT_EQ(Value(QStringLiteral("SELECT C FROM Questions WHERE ID = 1"), "C"), QStringLiteral("As deep as possible"))
        << "shown only, until the question is stored";
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
}

// A correction on a locked question could never be stored: Edit > "Spell Check" (Ctrl+K) says so
// and opens no dialog, so no field changes behind the lock.
TEST_F(SpellingTest, SpellCheckOnALockedQuestionRefusesWithAWord)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
    ASSERT_EQ(w->txtC->Text(), QStringLiteral("As deep as possible"));
    w->txtC->SetText(QStringLiteral("As deep as posible"));
    int opened = 0;
    ChangeInSpellingDialog(QStringLiteral("posible"), QStringLiteral("possible"),
                           [&](SpellingDialog&) { ++opened; });
    w->host()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
    w->cmdNext->SetFocus();
    Responder().Clear();

    QTest::keyClick(w->cmdNext->widget(), Qt::Key_K, Qt::ControlModifier);

    EXPECT_EQ(Responder().Texts(),
              QStringList({"You can not correct the spelling while the questions are locked.  Please unlock the "
                           "questions to check and correct their spelling."}));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(w->txtC->Text(), QStringLiteral("As deep as posible"));
    EXPECT_FALSE(w->cmdSave2->Visible());
    EXPECT_TRUE(w->cmdNext->Visible() && w->cmdNext->Enabled());
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
}

TEST_F(SpellingTest, TheNotesMenuEndsWithTheEditCommands)
{
    frmMain* w = Launch(QStringLiteral("Cardiac"));
    ASSERT_TRUE(w);
    w->txtNotes->SetText(QStringLiteral("Check the pateint"));
    ContextualMenu menu;
    EXPECT_TRUE(w->txtNotes->ConstructContextualMenu(menu, 2, 2));
    const QStringList texts = menu.Texts();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(texts.size() - 3), QStringList({"&Copy", "&Paste", "Cu&t"}));
}
