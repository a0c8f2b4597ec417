// "Notes" opens and closes the notes panel together with the memories panel; "Copy" makes the
// selected part of the notes the question's teaching text and stores the question.

#include "mainwindow/frmMain.h"

#include "mainwindow/EditState.h"
#include "editing/StoreQuestion.h"
#include "framework/platform/Platform.h"
#include "shell/BankWrites.h"

#include <QPointer>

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
    cmdCopy->SetVisible(mainwindow::InState(*this, mainwindow::EditState::Unlocked));
}

void frmMain::cmdCopy_Action()
{
    // Through the clipboard, which keeps the text afterwards. With nothing selected there is
    // nothing to copy, and the stored teaching text stays.
    const QString selected = txtNotes->SelText();
    if (selected.isEmpty() || bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    Platform::SetClipboardText(selected);
    txtTeach->SetText(Platform::ClipboardText());

    cmdSave2->SetVisible(true);
    cmdSave2->SetEnabled(true);
    // What "Update" does, with its result: "T" is offered only for a teaching text stored.
    const QPointer<frmMain> alive(this);
    const bool stored = editing::StoreShownQuestion(*this, editing::ShownRowColumns(*this), cmdSave2, {});
    if (stored && alive && !IsClosed())
        cmdTeach2->SetVisible(true);
}
