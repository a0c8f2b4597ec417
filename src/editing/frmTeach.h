#pragma once
// The teaching-text editor: the user writes the teaching text of the question the main window
// shows. It edits a copy; "Save" hands the text to the main window and presses its "Update",
// "Cancel" and the close box drop it.

#include "framework/Framework.h"

class frmTeach : public Window {
    QV_WINDOW(frmTeach)
public:
    GroupBox* GroupBox1 = nullptr;
    PushButton* cmdRead = nullptr;
    PushButton* cmdPaste = nullptr;
    PushButton* cmdSave = nullptr;
    PushButton* cmdCancel = nullptr;
    GroupBox* GroupBox2 = nullptr;
    TextArea* txtTeach = nullptr;

    void Event_Open() override;
    void cmdRead_Action();
    void cmdPaste_Action();
    void cmdSave_Action();
    void cmdCancel_Action();

protected:
    frmTeach() = default;
    void Layout() override;
    void CreateControls() override;
};
