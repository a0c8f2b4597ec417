#pragma once
// What the user sees: the program's windows on screen, each with what it shows (its SceneKey).
// Input is aimed at the scene of the moment it comes; the command gate delivers held input only
// while that scene still stands, and tells a window when a command has changed what it shows.

#include <QList>
#include <QString>

namespace scene {

struct ShownWindow {
    quint64 window = 0;   // Window::Serial()
    QString key;          // Window::SceneKey()
    bool operator==(const ShownWindow& other) const { return window == other.window && key == other.key; }
};

// The windows on screen, earliest built first.
using Scene = QList<ShownWindow>;

Scene Current();

// Calls Event_SceneChanged on every window on screen before and after whose key differs.
void TellChanged(const Scene& before, const Scene& after);

}  // namespace scene
