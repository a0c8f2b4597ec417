// The font panel over the right of the question area: the typeface and size of the question
// text, "Ok" and "Defaults". Its backdrop is the sky of the "Beach 3" picture right of the moon,
// which would otherwise sit half cut behind "Ok". Its typeface field, size field and colour swatch also hold the
// window's current text settings, so they exist whether or not the panel shows. "Update",
// "Untitled" and txtColor lie in the panel but are never shown; the swatch is hidden when the
// window opens.

#include "mainwindow/control_table.h"

#include "shell/BundlePictures.h"

using namespace mainwindow;

namespace {

PicturePtr fontPanelSky()
{
    const PicturePtr beach = bundle::_x_Beach3();
    if (!beach)
        return beach;
    constexpr int kRightOfTheMoon = 640;
    return std::make_shared<Picture>(beach->Image().copy(kRightOfTheMoon, 0, 383, 231));
}

const ControlRow kFontPanel[] = {
    // order, control, container, left, top, width, height, visible, text, style
    {165, C(canFont),      nullptr,      558,  58, 383, 231, Hidden, nullptr,      NoFocus,
     0, nullptr, fontPanelSky},
    // 166 and 167 are Timer1 and Timer2.
    {168, C(cmdUpdate),    "canFont",    806, 269,  69,  20, Hidden, "Update"},
    {169, C(GroupBox16),   "canFont",    572,  64, 359, 210, Shown,  ""},
    {170, C(StaticText16), "GroupBox16", 585,  75,  96,  16, Shown,  "Type Face",  AlignLeft | Opaque},
    {171, C(txtFont),      "GroupBox16", 587,  98, 240,  20, Shown,  "",           AlignLeft},
    {172, C(StaticText17), "GroupBox16", 860,  80,  51,  15, Shown,  "Size",       AlignCenter | Opaque},
    {173, C(txtFontSize),  "GroupBox16", 861,  97,  50,  20, Shown,  "",           AlignRight},
    {174, C(StaticText18), "GroupBox16", 840, 125,  80,  14, Shown,  "Font Color", AlignRight | Opaque},
    {175, C(recTextColor), "GroupBox16", 868, 148,  37,  37, Shown,  nullptr},
    {176, C(cmdOk),        "GroupBox16", 852, 245,  68,  20, Shown,  "Ok"},
    {177, C(cmdDefaults),  "GroupBox16", 582, 245,  78,  20, Shown,  "Defaults"},
    {178, C(txtColor),     "GroupBox16", 783,  64,  79,  15, Hidden, ""},
    {179, C(cmdColor),     "GroupBox16", 779, 202, 117,  15, Hidden, "Untitled"},
    {180, C(cmb2),         "GroupBox16", 587, 129, 240,  21, Shown,  nullptr},
    // 181 and 182 are the hidden fields txtP and txtE, in GroupBox16.
};

}  // namespace

ControlGroup frmMain::FontPanelGroup()
{
    return {rows(kFontPanel), {}, &frmMain::BindFontPanel};
}

void frmMain::BindFontPanel()
{
    // The captions are white on the panel's picture and stay so whatever the skin.
    for (Label* caption : {StaticText16, StaticText17, StaticText18})
        caption->SetTextColor(QColor(255, 255, 255));
    recTextColor->SetFillColor(QColor(255, 255, 255));
    recTextColor->SetBorderColor(QColor(0, 0, 0));
    recTextColor->SetBorderWidth(1);

    QV_BIND(cmdUpdate, Action);
    QV_BIND(txtFontSize, KeyDown);
    QV_BIND(recTextColor, MouseDown);
    QV_BIND(cmdOk, Action);
    QV_BIND(cmdDefaults, Action);
    QV_BIND(cmdColor, Action);
    QV_BIND(cmb2, Open);
    QV_BIND(cmb2, Change);
}
