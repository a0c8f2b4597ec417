#pragma once
// Shapes of input that a script draws whole, beside its random steps: gestures whose parts
// belong together in time or place, which steps drawn one by one would hardly ever make.

#include "InputScript.h"

#include <optional>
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
    // Drawn apart from the four above (kEdgeShapes of them), by the input that meets a
    // command's edges:
    // A right-click on a text field, its contextual menu left to what follows: a click where an
    // item comes, Escape, or keys that walk and choose; then a letter.
    ContextMenuLeftToTheInputAfter,
    // Alt+Tab or the Super key, which the window manager takes (the program hears only the
    // modifier's press), then a click and a letter.
    WindowManagerKeyThenInput,
    // A click that drops a pop-up's list down, a letter or two of type-ahead, Return.
    PopupListTypedToAndReturn,
    // Last, as they end a script of one batch:
    // A triple click across the command's end: the first click or two while it works.
    TripleClickAcrossTheEnd,
    // A drag across the command's end: the press, or the press and the moves, while it works.
    DragAcrossTheEnd,
};
constexpr int kShapes = 4;
constexpr int kEdgeShapes = 5;
constexpr int kEdgeShapesAcrossTheEnd = 2;
constexpr Shape kFirstEdgeShape = Shape::ContextMenuLeftToTheInputAfter;

struct Drawn {
    std::vector<Step> steps;
    // For a gesture across the command's end, its first step given once it has ended; that step and
    // those after it go to the spot of the step before them.
    std::optional<std::size_t> afterEnd;
    // A contextual menu is left to the input after it, not dismissed at once.
    bool menuLeftUp = false;
};

Drawn ShapeSteps(Shape shape, const Vocabulary& vocabulary, std::mt19937& random);
const char* NameOf(Shape shape);

}  // namespace script
