// Hidden command buttons: never shown, pressed by code. Those placed at x 1277 or beyond lie
// outside the window. cmdReset and cmdPrint/cmdInput sit inside the buttons their design
// gives them as containers.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

const ControlRow kHiddenButtons[] = {
    // order, control, container, left, top, width, height, visible, caption, style
    {  1, C(cmdPrint2),     nullptr,       1297, 205, 111, 21, Hidden, "Print"},
    {  2, C(cmdReset),      "cmdPrint2",   1302, 207,  29, 12, Hidden, "T", DefaultButton},
    { 25, C(PushButton2),   nullptr,       1297, 157, 125, 22, Hidden, "Print Nootes"},
    { 48, C(cmdResume),     nullptr,       1309, 489,  87, 20, Hidden, "Resume"},
    { 49, C(cmdResume2),    nullptr,       1313, 369, 119, 19, Hidden, "Resume2"},
    { 50, C(cmdReport),     nullptr,       1280, 402, 120, 18, Hidden, "Report"},
    { 52, C(cmdUnanswered), nullptr,       1280, 256, 109, 16, Hidden, "Unanswered"},
    { 81, C(cmdElephant),   nullptr,       1280, 442, 118, 32, Hidden, "Elephant"},
    { 82, C(cmdPrint),      "cmdElephant", 1309, 449,  86, 18, Hidden, "Print"},
    { 83, C(cmdInput),      "cmdElephant", 1306, 450,  89, 18, Hidden, "Input"},
    {204, C(cmdReview),     nullptr,        227, 672,  64, 20, Hidden, "Review", DefaultButton},
    {208, C(cmdReport2),    nullptr,       1292, 280, 105, 19, Hidden, "Report2"},
    {209, C(cmdResume3),    nullptr,       1287, 130, 109, 15, Hidden, "Resume3"},
    {211, C(cmdFindFast),   nullptr,       1277,  28, 111, 15, Hidden, "Find Fast"},
};

}  // namespace

ControlGroup frmMain::HiddenButtonsGroup()
{
    return {rows(kHiddenButtons), {}, &frmMain::BindHiddenButtons};
}

void frmMain::BindHiddenButtons()
{
    QV_BIND(cmdPrint2, Action);
    QV_BIND(cmdReset, Action);
    QV_BIND(PushButton2, Action);
    QV_BIND(cmdResume, Action);
    QV_BIND(cmdResume2, Action);
    QV_BIND(cmdReport, Action);
    QV_BIND(cmdUnanswered, Action);
    QV_BIND(cmdElephant, Action);
    QV_BIND(cmdPrint, Action);
    QV_BIND(cmdInput, Action);
    QV_BIND(cmdReview, Action);
    QV_BIND(cmdReport2, Action);
    QV_BIND(cmdResume3, Action);
    QV_BIND(cmdFindFast, Action);
}
