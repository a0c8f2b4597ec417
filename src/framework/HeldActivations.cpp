#include "framework/HeldActivations.h"

#include <QApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <optional>
#include <utility>

namespace activations {

namespace {

struct Activation {
    QPointer<QWindow> window;   // none: every window was deactivated
    bool ofAWindow;
    Qt::FocusReason reason;
};

struct State {
    std::optional<Activation> afterPopup;   // met a popup up: made once it has closed
    bool making = false;
};

State& state()
{
    static State s;
    return s;
}

void send(const Activation& activation)
{
    const QScopedValueRollback<bool> making(state().making, true);
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(activation.window, activation.reason);
}

void make(const Activation& activation);

// Qt makes no window active while one of its popups is up. The window system made this one active
// before the popup opened (the user clicked it before the input that opened the popup was given),
// and holds it active once the popup has closed: Qt is told then.
void makeWhatWaitedForAPopup()
{
    State& s = state();
    if (s.afterPopup && !QApplication::activePopupWidget())
        make(*std::exchange(s.afterPopup, std::nullopt));
}

void make(const Activation& activation)
{
    makeWhatWaitedForAPopup();
    // A window the input before it closed can no longer be made active: the window system gave
    // the focus back to a window still on screen.
    if (activation.ofAWindow && (!activation.window || !activation.window->isVisible()))
        return;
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

}  // namespace

void Make(QWindow* window, bool ofAWindow, Qt::FocusReason reason)
{
    make({window, ofAWindow, reason});
}

bool Making()
{
    return state().making;
}

void AfterInput()
{
    makeWhatWaitedForAPopup();
}

}  // namespace activations
