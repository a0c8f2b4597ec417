#pragma once
// The check that input meant to close a dialog shown for real closed it: once the input has been
// processed and a short while has passed, a dialog still open with nothing over it ends the
// session as failed (a
// message box that takes no click is what a user meets as a program that does not answer). While
// a check waits, no other input is sent, so none can close the dialog in its place.

#include <QString>

class QWidget;

namespace trial {

enum class Closing { ByClick, ByKey };

// Called just before the input that should close `dialog` is sent (what it opens may run a loop
// of its own); `input` says what it is ("a click on its \"OK\"").
void ExpectClosed(QWidget* dialog, Closing how, const QString& input);
bool DialogCheckWaits();

}  // namespace trial
