#pragma once
// Framework use only: one command at a time, and input acting only on what the user saw.
//
// A command is the handler of one piece of user input (a click, a key, a menu shortcut, a close
// request) or of a single timer, run to its end. A modal dialog or popup is a level of its own
// above the program's windows; a command chosen in a popup menu works at the level below, as the
// menu closes before it runs.
//
// Holding. Input to a level where a command works (above all while it yields between the rows it
// walks) is held and delivered in the order it came once the last command of that level has
// returned, as a busy desktop program takes it; so are single timers. Painting and repeating
// timers go on. Input to a level above (a box the command waits in) is the user's scene: it is not
// held. A single timer a command arms for work just after it (a follow-up) runs before the next
// held input of its level, and delivers nothing from inside itself.
//
// Routing. Input the window system hands to a window is held there and handed back there when it
// is delivered: Qt routes it then as input that comes then, a click to what lies under it (a menu
// the held click before it opened takes it), a key to the focus the input before it left, Return
// and Escape to the default and cancel buttons. A shortcut is matched as it is typed, in the window
// it is typed to, and held as its menu item's. Input given straight to a control keeps that control.
//
// What input is aimed at, taken when it begins: how many windows had been shown or closed, the
// item each window showed (Window::SceneKey(); while a command works at its level, the item shown
// when that command began: a walk shows its rows in passing), and what Qt would have routed it to.
// A press begins with its series (presses of one button at one spot, each within the double-click
// time of the one before; the second press of a double-click reaches its control as a
// double-click, and its release is aimed as the press was); other input begins when it comes.
//
// The rule, decided at the moment the input would act (at once, or when delivered after a hold),
// first row that applies:
//
//   | the input                                                      | is                          |
//   |----------------------------------------------------------------|-----------------------------|
//   | a close request to a window still open                         | delivered (the window may   |
//   |                                                                | still refuse it)            |
//   | a release whose press was dropped or went to another control   | dropped; a button left down |
//   | (a popup takes the release of the press that opened it), or    | comes up                    |
//   | whose control no longer takes input                            |                             |
//   | held, and its window is gone, or what it was aimed at could    | dropped                     |
//   | not take it when it came or cannot now (hidden, disabled)      |                             |
//   | held, and the command it waited for put another control under  | dropped                     |
//   | the click, or moved the focus the key was typed to             |                             |
//   | a later press of a series that reaches another control or      | dropped                     |
//   | window than its first                                          |                             |
//   | a window was shown or closed since it began (counted: one that | dropped; for a press, a     |
//   | came and went counts; a box answered unseen and a popup menu   | window shown comes back to  |
//   | are none)                                                      | the front                   |
//   | its own window shows another item, and what it presses acts on | dropped                     |
//   | that item (Window::ActsOnItem)                                 |                             |
//   | otherwise                                                      | delivered                   |
//
// So a double-click on a launcher opens one window wherever its second press lands, the second
// press of a double-click on a button that closed its window acts on nothing it uncovered, a
// choice clicked twice answers the question shown when the series began, every click of a quick
// series on ">Next>" moves on from where the one before left, and "Exit" after a held ">Next>"
// leaves. A press and its release are never separated or reordered, and no button stays drawn
// down once the mouse is up. A close request is lost only with its window. A control marked to act
// at once (one that only silences speech) is never held. While a command holds input for longer
// than a moment, the pointer shows that the program is busy.

#include "framework/BusyPointer.h"

#include <QObject>

#include <functional>

class QApplication;

namespace commands {

// The program's QApplication, which passes every input event through the gate.
QApplication* CreateApplication(int& argc, char** argv);

// Whether something meant for `target` (a widget, or null for the program's windows in general)
// must wait now: a command of its level is working.
bool MustWait(QObject* target);

// Runs `run` as soon as nothing keeps `target`'s input waiting, after what waits before it.
void Defer(QObject* target, std::function<void()> run);

// A single timer a command starts for work just after it (due within this many milliseconds)
// belongs to that command: input that comes before it has fired has it fired first (`fire`), so
// the input meets the command's work done. Done: it fired, was switched off or destroyed.
constexpr int kFollowUpMs = 50;
void ExpectFollowUp(const QObject* timer, QObject* target, std::function<void()> fire);
void FollowUpDone(const QObject* timer);
bool CommandWorking();

// Why the gate dropped a piece of input, as the rule above names it. Only tests watch this.
enum class DropReason {
    ReleaseWithoutItsPress,   // its press was dropped or went to another control
    ControlCannotTake,        // its control is gone, hidden or disabled
    WindowShownOrClosed,      // a window was shown or closed since it began
    CommandMovedFocus,        // the command moved the focus the key was typed to
    CommandMovedControl,      // the command put another control under the click
    ItemMoved,                // its control acts on the item its window shows, which moved on
    SeriesElsewhere,          // a later press of a quick series reached another control or window
};
struct Dropped {
    QObject* target;       // the control (or menu item's action) the input reached
    int eventType;         // QEvent::Type
    int key;               // Qt::Key for a key, 0 otherwise
    DropReason reason;
};
void WatchDrops(std::function<void(const Dropped&)> watcher);

// Marks a widget whose input is never held: its handler only stops speech or playback.
void SetActsAtOnce(QObject* widget, bool on);

// Marks a command working for the level of `target` for as long as it lives; when the last one
// of that level ends, what waited is delivered.
class Working {
public:
    explicit Working(QObject* target);
    ~Working();
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

private:
    const QObject* level_;
};

// A yield in progress: whatever comes meanwhile waits for the command that yields.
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
