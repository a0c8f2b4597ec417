#pragma once
// Framework use only: one command at a time, and input acting only on what the user saw.
//
// A command is the handler of one piece of user input (a click, a key, a menu shortcut, a close
// request) or of a single timer, run to its end. A modal dialog or popup is a level of its own
// above the program's windows; a command chosen in a popup menu works at the level below, as the
// menu closes before it runs.
//
// Holding. A command's yields (Application::Yield) paint and fire repeating timers but leave the
// user's input (presses, moves, releases, wheel, keys, close requests, the pointer entering and
// leaving) in the window system's queue; a close request Qt hands over at once instead (as
// QWindow::close has the platform do) waits behind the rest. A box the command waits in takes its
// own input; keys typed before a box that the user's own held click opens meet its modal block, as
// on any desktop. Single timers that come due while a command works wait for it; a single timer a
// command arms for work just after it (a follow-up) runs before the next input.
//
// Giving back. Once the command is over, the pieces it held are given to Qt one at a time, each on
// a pass of the event loop of its own (timers that come due, deferred deletes, queued calls, layout
// and paint run between, as when the user gives them then; what the window system told before its
// turn, such as the window given the focus as another closed, comes before it, as in Qt's own
// queue), and at the user's own pace: each as
// long after the one before it as the user gave it, by the window system's stamps
// (framework/UserPace.h). Qt then handles each as it stands: routing under the pointer, the focus,
// shortcuts, popups and their keys, modal blocking, double-clicks, drags, and every gesture a
// widget times by the clock. A piece that starts a command holds the rest again: what comes due
// while a command that yields works waited for it, whatever command it waited for before; what
// the user gave later than that command would have ended, had it started when the user gave the
// piece, meets it done, though it comes while the command still works. A contextual menu a held
// piece opens, or a drag it starts (a loop of its own, no box), takes the pieces given after it,
// as Qt hands input that waited in its queue to a menu that came up. Input given after the command
// while pieces still wait takes its turn behind them (framework/HeldPieces.h); input that comes once
// they are given keeps the pause the user made after the last of them, which was given late. A
// window the user activates while the command works takes its place among the pieces given before
// it. The path is one for every window system: X11 keeps the input a command holds in a queue of
// its own, out of Qt's sight until the command is over, so there a piece is told held by its
// stamp, a key keeps the window it was typed to (framework/TypedToWindows.h), and an activation
// goes by the X server's time.
//
// Dropping. Input that waited is held, when Qt delivers it, to what the command it waited for
// changed between its start and its end, and to nothing else: not to what the user's own held
// input changed before it, nor to a judgment made when it came. The change is noted control by
// control as the command makes it (framework/CommandChanges.h), up to its end (its follow-ups
// done), before any input after it is delivered: a command that held input started is not charged
// with what the held input before it then does. A change it undid before its end counts for
// nothing, as for input given right after it. Input is judged by
// what Qt delivers it to: a press or wheel turn by the control it reaches, at its spot of its
// window (where Qt delivers it, though the window was dragged elsewhere since); a shortcut by its
// action's item, Alt+letter and the keys of an open menu by the menu, Return and Escape that the
// focus leaves to its window by the default or cancel button they press, other keys by the focus.
// What the window system does at the user's hand meanwhile is no change of the command's: a
// control that a window resized or maximised by the user rescaled is judged where it stands then,
// and what the command changed before is carried along with it. Pointer input given before such a
// resize keeps to the control it was given to, at the same point of it (framework/KeptToItsControl.h).
// First row that applies:
//
//   | the input                                                      | is                          |
//   |----------------------------------------------------------------|-----------------------------|
//   | given before a box the command shows, to a window it blocks    | dropped (by Qt; told)       |
//   | given to, or reaching, a window no longer on screen (the input | dropped                     |
//   | before it closed it; Qt still delivers what was queued for it) |                             |
//   | a release whose press was dropped                              | dropped                     |
//   | the pointer moved with the button of a dropped press down      | dropped                     |
//   | held, in a window the command showed, closed or hid, or at a   | dropped                     |
//   | point a window it showed now covers                            |                             |
//   | held, a press, wheel turn or contextual click on a spot where  | dropped                     |
//   | the command moved, hid, disabled, showed or put a control      |                             |
//   | held, a key typed to a window after a press there was dropped  | dropped                     |
//   | for what the command changed, that would go to what the press  |                             |
//   | meant to focus (not a shortcut it leaves to its action, nor    |                             |
//   | Return or Escape it leaves to the window's button)             |                             |
//   | held, a key going to the focus (typed into it, or Tab), where  | dropped                     |
//   | it reaches the very widget the command moved the focus to (a   |                             |
//   | click or Tab delivered since gives the focus back to the user; |                             |
//   | the menu bar the keyboard walks and a popup are not that focus)|                             |
//   | held, and what it presses acts on an item the command moved on | dropped                     |
//   | (Window::ItemActedOn: a control, Return's default button,      |                             |
//   | Escape's cancel button, a shortcut's or a chosen menu item)    |                             |
//   | a later press of a quick series that reaches another control   | dropped (held or not)       |
//   | than its first (the first closed its window), or acts on an    |                             |
//   | item the series moved on (a choice clicked twice answers once);|                             |
//   | a series is of presses on controls: a press a popup takes (on  |                             |
//   | its item, or outside it to close it) begins none; a press      |                             |
//   | dropped takes its place by its time and spot, and a series's   |                             |
//   | first press is its first delivered (as a press, though Qt made |                             |
//   | it the second of a double-click)                               |                             |
//   | otherwise                                                      | delivered                   |
//
// A box or dialog the command shows blocks the input given before it to a window it blocks, as on
// any desktop: neither does it answer the box nor act later. That input is dropped for the
// command's change, and told. (Where the window system keeps held input in a queue of its own,
// X11, the box's own loop takes it and Qt blocks it there: it is not told.)
//
// A press dropped in an open menu leaves highlighted the item that was before the pointer came to
// press there: the window system moves the pointer first, and the move goes with its press.
//
// Every piece of input, held or not, that reaches a control runs as a command of its own.

#include "framework/BusyPointer.h"

#include <QObject>

#include <functional>

class QApplication;
class QWindow;

namespace commands {

// The program's QApplication, which passes every input event through the gate.
QApplication* CreateApplication(int& argc, char** argv);

// Whether something meant for `target` (a widget, or null for the program's windows in general)
// must wait now: a command of its level is working.
bool MustWait(QObject* target);

// Runs `run` as soon as nothing keeps `target`'s level waiting, after what waits before it.
void Defer(QObject* target, std::function<void()> run);

// A single timer a command starts for work just after it (due within this many milliseconds)
// belongs to that command: input that comes before it has fired has it fired first (`fire`), so
// the input meets the command's work done. Done: it fired, was switched off or destroyed.
constexpr int kFollowUpMs = 50;
void ExpectFollowUp(const QObject* timer, QObject* target, std::function<void()> fire);
void FollowUpDone(const QObject* timer);
bool CommandWorking();
// Whether input the user gave still waits to be given to the program (held for a command, or
// waiting its turn behind what was).
bool HeldInputWaits();
// The program asks the window system to bring `window` forward: while held input is given back, that
// activation is the program's, not one the user made before the input still waiting.
void ActivationAsked(QWindow* window);

// Why the gate dropped a piece of input, as the rule above names it. Only tests watch this.
enum class DropReason {
    WindowGone,               // its window is no longer on screen
    ReleaseWithoutItsPress,   // its press was dropped
    SeriesElsewhere,          // a later press of a quick series reached another control
    WindowShownOrClosed,      // the command showed, closed or hid its window, or covered its spot
    CommandMovedControl,      // the command changed a control at the spot
    BehindDroppedPress,       // meant for what a press dropped before it would have focused
    CommandMovedFocus,        // the command moved the focus the key reaches
    ItemMoved,                // it acts on an item the command moved on
    BlockedByItsBox,          // given before a box the command showed, which blocks its window
};
struct Dropped {
    QObject* target;       // the control (or menu item's action) the input reached
    int eventType;         // QEvent::Type
    int key;               // Qt::Key for a key, 0 otherwise
    DropReason reason;
};
void WatchDrops(std::function<void(const Dropped&)> watcher);

// Marks a command working for the level of `target` for as long as it lives.
class Working {
public:
    explicit Working(QObject* target);
    ~Working();
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

private:
    const QObject* level_;
};

// A yield in progress: what comes meanwhile waits for the command that yields.
class Yielding {
public:
    Yielding();
    ~Yielding();
    Yielding(const Yielding&) = delete;
    Yielding& operator=(const Yielding&) = delete;

private:
    const QObject* level_;
};

}  // namespace commands
