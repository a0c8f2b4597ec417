#include "trial/UserGestures.h"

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
}

OneGesture::~OneGesture()
{
    --gestures;
}

bool HandBusy()
{
    QWidget* modal = QApplication::activeModalWidget();
    const bool dialogCameUp = modal && modal != levelAtStart;
    return gestures > 0 && !QApplication::activePopupWidget() && !dialogCameUp;
}

void LetPendingRun()
{
    QCoreApplication::processEvents();
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button)
{
    const QPointer<QWidget> target(widget);
    const HandDown hand;
    QTest::mousePress(target, button, {}, at);
    if (target)
        QTest::mouseRelease(target, button, {}, at);
}

void DoubleClick(QWidget* widget, QPoint at)
{
    const QPointer<QWidget> target(widget);
    Click(target, at);
    const HandDown hand;
    if (target)
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    if (target)
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
}

void ContextClick(QWidget* widget, QPoint at)
{
    const QPointer<QWidget> target(widget);
    Click(target, at, Qt::RightButton);
    if (!target)
        return;
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &request);
}

void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWidget> target(widget);
    const HandDown hand;
    QTest::keyPress(target, key, modifiers);
    if (target)
        QTest::keyRelease(target, key, modifiers);
}

void TypeCharacter(QWidget* widget, char character)
{
    const QPointer<QWidget> target(widget);
    const HandDown hand;
    QTest::keyPress(target, character);
    if (target)
        QTest::keyRelease(target, character);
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
