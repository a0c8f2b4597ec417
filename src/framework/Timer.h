#pragma once
// A timer is off, single (fires once, then switches itself off) or multiple (fires every
// period). It fires from the event loop only. A single timer never fires inside a running
// command, not even while it yields: one of 1 ms started in a handler runs right after that
// handler returns. A multiple timer ticks on while a command yields, at most once a frame: what
// a tick shows cannot change faster than the screen, and a shorter period would only keep the
// program awake (the stopwatch's is 1 ms). A period of 0 fires on the next pass of the event
// loop. Input that comes after a command waits for the single timers the command started for
// work just after it. Periods are of the program's clock (framework/ProgramClock.h).

#include "framework/Control.h"

class QTimer;

class Timer : public Control {
    Q_OBJECT
public:
    enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

    Timer();
    ~Timer() override;
    int Mode() const { return mode_; }
    void SetMode(int mode);          // (re)starts the count unless off
    int Period() const { return period_; }
    void SetPeriod(int milliseconds);
    void Reset();                    // starts the count again
    bool Running() const;

    // Fires now, as if the period had passed (the timer's own bookkeeping included).
    void Fire();

private:
    void restart();
    // Due `programMs` from now by the program's clock.
    void armFor(int programMs);
    // The machine's timer set for the time left until due, by the program's clock as it runs now.
    void rearm();
    void due();
    // How soon a single timer tries again while its window is held.
    static constexpr int kHeldRetryMs = 20;
    // The shortest interval between a multiple timer's ticks: a frame at 60 Hz.
    static constexpr int kFrameMs = 16;
    QTimer* timer_;
    int mode_ = ModeOff;
    int period_ = 1000;
    quint64 armed_ = 0;   // counts (re)starts, so a firing that waited knows it is still wanted
    double dueUs_ = 0;    // by the program's clock
    bool waiting_ = false;
};
