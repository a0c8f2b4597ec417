#pragma once
// Framework use only: the pace at which input that waited is given back, the user's own. Each
// piece comes as long after the piece before it as the user gave it, by the window system's
// stamps, so that what Qt's widgets time by the clock (a triple click, a type-ahead search, the
// start of a drag) meets the pauses the user made. A pause runs from when the piece before was
// due, not from when the program got round to it: the time the program took over that piece (its
// handling, a late pass of the loop) comes out of the pause, as it does for input given idle, and
// never adds to it. Only a pause with no button or key down that outlasts every such interval is
// shortened, to about that interval from when the piece before was given: there the program
// catches up, and the pause stays longer than every interval.
// The pace runs on the machine's clock, as the stamps and Qt's own gesture timers do, not on the
// program's (framework/ProgramClock.h), which a test may slow.
//
// Down is what the window system says is down. It gives a key's or button's release to the window
// that has the focus, and the window manager keeps some for itself (Alt's, at Alt+Tab): a key whose
// release the program never hears is let up once the program's windows lose the focus, and a
// modifier once a later piece says it was not held, for the pause before that piece too.

#include <QSet>
#include <Qt>

#include <optional>

class UserPace {
public:
    // The longest pause that is given whole: the longest interval Qt times a gesture by, with room
    // for a timer Qt lets fire a little late.
    static qint64 LongestPauseMs();

    // The modifiers a piece says were held as it was given; `ownKey` is the piece's own key, which
    // it presses or lets up itself.
    struct Held {
        Qt::KeyboardModifiers modifiers;
        int ownKey = 0;
    };

    // When a piece stamped `stamp` (none: the window system put no stamp on it) may be given, by
    // the machine's clock in milliseconds: never before a pass after the piece before it. A
    // modifier the piece says was not held (`held`, where it says) was up for the pause before it.
    qint64 DueFor(std::optional<unsigned long> stamp, std::optional<Held> held = std::nullopt) const;

    // A piece was given at `atMs`: told before what it leaves down is noted, since what was down
    // before it decides whether the pause before it was cut, as DueFor did. What it leaves down
    // (buttons, keys) decides whether the pause after it may be cut.
    void Given(std::optional<unsigned long> stamp, qint64 atMs, std::optional<Held> held = std::nullopt);
    // The user gave input while a command worked: the pace starts again from the moment the next
    // stamped piece is given, whenever that piece was due.
    void StartAfresh() { startAfresh_ = true; }
    void ButtonsDown(bool down) { buttonsDown_ = down; }
    void KeyPressed(int key) { keysDown_.insert(key); }
    void KeyReleased(int key) { keysDown_.remove(key); }
    // The modifiers the piece given says were held.
    void ModifiersHeld(Held held);
    // No window of the program has the focus any more: whatever was down was let up elsewhere.
    void FocusLeft();

private:
    // When the pace has a piece stamped `stamp` due by the stamped piece before it, if any.
    std::optional<qint64> scheduled(unsigned long stamp, const std::optional<Held>& held) const;

    struct Stamped {
        unsigned long stamp;
        qint64 dueMs;     // when the pace had it due: the next pause runs from here
        qint64 givenMs;   // a cut pause runs from here
    };
    std::optional<Stamped> lastStamped_;
    std::optional<qint64> lastGivenMs_;
    bool startAfresh_ = false;
    bool buttonsDown_ = false;
    QSet<int> keysDown_;
};
