#include "support/RealInput.h"

#include "framework/CommandGate.h"
#include "framework/Control.h"
#include "framework/LoopDepth.h"
#include "framework/Menu.h"
#include "framework/ProgramClock.h"
#include "framework/UserPace.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"
#include "support/Patience.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace real {

namespace {

// How long the button is down within one click.
constexpr int kHeldDown = 40;

int lastPressStamp = 0;
// The start of the last input given (a press, a key's press, a wheel turn, a press left out): its
// stamp, and when it was given by the program's clock.
int lastStartStamp = 0;
double lastStartMs = 0;
// The stamp the next press, key or wheel turn takes, where the user paused before it (Pause).
std::optional<int> pausedTo;
bool pausesInStampsOnly = false;

// The stamp of the input the user paused before, once: its pause is spent.
std::optional<int> takePause()
{
    return std::exchange(pausedTo, std::nullopt);
}

void started(int stamp)
{
    lastStartStamp = stamp;
    lastStartMs = programclock::Microseconds() / 1000;
}

QPointer<QWidget>& activatedLast()
{
    static QPointer<QWidget> window;
    return window;
}

}  // namespace

QWidget* InFrontForTheWindowManager()
{
    // While a command yields, the program hears of activations only once the input before them
    // is taken: the window manager goes by what it activated itself.
    return loop::Yielding() || commands::HeldInputWaits() ? activatedLast().data() : QApplication::activeWindow();
}

void ActivateAsAWindowManagerDoes(QWidget* top)
{
    // A popup up holds the pointer: the press goes to it, and the window manager never sees it.
    if (QApplication::activePopupWidget())
        return;
    // A window that a modal box blocks is not brought forward: the box is.
    if (QWindow* handle = top->windowHandle(); handle && QWindowPrivate::get(handle)->blockedByModalWindow) {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        top = box->window();
    }
    // Nor does it activate a window that is no longer on screen.
    if (top->windowType() == Qt::Popup || InFrontForTheWindowManager() == top || !top->isVisible())
        return;
    activatedLast() = top;
    // Straight from the window system, as the manager's word is: Qt's own request would be
    // refused for a window Qt still counts active behind activations that wait their turn.
    if (QWindow* window = top->windowHandle())
        QWindowSystemInterface::handleWindowActivated(window, Qt::ActiveWindowFocusReason);
    Pump();
}

namespace {

void send(const QPointer<QWidget>& top, QPoint global, Qt::MouseButton button, QEvent::Type type, int stamp)
{
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window || !top->isVisible())
        return;   // the click before closed or hid it: the window system has nothing to send to
    const Qt::MouseButtons down = type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton) : Qt::MouseButtons(button);
    if (type == QEvent::MouseMove)
        button = Qt::NoButton;
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, ulong(stamp), window->mapFromGlobal(global), global, down, button, type, Qt::NoModifier);
    Pump();
}

// The stamp of a press `afterMs` after the press before; one on its own comes after QTest's clicks too.
int stampAfter(int afterMs)
{
    if (const std::optional<int> paused = takePause())
        return *paused;
    return afterMs >= kOnItsOwn ? qMax(lastPressStamp, QTest::lastMouseTimestamp) + afterMs : lastPressStamp + afterMs;
}

// The stamp of a press `afterMs` after the press before, once the time between has gone by.
int waitForPressAfter(int afterMs)
{
    if (const std::optional<int> paused = takePause())
        return *paused;   // its pause has passed
    const int stamp = stampAfter(afterMs);
    if (afterMs >= kOnItsOwn || pausesInStampsOnly)
        Pump();
    else
        Wait(afterMs);
    return stamp;
}

void pressAt(const QPointer<QWidget>& top, QPoint global, Qt::MouseButton button, int stamp)
{
    ActivateAsAWindowManagerDoes(top);
    lastPressStamp = stamp;
    started(stamp);
    send(top, global, button, QEvent::MouseButtonPress, stamp);
}

void releaseAt(const QPointer<QWidget>& top, QPoint global, Qt::MouseButton button)
{
    const int stamp = lastPressStamp + kHeldDown;
    send(top, global, button, QEvent::MouseButtonRelease, stamp);
    // QTest's own clicks come after, never as the second of a double-click with this one.
    QTest::lastMouseTimestamp = qMax(QTest::lastMouseTimestamp, stamp + QTest::mouseDoubleClickInterval);
}

// The pointer moved in a few steps with the left button down, within the time a click holds it.
void moveWithTheButtonDown(const QPointer<QWidget>& top, QPoint start, QPoint end, int stamp)
{
    constexpr int kMoves = 4;
    for (int move = 1; move <= kMoves; ++move)
        send(top, start + (end - start) * move / kMoves, Qt::LeftButton, QEvent::MouseMove, stamp + move * kHeldDown / kMoves);
}

void clickAtScreen(QWidget* windowOnTop, QPoint global, int afterMs, Qt::MouseButton button)
{
    const QPointer<QWidget> top(windowOnTop ? windowOnTop->window() : nullptr);
    if (!top) {
        ADD_FAILURE() << "no window to click";
        return;
    }
    const int stamp = waitForPressAfter(afterMs);
    if (!top)
        return;
    pressAt(top, global, button, stamp);
    releaseAt(top, global, button);
}

void clickIn(QWidget* widget, int afterMs, QPoint at, Qt::MouseButton button)
{
    if (!widget) {
        ADD_FAILURE() << "no widget to click";
        return;
    }
    if (at.isNull())
        at = widget->rect().center();
    clickAtScreen(widget->window(), widget->mapToGlobal(at), afterMs, button);
}

}  // namespace

void Pump()
{
    QCoreApplication::processEvents(loop::Yielding() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    // Outside a command, what the user gave while one worked is given back at the user's pace:
    // the step after this one meets it given, unless the user gives it meanwhile.
    if (!pausesInStampsOnly && !loop::Yielding() && !commands::CommandWorking() && commands::HeldInputWaits()) {
        EXPECT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); })) << "held input never given back";
    }
}

void Wait(int ms)
{
    patience::LetProgramTimePass(ms, Pump);
}

namespace {

void keyEvents(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text, int afterMs, bool letUp)
{
    const QPointer<QWidget> target(widget);
    if (afterMs > 0)
        Wait(afterMs);
    QWindow* window = target && target->window() ? target->window()->windowHandle() : nullptr;
    if (!window) {
        ADD_FAILURE() << "no window to type to";
        return;
    }
    // A printable key without Ctrl or Alt types its character, as a keyboard does.
    const bool printable = key >= 0x20 && key <= 0x7e && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
    const QString typed = !text.isEmpty() || !printable ? text : QString(QChar(key)).toLower();
    static ulong stamp = 0;
    const std::optional<int> paused = takePause();
    const ulong inputBefore = qMax<ulong>(stamp, ulong(qMax(lastPressStamp, QTest::lastMouseTimestamp)));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (type == QEvent::KeyRelease && !letUp)
            break;
        const ulong floor = paused ? ulong(*paused) : type == QEvent::KeyPress ? inputBefore + ulong(afterMs) : inputBefore;
        stamp = qMax<ulong>(stamp + 1, floor);
        if (type == QEvent::KeyPress)
            started(int(stamp));
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(window, stamp, type, key, modifiers, typed);
    }
    Pump();
}

}  // namespace

void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text, int afterMs)
{
    keyEvents(widget, key, modifiers, text, afterMs, true);
}

void KeyDownTakenByTheWindowManager(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    keyEvents(widget, key, modifiers, QString(), 0, false);
}

int KeyOf(QChar c)
{
    return c.isLetter() ? int(Qt::Key_A) + (c.toUpper().unicode() - 'A') : c == u' ' ? int(Qt::Key_Space) : int(c.unicode());
}

void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        Key(widget, KeyOf(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
}

void Drag(QWidget* widget, QPoint from, QPoint to, int afterMs)
{
    if (!widget) {
        ADD_FAILURE() << "no widget to drag across";
        return;
    }
    const QPointer<QWidget> top(widget->window());
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    const int stamp = waitForPressAfter(afterMs);
    if (!top)
        return;
    pressAt(top, start, Qt::LeftButton, stamp);
    moveWithTheButtonDown(top, start, end, stamp);
    releaseAt(top, end, Qt::LeftButton);
}

void Wheel(QWidget* widget, int notches, QPoint at)
{
    QWindow* window = widget && widget->window() ? widget->window()->windowHandle() : nullptr;
    if (!window) {
        ADD_FAILURE() << "no window to turn the wheel over";
        return;
    }
    const QPoint global = widget->mapToGlobal(at.isNull() ? widget->rect().center() : at);
    const std::optional<int> paused = takePause();
    const int stamp = paused ? *paused : qMax(lastPressStamp, QTest::lastMouseTimestamp) + kHeldDown;
    started(stamp);
    // Queued as every wheel turn is: Qt's default delivery is asynchronous.
    QWindowSystemInterface::handleWheelEvent(
        window, ulong(stamp), window->mapFromGlobal(global), global, QPoint(), QPoint(0, notches * 120));
    Pump();
}

void ClickAtScreen(QWidget* windowOnTop, QPoint global, int afterMs)
{
    clickAtScreen(windowOnTop, global, afterMs, Qt::LeftButton);
}

void Click(QWidget* widget, int afterMs, QPoint at)
{
    clickIn(widget, afterMs, at, Qt::LeftButton);
}

void RightClick(QWidget* widget, int afterMs, QPoint at)
{
    clickIn(widget, afterMs, at, Qt::RightButton);
}

void Press(QWidget* widget, int afterMs, QPoint at)
{
    if (!widget) {
        ADD_FAILURE() << "no widget to press";
        return;
    }
    pressAt(widget->window(), widget->mapToGlobal(at.isNull() ? widget->rect().center() : at), Qt::LeftButton,
            stampAfter(afterMs));
}

void Release(QWidget* widget, QPoint at)
{
    if (!widget) {
        ADD_FAILURE() << "no widget to release";
        return;
    }
    releaseAt(widget->window(), widget->mapToGlobal(at.isNull() ? widget->rect().center() : at), Qt::LeftButton);
}

void DragOn(QWidget* widget, QPoint from, QPoint to, bool letUp)
{
    const QPointer<QWidget> top(widget ? widget->window() : nullptr);
    if (!top) {
        ADD_FAILURE() << "no widget to drag across";
        return;
    }
    const QPoint start = widget->mapToGlobal(from);
    const QPoint end = widget->mapToGlobal(to);
    const std::optional<int> paused = takePause();
    const int stamp = paused ? *paused : lastPressStamp + kHeldDown / 2;
    started(stamp);
    if (start != end)
        moveWithTheButtonDown(top, start, end, stamp);
    if (!letUp)
        return;
    send(top, end, Qt::LeftButton, QEvent::MouseButtonRelease, stamp + kHeldDown);
    QTest::lastMouseTimestamp = qMax(QTest::lastMouseTimestamp, stamp + kHeldDown + QTest::mouseDoubleClickInterval);
}

void Click(Control* control, int afterMs)
{
    Click(control ? control->widget() : nullptr, afterMs);
}

void Clicks(Control* control, int count, int apartMs)
{
    for (int i = 0; i < count; ++i)
        Click(control, i == 0 ? kOnItsOwn : apartMs);
}

int LastPressStamp()
{
    return lastPressStamp;
}

void TimeGoesBy(int afterMs)
{
    lastPressStamp = waitForPressAfter(afterMs);
    started(lastPressStamp);
}

void Pause(int ms)
{
    const int from = qMax(lastPressStamp, lastStartStamp);
    pausedTo = (pausedTo ? *pausedTo : from) + ms;
    // From the start of the input before, as the user times it: what the program did with that
    // input meanwhile (a command it started) takes up the pause, as the held input's pace does.
    const double since = programclock::Microseconds() / 1000 - lastStartMs;
    if (pausesInStampsOnly)
        return;
    // Past the longest interval Qt's widgets time a gesture by, a pause with no button down (which
    // a button's repeat would count) is the same to them however long it is: the loop waits that
    // long, and the program's own clock leaps the rest at its end.
    const int rest = qMax(0, int(*pausedTo - from - since));
    const int longest = QGuiApplication::mouseButtons() == Qt::NoButton ? int(UserPace::LongestPauseMs()) : rest;
    Wait(qMin(rest, longest));
    if (rest > longest) {
        programclock::Step((rest - longest) * 1000.0);
        Pump();
    }
}

UserPauses::UserPauses(PassIn passIn)
{
    pausesInStampsOnly = passIn == PassIn::TheStampsOnly;
}

UserPauses::~UserPauses()
{
    pausesInStampsOnly = false;
    pausedTo.reset();
}

QPoint CentreOnScreen(Control* control)
{
    QWidget* widget = control->widget();
    return widget->mapToGlobal(widget->rect().center());
}

QPoint BackgroundOf(Window* window)
{
    QWidget* content = window->contentWidget();
    for (int y = 5; y < content->height(); y += 10) {
        for (int x = 5; x < content->width(); x += 10) {
            if (!content->childAt(x, y))
                return content->mapTo(content->window(), QPoint(x, y));
        }
    }
    ADD_FAILURE() << "the window has no background left";
    return {};
}

void ChooseFromMenuBar(Window* window, const QString& menuName, const QString& itemName)
{
    QMenuBar* bar = window->host()->menuBar();
    auto* menu = bar ? bar->findChild<QMenu*>(menuName) : nullptr;
    MenuItem* item = window->MenuBarModel() ? window->MenuBarModel()->Item(itemName) : nullptr;
    if (!menu || !item) {
        ADD_FAILURE() << "no menu " << menuName.toStdString() << " with " << itemName.toStdString();
        return;
    }
    Click(bar, kOnItsOwn, bar->actionGeometry(menu->menuAction()).center());
    if (QApplication::activePopupWidget() != menu) {
        ADD_FAILURE() << "the menu " << menuName.toStdString() << " did not drop down";
        return;
    }
    Click(menu, kOnItsOwn, menu->actionGeometry(item->action()).center());
}

void DropDown(Control* popup, int afterMs)
{
    QWidget* widget = popup ? popup->widget() : nullptr;
    if (!widget) {
        ADD_FAILURE() << "no pop-up to drop down";
        return;
    }
    // The arrow is at the right end; on a combo box a click elsewhere goes into its field.
    Click(widget, afterMs, QPoint(widget->width() - 4, widget->height() / 2));
}

void ChooseInPopup(Control* popup, const QString& row)
{
    auto* combo = popup ? qobject_cast<QComboBox*>(popup->widget()) : nullptr;
    const int index = combo ? combo->findText(row, Qt::MatchExactly) : -1;
    if (index < 0) {
        ADD_FAILURE() << "no pop-up with a row " << row.toStdString();
        return;
    }
    DropDown(popup);
    QAbstractItemView* list = combo->view();
    if (!list->isVisible()) {
        ADD_FAILURE() << "the list of " << popup->Name().toStdString() << " did not drop down";
        return;
    }
    const QModelIndex item = combo->model()->index(index, combo->modelColumn());
    list->scrollTo(item);
    // Qt takes a release on a list that a press has just dropped down as the end of that press
    // for a double-click time; a user's second click comes later.
    Wait(QApplication::doubleClickInterval());
    Click(list->viewport(), kOnItsOwn, list->visualRect(item).center());
}

namespace {

// The window system's own window of `window`, which the window manager acts on.
QWindow* handleOf(Window* window, const char* what)
{
    QWindow* handle = window && window->host() ? window->host()->windowHandle() : nullptr;
    if (!handle)
        ADD_FAILURE() << "no window to " << what;
    return handle;
}

}  // namespace

void CloseBox(Window* window)
{
    if (QWindow* handle = handleOf(window, "close")) {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(handle);
        Pump();
    }
}

void DragTitleBar(Window* window, QPoint by)
{
    if (QWindow* handle = handleOf(window, "move")) {
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::AsynchronousDelivery>(handle, handle->geometry().translated(by));
        Pump();
    }
}

void DragCorner(Window* window, QSize by)
{
    if (QWindow* handle = handleOf(window, "resize")) {
        const QRect from = handle->geometry();
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::AsynchronousDelivery>(handle, QRect(from.topLeft(), from.size() + by));
        Pump();
    }
}

void MaximiseByTitleBar(Window* window)
{
    if (QWindow* handle = handleOf(window, "maximise")) {
        const QMargins frame = handle->frameMargins();
        const QRect screen = handle->screen()->availableGeometry();
        QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::AsynchronousDelivery>(handle, Qt::WindowMaximized);
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::AsynchronousDelivery>(handle, screen - frame);
        Pump();
    }
}

ClickInDialog::ClickInDialog(Pick pick)
    : pick_(std::move(pick))
    , poller_(new QTimer)
{
    poller_->setInterval(10);
    QObject::connect(poller_, &QTimer::timeout, [this] { poll(); });
    poller_->start();
}

ClickInDialog::~ClickInDialog()
{
    delete poller_;
}

void ClickInDialog::poll()
{
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    poller_->stop();
    shown_ = true;
    QAbstractButton* button = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(dialog.data())) {
        text_ = box->text();
        button = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->buttons().value(0);
    }
    if (pick_)
        button = pick_(dialog);
    if (!button) {
        ADD_FAILURE() << "no button to click in the dialog";
    } else {
        Click(button);
    }
    closedOnClick_ = !dialog || !dialog->isVisible();
    if (dialog && dialog->isVisible())
        dialog->reject();
}

}  // namespace real
