#include "framework/CommandGate.h"

#include "framework/BusyPointer.h"
#include "framework/FollowUps.h"
#include "framework/InputAim.h"
#include "framework/InputEvents.h"
#include "framework/Levels.h"
#include "framework/RoutedInput.h"
#include "framework/Scene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace commands {

namespace {

using aim::Aim;

struct HeldInput {
    QPointer<QObject> target;       // a control, or a window whose input Qt routes when delivered
    bool targeted = false;          // false: meant for the program's windows in general
    std::unique_ptr<QEvent> event;  // input to deliver to the target, or
    std::function<void()> run;      // deferred work to run
    Aim aim;
    bool reachable = false;         // whether its control could take it when it came
    // Window input: what Qt would have routed it to when it came, and, once the command it waited
    // for has ended, whether that command changed it.
    QPointer<QObject> routedThen;
    QPointer<QWidget> activeThen = QApplication::activeWindow();
    bool settled = true;
    std::optional<DropReason> changedByCommand;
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

struct Gate {
    QHash<const QObject*, Level> working;
    std::deque<HeldInput> held;
    std::vector<const QObject*> draining;   // levels whose held input is being delivered now
    bool deliveryPosted = false;
    const QEvent* delivering = nullptr;  // held input being delivered now
    HeldInput* routing = nullptr;        // held window input Qt is routing now
    quint64 windowsChanged = 0;
    QPointer<QWidget> lastShown;
    aim::Series series;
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
    return std::any_of(held.begin(), held.end(), [level](const HeldInput& h) { return h.event && levels::Of(h.target) == level; });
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
    if (!followups::AnyDue(level))
        return;
    const Draining quiet(level);
    followups::FireDue(level);
}

// ---- What input is and what it is aimed at

// Counts the windows shown and closed: input given before one came or went was not aimed at what
// it covers or uncovers.
void noteIfWindowShownOrClosed(QObject* receiver, const QEvent* event)
{
    if (!input::IsWindowShownOrClosed(receiver, event))
        return;
    ++gate().windowsChanged;
    gate().lastShown = event->type() == QEvent::Show ? static_cast<QWidget*>(receiver) : nullptr;
}

// What the user has before them at a level: while commands work there, the items shown when the
// first of them began (a walk shows its rows in passing); else what is on screen now.
Aim aimAt(const QObject* level)
{
    const auto working = gate().working.constFind(level);
    return {gate().windowsChanged, working != gate().working.cend() ? working->atStart : scene::Current(), {}, false};
}

// A press goes on with a series or begins one; a release is aimed where its press was: a click
// never acts on what changed between the two.
Aim aimOf(const QEvent* event, const QObject* level)
{
    if (input::IsPress(event))
        return gate().series.OfPress(static_cast<const QMouseEvent&>(*event), aimAt(level));
    if (event->type() == QEvent::MouseButtonRelease)
        return gate().series.OfRelease();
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
        if (press.target != target && input::InPopup(target))
            return deliver;
        if (press.target != target || !press.delivered)
            return drop(DropReason::ReleaseWithoutItsPress);
        if (!input::StillTakes(target, event, held))
            return drop(DropReason::ControlCannotTake);
    } else if (held && !(reachable && input::Takes(target, event))) {
        return drop(DropReason::ControlCannotTake);
    }
    if (input::IsPress(event) && aim::LeavesItsSeries(target, aim))
        return drop(DropReason::SeriesElsewhere);
    if (gate().windowsChanged != aim.windowsChanged)
        return {input::IsPress(event) ? Fate::DropBringingForward : Fate::Drop, DropReason::WindowShownOrClosed};
    if (input::ItsItemMovedOn(target, aim.seen) && input::ActsOnItem(target, event))
        return drop(DropReason::ItemMoved);
    return deliver;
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
    input::TellDropped(target, event, verdict.reason);
    if (auto* button = qobject_cast<QAbstractButton*>(target); button && button->isDown())
        button->setDown(false);
    if (verdict.fate == Fate::DropBringingForward)
        input::BringForward(gate().lastShown);
    event->accept();
    return true;
}

// ---- Delivery

// Held window input goes back to its window, which routes it as input that comes now: to what
// lies under the pointer, to the focus the input before it left.
void deliverRouted(HeldInput& item)
{
    QEvent* event = item.event.get();
    if (input::IsPress(event))
        gate().lastPress = {};
    QWidget* top = input::WidgetOfWindow(item.target);
    // What could not take it when it came (a held window's controls) takes nothing of it later.
    const bool release = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease;
    const std::optional<DropReason> drop = top && top->isVisible() && (item.reachable || release)
        ? item.changedByCommand : DropReason::ControlCannotTake;
    if (drop) {
        input::TellDropped(item.routedThen ? item.routedThen.data() : item.target.data(), event, *drop);
        return;
    }
    Gate& g = gate();
    HeldInput* outer = g.routing;
    g.routing = &item;
    routed::HandBack(item.target, event);
    g.routing = outer;
}

void deliverHeld(HeldInput& item)
{
    QEvent* event = item.event.get();
    routed::ActivateAsWhenItCame(item.activeThen);
    if (item.target && item.target->isWindowType()) {
        deliverRouted(item);
        return;
    }
    const Verdict verdict = judge(item.target, event, item.aim, true, item.reachable);
    carryOut(verdict, item.target, event, [&item, event] {
        input::KeepPressedThroughTheHold(item.target, event);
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
            const QObject* level = levels::Of(h.target);
            return !commandHolds(level) && !draining(level);
        });
        if (next == held.end()) {
            if (gate().draining.empty())   // the outermost delivery is over
                routed::EndActivationsOfTheHeld();
            return;
        }
        HeldInput item = std::move(*next);
        held.erase(next);
        if (item.targeted && !item.target)
            continue;   // its window has gone
        const QObject* level = levels::Of(item.target);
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

void settle(const QObject* level)
{
    for (HeldInput& h : gate().held) {
        if (!h.settled && h.event && levels::Of(h.target) == level) {
            h.settled = true;
            h.changedByCommand = routed::ChangedByCommand(h.target, h.event.get(), h.routedThen);
        }
    }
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
    settle(level);
}

class GatedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!receiver || !event)
            return QApplication::notify(receiver, event);
        noteIfWindowShownOrClosed(receiver, event);
        if (input::IsWindowInput(receiver, event))
            return notifyWindow(receiver, event);
        if (!input::IsInput(receiver, event))
            return QApplication::notify(receiver, event);
        const auto deliverNow = [this, receiver, event] {
            const Working working(receiver);
            return QApplication::notify(receiver, event);
        };
        if (event == gate().delivering || input::ActsAtOnce(receiver))
            return deliverNow();
        if (HeldInput* routed = gate().routing) {
            // Held window input reaches the control Qt routed it to: judged as it was aimed.
            gate().routing = nullptr;
            const bool done = carryOut(judge(receiver, event, routed->aim, true, routed->reachable), receiver, event, [&] {
                input::KeepPressedThroughTheHold(receiver, event);
                return deliverNow();
            });
            gate().routing = routed;
            return done;
        }
        const QObject* level = levels::Of(receiver);
        const bool mustWait = commandHolds(level) || draining(level) || heldFor(level);
        if (!mustWait)
            runFollowUps(level);
        Aim aim = aimOf(event, level);
        if (mustWait) {
            hold(receiver, event, std::move(aim));
            return true;
        }
        return carryOut(judge(receiver, event, aim, false, true), receiver, event, [&] {
            input::KeepPressedThroughTheHold(receiver, event);
            return deliverNow();
        });
    }

private:
    // Input the window system hands to a window waits there whole, while its level must wait, and
    // is routed when delivered.
    bool notifyWindow(QObject* window, QEvent* event)
    {
        if (gate().routing)
            return QApplication::notify(window, event);
        const QObject* level = levels::Of(window);
        const bool mustWait = commandHolds(level) || draining(level) || heldFor(level);
        QObject* routedNow = mustWait ? input::RoutedReceiver(window, event) : nullptr;
        if (!mustWait || input::ActsAtOnce(routedNow))
            return QApplication::notify(window, event);
        event->accept();
        gate().held.push_back({window, true, std::unique_ptr<QEvent>(event->clone()), {}, aimOf(event, level),
                               input::Takes(routedNow, event), routedNow, QApplication::activeWindow(), !commandHolds(level)});
        if (!commandHolds(level))
            postDelivery();
        return true;
    }

    static void hold(QObject* receiver, QEvent* event, Aim aim)
    {
        gate().held.push_back({receiver, true, std::unique_ptr<QEvent>(event->clone()), {}, std::move(aim),
                               input::Takes(receiver, event)});
        if (!commandHolds(levels::Of(receiver)))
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
    return commandHolds(levels::Of(target));
}

void Defer(QObject* target, std::function<void()> run)
{
    gate().held.push_back({target, target != nullptr, nullptr, std::move(run), {}, true});
}

void ExpectFollowUp(const QObject* timer, QObject* target, std::function<void()> fire)
{
    followups::Expect(timer, levels::Of(target), std::move(fire));
}

void FollowUpDone(const QObject* timer)
{
    followups::Done(timer);
}

bool CommandWorking()
{
    return workInProgress() > 0;
}

void SetActsAtOnce(QObject* widget, bool on)
{
    input::MarkActsAtOnce(widget, on);
}

Working::Working(QObject* target)
    : level_(levels::OfCommand(target))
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
    : level_(levels::Current())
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
