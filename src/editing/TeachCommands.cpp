// The editor's four commands. "Save" writes only the teaching text, into the question the editor
// was opened for; the main window's other fields, stored or not, are left as they are.

#include "editing/frmTeach.h"

#include "data/Text.h"
#include "framework/media/Speech.h"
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
    txtTeach->Paste();
}

void frmTeach::cmdSave_Action()
{
    // Stored without its outer blanks, as "Update" stores every field. A refused write keeps
    // the editor open with the text as typed.
    const QString stored = text::Trim(txtTeach->Text());
    const QPointer<frmTeach> alive(this);
    const QString notStored = QStringLiteral("The teaching text was not stored.");
    if (!editing::StoreText(mServed, QStringLiteral("Teach"), stored, notStored))
        return;

    frmMain* main = editing::OpenMainWindow();
    if (main && editing::Shows(*main, mServed)) {
        main->txtTeach->SetText(stored);
        main->cmdTeach2->SetVisible(!stored.isEmpty());
    }
    if (alive && !alive->IsClosed())
        alive->Close();
}

void frmTeach::cmdCancel_Action()
{
    Close();
}
