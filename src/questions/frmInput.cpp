/*
 * Asks for a number in a modal dialog and passes it on when OK is pressed. The opener writes the
 * prompt and a mode string into the controls, and the OK handler reads the mode back to choose
 * where the count goes. Input that fails a check leaves the dialog open, while a finished
 * hand-over or Cancel closes it.
 */
#include "questions/frmInput.h"

#include "contents/frmContents.h"
#include "framework/Keys.h"
#include "framework/database/Database.h"
#include "mainwindow/frmMain.h"
#include "questions/RandomTests.h"
#include "shell/BankConnection.h"

#include <QPointer>

namespace {

const QString kHowMany = QStringLiteral("How Many Questions Would Like For This Test?");

const QString kCurrentChapter = QStringLiteral("1");
const QString kWholeBank = QStringLiteral("2");
const QString kChapterName = QStringLiteral("8");

}  // namespace

void frmInput::Layout()
{
    WindowRecord record{QStringLiteral("Covemark Software"), 421, 190, Frame::ModalDialog};
    record.maximizeBox = false;
    record.resizable = false;
    ApplyRecord(record);
}

void frmInput::CreateControls()
{
    Make(lblTitle, "lblTitle", nullptr, 20, 22, 381, 25, QStringLiteral("lblTitle"));
    lblTitle->SetAlignment(TextAlign::Center);

    Make(txtInput, "txtInput", nullptr, 179, 84, 62, 20);
    txtInput->SetAlignment(TextAlign::Center);

    Make(cmdOK, "cmdOK", nullptr, 123, 141, 73, 20, QStringLiteral("Ok"));
    cmdOK->SetDefault(true);
    Make(cmdCancel, "cmdCancel", nullptr, 225, 141, 73, 20, QStringLiteral("Cancel"));
    cmdCancel->SetCancel(true);

    Make(txtTrace, "txtTrace", nullptr, 391, 115, 30, 26, QString(), false);
    txtTrace->SetReadOnly(true);

    QV_BIND(txtInput, KeyDown);
    QV_BIND(cmdOK, Action);
    QV_BIND(cmdCancel, Action);
}

void frmInput::Event_Open()
{
    txtInput->SetFocus();
}

void frmInput::OpenForRandomTest(const QString& mode)
{
    // The dialog is modal but does not wait here: the question and the mode are in place
    // before the student can press anything.
    frmInput* dialog = frmInput::instance();
    dialog->lblTitle->SetText(kHowMany);
    dialog->txtTrace->SetText(mode);
    dialog->Show();
}

// A Tab is typed into the count rather than moving on to the buttons.
bool frmInput::txtInput_KeyDown(const QString& key)
{
    if (key != keys::Tab)
        return false;
    // The Tab replaces the selected text, or goes in at the caret when nothing is selected: "12"
    // with the caret at 1 becomes "1", Tab, "2", and the caret moves to 2. Returning true marks
    // the key as handled.
    const QString typed = txtInput->Text();
    const int start = txtInput->SelStart();
    txtInput->SetText(typed.left(start) + keys::Tab + typed.mid(start + txtInput->SelLength()));
    txtInput->SetSelStart(start + 1);
    return true;
}

void frmInput::cmdOK_Action()
{
    QRVL2D = bank::ForWindow();
    if (!QRVL2D)
        return;
    // Focus returns to the field before the checks, so after an empty or non-numeric entry the
    // student can type again at once.
    txtInput->SetFocus();
    const QString count = txtInput->Text();
    if (count.isEmpty())
        return;
    if (!questions::IsNumeric(count)) {
        Dialogs::MsgBox(questions::kNotANumber);
        return;
    }

    const QString mode = txtTrace->Text();
    if (mode == kChapterName) {
        frmContents::instance()->txtRename->SetText(count);
        Close();
        return;
    }
    // An unknown mode loads nothing and leaves the dialog open.
    if (mode != kCurrentChapter && mode != kWholeBank)
        return;
    // The loader runs to its end, its first question shown, before the dialog goes.
    const QPointer<frmInput> self(this);
    if (frmMain::exists()) {
        frmMain* main = frmMain::instance();
        // The loaders take no argument, so the count must be in the main window's field before
        // either is called.
        main->txtInput->SetText(count);
        if (mode == kCurrentChapter)
            main->CallRandomChapter();
        else
            main->CallRandomAll();
    }
    // The loader may have destroyed this dialog, so Close runs only while the guarded pointer
    // still holds. With no main window open nothing is loaded, yet the dialog closes.
    if (self)
        Close();
}

void frmInput::cmdCancel_Action()
{
    Close();
}
