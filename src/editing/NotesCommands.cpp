// "Notes" opens and closes the notes panel together with the memories panel; "Copy" makes the
// selected part of the notes the question's teaching text and stores the question.

#include "mainwindow/frmMain.h"

#include "editing/LockState.h"
#include "framework/platform/Platform.h"

void frmMain::cmdNotes_Action()
{
    if (grpNotes->Visible()) {
        grpNotes->SetVisible(false);
        grp2->SetVisible(false);
        cmdCopy->SetVisible(false);
        return;
    }
    grpNotes->SetVisible(true);
    grp2->SetVisible(true);
    cmdCopy->SetVisible(editing::InState(*this, editing::kUnlocked));
}

void frmMain::cmdCopy_Action()
{
    // Through the clipboard, which keeps the text afterwards. With nothing selected the
    // clipboard is left alone and the teaching text becomes empty: it is what was selected.
    txtTeach->SetText(QString());
    const QString selected = txtNotes->SelText();
    if (!selected.isEmpty()) {
        Platform::SetClipboardText(selected);
        txtTeach->SetText(Platform::ClipboardText());
    }

    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(true);
    cmdSave2->Push();
    // "Update" may have closed the window on its way.
    if (!IsClosed())
        cmdTeach2->SetVisible(true);
}
