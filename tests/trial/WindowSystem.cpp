#include "trial/WindowSystem.h"

#include "trial/UserGestures.h"
#include "trial/WidgetEvents.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

// The window system's entries for mouse and key input, which QTest's QWindow functions use.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace trial {

namespace {

int lastPressStamp = 0;

QWindow* handleOf(QWidget* top)
{
    return top && top->isVisible() ? top->windowHandle() : nullptr;
}

void sendMouse(QWidget* top, QPoint global, QEvent::Type type, int stamp)
{
    QWindow* window = handleOf(top);
    if (!window)
        return;   // the input before closed or hid it: the window system has nothing to send to
    const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, window->mapFromGlobal(global), global, down, Qt::LeftButton, type, Qt::NoModifier, stamp);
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

int StampAfter(int afterMs)
{
    return afterMs >= kOnItsOwn ? qMax(lastPressStamp, QTest::lastMouseTimestamp) + afterMs : lastPressStamp + afterMs;
}

void Activate(QWidget* top)
{
    if (top && top->isVisible() && top->windowType() != Qt::Popup && !top->isActiveWindow()) {
        top->activateWindow();
        LetPendingRun();
    }
}

void PressAt(QWidget* top, QPoint global, int stamp)
{
    lastPressStamp = stamp;
    const HandDown hand;
    sendMouse(top, global, QEvent::MouseButtonPress, stamp);
}

void ReleaseAt(QWidget* top, QPoint global, int stamp)
{
    sendMouse(top, global, QEvent::MouseButtonRelease, stamp);
    // QTest's own clicks come after, never as the second of a double-click with this one.
    QTest::lastMouseTimestamp = qMax(QTest::lastMouseTimestamp, stamp + QTest::mouseDoubleClickInterval);
}

void TypeTo(QWidget* top, QChar character)
{
    const QPointer<QWidget> window(top);
    const HandDown hand;
    const QString text(character);
    if (QWindow* handle = handleOf(window))
        qt_handleKeyEvent(handle, QEvent::KeyPress, keyOf(character), Qt::NoModifier, text, false, 1);
    if (QWindow* handle = handleOf(window))
        qt_handleKeyEvent(handle, QEvent::KeyRelease, keyOf(character), Qt::NoModifier, text, false, 1);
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
