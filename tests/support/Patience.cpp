/*
 * Limits here run on the machine's clock, while the time a test lets pass is read from the
 * program's. Scale and rate both come from the environment.
 */
#include "support/Patience.h"

#include "framework/ProgramClock.h"

#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace patience {
namespace {

constexpr int kPatienceMs = 60 * 1000;

double fromEnvironment(const char* name, double otherwise)
{
    bool ok = false;
    const double value = qEnvironmentVariable(name).toDouble(&ok);
    // Unset, unparsable, zero and negative values all fall back to `otherwise`.
    return ok && value > 0 ? value : otherwise;
}

}  // namespace

int Ms()
{
    // Read once, at the first call: a scale of 2 gives 60 * 1000 * 2 = 120000 ms.
    static const int ms = int(kPatienceMs * fromEnvironment("QV_TEST_PATIENCE_SCALE", 1.0));
    return ms;
}

bool WaitFor(const std::function<bool()>& outcome)
{
    return QTest::qWaitFor(outcome, Ms());
}

void LetProgramTimePass(int programMs, const std::function<void()>& pump)
{
    const double until = programclock::Microseconds() + programMs * 1000.0;
    const QDeadlineTimer guard(Ms());
    do {
        pump();
        const int left = programclock::MachineMsFor((until - programclock::Microseconds()) / 1000.0);
        // Naps of at most 5 ms keep the pump running often.
        QTest::qSleep(left < 0 ? 5 : qBound(0, left, 5));
    } while (programclock::Microseconds() < until && !guard.hasExpired());
    // Takes what fell due during the last nap.
    pump();
    if (programclock::Microseconds() < until)
        ADD_FAILURE() << "the program's clock did not reach " << programMs << " ms on";
}

void SetUpProgramClock()
{
    programclock::SetRate(fromEnvironment("QV_TEST_PROGRAM_CLOCK_RATE", 1.0));
}

StoppedProgramClock::StoppedProgramClock()
{
    programclock::SetRate(0);
}

StoppedProgramClock::~StoppedProgramClock()
{
    // Back to the environment's rate, whatever held before construction.
    SetUpProgramClock();
}

}  // namespace patience
