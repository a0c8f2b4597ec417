#pragma once
// Framework use only: the window system's own clock, read off the stamps of the input it gives.
// X11 keeps the input a command's yields leave in a queue of its own, out of Qt's sight until the
// command is over; there, what the user gave while the command worked is told by its stamp.

#include <qpa/qwindowsysteminterface_p.h>

#include <optional>

namespace windowclock {

// Whether held input waits in the window system's own queue rather than in Qt's.
bool KeepsItsOwnQueue();

// The stamp the window system put on a piece of user input, if it bears one (pointer, wheel,
// keys and touch do; the pointer entering a window and close requests do not).
std::optional<unsigned long> StampOf(const QWindowSystemInterfacePrivate::WindowSystemEvent* event);

// Notes the stamp of input Qt takes now; Now() is the window system's time by the latest one
// noted (a piece that waited bears an older stamp and leaves it as it is).
void Saw(unsigned long stamp);
std::optional<unsigned long> Now();
// The window system's time as its server tells it now, a round trip (X11): every piece of input
// it stamped before this moment bears this stamp or an earlier one.
std::optional<unsigned long> ServerNow();

}  // namespace windowclock
