#include "trial/DialogInput.h"

#include "trial/Targets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace trial {

QWidget* AnsweredDialog()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return nullptr;
    const bool answered = qobject_cast<QMessageBox*>(modal) || qobject_cast<QColorDialog*>(modal)
                       || qobject_cast<QAbstractPrintDialog*>(modal) || qobject_cast<QFileDialog*>(modal);
    return answered ? modal : nullptr;
}

QWidget* AnsweredDialog(const QString& name)
{
    QWidget* dialog = AnsweredDialog();
    return dialog && ClassName(dialog) == name ? dialog : nullptr;
}

QList<QAbstractButton*> ClosingButtons(QWidget* dialog)
{
    QList<QAbstractButton*> buttons;
    // Not the buttons that act within the dialog, as the print dialog's "Options", nor the file
    // dialog's "Open", which opens a folder chosen in it.
    static const QDialogButtonBox::ButtonRole closing[] = {QDialogButtonBox::AcceptRole, QDialogButtonBox::RejectRole,
                                                           QDialogButtonBox::YesRole, QDialogButtonBox::NoRole};
    const bool fileDialog = qobject_cast<QFileDialog*>(dialog) != nullptr;
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
            const bool closes = fileDialog ? role == QDialogButtonBox::RejectRole
                                           : std::find(std::begin(closing), std::end(closing), role) != std::end(closing);
            if (button->isVisible() && button->isEnabled() && closes)
                buttons.append(button);
        }
    }
    return buttons;
}

bool ClickableAnywhere(QWidget* dialog)
{
    // The colour picker's "Pick Screen Color" takes the mouse until the next click.
    return qobject_cast<QMessageBox*>(dialog) != nullptr;
}

const QStringList& DialogKeys(QWidget* dialog)
{
    static const QStringList messageBox = {QStringLiteral("Return"), QStringLiteral("Escape"), QStringLiteral("Space"),
                                           QStringLiteral("Tab"),    QStringLiteral("Backtab"), QStringLiteral("Left"),
                                           QStringLiteral("Right")};
    // Neither Tab nor Space: the focus would reach the colour picker's "Pick Screen Color", which
    // takes the mouse and keys until the next click, the print dialog's buttons that open
    // dialogs of their own or the file dialog's folder buttons.
    static const QStringList other = {QStringLiteral("Return"), QStringLiteral("Escape")};
    return qobject_cast<QMessageBox*>(dialog) ? messageBox : other;
}

bool KeyCloses(QWidget* dialog, QWidget* receiver, const QString& key)
{
    const QList<QAbstractButton*> buttons = ClosingButtons(dialog);
    const bool onClosingButton = buttons.contains(qobject_cast<QAbstractButton*>(receiver));
    if (key == QLatin1String("Space"))
        return onClosingButton;
    if (key == QLatin1String("Return")) {
        // Elsewhere the focused field may take Return for itself (the print dialog's fields).
        if (onClosingButton || !qobject_cast<QMessageBox*>(dialog))
            return onClosingButton;
        for (QAbstractButton* button : buttons) {
            if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
                return true;
        }
        return false;
    }
    if (key == QLatin1String("Escape")) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        return !box || box->escapeButton();
    }
    return false;
}

QString DialogText(QWidget* dialog)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return box->text();
    return dialog->windowTitle();
}

}  // namespace trial
