// The hub wears the skin named in txtSkin: the skin's picture stretched over the whole window,
// a label scheme on the seventeen skin-coloured labels, and row and text colours in both lists.

#include "contents/HubSkins.h"

#include "contents/frmContents.h"
#include "data/Text.h"
#include "shell/BundlePictures.h"

namespace hub {

namespace {

using namespace bundle;

const QColor kLightGrey(182, 184, 186);
const QColor kSteel(84, 123, 141);
const QColor kWhiteText(255, 255, 255);
const QColor kBlackText(0, 0, 0);
const QColor kGreyText(80, 80, 80);

const HubSkin kSkins[] = {
    {"Beach 1", _x_beach1, LabelScheme::White, kWhiteText, {81, 119, 158}, kSteel},
    {"Blue Linin", _x_back1, LabelScheme::White, kWhiteText, {94, 131, 182}, kLightGrey},
    {"Plasma", _x_Plasma, LabelScheme::White, kWhiteText, {5, 89, 154}, kLightGrey},
    {"Sunset", _x_sunset, LabelScheme::White, kWhiteText, {127, 96, 84}, {232, 136, 49}},
    {"Bluff", _x_Bluff, LabelScheme::White, kWhiteText, {108, 144, 159}, kSteel},
    {"Apple", _x_Apple2, LabelScheme::Black, kBlackText, {218, 218, 218}, {148, 148, 148}},
    {"Tolbeck Cherry", _x_Cherry, LabelScheme::White, kGreyText, {235, 235, 235}, {248, 247, 173}},
    {"Beach 3", _x_Beach3, LabelScheme::White, kWhiteText, {133, 150, 168}, kSteel},
    {"Breakers", _x_breakers, LabelScheme::Mixed, kWhiteText, {89, 114, 97}, kSteel},
    {"Beach 4", _x_Beach4, LabelScheme::Black, kWhiteText, {88, 126, 165}, kSteel},
    {"Beach 5", _x_Beach5, LabelScheme::White, kWhiteText, {88, 126, 165}, kSteel},
    {"Beach 2", _x_Beach22, LabelScheme::White, kWhiteText, {110, 151, 183}, {160, 165, 169}},
    {"Dune", _x_Dune2, LabelScheme::Black, kBlackText, {214, 221, 233}, kLightGrey},
    {"Gray", _x_Gray, LabelScheme::White, kWhiteText, {154, 159, 163}, kLightGrey},
    {"White", _x_White, LabelScheme::Black, kGreyText, {255, 255, 255}, kLightGrey},
    // A pale blue-grey under the dark grey text, chosen to sit with the skin's light picture.
    {"Covemark 1", _x_Covemark11, LabelScheme::Black, kGreyText, {236, 240, 244}, kLightGrey},
    {"Fire", _x_Fire, LabelScheme::White, kWhiteText, {50, 50, 50}, kLightGrey},
    {"Covemark 2", _x_CovemarkNite, LabelScheme::White, kWhiteText, {60, 84, 108}, kLightGrey},
};

}  // namespace

const HubSkin* FindHubSkin(const QString& name)
{
    for (const HubSkin& skin : kSkins) {
        if (text::SameText(name, QString::fromLatin1(skin.name)))
            return &skin;
    }
    return nullptr;
}

}  // namespace hub

namespace {

const QColor kSchemeWhite(255, 255, 255);
const QColor kSchemeBlack(0, 0, 0);
const QColor kSchemeGray(120, 125, 129);

bool paintRowBackground(const ListBox* list, const QString& skinName, Graphics& g, int row)
{
    if (const hub::HubSkin* skin = hub::FindHubSkin(skinName)) {
        g.SetForeColor(row == list->ListIndex() ? skin->selectedRow : skin->row);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    return true;
}

bool chooseRowText(const QString& skinName, Graphics& g)
{
    const hub::HubSkin* skin = hub::FindHubSkin(skinName);
    g.SetForeColor(skin ? skin->listText : hub::kDefaultListText);
    return false;
}

}  // namespace

void frmContents::applyStoredSkin()
{
    const hub::HubSkin* skin = hub::FindHubSkin(txtSkin->Text());
    if (!skin)
        return;
    SetBackdrop(skin->picture());
    switch (skin->scheme) {
    case hub::LabelScheme::White: CallWhite(); break;
    case hub::LabelScheme::Black: CallBlack(); break;
    case hub::LabelScheme::Mixed: CallMixColors(); break;
    }
}

void frmContents::Event_Paint(Graphics& g)
{
    const hub::HubSkin* skin = hub::FindHubSkin(txtSkin->Text());
    if (!skin)
        return;
    // A picture missing from the bundle leaves the window as it is.
    const PicturePtr picture = skin->picture();
    if (!picture)
        return;
    g.DrawPicture(*picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

void frmContents::CallWhite()
{
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(kSchemeWhite);
}

void frmContents::CallBlack()
{
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(kSchemeBlack);
}

void frmContents::CallGray()
{
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(kSchemeGray);
}

void frmContents::CallMixColors()
{
    // "Breakers": the chapter tools sit on a light part of the picture.
    const QList<Label*> dark = {lbl4, lblSelect, lblSource, lblDes};
    for (Label* label : SkinColouredLabels())
        label->SetTextColor(dark.contains(label) ? kSchemeBlack : kSchemeWhite);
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
