/*
 * Asks Qt afresh on each call which popup or modal dialog is up, and matches an input's target
 * against it.
 */
#include "framework/Levels.h"

#include <QApplication>
#include <QWidget>

namespace levels {

QWidget* Current()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

const QObject* Of(QObject* target)
{
    QWidget* level = Current();
    auto* widget = qobject_cast<QWidget*>(target);
    // isAncestorOf stops at window boundaries, so a separate window parented to the level gives
    // null.
    return level && widget && (widget == level || level->isAncestorOf(widget)) ? level : nullptr;
}

const QObject* OfCommand(QObject* target)
{
    const QObject* level = Of(target);
    return level && level == QApplication::activePopupWidget() ? QApplication::activeModalWidget() : level;
}

}  // namespace levels
