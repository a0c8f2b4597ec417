/*
 * Reckons the window system's present time from one remembered pair: a stamp, and the program's
 * clock when it was noted. Saw() and ServerNow() replace the pair, and Now() adds the time elapsed
 * since. Until a stamp has been noted, Now() gives nothing.
 */
#include "framework/WindowSystemClock.h"

#include "framework/ProgramClock.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace windowclock {

namespace {

struct Reading {
    unsigned long stamp = 0;
    std::optional<double> since;   // by the program's clock, in microseconds
};

Reading& last()
{
    static Reading reading;
    return reading;
}

void set(unsigned long stamp)
{
    last().stamp = stamp;
    last().since = programclock::Microseconds();
}

}  // namespace

bool KeepsItsOwnQueue()
{
    // Worked out once and kept, so the first call must come after the application has its
    // platform.
    static const bool xcb = QGuiApplication::platformName() == QLatin1String("xcb");
    return xcb;
}

std::optional<unsigned long> StampOf(const QWindowSystemInterfacePrivate::WindowSystemEvent* event)
{
    using P = QWindowSystemInterfacePrivate;
    switch (event->type) {
    case P::Mouse:
    case P::Wheel:
    case P::Key:
    case P::Touch:
        return static_cast<const P::UserEvent*>(event)->timestamp;
    default:
        return std::nullopt;
    }
}

void Saw(unsigned long stamp)
{
    // An older stamp would turn the clock back: with 1000 noted 50 ms ago, 1040 is ignored and
    // 1050 taken.
    const std::optional<unsigned long> now = Now();
    if (!now || stamp >= *now)
        set(stamp);
}

std::optional<unsigned long> Now()
{
    const Reading& reading = last();
    if (!reading.since)
        return std::nullopt;
    // Microseconds become whole milliseconds: 1000 noted 2700 microseconds ago gives 1002.
    return reading.stamp + static_cast<unsigned long>((programclock::Microseconds() - *reading.since) / 1000.0);
}

std::optional<unsigned long> ServerNow()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!KeepsItsOwnQueue() || !native || !screen)
        return std::nullopt;
    // The pointer returned is the stamp itself, not an address to read from.
    const auto stamp = reinterpret_cast<quintptr>(native->nativeResourceForScreen("gettimestamp", screen));
    if (stamp == 0)
        return std::nullopt;
    set(static_cast<unsigned long>(stamp));   // the server's word over the reckoning
    return static_cast<unsigned long>(stamp);
}

}  // namespace windowclock
