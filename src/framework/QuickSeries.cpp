#include "framework/QuickSeries.h"

#include "framework/Window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <algorithm>

bool QuickSeries::GoesOn(const QMouseEvent& press, QObject* target)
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
    if (!goesOn) {
        first_ = target;
        seen_ = scene::Current();
    }
    return goesOn;
}

bool QuickSeries::ItemMovedSinceItBegan(const Window& window) const
{
    const auto was = std::find_if(seen_.begin(), seen_.end(), [&window](const scene::ShownWindow& s) { return s.window == window.Serial(); });
    return was != seen_.end() && was->key != window.SceneKey();
}
