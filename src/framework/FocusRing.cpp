/*
 * Adds or removes a transparent child widget that outlines its parent. The ring filters its
 * parent's events to follow focus and size, and is found again by its object name, so no separate
 * record is kept.
 */
#include "framework/FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

const char* const kRingName = "focusRing";

// Lies over the whole widget, takes no clicks, and is shown only while the widget has the focus.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* target)
        : QWidget(target)
    {
        setObjectName(QLatin1String(kRingName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
        // A target that already has the focus sends no new FocusIn, so the starting state is read
        // here.
        setVisible(target->hasFocus());
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* target = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(target->rect());
            raise();
            show();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(target->rect());
            break;
        default:
            break;
        }
        // Returning false lets the target still handle its own events.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(parentWidget()->palette().color(QPalette::Active, QPalette::Highlight), 2));
        // The two-pixel pen straddles its line, so a one-pixel inset keeps it whole: in a width of
        // 100 the sides cover 0 to 2 and 98 to 100.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

}  // namespace

void focusring::Show(QWidget* target, bool on)
{
    if (!target)
        return;
    QWidget* ring = target->findChild<QWidget*>(QLatin1String(kRingName), Qt::FindDirectChildrenOnly);
    if (on && !ring)
        new FocusRing(target);
    else if (!on && ring)
        delete ring;
}
