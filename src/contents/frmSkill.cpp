// The skill-sheet window's record and its controls, in their designed order.

#include "contents/frmSkill.h"

#include "framework/Visibility.h"
#include "shell/BundlePictures.h"

#include <type_traits>

namespace {

// Shown as it stands in EditField1, with two carriage returns between the paragraphs.
const QString kNotice = QStringLiteral(
    "Practise the skills before you test them. Our DVD set walks through every National Registry skill "
    "sheet step by step, filmed with working crews.\r\r"
    "Order it by telephone at 1-800-555-0142 and give the code word SKILLS for a discount on the whole set.");

}  // namespace

// The window cannot be resized, since every control has an absolute place: the notice ends at 832
// + 351 = 1183 of the 1194 across.
void frmSkill::Layout()
{
    WindowRecord record{QStringLiteral("National Registry Skill Sheets"), 1194, 601};
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

void frmSkill::CreateControls()
{
    // Hidden because it only carries the file of the chosen skill from the list to the print
    // command.
    QV_PLACE(txtImage, nullptr, 432, 558, 296, 23, Hidden);
    QV_PLACE(Canvas1, nullptr, 895, 15, 225, 351, Shown);
    Canvas1->SetBackdrop(bundle::_x_Pellmoor());
    // Both canvases only show pictures, so the keyboard focus passes them by.
    Canvas1->SetAcceptFocus(false);

    QV_PLACE(EditField1, nullptr, 832, 378, 351, 168, Shown);
    EditField1->SetStyled(false);
    EditField1->SetScrollbarVertical(true);
    EditField1->SetText(kNotice);

    QV_PLACE(Canvas4, nullptr, 413, 42, 401, 504, Shown);
    Canvas4->SetAcceptFocus(false);
    QV_PLACE(txtTitle, nullptr, 20, 85, 365, 24, Shown);
    QV_PLACE(List1, nullptr, 20, 121, 365, 274, Shown);
    List1->SetScrollbarVertical(true);

    QV_PLACE(PushButton1, nullptr, 1102, 558, 72, 20, Shown)->SetText(QStringLiteral("Exit"));
    QV_PLACE(cmdPrint, nullptr, 164, 413, 76, 21, Shown)->SetText(QStringLiteral("Print"));
    // Disabled at the start because no skill has been chosen yet and there is no sheet to print.
    cmdPrint->SetEnabled(false);

    // Bound after all controls are made, so a handler finds none of them null.
    QV_BIND(List1, Change);
    QV_BIND(PushButton1, Action);
    QV_BIND(cmdPrint, Action);
}

