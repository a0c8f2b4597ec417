// The row above the button bars: "Answer", the speech group with the voice-assist switch, and
// the buttons for what a question carries (picture, video, teaching text) and for editing it.
// Two hidden controls belong to them: the picture canvas Canvas4, laid over the top left
// corner by "P", and the movie player mov1, shown by "V". Created late, both lie above
// everything created before them.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

const ControlRow kAnswerMedia[] = {
    // order, control, container, left, top, width, height, visible, caption, style, text size, help tag
    {151, C(cmdAnswer2), nullptr,        15, 640,  66, 20, Hidden, "Answer"},
    {152, C(GroupBox12), nullptr,        93, 631, 128, 40, Shown,  nullptr},
    {153, C(cmdRead),    "GroupBox12",  102, 641,  50, 20, Shown,  "Read",  Plain, 0, "Reads question out loud"},
    {154, C(cmdStop),    "GroupBox12",  162, 641,  49, 20, Shown,  "Stop",  Plain, 0, "Stops speech"},
    {155, C(chkSpeak),   nullptr,       228, 645,  18, 15, Shown,  ""},
    {156, C(lblSpeak),   nullptr,       248, 643, 109, 17, Shown,  "Use Voice Assist", Bold | AlignLeft | Opaque},
    {159, C(cmdPicture), nullptr,       542, 640,  26, 20, Shown,  "P",     Plain, 0, "Shows stored picture"},
    {160, C(cmdVideo),   nullptr,       580, 640,  26, 20, Shown,  "V",     Plain, 0, "Shows stored video"},
    {161, C(cmdTeach2),  nullptr,       618, 640,  26, 20, Hidden, "T",     Plain, 0,
     "Speaks information stored in Teach Mode"},
    {162, C(cmdImage),   nullptr,       655, 640,  62, 20, Hidden, "Images"},
    {163, C(cmdSpell),   nullptr,       725, 640,  57, 20, Hidden, "Spell"},
    {164, C(cmdTeach),   nullptr,       788, 640,  54, 20, Hidden, "Teach", DefaultButton},
    {200, C(Canvas4),    nullptr,        11,   1, 109, 90, Hidden, nullptr, NoFocus},
    {203, C(mov1),       nullptr,         2,   3,  53, 44, Hidden, nullptr},
};

}  // namespace

ControlGroup frmMain::AnswerMediaGroup()
{
    return {rows(kAnswerMedia), {}, &frmMain::BindAnswerMedia};
}

void frmMain::BindAnswerMedia()
{
    QV_BIND(cmdAnswer2, Action);
    QV_BIND(cmdRead, Action);
    QV_BIND(cmdStop, Action);
    QV_BIND(lblSpeak, MouseDown);
    QV_BIND(cmdPicture, Action);
    QV_BIND(cmdVideo, Action);
    QV_BIND(cmdTeach2, Action);
    QV_BIND(cmdImage, Action);
    QV_BIND(cmdSpell, Action);
    QV_BIND(cmdTeach, Action);
    QV_BIND(Canvas4, MouseDown);
}
