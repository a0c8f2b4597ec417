#include "framework/HeldActivations.h"

#include "framework/LoopDepth.h"

#include <QPointer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <deque>

namespace activations {

namespace {

struct Held {
    QPointer<QWindow> window;
    Qt::FocusReason reason;
    quint64 after;   // made once this many pieces of input have been delivered
};

struct State {
    std::deque<Held> held;
    quint64 inputTaken = 0;
    bool making = false;
};

State& state()
{
    static State s;
    return s;
}

void make(const Held& activation)
{
    State& s = state();
    s.making = true;
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(activation.window, activation.reason);
    s.making = false;
}

// Pointer, wheel, keys, close requests: what the user gave (the pointer entering a window that
// shows is Qt's own).
bool userInputQueued()
{
    using P = QWindowSystemInterfacePrivate;
    for (const P::EventType type : {P::Mouse, P::Wheel, P::Key, P::Touch, P::Close, P::ContextMenu}) {
        if (P::peekWindowSystemEvent(type))
            return true;
    }
    return false;
}

}  // namespace

bool HoldIfYielding(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
{
    State& s = state();
    if (event->type != QWindowSystemInterfacePrivate::ActivatedWindow || !loop::Yielding() || s.making)
        return false;
    // What else the window system said that is not input is taken first, so that what remains
    // queued is the input given before this activation.
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    auto* activated = static_cast<QWindowSystemInterfacePrivate::ActivatedWindowEvent*>(event);
    const auto queued = quint64(QWindowSystemInterfacePrivate::windowSystemEventsQueued());
    if (!userInputQueued() && s.held.empty())
        return false;   // nothing the user gave waits before it: it comes in its turn now
    s.held.push_back({activated->activated, activated->reason, s.inputTaken + queued});
    return true;
}

namespace {

void makeDue()
{
    State& s = state();
    while (!s.held.empty() && s.held.front().after <= s.inputTaken) {
        const Held next = s.held.front();
        s.held.pop_front();
        make(next);
    }
}

}  // namespace

void BeforeInput()
{
    makeDue();
}

void AfterInput()
{
    ++state().inputTaken;
    makeDue();
}

void MakeAll()
{
    State& s = state();
    while (!s.held.empty()) {
        const Held next = s.held.front();
        s.held.pop_front();
        make(next);
    }
}

}  // namespace activations
