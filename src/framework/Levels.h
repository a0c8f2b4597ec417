#pragma once
// Framework use only: the levels commands work at. A modal dialog or popup is a level of its own
// above the program's windows (null), where the user works while it is up.

class QObject;
class QWidget;

namespace levels {

// The level the user works in: a popup menu, else a modal dialog; null for the program's windows
// when neither is up.
QWidget* Current();

// The level `target` (a widget) belongs to: the level up when it
// lies in it, else the program's windows. Whether a window behind a modal dialog takes input at
// all is the window system's business; here only a command working on that level keeps it waiting.
const QObject* Of(QObject* target);

// The level a command started by input to `target` works at. A popup menu closes before the
// command chosen in it runs: that command works at the level below.
const QObject* OfCommand(QObject* target);

}  // namespace levels
