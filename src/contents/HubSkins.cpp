// The hub wears the skin named in txtSkin: the skin's picture stretched over the whole window,
// a label scheme on the seventeen skin-coloured labels, and row and text colours in both lists.
// The skins are tabled once for both skinned windows (appearance/Skins.h); a skin name is matched
// without regard to case and without trimming.

#include "appearance/Skins.h"
#include "contents/frmContents.h"
#include "framework/ColourContrast.h"

namespace {

// The skin whose list colours a name that names no skin takes: the one the main window is
// dressed in until a skin is applied.
const QString kDefaultListSkin = QStringLiteral("Covemark 2");

// The lists' colours for a name that names no skin, the empty one included: the default
// skin's, so the white list text never lands on the list's white ground.
const appearance::Skin& listSkin(const QString& skinName)
{
    if (const appearance::Skin* skin = appearance::FindSkin(skinName))
        return *skin;
    return *appearance::FindSkin(kDefaultListSkin);
}

// The frame of the chosen row and of the row the keys are on: the text's colour where it stands
// out from the rows, else black or white, whichever stands out more.
QColor rowFrame(const appearance::Skin& skin)
{
    if (colours::ContrastRatio(skin.listText, skin.row) >= colours::kLegibleContrast)
        return skin.listText;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return colours::ContrastRatio(black, skin.row) >= colours::ContrastRatio(white, skin.row) ? black : white;
}

bool paintRowBackground(const ListBox* list, const QString& skinName, Graphics& g, int row)
{
    const appearance::Skin& skin = listSkin(skinName);
    const bool chosen = row == list->ListIndex();
    g.SetForeColor(chosen ? skin.selectedRow : skin.row);
    g.FillRect(0, 0, g.Width(), g.Height());
    if (chosen || row == list->FocusRow()) {
        constexpr int kFrame = 2;
        g.SetForeColor(rowFrame(skin));
        g.FillRect(0, 0, g.Width(), kFrame);
        g.FillRect(0, g.Height() - kFrame, g.Width(), kFrame);
        g.FillRect(0, 0, kFrame, g.Height());
        g.FillRect(g.Width() - kFrame, 0, kFrame, g.Height());
    }
    return true;
}

bool chooseRowText(const QString& skinName, Graphics& g)
{
    g.SetForeColor(listSkin(skinName).listText);
    return false;
}

}  // namespace

void frmContents::applySkin(SkinSource source)
{
    const appearance::Skin* skin = appearance::FindSkin(txtSkin->Text());
    if (!skin)
        return;
    SetBackdrop(skin->hubPicture());
    const bool chosen = source == SkinSource::Chosen && skin->chosenScheme;
    switch (chosen ? *skin->chosenScheme : skin->scheme) {
    case appearance::LabelScheme::White: CallWhite(); break;
    case appearance::LabelScheme::Black: CallBlack(); break;
    case appearance::LabelScheme::Mixed: CallMixColors(); break;
    }
}

void frmContents::Event_Paint(Graphics& g)
{
    const appearance::Skin* skin = appearance::FindSkin(txtSkin->Text());
    if (!skin)
        return;
    // A picture missing from the bundle leaves the window as it is.
    const PicturePtr picture = skin->hubPicture();
    if (!picture)
        return;
    g.DrawPicture(*picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

void frmContents::CallWhite()
{
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(appearance::kLabelWhite);
}

void frmContents::CallBlack()
{
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(appearance::kLabelBlack);
}

void frmContents::CallGray()
{
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(appearance::kLabelGray);
}

void frmContents::CallMixColors()
{
    // "Breakers": the chapter tools sit on a light part of the picture.
    const QList<Label*> dark = {lbl4, lblSelect, lblSource, lblDes};
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(dark.contains(label) ? appearance::kLabelBlack : appearance::kLabelWhite);
}

bool frmContents::List1_CellTextPaint(Graphics& g, int, int, int, int)
{
    return chooseRowText(txtSkin->Text(), g);
}

bool frmContents::List2_CellTextPaint(Graphics& g, int, int, int, int)
{
    return chooseRowText(txtSkin->Text(), g);
}

bool frmContents::List1_CellBackgroundPaint(Graphics& g, int row, int)
{
    return paintRowBackground(List1, txtSkin->Text(), g, row);
}

bool frmContents::List2_CellBackgroundPaint(Graphics& g, int row, int)
{
    return paintRowBackground(List2, txtSkin->Text(), g, row);
}
