#pragma once
// The dialogs shown for real that the trial answers with clicks and keys (message boxes, Yes/No
// questions, the colour picker, the print dialog, the file dialog): which one is up, the buttons
// a user clicks to close it, the keys a user presses in it, and whether input is meant to close
// it. After such input the dialog must be gone once it has settled (DialogWatch.h).

#include <QList>
#include <QStringList>

class QAbstractButton;
class QWidget;

namespace trial {

// The modal dialog up now when it is one the trial answers with input; null otherwise. With
// `name`, only a dialog of that class ("QMessageBox").
QWidget* AnsweredDialog();
QWidget* AnsweredDialog(const QString& name);

// The buttons of its button box that end it ("OK", "Yes", "No", "Cancel", "Print"; only
// "Cancel" in the file dialog).
QList<QAbstractButton*> ClosingButtons(QWidget* dialog);
// Whether a click anywhere in it is safe (a message box: its text, its icon, its buttons).
bool ClickableAnywhere(QWidget* dialog);
// The keys a user presses in it.
const QStringList& DialogKeys(QWidget* dialog);
// Whether `key` pressed on `receiver` (the dialog's focused widget, or the dialog) closes it:
// Return on a closing button or in a message box (its default button), Escape (its escape
// button), Space on a closing button.
bool KeyCloses(QWidget* dialog, QWidget* receiver, const QString& key);
// The dialog's text for a report: a message box's message, else its title.
QString DialogText(QWidget* dialog);

}  // namespace trial
