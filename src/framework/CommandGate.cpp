#include "framework/CommandGate.h"

#include "framework/Scene.h"
#include "framework/Window.h"
#include "framework/WindowHost.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>
#include <numeric>
#include <vector>

namespace commands {

namespace {

// How long a command may hold input before the pointer shows that the program is busy.
constexpr qint64 kBusyAfterMs = 200;

const char* const kActsAtOnce = "qvActsAtOnce";
const char* const kNavigates = "qvNavigates";

struct WaitingInput {
    QPointer<QObject> target;
    bool targeted = false;          // false: meant for the program's windows in general
    std::unique_ptr<QEvent> event;  // input to deliver to the target, or
    std::function<void()> run;      // deferred work to run
    scene::Scene aimedAt;           // what the user saw when the input came
    bool reachable = false;         // whether its control could take it then
};

// The presses of one series: each at one spot within the double-click time of the one before.
// Every press of it is aimed at what the user saw when the series began.
struct Series {
    bool valid = false;
    quint64 timestamp = 0;         // of its last press
    QPointF globalPosition;
    Qt::MouseButton button = Qt::NoButton;
    scene::Scene aimedAt;
};

// A level where commands work: how many commands and yields are in progress there, and what the
// user saw when the first of them began.
struct Level {
    int commands = 0;
    scene::Scene atStart;
};

struct FollowUp {
    const QObject* timer;
    const QObject* level;
    std::function<void()> fire;
};

struct BusyPointer {
    QElapsedTimer since;   // the outermost command's start, or the end of the last wait for the user
    bool shown = false;
    int awaitingUser = 0;
};

struct Gate {
    QHash<const QObject*, Level> working;
    std::vector<FollowUp> followUps;              // single timers commands left to run just after them
    std::deque<WaitingInput> waiting;
    bool deliveryPosted = false;
    const QEvent* delivering = nullptr;           // held input being delivered now
    Series series;
    QPointer<QObject> releaseDropped;             // the press was dropped: so is its release
    BusyPointer busy;
};

Gate& gate()
{
    static Gate g;
    return g;
}

int workInProgress()
{
    const QHash<const QObject*, Level>& working = gate().working;
    return std::accumulate(working.cbegin(), working.cend(), 0, [](int n, const Level& l) { return n + l.commands; });
}

// ---- The busy pointer

void showBusyIfLong()
{
    BusyPointer& busy = gate().busy;
    if (busy.shown || busy.awaitingUser > 0 || !busy.since.isValid() || busy.since.elapsed() < kBusyAfterMs)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    busy.shown = true;
}

void hideBusy()
{
    BusyPointer& busy = gate().busy;
    if (!busy.shown)
        return;
    QApplication::restoreOverrideCursor();
    busy.shown = false;
}

// ---- Levels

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

// The level a command started by input to `target` works at. A popup menu closes before the
// command chosen in it runs: that command works at the level below.
const QObject* commandLevelOf(QObject* target)
{
    const QObject* level = levelOf(target);
    return level && level == QApplication::activePopupWidget() ? QApplication::activeModalWidget() : level;
}

bool commandHolds(const QObject* level)
{
    return gate().working.contains(level);
}

// Runs now what the commands of the level left to run just after them: input that comes after a
// command meets it done.
void runFollowUps(const QObject* level)
{
    std::vector<FollowUp> due;
    for (const FollowUp& followUp : gate().followUps) {
        if (followUp.level == level)
            due.push_back(followUp);
    }
    for (const FollowUp& followUp : due) {
        const std::vector<FollowUp>& pending = gate().followUps;
        const bool stillDue = std::any_of(pending.begin(), pending.end(), [&](const FollowUp& f) { return f.timer == followUp.timer; });
        if (stillDue)
            followUp.fire();
    }
}

// ---- What input is and where it is aimed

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

bool isPress(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

// Whether the control can take the input at all: shown and enabled (a held window is disabled).
// A close request comes through the window's frame, which a hold leaves usable: it needs only its
// window on screen.
bool takes(QObject* target, const QEvent* event)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->isVisible() && (widget->isEnabled() || event->type() == QEvent::Close);
    if (auto* action = qobject_cast<QAction*>(target))
        return action->isEnabled();
    return target != nullptr;
}

// Whether the control or a container of it within its window carries the mark.
bool marked(QObject* target, const char* mark)
{
    for (auto* widget = qobject_cast<QWidget*>(target); widget; widget = widget->parentWidget()) {
        if (widget->property(mark).toBool())
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

// What the user has before them at a level: while commands work there, the scene the first of
// them started from (a walk shows its rows in passing, and a window it opens is not yet the
// user's); else the scene now. A window waiting for the user (a modal dialog or popup above the
// level where a command works) is the user's scene as it stands, whatever the command changed
// before it asked.
scene::Scene settledScene(const QObject* level)
{
    const auto working = gate().working.constFind(level);
    return working != gate().working.cend() ? working->atStart : scene::Current();
}

// Notes a press and says what it is aimed at: what the user saw when its series began.
scene::Scene aimOfPress(const QMouseEvent& press, scene::Scene settled)
{
    Series& series = gate().series;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - series.globalPosition;
    const bool goesOn = series.valid && press.button() == series.button
        && (press.type() == QEvent::MouseButtonDblClick
            || (press.timestamp() != 0 && press.timestamp() - series.timestamp <= quint64(hints->mouseDoubleClickInterval())
                && qAbs(moved.x()) + qAbs(moved.y()) <= hints->mouseDoubleClickDistance()));
    if (!goesOn)
        series.aimedAt = std::move(settled);
    series.valid = true;
    series.timestamp = press.timestamp();
    series.globalPosition = press.globalPosition();
    series.button = press.button();
    return series.aimedAt;
}

scene::Scene aimOf(const QEvent* event, scene::Scene settled)
{
    if (isPress(event))
        return aimOfPress(static_cast<const QMouseEvent&>(*event), std::move(settled));
    return settled;
}

// Whether input meets what the user saw when they gave it: the same windows on screen, each
// showing what it showed. A control that navigates moves its window on from whatever it shows:
// it needs only the same windows. A close request acts on its window whatever is around it.
bool meetsWhatWasSeen(QObject* target, const QEvent* event, const scene::Scene& aimedAt)
{
    if (event->type() == QEvent::Close)
        return true;
    const scene::Scene now = scene::Current();
    return marked(target, kNavigates) ? scene::SameWindows(aimedAt, now) : aimedAt == now;
}

// Input whose press was dropped is dropped whole; a button left down by it comes up. The window
// manager raised the window a dropped press landed in: a window its series opened comes back to
// the front.
void dropped(QObject* target, const QEvent* event, const scene::Scene& aimedAt)
{
    if (isPress(event)) {
        gate().releaseDropped = target;
        if (Window* opened = scene::OpenedSince(aimedAt))
            opened->Show();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (gate().releaseDropped == target)
            gate().releaseDropped = nullptr;
        if (auto* button = qobject_cast<QAbstractButton*>(target); button && button->isDown())
            button->setDown(false);
    }
}

bool releaseOfADroppedPress(QObject* target, const QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || gate().releaseDropped != target)
        return false;
    gate().releaseDropped = nullptr;
    return true;
}

// ---- Delivery

void deliverHeld(WaitingInput& item)
{
    QEvent* event = item.event.get();
    if (releaseOfADroppedPress(item.target, event))
        return;
    runFollowUps(levelOf(item.target));
    if (!item.reachable || !takes(item.target, event) || !meetsWhatWasSeen(item.target, event, item.aimedAt)) {
        dropped(item.target, event, item.aimedAt);
        return;
    }
    Gate& g = gate();
    const QEvent* outer = g.delivering;
    g.delivering = event;
    QCoreApplication::instance()->notify(item.target, event);
    g.delivering = outer;
}

// Delivers what waits, earliest first, as long as something may run. Input to a level above
// (a dialog opened meanwhile) may pass what waits below it.
void deliverWaiting()
{
    std::deque<WaitingInput>& waiting = gate().waiting;
    for (;;) {
        const auto next = std::find_if(waiting.begin(), waiting.end(), [](const WaitingInput& item) {
            if (item.targeted && !item.target)
                return true;
            const QObject* level = levelOf(item.target);
            return !commandHolds(level);
        });
        if (next == waiting.end())
            return;
        WaitingInput item = std::move(*next);
        waiting.erase(next);
        if (item.targeted && !item.target)
            continue;   // its window has gone
        if (item.event)
            deliverHeld(item);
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

void beginWork(const QObject* level)
{
    Gate& g = gate();
    if (workInProgress() == 0)
        g.busy.since.start();
    Level& working = g.working[level];
    if (working.commands++ == 0)
        working.atStart = scene::Current();
}

void endWork(const QObject* level)
{
    Gate& g = gate();
    auto working = g.working.find(level);
    if (working == g.working.end())
        return;
    if (working->commands == 1 && workInProgress() == 1) {
        // The outermost command ends: windows it moved on are told while it still holds input.
        const scene::Scene atStart = working->atStart;
        scene::TellChanged(atStart, scene::Current());
        hideBusy();
        g.busy.since.invalidate();
        working = g.working.find(level);
    }
    if (--working->commands > 0)
        return;
    g.working.erase(working);
}

class GatedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const auto deliverNow = [this](QObject* receiver, QEvent* event) {
            const Working working(receiver);
            return QApplication::notify(receiver, event);
        };
        if (!receiver || !event || !isInput(receiver, event))
            return QApplication::notify(receiver, event);
        if (event == gate().delivering || marked(receiver, kActsAtOnce))
            return deliverNow(receiver, event);
        if (releaseOfADroppedPress(receiver, event)) {
            event->accept();
            return true;
        }
        const QObject* level = levelOf(receiver);
        if (!commandHolds(level))
            runFollowUps(level);
        scene::Scene aimedAt = aimOf(event, settledScene(level));
        if (commandHolds(level)) {
            gate().waiting.push_back({receiver, true, std::unique_ptr<QEvent>(event->clone()), {},
                                      std::move(aimedAt), takes(receiver, event)});
            // A close request that waits keeps its window on screen until it is delivered.
            if (event->type() == QEvent::Close)
                event->ignore();
            else
                event->accept();
            return true;
        }
        if (isPress(event) && !meetsWhatWasSeen(receiver, event, aimedAt)) {
            // A press of a series whose earlier presses changed what it meets.
            dropped(receiver, event, aimedAt);
            event->accept();
            return true;
        }
        return deliverNow(receiver, event);
    }
};

}  // namespace

QApplication* CreateApplication(int& argc, char** argv)
{
    return new GatedApplication(argc, argv);
}

bool MustWait(QObject* target)
{
    return commandHolds(levelOf(target));
}

void Defer(QObject* target, std::function<void()> run)
{
    gate().waiting.push_back({target, target != nullptr, nullptr, std::move(run), {}, true});
}

void ExpectFollowUp(const QObject* timer, QObject* target, std::function<void()> fire)
{
    FollowUpDone(timer);
    gate().followUps.push_back({timer, levelOf(target), std::move(fire)});
}

void FollowUpDone(const QObject* timer)
{
    std::vector<FollowUp>& followUps = gate().followUps;
    followUps.erase(std::remove_if(followUps.begin(), followUps.end(), [timer](const FollowUp& f) { return f.timer == timer; }),
                    followUps.end());
}

bool CommandWorking()
{
    return workInProgress() > 0;
}

void SetActsAtOnce(QObject* widget, bool on)
{
    if (widget)
        widget->setProperty(kActsAtOnce, on);
}

void SetNavigates(QObject* widget, bool on)
{
    if (widget)
        widget->setProperty(kNavigates, on);
}

Working::Working(QObject* target)
    : level_(commandLevelOf(target))
{
    beginWork(level_);
}

Working::~Working()
{
    endWork(level_);
    if (!commandHolds(level_))
        deliverWaiting();
}

Yielding::Yielding()
    : level_(currentLevel())
{
    beginWork(level_);
    showBusyIfLong();
}

Yielding::~Yielding()
{
    endWork(level_);
    // A yield inside a command delivers nothing: the command's end does. One outside any
    // command (while a window opens at start-up) leaves it to the next pass of the loop.
    if (!commandHolds(level_))
        postDelivery();
}

AwaitingUser::AwaitingUser()
{
    ++gate().busy.awaitingUser;
    hideBusy();
}

AwaitingUser::~AwaitingUser()
{
    BusyPointer& busy = gate().busy;
    --busy.awaitingUser;
    if (busy.since.isValid())
        busy.since.restart();
}

}  // namespace commands
