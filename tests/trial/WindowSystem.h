#pragma once
// Input as the window system gives it, for the gestures whose point is where Qt routes it: each
// press, release and key enters where the window system's events enter (the window's QPA entry),
// so a press reaches whatever lies under the pointer in the window it is sent to and a key
// reaches whatever has the focus when Qt routes it. Presses carry stamps from one clock, so Qt
// tells a double-click from them as on a desktop; QTest's own clicks are stamped after them and
// never pair with them.

#include <QPoint>
#include <QString>

class QWidget;

namespace trial {

// Stamps come from the window system's clock, as on a desktop: a gesture is stamped about when it
// is sent, so that the program, which gives back input it held at the pace of its stamps, keeps
// up with the hand. The stamp for the first press of a gesture on its own: it never pairs with the
// press before as a double-click (the window system pairs presses only at about one spot), and the
// gesture's own steps, kHeldDownMs apart, end about now.
int StampOnItsOwn(QPoint global);
// The stamp of a press `afterMs` after the last press sent here.
int StampAfter(int afterMs);

// What a click-to-focus window manager does on a press into a window that is not active.
void Activate(QWidget* top);
// A press at `global` to the window `top`, and its release, stamped kHeldDownMs later. Nothing
// is sent when the window is gone or hidden.
constexpr int kHeldDownMs = 8;
void PressAt(QWidget* top, QPoint global, int stamp, Qt::MouseButton button = Qt::LeftButton);
void ReleaseAt(QWidget* top, QPoint global, int stamp, Qt::MouseButton button = Qt::LeftButton);
// The pointer moved to `global` with the left button held down, as in a drag.
void MoveHeldTo(QWidget* top, QPoint global, int stamp);

// Letters and digits typed to the window, each a press and a release, with nothing run between.
void TypeTo(QWidget* top, QChar character);
// A key pressed and released in the window: it reaches what Qt gives it to (the focus, a
// shortcut, an open menu).
void KeyTo(QWidget* top, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = QString());

// Watches the order in which windows came to the front (shown or activated), as a window manager
// stacks them; once, before the program starts.
void WatchStacking();
// The window on top at a screen point: the modal dialog or popup up when it lies there, else the
// one that came to the front last of those that lie there; null over the bare desktop.
QWidget* WindowOnTopAt(QPoint global);

}  // namespace trial
