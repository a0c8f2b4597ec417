// The edit lock: the state label and the Questions menu make the question fields editable or
// read-only and offer the editing buttons; a key typed into a question field blocks moving and
// leaving until the edit is stored.

#include "EditFixture.h"

namespace {

// Compared character for character with the recorded messages, so the two blanks that end the
// first half of the literal belong to the expected text.
const QString kWholeBankRefused = QStringLiteral(
    "You can not unlock the questions when displaying all the questions in the database.  "
    "Please select a single chapter to edit add or delete questions.");

// Returned as Control* because the eight are of two types, TextArea and TextField; readOnly()
// tells them apart again. A field left out of this list is passed over by every check built on it.
std::vector<Control*> questionFields(frmMain* w)
{
    return {w->txtQuestion, w->txtA, w->txtB, w->txtC, w->txtD, w->txtAnswer, w->txtNotes, w->txtLevel};
}

// ReadOnly() is reached through the concrete type, TextArea being tried first. The second cast is
// not checked, so the precondition is that the field is one of these two types.
bool readOnly(Control* field)
{
    if (auto* area = qobject_cast<TextArea*>(field))
        return area->ReadOnly();
    return qobject_cast<TextField*>(field)->ReadOnly();
}

// The expectations do not stop the loop, so one run names each field that disagrees.
void expectFieldsReadOnly(frmMain* w, bool expected)
{
    for (Control* field : questionFields(w))
        EXPECT_EQ(readOnly(field), expected) << field->Name().toStdString();
}

// Both properties count, because a typed key withdraws Next in two ways: hidden while the state is
// "Unlocked", disabled while it is "New". Checking one alone would miss the other case.
void expectMovingAndLeavingFree(frmMain* w)
{
    for (PushButton* button : EditTest::MovingAndLeaving(w)) {
        EXPECT_TRUE(button->Visible()) << button->Name().toStdString();
        EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
    }
}

}  // namespace

using LockTest = EditTest;

// One full round by the label alone, Locked to Unlocked to Locked, with nearly the same controls
// checked after each click. A control that one direction switches and the other forgets shows up
// in the second half.
TEST_F(LockTest, TheLabelUnlocksAndLocksTheFieldsButtonsAndMenu)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    ASSERT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
    expectFieldsReadOnly(w, true);

    ClickState(w);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
    expectFieldsReadOnly(w, false);
    for (PushButton* tool : {w->cmdTeach, w->cmdSpell, w->cmdImage})
        EXPECT_TRUE(tool->Visible()) << tool->Name().toStdString();
    // Of the two menu items only the one that leads out of the present state shows; the pair swaps
    // again after the second click.
    EXPECT_FALSE(w->QuestionsUnlockQuestions()->Visible());
    EXPECT_TRUE(w->QuestionsLockQuestions()->Visible());
    EXPECT_TRUE(w->txtAnswer->Visible());
    EXPECT_TRUE(w->cmdSave->Visible()) << "offered, but only once a new question is begun";
    EXPECT_FALSE(w->cmdSave->Enabled());
    EXPECT_FALSE(w->cmdSave2->Visible());
    EXPECT_TRUE(w->cmdNew->Enabled());
    EXPECT_TRUE(w->cmdDelete->Enabled());
    expectMovingAndLeavingFree(w);

    ClickState(w);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
    expectFieldsReadOnly(w, true);
    for (PushButton* tool : {w->cmdTeach, w->cmdSpell, w->cmdImage})
        EXPECT_FALSE(tool->Visible()) << tool->Name().toStdString();
    EXPECT_TRUE(w->QuestionsUnlockQuestions()->Visible());
    EXPECT_FALSE(w->QuestionsLockQuestions()->Visible());
    EXPECT_TRUE(w->txtAnswer->Visible()) << "the correct letter stays shown, read-only";
    EXPECT_FALSE(w->cmdSave->Enabled());
    EXPECT_FALSE(w->cmdSave2->Visible());
    EXPECT_FALSE(w->cmdNew->Enabled());
    EXPECT_FALSE(w->cmdDelete->Enabled());
    expectMovingAndLeavingFree(w);
    // No dialog appeared over both clicks: on a single chapter with nothing typed there is neither
    // a refusal nor an edit to give up.
    EXPECT_TRUE(Responder().Texts().isEmpty());
}

TEST_F(LockTest, TheMenuUnlocksInEveryStateAndLocksWithoutCondition)
{
    frmMain* w = Launch(QStringLiteral("Trauma"));
    ASSERT_TRUE(w);
    // New is disabled while the questions are locked, so the way to the "New" state leads through
    // unlocking.
    Unlock(w);
    w->cmdNew->Push();
    ASSERT_EQ(w->lblState->Text(), QStringLiteral("New"));

    ClickState(w);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New")) << "the label does nothing while a question is added";

    // No answer is queued, since nothing was typed into the new question. The test that types a
    // key before locking has to queue a "Yes" first.
    Lock(w);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
    expectFieldsReadOnly(w, true);
    Unlock(w);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
    expectFieldsReadOnly(w, false);
}

// Covers two ways to stand on the whole bank: launched on it, which starts locked, and switched to
// it from a chapter that was already unlocked, which leaves the state "Unlocked".
TEST_F(LockTest, TheWholeBankRefusesTheLabelAndUnlockingButNotLocking)
{
    frmMain* w = Launch(QStringLiteral("All"));
    ASSERT_TRUE(w);

    ClickState(w);
    Unlock(w);
    // Two attempts give two messages, one from the label and one from the menu, with the same
    // wording.
    EXPECT_EQ(Responder().Texts(), QStringList({kWholeBankRefused, kWholeBankRefused}));
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
    expectFieldsReadOnly(w, true);
    EXPECT_FALSE(w->cmdNew->Enabled());
    EXPECT_TRUE(w->QuestionsUnlockQuestions()->Visible());

    // Refused in the other direction too (unlocked on a chapter, then "All" chosen in the
    // popup); only the menu locks.
    ChooseInPopup(w, QStringLiteral("Airway"));
    Unlock(w);
    ChooseInPopup(w, QStringLiteral("All"));
    ASSERT_EQ(w->txtK->Text(), QStringLiteral("All"));
    ASSERT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
    // Drops the earlier refusals, so the single text counted after Lock() is the label's and shows
    // that locking from the menu added none.
    Responder().Clear();
    ClickState(w);
    EXPECT_EQ(Responder().Texts(), QStringList({kWholeBankRefused}));
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));
    Lock(w);
    EXPECT_EQ(Responder().Texts().size(), 1);
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Locked"));
}

// With the notes closed, "Copy" is set by hand to the opposite of what the state would give: shown
// before Lock(), hidden before Unlock(). If either call touched the button, its value would flip.
TEST_F(LockTest, CopyFollowsTheStateOnlyWhileTheNotesShow)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);

    // Notes closed: "Copy" keeps whatever it was.
    w->cmdCopy->SetVisible(true);
    Lock(w);
    EXPECT_TRUE(w->cmdCopy->Visible());
    w->cmdCopy->SetVisible(false);
    Unlock(w);
    EXPECT_FALSE(w->cmdCopy->Visible());

    // "Copy" is still hidden here from the step above, so the first Lock() finds nothing to
    // change. The Unlock() and the second Lock() are the ones seen to turn it on and off.
    w->grpNotes->SetVisible(true);
    Lock(w);
    EXPECT_FALSE(w->cmdCopy->Visible());
    Unlock(w);
    EXPECT_TRUE(w->cmdCopy->Visible());
    Lock(w);
    EXPECT_FALSE(w->cmdCopy->Visible());
}

TEST_F(LockTest, AKeyWhileUnlockedBlocksMovingAndLeavingAndOffersUpdate)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);

    // Locked: the key changes nothing, the field stays as it was.
    Type(w->txtB, QStringLiteral("x"));
    EXPECT_EQ(w->txtB->Text(), QStringLiteral("Nasal cannula"));
    expectMovingAndLeavingFree(w);
    EXPECT_FALSE(w->cmdSave2->Visible());

    Unlock(w);
    Type(w->txtB, QStringLiteral("s"));
    // Only the length is compared, 13 characters becoming 14, so the check does not depend on
    // where in the text the key lands.
    EXPECT_EQ(w->txtB->Text().size(), QStringLiteral("Nasal cannula").size() + 1) << "the key reaches the field";
    EXPECT_FALSE(w->cmdNew->Enabled());
    EXPECT_FALSE(w->cmdSave->Visible());
    EXPECT_FALSE(w->cmdDelete->Enabled());
    EXPECT_TRUE(w->cmdSave2->Visible());
    EXPECT_TRUE(w->cmdSave2->Enabled());
    // Next is left out of this loop because it stays enabled and is hidden instead, as the two
    // lines below check.
    for (PushButton* button : {w->cmdExit, w->cmdFirst, w->cmdPrevious, w->cmdLast})
        EXPECT_FALSE(button->Enabled()) << button->Name().toStdString();
    EXPECT_FALSE(w->cmdNext->Visible()) << "hidden, not disabled";
    EXPECT_TRUE(w->cmdNext->Enabled());
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("Unlocked"));

    // Locking now gives the edit up once the user agrees: the stored question again, moving and
    // leaving free, and "Update" withdrawn.
    Responder().QueueYes();
    Lock(w);
    EXPECT_EQ(w->txtB->Text(), QStringLiteral("Nasal cannula"));
    expectMovingAndLeavingFree(w);
    EXPECT_FALSE(w->cmdSave2->Visible());
}

// All eight fields are tried in one window, so each round has to undo the last one before it
// types; otherwise a field that misses the step could pass on its predecessor's result.
TEST_F(LockTest, EveryQuestionFieldRunsTheEditEntryStep)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    w->grpNotes->SetVisible(true);
    for (Control* field : questionFields(w)) {
        w->UnlockStuff();
        Unlock(w);
        // UnlockStuff() on its own leaves Next hidden. Shown by hand here, it has to go from shown
        // to hidden on this field's key, and a Next still hidden from the previous field cannot
        // pass for it.
        w->cmdNext->SetVisible(true);
        Type(field, QStringLiteral("1"));
        EXPECT_FALSE(w->cmdNext->Visible()) << field->Name().toStdString();
        EXPECT_TRUE(w->cmdSave2->Visible()) << field->Name().toStdString();
        Responder().Clear();
    }
}

TEST_F(LockTest, AKeyWhileNewOffersSaveAndBlocksMovingAndLeaving)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    w->cmdNew->Push();
    expectMovingAndLeavingFree(w);   // until the first key

    Type(w->txtQuestion, QStringLiteral("W"));
    // Next is expected to be disabled along with the others here, unlike after a key in the
    // "Unlocked" state. The main window thus blocks it differently depending on whether a stored
    // question or a new one is being typed.
    for (PushButton* button : MovingAndLeaving(w))
        EXPECT_FALSE(button->Enabled()) << button->Name().toStdString();
    EXPECT_TRUE(w->cmdNext->Visible()) << "disabled, not hidden";
    EXPECT_TRUE(w->cmdSave->Visible());
    EXPECT_TRUE(w->cmdSave->Enabled());
    // A question still being entered has no row to update, so a key offers Save and keeps "Update"
    // away, the reverse of what a key in a stored question does.
    EXPECT_FALSE(w->cmdSave2->Visible());
    EXPECT_EQ(w->lblState->Text(), QStringLiteral("New"));
}

// Calls the pair directly, with no key typed, so what is left afterwards comes from LockStuff()
// and UnlockStuff() themselves.
TEST_F(LockTest, UnlockStuffGivesMovingBackButNotNext)
{
    frmMain* w = Launch(QStringLiteral("Airway"));
    ASSERT_TRUE(w);
    Unlock(w);
    w->LockStuff();
    w->UnlockStuff();
    for (PushButton* button : MovingAndLeaving(w))
        EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
    // The loop above asks only Enabled(), which is true for Next as well; this line tells that it
    // is still out of reach. Code that wants Next back after UnlockStuff() must show it itself, as
    // the field-by-field test does.
    EXPECT_FALSE(w->cmdNext->Visible());
    EXPECT_TRUE(w->cmdNew->Enabled());
    EXPECT_TRUE(w->cmdDelete->Enabled());
    EXPECT_FALSE(w->cmdSave->Visible());
    EXPECT_FALSE(w->cmdSave->Enabled());
    EXPECT_TRUE(w->cmdSave2->Visible());
    EXPECT_TRUE(w->cmdSave2->Enabled());
}
