#pragma once
// What the user sees: the program's windows on screen, each with the item it shows (its
// SceneKey). The command gate aims input at the item its own window showed, and tells a window
// when a command has changed what it shows.

#include <QList>
#include <QString>

class Window;

namespace scene {

struct ShownWindow {
    quint64 window = 0;   // Window::Serial()
    QString key;          // Window::SceneKey()
};

using Scene = QList<ShownWindow>;

Scene Current();

// Numbers windows in the order they are built: a number is never given twice.
quint64 NewSerial();

// Calls Event_SceneChanged on every window on screen before and after whose key differs.
void TellChanged(const Scene& before, const Scene& after);

}  // namespace scene
