/*
 * Groups quick presses into series that share the aim of their first press, and detects a later
 * press landing on another control. Copies of an aim share one SeriesStart, so what the first
 * press reached is known to the later ones.
 */
#include "framework/InputAim.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace aim {

Aim Series::OfPress(const QMouseEvent& press, const Aim& fresh)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - globalPosition_;
    // The stamps are unsigned: a press stamped earlier than the last wraps to a huge gap and
    // starts a new series.
    const bool goesOn = valid_ && press.button() == button_
        && (press.type() == QEvent::MouseButtonDblClick
            || (press.timestamp() != 0 && press.timestamp() - timestamp_ <= quint64(hints->mouseDoubleClickInterval())
                && qAbs(moved.x()) + qAbs(moved.y()) <= hints->mouseDoubleClickDistance()));
    if (!goesOn) {
        aim_ = fresh;
        aim_.series = std::make_shared<SeriesStart>();
    }
    valid_ = true;
    timestamp_ = press.timestamp();
    globalPosition_ = press.globalPosition();
    button_ = press.button();
    Aim aim = aim_;
    aim.goesOn = goesOn;
    return aim;
}

Aim Series::OfRelease() const
{
    Aim aim = aim_;
    aim.series.reset();
    return aim;
}

bool LeavesItsSeries(QObject* target, const Aim& aim)
{
    if (!aim.series)
        return false;
    SeriesStart& start = *aim.series;
    // A separate flag, since a null control may also mean that the first one was destroyed.
    if (!start.reached) {
        start = {target, true};
        return false;
    }
    return aim.goesOn && start.control != target;
}

}  // namespace aim
