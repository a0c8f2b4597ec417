/*
 * Sorts mouse presses into quick series. Each press, acted on or dropped, is compared with the
 * last one noted and then takes its place, so follows() has to run before note() overwrites that
 * state. The first press of a series to act also records its target and the scene shown then.
 */
#include "framework/QuickSeries.h"

#include "framework/Window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <algorithm>

bool QuickSeries::GoesOn(const QMouseEvent& press, QObject* target)
{
    const bool follows = this->follows(press);
    const bool goesOn = follows && !noneActed_;
    // After a dropped press, a quick second one follows it but does not go on: it becomes the
    // first to act.
    firstAfterDropped_ = follows && noneActed_;
    note(press);
    if (!goesOn) {
        noneActed_ = false;
        first_ = target;
        seen_ = scene::Current();
    }
    return goesOn;
}

void QuickSeries::Dropped(const QMouseEvent& press)
{
    // A drop within a series leaves noneActed_ as it was, so a series that has acted stays so.
    if (!follows(press))
        noneActed_ = true;
    note(press);
}

void QuickSeries::PointerMoved(const QPointF& globalPosition)
{
    if (valid_ && !near(globalPosition))
        valid_ = false;
}

bool QuickSeries::follows(const QMouseEvent& press) const
{
    // The stamps are unsigned: one earlier than the last wraps to a huge difference and fails the
    // test.
    return valid_ && press.button() == button_ && press.timestamp() != 0
        && press.timestamp() - timestamp_ <= quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())
        && near(press.globalPosition());
}

bool QuickSeries::near(const QPointF& globalPosition) const
{
    const QPointF moved = globalPosition - globalPosition_;
    return qAbs(moved.x()) + qAbs(moved.y()) <= QGuiApplication::styleHints()->mouseDoubleClickDistance();
}

void QuickSeries::note(const QMouseEvent& press)
{
    valid_ = true;
    timestamp_ = press.timestamp();
    globalPosition_ = press.globalPosition();
    button_ = press.button();
}

bool QuickSeries::ItemMovedSinceItBegan(const Window& window) const
{
    const auto was = std::find_if(seen_.begin(), seen_.end(), [&window](const scene::ShownWindow& s) { return s.window == window.Serial(); });
    // A window absent from the recorded scene counts as not moved.
    return was != seen_.end() && was->key != window.SceneKey();
}
