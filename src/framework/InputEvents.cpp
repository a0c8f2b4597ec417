#include "framework/InputEvents.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace input {

namespace {

const char* const kActsAtOnce = "qvActsAtOnce";

}  // namespace

bool IsInput(QObject* receiver, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return receiver->isWidgetType();
    case QEvent::Shortcut:
        return true;
    case QEvent::Close:
        return dynamic_cast<WindowHost*>(receiver) != nullptr;
    default:
        return false;
    }
}

bool IsPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

bool IsWindowShown(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::Show || event->spontaneous() || !receiver->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(receiver);
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && !widget->testAttribute(Qt::WA_DontShowOnScreen);
}

bool Takes(QObject* target, const QEvent* event)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->isVisible() && (widget->isEnabled() || event->type() == QEvent::Close);
    if (auto* action = qobject_cast<QAction*>(target))
        return action->isEnabled();
    return target != nullptr;
}

bool StillTakes(QObject* target, const QEvent* event, bool held)
{
    if (held)
        return Takes(target, event);
    auto* widget = qobject_cast<QWidget*>(target);
    return !widget || widget->isEnabled();
}

bool InPopup(QObject* target)
{
    auto* widget = qobject_cast<QWidget*>(target);
    return widget && widget->window()->windowType() == Qt::Popup;
}

Window* OwnWindow(QObject* target)
{
    QObject* object = target;
    while (object && !object->isWidgetType())
        object = object->parent();
    return object ? Window::FromWidget(static_cast<QWidget*>(object)) : nullptr;
}

bool ItsItemMovedOn(QObject* target, const scene::Scene& seen)
{
    Window* own = OwnWindow(target);
    if (!own)
        return false;
    const auto was = std::find_if(seen.begin(), seen.end(), [own](const scene::ShownWindow& s) { return s.window == own->Serial(); });
    return was != seen.end() && was->key != own->SceneKey();
}

bool Navigates(QObject* target)
{
    Window* own = OwnWindow(target);
    return own && own->Navigates(qobject_cast<QWidget*>(target));
}

void MarkActsAtOnce(QObject* widget, bool on)
{
    if (widget)
        widget->setProperty(kActsAtOnce, on);
}

bool ActsAtOnce(QObject* receiver)
{
    for (auto* widget = qobject_cast<QWidget*>(receiver); widget; widget = widget->parentWidget()) {
        if (widget->property(kActsAtOnce).toBool())
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

}  // namespace input
