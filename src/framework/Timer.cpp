#include "framework/Timer.h"

#include "framework/Window.h"

#include <QTimer>

Timer::Timer()
    : timer_(new QTimer(this))
{
    // Coarse timers may fire up to 5 % early; a period the user waits for must not end early.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &Timer::Fire);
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
    return mode_ != ModeOff && timer_->isActive();
}

void Timer::restart()
{
    timer_->stop();
    if (mode_ == ModeOff)
        return;
    timer_->setSingleShot(mode_ == ModeSingle);
    timer_->start(period_);
}

void Timer::Fire()
{
    if (mode_ == ModeOff)
        return;
    // A held window's timers wait: a single timer fires once the hold is over, a repeating one
    // skips its ticks until then.
    if (Owner() && Owner()->Held()) {
        if (mode_ == ModeSingle)
            timer_->start(qMax(period_, kHeldRetryMs));
        return;
    }
    if (mode_ == ModeSingle) {
        mode_ = ModeOff;
        timer_->stop();
    }
    if (Action)
        Action();
}
