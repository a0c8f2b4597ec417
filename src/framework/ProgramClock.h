#pragma once
// The program's own clock. Whatever the program decides by time (the busy pointer after a moment,
// a repeating timer's once a frame, the stopwatch) reads this clock, and the timers it arms for
// those decisions wait for its time. It runs with the machine's monotonic clock; a test can slow
// it, stop it or step it, so that "after a moment" means the same on a busy machine as on a quiet
// one. The pauses of held input are the user's, not the program's: they go by the window system's
// stamps on the machine's clock (framework/UserPace.h), the clock Qt's own gesture timers
// (double-click, type-ahead, drag) run on.

#include <QtGlobal>

#include <functional>

class QObject;

namespace programclock {

// Microseconds since the program started.
double Microseconds();

// How many milliseconds of the machine's time the loop waits for `programMs` of the program's
// to pass, rounded up; -1 while the clock stands still (only a step brings that time).
int MachineMsFor(double programMs);

// From now on the program's time passes at `rate` times the machine's: 0.1 is ten times slower,
// 0 stands still. Tests only; the program runs at 1.
void SetRate(double rate);
double Rate();
// The program's time leaps forward by `microseconds` at once. Tests only.
void Step(double microseconds);

// Calls `changed` after each change of rate and each step, while `context` lives: a timer armed
// against the machine's time arms itself again.
void OnChange(QObject* context, std::function<void()> changed);

}  // namespace programclock
