#include "ScriptPauses.h"

#include "support/RealInput.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <optional>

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

// How much later a step must come for `ms` to fall past an interval it is near.
int PastTheIntervalNear(int ms)
{
    int later = 0;
    for (const int interval : {QApplication::doubleClickInterval(), QApplication::keyboardInputInterval(), QApplication::startDragTime()}) {
        if (ms > interval * 0.8 && ms < interval * 1.1)
            later = std::max(later, int(interval * 1.1) + 1 - ms);
    }
    return later;
}

}  // namespace

void DrawPauses(std::vector<Step>& steps, std::mt19937& random)
{
    for (Step& step : steps) {
        if (step.afterMs == real::kOnItsOwn)
            step.afterMs = PauseUpTo(kLongestMs, random);
    }
    // A list's type-ahead times a character from the character typed before it, whatever came
    // between: nor does the time from one to the next fall near an interval.
    std::optional<int> sinceKey;
    for (Step& step : steps) {
        if (sinceKey)
            *sinceKey += step.afterMs;
        const bool typesACharacter = step.kind == Kind::Key && !(step.modifiers & (Qt::ControlModifier | Qt::AltModifier))
                                     && (step.key == Qt::Key_Space || (step.key >= Qt::Key_A && step.key <= Qt::Key_Z));
        if (!typesACharacter)
            continue;
        if (sinceKey && NearAnInterval(*sinceKey))
            step.afterMs += PastTheIntervalNear(*sinceKey);
        sinceKey = 0;
    }
}

int QuickPause(std::mt19937& random)
{
    return PauseUpTo(QApplication::doubleClickInterval(), random);
}

}  // namespace script
