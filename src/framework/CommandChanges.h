#pragma once
// Framework use only: what a command changed on screen from its start to its end, which input the
// user gave meanwhile is held to when Qt delivers it afterwards. The controls the command changes
// are noted as it changes them; what the window system does at the user's hand meanwhile (a
// resize, a maximise) is not the command's. Only the command's own work counts: what the held
// input itself changes later is that input's due.

#include "framework/Scene.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSet>

#include <memory>
#include <vector>

class QEvent;
class QObject;
class QWidget;
class Window;

namespace changes {

// Where a control stands and whether it shows and takes input.
struct ControlState {
    const QWidget* window = nullptr;
    const QWidget* parent = nullptr;
    QRect rect;       // in its window
    QRect geometry;   // in its parent
    bool visible = false;
    bool enabled = false;
    bool sizeKnown = true;   // noted at a move: its size before is told by its first resize
};

// A command's work as it goes, from its start up to the moment its record is made. The windows on
// screen, their focus and the items shown are the program's alone to change: taken at the start,
// they are held against the end.
struct Recording {
    QList<QPointer<QWidget>> windows;   // on screen at its start
    QPointer<QWidget> pressed;   // the control whose press started the command: its focus is the user's
    QHash<const QWidget*, QPointer<QWidget>> focus;   // each window's focus at its start
    scene::Scene items;                                // the items shown at its start

    // The controls the command changed, keyed by control, each as it stood before the command
    // first changed it, where the user's hand has put it since.
    struct Changed {
        QPointer<QWidget> widget;
        ControlState before;
    };
    QHash<const QWidget*, Changed> controls;
};

// Begins noting what the command changes, for as long as the recording lives or until its record
// is made.
std::shared_ptr<Recording> Begin(QWidget* pressed = nullptr);

// Every event the program receives passes here first: what changes a control while a command's
// recording is open is noted as the command's, unless the user's hand does it.
void Notice(QObject* receiver, const QEvent* event);

// The program asked the window system for a window's new size or state (maximise, restore): the
// sizes the window system then gives it are the program's doing, up to the next command's start.
void SizeAskedByTheProgram(const QWidget* window);
bool AskedByTheProgram(const QWidget* window);
void ForgetTheProgramsAsks();

// The window system resizes a window at the user's hand (a corner dragged, a maximise by the title
// bar) for as long as this lives: what that does to the window's controls is the user's, and
// where it leaves them is where the user aims. A control the command had changed before keeps
// that change, carried along with the control.
class ResizedByTheUser {
public:
    explicit ResizedByTheUser(QWidget* window);
    ~ResizedByTheUser();
    ResizedByTheUser(const ResizedByTheUser&) = delete;
    ResizedByTheUser& operator=(const ResizedByTheUser&) = delete;

private:
    struct Carried;
    QPointer<QWidget> window_;
    std::vector<Carried> carried_;
};

class Record {
public:
    // What the command changed, from the start of `recording` to now; the recording ends.
    static std::shared_ptr<Record> Of(const Recording& recording);

    // A window the command showed, or one it closed or hid.
    bool ShowedOrClosed(const QWidget* window) const;
    bool ClosedOrHid(const QWidget* window) const;
    // A window the command showed lies over that point of the screen.
    bool ShownOver(QPoint global) const;
    // A control the command moved, hid, disabled, showed or put there covers that point of the
    // window, now or before the command changed it.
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
