// The saved-session panel over the question area: the list of Saved Sessions (one row per
// session), the chosen session's number and chapter, and "Load", "Delete", "Delete All" and
// "Cancel". "Old Load" and txtLook lie in the panel but are never shown.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

const ControlRow kSessionsPanel[] = {
    // order, control, container, left, top, width, height, visible, text, style
    {183, C(CanRecall),    nullptr,      2,  74, 840, 556, Hidden, nullptr,        NoFocus},
    {184, C(cmdOldLoad),   "CanRecall",  360, 532,  87,  20, Hidden, "Old Load",     Disabled},
    {185, C(cmdDelete2),   "CanRecall",  367, 571,  70,  20, Shown,  "Delete",       Disabled},
    {186, C(cmdCancel2),   "CanRecall",  717, 571,  68,  20, Shown,  "Cancel"},
    {187, C(cmdDeleteAll), "CanRecall",  492, 571,  79,  20, Shown,  "Delete All"},
    {188, C(txtID),        "CanRecall",   37, 112,  49,  22, Shown,  "",             ReadOnly | AlignLeft},
    {189, C(txtChapter2),  "CanRecall",   98, 112, 401,  21, Shown,  "",             AlignLeft},
    {190, C(staID),        "CanRecall",   37,  93,  42,  20, Shown,  "ID",           AlignLeft | Opaque},
    {191, C(sta15),        "CanRecall",   96,  93, 169,  20, Shown,  "Chapter Name", AlignLeft | Opaque},
    // 192 to 194 are Timer3, Timer4 and Timer5.
    {195, C(txtLook),      "CanRecall",   51, 521,  96,  19, Hidden, ""},
    {196, C(cmdLoad),      "CanRecall",  273, 571,  70,  20, Shown,  "Load",         Disabled},
    {197, C(GroupBox15),   "CanRecall",   37, 145, 736, 375, Shown,  ""},
    {198, C(List2),        "GroupBox15",  61, 165, 700, 335, Shown,  nullptr},
};

}  // namespace

ControlGroup frmMain::SessionsPanelGroup()
{
    return {rows(kSessionsPanel), {}, &frmMain::BindSessionsPanel};
}

void frmMain::BindSessionsPanel()
{
    for (Label* caption : {staID, sta15})
        caption->SetTextColor(QColor(0, 0, 0));

    // The headings are written each time the panel opens. The five columns are wider than the
    // list: the fifth, the score, ends at the list's right edge and reads whole, and the chapter
    // gives up what it needs.
    List2->SetColumnCount(5);
    List2->SetColumnWidths({30, 75, 200, 340, 600});
    List2->SetHasHeading(true);
    List2->SetScrollbarVertical(true);

    QV_BIND(CanRecall, MouseEnter);
    QV_BIND(cmdOldLoad, Action);
    QV_BIND(cmdDelete2, Action);
    QV_BIND(cmdCancel2, Action);
    QV_BIND(cmdDeleteAll, Action);
    QV_BIND(cmdLoad, Action);
    QV_BIND(List2, Change);
    QV_BIND(List2, MouseEnter);
    QV_BIND(List2, DoubleClick);
}
