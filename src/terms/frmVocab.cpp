// The vocabulary test builder's record and its controls, in their designed order.

#include "terms/frmVocab.h"

#include "framework/Visibility.h"
#include "shell/BundlePictures.h"

#include <type_traits>

namespace {

// Builds the vocabulary test window from fixed positions and wires its events. Layout gives the
// window its backdrop, title and size; CreateControls places the controls, gives them their
// starting texts and settings, and ends by binding the handlers. The control members are null
// until they are placed, so a control must be placed before it serves as a parent, is configured
// or is bound.
void centred(Label* label, const QString& text)
{
    label->SetText(text);
    label->SetAlignment(TextAlign::Center);
}

}  // namespace

void frmVocab::Layout()
{
    SetBackdrop(bundle::_x_White());
    WindowRecord record{QStringLiteral("Create Vocabulary Test"), 703, 511};
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

void frmVocab::CreateControls()
{
    QV_PLACE(GroupBox1, nullptr, 40, 40, 623, 434, Shown);
    QV_PLACE(Canvas1, GroupBox1, 271, 48, 173, 54, Shown);
    Canvas1->SetBackdrop(bundle::_x_vocabulary());
    Canvas1->SetAcceptFocus(false);

    // The label shares its centre with the field below it: 54 + 83 / 2 and 67 + 57 / 2 both give
    // 95.5, so moving one means moving the other.
    centred(QV_PLACE(StaticText1, GroupBox1, 54, 59, 83, 18, Shown), QStringLiteral("Word Count"));
    QV_PLACE(txtCountWords, GroupBox1, 67, 78, 57, 24, Shown);
    centred(QV_PLACE(StaticText3, GroupBox1, 162, 78, 75, 22, Shown), QStringLiteral("Database"));
    centred(QV_PLACE(StaticText4, GroupBox1, 447, 80, 106, 17, Shown), QStringLiteral("Custom Test"));
    centred(QV_PLACE(StaticText2, GroupBox1, 561, 59, 83, 18, Shown), QStringLiteral("Count"));
    QV_PLACE(txtCount, GroupBox1, 574, 78, 57, 24, Shown)->SetText(QStringLiteral("0"));
    txtCount->SetAlignment(TextAlign::Right);

    QV_PLACE(List1, GroupBox1, 67, 107, 269, 306, Shown);
    List1->SetScrollbarVertical(true);
    List1->SetEnableDrag(true);
    QV_PLACE(List2, GroupBox1, 366, 108, 269, 305, Shown);
    List2->SetScrollbarVertical(true);
    List2->SetEnableDrag(true);
    List2->SetEnableDragReorder(true);

    QV_PLACE(cmdPirint, GroupBox1, 67, 432, 98, 20, Shown)->SetText(QStringLiteral("Print"));
    QV_PLACE(cmdClear, GroupBox1, 366, 432, 101, 20, Shown)->SetText(QStringLiteral("Clear List"));
    QV_PLACE(cmdHelp, GroupBox1, 508, 433, 58, 20, Shown)->SetText(QStringLiteral("Help"));
    QV_PLACE(cmdExit, GroupBox1, 574, 432, 57, 21, Shown)->SetText(QStringLiteral("Exit"));

    // The hidden fields keep working text for the handlers and have no place of their own in the
    // layout. txtDef2, for instance, spans 393 to 587 across and 445 to 480 down, over the lower
    // edge of "Clear List" and "Help", so showing it would cover them.
    QV_PLACE(txtK, nullptr, 0, -3, 239, 19, Hidden)->SetText(QStringLiteral("txtK"));
    QV_PLACE(txtCheck, nullptr, 251, 7, 155, 21, Hidden);
    QV_PLACE(txtTerms2, nullptr, 393, 457, 173, 26, Hidden);
    QV_PLACE(txtDef2, nullptr, 393, 445, 194, 35, Hidden);
    QV_PLACE(txtTerms1, txtDef2, 393, 446, 146, 30, Hidden);
    QV_PLACE(txtDef1, nullptr, 380, 442, 146, 41, Hidden);

    QV_BIND(List1, Open);
    QV_BIND(List1, Change);
    QV_BIND(List1, DoubleClick);
    QV_BIND(List2, Change);
    QV_BIND(List2, DoubleClick);
    QV_BIND(cmdClear, Action);
    QV_BIND(cmdPirint, Action);
    QV_BIND(cmdExit, Action);
    QV_BIND(cmdHelp, Action);
}

