#pragma once
// A double-click on a button whose click closes its window ("OK", "Save", "Cancel", "Exit",
// "Close" of a secondary window, a message box's button), as the window system sends it: the
// first click at the button, the second press at the same spot within the double-click time to
// the window on top there once the first click has been taken. When the first click closed the
// window, the second press and its release must not act on a window it uncovered (one on screen
// before the double-click): reaching a widget there, or a button there clicked meanwhile, ends
// the session (SecondPressBeneath). The watch on the second press's stamps outlasts the gesture,
// so a press held while a command works is judged when it is delivered.

#include <QPoint>
#include <QString>

class QAbstractButton;
class QWidget;

namespace trial {

// Whether a button's text is that of one that closes its window.
bool ClosesItsWindow(const QAbstractButton* button);

// Installs the watch on second presses; once, before the program starts.
void WatchSecondPresses();
// Double-clicks the button at `at` in its own coordinates; logs where the second press went.
void DoubleClickClosing(QAbstractButton* button, QPoint at);

}  // namespace trial
