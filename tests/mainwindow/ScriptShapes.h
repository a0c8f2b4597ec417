#pragma once
// Shapes of input that a script draws whole, beside its random steps: gestures whose parts
// belong together in time or place, which steps drawn one by one would hardly ever make.

#include "InputScript.h"

#include <random>
#include <vector>

namespace script {

enum class Shape {
    // A double-click into a text field, a click at the same spot a pause later, a character typed.
    DoubleClickThenClickInAField,
    // The window manager brings a window forward by itself, and keys typed to it at once.
    KeysToAWindowBroughtForward,
    // Alt+letter and Down, Escape back to the lit title, then Space, or Right and Down.
    MenuBarWalkBackToTheTitle,
    // A double-click whose second click comes once the command has ended (the script gives
    // the last step after it).
    DoubleClickAcrossTheEnd,
};
constexpr int kShapes = 4;

std::vector<Step> ShapeSteps(Shape shape, const Vocabulary& vocabulary, std::mt19937& random);

}  // namespace script
