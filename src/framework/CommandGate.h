#pragma once
// Framework use only: one command at a time.
//
// A command is the handler of one piece of user input (a click, a key, a menu shortcut, a close
// request) or of a single timer, run to its end. While one is working, above all while it yields
// to the event loop between the rows it walks, further input and single timers do not run: they
// wait, in the order they came, and are delivered once it has returned, as a busy desktop program
// takes them. So the outcome of input that comes during a command is the outcome of the two run
// one after the other, never a handler acting on half-done state. Painting and repeating timers go
// on. A modal dialog or popup menu the command opens is a level of its own: its controls answer
// while the command waits for it.
//
// Input is aimed at what the user saw when it came (see framework/Scene.h). Held input is
// delivered only while that scene still stands and its control can still take it: a window that
// closed, hid, was replaced or covered by a window the command opened, or moved on to another
// question drops what waited for it. The second press of a double-click is aimed at the scene of
// the first press, so it never acts on what the first press's command brought up. A control
// marked to act at once (one that only silences speech) is never held. While a command holds
// input for longer than a moment, the pointer shows that the program is busy.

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
