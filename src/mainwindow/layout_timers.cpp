// The eight timers. Timer1 is the stopwatch's tick and runs from creation; the others defer
// work until the running handler has finished, and Timer6 and Timer7 are never started.

#include "mainwindow/control_table.h"

using namespace mainwindow;

namespace {

const TimerRow kTimers[] = {
    // order, timer, mode, period in milliseconds
    {166, C(Timer1), Timer::ModeMultiple, 1},
    {167, C(Timer2), Timer::ModeOff,      500},
    {192, C(Timer3), Timer::ModeOff,      1},
    {193, C(Timer4), Timer::ModeOff,      1},
    {194, C(Timer5), Timer::ModeOff,      1},
    {199, C(Timer6), Timer::ModeOff,      0},
    {205, C(Timer7), Timer::ModeOff,      0},
    {207, C(Timer8), Timer::ModeOff,      10},
};

}  // namespace

ControlGroup frmMain::TimersGroup()
{
    return {{}, rows(kTimers), &frmMain::BindTimers};
}

void frmMain::BindTimers()
{
    QV_BIND(Timer1, Action);
    QV_BIND(Timer2, Action);
    QV_BIND(Timer3, Action);
    QV_BIND(Timer4, Action);
    QV_BIND(Timer5, Action);
    QV_BIND(Timer6, Action);
    QV_BIND(Timer7, Action);
    QV_BIND(Timer8, Action);
}
