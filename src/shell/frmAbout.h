#pragma once
// The about box: the product picture, name, version, notices and contact details, and "OK".

#include "framework/Framework.h"

class frmAbout : public Window {
    QV_WINDOW(frmAbout)
public:
    Canvas* Canvas1 = nullptr;
    PushButton* cmdExit = nullptr;
    Label* StaticText1 = nullptr;
    Label* StaticText2 = nullptr;
    Label* StaticText3 = nullptr;
    Label* StaticText4 = nullptr;
    Label* StaticText5 = nullptr;
    Label* StaticText6 = nullptr;
    Label* StaticText7 = nullptr;

    void cmdExit_Action();

protected:
    frmAbout() = default;
    void Layout() override;
    void CreateControls() override;
};
