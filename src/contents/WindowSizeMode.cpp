// The window-size mode: "Max" or "Normal" in Count of the first Recall row. The hub keeps its
// copy in txtDetect, which the main window and the printing centre read when they open.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "data/Text.h"
#include "shell/BankWrites.h"

namespace {

const QString kFirstRecallRow = QStringLiteral("SELECT * FROM Recall ORDER BY ID LIMIT 1");

}  // namespace

void frmContents::CallSettings2()
{
    rs = QRVL2D->SQLSelect(kFirstRecallRow);
    rs->MoveFirst();
    Screen = rs->Field(QStringLiteral("Count")).StringValue();
}

void frmContents::Timer2_Action()
{
    if (text::SameText(txtDetect->Text(), hub::kModeMax))
        Maximize();
}

bool frmContents::_mnuMax_Action()
{
    applyWindowSizeMode(hub::kModeMax);
    return false;
}

bool frmContents::_mnuNormal_Action()
{
    applyWindowSizeMode(hub::kModeNormal);
    return false;
}

void frmContents::applyWindowSizeMode(const QString& mode)
{
    if (bank::RefusedBeforeStoring(QRVL2D.get()))
        return;
    // A mode the bank refused is not worn either: the window stays as it was.
    if (!storeWindowSizeMode(mode)) {
        bank::TellNotDone(QStringLiteral("The window size was not stored."), *QRVL2D);
        return;
    }
    // A bank without the Recall row keeps nothing; the mode still holds for this run.
    txtDetect->SetText(rs->EOF() ? mode : rs->Field(QStringLiteral("Count")).StringValue());
    SetTitle(hub::kSizeCommandTitle + txtDetect->Text());
    if (mode == hub::kModeMax)
        Maximize();
    else
        Restore();
    Refresh();
    setSizeModeMenus();
}

bool frmContents::storeWindowSizeMode(const QString& mode)
{
    rs = QRVL2D->SQLSelect(kFirstRecallRow);
    if (QRVL2D->Error())
        return false;
    if (rs->EOF())
        return true;
    rs->Edit();
    rs->Field(QStringLiteral("Count")).SetStringValue(mode);
    return rs->Update() && QRVL2D->Commit();
}

void frmContents::setSizeModeMenus()
{
    // Of the two items only the one that would change the mode is offered; any other stored
    // text leaves both as they are.
    const QString mode = txtDetect->Text();
    if (text::SameText(mode, hub::kModeMax)) {
        mnuMax()->SetAutoEnable(false);
        mnuNormal()->SetAutoEnable(true);
    } else if (text::SameText(mode, hub::kModeNormal)) {
        mnuMax()->SetAutoEnable(true);
        mnuNormal()->SetAutoEnable(false);
    }
}
