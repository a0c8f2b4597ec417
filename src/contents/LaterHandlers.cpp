// Handlers whose work arrives with the chapter tools, the skin chooser and the
// replacement of the bank. Their controls and menu items are in place already; until then the
// handlers do nothing. Each moves to the folder of the work that fills it.

#include "contents/frmContents.h"

// ---- Chapter tools
void frmContents::cmdCancel_Action() {}
void frmContents::cmdCopy_Action() {}
void frmContents::cmdMerge_Action() {}
void frmContents::cmdRename_Action() {}
void frmContents::cmdSave_Action() {}
void frmContents::cmdNew_Action() {}
void frmContents::cmdDelete_Action() {}
void frmContents::cmdInput_Action() {}
void frmContents::CheckList() {}
void frmContents::CallCopy() {}

void frmContents::CallMessage()
{
    Dialogs::MsgBox(QStringLiteral("Cannot Delete Or Rename A Core Chapter"));
}

// ---- Skin chooser
void frmContents::cmbSkin_Change() {}

// ---- Replacing the bank
bool frmContents::_Options_Upgrade_Action()
{
    return false;
}
