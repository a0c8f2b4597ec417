/*
 * Shows a callback the events bound for widgets, from a filter object installed on the
 * application.
 */
#include "trial/WidgetEvents.h"

#include <QApplication>
#include <QWidget>

namespace trial {

namespace {

class Watch : public QObject {
public:
    Watch(std::function<void(QWidget*, QEvent*)> see, QObject* parent)
        : QObject(parent)
        , see_(std::move(see))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application filter also gets events for windows and other plain objects; passing
        // those over keeps the cast below valid.
        if (watched->isWidgetType())
            see_(static_cast<QWidget*>(watched), event);
        return false;
    }

private:
    std::function<void(QWidget*, QEvent*)> see_;
};

}  // namespace

void WatchWidgetEvents(std::function<void(QWidget*, QEvent*)> see)
{
    qApp->installEventFilter(new Watch(std::move(see), qApp));
}

}  // namespace trial
