/*
 * Waits on the state of the open windows' timers and of held input, then handles what is left in
 * the event queue.
 */
#include "support/DeferredTimers.h"

#include "framework/CommandGate.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "support/Patience.h"

#include <QCoreApplication>

namespace {

bool shortTimerWaiting(int longestPeriodMs)
{
    for (Window* window : Window::OpenWindows()) {
        for (Control* control : window->Controls()) {
            auto* timer = qobject_cast<Timer*>(control);
            // With a limit of 1000, a period of 1000 counts and 1001 does not; timers in other
            // modes never hold up the wait.
            if (timer && timer->Mode() == Timer::ModeSingle && timer->Period() <= longestPeriodMs)
                return true;
        }
    }
    return false;
}

}  // namespace

bool RunDeferredTimers(int longestPeriodMs)
{
    const bool done = patience::WaitFor([&] { return !shortTimerWaiting(longestPeriodMs) && !commands::HeldInputWaits(); });
    QCoreApplication::processEvents();
    return done;
}
