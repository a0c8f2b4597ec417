// The window-size mode: "Max" or "Normal" in Count of the first Recall row. The hub keeps its
// copy in txtDetect, which the main window and the printing centre read when they open.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "data/Text.h"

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
    // A bank without the Recall row keeps nothing; the mode still holds for this run.
    txtDetect->SetText(storeWindowSizeMode(mode) ? rs->Field(QStringLiteral("Count")).StringValue() : mode);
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
    if (rs->EOF())
        return false;
    rs->Edit();
    rs->Field(QStringLiteral("Count")).SetStringValue(mode);
    if (!rs->Update())
        return false;
    QRVL2D->Commit();
    return true;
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
