#pragma once
// The teaching-text editor: the user writes the teaching text of the question the main window
// showed when "Teach" was pressed. It edits a copy; "Save" stores it into that question, by its
// ID, whatever the main window shows by then; "Cancel" and the close box drop it.

#include "editing/TeachMediaLink.h"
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

    // Edits the teaching text of that row, starting from the text given; what was typed before
    // is dropped.
    void Serve(const editing::ServedRow& row, const QString& text);

    void Event_Open() override;
    void cmdRead_Action();
    void cmdPaste_Action();
    void cmdSave_Action();
    void cmdCancel_Action();

protected:
    frmTeach() = default;
    void Layout() override;
    void CreateControls() override;

private:
    editing::ServedRow mServed;
};
