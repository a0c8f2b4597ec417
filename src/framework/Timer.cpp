#include "framework/Timer.h"

#include "framework/CommandGate.h"
#include "framework/ProgramClock.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QPointer>

#include <QTimer>

Timer::Timer()
    : timer_(new QTimer(this))
{
    // Coarse timers may fire up to 5 % early; a period the user waits for must not end early.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &Timer::due);
    programclock::OnChange(this, [this] {
        if (waiting_)
            rearm();
    });
}

Timer::~Timer()
{
    commands::FollowUpDone(this);
}

void Timer::SetMode(int mode)
{
    mode_ = mode;
    restart();
}

void Timer::SetPeriod(int milliseconds)
{
    period_ = qMax(0, milliseconds);
    if (mode_ != ModeOff)
        restart();
}

void Timer::Reset()
{
    restart();
}

bool Timer::Running() const
{
    return mode_ != ModeOff && waiting_;
}

void Timer::armFor(int programMs)
{
    dueUs_ = programclock::Microseconds() + programMs * 1000.0;
    waiting_ = true;
    rearm();
}

void Timer::rearm()
{
    const int machineMs = programclock::MachineMsFor((dueUs_ - programclock::Microseconds()) / 1000.0);
    if (machineMs < 0)
        timer_->stop();   // the clock stands still: a step sets it again
    else
        timer_->start(machineMs);
}

void Timer::due()
{
    if (programclock::Microseconds() < dueUs_) {
        rearm();
        return;
    }
    waiting_ = false;
    // A repeating timer's next tick is a whole period after this one, by the program's clock.
    if (mode_ == ModeMultiple)
        armFor(qMax(period_, kFrameMs));
    Fire();
}

void Timer::restart()
{
    ++armed_;   // a firing that waits for a command is given up
    timer_->stop();
    waiting_ = false;
    commands::FollowUpDone(this);
    if (mode_ == ModeOff)
        return;
    armFor(mode_ == ModeMultiple ? qMax(period_, kFrameMs) : period_);
    if (mode_ == ModeSingle && period_ <= commands::kFollowUpMs && commands::CommandWorking())
        commands::ExpectFollowUp(this, Owner() ? static_cast<QObject*>(Owner()->host()) : nullptr,
                                 [self = QPointer<Timer>(this)] {
                                     if (self)
                                         self->Fire();
                                 });
}

void Timer::Fire()
{
    if (mode_ == ModeOff)
        return;
    // A held window's timers wait: a single timer fires once the hold is over, a repeating one
    // skips its ticks until then.
    if (Owner() && Owner()->Held()) {
        if (mode_ == ModeSingle)
            armFor(qMax(period_, kHeldRetryMs));
        return;
    }
    if (mode_ != ModeSingle) {
        if (Action)
            Action();
        return;
    }
    // A single timer is a command's deferred work: it waits for the command working now, and
    // runs as a command of its own.
    QObject* window = Owner() ? static_cast<QObject*>(Owner()->host()) : nullptr;
    if (commands::MustWait(window)) {
        commands::Defer(window, [self = QPointer<Timer>(this), armed = armed_] {
            if (self && self->armed_ == armed)
                self->Fire();
        });
        return;
    }
    mode_ = ModeOff;
    timer_->stop();
    waiting_ = false;
    // Delivery of what waited for it comes at the end of this firing's own work.
    const commands::Working working(window);
    commands::FollowUpDone(this);
    if (Action)
        Action();
}
