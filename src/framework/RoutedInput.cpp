#include "framework/RoutedInput.h"

#include "framework/InputEvents.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace routed {

namespace {

QPointer<QWidget> activeForTheUser;   // what the window system says is active, while held input is delivered
QPointer<QWidget> activatedForHeld;   // the window made active for the held input last delivered
bool activationsHeld = false;

}  // namespace

std::optional<commands::DropReason> ChangedByCommand(QObject* window, const QEvent* event, const QObject* routedThen)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease || type == QEvent::KeyRelease || !input::WidgetOfWindow(window)
        || input::RoutedReceiver(window, event) == routedThen)
        return std::nullopt;
    return type == QEvent::KeyPress ? commands::DropReason::CommandMovedFocus : commands::DropReason::CommandMovedControl;
}

void HandBack(QObject* window, QEvent* event)
{
    QCoreApplication::instance()->notify(window, event);
}

void ActivateAsWhenItCame(QWidget* activeThen)
{
    if (!activeThen || !activeThen->isVisible() || activeThen == QApplication::activeWindow())
        return;
    if (!activationsHeld) {
        activeForTheUser = QApplication::activeWindow();
        activationsHeld = true;
    }
    activatedForHeld = activeThen;
    QApplication::setActiveWindow(activeThen);
}

void EndActivationsOfTheHeld()
{
    if (!activationsHeld)
        return;
    activationsHeld = false;
    if (activeForTheUser && activeForTheUser->isVisible() && QApplication::activeWindow() == activatedForHeld)
        QApplication::setActiveWindow(activeForTheUser);
}

}  // namespace routed
