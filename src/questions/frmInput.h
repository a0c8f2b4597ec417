#pragma once
// The count dialog "Covemark Software": asks how many questions a random test holds, checks
// that the answer is a number and hands it, as typed, to the main window's loader its mode
// names ("1" the current chapter, "2" the whole bank), or, in mode "8", to the hub's name
// field. It is modal: the student answers it before working anywhere else.

#include "framework/Framework.h"

#include <memory>

class Database;

class frmInput : public Window {
    QV_WINDOW(frmInput)
public:
    // ---- Controls, in their designed order
    Label* lblTitle = nullptr;       // the question put to the student
    TextField* txtInput = nullptr;   // the count as typed
    PushButton* cmdOK = nullptr;
    PushButton* cmdCancel = nullptr;
    TextField* txtTrace = nullptr;   // hidden: the mode, set by the opener

    // ---- Window properties
    std::shared_ptr<Database> QRVL2D;   // opened by OK to make sure the bank is there

    // ---- Window events and control handlers
    void Event_Open() override;
    void cmdOK_Action();
    void cmdCancel_Action();
    bool txtInput_KeyDown(const QString& key);

    // Shows the dialog in front with the random-test question and the given mode.
    static void OpenForRandomTest(const QString& mode);

protected:
    frmInput() = default;
    void Layout() override;
    void CreateControls() override;
};
