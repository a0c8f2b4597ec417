// Spell checking of the six question fields with the MagicSpeller kit: the question and
// choices A, B and D show their misspelt words when they get the focus; "Spell" and
// Edit > "Spell Check" run the spelling dialog over all six; the notes' contextual menu
// carries the Edit commands after the kit's own entries. A correction made in the dialog is
// pending typing, as a typed key is; while the questions are locked the dialog is refused.

#include "mainwindow/frmMain.h"

#include "kits/speller/ContextualMenu.h"
#include "kits/speller/MagicSpeller.h"
#include "mainwindow/EditState.h"
#include "shell/BankWrites.h"

namespace {

void highlightOnFocus(MagicSpellerTA* field)
{
    MagicSpeller_fieldsToCheck.append(field);
    MagicSpeller_hiliteErrors();
}

const QString kLockedRefused = QStringLiteral(
    "You can not correct the spelling while the questions are locked.  Please unlock the questions to check and "
    "correct their spelling.");

void checkAllFields(frmMain& w)
{
    // A locked question is not edited, so a correction would have no way to be stored: refused
    // before the dialog can change a field.
    if (mainwindow::InState(w, mainwindow::EditState::Locked)) {
        Dialogs::MsgBox(kLockedRefused);
        return;
    }
    // Nor where the bank takes no more writes.
    if (bank::RefusedBeforeStoring(w.QRVL2D.get()))
        return;
    // In the order the dialog works through them; whatever the list still holds comes first.
    // A correction changes the field's text at the user's hand, so it is pending typing as a
    // typed key is (mainwindow::FollowTheUsersEdits).
    for (MagicSpellerTA* field : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes})
        MagicSpeller_fieldsToCheck.append(field);
    MagicSpeller_checkSpelling();
}

}  // namespace

void frmMain::txtQuestion_GotFocus()
{
    highlightOnFocus(txtQuestion);
}

void frmMain::txtA_GotFocus()
{
    highlightOnFocus(txtA);
}

void frmMain::txtB_GotFocus()
{
    highlightOnFocus(txtB);
}

void frmMain::txtD_GotFocus()
{
    highlightOnFocus(txtD);
}

bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(ContextualMenu& base, int, int)
{
    // The spelling entries first, then the Edit commands, so the notes can be copied from.
    base.Append(EditCopy());
    base.Append(EditPaste());
    base.Append(EditCut());
    return true;
}

void frmMain::cmdSpell_Action()
{
    checkAllFields(*this);
}

bool frmMain::_SpellCheck_Action()
{
    checkAllFields(*this);
    return false;
}
