#include "shell/AfterShown.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

// Waits for the widget's show (its platform window exists from then on), then for the first
// expose of that window, which paints it; the work follows once that event has been handled.
class FirstShownWatch : public QObject {
public:
    FirstShownWatch(QWidget* topLevel, QObject* context, std::function<void()> work)
        : QObject(topLevel)
        , context_(context)
        , work_(std::move(work))
    {
        topLevel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* topLevel = static_cast<QWidget*>(watched);
            if (QWindow* window = topLevel->windowHandle()) {
                topLevel->removeEventFilter(this);
                window->installEventFilter(this);
            }
        } else if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (context_)
                QTimer::singleShot(0, context_, std::move(work_));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> work_;
};

}  // namespace

void RunAfterFirstShown(QWidget* topLevel, QObject* context, std::function<void()> work)
{
    new FirstShownWatch(topLevel, context, std::move(work));
}

}  // namespace shell
