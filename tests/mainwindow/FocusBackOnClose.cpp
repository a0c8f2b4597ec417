#include "FocusBackOnClose.h"

#include <QApplication>
#include <QEvent>
#include <qpa/qwindowsysteminterface.h>

FocusBackOnClose::FocusBackOnClose()
{
    qApp->installEventFilter(this);
}

FocusBackOnClose::~FocusBackOnClose()
{
    qApp->removeEventFilter(this);
}

bool FocusBackOnClose::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || window->windowType() == Qt::ToolTip)
        return false;
    if (event->type() == QEvent::WindowActivate && !window->isVisible()) {
        giveBack();
        return false;
    }
    if (window->windowType() == Qt::Popup)
        return false;
    // The window system activates a window as it shows it; until that activation comes, a window
    // closing must not give the focus back past it, as a window manager that has mapped it would not.
    const bool activatedAsShown = event->type() == QEvent::Show && !window->testAttribute(Qt::WA_ShowWithoutActivating);
    if (event->type() == QEvent::WindowActivate || activatedAsShown) {
        activated_.removeAll(window);
        activated_.append(window);
    } else if (event->type() == QEvent::Hide && !activated_.isEmpty() && activated_.last() == window) {
        activated_.removeLast();
        giveBack();
    }
    return false;
}

void FocusBackOnClose::giveBack()
{
    for (auto before = activated_.rbegin(); before != activated_.rend(); ++before) {
        if (*before && (*before)->isVisible() && (*before)->windowHandle()) {
            QWindowSystemInterface::handleWindowActivated((*before)->windowHandle(), Qt::ActiveWindowFocusReason);
            return;
        }
    }
}
