#include "HeldOracle.h"

#include "ActsOnItem.h"

#include "framework/Application.h"
#include "framework/Buttons.h"
#include "framework/Menu.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace oracle {

namespace {

// What a key presses, as a user reads the window: Return the default button and Escape the
// cancel button, unless the focus takes them itself; Tab and the arrows press nothing.
QObject* PressedByKey(QWidget* focus, const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return nullptr;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool escape = key.key() == Qt::Key_Escape;
    if (!enter && !escape)
        return focus;
    const bool takesItself = qobject_cast<QPushButton*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus);
    if (enter && takesItself)
        return focus;
    Window* window = Window::FromWidget(focus->window());
    PushButton* button = !window ? nullptr : enter ? window->DefaultButton() : window->CancelButton();
    return button ? button->widget() : (escape ? nullptr : focus);
}

// A menu item runs the handler of the front window, whichever window its key was typed to.
QString frontKind()
{
    Window* front = Application::FrontWindow();
    return front ? script::KindOf(front) : QString();
}

bool Chooses(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// A key the focus takes for what it does: Tab moves the focus on from it.
bool TakenByTheFocus(QWidget* focus, const QKeyEvent& key)
{
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || PressedByKey(focus, key) == focus;
}

// What a click there focuses: the first widget out to its window that takes the focus by a click.
QWidget* FocusedByAClick(QWidget* under)
{
    for (QWidget* widget = under; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return widget->focusProxy() ? widget->focusProxy() : widget;
    }
    return nullptr;
}

// Whether the key is a shortcut of the window's menu bar: an enabled item's, or Alt and a title's
// letter.
bool IsMenuShortcut(const QWidget* top, const QKeyEvent& key)
{
    const auto* bar = top ? top->findChild<QMenuBar*>() : nullptr;
    if (!bar)
        return false;
    const QKeySequence typed(key.keyCombination());
    QList<QAction*> items;
    for (QAction* title : bar->actions()) {
        if (QKeySequence::mnemonic(title->text()) == typed)
            return true;
        if (title->menu())
            items += title->menu()->actions();
    }
    return std::any_of(items.begin(), items.end(), [&typed](QAction* item) { return item->isEnabled() && item->shortcut() == typed; });
}

// The enabled menu item or action of the window that the key's shortcut would choose.
QAction* EnabledItemWithShortcut(const QWidget* top, const QKeyEvent& key)
{
    if (!top)
        return nullptr;
    const QKeySequence typed(key.keyCombination());
    // The menu bar's items belong to the window's model, not to its widgets.
    QList<QAction*> actions = top->findChildren<QAction*>();
    if (const Window* window = Window::FromWidget(const_cast<QWidget*>(top)); window && window->MenuBarModel()) {
        for (const MenuItem* item : window->MenuBarModel()->AllItems())
            actions += item->action();
    }
    for (QAction* action : actions) {
        if (action->isEnabled() && action->shortcuts().contains(typed))
            return action;
    }
    return nullptr;
}

// Whether the widget, as the focus, claims the key before any shortcut is looked for, as a text
// field claims its editing keys.
bool ClaimsFirst(QWidget* widget, const QKeyEvent& key)
{
    QKeyEvent claim(QEvent::ShortcutOverride, key.key(), key.modifiers());
    claim.ignore();
    QCoreApplication::sendEvent(widget, &claim);
    return claim.isAccepted();
}

// Whether `widget` would take the key, had it the focus, as things stand before the key is given:
// what it claims first; else a shortcut of the active window (a menu's letter, an enabled item's
// keys) takes it before the focus sees it.
bool WouldTake(QWidget* widget, const QKeyEvent& key)
{
    if (ClaimsFirst(widget, key))
        return true;
    const QWidget* active = QApplication::activeWindow();
    return !IsMenuShortcut(active, key) && !EnabledItemWithShortcut(active, key) && TakenByTheFocus(widget, key);
}

}  // namespace

DeliveryWatch::DeliveryWatch(std::size_t steps)
    : deliveries_(steps)
{
    for (Window* window : Window::OpenWindows()) {
        if (window->Visible())
            windowsAtStart_.insert(script::KindOf(window), window->host()->windowHandle());
    }
    qApp->installEventFilter(this);
}

DeliveryWatch::~DeliveryWatch()
{
    qApp->removeEventFilter(this);
}

void DeliveryWatch::Pressing(const script::Step& what, const script::Spot& where)
{
    if (!what.IsPress() || QApplication::activePopupWidget())
        return;
    QWidget* top = script::WindowAt(what, where.global);
    QWidget* under = top ? top->childAt(top->mapFromGlobal(where.global)) : nullptr;
    pressedFocus_.insert(where.window, FocusedByAClick(under));
}

void DeliveryWatch::Keying(Delivery& delivery, const script::Step& what, const script::Spot& where)
{
    QWidget* pressed = pressedFocus_.value(where.window);
    const QKeyEvent key(QEvent::KeyPress, what.key, Qt::KeyboardModifiers(what.modifiers));
    delivery.forThePressedFocus = what.kind == script::Kind::Key && pressed && WouldTake(pressed, key);
}

void DeliveryWatch::Giving(int step, const script::Step& what, const script::Spot& where)
{
    Pressing(what, where);
    step_ = step;
    pressed_ = false;
    keyed_ = false;
    Delivery& delivery = deliveries_[std::size_t(step)];
    delivery = Delivery{};
    delivery.known = true;
    delivery.inPopup = QApplication::activePopupWidget() != nullptr;
    delivery.typedToAClosedWindow = what.kind == script::Kind::Key && !script::OpenWindowOf(where.window);
    const QWidget* top = what.IsPointer() ? script::WindowAt(what, where.global) : nullptr;
    delivery.aimedAtAMovedWindow = top && top->frameGeometry() != where.frame;
    const auto atStart = windowsAtStart_.constFind(where.window);
    delivery.aimedAtAWindowShownAnew = top && atStart != windowsAtStart_.cend() && *atStart != top->windowHandle();
    Keying(delivery, what, where);
}

void DeliveryWatch::Given(int step, const script::Step& what, const script::Spot& where)
{
    Delivery& delivery = deliveries_[std::size_t(step)];
    if (!what.IsPress() || pressed_ || delivery.inPopup || !delivery.actsOn.isEmpty())
        return;
    QWidget* top = script::WindowAt(what, where.global);
    QWidget* under = top ? top->childAt(top->mapFromGlobal(where.global)) : nullptr;
    if (top)
        delivery.actsOn = script::PathOf(under ? under : top);
}

void DeliveryWatch::LeftOut(int step, const script::Step& what, const script::Spot& where)
{
    Pressing(what, where);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu && what.IsPointer()) {
        // What lies at its spot now, had it been given.
        QWidget* top = script::WindowAt(what, where.global);
        QWidget* under = top ? top->childAt(top->mapFromGlobal(where.global)) : nullptr;
        Delivery& delivery = deliveries_[std::size_t(step)];
        delivery = Delivery{};
        delivery.known = true;
        delivery.actsOn = script::PathOf(under ? under : top);
        return;
    }
    if (!menu) {
        // A plain key goes to the focus of the window it was typed to, as it stands now; where an
        // Alt+letter goes is known from the run it was given in.
        Window* window = script::OpenWindowOf(where.window);
        QWidget* focus = window && window->host() ? window->host()->focusWidget() : nullptr;
        const QKeyEvent key(QEvent::KeyPress, what.key, Qt::KeyboardModifiers(what.modifiers));
        if (focus && (what.modifiers & Qt::ControlModifier) && !(what.modifiers & Qt::AltModifier)) {
            // A Ctrl key: the focus's, where it claims it first; else the enabled item of the
            // active window bearing it, as things stand now.
            Delivery& delivery = deliveries_[std::size_t(step)];
            delivery = Delivery{};
            delivery.known = true;
            if (ClaimsFirst(focus, key)) {
                delivery.actsOn = script::PathOf(focus);
                delivery.toFocus = true;
                delivery.focus = script::PathOf(focus);
            } else if (QAction* item = EnabledItemWithShortcut(QApplication::activeWindow(), key)) {
                delivery.actsOn = script::PathOf(item);
                delivery.through = frontKind();
                delivery.byShortcut = true;
            }
            Keying(delivery, what, where);
            return;
        }
        if (!focus || (what.modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
            Keying(deliveries_[std::size_t(step)], what, where);
            return;
        }
        Delivery& delivery = deliveries_[std::size_t(step)];
        delivery = Delivery{};
        delivery.known = true;
        delivery.actsOn = script::PathOf(PressedByKey(focus, key));
        delivery.toFocus = TakenByTheFocus(focus, key);
        delivery.focus = script::PathOf(focus);
        Keying(delivery, what, where);
        return;
    }
    Delivery& delivery = deliveries_[std::size_t(step)];
    delivery = Delivery{};
    delivery.known = true;
    delivery.inPopup = true;
    QAction* item = what.IsPointer() ? menu->actionAt(menu->mapFromGlobal(where.global))
                    : Chooses(what.key) ? menu->activeAction() : nullptr;
    if (item) {
        delivery.actsOn = script::PathOf(item);
        delivery.through = frontKind();
    }
}


bool DeliveryWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (step_ < 0 || (!watched->isWidgetType() && event->type() != QEvent::Shortcut))
        return false;
    Delivery& delivery = deliveries_[std::size_t(step_)];
    auto* menu = qobject_cast<QMenu*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!pressed_ && !menu) {
            delivery.actsOn = script::PathOf(watched);
        } else if (!pressed_) {
            // In a menu, the item under the press: a drag's press given apart from its release
            // chooses nothing yet, but is aimed at that item.
            if (QAction* item = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                delivery.actsOn = script::PathOf(item);
                delivery.through = frontKind();
            }
        }
        pressed_ = true;
        break;
    case QEvent::MouseButtonRelease:
        // In a menu, the release on an item chooses it.
        if (menu) {
            if (QAction* item = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                delivery.actsOn = script::PathOf(item);
                delivery.through = frontKind();
            }
        }
        break;
    case QEvent::KeyPress: {
        if (keyed_)
            break;
        keyed_ = true;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (menu) {
            delivery.actsOn = Chooses(key->key()) && menu->activeAction() ? script::PathOf(menu->activeAction()) : QString();
            delivery.through = frontKind();
        } else {
            delivery.actsOn = script::PathOf(PressedByKey(static_cast<QWidget*>(watched), *key));
            delivery.toFocus = TakenByTheFocus(static_cast<QWidget*>(watched), *key);
            delivery.focus = script::PathOf(watched);
        }
        break;
    }
    case QEvent::Show: {
        const auto* window = static_cast<QWidget*>(watched);
        delivery.showedAWindow = delivery.showedAWindow || (window->isWindow() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip);
        break;
    }
    case QEvent::Shortcut:
        keyed_ = true;
        delivery.byShortcut = true;
        delivery.actsOn = script::PathOf(watched);
        delivery.through = frontKind();
        break;
    default:
        break;
    }
    return false;
}

char ClassLetter(Touch touch)
{
    switch (touch) {
    case Touch::Keys: return 'K';
    case Touch::Item: return 'X';
    case Touch::Pointer: return 'M';
    case Touch::Window: return 'W';
    case Touch::None: break;
    }
    return '-';
}

namespace {

// The window a menu item acts through: the one whose menu bar holds it, which is the window the
// step was given to.
bool ActsOnMovedItem(const screen::Change& change, const QString& window, const QString& actsOn)
{
    const bool action = actsOn.startsWith(QStringLiteral("action:"));
    const QString owner = action ? window : actsOn.section(QLatin1Char('/'), 0, 0);
    const QString control = script::ControlOf(actsOn);
    // Only the main window shows an item; other windows' controls may read its question.
    return change.itemMoved.contains(QStringLiteral("frmMain")) && ActsOnTheMainQuestion(owner, control);
}

}  // namespace

std::vector<Touch> Touched(const screen::Change& change, const std::vector<script::Step>& steps,
                           const std::vector<script::Spot>& spots, const std::vector<Delivery>& deliveries)
{
    std::vector<Touch> touched(steps.size(), Touch::None);
    QSet<QString> focusMoved = change.focusMoved;   // until a press of the user's own in that window
    // A key to the focus meets the command's change only where the focus is still the widget the
    // command moved it to: the user's own keys (Alt+letter, Tab) may have moved it on since.
    const auto toMovedFocus = [&change](const QString& window, const Delivery& delivery) {
        return delivery.toFocus && delivery.focus == change.focusMovedTo.value(window);
    };
    QSet<QString> pressTouchedIn;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const script::Step& step = steps[i];
        const script::Spot& spot = spots[i];
        const Delivery& delivery = deliveries[i];
        if (!spot.sent)
            continue;
        // A box the command showed blocked every window while it was up.
        if (change.boxShown) {
            touched[i] = Touch::Window;
            continue;
        }
        const QString& window = spot.window;
        Touch touch = Touch::None;
        if (step.kind == script::Kind::Close) {
            if (change.closed.contains(step.window))
                touch = Touch::Window;
        } else if (delivery.inPopup) {
            // A dropped-down menu takes it, whatever lies below: only what it chooses counts.
        } else if (step.IsPointer()) {
            bool covered = false;
            for (auto it = change.shownFrames.begin(); it != change.shownFrames.end(); ++it)
                covered = covered || (it.key() != window && it->contains(spot.global));
            if (change.shown.contains(window) || change.closed.contains(window) || covered)
                touch = Touch::Window;
            else if (change.touched.value(window).contains(spot.local))
                touch = Touch::Pointer;
        } else if ((focusMoved.contains(window) && toMovedFocus(window, delivery)) || (pressTouchedIn.contains(window) && delivery.forThePressedFocus)) {
            touch = Touch::Keys;
        }
        if (touch == Touch::None && ActsOnMovedItem(change, delivery.through.isEmpty() ? window : delivery.through, delivery.actsOn))
            touch = Touch::Item;
        if (step.IsPress() && !delivery.inPopup) {
            if (touch == Touch::None) {
                pressTouchedIn.remove(window);
                focusMoved.remove(window);
            } else {
                pressTouchedIn.insert(window);
            }
        }
        touched[i] = touch;
    }
    return touched;
}

}  // namespace oracle
