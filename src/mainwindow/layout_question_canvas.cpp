// The question canvas: the question and its four choices on the skin's canvas picture, each
// choice with its radio button and letter. The four small canvases radA to radD are never
// shown: they keep the chosen letter as a picture (radOn for it, radOff for the others).
// The five text areas are read-only in a drill; unlocking the bank makes them the editor.

#include "mainwindow/control_table.h"

#include "shell/BundlePictures.h"

using namespace mainwindow;

namespace {

constexpr unsigned Letter = Bold | AlignLeft | Opaque;
constexpr int LetterSize = 20;
constexpr unsigned QuestionText = ReadOnly | Styled | VerticalScroll | NoBorder;

const ControlRow kQuestionCanvas[] = {
    // order, control, container, left, top, width, height, visible, text, style, text size, help tag, backdrop
    {107, C(GroupBox14),  nullptr,        14,  67, 828, 562, Shown,  nullptr},
    {108, C(Canvas1),     "GroupBox14",   24,  78, 808, 542, Shown,  nullptr, NoFocus, 0, nullptr, bundle::_x_Bluffc},
    {109, C(lblA),        "Canvas1",      63, 195,  17,  37, Shown,  "A", Letter, LetterSize},
    {110, C(lblB1),       "Canvas1",      63, 293,  17,  37, Shown,  "B", Letter, LetterSize},
    {111, C(lblC),        "Canvas1",      63, 393,  17,  37, Shown,  "C", Letter, LetterSize},
    {112, C(optC),        "Canvas1",      39, 397,  21,  28, Shown,  ""},
    {113, C(lblD),        "Canvas1",      63, 495,  17,  37, Shown,  "D", Letter, LetterSize},
    {114, C(optD),        "Canvas1",      39, 500,  21,  28, Shown,  ""},
    {115, C(optA),        "Canvas1",      39, 201,  23,  28, Shown,  ""},
    {116, C(optB),        "Canvas1",      39, 298,  22,  28, Shown,  ""},
    {117, C(radB),        "Canvas1",      38, 258,  22,  21, Hidden, nullptr, NoFocus, 0, nullptr, bundle::_x_radOff},
    {118, C(radC),        "Canvas1",      38, 370,  22,  21, Hidden, nullptr, NoFocus, 0, nullptr, bundle::_x_radOff},
    {119, C(radD),        "Canvas1",      40, 462,  22,  21, Hidden, nullptr, NoFocus, 0, nullptr, bundle::_x_radOff},
    {120, C(radA),        "Canvas1",      33, 169,  22,  21, Hidden, nullptr, NoFocus, 0, nullptr, bundle::_x_radOff},
    {121, C(txtA),        "Canvas1",      88, 208, 735,  95, Shown,  "", QuestionText},
    {122, C(txtB),        "Canvas1",      88, 305, 735,  95, Shown,  "", QuestionText},
    {123, C(txtC),        "Canvas1",      88, 405, 735,  95, Shown,  "", QuestionText},
    {124, C(txtD),        "Canvas1",      88, 507, 735,  95, Shown,  "", QuestionText},
    {125, C(txtQuestion), "Canvas1",      47,  90, 776, 106, Shown,  "", QuestionText},
};

}  // namespace

ControlGroup frmMain::QuestionCanvasGroup()
{
    return {rows(kQuestionCanvas), {}, &frmMain::BindQuestionCanvas};
}

void frmMain::BindQuestionCanvas()
{
    QV_BIND(lblA, MouseDown);
    QV_BIND(lblB1, MouseDown);
    QV_BIND(lblC, MouseDown);
    QV_BIND(lblD, MouseDown);
    QV_BIND(lblB1, KeyDown);
    QV_BIND(lblC, KeyDown);
    QV_BIND(optC, Action);
    QV_BIND(lblD, KeyDown);
    QV_BIND(optD, Action);
    QV_BIND(optA, Action);
    QV_BIND(optB, Action);
    QV_BIND(radB, MouseDown);
    QV_BIND(radC, MouseDown);
    QV_BIND(radD, MouseDown);
    QV_BIND(radA, MouseDown);
    // txtC marks its misspelt words only as the user types, as designed: it has no focus handler.
    QV_BIND(txtA, GotFocus);
    QV_BIND(txtA, MagicSpellerTA_KeyDown);
    QV_BIND(txtB, GotFocus);
    QV_BIND(txtB, MagicSpellerTA_KeyDown);
    QV_BIND(txtC, MagicSpellerTA_KeyDown);
    QV_BIND(txtD, GotFocus);
    QV_BIND(txtD, MagicSpellerTA_KeyDown);
    QV_BIND(txtQuestion, GotFocus);
    QV_BIND(txtQuestion, MagicSpellerTA_KeyDown);
}
