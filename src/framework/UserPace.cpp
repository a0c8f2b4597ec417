/*
 * Works out the earliest clock time for giving back a waiting piece of input. DueFor reads the
 * state without changing it, and Given then records the outcome. Both go through scheduled, so
 * they agree only if the keys and buttons down stay unchanged between the two calls.
 */
#include "framework/UserPace.h"

#include <QApplication>
#include <QStyleHints>

#include <algorithm>
#include <iterator>
#include <utility>

qint64 UserPace::LongestPauseMs()
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const qint64 longest = std::max({hints->mouseDoubleClickInterval(), hints->keyboardInputInterval(), hints->startDragTime()});
    // Qt's gesture timers are coarse: one may fire up to a twentieth of its interval late.
    return longest + longest / 10;
}

namespace {

// Whether the piece that says `held` says `key` was up: a modifier's key it does not bear, but its own.
bool saidUp(int key, const UserPace::Held& held)
{
    static const struct {
        int key;
        Qt::KeyboardModifier modifier;
    } kModifierKeys[] = {
        {Qt::Key_Shift, Qt::ShiftModifier},
        {Qt::Key_Control, Qt::ControlModifier},
        {Qt::Key_Alt, Qt::AltModifier},
        {Qt::Key_Meta, Qt::MetaModifier},
        {Qt::Key_Super_L, Qt::MetaModifier},
        {Qt::Key_Super_R, Qt::MetaModifier},
    };
    if (key == held.ownKey)
        return false;
    // A key outside the table is never said up here, so a letter stays down until KeyReleased or
    // FocusLeft.
    const auto* m = std::find_if(std::begin(kModifierKeys), std::end(kModifierKeys), [key](const auto& m) { return m.key == key; });
    return m != std::end(kModifierKeys) && !(held.modifiers & m->modifier);
}

}  // namespace

std::optional<qint64> UserPace::scheduled(unsigned long stamp, const std::optional<Held>& held) const
{
    if (!lastStamped_)
        return std::nullopt;
    // An equal or earlier stamp counts as no pause; the unsigned subtraction would otherwise wrap
    // to a huge one.
    const qint64 pause = stamp > lastStamped_->stamp ? qint64(stamp - lastStamped_->stamp) : 0;
    const bool keyDown = std::any_of(keysDown_.begin(), keysDown_.end(), [&held](int key) { return !held || !saidUp(key, *held); });
    // With a limit of 550, a piece due at 1000 but given at 1200 and a pause of 5000, the next is
    // due at 1750, not 6000.
    if (!buttonsDown_ && !keyDown && pause > LongestPauseMs())
        return lastStamped_->givenMs + LongestPauseMs();
    return lastStamped_->dueMs + pause;
}

qint64 UserPace::DueFor(std::optional<unsigned long> stamp, std::optional<Held> held) const
{
    if (!lastGivenMs_)
        return 0;
    // A pass of its own after the piece before it.
    qint64 due = *lastGivenMs_ + 1;
    if (const std::optional<qint64> paced = stamp ? scheduled(*stamp, held) : std::nullopt)
        due = std::max(due, *paced);
    return due;
}

void UserPace::Given(std::optional<unsigned long> stamp, qint64 atMs, std::optional<Held> held)
{
    // An unstamped piece moves only lastGivenMs_, and leaves a pending fresh start for the next
    // stamped one.
    if (stamp) {
        const std::optional<qint64> paced = std::exchange(startAfresh_, false) ? std::nullopt : scheduled(*stamp, held);
        // A late piece keeps its due time, so the next pause absorbs the delay; an early one
        // counts from atMs.
        lastStamped_ = Stamped{*stamp, paced ? std::min(*paced, atMs) : atMs, atMs};
    }
    lastGivenMs_ = atMs;
}

void UserPace::ModifiersHeld(Held held)
{
    keysDown_.removeIf([&held](int key) { return saidUp(key, held); });
}

void UserPace::FocusLeft()
{
    keysDown_.clear();
    buttonsDown_ = false;
}
