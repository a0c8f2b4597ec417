#include "framework/InputEvents.h"

#include "framework/Application.h"
#include "framework/Buttons.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace input {

namespace {

const char* const kActsAtOnce = "qvActsAtOnce";

std::function<void(const commands::Dropped&)>& dropWatcher()
{
    static std::function<void(const commands::Dropped&)> watcher;
    return watcher;
}

}  // namespace

void TellDropped(QObject* target, const QEvent* event, commands::DropReason reason)
{
    if (!dropWatcher())
        return;
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // A click in a menu is aimed at the item under it.
    if (auto* menu = qobject_cast<QMenu*>(target); menu && event->isPointerEvent()) {
        if (QAction* item = menu->actionAt(static_cast<const QSinglePointEvent*>(event)->position().toPoint()))
            target = item;
    }
    dropWatcher()({target, int(event->type()), key ? static_cast<const QKeyEvent*>(event)->key() : 0, reason});
}

namespace {

// The mouse's presses, releases and wheel, keys, and contextual-menu requests.
bool isPointerOrKey(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool IsInput(QObject* receiver, const QEvent* event)
{
    if (isPointerOrKey(event->type()))
        return receiver->isWidgetType();
    if (event->type() == QEvent::Close)
        return dynamic_cast<WindowHost*>(receiver) != nullptr;
    return event->type() == QEvent::Shortcut;
}

bool IsPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

bool IsWindowInput(QObject* receiver, const QEvent* event)
{
    return isPointerOrKey(event->type()) && receiver->isWindowType() && WidgetOfWindow(receiver);
}

QWidget* WidgetOfWindow(QObject* window)
{
    if (!window || !window->isWindowType())
        return nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto found = std::find_if(tops.begin(), tops.end(), [window](QWidget* w) { return w->windowHandle() == window; });
    return found != tops.end() ? *found : nullptr;
}

QObject* RoutedReceiver(QObject* window, const QEvent* event)
{
    QWidget* top = WidgetOfWindow(window);
    if (!top)
        return nullptr;
    QWidget* popup = QApplication::activePopupWidget();
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        if (QWidget* grabber = QWidget::keyboardGrabber())
            return grabber;
        if (popup)
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return top->focusWidget() ? top->focusWidget() : top;
    }
    const QPoint global = type == QEvent::ContextMenu ? static_cast<const QContextMenuEvent*>(event)->globalPos()
                                                      : static_cast<const QSinglePointEvent*>(event)->globalPosition().toPoint();
    QWidget* in = popup ? popup : top;
    const QPoint at = in->mapFromGlobal(global);
    QWidget* child = in->childAt(at);
    return child ? child : in;
}

bool IsWindowShownOrClosed(QObject* receiver, const QEvent* event)
{
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous() || !receiver->isWidgetType())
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

void KeepPressedThroughTheHold(QObject* target, const QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (button && !button->isDown() && event->type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
        button->setDown(true);
}

void BringForward(QWidget* shown)
{
    if (!shown || !shown->isVisible())
        return;
    if (Window* window = Window::FromWidget(shown))
        window->Show();
    else
        shown->activateWindow();
}

Window* OwnWindow(QObject* target)
{
    if (qobject_cast<QAction*>(target) || qobject_cast<QMenu*>(target))
        return Application::FrontWindow();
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

namespace {

// The name of the control a widget belongs to in its window; empty for its background.
QString controlName(const Window& own, QWidget* widget)
{
    const QList<Control*>& controls = own.Controls();
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const auto found = std::find_if(controls.begin(), controls.end(), [w](Control* c) { return c->widget() == w; });
        if (found != controls.end())
            return (*found)->Name();
    }
    return {};
}

QString menuItemName(QAction* action)
{
    auto* item = action ? qobject_cast<MenuItem*>(action->parent()) : nullptr;
    return item ? item->Name() : QString();
}

// What a key presses: a focused push button or a text area takes Return itself; from any other
// control it presses the window's default button, as Escape presses its cancel button (or nothing:
// the window takes it). Tab and Shift+Tab only move the focus on.
QWidget* pressedByKey(const Window& own, QWidget* focus, const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return nullptr;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool escape = key.key() == Qt::Key_Escape || (key.key() == Qt::Key_Period && key.modifiers() & Qt::ControlModifier);
    const bool takesEnter = qobject_cast<QPushButton*>(focus) || qobject_cast<QTextEdit*>(focus)
        || qobject_cast<QPlainTextEdit*>(focus);
    PushButton* button = enter && !takesEnter ? own.DefaultButton() : escape ? own.CancelButton() : nullptr;
    if (button)
        return button->widget();
    return escape ? nullptr : focus;
}

}  // namespace

bool ActsOnItem(QObject* target, const QEvent* event)
{
    Window* own = OwnWindow(target);
    if (!own)
        return false;
    QString name;
    if (auto* action = qobject_cast<QAction*>(target)) {
        name = menuItemName(action);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        const auto* pointer = event->isPointerEvent() ? static_cast<const QSinglePointEvent*>(event) : nullptr;
        name = menuItemName(pointer ? menu->actionAt(pointer->position().toPoint()) : menu->activeAction());
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        const auto* keyEvent = key ? static_cast<const QKeyEvent*>(event) : nullptr;
        name = controlName(*own, keyEvent ? pressedByKey(*own, widget, *keyEvent) : widget);
    }
    // The background and the menu titles act on no item.
    return !name.isEmpty() && own->ActsOnItem(name);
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

namespace commands {

void WatchDrops(std::function<void(const Dropped&)> watcher)
{
    input::dropWatcher() = std::move(watcher);
}

}  // namespace commands
