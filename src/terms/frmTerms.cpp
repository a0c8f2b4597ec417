// The glossary window's record and its controls, in their designed order (later ones lie above
// earlier ones where they overlap).

#include "terms/frmTerms.h"

#include "framework/Keys.h"
#include "framework/Visibility.h"
#include "shell/BundlePictures.h"

#include <type_traits>

namespace {

// The term and definition fields: spell-checked, no horizontal scrolling. The term is one line:
// Return and Enter type nothing into it.
void styleEntryField(MagicSpellerTA* field, bool multiline)
{
    field->SetStyled(true);
    field->SetScrollbarHorizontal(false);
    field->SetScrollbarVertical(multiline);
    field->SetSingleLine(!multiline);
    if (!multiline)
        field->MagicSpellerTA_KeyDown = [](const QString& key) { return key == keys::Return; };
}

}  // namespace

void frmTerms::Layout()
{
    WindowRecord record{QStringLiteral("Terminology Library"), 1115, 566};
    record.minimumSize = {64, 64};
    record.maximumSize = {32000, 32000};
    record.backColor = Qt::white;
    ApplyRecord(record);
}

// Creates the control of a member under the member's name; the member's type is its class.
void frmTerms::CreateControls()
{
    QV_PLACE(List1, nullptr, 351, 135, 282, 334, Shown);
    List1->SetScrollbarVertical(true);

    QV_PLACE(txtDef, nullptr, 665, 135, 311, 320, Shown);
    styleEntryField(txtDef, true);
    QV_PLACE(txtTerm, nullptr, 665, 94, 311, 24, Shown);
    styleEntryField(txtTerm, false);

    QV_PLACE(cmdExit, nullptr, 996, 483, 71, 20, Shown)->SetText(QStringLiteral("Exit"));
    QV_PLACE(txtK, nullptr, 6, 0, 291, 25, Hidden)->SetText(QStringLiteral("txtK"));

    QV_PLACE(Canvas1, nullptr, 41, 97, 241, 430, Shown);
    // The term and its definition cover the picture panel with their white: its picture would
    // show only as a strip between them and a box round "Read".
    Canvas1->SetAcceptFocus(false);
    QV_PLACE(cmdRead, Canvas1, 129, 478, 65, 20, Shown)->SetText(QStringLiteral("Read"));

    QV_PLACE(lblTerm, nullptr, 20, 48, 298, 60, Shown)->SetText(QStringLiteral("Untitled"));
    lblTerm->SetTextSize(25);
    lblTerm->SetAlignment(TextAlign::Center);
    lblTerm->SetMultiline(true);
    lblTerm->SetOpaque(true);
    QV_PLACE(lblDef, nullptr, 27, 129, 298, 322, Shown);
    lblDef->SetTextSize(20);
    lblDef->SetAlignment(TextAlign::Left);
    lblDef->SetMultiline(true);
    lblDef->SetOpaque(true);

    QV_PLACE(GroupBox1, nullptr, 665, 467, 305, 53, Shown);
    QV_PLACE(cmdUnlock, GroupBox1, 677, 483, 61, 20, Shown)->SetText(QStringLiteral("Unlock"));
    QV_PLACE(cmdNew, GroupBox1, 750, 483, 63, 20, Shown)->SetText(QStringLiteral("New"));
    QV_PLACE(cmdSave, GroupBox1, 825, 483, 61, 20, Shown)->SetText(QStringLiteral("Update"));
    QV_PLACE(cmdDelete, GroupBox1, 898, 483, 59, 20, Shown)->SetText(QStringLiteral("Delete"));
    setEditButtons(false, false, false);

    QV_PLACE(txtLook, nullptr, 301, 0, 61, 22, Hidden)->SetText(QStringLiteral("txtLook"));
    QV_PLACE(Canvas2, nullptr, 551, 7, 271, 83, Shown);
    Canvas2->SetBackdrop(bundle::_x_Terminology());
    Canvas2->SetAcceptFocus(false);
    QV_PLACE(cmdCreate, nullptr, 415, 483, 155, 21, Shown)->SetText(QStringLiteral("Create Custom Test"));

    QV_PLACE(txtCount, nullptr, 994, 95, 62, 24, Shown);
    txtCount->SetReadOnly(true);
    txtCount->SetAlignment(TextAlign::Right);
    QV_PLACE(StaticText1, nullptr, 1004, 71, 42, 22, Shown)->SetText(QStringLiteral("Count"));
    StaticText1->SetAlignment(TextAlign::Left);

    // "Paste" is never shown.
    QV_PLACE(PushButton1, nullptr, 998, 526, 69, 20, Hidden)->SetText(QStringLiteral("Paste"));
    QV_PLACE(txtSearch, nullptr, 351, 94, 282, 24, Shown);
    QV_PLACE(lblSearch, nullptr, 351, 68, 122, 22, Shown)->SetText(QStringLiteral("Search"));
    lblSearch->SetAlignment(TextAlign::Left);

    // Search first; the picture panel's "Read" comes after the designed stops.
    SetTabIndexes({{"txtSearch", 0}, {"txtTerm", 1}, {"List1", 2}, {"txtDef", 3}, {"cmdExit", 4}, {"GroupBox1", 5},
                   {"cmdUnlock", 0}, {"cmdNew", 1}, {"cmdSave", 2}, {"cmdDelete", 3}, {"cmdCreate", 6},
                   {"txtCount", 7}, {"Canvas1", 8}});

    QV_BIND(List1, Change);
    QV_BIND(txtDef, KeyUp);
    QV_BIND(txtDef, TextEdited);
    QV_BIND(txtTerm, KeyUp);
    QV_BIND(txtTerm, TextEdited);
    QV_BIND(cmdExit, Action);
    QV_BIND(cmdRead, Action);
    QV_BIND(GroupBox1, KeyDown);
    QV_BIND(cmdUnlock, Action);
    QV_BIND(cmdNew, Action);
    QV_BIND(cmdSave, Action);
    QV_BIND(cmdDelete, Action);
    QV_BIND(cmdCreate, Action);
    QV_BIND(PushButton1, Action);
    QV_BIND(txtSearch, KeyUp);
    QV_BIND(lblSearch, MouseDown);
}


void frmTerms::setEditButtons(bool newOn, bool saveOn, bool deleteOn)
{
    cmdNew->SetEnabled(newOn);
    cmdSave->SetEnabled(saveOn);
    cmdDelete->SetEnabled(deleteOn);
}
