#pragma once
// Framework use only: on X11, the window each key was typed to. The X server gives a key to the
// window that had the focus when it was typed; Qt's X11 plugin gives it to the window that has
// the focus when Qt takes it up, which for a key held while a command worked may be a window the
// user clicked afterwards.

class QWindow;

namespace typedto {

// Starts noting the keys the X server gives (X11 only; nothing elsewhere).
void Watch();
// The top-level window of the program the key stamped `stamp` was typed to, if it was noted and
// that window is still on screen.
QWindow* WindowOf(unsigned long stamp);

}  // namespace typedto
