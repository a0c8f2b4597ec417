#include "framework/CommandGate.h"

#include "framework/BusyPointer.h"
#include "framework/InputEvents.h"
#include "framework/Scene.h"
#include "framework/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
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

struct Aim {
    quint64 windowsShown = 0;   // windows shown until then
    scene::Scene seen;          // each window's item as the user saw it
};

struct HeldInput {
    QPointer<QObject> target;
    bool targeted = false;          // false: meant for the program's windows in general
    std::unique_ptr<QEvent> event;  // input to deliver to the target, or
    std::function<void()> run;      // deferred work to run
    Aim aim;
    bool reachable = false;         // whether its control could take it when it came
};

// The presses of one series: each at one spot within the double-click time of the one before.
struct Series {
    bool valid = false;
    quint64 timestamp = 0;   // of its last press
    QPointF globalPosition;
    Qt::MouseButton button = Qt::NoButton;
    Aim aim;
};

// The last press judged: its release follows it.
struct LastPress {
    QPointer<QObject> target;
    bool delivered = false;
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

struct Gate {
    QHash<const QObject*, Level> working;
    std::vector<FollowUp> followUps;     // single timers commands left to run just after them
    std::deque<HeldInput> held;
    std::vector<const QObject*> draining;   // levels whose held input is being delivered now
    bool deliveryPosted = false;
    const QEvent* delivering = nullptr;  // held input being delivered now
    quint64 windowsShown = 0;
    QPointer<QWidget> lastShown;
    Series series;
    LastPress lastPress;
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

bool draining(const QObject* level)
{
    const std::vector<const QObject*>& levels = gate().draining;
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// Input meant for `level` waits behind what is held for it already, in the order it came.
bool heldFor(const QObject* level)
{
    const std::deque<HeldInput>& held = gate().held;
    return std::any_of(held.begin(), held.end(), [level](const HeldInput& h) { return h.event && levelOf(h.target) == level; });
}

// While held input of a level is delivered, what that input runs delivers none of it: the loop
// that delivers goes on with the next once the one it delivers has returned.
class Draining {
public:
    explicit Draining(const QObject* level) { gate().draining.push_back(level); }
    ~Draining() { gate().draining.pop_back(); }
    Draining(const Draining&) = delete;
    Draining& operator=(const Draining&) = delete;
};

// Runs now what the commands of the level left to run just after them: input that comes after a
// command meets it done. What they end delivers nothing meanwhile.
void runFollowUps(const QObject* level)
{
    std::vector<FollowUp> due;
    for (const FollowUp& followUp : gate().followUps) {
        if (followUp.level == level)
            due.push_back(followUp);
    }
    if (due.empty())
        return;
    const Draining quiet(level);
    for (const FollowUp& followUp : due) {
        const std::vector<FollowUp>& pending = gate().followUps;
        const bool stillDue = std::any_of(pending.begin(), pending.end(), [&](const FollowUp& f) { return f.timer == followUp.timer; });
        if (stillDue)
            followUp.fire();
    }
}

// ---- What input is and what it is aimed at

// Counts the windows shown: input given before one came was not aimed at what it covers.
void noteIfWindowShown(QObject* receiver, const QEvent* event)
{
    if (!input::IsWindowShown(receiver, event))
        return;
    ++gate().windowsShown;
    gate().lastShown = static_cast<QWidget*>(receiver);
}

// What the user has before them at a level: while commands work there, the items shown when the
// first of them began (a walk shows its rows in passing); else what is on screen now.
Aim aimAt(const QObject* level)
{
    const auto working = gate().working.constFind(level);
    return {gate().windowsShown, working != gate().working.cend() ? working->atStart : scene::Current()};
}

// A press goes on a series when it comes at one spot within the double-click time of the last;
// the series keeps the aim of its first press.
Aim aimOfPress(const QMouseEvent& press, const QObject* level)
{
    Series& series = gate().series;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - series.globalPosition;
    const bool goesOn = series.valid && press.button() == series.button
        && (press.type() == QEvent::MouseButtonDblClick
            || (press.timestamp() != 0 && press.timestamp() - series.timestamp <= quint64(hints->mouseDoubleClickInterval())
                && qAbs(moved.x()) + qAbs(moved.y()) <= hints->mouseDoubleClickDistance()));
    if (!goesOn)
        series.aim = aimAt(level);
    series.valid = true;
    series.timestamp = press.timestamp();
    series.globalPosition = press.globalPosition();
    series.button = press.button();
    return series.aim;
}

// A release is aimed where its press was: a click never acts on what changed between the two.
Aim aimOf(const QEvent* event, const QObject* level)
{
    if (input::IsPress(event))
        return aimOfPress(static_cast<const QMouseEvent&>(*event), level);
    if (event->type() == QEvent::MouseButtonRelease)
        return gate().series.aim;
    return aimAt(level);
}

// ---- The rule

enum class Fate { Deliver, Drop, DropBringingForward };
struct Verdict {
    Fate fate = Fate::Deliver;
    DropReason reason = DropReason::ControlCannotTake;
};

Verdict judge(QObject* target, const QEvent* event, const Aim& aim, bool held, bool reachable)
{
    const Verdict deliver;
    const auto drop = [](DropReason reason) { return Verdict{Fate::Drop, reason}; };
    if (event->type() == QEvent::Close)
        return deliver;
    if (event->type() == QEvent::MouseButtonRelease) {
        const LastPress& press = gate().lastPress;
        // While a popup is up, Qt gives it the release of the press that opened it.
        if (press.target != target)
            return input::InPopup(target) ? deliver : drop(DropReason::ReleaseWithoutItsPress);
        if (!press.delivered)
            return drop(DropReason::ReleaseWithoutItsPress);
        if (!input::StillTakes(target, event, held))
            return drop(DropReason::ControlCannotTake);
    } else if (held && !(reachable && input::Takes(target, event))) {
        return drop(DropReason::ControlCannotTake);
    }
    if (gate().windowsShown != aim.windowsShown)
        return {input::IsPress(event) ? Fate::DropBringingForward : Fate::Drop, DropReason::WindowShownOrClosed};
    if (input::ItsItemMovedOn(target, aim.seen) && !input::Navigates(target))
        return drop(DropReason::ItemMoved);
    return deliver;
}

std::function<void(const Dropped&)>& dropWatcher()
{
    static std::function<void(const Dropped&)> watcher;
    return watcher;
}

void tellDropped(QObject* target, const QEvent* event, DropReason reason)
{
    if (!dropWatcher())
        return;
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    dropWatcher()({target, int(event->type()), key ? static_cast<const QKeyEvent*>(event)->key() : 0, reason});
}

// Acts on the verdict: a press's fate is kept for its release; input dropped leaves no button
// down, and the window a dropped press's series opened comes back to the front, over the one the
// window manager raised for the press.
bool carryOut(Verdict verdict, QObject* target, QEvent* event, const std::function<bool()>& deliver)
{
    if (input::IsPress(event))
        gate().lastPress = {target, verdict.fate == Fate::Deliver};
    if (verdict.fate == Fate::Deliver)
        return deliver();
    tellDropped(target, event, verdict.reason);
    if (auto* button = qobject_cast<QAbstractButton*>(target); button && button->isDown())
        button->setDown(false);
    if (verdict.fate == Fate::DropBringingForward) {
        if (QWidget* shown = gate().lastShown; shown && shown->isVisible()) {
            if (Window* window = Window::FromWidget(shown))
                window->Show();
            else
                shown->activateWindow();
        }
    }
    event->accept();
    return true;
}

// ---- Delivery

// A window the user activated while the release waited has let the button up: it still takes the
// click its press and release make.
void keepPressedThroughTheHold(QObject* target, const QEvent* event)
{
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (button && !button->isDown() && event->type() == QEvent::MouseButtonRelease
        && static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
        button->setDown(true);
}

void deliverHeld(HeldInput& item)
{
    QEvent* event = item.event.get();
    const Verdict verdict = judge(item.target, event, item.aim, true, item.reachable);
    carryOut(verdict, item.target, event, [&item, event] {
        keepPressedThroughTheHold(item.target, event);
        Gate& g = gate();
        const QEvent* outer = g.delivering;
        g.delivering = event;
        QCoreApplication::instance()->notify(item.target, event);
        g.delivering = outer;
        return true;
    });
}

// Delivers what waits, earliest first, as long as something may run: its level holds nothing and
// is not being delivered to further out. Input to a level above (a dialog opened meanwhile) may
// pass what waits below it. Follow-ups of the level run before each.
void deliverWaiting()
{
    std::deque<HeldInput>& held = gate().held;
    for (;;) {
        const auto next = std::find_if(held.begin(), held.end(), [](const HeldInput& h) {
            if (h.targeted && !h.target)
                return true;
            const QObject* level = levelOf(h.target);
            return !commandHolds(level) && !draining(level);
        });
        if (next == held.end())
            return;
        HeldInput item = std::move(*next);
        held.erase(next);
        if (item.targeted && !item.target)
            continue;   // its window has gone
        const QObject* level = levelOf(item.target);
        runFollowUps(level);
        const Draining delivering(level);
        if (item.event)
            deliverHeld(item);
        else if (item.run)
            item.run();
    }
}

void postDelivery()
{
    Gate& g = gate();
    if (g.held.empty() || g.deliveryPosted)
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
        busy::CommandsBegan();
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
        busy::CommandsEnded();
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
        if (!receiver || !event)
            return QApplication::notify(receiver, event);
        noteIfWindowShown(receiver, event);
        if (!input::IsInput(receiver, event))
            return QApplication::notify(receiver, event);
        const auto deliverNow = [this, receiver, event] {
            const Working working(receiver);
            return QApplication::notify(receiver, event);
        };
        if (event == gate().delivering || input::ActsAtOnce(receiver))
            return deliverNow();
        const QObject* level = levelOf(receiver);
        const bool mustWait = commandHolds(level) || draining(level) || heldFor(level);
        if (!mustWait)
            runFollowUps(level);
        Aim aim = aimOf(event, level);
        if (mustWait) {
            hold(receiver, event, std::move(aim));
            return true;
        }
        return carryOut(judge(receiver, event, aim, false, true), receiver, event, deliverNow);
    }

private:
    static void hold(QObject* receiver, QEvent* event, Aim aim)
    {
        gate().held.push_back({receiver, true, std::unique_ptr<QEvent>(event->clone()), {}, std::move(aim),
                               input::Takes(receiver, event)});
        if (!commandHolds(levelOf(receiver)))
            postDelivery();
        // A close request that waits keeps its window on screen until it is delivered.
        if (event->type() == QEvent::Close)
            event->ignore();
        else
            event->accept();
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
    gate().held.push_back({target, target != nullptr, nullptr, std::move(run), {}, true});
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

void WatchDrops(std::function<void(const Dropped&)> watcher)
{
    dropWatcher() = std::move(watcher);
}

void SetActsAtOnce(QObject* widget, bool on)
{
    input::MarkActsAtOnce(widget, on);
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
    busy::ShowIfLong();
}

Yielding::~Yielding()
{
    endWork(level_);
    // A yield inside a command delivers nothing: the command's end does. One outside any
    // command (while a window opens at start-up) leaves it to the next pass of the loop.
    if (!commandHolds(level_))
        postDelivery();
}

}  // namespace commands
