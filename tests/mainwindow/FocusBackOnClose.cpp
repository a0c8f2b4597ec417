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
    if (event->type() == QEvent::WindowActivate) {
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
