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
#include <QShortcutEvent>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace input {

namespace {

std::function<void(const commands::Dropped&)>& dropWatcher()
{
    static std::function<void(const commands::Dropped&)> watcher;
    return watcher;
}

}  // namespace

QWidget* WindowGiven(const QWindowSystemInterfacePrivate::WindowSystemEvent& event)
{
    using P = QWindowSystemInterfacePrivate;
    const QWindow* window = nullptr;
    if (event.type == P::Close)
        window = static_cast<const P::CloseEvent&>(event).window;
    else if (event.type == P::Mouse || event.type == P::Key || event.type == P::Wheel)
        window = static_cast<const P::UserEvent&>(event).window;
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto top = std::find_if(tops.begin(), tops.end(), [window](QWidget* w) { return window && w->windowHandle() == window; });
    return top != tops.end() ? *top : nullptr;
}

void TellDropped(const QWindowSystemInterfacePrivate::WindowSystemEvent& event, commands::DropReason reason)
{
    using P = QWindowSystemInterfacePrivate;
    QWidget* top = WindowGiven(event);
    if (!dropWatcher() || !top)
        return;
    const auto at = [top](QPointF global) {
        QWidget* under = top->childAt(top->mapFromGlobal(global.toPoint()));
        return under ? under : top;
    };
    if (event.type == P::Mouse) {
        const auto& mouse = static_cast<const P::MouseEvent&>(event);
        if (mouse.buttonType == QEvent::MouseButtonPress)
            dropWatcher()({at(mouse.globalPos), QEvent::MouseButtonPress, 0, reason});
    } else if (event.type == P::Wheel) {
        dropWatcher()({at(static_cast<const P::WheelEvent&>(event).globalPos), QEvent::Wheel, 0, reason});
    } else if (event.type == P::Key) {
        const auto& key = static_cast<const P::KeyEvent&>(event);
        QWidget* focus = top->focusWidget();
        if (key.keyType == QEvent::KeyPress)
            dropWatcher()({focus ? focus : top, QEvent::KeyPress, key.key, reason});
    } else if (event.type == P::Close) {
        dropWatcher()({top, QEvent::Close, 0, reason});
    }
}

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

bool IsPointed(const QEvent* event)
{
    return IsPress(event) || event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Wheel
        || event->type() == QEvent::ContextMenu;
}

QPoint PointIn(const QEvent* event)
{
    if (event->type() == QEvent::ContextMenu)
        return static_cast<const QContextMenuEvent*>(event)->pos();
    return static_cast<const QSinglePointEvent*>(event)->position().toPoint();
}

bool InPopup(QObject* target)
{
    auto* widget = qobject_cast<QWidget*>(target);
    return widget && widget->window()->windowType() == Qt::Popup;
}

QWidget* TopOf(QObject* target)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->window();
    Window* front = qobject_cast<QAction*>(target) ? Application::FrontWindow() : nullptr;
    return front && front->host() ? front->host()->window() : nullptr;
}

void KeepPressedThroughTheHold(QObject* target, const QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(target);
    // A button that no longer takes input (disabled meanwhile) would be left drawn down.
    if (button && !button->isDown() && button->isEnabled() && button->isVisible() && event->type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
        button->setDown(true);
}

namespace {

// The program's window the control lies in (for a menu item, the front window, whose handler it
// runs); null for a dialog.
Window* ownWindow(QObject* target)
{
    if (qobject_cast<QAction*>(target) || qobject_cast<QMenu*>(target))
        return Application::FrontWindow();
    QObject* object = target;
    while (object && !object->isWidgetType())
        object = object->parent();
    return object ? Window::FromWidget(static_cast<QWidget*>(object)) : nullptr;
}

}  // namespace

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

// The item a menu entry is; none for a separator or a greyed entry, which choose nothing.
QString menuItemName(QAction* action)
{
    if (action && (action->isSeparator() || !action->isEnabled()))
        return {};
    auto* item = action ? qobject_cast<MenuItem*>(action->parent()) : nullptr;
    return item ? item->Name() : QString();
}

bool chooses(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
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

const Window* ItemActedOn(QObject* target, const QEvent* event)
{
    Window* own = ownWindow(target);
    if (!own)
        return nullptr;
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    const auto* keyEvent = key ? static_cast<const QKeyEvent*>(event) : nullptr;
    QString name;
    if (auto* action = qobject_cast<QAction*>(target)) {
        name = menuItemName(action);
    } else if (auto* menu = qobject_cast<QMenu*>(target)) {
        // In an open menu only choosing an item acts: a click on it, or Return on the one lit.
        if (event->isPointerEvent())
            name = menuItemName(menu->actionAt(static_cast<const QSinglePointEvent*>(event)->position().toPoint()));
        else if (keyEvent && chooses(*keyEvent))
            name = menuItemName(menu->activeAction());
    } else if (auto* widget = qobject_cast<QWidget*>(target)) {
        name = controlName(*own, keyEvent ? pressedByKey(*own, widget, *keyEvent) : widget);
    }
    // The background and the menu titles act on no item.
    return name.isEmpty() ? nullptr : own->ItemActedOn(name);
}

namespace {

bool isKey(const QEvent* event)
{
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

// The key goes to the widget with the focus for what it does (Tab moves the focus on from it).
bool takenWithTheFocus(QWidget* widget, const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return true;
    const Window* own = ownWindow(widget);
    return !own || pressedByKey(*own, widget, key) == widget;
}

// A text field claims the keys it edits with before Qt looks for a shortcut.
bool takesBeforeAnyShortcut(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent claim(QEvent::ShortcutOverride, key, modifiers);
    claim.ignore();
    QCoreApplication::sendEvent(widget, &claim);
    return claim.isAccepted();
}

}  // namespace

bool ReachesTheFocus(QObject* target, const QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(target);
    return isKey(event) && widget && !InPopup(widget) && takenWithTheFocus(widget, static_cast<const QKeyEvent&>(*event));
}

QWidget* FocusAPressGives(QObject* target)
{
    for (auto* widget = qobject_cast<QWidget*>(target); widget; widget = widget->parentWidget()) {
        QWidget* takes = widget;
        while (takes->focusProxy())
            takes = takes->focusProxy();
        const auto byClick = [](const QWidget* w) { return (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus; };
        if (widget->isEnabled() && byClick(widget) && byClick(takes))
            return takes;
        if (widget->isWindow())
            return nullptr;
        if (takes->hasFocus())
            return takes;
    }
    return nullptr;
}

bool WouldReach(QWidget* focus, const QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const QKeyCombination key = static_cast<const QShortcutEvent*>(event)->key()[0];
        return takesBeforeAnyShortcut(focus, key.key(), key.keyboardModifiers());
    }
    if (!isKey(event))
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return takesBeforeAnyShortcut(focus, Qt::Key(key.key()), key.modifiers()) || takenWithTheFocus(focus, key);
}

}  // namespace input

namespace commands {

void WatchDrops(std::function<void(const Dropped&)> watcher)
{
    input::dropWatcher() = std::move(watcher);
}

}  // namespace commands
