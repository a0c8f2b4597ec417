#include "framework/ProgramClock.h"

#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace programclock {
namespace {

// The program's time is `programAtBase` plus the machine's time since `machineAtBase`, times the rate.
struct ClockState {
    QElapsedTimer machine;
    double machineAtBase = 0;
    double programAtBase = 0;
    double rate = 1;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> listeners;
};

ClockState& clock()
{
    static ClockState state = [] {
        ClockState started;
        started.machine.start();
        return started;
    }();
    return state;
}

// Started with the program rather than at the first reading.
[[maybe_unused]] const bool programClockStarted = (clock(), true);

double machineMicroseconds()
{
    return double(clock().machine.nsecsElapsed()) / 1000.0;
}

// The program's time so far is kept as the base before the rate or the reading changes.
void rebase()
{
    ClockState& state = clock();
    const double machineNow = machineMicroseconds();
    state.programAtBase += (machineNow - state.machineAtBase) * state.rate;
    state.machineAtBase = machineNow;
}

// Listeners whose context is gone are dropped.
void forgetGone()
{
    auto& listeners = clock().listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [](const auto& l) { return !l.first; }),
                    listeners.end());
}

void tellListeners()
{
    forgetGone();
    const auto& listeners = clock().listeners;
    // A listener may arm a timer that adds a listener: go by a copy.
    const auto current = listeners;
    for (const auto& [context, changed] : current) {
        if (context)
            changed();
    }
}

}  // namespace

double Microseconds()
{
    const ClockState& state = clock();
    return state.programAtBase + (machineMicroseconds() - state.machineAtBase) * state.rate;
}

int MachineMsFor(double programMs)
{
    if (programMs <= 0)
        return 0;
    const double rate = clock().rate;
    if (rate <= 0)
        return -1;
    return int(std::ceil(programMs / rate));
}

void SetRate(double rate)
{
    rebase();
    clock().rate = qMax(0.0, rate);
    tellListeners();
}

double Rate()
{
    return clock().rate;
}

void Step(double microseconds)
{
    rebase();
    clock().programAtBase += qMax(0.0, microseconds);
    tellListeners();
}

void OnChange(QObject* context, std::function<void()> changed)
{
    forgetGone();
    clock().listeners.emplace_back(context, std::move(changed));
}

}  // namespace programclock
