#pragma once
// What a command itself changed on the screen, measured by the test from a run of the command
// with no input: the state of every window and control when the command began and when it had
// ended. Held input touched by it may rightly differ from the same input given afterwards.

#include <QHash>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QString>

#include <map>
#include <vector>

class QWidget;

namespace screen {

struct ControlShot {
    const QWidget* widget = nullptr;
    QRect rect;   // in its window's coordinates
    bool visible = false;
    bool enabled = false;
};

struct WindowShot {
    const QWidget* top = nullptr;
    QRect frame;
    QString focus;      // the path of its focus widget
    QString sceneKey;   // the item it shows
    std::vector<ControlShot> controls;
};

// The program's windows on screen, by class: not popups and tips, which come and go with the
// pointer, nor a page drawn off screen to be printed.
using Shot = std::map<QString, WindowShot>;
Shot Take();

struct Change {
    QSet<QString> shown;
    QSet<QString> closed;
    QHash<QString, QRect> shownFrames;       // where a window shown lies on the screen
    QHash<QString, QRegion> touched;         // spots of controls moved, hidden, disabled or shown
    QSet<QString> focusMoved;
    QHash<QString, QString> focusMovedTo;    // by window: the path of the widget it moved it to
    QSet<QString> itemMoved;
    bool boxShown = false;   // a modal box came up on the way, and blocked what was given before it
    QString Describe() const;
};
Change Between(const Shot& before, const Shot& after);

}  // namespace screen
