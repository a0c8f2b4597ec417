#pragma once
// The commands held input is given during, each from a state of its windows: the program's
// windows open on a fixture bank, a command started with a real click, and what a user may aim
// at while it works.

#include "InputScript.h"

#include <QEvent>

#include <functional>
#include <optional>
#include <vector>

struct HeldScenario {
    const char* name;
    const char* bank;
    std::function<void()> open;      // the windows, in the state the command starts from
    std::function<void()> command;   // the real input that starts it; it yields
    QEvent::Type startsOn;           // the event of that input whose delivery starts the command
    script::Vocabulary vocabulary;
    // The rest of the click that started the command, where its press starts it: the user lets
    // the button up before anything else, so it comes first of what is held.
    std::function<void()> release = [] {};
    // The box the command shows comes up for real, with a loop of its own, and is answered by a
    // real click once up.
    bool realBox = false;
    // A control of the scenario whose click starts a command that yields, from the windows as the
    // scenario's command leaves them, and the event of the click that starts it: a script may end
    // with it and give more input while that command works.
    std::optional<script::Step> startsAnother = std::nullopt;
    QEvent::Type anotherStartsOn = QEvent::MouseButtonRelease;
};

const std::vector<HeldScenario>& HeldScenarios();
