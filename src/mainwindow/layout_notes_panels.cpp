// The notes panel and the memories panel at the right, both created hidden and shown together
// by "Notes", and "Copy" beside them on the window. The fields mirror columns of the shown
// question; txtRemember, StaticText14 and txtPrintBox are never shown.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

constexpr unsigned Memory = ReadOnly | AlignCenter;
constexpr unsigned Caption = AlignLeft | Wrapping;

const ControlRow kNotesPanels[] = {
    // order, control, container, left, top, width, height, visible, text, style
    { 36, C(grp2),             nullptr,      851, 246, 348,  91, Hidden, nullptr},
    { 37, C(txtX),             "grp2",      1073, 251,  26,  21, Shown,  "",         Memory},
    { 38, C(txtElephant),      "grp2",      1073, 278,  26,  21, Shown,  "",         Memory},
    { 39, C(txtSnoop),         "grp2",      1073, 305,  26,  21, Shown,  "",         Memory},
    { 40, C(sta11),            "grp2",       866, 251, 197,  15, Shown,  "Question Memory/High Scores", Caption},
    { 41, C(sta12),            "grp2",       866, 278, 114,  15, Shown,  "Elephant Memory", Caption},
    { 42, C(lblSnoop),         "grp2",       866, 305,  84,  15, Shown,  "Snoop",    Caption},
    { 43, C(txtRemember),      "grp2",       995, 299,  26,  21, Hidden, "",         ReadOnly | AlignLeft},
    { 44, C(StaticText14),     "grp2",       866, 332,  87,  23, Hidden, "Remember", Caption},
    { 45, C(cmdClearSnoop),    "grp2",      1119, 307,  52,  18, Shown,  "Clear"},
    { 46, C(cmdClearMemory),   "grp2",      1119, 253,  52,  18, Shown,  "Clear"},
    { 47, C(cmdClearElephant), "grp2",      1119, 280,  52,  18, Shown,  "Clear"},

    { 84, C(grpNotes),         nullptr,      851,  67, 411, 172, Hidden, nullptr},
    { 85, C(txtPrintBox),      "grpNotes",  1107, 218, 194,   8, Hidden, "",         VerticalScroll},
    { 86, C(txtNotes),         "grpNotes",   861,  79, 389, 147, Shown,  "",
      Styled | VerticalScroll | NoBorder | ReadOnly},

    {201, C(cmdCopy),          nullptr,     1208, 228,  57,  20, Hidden, "Copy"},
};

}  // namespace

ControlGroup frmMain::NotesPanelsGroup()
{
    return {rows(kNotesPanels), {}, &frmMain::BindNotesPanels};
}

void frmMain::BindNotesPanels()
{
    QV_BIND(cmdClearSnoop, Action);
    QV_BIND(cmdClearMemory, Action);
    QV_BIND(cmdClearElephant, Action);
    QV_BIND(txtNotes, MagicSpeller_ConstructContextualMenu);
    QV_BIND(txtNotes, MagicSpellerTA_KeyDown);
    QV_BIND(cmdCopy, Action);
}
