// The hidden state fields: the window's variables, read and written by name by its handlers
// and by other windows. Most lie outside the window (left or top negative, or left at 1277 or
// beyond). txtAnswer and txtSA are also the answer display and txtInput the search box, which
// handlers show at times. txtP and txtE belong to the font panel's group box.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

const ControlRow kHiddenFields[] = {
    // order, control, container, left, top, width, height, visible, designed text, style
    { 24, C(txtN),           nullptr,      1320,  547,  76, 22, Hidden, ""},
    { 26, C(txtTimer),       nullptr,      1277,   78, 119, 22, Hidden, ""},
    { 51, C(txtSnoop2),      nullptr,      1302,  324, 147, 20, Hidden, ""},
    {103, C(txtInput),       nullptr,      1066,  655, 165, 21, Hidden, "",               AlignCenter},
    {104, C(txtImage),       nullptr,       132,  -38, 218, 21, Hidden, ""},
    {105, C(txtCloneNum),    nullptr,         2,   39, 113, 18, Hidden, "txtCloneNum"},
    {106, C(txtKey),         nullptr,       329,   38, 116, 27, Hidden, "txtKey"},
    {157, C(txtAnswer),      nullptr,       369,  638,  44, 29, Hidden, "",
     Bold | ReadOnly | SingleCharacter | AlignCenter},
    {158, C(txtSA),          nullptr,       422,  638, 107, 29, Hidden, "",               Bold | AlignCenter},
    {181, C(txtP),           "GroupBox16",  859,  234,  37, 21, Hidden, "txtP"},
    {182, C(txtE),           "GroupBox16",  796,  234,  64, 23, Hidden, "txtE"},
    {202, C(txtLastClone),   nullptr,       970,   56,  89, 22, Hidden, "txtLastClone"},
    {206, C(txtTemp),        nullptr,       888,  662, 161, 19, Hidden, ""},
    {210, C(txtSkin),        nullptr,      1297,  187, 103, 19, Hidden, ""},
    {212, C(txtTeach),       nullptr,       323,  -38, 192, 14, Hidden, ""},
    {213, C(txtChapterLook), nullptr,      -161,    7, 218, 19, Hidden, ""},
    {214, C(txtK),           nullptr,      -126,   78, 129, 20, Hidden, ""},
    {215, C(txtVideo),       nullptr,        40,  -38, 146, 18, Hidden, ""},
    {216, C(txtQNUMLook),    nullptr,       700,  -39, 143, 19, Hidden, ""},
    {217, C(txtLastScore),   nullptr,      1297,   -8,  80, 22, Hidden, ""},
    {218, C(txtCloneTell),   nullptr,       850,  -28, 123, 23, Hidden, "txtCloneTell"},
};

}  // namespace

ControlGroup frmMain::HiddenFieldsGroup()
{
    return {rows(kHiddenFields), {}, &frmMain::BindHiddenFields};
}

void frmMain::BindHiddenFields()
{
    QV_BIND(txtInput, KeyDown);
    QV_BIND(txtInput, LostFocus);
    QV_BIND(txtAnswer, KeyDown);
}
