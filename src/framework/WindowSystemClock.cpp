#include "framework/WindowSystemClock.h"

#include <QElapsedTimer>
#include <QGuiApplication>

namespace windowclock {

namespace {

struct Reading {
    unsigned long stamp = 0;
    QElapsedTimer since;
};

Reading& last()
{
    static Reading reading;
    return reading;
}

}  // namespace

bool KeepsItsOwnQueue()
{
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
    last().stamp = stamp;
    last().since.start();
}

std::optional<unsigned long> Now()
{
    const Reading& reading = last();
    if (!reading.since.isValid())
        return std::nullopt;
    return reading.stamp + static_cast<unsigned long>(reading.since.elapsed());
}

}  // namespace windowclock
