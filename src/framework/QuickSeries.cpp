#include "framework/QuickSeries.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

bool QuickSeries::LeavesItsSeries(const QMouseEvent& press, QObject* target)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - globalPosition_;
    const bool goesOn = valid_ && press.button() == button_
        && (press.type() == QEvent::MouseButtonDblClick
            || (press.timestamp() != 0 && press.timestamp() - timestamp_ <= quint64(hints->mouseDoubleClickInterval())
                && qAbs(moved.x()) + qAbs(moved.y()) <= hints->mouseDoubleClickDistance()));
    valid_ = true;
    timestamp_ = press.timestamp();
    globalPosition_ = press.globalPosition();
    button_ = press.button();
    if (!goesOn)
        first_ = target;
    return goesOn && first_ != target;
}
