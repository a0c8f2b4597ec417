#pragma once
// How long a test waits for what it checks before it takes the program to hang. A guard only,
// generous for a loaded machine: no verdict rests on how fast the machine is. Where a test needs
// time to pass for the program, it goes by the program's clock (framework/ProgramClock.h).
//
// QV_TEST_PATIENCE_SCALE stretches the patience (2: twice as long); QV_TEST_PROGRAM_CLOCK_RATE
// runs the program's clock at that rate of the machine's for the whole run (0.1: ten times slower),
// the suite's check that no test decides by the machine's speed.

#include <functional>

namespace patience {

// The longest a test waits for one outcome, in the machine's milliseconds.
int Ms();

// Runs the event loop until `outcome` holds or the patience runs out; whether it held.
bool WaitFor(const std::function<bool()>& outcome);

// Runs the event loop until `programMs` milliseconds have passed by the program's clock (the
// patience guards against a clock that stands still); `pump` takes what is pending meanwhile.
void LetProgramTimePass(int programMs, const std::function<void()>& pump);

// Applies the run's rate of the program's clock from the environment.
void SetUpProgramClock();

// While it lives, the program's clock stands still but for the steps the test gives it
// (programclock::Step); then it runs again at the run's rate.
class StoppedProgramClock {
public:
    StoppedProgramClock();
    ~StoppedProgramClock();
    StoppedProgramClock(const StoppedProgramClock&) = delete;
    StoppedProgramClock& operator=(const StoppedProgramClock&) = delete;
};

}  // namespace patience
