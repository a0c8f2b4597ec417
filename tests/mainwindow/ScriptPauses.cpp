#include "ScriptPauses.h"

#include "support/RealInput.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace script {

namespace {

constexpr double kShortestMs = 50;
constexpr double kLongestMs = 1500;

// No pause falls within a fifth below an interval Qt times or a tenth above it: there the
// machine's pace, not the program, would decide which side of it a step comes on.
bool NearAnInterval(int ms)
{
    const int intervals[] = {QApplication::doubleClickInterval(), QApplication::keyboardInputInterval(),
                             QApplication::startDragTime()};
    return std::any_of(std::begin(intervals), std::end(intervals),
                       [ms](int interval) { return ms > interval * 0.8 && ms < interval * 1.1; });
}

// Evenly spread on a scale of ratios: as many pauses from 50 to 150 ms as from 500 ms to 1.5 s.
int PauseUpTo(double longestMs, std::mt19937& random)
{
    const double from = std::log(kShortestMs);
    const double to = std::log(longestMs);
    for (;;) {
        // From the generator's own numbers, which are the same everywhere, as a seed replays.
        const double at = double(random()) / (double(std::mt19937::max()) + 1.0);
        const int ms = int(std::exp(from + (to - from) * at));
        if (!NearAnInterval(ms))
            return ms;
    }
}

}  // namespace

void DrawPauses(std::vector<Step>& steps, std::mt19937& random)
{
    for (Step& step : steps) {
        if (step.afterMs == real::kOnItsOwn)
            step.afterMs = PauseUpTo(kLongestMs, random);
    }
}

int QuickPause(std::mt19937& random)
{
    return PauseUpTo(QApplication::doubleClickInterval(), random);
}

}  // namespace script
