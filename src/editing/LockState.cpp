/*
 * Switches the main window between drilling, editing and adding a question by setting its fields,
 * buttons and menu items together. UnlockStep and LockStep set the controls and record the new
 * state through SetState; EndAdd builds on UnlockStep to leave New. A typed key goes through
 * EditEntryStep, whose effect depends on the recorded state. The refusal checks read that state
 * and the typed flag and change neither.
 */
#include "editing/LockState.h"


namespace editing {
namespace {

const QString kNotSavedYet = QStringLiteral(
    "The new question has not been saved yet.  Press Save to store it, or lock the questions to give it up.");

QString labelText(EditState state)
{
    switch (state) {
    case EditState::Unlocked:
        return QStringLiteral("Unlocked");
    case EditState::New:
        return QStringLiteral("New");
    case EditState::Locked:
        break;
    }
    return QStringLiteral("Locked");
}

void setToolsVisible(frmMain& w, bool visible)
{
    for (PushButton* tool : {w.cmdTeach, w.cmdSpell, w.cmdImage})
        tool->SetVisible(visible);
}

}  // namespace

void SetState(frmMain& w, EditState state)
{
    w.editState = state;
    // Each state change forgets earlier typing, so a new add starts as untyped.
    w.newQuestionTyped = false;
    w.lblState->SetText(labelText(state));
    OfferLockMenuItem(w);
}

void OfferLockMenuItem(frmMain& w)
{
    // New counts as not locked: "Lock Questions" stays on offer during an add, as the kNotSavedYet
    // message tells the user.
    const bool locked = InState(w, EditState::Locked);
    w.QuestionsUnlockQuestions()->SetVisible(locked);
    w.QuestionsLockQuestions()->SetVisible(!locked);
}

void SetQuestionFieldsEditable(frmMain& w, bool editable)
{
    for (MagicSpellerTA* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes})
        area->SetReadOnly(!editable);
    for (TextField* field : {w.txtAnswer, w.txtLevel})
        field->SetReadOnly(!editable);
}

void ApplyCopyRule(frmMain& w)
{
    // The notes field never hides by itself; it shows while its panel is open.
    const bool notesShown = w.txtNotes->Visible() && w.grpNotes->Visible();
    if (notesShown)
        w.cmdCopy->SetVisible(InState(w, EditState::Unlocked));
}

void EditEntryStep(frmMain& w)
{
    // In Locked neither branch runs, so a key changes no button.
    if (InState(w, EditState::Unlocked)) {
        w.LockStuff();
    } else if (InState(w, EditState::New)) {
        w.newQuestionTyped = true;
        for (PushButton* button : {w.cmdFirst, w.cmdNext, w.cmdPrevious, w.cmdLast, w.cmdExit})
            button->SetEnabled(false);
        w.cmdSave->SetVisible(true);
        w.cmdSave->SetEnabled(true);
        w.cmdSave2->SetVisible(false);
    }
}

void UnlockStep(frmMain& w)
{
    SetQuestionFieldsEditable(w, true);
    setToolsVisible(w, true);
    w.txtAnswer->SetVisible(true);
    w.cmdSave->SetEnabled(false);
    w.cmdSave2->SetVisible(false);
    w.cmdDelete->SetEnabled(true);
    w.cmdNew->SetEnabled(true);
    SetState(w, EditState::Unlocked);
    // Must follow SetState, because the rule reads the state just set.
    ApplyCopyRule(w);
}

// Leaves the correct letter, moving and "Exit" as they are: an edit under way stays blocked
// until the next store.
void LockStep(frmMain& w)
{
    SetQuestionFieldsEditable(w, false);
    w.cmdSave->SetEnabled(false);
    w.cmdSave2->SetVisible(false);
    w.cmdDelete->SetEnabled(false);
    w.cmdNew->SetEnabled(false);
    SetState(w, EditState::Locked);
    setToolsVisible(w, false);
    ApplyCopyRule(w);
}

void EndAdd(frmMain& w)
{
    if (!InState(w, EditState::New))
        return;
    // This also disables "Save" and clears the typed flag, but leaves the moving buttons alone;
    // the loop below frees those that EditEntryStep disabled.
    UnlockStep(w);
    for (PushButton* button : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast, w.cmdExit})
        button->SetEnabled(true);
    w.cmdNext->SetVisible(true);
    if (w.cmdCopy->Visible())
        w.cmdCopy->SetEnabled(true);
}

void GiveUpNewQuestion(frmMain& w)
{
    if (!InState(w, EditState::New))
        return;
    w.UpdateDisplay();   // ends the add
}

bool RefusedWhileAdding(frmMain& w)
{
    if (!InState(w, EditState::New))
        return false;
    Dialogs::MsgBox(kNotSavedYet);
    return true;
}

bool RefusedWhileNewQuestionTyped(frmMain& w)
{
    // The flag is tested first, so an untyped add gives false with no message and stays in New;
    // ending it is left to the caller.
    return w.newQuestionTyped && RefusedWhileAdding(w);
}

}  // namespace editing
