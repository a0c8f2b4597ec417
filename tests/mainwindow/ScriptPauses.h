#pragma once
// The user's pauses between the steps of a script, drawn by its seed: from 50 ms to 1.5 s, a
// range that spans every interval Qt times a gesture by (the double-click time, the keyboard-input
// interval, the start-drag time), so that a step comes now within one of the step before, now
// past all of them.

#include "InputScript.h"

#include <random>
#include <vector>

namespace script {

// Gives each step a gesture leaves on its own (its `afterMs` kOnItsOwn) the user's pause before it.
void DrawPauses(std::vector<Step>& steps, std::mt19937& random);

// A pause within every interval Qt times: the next step still belongs with the one before it.
int QuickPause(std::mt19937& random);

}  // namespace script
