// The status bar along the bottom edge, the score panel at the top right and "Cheat" below it.
// Several of the bar's labels are state as well as display (txtOption, txtTimer2, lblDate,
// lblTime, lblX, lblState, txtSet, lblB); their designed texts are placeholders until the
// window opens.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

constexpr unsigned BarCaption = AlignCenter;                  // the bar's plain labels
constexpr unsigned Value = Bold | AlignCenter;             // the bar's bold labels
constexpr unsigned Counter = ReadOnly | AlignRight;        // the score panel's fields

const ControlRow kStatusBar[] = {
    // order, control, container, left, top, width, height, visible, text, style
    { 3, C(GroupBox1),    nullptr,         2,  718, 1278,  39, Shown, nullptr},
    { 4, C(GroupBox3),    "GroupBox1",   467,  727,   48,  25, Shown, nullptr},
    { 5, C(txtTimer2),    "GroupBox3",   471,  732,   44,  17, Shown, "00:00",            Value},
    { 6, C(ProgressBar1), "GroupBox1",   228,  733,  219,  11, Shown, nullptr},
    { 7, C(GroupBox4),    "GroupBox1",    15,  727,  201,  25, Shown, nullptr},
    { 8, C(txtOption),    "GroupBox4",    20,  732,  186,  16, Shown, "",                 BarCaption},
    { 9, C(GroupBox5),    "GroupBox1",   532,  727,  392,  25, Shown, nullptr},
    {10, C(txtDate),      "GroupBox5",   540,  732,  186,  16, Shown, "",                 BarCaption},
    {11, C(lblTime),      "GroupBox5",   829,  732,   87,  18, Shown, "lblTime",          Bold | AlignRight},
    {12, C(lblDate),      "GroupBox5",   641,  732,  213,  16, Shown, "lblDate",          Bold | AlignLeft},
    {13, C(lbl2),         "GroupBox5",   540,  732,   98,  16, Shown, "Session Start: ",  Value},
    {14, C(PopupArrow1),  "GroupBox1",   457,  734,   11,  13, Shown, nullptr,            FacingUp},
    {15, C(PopupArrow2),  "GroupBox1",   519,  734,   10,  16, Shown, nullptr,            FacingDown},
    {16, C(GroupBox6),    "GroupBox1",   926,  727,  133,  25, Shown, nullptr},
    {17, C(lblCovemark),  "GroupBox6",   929,  732,  126,  16, Shown, "Covemark Software", BarCaption},
    {18, C(GroupBox8),    "GroupBox1",  1065,  727,   41,  25, Shown, nullptr},
    {19, C(lblX),         "GroupBox8",  1074,  732,   24,  16, Shown, "",                 Value},
    {20, C(GroupBox7),    "GroupBox1",  1110,  727,   75,  24, Shown, nullptr},
    {21, C(lblState),     "GroupBox7",  1114,  732,   65,  16, Shown, "Locked",           Value | Wrapping},
    {22, C(txtSet),       "GroupBox1",  1233,  730,   33,  16, Shown, "txtSet",           BarCaption},
    {23, C(lblB),         "GroupBox1",  1191,  732,   33,  16, Shown, "B",                Value},

    // The score panel, and "Cheat", which lies on the window so that hiding the panel
    // leaves it as it is.
    {27, C(grp1),         nullptr,       979,    1,  289,  59, Shown, nullptr},
    {28, C(txtCorrect),   "grp1",        989,   27,   60,  20, Shown, "",                 Counter},
    {29, C(lblScore),     "grp1",       1204,    7,   48,  20, Shown, "Score",            BarCaption},
    {30, C(lblCount2),    "grp1",       1138,    7,   48,  20, Shown, "Count",            BarCaption},
    {31, C(lblIncorrect), "grp1",       1065,    7,   58,  20, Shown, "Incorrect",        AlignLeft},
    {32, C(lblCorrect),   "grp1",        994,    7,   48,  20, Shown, "Correct",          BarCaption},
    {33, C(txtScore),     "grp1",       1201,   27,   54,  20, Shown, "",                 Counter},
    {34, C(txtCount1),    "grp1",       1135,   27,   54,  20, Shown, "",                 Counter},
    {35, C(txtIncorrect), "grp1",       1067,   27,   54,  20, Shown, "",                 Counter},
    {53, C(cmdCheat),     nullptr,      1131,   58,  134,  19, Shown, "Cheat"},
};

}  // namespace

ControlGroup frmMain::StatusBarGroup()
{
    return {rows(kStatusBar), {}, &frmMain::BindStatusBar};
}

void frmMain::BindStatusBar()
{
    QV_BIND(GroupBox1, KeyDown);
    QV_BIND(PopupArrow1, MouseDown);
    QV_BIND(PopupArrow2, MouseDown);
    QV_BIND(lblState, MouseDown);
    QV_BIND(cmdCheat, Action);
}
