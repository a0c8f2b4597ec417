#include "framework/HeldActivations.h"

#include "framework/LoopDepth.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace activations {

namespace {

struct Held {
    QPointer<QWindow> window;   // none: every window was deactivated
    bool ofAWindow;
    Qt::FocusReason reason;
    quint64 after;   // made once this many pieces of input have been given to Qt, before the next
};

struct State {
    std::deque<Held> held;
    std::optional<Held> afterPopup;   // met a popup up: made once it has closed
    // Pieces of input Qt has begun to deliver. Counted as each begins: the piece whose command
    // yields ends only after the input held behind it, which was given after it.
    quint64 inputBegun = 0;
    bool making = false;
};

State& state()
{
    static State s;
    return s;
}

void send(const Held& activation)
{
    State& s = state();
    s.making = true;
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(activation.window, activation.reason);
    s.making = false;
}

void make(const Held& activation);

// Qt makes no window active while one of its popups is up. The window system made this one active
// before the popup opened (the user clicked it before the input that opened the popup was taken
// up), and holds it active once the popup has closed: Qt is told then.
void makeWhatWaitedForAPopup()
{
    State& s = state();
    if (s.afterPopup && !QApplication::activePopupWidget())
        make(*std::exchange(s.afterPopup, std::nullopt));
}

void make(const Held& activation)
{
    makeWhatWaitedForAPopup();
    // A window the input before it closed can no longer be made active: the window system gave
    // the focus back to a window still on screen.
    if (activation.ofAWindow && (!activation.window || !activation.window->isVisible()))
        return;
    // Nor one that a box shown since blocks: the window system put the box in front after it.
    if (activation.ofAWindow && QWindowPrivate::get(activation.window)->blockedByModalWindow)
        return;
    State& s = state();
    s.afterPopup.reset();
    // Told now, Qt would take the window for the focus window and, once the popup closed, find
    // nothing to change.
    if (activation.ofAWindow && QApplication::activePopupWidget()) {
        s.afterPopup = activation;
        return;
    }
    send(activation);
}

constexpr QWindowSystemInterfacePrivate::EventType kGiven[] = {
    QWindowSystemInterfacePrivate::Mouse, QWindowSystemInterfacePrivate::Wheel,
    QWindowSystemInterfacePrivate::Key,   QWindowSystemInterfacePrivate::Touch,
    QWindowSystemInterfacePrivate::Close, QWindowSystemInterfacePrivate::ContextMenu,
};

bool userInputQueued()
{
    return std::any_of(std::begin(kGiven), std::end(kGiven),
                       [](auto type) { return QWindowSystemInterfacePrivate::peekWindowSystemEvent(type) != nullptr; });
}

}  // namespace

bool GivenByTheUser(QWindowSystemInterfacePrivate::EventType type)
{
    return std::find(std::begin(kGiven), std::end(kGiven), type) != std::end(kGiven);
}

bool HoldIfYielding(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
{
    State& s = state();
    if (event->type != QWindowSystemInterfacePrivate::ActivatedWindow || !loop::Yielding() || s.making)
        return false;
    // What else the window system said that is not input is taken first, so that what remains
    // queued is the input given before this activation.
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    auto* activated = static_cast<QWindowSystemInterfacePrivate::ActivatedWindowEvent*>(event);
    const auto before = quint64(QWindowSystemInterfacePrivate::windowSystemEventsQueued());
    if (!userInputQueued() && s.held.empty())
        return false;   // nothing the user gave waits before it: it comes in its turn now
    s.held.push_back({activated->activated, activated->activated != nullptr, activated->reason, s.inputBegun + before});
    return true;
}

namespace {

void makeDue()
{
    State& s = state();
    while (!s.held.empty() && s.held.front().after <= s.inputBegun) {
        const Held next = s.held.front();
        s.held.pop_front();
        make(next);
    }
}

}  // namespace

void BeforeInput()
{
    makeDue();
    ++state().inputBegun;
}

void AfterInput()
{
    makeWhatWaitedForAPopup();
    makeDue();
}

bool HoldTillItsInput(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
{
    State& s = state();
    if (event->type != QWindowSystemInterfacePrivate::ActivatedWindow || s.making)
        return false;
    auto* activated = static_cast<QWindowSystemInterfacePrivate::ActivatedWindowEvent*>(event);
    constexpr quint64 kByItsInput = std::numeric_limits<quint64>::max();
    s.held.push_back({activated->activated, activated->activated != nullptr, activated->reason, kByItsInput});
    return true;
}

void BeforeInputTo(const QWindow* window)
{
    State& s = state();
    const auto its = std::find_if(s.held.begin(), s.held.end(), [window](const Held& h) { return h.window == window; });
    if (its == s.held.end())
        return;
    std::deque<Held> due(s.held.begin(), its + 1);
    s.held.erase(s.held.begin(), its + 1);
    for (const Held& activation : due)
        make(activation);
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
