// Handlers whose work arrives with the drills, the chapter tools, the skin chooser and the
// replacement of the bank. Their controls and menu items are in place already; until then the
// handlers do nothing. Each moves to the folder of the work that fills it.

#include "contents/frmContents.h"

// ---- Launchers
void frmContents::cmdReport2_Action() {}
void frmContents::cmdReLoad_Action() {}
void frmContents::cmdPrint_Action() {}
void frmContents::cmdTerms_Action() {}
void frmContents::cmdExit_Action() {}
void frmContents::PushButton1_Action() {}
void frmContents::cmdLoadChapter_Action() {}
void frmContents::cmdLoadAll_Action() {}
void frmContents::PushButton2_Action() {}
void frmContents::List2_DoubleClick() {}
void frmContents::List1_DoubleClick() {}
void frmContents::cmdReview_Action() {}
void frmContents::cmdFindNew_Action() {}
void frmContents::cmdMistakes_Action() {}
void frmContents::cmdChange_Action() {}
void frmContents::cmdScene_Action() {}
void frmContents::cmdSkill_Action() {}
void frmContents::cmdNR_Action() {}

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
