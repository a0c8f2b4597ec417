/*
 * Watches the events of the whole application for the first exposed window, then prints the time
 * and ends the process from the event loop.
 */
#include "framework/platform/ShownProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class ShownProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(object);
        // The filter sits on the application and sees the events of other objects too, hence the
        // cast. armed_ keeps a later expose from queuing a second report.
        if (event->type() == QEvent::Expose && window && window->isExposed() && !armed_) {
            armed_ = true;
            // The expose paints the window; the report waits until that is done.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("shown %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
                // _Exit runs no destructors and flushes no streams, so without this the line could
                // be lost in a pipe.
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool armed_ = false;
};

}  // namespace

void Platform::QuitWhenFirstShownIfAsked()
{
    if (qEnvironmentVariableIsSet("QV_QUIT_WHEN_SHOWN"))
        QCoreApplication::instance()->installEventFilter(new ShownProbe(QCoreApplication::instance()));
}
