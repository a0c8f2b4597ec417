// Question bank editing: the lock, the editing and new-question states, adding, saving,
// updating and deleting questions, renumbering, spelling, notes and teaching text, pictures
// and videos, and copying a question to another chapter.
//
// The bodies come with the editing work; until then each handler is bound and does nothing,
// and a key or mouse handler passes its event on.

#include "mainwindow/frmMain.h"

#include "kits/speller/ContextualMenu.h"

void frmMain::GetDataBaseNumber() {}

// ---- Spelling

void frmMain::txtQuestion_GotFocus() {}
void frmMain::txtA_GotFocus() {}
void frmMain::txtB_GotFocus() {}
void frmMain::txtD_GotFocus() {}

bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(ContextualMenu& base, int, int)
{
    // The spelling entries first, then the Edit commands, so the notes can be copied from.
    base.Append(EditCopy());
    base.Append(EditPaste());
    base.Append(EditCut());
    return true;
}

void frmMain::cmdSpell_Action() {}

// ---- Editing questions

void frmMain::cmdDelete_Action() {}

// ---- Notes, teaching text and media

void frmMain::cmdNotes_Action() {}
void frmMain::cmdCopy_Action() {}

// ---- Question-copy panel

void frmMain::cmdTransfer_Action() {}
void frmMain::List1_Change() {}
void frmMain::cmdAdd_Action() {}
void frmMain::Timer2_Action() {}
void frmMain::cmdCancel_Action() {}

// ---- Menu commands

bool frmMain::_SpellCheck_Action()
{
    return false;
}

bool frmMain::_RenumberQuestions_Action()
{
    return false;
}

bool frmMain::_RenumberDatabase_Action()
{
    return false;
}
