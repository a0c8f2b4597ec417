// Browsing the review notes: choosing a note in the list, the copies that follow the fields as
// the user types, reading a note aloud, pasting into its text, and leaving.

#include "terms/frmReview.h"

#include "contents/frmContents.h"
#include "framework/media/Speech.h"

void frmReview::List1_Change()
{
    // Nothing chosen, or a choice the list made itself while Delete removed an entry.
    if (List1->ListIndex() < 0 || entries().removingRow())
        return;
    cmdDelete->SetEnabled(true);
    if (!entries().connectBank())
        return;
    entries().showChosen();
}

void frmReview::txtDef_KeyUp(const QString&)
{
    entries().textTyped();
}

void frmReview::txtTerm_KeyUp(const QString&)
{
    entries().nameTyped();
}

// A paste by the contextual menu, a drop or an undo changes the note as a key does.
void frmReview::txtDef_TextEdited()
{
    entries().textTyped();
}

void frmReview::txtTerm_TextEdited()
{
    entries().nameTyped();
}

bool frmReview::GroupBox1_KeyDown(const QString&)
{
    return false;
}

// A read-only text takes no paste: the lock is what keeps a note from changing.
void frmReview::PushButton1_Action()
{
    if (txtDef->ReadOnly())
        return;
    // What it pastes is an edit, as a Ctrl+V is: "Update" stores it.
    txtDef->Paste();
}

void frmReview::cmdRead_Action()
{
    entries().readAloud();
}

// Unsaved edits go without a question.
void frmReview::cmdExit_Action()
{
    Speech::Speak(QStringLiteral(" "), true);
    Close();
    frmContents::instance()->Show();
}
