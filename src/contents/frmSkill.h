#pragma once
// The skill-sheet window "National Registry Skill Sheets": the sixteen skills of the registry's
// practical exam in a list; choosing one shows its sheet, a picture file in the "Pictures"
// folder beside the application, and "Print" prints that file on one page. The window keeps no
// data, opens no connection and writes nothing.

#include "framework/Framework.h"

class frmSkill : public Window {
    QV_WINDOW(frmSkill)
public:
    // ---- Controls, in their designed order
    TextField* txtImage = nullptr;     // hidden: the picture file of the skill chosen last
    Canvas* Canvas1 = nullptr;
    TextArea* EditField1 = nullptr;    // the notice
    Canvas* Canvas4 = nullptr;         // the chosen sheet, stretched
    TextField* txtTitle = nullptr;
    ListBox* List1 = nullptr;
    PushButton* PushButton1 = nullptr;
    PushButton* cmdPrint = nullptr;

    // ---- Window events
    void Event_Open() override;

    // ---- Control handlers
    void List1_Change();
    void PushButton1_Action();
    void cmdPrint_Action();

protected:
    frmSkill() = default;
    void Layout() override;
    void CreateControls() override;
};
