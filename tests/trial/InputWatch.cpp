#include "trial/InputWatch.h"

#include "framework/CommandGate.h"

#include "framework/LoopDepth.h"
#include "trial/SessionOutcome.h"
#include "trial/Targets.h"
#include "trial/UserGestures.h"
#include "trial/WidgetEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace trial {

namespace {

struct Pressed {
    QPointer<QObject> alive;   // a widget made where a gone one was has pressed nothing
    Qt::MouseButtons buttons;
};

// The mouse buttons whose press reached each widget and whose release has not yet.
QHash<const QObject*, Pressed>& pressedOn()
{
    static QHash<const QObject*, Pressed> pressed;
    return pressed;
}

// The buttons a press or key reached: the only ones a lost release can leave drawn down.
std::vector<QPointer<QAbstractButton>>& touchedButtons()
{
    static std::vector<QPointer<QAbstractButton>> buttons;
    return buttons;
}

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return QStringLiteral("left");
    case Qt::RightButton: return QStringLiteral("right");
    default: return QStringLiteral("mouse");
    }
}

void touched(QObject* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        return;
    std::vector<QPointer<QAbstractButton>>& buttons = touchedButtons();
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end())
        buttons.emplace_back(button);
}

void pressed(QWidget* widget, Qt::MouseButton button)
{
    Pressed& p = pressedOn()[widget];
    if (p.alive != widget)
        p = {widget, {}};
    p.buttons |= button;
    touched(widget);
}

// A release the widget ignores goes on to its parents up to its window, as Qt passes on any mouse
// event, though they saw no press when the widget took it; each copy keeps the button and time.
// This is the last release that reached a widget its press had reached, and where it may go on to.
struct Release {
    Qt::MouseButton button = Qt::NoButton;
    quint64 timestamp = 0;
    std::vector<const QObject*> parents;
};

Release& lastRelease()
{
    static Release release;
    return release;
}

bool passedOnFromAChild(const QWidget* widget, const QMouseEvent* event)
{
    const Release& last = lastRelease();
    return last.button == event->button() && last.timestamp == event->timestamp()
        && std::find(last.parents.begin(), last.parents.end(), widget) != last.parents.end();
}

// A popup takes every press and release while it is up (the release of the press that opened
// it among them), whatever its press reached.
bool takenByAPopup(QWidget* widget, Qt::MouseButton button)
{
    if (widget->window()->windowType() != Qt::Popup)
        return false;
    for (auto p = pressedOn().begin(); p != pressedOn().end(); ++p) {
        if (p->alive != widget && (p->buttons & button)) {
            p->buttons &= ~button;
            if (!p->buttons)
                pressedOn().erase(p);
            break;
        }
    }
    return true;
}

void released(QWidget* widget, const QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const auto p = pressedOn().find(widget);
    if (p == pressedOn().end() || p->alive != widget || !(p->buttons & button)) {
        if (passedOnFromAChild(widget, event) || takenByAPopup(widget, button))
            return;
        EndSession(ReleaseWithoutPress, QStringLiteral("FAILED: a release of the %1 button reached %2, which its press did not reach")
                                            .arg(buttonName(button), Described(widget)));
    }
    p->buttons &= ~button;
    if (!p->buttons)
        pressedOn().erase(p);
    Release& last = lastRelease();
    last = {button, event->timestamp(), {}};
    for (const QWidget* w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        last.parents.push_back(w->parentWidget());
}

// Sees each input event as it reaches a widget, after the gate and before the widget. The trial's
// releases go to the widget of their press (sent there, or routed there by Qt from the window),
// and a popup a press opened takes that press's release.
void see(QWidget* widget, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:   // the second press of a double-click
        pressed(widget, static_cast<QMouseEvent*>(event)->button());
        break;
    case QEvent::MouseButtonRelease:
        released(widget, static_cast<QMouseEvent*>(event));
        break;
    case QEvent::KeyPress:   // Space draws a button down until its release
        touched(widget);
        break;
    default:
        break;
    }
}

}  // namespace

void WatchInput()
{
    WatchWidgetEvents(see);
}

void CheckNoButtonLeftDown()
{
    // A press whose handler runs a loop (a command's yield, a popup) holds its button down for
    // as long as the loop runs, and input held meanwhile comes after it, at the user's pace: its
    // release may still wait its turn.
    if (HoldsSomethingDown() || loop::Yielding() || QApplication::activePopupWidget() || commands::HeldInputWaits())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    std::vector<QPointer<QAbstractButton>>& buttons = touchedButtons();
    for (auto b = buttons.begin(); b != buttons.end();) {
        QAbstractButton* button = *b;
        if (!button || !button->isDown()) {
            b = buttons.erase(b);
            continue;
        }
        // Input to the windows under a dialog waits for the dialog's end, the release too.
        if (modal && button->window() != modal) {
            ++b;
            continue;
        }
        EndSession(ButtonLeftDown, QStringLiteral("FAILED: %1 stayed drawn down with no mouse button held").arg(Described(button)));
    }
}

}  // namespace trial
