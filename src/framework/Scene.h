#pragma once
// What the user sees: the windows on screen (the program's windows, and the dialogs it waits in),
// each with what it shows (its SceneKey). Input is aimed at the scene of the moment it comes; the
// command gate lets input act only while what it meets is still what the user saw, and tells a
// window when a command has changed what it shows.

#include <QList>
#include <QString>

class Window;

namespace scene {

struct ShownWindow {
    quint64 window = 0;   // Window::Serial(), or a dialog's serial from NewSerial()
    QString key;          // Window::SceneKey(); empty for a dialog
    bool operator==(const ShownWindow& other) const { return window == other.window && key == other.key; }
};

// The windows on screen, earliest built first. Popup menus and tips, which come and go with the
// pointer, are not among them.
using Scene = QList<ShownWindow>;

Scene Current();

// Numbers windows and dialogs in the order they are built: a number is never given twice.
quint64 NewSerial();

// Whether the same windows are on screen in both, whatever each shows.
bool SameWindows(const Scene& a, const Scene& b);

// The program's window on screen now that was not in `before`, the last built; null when none.
Window* OpenedSince(const Scene& before);

// Calls Event_SceneChanged on every window on screen before and after whose key differs.
void TellChanged(const Scene& before, const Scene& after);

}  // namespace scene
