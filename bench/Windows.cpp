/*
 * Plays the user's mouse on the program's windows and runs the event loop until the effects have
 * arrived. Clicks go through QTest straight to a widget, while Drag queues its events at the
 * window system's entry and times each move. The click functions do not wait for work they leave
 * queued; Settle or Until does that.
 */
#include "Windows.h"

#include "contents/frmContents.h"
#include "framework/Application.h"
#include "framework/Control.h"
#include "framework/Lists.h"
#include "framework/Window.h"
#include "mainwindow/frmMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>

namespace drive {

void Click(Control* control)
{
    QTest::mouseClick(control->widget(), Qt::LeftButton);
}

namespace {

// `row` must be an existing top-level row. Scrolling comes first because the item's rectangle is
// in viewport coordinates and shifts with it; the clicks therefore go to the viewport, not the
// tree.
QTreeWidget* treeAtRow(ListBox* list, int row, QPoint* at)
{
    auto* tree = static_cast<QTreeWidget*>(list->widget());
    QTreeWidgetItem* item = tree->topLevelItem(row);
    tree->scrollToItem(item);
    *at = tree->visualItemRect(item).center();
    return tree;
}

}  // namespace

void ClickRow(ListBox* list, int row)
{
    QPoint at;
    QTreeWidget* tree = treeAtRow(list, row, &at);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
}

void DoubleClickRow(ListBox* list, int row)
{
    QPoint at;
    QTreeWidget* tree = treeAtRow(list, row, &at);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

namespace {

// Counts the moves that reached a widget.
class MovesSeen : public QObject {
public:
    explicit MovesSeen(QWidget* widget)
        : widget_(widget)
    {
        widget->installEventFilter(this);
    }
    ~MovesSeen() override { widget_->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter sees a move before the widget does; returning false lets it travel on.
        count += event->type() == QEvent::MouseMove;
        return false;
    }

private:
    QWidget* widget_;
};

}  // namespace

std::vector<double> Drag(QWidget* widget, QPoint from, QPoint to, int moves)
{
    QWindow* window = widget->window()->windowHandle();
    // The user's stamps, past QTest's clicks: a fast hand, a move every 8 ms.
    constexpr int kMoveApart = 8;
    // Starts a second after QTest's last event, so the press does not pair with an earlier click
    // as a double-click.
    ulong stamp = ulong(QTest::lastMouseTimestamp) + 1000;
    // Delivery is asynchronous: the event only joins a queue and is handled when Settle or Until
    // runs the loop.
    const auto give = [&](QPoint at, Qt::MouseButtons down, Qt::MouseButton button, QEvent::Type type) {
        const QPoint global = widget->mapToGlobal(at);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, stamp, window->mapFromGlobal(global), global, down, button, type, Qt::NoModifier);
    };
    MovesSeen seen(widget);
    give(from, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Settle();
    std::vector<double> times;
    for (int move = 1; move <= moves; ++move) {
        stamp += kMoveApart;
        const int before = seen.count;
        const auto start = std::chrono::steady_clock::now();
        // Multiplying before dividing makes the last move land exactly on `to`: from x 10 to 110
        // in 4 moves gives 35, 60, 85, 110.
        give(from + (to - from) * move / moves, Qt::LeftButton, Qt::NoButton, QEvent::MouseMove);
        Until([&] { return seen.count > before; });
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    stamp += kMoveApart;
    give(to, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    Settle();
    // Moves QTest's clock past the release, so its next click is not taken for the second half of
    // a double-click.
    QTest::lastMouseTimestamp = int(stamp) + QTest::mouseDoubleClickInterval;
    return times;
}

void Settle()
{
    // Deferred deletions are sent explicitly, as processEvents alone can leave them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool Until(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // One more pass handles what was queued when the condition came true, such as paints; Drag's
    // times include it.
    QCoreApplication::processEvents();
    return true;
}

frmContents* Hub()
{
    frmContents* hub = frmContents::instance();
    hub->Show();
    Settle();
    return hub;
}

frmMain* MainOnFirstQuestion()
{
    if (!frmMain::exists())
        return nullptr;
    frmMain* main = frmMain::instance();
    return main->Visible() && main->txtSet->Text() == QStringLiteral("1") ? main : nullptr;
}

void CloseAll()
{
    Window::CloseAll();
    Settle();
    Application::ResetQuitState();
}

}  // namespace drive
