// The editor's four commands. It has no connection of its own: "Save" stores through the main
// window's "Update", which writes the whole shown question.

#include "editing/frmTeach.h"

#include "editing/TeachMediaLink.h"
#include "framework/media/Speech.h"
#include "framework/platform/Platform.h"
#include "mainwindow/frmMain.h"

#include <QPointer>

void frmTeach::cmdRead_Action()
{
    // Spoken as typed, after whatever is being spoken; the editor has no command to stop it.
    const QString text = txtTeach->Text();
    if (!text.isEmpty())
        Speech::Speak(text, false);
}

void frmTeach::cmdPaste_Action()
{
    // As the standard paste: over the selection, or at the insertion point.
    const QString clipboard = Platform::ClipboardText();
    if (!clipboard.isEmpty())
        txtTeach->SetSelText(clipboard);
}

void frmTeach::cmdSave_Action()
{
    const QPointer<frmTeach> alive(this);
    if (frmMain* main = editing::OpenMainWindow()) {
        const QString text = txtTeach->Text();
        main->cmdTeach2->SetVisible(!text.isEmpty());
        // As typed: "Update" trims it on its way into the row.
        main->txtTeach->SetText(text);
        main->cmdSave2->SetVisible(true);
        main->cmdSave2->SetEnabled(true);
        main->cmdSave2->Push();
    }
    if (alive && !alive->IsClosed())
        alive->Close();
}

void frmTeach::cmdCancel_Action()
{
    Close();
}
