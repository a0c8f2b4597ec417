#pragma once
// Framework use only: the window system reports which window the user activated outside its
// input queue, at once. While a command yields, such a report waits in its place among the
// user's input that waits in Qt's queue: the keys typed before it still go to, and are matched
// against the shortcuts of, the window that was active when they were typed.

#include <qpa/qwindowsysteminterface_p.h>

namespace activations {

// Pointer, wheel, keys, close requests: what the user gave (the pointer entering a window that
// shows is Qt's own).
bool GivenByTheUser(QWindowSystemInterfacePrivate::EventType type);

// Holds an activation that comes while a command yields; true when it was held.
bool HoldIfYielding(QWindowSystemInterfacePrivate::WindowSystemEvent* event);
// A piece of the user's input is about to be delivered: the activations that came before it are
// made first.
void BeforeInput();
// It has been delivered: the activations that came right after it are made.
void AfterInput();
// Nothing of the user's is left waiting: every activation held is made, in order.
void MakeAll();

// X11 reports the activation with its non-input events while the user's input waits in a queue
// of its own, out of Qt's sight: there, an activation of a window the user could click while the
// command worked waits for the first press or key held for that window, or for input given after
// the command. True when it was held.
bool HoldTillItsInput(QWindowSystemInterfacePrivate::WindowSystemEvent* event);
// A press or key held for `window` is about to be delivered: its activation, and those before
// it, are made first.
void BeforeInputTo(const QWindow* window);

}  // namespace activations
