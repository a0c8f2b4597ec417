// The random-test panel over the question area: the chapters of the bank on the left, the
// chapters chosen for the test on the right, the number of chapters chosen and of questions
// wanted, "Create Test", "Clear Box", "Cancel" and the spoken "Help". Created hidden; the
// Questions menu opens it and the never-shown cmdLoadList fills it.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

const ControlRow kRandomPanel[] = {
    // order, control, container, left, top, width, height, visible, text, style
    {126, C(canChapters), nullptr,       2,  63, 840, 557, Hidden, nullptr, NoFocus},
    {127, C(cmdLoadList), "canChapters", 159, 552, 132, 23, Hidden, "cmdLoadList"},
    {128, C(cmdCancel1),  "canChapters", 744, 519,  66, 20, Shown,  "Cancel"},
    {129, C(cmdClear),    "canChapters", 630, 519,  78, 20, Shown,  "Clear Box"},
    {130, C(cmdCreate),   "canChapters", 480, 519,  98, 20, Shown,  "Create Test", DefaultButton},
    {131, C(txtNum),      "canChapters", 411, 517,  43, 22, Shown,  "",            AlignCenter},
    {132, C(staQ),        "canChapters", 205, 517, 208, 20, Shown,  "Enter Number Of Questions -->", AlignLeft | Opaque},
    {133, C(cmdHelp),     "canChapters",  34, 521,  66, 20, Shown,  "Help"},
    {134, C(List12),      "canChapters", 345, 138, 285, 368, Shown, nullptr},
    {135, C(List11),      "canChapters",  46, 136, 285, 370, Shown, nullptr},
    {136, C(txtCount2),   "canChapters", 637, 138,  41, 21, Shown,  "",            AlignRight},
    {137, C(staC),        "canChapters", 637, 118,  96, 21, Shown,  "Count:",      AlignLeft | Opaque},
    {138, C(staI),        "canChapters", 349, 112, 259, 23, Shown,  "Chapters To Include In Random Test", AlignLeft | Opaque},
    {139, C(txtList),     "canChapters", 185, 105,  94, 19, Hidden, "",            AlignLeft},
    {140, C(staChap),     "canChapters",  40, 112, 224, 21, Shown,  "Available Chapters", AlignLeft | Opaque},
};

}  // namespace

ControlGroup frmMain::RandomPanelGroup()
{
    return {rows(kRandomPanel), {}, &frmMain::BindRandomPanel};
}

void frmMain::BindRandomPanel()
{
    // Escape closes the panel while it shows.
    cmdCancel1->SetCancel(true);
    for (ListBox* list : {List11, List12}) {
        list->SetScrollbarVertical(true);
        list->SetEnableDrag(true);   // rows may be dragged out; nothing reorders them
    }

    QV_BIND(cmdLoadList, Action);
    QV_BIND(cmdCancel1, Action);
    QV_BIND(cmdClear, Action);
    QV_BIND(cmdCreate, Action);
    QV_BIND(txtNum, KeyDown);
    QV_BIND(cmdHelp, Action);
    QV_BIND(List12, DropObject);
    QV_BIND(List12, Open);
    QV_BIND(List12, Change);
    QV_BIND(List12, DoubleClick);
    QV_BIND(List12, MouseEnter);
    QV_BIND(List11, DoubleClick);
    QV_BIND(List11, Change);
    QV_BIND(List11, MouseEnter);
}
