#pragma once
// A key that meets an open popup is the popup's. Qt's combo list closes on Return or Enter as Qt
// sends the key's shortcut check, without taking the key itself: the key then goes on to the
// window below, to the focus and on to the window's default button, though the user pressed it in
// the list. (Where the window system gives it to the popup's own window, as X11 does while the
// popup holds the keyboard, the key goes nowhere once the popup has closed.) Framework use only.

class QKeyEvent;

namespace popupkeys {

// Starts noting which keys meet an open popup; the first window installs it.
void Watch();
// Whether `event`, a key press Qt delivers now, met a popup that has closed since it was pressed.
bool ClosedAPopup(const QKeyEvent* event);

}  // namespace popupkeys
