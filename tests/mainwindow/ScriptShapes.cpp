/*
 * Builds short scripts of input, each a fixed pattern of gestures filled in with targets from a
 * scenario's vocabulary. ShapeSteps() makes its choices from the generator it is given, so a seed
 * gives the same script again as long as the number and order of the draws stay the same. Steps
 * whose pause is kOnItsOwn get one later from DrawPauses(), while pauses set here are part of the
 * gesture.
 */
#include "ScriptShapes.h"

#include "support/RealInput.h"

#include <algorithm>
#include <iterator>

namespace script {

namespace {

// The windows a scenario's clicks are aimed at, each once.
std::vector<QString> WindowsOf(const Vocabulary& vocabulary)
{
    // Kept in order of first appearance, so the same random number picks the same window on a
    // replay.
    std::vector<QString> windows;
    for (const Step& click : vocabulary.clicks) {
        if (std::find(windows.begin(), windows.end(), click.window) == windows.end())
            windows.push_back(click.window);
    }
    return windows;
}

// A click on the step's spot and a second there 120 ms after it.
std::vector<Step> DoubleClickOn(Step click)
{
    // The first click keeps the pause it came with, and only the copy gets the 120 ms.
    std::vector<Step> steps{click};
    click.afterMs = 120;
    steps.push_back(click);
    return steps;
}

// The key is taken by value, so the caller's step keeps its own window.
Step TypedTo(Step key, const QString& window)
{
    key.window = window;
    return key;
}

// Makes another kind of step with the same target. The pause of the step passed in is not carried
// over: without an explicit one it goes back to kOnItsOwn.
Step As(Kind kind, Step step, int afterMs = real::kOnItsOwn)
{
    step.kind = kind;
    step.afterMs = afterMs;
    return step;
}

// A contextual menu comes up with its top left corner at the pointer: its first rows lie below
// and right of it.
constexpr int kMenuRowsDown[] = {12, 36, 60};

// The letters the scenarios' chapters begin with, and one none does.
constexpr int kChapterLetters[] = {Qt::Key_A, Qt::Key_T, Qt::Key_P, Qt::Key_C, Qt::Key_B, Qt::Key_Q};

}  // namespace

// When the vocabulary lacks what a shape needs, the result has no steps, so a caller must allow
// for an empty script.
Drawn ShapeSteps(Shape shape, const Vocabulary& vocabulary, std::mt19937& random)
{
    // Gives an index from 0 to n - 1: a draw of 17 with n = 5 gives 2. The max() avoids a division
    // by zero, but index 0 is still out of range in an empty list, which is why the cases test for
    // that first. Each call uses up one number, even for n = 1.
    const auto pick = [&random](std::size_t n) { return std::size_t(random() % std::max<std::size_t>(1, n)); };
    const std::vector<QString> windows = WindowsOf(vocabulary);
    Drawn drawn;
    std::vector<Step>& steps = drawn.steps;
    switch (shape) {
    case Shape::DoubleClickThenClickInAField: {
        if (vocabulary.fields.empty())
            break;
        Step click = vocabulary.fields[pick(vocabulary.fields.size())];
        steps = DoubleClickOn(click);
        // Past the double-click time, within a second: the user's pause is given as it was.
        click.afterMs = 900;
        // The second click comes 120 ms after the first and this one 900 ms after that, so it
        // starts a new click instead of making a triple one. The X then shows where the caret or
        // selection ended up.
        steps.push_back(click);
        steps.push_back(KeyStep(Qt::Key_X));
        break;
    }
    case Shape::KeysToAWindowBroughtForward: {
        if (windows.empty())
            break;
        Step activate;
        activate.kind = Kind::Activate;
        activate.window = windows[pick(windows.size())];
        steps.push_back(activate);
        // Typed to the window brought forward, which the program may not have heard of yet.
        std::vector<std::pair<int, int>> shortcuts;
        std::copy_if(vocabulary.keys.begin(), vocabulary.keys.end(), std::back_inserter(shortcuts),
                     [](const std::pair<int, int>& key) { return key.second & Qt::ControlModifier; });
        // With both kinds at hand a coin decides. If there are no menu letters the coin is not
        // tossed, and if there are neither shortcuts nor letters the script is the activation
        // alone.
        if (!shortcuts.empty() && (vocabulary.menuLetters.empty() || pick(2) == 0)) {
            const auto& [key, modifiers] = shortcuts[pick(shortcuts.size())];
            steps.push_back(TypedTo(KeyStep(key, modifiers), activate.window));
        } else if (!vocabulary.menuLetters.empty()) {
            // Opens a menu by its letter, moves down and chooses with Return, each key aimed at
            // the window just activated.
            for (const Step& key : {KeyStep(vocabulary.menuLetters[pick(vocabulary.menuLetters.size())], Qt::AltModifier),
                                    KeyStep(Qt::Key_Down), KeyStep(Qt::Key_Return)})
                steps.push_back(TypedTo(key, activate.window));
        }
        break;
    }
    case Shape::MenuBarWalkBackToTheTitle: {
        if (vocabulary.menuLetters.empty())
            break;
        // Escape comes while the menu is down, and the keys after it test where that has left the
        // menu bar.
        steps = {KeyStep(vocabulary.menuLetters[pick(vocabulary.menuLetters.size())], Qt::AltModifier), KeyStep(Qt::Key_Down),
                 KeyStep(Qt::Key_Escape)};
        if (pick(2) == 0) {
            steps.push_back(KeyStep(Qt::Key_Space));
        } else {
            steps.push_back(KeyStep(Qt::Key_Right));
            steps.push_back(KeyStep(Qt::Key_Down));
        }
        // Half of the scripts stop before this key. The rest divide evenly between Return and
        // Escape, a quarter of the total each.
        if (pick(2) == 0)
            steps.push_back(KeyStep(pick(2) == 0 ? Qt::Key_Return : Qt::Key_Escape));
        break;
    }
    case Shape::DoubleClickAcrossTheEnd: {
        if (vocabulary.clicks.empty())
            break;
        steps = DoubleClickOn(vocabulary.clicks[pick(vocabulary.clicks.size())]);
        // One of the two steps, so the pair is split between its clicks.
        drawn.afterEnd = 1;
        break;
    }
    case Shape::ContextMenuLeftToTheInputAfter: {
        if (vocabulary.fields.empty())
            break;
        const Step field = vocabulary.fields[pick(vocabulary.fields.size())];
        steps.push_back(As(Kind::RightClick, field));
        // Three ways to deal with the menu, equally likely: click in it, dismiss it, or walk down
        // it and choose. An X follows in each case.
        switch (pick(3)) {
        case 0: {
            Step item = As(Kind::Click, field);
            // The offset is from the spot of the right click, which `item` shares: 30 to the right
            // and 12, 36 or 60 down.
            item.nudge = QPoint(30, kMenuRowsDown[pick(std::size(kMenuRowsDown))]);
            steps.push_back(item);
            break;
        }
        case 1: steps.push_back(KeyStep(Qt::Key_Escape)); break;
        default:
            // One to three presses of Down. The number is drawn once, before the loop starts.
            for (std::size_t down = 1 + pick(3); down > 0; --down)
                steps.push_back(KeyStep(Qt::Key_Down));
            steps.push_back(KeyStep(Qt::Key_Return));
            break;
        }
        steps.push_back(KeyStep(Qt::Key_X));
        drawn.menuLeftUp = true;
        break;
    }
    case Shape::WindowManagerKeyThenInput: {
        if (windows.empty())
            break;
        Step key;
        key.kind = Kind::WindowManagerKey;
        // Two times in three it is Alt+Tab, otherwise the Super key, for which no window is named.
        if (pick(3) != 0) {
            // Alt+Tab: the window manager takes Tab and Alt's release, and brings a window forward.
            key.key = Qt::Key_Alt;
            key.modifiers = Qt::AltModifier;
            key.window = windows[pick(windows.size())];
        } else {
            key.key = Qt::Key_Super_L;
            // Outside macOS, Qt reports the Super key as the Meta modifier.
            key.modifiers = Qt::MetaModifier;
        }
        steps.push_back(key);
        if (!vocabulary.clicks.empty())
            steps.push_back(vocabulary.clicks[pick(vocabulary.clicks.size())]);
        steps.push_back(KeyStep(Qt::Key_X));
        break;
    }
    case Shape::TripleClickAcrossTheEnd: {
        if (vocabulary.fields.empty())
            break;
        steps = DoubleClickOn(vocabulary.fields[pick(vocabulary.fields.size())]);
        // Repeats the second click with its 120 ms, so the clicks fall at 0, 120 and 240 ms.
        steps.push_back(steps.back());
        // Gives 1 or 2 of the three steps, so the split can come after the first click or after
        // the second.
        drawn.afterEnd = 1 + pick(2);
        break;
    }
    case Shape::DragAcrossTheEnd: {
        if (vocabulary.fields.empty())
            break;
        const Step field = vocabulary.fields[pick(vocabulary.fields.size())];
        // The press waits for a drawn pause, then the move comes 80 ms later and the release 60 ms
        // after that, 140 ms from press to release.
        steps = {As(Kind::Press, field), As(Kind::Move, field, 80), As(Kind::Release, field, 60)};
        drawn.afterEnd = 1 + pick(2);
        // The key is added after afterEnd is drawn and does not change it: with four steps it is
        // still 1 or 2.
        if (pick(2) == 0)
            steps.push_back(KeyStep(Qt::Key_X));
        break;
    }
    case Shape::PopupListTypedToAndReturn: {
        if (vocabulary.popups.empty())
            break;
        // Typed to the window of the pop-up: the window manager brought it forward at the click,
        // which the program may not have heard of yet, and a list dropped down takes its keys.
        const Step popup = vocabulary.popups[pick(vocabulary.popups.size())];
        steps.push_back(popup);
        // One or two letters, each drawn separately, so the same letter may come twice.
        for (std::size_t letters = 1 + pick(2); letters > 0; --letters)
            steps.push_back(TypedTo(KeyStep(kChapterLetters[pick(std::size(kChapterLetters))]), popup.window));
        steps.push_back(TypedTo(KeyStep(Qt::Key_Return), popup.window));
        break;
    }
    }
    return drawn;
}

// The names are string literals, so the pointer stays valid and must not be freed.
const char* NameOf(Shape shape)
{
    switch (shape) {
    case Shape::DoubleClickThenClickInAField: return "double-click then a click in a field";
    case Shape::KeysToAWindowBroughtForward: return "keys to a window brought forward";
    case Shape::MenuBarWalkBackToTheTitle: return "menu bar walked back to its title";
    case Shape::DoubleClickAcrossTheEnd: return "double-click across the end";
    case Shape::ContextMenuLeftToTheInputAfter: return "contextual menu left to the input after it";
    case Shape::WindowManagerKeyThenInput: return "a key the window manager takes, then input";
    case Shape::TripleClickAcrossTheEnd: return "triple click across the end";
    case Shape::DragAcrossTheEnd: return "drag across the end";
    case Shape::PopupListTypedToAndReturn: return "pop-up's list, type-ahead, Return";
    }
    // Reached only by a value that has no case above. As the switch has no default, a compiler can
    // warn when a new shape is left out of it.
    return "?";
}

}  // namespace script
