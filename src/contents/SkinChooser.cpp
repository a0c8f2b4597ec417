// The skin popup: the chosen skin is kept in the settings row for the next start and worn at
// once. The hub's opening and painting take the skin from txtSkin, so both agree with the
// choice; the main window picks it up when it next opens.

#include "contents/frmContents.h"

#include "contents/HubTexts.h"
#include "data/Text.h"
#include "framework/NothingChosen.h"
#include "questions/QuestionQueries.h"
#include "shell/BankWrites.h"

namespace {

const QString kSkinNotStored = QStringLiteral("Your skin choice was not stored.");

// Choosing the current skin again stores it again; nothing compares. False after telling why.
bool storeSkin(const std::shared_ptr<Database>& db, std::shared_ptr<RecordSet>& settings, const QString& skin)
{
    settings = questions::SelectSettings(db);
    if (db->Error())
        return bank::TellNotDone(kSkinNotStored, *db);
    if (settings->EOF())
        return bank::TellNotDone(kSkinNotStored, bank::kNoSettingsRow);
    settings->Edit();
    settings->Field(QStringLiteral("skin")).SetStringValue(text::Trim(skin));
    return bank::Checked(settings->Update() && db->Commit(), kSkinNotStored, *db);
}

}  // namespace

void frmContents::cmbSkin_Change()
{
    const QString chosen = cmbSkin->Text();
    if (text::SameText(chosen, hub::kSkinPopupFirstRow))
        return;

    // A skin the bank refused, or that it could not keep, is not worn: the hub keeps the skin it
    // has, and the popup goes back to its heading.
    if (bank::RefusedBeforeStoring(QRVL2D.get())
        || (QRVL2D && QRVL2D->IsConnected() && !storeSkin(QRVL2D, rs2, chosen))) {
        ShowNothingChosen(cmbSkin);
        return;
    }

    // The same table as the opening; "Bluff" and "Beach 2" wear another label scheme when chosen.
    txtSkin->SetText(chosen);
    applySkin(SkinSource::Chosen);
    List1->Refresh();
    List2->Refresh();
    Refresh();
}
