#include "framework/ContextualClicks.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QApplication>
#include <QMouseEvent>

namespace contextual {

namespace {

// Sees each mouse button event before the widget it is for, which is the innermost widget under
// the pointer: a contextual one there ends, unless that widget is the window's background.
class ContextualClickFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType() || !IsContextualClick(static_cast<QMouseEvent*>(event)))
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* host = dynamic_cast<WindowHost*>(widget->window());
        return host && widget != host->content() && host->content()->isAncestorOf(widget);
    }
};

}  // namespace

bool IsContextualClick(const QMouseEvent* event)
{
    return event->button() == Qt::RightButton
        || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
}

void KeepFromControls()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new ContextualClickFilter(QCoreApplication::instance()));
}

}  // namespace contextual
