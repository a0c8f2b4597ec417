// The editor's window record and its controls.

#include "editing/frmTeach.h"

#include "editing/TeachMediaLink.h"
#include "shell/BundlePictures.h"

namespace {

struct ButtonRow {
    PushButton* frmTeach::*member;
    const char* name;
    int left, width;
    const char* caption;
};

// Left to right they read "Read", "Paste", "Save", "Cancel".
const ButtonRow kButtons[] = {
    {&frmTeach::cmdRead, "cmdRead", 161, 76, "Read"},
    {&frmTeach::cmdPaste, "cmdPaste", 278, 64, "Paste"},
    {&frmTeach::cmdSave, "cmdSave", 385, 69, "Save"},
    {&frmTeach::cmdCancel, "cmdCancel", 488, 71, "Cancel"},
};

}  // namespace

void frmTeach::Layout()
{
    // The same picture whatever the skin: no skin reaches this window.
    SetBackdrop(bundle::_x_Bluff_med());
    WindowRecord record{QStringLiteral("Enter Teach Text"), 700, 470};
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

void frmTeach::CreateControls()
{
    Make(GroupBox1, "GroupBox1", nullptr, 141, 361, 435, 58);
    for (const ButtonRow& row : kButtons)
        Make(this->*row.member, row.name, GroupBox1, row.left, 380, row.width, 20, QString::fromLatin1(row.caption));
    // Return pastes; it does not save.
    cmdPaste->SetDefault(true);
    cmdCancel->SetCancel(true);

    Make(GroupBox2, "GroupBox2", nullptr, 141, 41, 418, 264);
    Make(txtTeach, "txtTeach", GroupBox2, 181, 69, 338, 204);
    txtTeach->SetStyled(false);
    txtTeach->SetBorder(true);
    txtTeach->SetScrollbarVertical(true);
    txtTeach->SetScrollbarHorizontal(false);
    txtTeach->SetAlignment(TextAlign::Left);
    txtTeach->SetTextColor(Qt::black);
    txtTeach->SetBackColor(Qt::white);

    // Tab takes the buttons before the text, and "Paste" last of them.
    SetTabIndexes({{"GroupBox1", 5}, {"cmdRead", 0}, {"cmdPaste", 4}, {"cmdSave", 2}, {"cmdCancel", 3},
                   {"GroupBox2", 6}, {"txtTeach", 0}});

    QV_BIND(cmdRead, Action);
    QV_BIND(cmdPaste, Action);
    QV_BIND(cmdSave, Action);
    QV_BIND(cmdCancel, Action);
}

void frmTeach::Event_Open()
{
    // It writes on the main window's connection: it does not outlive that window.
    editing::CloseWithMainWindow(*this);
    txtTeach->SetFocus();
}

void frmTeach::Serve(const editing::ServedRow& row, const QString& text)
{
    mServed = row;
    txtTeach->SetText(text);
}
