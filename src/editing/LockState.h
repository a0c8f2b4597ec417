#pragma once
// The edit state of the main window (frmMain::editState): Locked while it drills, Unlocked while
// its question fields take typing, New while a question is being added. The status-bar label
// lblState and the Questions menu's "Lock Questions" / "Unlock Questions" only show it.

#include "mainwindow/frmMain.h"

namespace editing {

using EditState = frmMain::EditState;

inline bool InState(const frmMain& w, EditState state)
{
    return w.editState == state;
}

// Sets the state, its label, and the lock item the menu offers for it. The menu bar is shared
// by every window, so each main window sets it again when it opens.
void SetState(frmMain& w, EditState state);
void OfferLockMenuItem(frmMain& w);

// The eight fields a question is edited in become editable or read-only together.
void SetQuestionFieldsEditable(frmMain& w, bool editable);

// "Copy" of the notes panel is offered while the notes show and the questions are unlocked;
// with the panel closed it is left as it is.
void ApplyCopyRule(frmMain& w);

// What a key typed into a question field does to the buttons, before the field takes it.
void EditEntryStep(frmMain& w);

// The fields become editable and the editing tools are offered; or the reverse.
void UnlockStep(frmMain& w);
void LockStep(frmMain& w);

// A new question that was not saved is given up: the fields are about to show a stored row
// again, so "Save" must not insert a copy of it. The window goes back to Unlocked with moving
// and leaving free. Does nothing outside New.
void EndAdd(frmMain& w);

// Locking or unlocking while a question is added gives the add up and shows the stored question
// the set stands on again; that row is never written with the half-entered question.
void GiveUpNewQuestion(frmMain& w);

// Commands that would lose the half-entered question or store it in the wrong place refuse,
// with one message, while it is being added. True when refused.
bool RefusedWhileAdding(frmMain& w);

// Commands that show other questions end an add nothing was typed into, as a move does; once a
// key was typed they refuse, as the moves are blocked, so the typed question is never lost.
// True when refused.
bool RefusedWhileNewQuestionTyped(frmMain& w);

}  // namespace editing
