/*
 * Queues the stamp, direction and X window of each key event before Qt handles it, so that the key
 * can be traced to a top-level window when Qt takes it up. Watch installs the filter that fills
 * the queue and needs the application object to exist. Until it has done so, the lookup returns
 * null.
 */
#include "framework/TypedToWindows.h"

#include "framework/WindowSystemClock.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>

namespace typedto {

void KeysWaiting::Given(unsigned long stamp, bool press, std::uint32_t window)
{
    keys_.push_back({stamp, press, window});
}

std::optional<std::uint32_t> KeysWaiting::Taken(unsigned long stamp, bool press)
{
    // Qt takes the keys up in the order the X server gave them.
    const auto key = std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.stamp == stamp && k.press == press; });
    // A key that was not noted leaves the queue untouched, so the keys still waiting can be
    // matched later.
    if (key == keys_.end())
        return std::nullopt;
    const std::uint32_t window = key->window;
    keys_.erase(keys_.begin(), key + 1);
    return window;
}

namespace {

// Sees every X event before Qt's plugin handles it, and lets it through.
class KeyWindows : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; without the mask such a key would not
        // be recognised.
        const uint8_t kind = event->response_type & ~0x80;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) {
            // XCB gives press and release events the same layout, so one cast serves both.
            const auto* key = static_cast<const xcb_key_press_event_t*>(message);
            waiting.Given(key->time, kind == XCB_KEY_PRESS, key->event);
        }
        return false;
    }

    KeysWaiting waiting;
};

KeyWindows*& filter()
{
    static KeyWindows* keys = nullptr;
    return keys;
}

}  // namespace

void Watch()
{
    // A second filter would note each key twice.
    if (filter() || !windowclock::KeepsItsOwnQueue())
        return;
    filter() = new KeyWindows;   // lives as long as the program
    QCoreApplication::instance()->installNativeEventFilter(filter());
}

QWindow* Taken(unsigned long stamp, bool press)
{
    if (!filter())
        return nullptr;
    const std::optional<std::uint32_t> typedTo = filter()->waiting.Taken(stamp, press);
    if (!typedTo)
        return nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // The handle is tested first because winId() would create a native window for one that has
        // none.
        if (window->isVisible() && window->handle() && window->winId() == *typedTo)
            return window;
    }
    return nullptr;
}

}  // namespace typedto
