#pragma once
// The edit state of the main window (frmMain::editState) and the typing its fields hold that is
// not stored yet (frmMain::typingPending): Locked while it drills, Unlocked while its question
// fields take typing, New while a question is being added. The status-bar label lblState and the
// Questions menu's "Lock Questions" / "Unlock Questions" only show the state.
//
// The rule that guards the typing lives here too: while the fields hold typing that is not
// stored, every command that would show other rows or rebuild the display refuses.

#include "mainwindow/frmMain.h"

namespace mainwindow {

using EditState = frmMain::EditState;

inline bool InState(const frmMain& w, EditState state)
{
    return w.editState == state;
}

// Sets the state, its label, and the lock item the menu offers for it; whatever was typed is
// no longer pending. The menu bar is shared by every window, so each main window sets the lock
// item again when it opens.
void SetState(frmMain& w, EditState state);
void OfferLockMenuItem(frmMain& w);

// The eight fields a question is edited in become editable or read-only together.
void SetQuestionFieldsEditable(frmMain& w, bool editable);

// Whatever changes the text of a question field at the user's hand (a key, a paste by the Edit
// menu or the contextual menu, a drop, an undo, a spelling correction) runs FieldsChanged; the
// text the program shows does not.
void FollowTheUsersEdits(frmMain& w);

// "Copy" of the notes panel is offered while the notes show and the questions are unlocked;
// with the panel closed it is left as it is.
void ApplyCopyRule(frmMain& w);

// Whether a key typed into a field changes its text: a character, Return, Backspace, Delete, or
// paste, cut, undo and redo. Tab, the arrows, Escape, the other control keys, and the keys that
// give no text (Home, End, the page keys, a modifier alone) only move or select.
bool ChangesText(const QString& key);

// What a key typed into a question field does to the buttons, before the field takes it: a key
// that changes the text starts an edit of the shown question (Unlocked) or marks the new question
// as typed (New); any other key changes nothing.
void EditEntryStep(frmMain& w, const QString& key);

// What a change to the question fields does, whoever made it (a key, or a correction in the
// spelling dialog): in Unlocked an edit of the shown question begins, in New the new question
// counts as typed; either way it is pending until stored or given up. Locked: nothing.
void FieldsChanged(frmMain& w);

// The fields become editable and the editing tools are offered; or the reverse.
void UnlockStep(frmMain& w);
void LockStep(frmMain& w);

// A new question that was not saved is given up: the fields are about to show a stored row
// again, so "Save" must not insert a copy of it. The window goes back to Unlocked with moving
// and leaving free. Does nothing outside New.
void EndAdd(frmMain& w);

// Locking or unlocking gives up what the fields hold and did not store: a question being added,
// or an edit of the shown question. The stored question the set stands on is shown again, with
// moving and leaving free; that row is never written with the typing.
void GiveUpTyping(frmMain& w);

// Locking or unlocking over typing not stored: the user is asked first, in words that name what
// would be lost. "Yes" gives it up (GiveUpTyping); "No" keeps it, the window as it was. True when
// the typing was given up or nothing was pending.
bool GiveUpTypingIfAgreed(frmMain& w);

// Commands that would lose the half-entered question or store it in the wrong place refuse,
// with one message, while it is being added. True when refused.
bool RefusedWhileAdding(frmMain& w);

// Commands that show other rows or rebuild the display refuse, with one message, while the fields
// hold typing not stored (a new question, or an edit of the shown one waiting for "Update"), as
// the moves are blocked then; nothing changes and the typing stays. A New nothing was typed into
// is ended by them as a move ends it. True when refused.
bool RefusedWhileTyping(frmMain& w);

}  // namespace mainwindow
