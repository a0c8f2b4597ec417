#pragma once
// A reference model of the command gate's input rule (framework/CommandGate.h), to check the real
// gate against random input: two windows that each show an item and have a button per command,
// input held while a command works, series of presses, and the rule's table deciding what becomes
// of each input. It is written from the rule, not from the gate's code.

#include <QString>
#include <QStringList>

#include <vector>

namespace gatemodel {

// What a command does after logging its start (its window, its name and the item shown).
enum class Op {
    Yield,         // Application::Yield(): input that comes meanwhile is held
    ArmFollowUp,   // starts the window's single timer, a follow-up that logs and shows the next item
    ShowNote,      // shows a program window, yields, and hides it: a window that came and went
    AskInBox,      // a real modal message box, closed with a real click
    MoveOn,        // the window shows the next item
    MoveBack,      // and the one before
    ToggleAct,     // disables or enables the window's first button (cmdAct)
};

struct Command {
    const char* name;
    bool navigates;   // moves its window on from whatever item it shows
    std::vector<Op> ops;
};

// The buttons of each model window, in their order on it; the first is cmdAct.
const std::vector<Command>& Commands();
int AskInBoxCommand();

constexpr int kWindows = 2;
QString WindowName(int window);

enum class Kind { Press, Release, Key, Close };

enum class When {
    OnItsOwn,       // given when nothing works and what was pending has run
    AtYield,        // given at the next yield of a command, so held; on its own when none comes
    WithPrevious,   // given right after the step before, at the same moment
};

struct Step {
    Kind kind = Kind::Press;
    int window = 0;
    int command = 0;   // a press or release: the button, an index into Commands()
    When when = When::OnItsOwn;
    int afterMs = 0;   // a press: its time stamp less that of the press before
};

using Sequence = std::vector<Step>;

// A sequence of presses and releases (in pairs, each release after its press), keys and close
// requests, given on their own or while a command works, with presses quick enough to make
// series or not. The same seed gives the same sequence.
Sequence Generate(unsigned seed, int doubleClickIntervalMs);
QString Describe(const Sequence& sequence);

// Hands out a sequence's steps as the user gives them: one at a time when nothing works, and at
// a command's yield the next held one with those given with it.
class Feed {
public:
    explicit Feed(const Sequence& sequence) : sequence_(sequence) {}
    const Step* NextOnItsOwn();   // null when every step was given
    std::vector<const Step*> AtYield();

private:
    const Sequence& sequence_;
    size_t next_ = 0;
};

// What a run shows: the commands' log, and the input that reached the controls, in order. The
// model also says what it dropped, and why, for the report of a disagreement.
struct Trace {
    QStringList log;
    QStringList delivered;
    QStringList dropped;
};

// How the windows and the model write what happens. Delivered: "A.cmdNext press", "A.txtTyped key",
// "A close". Logged: "A.cmdNext 3" (a command starts on item 3), "A.cmdNext done", "A.typed xx".
QString ButtonName(int window, int command);
QString FieldName(int window);
QString Started(int window, const QString& what, int item);
QString Done(int window, const QString& what);
QString Typed(int window, const QString& text);

// What the rule says a run of the sequence shows.
Trace Predict(const Sequence& sequence, int doubleClickIntervalMs);

}  // namespace gatemodel
