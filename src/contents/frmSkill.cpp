// The skill-sheet window's record and its controls, in their designed order.

#include "contents/frmSkill.h"

#include "shell/BundlePictures.h"

#include <type_traits>

namespace {

constexpr bool Shown = true;
constexpr bool Hidden = false;

const QString kNotice = QStringLiteral(
    "Practise the skills before you test them. Our DVD set walks through every National Registry skill "
    "sheet step by step, filmed with working crews.\r\r"
    "Order it by telephone at 1-800-555-0142 and give the code word SKILLS for a discount on the whole set.");

}  // namespace

void frmSkill::Layout()
{
    SetFrame(Frame::Document);
    SetTitle(QStringLiteral("National Registry Skill Sheets"));
    SetSize(1194, 601);
    SetCloseBox(true);
    SetMinimizeBox(true);
    SetMaximizeBox(false);
    SetResizable(false);
    CenterOnScreen();
}

#define PLACE(member, left, top, width, height, visible)                                                  \
    (member = Add<std::remove_pointer_t<decltype(member)>>(QStringLiteral(#member), nullptr, left, top, \
                                                            width, height, visible))

void frmSkill::CreateControls()
{
    PLACE(txtImage, 432, 558, 296, 23, Hidden);
    PLACE(Canvas1, 895, 15, 225, 351, Shown);
    Canvas1->SetBackdrop(bundle::_x_Pellmoor());
    Canvas1->SetAcceptFocus(false);

    PLACE(EditField1, 832, 378, 351, 168, Shown);
    EditField1->SetStyled(false);
    EditField1->SetScrollbarVertical(true);
    EditField1->SetText(kNotice);

    PLACE(Canvas4, 413, 42, 401, 504, Shown);
    Canvas4->SetAcceptFocus(false);
    PLACE(txtTitle, 20, 85, 365, 24, Shown);
    PLACE(List1, 20, 121, 365, 274, Shown);
    List1->SetScrollbarVertical(true);

    PLACE(PushButton1, 1102, 558, 72, 20, Shown)->SetText(QStringLiteral("Exit"));
    PLACE(cmdPrint, 164, 413, 76, 21, Shown)->SetText(QStringLiteral("Print"));
    cmdPrint->SetEnabled(false);

    QV_BIND(List1, Change);
    QV_BIND(PushButton1, Action);
    QV_BIND(cmdPrint, Action);
}

#undef PLACE
