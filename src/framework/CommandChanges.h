#pragma once
// Framework use only: what a command changed on screen between its start and its end, which input
// the user gave meanwhile is held to when Qt delivers it afterwards. Only the command's own work
// counts: what the held input itself changes later is that input's due.

#include "framework/Scene.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSet>

#include <memory>
#include <vector>

class QWidget;
class Window;

namespace changes {

struct ControlState {
    QPointer<QWidget> widget;
    const QWidget* window = nullptr;
    QRect rect;                  // in its window's coordinates
    bool visible = false;
    bool enabled = false;
};

// A control the window system moved at the user's hand (a resize, a maximise of its window).
struct PlacedByTheUser {
    ControlState from;
    ControlState to;
};

// The screen as the user had it when a command began.
struct Snapshot {
    using ControlState = changes::ControlState;
    QList<QPointer<QWidget>> windows;                     // on screen
    QPointer<QWidget> pressed;   // the control whose press started the command: its focus is the user's
    QHash<const QWidget*, QPointer<QWidget>> focus;       // each window's focus
    std::vector<ControlState> controls;
    scene::Scene items;
    // What the user's own hand moved since, by control, in order: the command is not charged
    // with it.
    std::shared_ptr<QHash<const QWidget*, std::vector<PlacedByTheUser>>> placedByTheUser;
};

Snapshot Take(QWidget* pressed = nullptr);

// The program asked the window system for a window's new size or state (maximise, restore): the
// sizes the window system then gives it are the program's doing, up to the next command's start.
void SizeAskedByTheProgram(const QWidget* window);
bool AskedByTheProgram(const QWidget* window);
void ForgetTheProgramsAsks();

// The window system resizes a window at the user's hand (a corner dragged, a maximise by the title
// bar) for as long as this lives: where that leaves the window's controls is where the user aims,
// and every command that began before is held to them as if they had stood there at its start.
class ResizedByTheUser {
public:
    explicit ResizedByTheUser(QWidget* window);
    ~ResizedByTheUser();
    ResizedByTheUser(const ResizedByTheUser&) = delete;
    ResizedByTheUser& operator=(const ResizedByTheUser&) = delete;

private:
    QPointer<QWidget> window_;
    std::vector<Snapshot::ControlState> before_;
};

class Record {
public:
    // What changed from `before` to now.
    static std::shared_ptr<Record> Since(const Snapshot& before);

    // A window the command showed, or one it closed or hid.
    bool ShowedOrClosed(const QWidget* window) const;
    bool ClosedOrHid(const QWidget* window) const;
    // A window the command showed lies over that point of the screen.
    bool ShownOver(QPoint global) const;
    // A control the command moved, hid, disabled, showed or put there covers that point of the
    // window, now or at the command's start.
    bool Touched(const QWidget* window, QPoint inWindow) const;
    // The command moved its window's focus to that widget, and no input delivered since moved it.
    bool MovedFocusTo(const QWidget* widget) const;
    // The window's focus was moved by input after the command (a click, Tab): the user's own.
    void FocusMovedByInput(const QWidget* window);
    // The window shows another item than when the command began.
    bool MovedItemOf(const Window& window) const;

    // Held input of a window whose press was dropped: the keys typed after it that would have gone
    // to what the press meant to focus go with it.
    void PressDroppedIn(const QWidget* window, QWidget* meantFocus) { droppedPressFocus_.insert(window, meantFocus); }
    void PressDeliveredIn(const QWidget* window) { droppedPressFocus_.remove(window); }
    QWidget* FocusMeantByADroppedPress(const QWidget* window) const { return droppedPressFocus_.value(window); }

private:
    QSet<const QWidget*> shownOrClosed_;
    QSet<const QWidget*> closed_;
    QList<QPointer<QWidget>> shown_;
    QHash<const QWidget*, QRegion> touched_;
    QHash<const QWidget*, QPointer<QWidget>> focusMovedTo_;
    QSet<quint64> itemsMoved_;
    QHash<const QWidget*, QPointer<QWidget>> droppedPressFocus_;
};

}  // namespace changes
