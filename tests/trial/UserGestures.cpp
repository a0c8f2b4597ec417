#include "trial/UserGestures.h"

#include "framework/LoopDepth.h"
#include "trial/WindowSystem.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace trial {

namespace {

int pressesUnreleased = 0;
int gestures = 0;
int unfinished = 0;   // gestures whose last input is not queued yet
QPointer<QWidget> levelAtStart;   // the modal dialog up when the outermost gesture began

}  // namespace

HandDown::HandDown()
{
    ++pressesUnreleased;
}

HandDown::~HandDown()
{
    --pressesUnreleased;
}

bool HoldsSomethingDown()
{
    return pressesUnreleased > 0;
}

OneGesture::OneGesture()
{
    if (gestures++ == 0)
        levelAtStart = QApplication::activeModalWidget();
    ++unfinished;
}

OneGesture::~OneGesture()
{
    --gestures;
    LastInputNext();
}

void OneGesture::LastInputNext()
{
    if (!finished_)
        --unfinished;
    finished_ = true;
}

bool HandBusy()
{
    QWidget* modal = QApplication::activeModalWidget();
    const bool dialogCameUp = modal && modal != levelAtStart;
    return unfinished > 0 && !QApplication::activePopupWidget() && !dialogCameUp;
}

void LetPendingRun()
{
    // Inside a command's yield the user's input stays in the window system's queue.
    QCoreApplication::processEvents(loop::Yielding() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

namespace {

// `clicks` clicks of one button at one spot of the widget, a press and a release each, as one
// gesture: the program runs between them, and no other input comes in the middle.
void clicksAt(QWidget* widget, QPoint at, Qt::MouseButton button, int clicks)
{
    if (!widget)
        return;
    const QPointer<QWidget> top(widget->window());
    const QPoint global = widget->mapToGlobal(at);
    const int stamp = StampOnItsOwn(global);
    OneGesture gesture;
    const HandDown hand;
    for (int click = 0; click < clicks; ++click) {
        PressAt(top, global, stamp + 2 * click * kHeldDownMs, button);
        if (click == clicks - 1)
            gesture.LastInputNext();
        ReleaseAt(top, global, stamp + (2 * click + 1) * kHeldDownMs, button);
    }
}

}  // namespace

void Click(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    clicksAt(widget, at, button, 1);
}

void DoubleClick(QWidget* widget, QPoint at)
{
    clicksAt(widget, at, Qt::LeftButton, 2);
}

void Drag(QWidget* widget, QPoint from, QPoint to)
{
    if (!widget)
        return;
    const QPointer<QWidget> top(widget->window());
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    const int stamp = StampOnItsOwn(start);
    OneGesture gesture;
    const HandDown hand;
    PressAt(top, start, stamp);
    constexpr int kMoves = 4;
    for (int move = 1; move <= kMoves; ++move)
        MoveHeldTo(top, start + (end - start) * move / kMoves, stamp + move * kHeldDownMs);
    gesture.LastInputNext();
    ReleaseAt(top, end, stamp + (kMoves + 1) * kHeldDownMs);
}

void ClickThenKey(QWidget* widget, QPoint at, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (!widget)
        return;
    const QPointer<QWidget> top(widget->window());
    const OneGesture gesture;
    Click(widget, at);
    if (top)
        KeyTo(top, key, modifiers);
}

void ContextClick(QWidget* widget, QPoint at)
{
    // Qt makes the contextual-menu request of the right press, as on the desktop.
    Click(widget, at, Qt::RightButton);
}

void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (widget)
        KeyTo(widget->window(), key, modifiers);
}

void TypeCharacter(QWidget* widget, char character)
{
    if (widget)
        TypeTo(widget->window(), QChar::fromLatin1(character));
}

QWidget* WidgetAt(QWidget* widget, QPoint at, QPoint* local)
{
    QWidget* inner = widget->childAt(at);
    if (!inner)
        inner = widget;
    *local = inner->mapFrom(widget, at);
    return inner;
}

}  // namespace trial
