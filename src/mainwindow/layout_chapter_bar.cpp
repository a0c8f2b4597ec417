// The chapter bar along the top: the shown question's chapter, numbers and level, the sizes
// of the loaded set and of the bank, the chapter pop-up and "Type", which opens the font
// panel. Every label stands above its field; the fields are filled by code only.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

constexpr unsigned Mirror = ReadOnly;

const ControlRow kChapterBar[] = {
    // order, control, container, left, top, width, height, visible, text, style
    {64, C(GroupBox13),  nullptr,        15,  1, 945, 59, Shown,  nullptr},
    {65, C(lblChapter),  "GroupBox13",   20,  5, 100, 20, Shown,  "Chapter",                 AlignLeft | Opaque},
    {66, C(txtChapter),  "GroupBox13",   27, 27, 316, 22, Shown,  "",                        Mirror},
    {67, C(lblChapter1), "GroupBox13",  342,  5,  68, 20, Shown,  "Question #",              AlignLeft | Opaque},
    {68, C(txtQNUM),     "GroupBox13",  351, 27,  54, 22, Shown,  "",                        Mirror | AlignRight},
    {69, C(lblChapter2), "GroupBox13",  403,  6, 100, 20, Shown,  "Database #",              AlignCenter | Opaque},
    {70, C(txtCall),     "GroupBox13",  414, 27,  69, 22, Shown,  "",                        Mirror | AlignCenter},
    {71, C(lblChapter3), "GroupBox13",  519,  6, 174, 20, Shown,  "Select Another Chapter",  AlignCenter | Opaque},
    {72, C(txtLevel),    "GroupBox13",  769, 27,  36, 22, Shown,  "",                        Mirror | AlignCenter},
    {73, C(lblLevel),    "GroupBox13",  770,  7,  34, 20, Shown,  "Level",                   AlignLeft | Opaque},
    {74, C(txtCount),    "GroupBox13",  817, 27,  53, 22, Shown,  "",                        Mirror | AlignRight},
    {75, C(lblCount),    "GroupBox13",  820,  7,  49, 20, Shown,  "Count",                   AlignLeft | Opaque},
    {76, C(txtSqlCall),  "GroupBox13",  887, 27,  54, 22, Shown,  "",                        Mirror | AlignCenter},
    {77, C(lblTCount),   "GroupBox13",  873,  6,  80, 20, Shown,  "Total Count",             AlignLeft | Opaque},
    {78, C(lblFont),     "GroupBox13",  700,  7,  57, 20, Shown,  "Type",                    AlignRight | Opaque},
    {79, C(txtIDKey),    "GroupBox13",  145, 38, 172, 22, Hidden, "txtIDKey"},
    {80, C(cmb1),        "GroupBox13",  488, 28, 269, 20, Shown,  "List Of Chapters"},
};

}  // namespace

ControlGroup frmMain::ChapterBarGroup()
{
    return {rows(kChapterBar), {}, &frmMain::BindChapterBar};
}

void frmMain::BindChapterBar()
{
    QV_BIND(txtLevel, KeyDown);
    QV_BIND(txtLevel, KeyUp);
    QV_BIND(lblFont, MouseDown);
    QV_BIND(cmb1, Change);
}
