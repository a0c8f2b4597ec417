// The review notes window's record, its controls in their designed order (later ones lie above
// earlier ones where they overlap), its opening and its display.

#include "terms/frmReview.h"

#include "framework/Keys.h"
#include "framework/Visibility.h"
#include "shell/BundlePictures.h"

#include <type_traits>

namespace {

// The note that presents the window as a feature still being tried out.
const QString kBetaNote = QStringLiteral(
    "This is a new feature we may be adding to our software.  It's called Chapter Review.  It basically reviews all "
    "the material in which we formulated questions from, in a narrative form. You can read it to yourself, or the "
    "computer can read it out loud to you.\r\r"
    "We have three chapters completed.  E-Mail me at support@covemark.example.org if you think this is a usefull "
    "feature and would like us to complete the other chapters.\r\r"
    "Sincerely,\r\r"
    "Morgan Tessaly\r"
    "President, Covemark Software");

// The chapter-name and text areas: plain text on one line, spell-checked, scrolling
// vertically only. Return and Enter type nothing into them.
void styleNoteField(MagicSpellerTA* field)
{
    field->SetStyled(false);
    field->SetScrollbarHorizontal(false);
    field->SetScrollbarVertical(true);
    field->MagicSpellerTA_KeyDown = [](const QString& key) { return key == keys::Return; };
}

Label* styleLabel(Label* label, int size, bool bold, TextAlign align, bool multiline)
{
    label->SetTextSize(size);
    label->SetBold(bold);
    label->SetAlignment(align);
    label->SetMultiline(multiline);
    label->SetOpaque(true);
    return label;
}

}  // namespace

void frmReview::Layout()
{
    WindowRecord record{QStringLiteral("Covemark Chapter Review"), 1115, 566};
    record.minimumSize = {64, 64};
    record.maximumSize = {32000, 32000};
    record.maximizeBox = false;
    record.resizable = false;
    record.backColor = Qt::white;
    ApplyRecord(record);
}

// Creates the control of a member under the member's name; the member's type is its class.
void frmReview::CreateControls()
{
    QV_PLACE(List1, nullptr, 29, 35, 282, 329, Shown);
    List1->SetScrollbarVertical(true);

    QV_PLACE(txtDef, nullptr, 593, 48, 32, 32, Shown);
    styleNoteField(txtDef);
    QV_PLACE(txtTerm, nullptr, 591, 18, 32, 32, Shown);
    styleNoteField(txtTerm);
    // Designed inside the chapter-name area but placed beyond it; it shows on the window as
    // the caption of the count.
    QV_PLACE(StaticText1, nullptr, 917, 18, 42, 13, Shown)->SetText(QStringLiteral("Count"));
    StaticText1->SetAlignment(TextAlign::Left);
    StaticText1->SetOpaque(true);

    QV_PLACE(txtK, nullptr, 6, 0, 291, 25, Hidden)->SetText(QStringLiteral("txtK"));
    QV_PLACE(Canvas1, nullptr, 329, 47, 241, 430, Shown);
    Canvas1->SetBackdrop(bundle::_x_lighthouseTerms2());
    Canvas1->SetAcceptFocus(false);

    QV_PLACE(lblTerm, nullptr, 1134, -20, 368, 60, Shown)->SetText(QStringLiteral("Untitled"));
    styleLabel(lblTerm, 15, true, TextAlign::Center, true);
    QV_PLACE(lblDef, nullptr, 1145, 97, 298, 364, Shown);
    styleLabel(lblDef, 20, false, TextAlign::Left, true);

    QV_PLACE(GroupBox1, nullptr, 591, 481, 469, 53, Shown);
    QV_PLACE(cmdUnlock, GroupBox1, 603, 497, 61, 20, Shown)->SetCaption(QStringLiteral("Unlock"));
    QV_PLACE(cmdNew, GroupBox1, 676, 497, 63, 20, Shown)->SetCaption(QStringLiteral("New"));
    QV_PLACE(cmdSave, GroupBox1, 751, 497, 61, 20, Shown)->SetCaption(QStringLiteral("Update"));
    QV_PLACE(cmdDelete, GroupBox1, 824, 497, 59, 20, Shown)->SetCaption(QStringLiteral("Delete"));
    QV_PLACE(PushButton1, GroupBox1, 898, 497, 69, 20, Shown)->SetCaption(QStringLiteral("Paste"));
    QV_PLACE(cmdExit, GroupBox1, 979, 497, 71, 20, Shown)->SetCaption(QStringLiteral("Exit"));
    setEditButtons(false, false, false);

    QV_PLACE(txtLook, nullptr, 301, 0, 61, 22, Hidden)->SetText(QStringLiteral("txtLook"));
    QV_PLACE(txtCount, nullptr, 962, 13, 53, 22, Shown);
    txtCount->SetReadOnly(true);
    txtCount->SetAlignment(TextAlign::Right);
    QV_PLACE(cmdRead, nullptr, 417, 497, 65, 20, Shown)->SetCaption(QStringLiteral("Read"));

    QV_PLACE(StaticText2, nullptr, 362, 18, 174, 20, Shown)->SetText(QStringLiteral("Beta"));
    styleLabel(StaticText2, 20, true, TextAlign::Center, false)->SetTextColor(QColor(255, 0, 0));
    QV_PLACE(StaticText3, nullptr, 29, 376, 282, 184, Shown)->SetText(kBetaNote);
    styleLabel(StaticText3, 10, false, TextAlign::Left, true);

    // The note's text first, then its chapter, the list and the framed buttons.
    SetTabIndexes({{"txtDef", 0}, {"txtTerm", 1}, {"List1", 2}, {"GroupBox1", 3}, {"txtCount", 4}, {"cmdRead", 5}});

    QV_BIND(List1, Change);
    QV_BIND(txtDef, KeyUp);
    QV_BIND(txtDef, TextEdited);
    QV_BIND(txtTerm, KeyUp);
    QV_BIND(txtTerm, TextEdited);
    QV_BIND(GroupBox1, KeyDown);
    QV_BIND(cmdUnlock, Action);
    QV_BIND(cmdNew, Action);
    QV_BIND(cmdSave, Action);
    QV_BIND(cmdDelete, Action);
    QV_BIND(PushButton1, Action);
    QV_BIND(cmdExit, Action);
    QV_BIND(cmdRead, Action);
}


// The list fills in one go: the table holds a note per chapter, and a choice made while it
// filled would replace the set being walked.
void frmReview::Event_Open()
{
    if (entries().open())
        entries().showCount();
}

void frmReview::UpDateDisplay()
{
    entries().showRow();
}
