#include "ScriptShapes.h"

#include <algorithm>

namespace script {

namespace {

// The windows a scenario's clicks are aimed at, each once.
std::vector<QString> WindowsOf(const Vocabulary& vocabulary)
{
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
    std::vector<Step> steps{click};
    click.afterMs = 120;
    steps.push_back(click);
    return steps;
}

Step TypedTo(Step key, const QString& window)
{
    key.window = window;
    return key;
}

}  // namespace

std::vector<Step> ShapeSteps(Shape shape, const Vocabulary& vocabulary, std::mt19937& random)
{
    const auto pick = [&random](std::size_t n) { return std::size_t(random() % std::max<std::size_t>(1, n)); };
    std::vector<Step> steps;
    switch (shape) {
    case Shape::DoubleClickThenClickInAField: {
        if (vocabulary.fields.empty())
            break;
        Step click = vocabulary.fields[pick(vocabulary.fields.size())];
        steps = DoubleClickOn(click);
        // Past the double-click time, within a second: the user's pause is given as it was.
        click.afterMs = 900;
        steps.push_back(click);
        steps.push_back(KeyStep(Qt::Key_X));
        break;
    }
    case Shape::KeysToAWindowBroughtForward: {
        const std::vector<QString> windows = WindowsOf(vocabulary);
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
        if (!shortcuts.empty() && (vocabulary.menuLetters.empty() || pick(2) == 0)) {
            const auto& [key, modifiers] = shortcuts[pick(shortcuts.size())];
            steps.push_back(TypedTo(KeyStep(key, modifiers), activate.window));
        } else if (!vocabulary.menuLetters.empty()) {
            for (const Step& key : {KeyStep(vocabulary.menuLetters[pick(vocabulary.menuLetters.size())], Qt::AltModifier),
                                    KeyStep(Qt::Key_Down), KeyStep(Qt::Key_Return)})
                steps.push_back(TypedTo(key, activate.window));
        }
        break;
    }
    case Shape::MenuBarWalkBackToTheTitle: {
        if (vocabulary.menuLetters.empty())
            break;
        steps = {KeyStep(vocabulary.menuLetters[pick(vocabulary.menuLetters.size())], Qt::AltModifier), KeyStep(Qt::Key_Down),
                 KeyStep(Qt::Key_Escape)};
        if (pick(2) == 0) {
            steps.push_back(KeyStep(Qt::Key_Space));
        } else {
            steps.push_back(KeyStep(Qt::Key_Right));
            steps.push_back(KeyStep(Qt::Key_Down));
        }
        if (pick(2) == 0)
            steps.push_back(KeyStep(pick(2) == 0 ? Qt::Key_Return : Qt::Key_Escape));
        break;
    }
    case Shape::DoubleClickAcrossTheEnd: {
        if (vocabulary.clicks.empty())
            break;
        steps = DoubleClickOn(vocabulary.clicks[pick(vocabulary.clicks.size())]);
        break;
    }
    }
    return steps;
}

}  // namespace script
