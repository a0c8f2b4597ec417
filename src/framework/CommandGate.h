#pragma once
// Framework use only: one command at a time, and input acting only on what the user saw.
//
// A command is the handler of one piece of user input (a click, a key, a menu shortcut, a close
// request) or of a single timer, run to its end. Input is aimed at what the user saw when they
// gave it (framework/Scene.h: the windows on screen and what each shows); a press, at what they
// saw when its series began (presses at one spot, each within the double-click time of the one
// before). A modal dialog or popup is a level of its own above the program's windows; a command
// chosen in a popup menu works at the level below, as the menu closes before it runs.
//
// What waits or is dropped:
//  W1. Input to a level where a command works (above all while it yields between the rows it
//      walks) waits, in the order it came, and is delivered once the command has returned, as a
//      busy desktop program takes it; so do single timers. Painting and repeating timers go on.
//      The outcome is that of the two run one after the other, never a handler acting on half-done
//      state. Input for the windows behind a dialog the command waits in waits for the command.
//  W2. Input acts only where it meets what the user saw: if a window has opened or closed since
//      (a window the command or an earlier press of the series opened, one it closed or hid), or
//      a window shows another item (another question), it is dropped, with its release. A click
//      on a disabled control is lost, as always.
//  W3. So a press never acts on what appeared during its series: a double-click on a launcher
//      opens one window, wherever its second press lands, and a choice clicked twice answers the
//      question shown when the series began, never the one its first click brought up.
//
// What acts at once, or is never lost:
//  A1. A window waiting for the user (a modal message box, print or spelling dialog, any modal
//      window or popup above the level where a command works) is the user's scene: input to it is
//      delivered at once and aimed at what is on screen now, whatever the command changed before
//      it asked.
//  A2. A control that navigates (marked: ">Next>", "<Back<", "First", "Last") moves its window on
//      from whatever it shows: it is aimed at the windows on screen only, so every click of a quick
//      series counts, each from where the one before left. Unmarked controls keep W2 whole: a
//      forgotten mark loses a click, never acts on a question the user did not see.
//  A3. After a press dropped because its series opened a window, the window manager has raised
//      the window the press landed in over it: the window the series opened comes to the front
//      and is active again.
//  A4. No close request is lost: one that reaches a window a command disabled (held by a print)
//      waits, keeps its window on screen meanwhile, and is delivered when the command ends, to act
//      on its window whatever else changed (the window itself may still refuse it); it is lost
//      only with its window.
//  A5. A control marked to act at once (one that only silences speech) is never held.
// While a command holds input for longer than a moment, the pointer shows that the program is
// busy.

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

// Marks a widget whose input is never held: its handler only stops speech or playback.
void SetActsAtOnce(QObject* widget, bool on);

// Marks a widget that navigates: it moves its window on from whatever item the window shows, so a
// click on it is aimed at the windows on screen, not at the item (A2 above).
void SetNavigates(QObject* widget, bool on);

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

// The program waits for the user (a modal dialog): the busy pointer gives way meanwhile.
class AwaitingUser {
public:
    AwaitingUser();
    ~AwaitingUser();
    AwaitingUser(const AwaitingUser&) = delete;
    AwaitingUser& operator=(const AwaitingUser&) = delete;
};

}  // namespace commands
