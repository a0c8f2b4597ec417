#include "framework/HeldRhythm.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace rhythm {

namespace {

struct DoubleClick {
    unsigned long stamp;
    QElapsedTimer since;
};

qint64 doubleClickTime()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// The double-clicks delivered within the last double-click time, earliest first: only their
// gestures' timers may still run.
std::deque<DoubleClick>& recent()
{
    static std::deque<DoubleClick> clicks;
    while (!clicks.empty() && clicks.front().since.elapsed() >= doubleClickTime())
        clicks.pop_front();
    return clicks;
}

}  // namespace

void DoubleClicked(unsigned long stamp)
{
    std::deque<DoubleClick>& clicks = recent();
    clicks.push_back({stamp, {}});
    clicks.back().since.start();
}

void PauseAsTheUserDid(unsigned long stamp)
{
    const qint64 interval = doubleClickTime();
    qint64 wait = 0;
    for (const DoubleClick& click : recent()) {
        if (stamp > click.stamp && stamp - click.stamp > static_cast<unsigned long>(interval))
            wait = std::max(wait, interval - click.since.elapsed());
    }
    if (wait <= 0)
        return;
    // The gesture's timer is a coarse one: Qt may fire it up to a twentieth late.
    QEventLoop pause;
    QTimer::singleShot(int(wait + interval / 20 + 1), Qt::PreciseTimer, &pause, &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace rhythm
