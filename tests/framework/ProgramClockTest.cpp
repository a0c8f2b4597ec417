// The program's clock: it runs with the machine's unless a test slows, stops or steps it, and
// tells the machine's wait for a stretch of its own time.

#include "framework/ProgramClock.h"
#include "support/Patience.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

TEST(ProgramClock, CountsForwardWithTheMachine)
{
    const double first = programclock::Microseconds();
    QThread::msleep(2);
    EXPECT_GT(programclock::Microseconds(), first);
}

TEST(ProgramClock, StoppedItMovesOnlyByItsSteps)
{
    const patience::StoppedProgramClock stopped;
    const double first = programclock::Microseconds();
    QThread::msleep(2);
    EXPECT_EQ(programclock::Microseconds(), first);
    programclock::Step(250 * 1000.0);
    // Microseconds as a double: a difference of two readings is exact to well under a nanosecond.
    EXPECT_NEAR(programclock::Microseconds() - first, 250 * 1000.0, 0.001);
    programclock::Step(-1000.0);
    EXPECT_NEAR(programclock::Microseconds() - first, 250 * 1000.0, 0.001) << "never backwards";
}

// Slowed, the program's time is the machine's times the rate, however long the machine took.
TEST(ProgramClock, SlowedItPassesAtItsRateOfTheMachines)
{
    programclock::SetRate(0.1);
    const double first = programclock::Microseconds();
    QElapsedTimer machine;
    machine.start();
    QThread::msleep(5);
    const double programUs = programclock::Microseconds() - first;
    const double machineUs = double(machine.nsecsElapsed()) / 1000.0;
    patience::SetUpProgramClock();
    EXPECT_GT(programUs, 0.0);
    EXPECT_LE(programUs, machineUs * 0.1 * 1.01 + 50.0);
}

TEST(ProgramClock, TellsTheMachinesWaitForItsTime)
{
    const struct {
        double rate;
        double programMs;
        int machineMs;
    } cases[] = {
        {1, 16, 16}, {1, 0.2, 1}, {1, 0, 0}, {1, -3, 0}, {0.1, 16, 160}, {2, 15, 8}, {0, 16, -1}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        programclock::SetRate(c.rate);
        EXPECT_EQ(programclock::MachineMsFor(c.programMs), c.machineMs) << c.rate << " " << c.programMs;
    }
    patience::SetUpProgramClock();
}
