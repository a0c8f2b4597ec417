// The main window's teaching-text buttons: "Teach" opens the editor on the shown question's
// teaching text, "T" reads that text aloud.

#include "mainwindow/frmMain.h"

#include "editing/frmTeach.h"
#include "framework/media/Speech.h"
#include "shell/BankWrites.h"

void frmMain::cmdTeach_Action()
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    // An editor already open comes to the front and turns to the shown question: what it held
    // is replaced by that question's stored text.
    frmTeach* editor = frmTeach::instance();
    editor->Show();
    editor->Serve(editing::ShownRow(*this), txtTeach->Text());
}

void frmMain::cmdTeach2_Action()
{
    cmdStop->Push();
    Speech::Speak(txtTeach->Text(), false);
}
