#include "framework/TypedToWindows.h"

#include "framework/WindowSystemClock.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <deque>
#include <optional>

namespace typedto {

namespace {

struct Typed {
    unsigned long stamp;
    xcb_window_t window;
};

// Sees every X event before Qt's plugin handles it, and lets it through.
class KeyWindows : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & ~0x80;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            const auto* key = static_cast<const xcb_key_press_event_t*>(message);
            typed_.push_back({key->time, key->event});
            // Qt takes each key up right after the plugin has seen it: a few are plenty.
            constexpr std::size_t kKept = 64;
            while (typed_.size() > kKept)
                typed_.pop_front();
        }
        return false;
    }

    std::optional<xcb_window_t> WindowOf(unsigned long stamp) const
    {
        for (auto it = typed_.rbegin(); it != typed_.rend(); ++it) {
            if (it->stamp == stamp)
                return it->window;
        }
        return std::nullopt;
    }

private:
    std::deque<Typed> typed_;
};

KeyWindows*& filter()
{
    static KeyWindows* keys = nullptr;
    return keys;
}

}  // namespace

void Watch()
{
    if (filter() || !windowclock::KeepsItsOwnQueue())
        return;
    filter() = new KeyWindows;   // lives as long as the program
    QCoreApplication::instance()->installNativeEventFilter(filter());
}

QWindow* WindowOf(unsigned long stamp)
{
    if (!filter())
        return nullptr;
    const std::optional<xcb_window_t> typedTo = filter()->WindowOf(stamp);
    if (!typedTo)
        return nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->handle() && window->winId() == *typedTo)
            return window;
    }
    return nullptr;
}

}  // namespace typedto
