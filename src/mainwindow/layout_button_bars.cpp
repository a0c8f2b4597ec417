// The three bars of push buttons along the bottom edge: the tool bar (created early, after
// "Cheat"), the navigation bar and the editing bar (created after the question canvas).
// "Transport" starts hidden; the window's Open handler shows it.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

constexpr unsigned Default = DefaultButton;
constexpr unsigned Editing = Disabled | DefaultButton;   // usable once the bank is unlocked

const ControlRow kButtonBars[] = {
    // order, control, container, left, top, width, height, visible, caption, style, text size, help tag
    { 54, C(GroupBox11),  nullptr,       667, 676, 599, 44, Shown,  nullptr},
    { 55, C(cmdTerms),    "GroupBox11",  669, 686, 103, 20, Shown,  "Terminology"},
    { 56, C(cmdBuild),    "GroupBox11",  903, 686,  69, 20, Shown,  "Print"},
    { 57, C(cmdExit),     "GroupBox11", 1205, 686,  55, 20, Shown,  "Exit"},
    { 58, C(cmdNotes),    "GroupBox11",  776, 686,  56, 20, Shown,  "Notes"},
    { 59, C(cmdTransfer), "GroupBox11",  976, 686,  78, 20, Hidden, "Transport"},
    { 60, C(cmdRecall),   "GroupBox11", 1062, 686,  29, 20, Shown,  "R",      Plain, 0, "Reloads Saved Session"},
    { 61, C(cmdSearch),   "GroupBox11", 1140, 686,  59, 20, Shown,  "Search"},
    { 62, C(cmdClone),    "GroupBox11", 1099, 686,  35, 20, Shown,  "CL",     Plain, 0, "Clone This Session"},
    { 63, C(cmdReview1),  "GroupBox11",  835, 686,  64, 20, Shown,  "Review"},

    {141, C(GroupBox9),   nullptr,         2, 676, 324, 44, Shown,  nullptr},
    {142, C(cmdFirst),    "GroupBox9",    12, 686,  69, 20, Shown,  "First",  Plain,   0, "Move to first question"},
    {143, C(cmdPrevious), "GroupBox9",    91, 686,  69, 20, Shown,  "<Back<", Plain,   0, "Move back a question"},
    {144, C(cmdNext),     "GroupBox9",   170, 686,  69, 20, Shown,  ">Next>", Default, 0, "Move forward one question"},
    {145, C(cmdLast),     "GroupBox9",   248, 686,  69, 20, Shown,  "Last",   Default, 0, "Move to last question"},

    {146, C(GroupBox10),  nullptr,       329, 676, 331, 44, Shown,  nullptr},
    {147, C(cmdNew),      "GroupBox10",  342, 686,  69, 20, Shown,  "New",    Editing},
    {148, C(cmdSave),     "GroupBox10",  420, 686,  69, 20, Shown,  "Save",   Editing},
    {149, C(cmdSave2),    "GroupBox10",  501, 686,  69, 20, Shown,  "Update"},
    {150, C(cmdDelete),   "GroupBox10",  580, 686,  69, 20, Shown,  "Delete", Editing},
};

}  // namespace

ControlGroup frmMain::ButtonBarsGroup()
{
    return {rows(kButtonBars), {}, &frmMain::BindButtonBars};
}

void frmMain::BindButtonBars()
{
    QV_BIND(cmdTerms, Action);
    QV_BIND(cmdBuild, Action);
    QV_BIND(cmdExit, Action);
    QV_BIND(cmdNotes, Action);
    QV_BIND(cmdTransfer, Action);
    QV_BIND(cmdRecall, Action);
    QV_BIND(cmdSearch, Action);
    QV_BIND(cmdClone, Action);
    QV_BIND(cmdReview1, Action);
    QV_BIND(cmdFirst, Action);
    QV_BIND(cmdPrevious, Action);
    QV_BIND(cmdNext, Action);
    QV_BIND(cmdLast, Action);
    QV_BIND(cmdNew, Action);
    QV_BIND(cmdSave, Action);
    QV_BIND(cmdSave2, Action);
    QV_BIND(cmdDelete, Action);
}
