#include "framework/UserPace.h"

#include <QApplication>
#include <QStyleHints>

#include <algorithm>

qint64 UserPace::LongestPauseMs()
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const qint64 longest = std::max({hints->mouseDoubleClickInterval(), hints->keyboardInputInterval(), hints->startDragTime()});
    // Qt's gesture timers are coarse: one may fire up to a twentieth of its interval late.
    return longest + longest / 10;
}

qint64 UserPace::DueFor(std::optional<unsigned long> stamp) const
{
    if (!lastGivenMs_)
        return 0;
    // A pass of its own after the piece before it.
    qint64 due = *lastGivenMs_ + 1;
    if (stamp && lastStamped_) {
        qint64 pause = *stamp > lastStamped_->stamp ? qint64(*stamp - lastStamped_->stamp) : 0;
        if (!buttonsDown_ && keysDown_.isEmpty())
            pause = std::min(pause, LongestPauseMs());
        due = std::max(due, lastStamped_->atMs + pause);
    }
    return due;
}

void UserPace::Given(std::optional<unsigned long> stamp, qint64 atMs)
{
    lastGivenMs_ = atMs;
    if (stamp)
        lastStamped_ = Stamped{*stamp, atMs};
}

void UserPace::ModifiersHeld(Qt::KeyboardModifiers modifiers, int ownKey)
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
    for (const auto& m : kModifierKeys) {
        if (m.key != ownKey && !(modifiers & m.modifier))
            keysDown_.remove(m.key);
    }
}

void UserPace::FocusLeft()
{
    keysDown_.clear();
    buttonsDown_ = false;
}
