// The question-copy panel at the lower right, opened and closed by "Transport": the chapter
// list, the chosen chapter's and the bank's question counts, a coloured status and "Add". It
// also carries "Answer" and "Update Database". txtAddData and txtAddChapter hold the copy's
// numbers and are never shown.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

constexpr unsigned Count = ReadOnly | AlignCenter;

const ControlRow kQuestionCopyPanel[] = {
    // order, control, container, left, top, width, height, visible, text, style
    { 87, C(grpWendlorn),       nullptr,        850, 349, 418, 323, Hidden, nullptr},
    { 88, C(List1),             "grpWendlorn",  867, 418, 238, 242, Shown,  nullptr},
    { 89, C(cmdAdd),            "grpWendlorn", 1111, 610,  69,  20, Shown,  "Add",            Disabled},
    { 90, C(txtSelectChapter),  "grpWendlorn",  867, 389, 238,  23, Shown,  "",               AlignLeft},
    { 91, C(lblChapterName),    "grpWendlorn",  867, 370, 188,  18, Shown,  "Chapter Name",   AlignLeft},
    { 92, C(lblQuestionCount),  "grpWendlorn", 1138, 380, 103,  23, Shown,  "Question Count", AlignRight},
    { 93, C(txtQuestionCount),  "grpWendlorn", 1159, 410,  61,  20, Shown,  "",               Count},
    { 94, C(lblDatabaseCount),  "grpWendlorn", 1130, 442, 117,  18, Shown,  "Database Count", AlignRight},
    { 95, C(txtDatabaseCount),  "grpWendlorn", 1160, 464,  61,  20, Shown,  "",               Count},
    { 96, C(cmdCancel),         "grpWendlorn", 1190, 610,  59,  20, Shown,  "Cancel"},
    { 97, C(txtAddData),        "grpWendlorn", 1075, 360,  96,  17, Hidden, "",               AlignLeft},
    { 98, C(txtAddChapter),     "grpWendlorn",  985, 368,  93,  17, Hidden, "",               AlignLeft},
    { 99, C(txtMessage),        "grpWendlorn", 1114, 499, 142,  26, Shown,  "Choose Chapter", Count},
    {100, C(lblWendlorn),       "grpWendlorn",  856, 349, 184,  20, Shown,  "Wendlorn Upgrade Module", AlignLeft},
    {101, C(cmdAnswer),         "grpWendlorn", 1179, 576,  77,  20, Shown,  "Answer"},
    // Five points above its designed top, so that the search field below it leaves it whole.
    {102, C(cmdUpdateDatabase), "grpWendlorn", 1120, 633, 130,  20, Shown,  "Update Database"},
};

}  // namespace

ControlGroup frmMain::QuestionCopyGroup()
{
    return {rows(kQuestionCopyPanel), {}, &frmMain::BindQuestionCopy};
}

void frmMain::BindQuestionCopy()
{
    // The status keeps white text; its background tells the state, red until a chapter is chosen.
    txtMessage->SetTextColor(QColor(255, 255, 255));
    txtMessage->SetBackColor(QColor(255, 0, 0));
    cmdCancel->SetCancel(true);

    QV_BIND(List1, Change);
    QV_BIND(cmdAdd, Action);
    QV_BIND(cmdCancel, Action);
    QV_BIND(cmdAnswer, Action);
    QV_BIND(cmdUpdateDatabase, Action);
}
