#include "appearance/Skins.h"

#include "data/Text.h"
#include "shell/BundlePictures.h"

namespace appearance {

namespace {

using namespace bundle;

const QColor kLightGrey(182, 184, 186);
// The chosen row reads at 4.5:1 or better under the skin's list text.
const QColor kDeepSteel(44, 72, 88);
const QColor kCharcoal(56, 60, 64);
const QColor kPaleBlue(200, 210, 225);
const QColor kWhiteText(255, 255, 255);
const QColor kBlackText(0, 0, 0);
const QColor kGreyText(80, 80, 80);

constexpr LabelScheme White = LabelScheme::White;
constexpr LabelScheme Black = LabelScheme::Black;
constexpr LabelScheme Mixed = LabelScheme::Mixed;

// The main window's "Dune" is dressed in one dune and painted with another, and "Covemark 1"
// borrows White's canvas picture; the hub shows other pictures for "Dune" and "Covemark 1".
const Skin kSkins[] = {
    // name, scheme, window backdrop, canvas backdrop, canvas picture, painted,
    //   hub picture, hub list text, row, selected row[, the hub's scheme when chosen in its popup]
    {"Beach 1", White, _x_beach1, _x_beach1C, _x_beach1C, _x_beach1,
     _x_beach1, kWhiteText, {81, 119, 158}, kDeepSteel},
    {"Apple", Black, _x_Apple2, _x_Apple2c, _x_Apple2c, _x_Apple2,
     _x_Apple2, kBlackText, {218, 218, 218}, {148, 148, 148}},
    // The main window shows its backdrop as it is: nothing is painted over it.
    {"Blue Linin", White, _x_back1, _x_bluec, _x_bluec, nullptr,
     _x_back1, kWhiteText, {94, 131, 182}, kCharcoal},
    {"Plasma", White, _x_Plasma, _x_Plasmac, _x_Plasmac, _x_Plasma,
     _x_Plasma, kWhiteText, {5, 89, 154}, kCharcoal},
    {"Bluff", White, _x_Bluff, _x_Bluffc, _x_Bluffc, _x_Bluff,
     _x_Bluff, kWhiteText, {108, 144, 159}, kDeepSteel, Black},
    // The opening sets no backdrop; the canvas takes its picture at the first resize.
    {"White", Black, nullptr, nullptr, _x_Whitec, _x_White,
     _x_White, kGreyText, {255, 255, 255}, kPaleBlue},
    {"Tolbeck Cherry", White, _x_Cherry, _x_Cherryc, _x_Cherryc, _x_Cherry,
     _x_Cherry, kGreyText, {235, 235, 235}, {248, 247, 173}},
    // A pale blue-grey under the hub's dark grey text, chosen to sit with its light picture.
    {"Covemark 1", Black, _x_Covemark13, _x_Whitec, _x_Whitec, _x_Covemark13,
     _x_Covemark11, kGreyText, {236, 240, 244}, kPaleBlue},
    {"Beach 3", White, _x_Beach3, _x_Beach3c, _x_Beach3c, _x_Beach3,
     _x_Beach3, kWhiteText, {133, 150, 168}, kDeepSteel},
    {"Beach 4", Black, _x_Beach4, _x_Beach4c, _x_Beach4c, _x_Beach4,
     _x_Beach4, kWhiteText, {88, 126, 165}, kDeepSteel},
    {"Beach 5", White, _x_Beach5, _x_Beach5c, _x_Beach5c, _x_Beach5,
     _x_Beach5, kWhiteText, {88, 126, 165}, kDeepSteel},
    {"Beach 2", White, _x_Beach22, _x_Beach22c, _x_Beach22c, _x_Beach22,
     _x_Beach22, kWhiteText, {110, 151, 183}, kDeepSteel, Black},
    {"Dune", Black, _x_Dune3, _x_Dune3c, _x_Dune3c, _x_Dune2,
     _x_Dune2, kBlackText, {214, 221, 233}, kLightGrey},
    {"Breakers", Mixed, _x_breakers, _x_BreakersC, _x_BreakersC, _x_breakers,
     _x_breakers, kWhiteText, {89, 114, 97}, kDeepSteel},
    {"Gray", White, _x_Gray, _x_Grayc, _x_Grayc, _x_Gray,
     _x_Gray, kWhiteText, {154, 159, 163}, kCharcoal},
    {"Sunset", White, _x_sunset, _x_sunsetc, _x_sunsetc, _x_sunset,
     _x_sunset, kWhiteText, {127, 96, 84}, {150, 70, 10}},
    {"Covemark 2", White, _x_CovemarkNite, _x_CovemarkNitec, _x_CovemarkNitec, _x_CovemarkNite,
     _x_CovemarkNite, kWhiteText, {60, 84, 108}, kCharcoal},
    {"Fire", White, _x_Fire, _x_FireC, _x_FireC, _x_Fire,
     _x_Fire, kWhiteText, {50, 50, 50}, kCharcoal},
};

}  // namespace

const Skin* FindSkin(const QString& name)
{
    for (const Skin& skin : kSkins) {
        if (text::SameText(name, QString::fromLatin1(skin.name)))
            return &skin;
    }
    return nullptr;
}

}  // namespace appearance
