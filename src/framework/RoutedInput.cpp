#include "framework/RoutedInput.h"

#include "framework/InputEvents.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace routed {

namespace {

// While held input is delivered: the window the window system says is active, and the one made
// active for the held input delivered last.
QPointer<QWidget> activeForTheUser;
QPointer<QWidget> activatedForHeld;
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
    // A window behind a modal dialog takes no activation: its input meets the dialog's block.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != activeThen)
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
