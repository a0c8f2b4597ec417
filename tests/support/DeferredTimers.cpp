#include "support/DeferredTimers.h"

#include "framework/Timer.h"
#include "framework/Window.h"

#include <QTest>

namespace {

bool shortTimerWaiting(int longestPeriodMs)
{
    for (Window* window : Window::OpenWindows()) {
        for (Control* control : window->Controls()) {
            auto* timer = qobject_cast<Timer*>(control);
            if (timer && timer->Mode() == Timer::ModeSingle && timer->Period() <= longestPeriodMs)
                return true;
        }
    }
    return false;
}

}  // namespace

bool RunDeferredTimers(int longestPeriodMs, int limitMs)
{
    const bool done = QTest::qWaitFor([&] { return !shortTimerWaiting(longestPeriodMs); }, limitMs);
    QCoreApplication::processEvents();
    return done;
}
