#include "framework/CommandGate.h"

#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>

namespace commands {

namespace {

struct WaitingInput {
    QPointer<QObject> target;
    bool targeted = false;          // false: meant for the program's windows in general
    std::unique_ptr<QEvent> event;  // input to deliver to the target, or
    std::function<void()> run;      // deferred work to run
};

struct Gate {
    QHash<const QObject*, int> working;   // commands and yields in progress, per level
    std::deque<WaitingInput> waiting;
    bool deliveryPosted = false;
};

Gate& gate()
{
    static Gate g;
    return g;
}

// The level the user works in: a popup menu, else a modal dialog; null for the program's
// windows when neither is up.
QWidget* currentLevel()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

bool within(const QWidget* widget, const QWidget* level)
{
    return widget && (widget == level || level->isAncestorOf(widget));
}

// The level `target` belongs to: the level up when it lies in it, else the program's windows.
// Whether a window behind a modal dialog takes input at all is the window system's business;
// here only a command working on that level keeps it waiting.
const QObject* levelOf(QObject* target)
{
    QWidget* level = currentLevel();
    return level && within(qobject_cast<QWidget*>(target), level) ? level : nullptr;
}

enum class Verdict { Run, Wait, Pass };

Verdict judge(QObject* target, const QEvent* event)
{
    // Qt drops input to a hidden or disabled control itself (a held window is disabled): such a
    // press would never reach a handler, so it need not wait.
    const auto* widget = qobject_cast<const QWidget*>(target);
    if (widget && event && event->type() != QEvent::Close && !(widget->isVisible() && widget->isEnabled()))
        return Verdict::Pass;
    return gate().working.value(levelOf(target)) > 0 ? Verdict::Wait : Verdict::Run;
}

// Presses, releases, keys, wheel turns, contextual-menu requests, shortcuts of menu items, and
// the user's requests to close a window (the program closes its windows without one).
bool isInput(QObject* receiver, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return receiver->isWidgetType();
    case QEvent::Shortcut:
        return true;
    case QEvent::Close:
        return dynamic_cast<WindowHost*>(receiver) != nullptr;
    default:
        return false;
    }
}

// Delivers what waits, earliest first, as long as something may run. Input to a level above
// (a dialog opened meanwhile) may pass what waits below it.
void deliverWaiting()
{
    std::deque<WaitingInput>& waiting = gate().waiting;
    for (;;) {
        const auto next = std::find_if(waiting.begin(), waiting.end(), [](const WaitingInput& item) {
            return (item.targeted && !item.target) || judge(item.target, item.event.get()) != Verdict::Wait;
        });
        if (next == waiting.end())
            return;
        WaitingInput item = std::move(*next);
        waiting.erase(next);
        if (item.targeted && !item.target)
            continue;   // its window has gone
        if (item.event)
            QCoreApplication::instance()->notify(item.target, item.event.get());
        else if (item.run)
            item.run();
    }
}

void postDelivery()
{
    Gate& g = gate();
    if (g.waiting.empty() || g.deliveryPosted)
        return;
    g.deliveryPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        gate().deliveryPosted = false;
        deliverWaiting();
    });
}

void endWork(const QObject* level)
{
    Gate& g = gate();
    auto count = g.working.find(level);
    if (count == g.working.end())
        return;
    if (--*count > 0)
        return;
    g.working.erase(count);
}

class GatedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!receiver || !event || !isInput(receiver, event))
            return QApplication::notify(receiver, event);
        switch (judge(receiver, event)) {
        case Verdict::Pass:
            return QApplication::notify(receiver, event);
        case Verdict::Wait:
            gate().waiting.push_back({receiver, true, std::unique_ptr<QEvent>(event->clone()), {}});
            event->accept();
            return true;
        case Verdict::Run:
            break;
        }
        const Working working(receiver);
        return QApplication::notify(receiver, event);
    }
};

}  // namespace

QApplication* CreateApplication(int& argc, char** argv)
{
    return new GatedApplication(argc, argv);
}

bool MustWait(QObject* target)
{
    return judge(target, nullptr) == Verdict::Wait;
}

void Defer(QObject* target, std::function<void()> run)
{
    gate().waiting.push_back({target, target != nullptr, nullptr, std::move(run)});
}

Working::Working(QObject* target)
    : level_(levelOf(target))
{
    ++gate().working[level_];
}

Working::~Working()
{
    endWork(level_);
    if (!gate().working.contains(level_))
        deliverWaiting();
}

Yielding::Yielding()
    : level_(currentLevel())
{
    ++gate().working[level_];
}

Yielding::~Yielding()
{
    endWork(level_);
    // A yield inside a command delivers nothing: the command's end does. One outside any
    // command (while a window opens at start-up) leaves it to the next pass of the loop.
    if (!gate().working.contains(level_))
        postDelivery();
}

}  // namespace commands
