#include "trial/WindowSystem.h"

#include "framework/LoopDepth.h"
#include "trial/UserGestures.h"
#include "trial/WidgetEvents.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <vector>

namespace trial {

namespace {

// A gesture may be stamped as begun this long before it is sent, so that its steps end about now.
constexpr int kGestureLeadMs = 150;

int lastPressStamp = 0;
QPoint lastPressAt;
int latestStamp = 0;   // of any input sent

// The window system's clock: milliseconds since the session's first input, after the lead.
int windowSystemNow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return kGestureLeadMs + int(clock.elapsed());
}

void stamped(int stamp)
{
    latestStamp = qMax(latestStamp, stamp);
}

QWindow* handleOf(QWidget* top)
{
    return top && top->isVisible() ? top->windowHandle() : nullptr;
}

// Queued where the window system's input enters Qt: while a command works, it waits there.
void sendMouse(QWidget* top, QPoint global, QEvent::Type type, int stamp, Qt::MouseButton button = Qt::LeftButton)
{
    QWindow* window = handleOf(top);
    if (!window)
        return;   // the input before closed or hid it: the window system has nothing to send to
    const Qt::MouseButtons down = type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(button);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, ulong(stamp), window->mapFromGlobal(global), global, down, type == QEvent::MouseMove ? Qt::NoButton : button,
        type, Qt::NoModifier);
    stamped(stamp);
    LetPendingRun();
}

void sendKey(QWidget* top, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const int stamp = qMax(latestStamp + 1, windowSystemNow());
    if (QWindow* window = handleOf(top))
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, ulong(stamp), type, key, modifiers, text);
    stamped(stamp);
    LetPendingRun();
}

Qt::Key keyOf(QChar c)
{
    if (c.isDigit())
        return Qt::Key(Qt::Key_0 + c.digitValue());
    return Qt::Key(Qt::Key_A + (c.toLower().unicode() - 'a'));
}

// The windows in the order they came to the front, the last first.
std::vector<QPointer<QWidget>>& stacking()
{
    static std::vector<QPointer<QWidget>> order;
    return order;
}

void see(QWidget* widget, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate)
        return;
    if (!widget->isWindow() || widget->windowType() == Qt::ToolTip)
        return;
    std::vector<QPointer<QWidget>>& order = stacking();
    order.erase(std::remove_if(order.begin(), order.end(), [widget](const QPointer<QWidget>& w) { return !w || w == widget; }),
                order.end());
    order.insert(order.begin(), widget);
}

bool liesAt(const QWidget* window, QPoint global)
{
    return window && window->isVisible() && window->frameGeometry().contains(global);
}

}  // namespace

int StampOnItsOwn(QPoint global)
{
    const int stamp = qMax(latestStamp + 1, windowSystemNow() - kGestureLeadMs);
    // Where the last press was, the window system would pair the two: the hand waits out the
    // double-click time.
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPoint moved = global - lastPressAt;
    const bool atTheLastSpot = qAbs(moved.x()) + qAbs(moved.y()) <= 2 * hints->mouseDoubleClickDistance();
    return atTheLastSpot ? qMax(stamp, lastPressStamp + hints->mouseDoubleClickInterval() + 1) : stamp;
}

int StampAfter(int afterMs)
{
    return lastPressStamp + afterMs;
}

void Activate(QWidget* top)
{
    // While a command yields, the program hears of activations only once the input before them
    // is taken: the window manager goes by what it activated itself.
    static QPointer<QWidget> activatedLast;
    const bool active = top && (loop::Yielding() ? activatedLast == top : top->isActiveWindow());
    if (top && top->isVisible() && top->windowType() != Qt::Popup && !active) {
        activatedLast = top;
        top->activateWindow();
        LetPendingRun();
    }
}

void PressAt(QWidget* top, QPoint global, int stamp, Qt::MouseButton button)
{
    lastPressStamp = stamp;
    lastPressAt = global;
    const HandDown hand;
    sendMouse(top, global, QEvent::MouseButtonPress, stamp, button);
}

void ReleaseAt(QWidget* top, QPoint global, int stamp, Qt::MouseButton button)
{
    sendMouse(top, global, QEvent::MouseButtonRelease, stamp, button);
    // QTest's own clicks come after, never as the second of a double-click with this one.
    QTest::lastMouseTimestamp = qMax(QTest::lastMouseTimestamp, stamp + QTest::mouseDoubleClickInterval);
}

void MoveHeldTo(QWidget* top, QPoint global, int stamp)
{
    sendMouse(top, global, QEvent::MouseMove, stamp);
}

void TypeTo(QWidget* top, QChar character)
{
    const QPointer<QWidget> window(top);
    const HandDown hand;
    const QString text(character);
    sendKey(window, QEvent::KeyPress, keyOf(character), Qt::NoModifier, text);
    sendKey(window, QEvent::KeyRelease, keyOf(character), Qt::NoModifier, text);
}

void KeyTo(QWidget* top, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const QPointer<QWidget> window(top);
    const HandDown hand;
    sendKey(window, QEvent::KeyPress, key, modifiers, text);
    sendKey(window, QEvent::KeyRelease, key, modifiers, text);
}

void WatchStacking()
{
    WatchWidgetEvents(see);
}

QWidget* WindowOnTopAt(QPoint global)
{
    for (QWidget* level : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
        if (liesAt(level, global))
            return level;
    }
    for (const QPointer<QWidget>& window : stacking()) {
        if (liesAt(window, global))
            return window;
    }
    return nullptr;
}

}  // namespace trial
