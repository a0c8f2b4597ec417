// The skin popup: the chosen skin is worn at once and kept in the settings row for the next
// start. The hub's opening and painting take the skin from txtSkin, so both agree with the
// choice; the main window picks it up when it next opens.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "data/Text.h"

void frmContents::cmbSkin_Change()
{
    const QString chosen = cmbSkin->Text();
    if (text::SameText(chosen, hub::kSkinPopupFirstRow))
        return;

    // The same table and steps as the opening, so a skin looks alike chosen or restored.
    txtSkin->SetText(chosen);
    applyStoredSkin();
    List1->Refresh();
    List2->Refresh();

    // Choosing the current skin again stores it again; nothing compares.
    if (QRVL2D && QRVL2D->IsConnected()) {
        rs2 = QRVL2D->SQLSelect(QStringLiteral("SELECT * FROM Settings1 ORDER BY ID LIMIT 1"));
        if (!rs2->EOF()) {
            rs2->Edit();
            rs2->Field(QStringLiteral("skin")).SetStringValue(text::Trim(txtSkin->Text()));
            rs2->Update();
            QRVL2D->Commit();
        }
    }
    Refresh();
}
