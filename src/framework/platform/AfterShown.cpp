#include "framework/platform/AfterShown.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Platform {

namespace {

// Waits for the window's show (its platform window exists from then on), then for the first
// expose of that platform window, which paints it; the work follows once that event has been
// handled.
class FirstShownWatch : public QObject {
public:
    FirstShownWatch(Window* window, std::function<void()> work)
        : QObject(window->host())
        , window_(window)
        , work_(std::move(work))
    {
        window->host()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* topLevel = static_cast<QWidget*>(watched);
            if (QWindow* shown = topLevel->windowHandle()) {
                topLevel->removeEventFilter(this);
                shown->installEventFilter(this);
            }
        } else if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (window_) {
                QTimer::singleShot(0, window_, [window = window_, work = std::move(work_)] {
                    if (window && !window->IsClosed())
                        work();
                });
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<Window> window_;
    std::function<void()> work_;
};

}  // namespace

void RunAfterFirstShown(Window* window, std::function<void()> work)
{
    if (window && window->host())
        new FirstShownWatch(window, std::move(work));
}

}  // namespace Platform
