// Appearance: the skin's pictures and label colours, and the typeface, size and colour of the
// question text with the font panel.
//
// The bodies come with the appearance work; until then each handler is bound and does
// nothing, and a key or mouse handler passes its event on.

#include "mainwindow/frmMain.h"

void frmMain::Event_Paint(Graphics&) {}
void frmMain::Event_Resized() {}
void frmMain::Event_Resizing() {}

// ---- Skins

void frmMain::GetColors() {}
void frmMain::DrawMyCanvas() {}
void frmMain::CallWhite() {}
void frmMain::CallBlack() {}
void frmMain::CallGray() {}
void frmMain::CallMixColors() {}

// ---- Text settings

void frmMain::CallFonts() {}

bool frmMain::lblFont_MouseDown(int, int)
{
    return false;
}

void frmMain::cmb2_Open() {}
void frmMain::cmb2_Change() {}

bool frmMain::txtFontSize_KeyDown(const QString&)
{
    return false;
}

void frmMain::cmdOk_Action() {}
void frmMain::cmdDefaults_Action() {}

bool frmMain::recTextColor_MouseDown(int, int)
{
    return false;
}

void frmMain::cmdColor_Action() {}

bool frmMain::_ChangeType_Action()
{
    return false;
}
