#include "framework/CommandGate.h"

#include "framework/BusyPointer.h"
#include "framework/CommandChanges.h"
#include "framework/FollowUps.h"
#include "framework/HeldActivations.h"
#include "framework/HeldRhythm.h"
#include "framework/InputEvents.h"
#include "framework/Levels.h"
#include "framework/LoopDepth.h"
#include "framework/ProgramClock.h"
#include "framework/QuickSeries.h"
#include "framework/Scene.h"
#include "framework/TypedToWindows.h"
#include "framework/WindowSystemClock.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace commands {

namespace {

// A single timer's work that came due while a command of its level worked.
struct Deferred {
    QPointer<QObject> target;
    bool targeted = false;   // false: meant for the program's windows in general
    std::function<void()> run;
};

// User input the window system queued while a command worked: the pieces Qt takes from its queue
// before the mark `end` put behind them (where the window system keeps its own queue, every piece
// given up to the window system's time `givenUntil`), held to what that command changed, from the
// screen at its start to the screen at its end (its follow-ups done), measured before any input
// after it is taken.
struct HeldBatch {
    std::shared_ptr<const changes::Snapshot> atStart;
    std::shared_ptr<changes::Record> record;
    const void* end = nullptr;
    std::optional<unsigned long> givenUntil;
};

// Where the window system keeps its own queue, a piece without a stamp taken this long after a
// command ended was not given while it worked.
constexpr unsigned long kStaleMs = 500;

// The item an open menu had highlighted before the pointer came to press in it: the window system
// moves the pointer there first, and a press dropped takes its move with it.
struct HoverBefore {
    QPointer<QMenu> menu;
    QPointer<QAction> item;
};

// The last press judged: its release follows it.
struct LastPress {
    QPointer<QObject> target;
    bool delivered = false;
    quint64 timestamp = 0;
    Qt::MouseButton button = Qt::NoButton;
};

struct Gate {
    QHash<const QObject*, int> working;   // commands and yields in progress, by level
    std::shared_ptr<const changes::Snapshot> atStart;   // the screen when the outermost one began
    std::deque<Deferred> deferred;
    std::vector<const QObject*> draining;   // levels whose deferred work runs now
    bool deliveryPosted = false;
    std::deque<HeldBatch> held;
    bool deliveringHeld = false;
    std::shared_ptr<changes::Record> judging;   // what the input Qt delivers now is held to
    QPointer<QWidget> typedTo;   // the window the key Qt delivers now was typed to
    bool givenToAWindowGone = false;   // the window system gave it to a window since closed or hidden
    QPointer<QWidget> pressing;  // the control a press that starts a command reaches
    quint64 lastSystemPress = 0; // the stamp of the last press the window system gave
    QuickSeries series;
    LastPress lastPress;
    HoverBefore hoverBefore;   // while the held piece that moved the pointer is delivered
    std::vector<const void*> boxMarks;   // behind the input given before a box a command showed
    std::optional<unsigned long> boxShownAt;   // X11: the server's time when such a box came up
    int boxesShown = 0;   // boxes commands showed, counted as each comes up
    int inFollowUps = 0;
    int takingSystemEvent = 0;   // Qt handles a piece the window system gave
    bool deliveryDue = false;    // held input waits for Qt to be done with that piece
    bool heldAtTheTop = false;   // held input is delivered with no command's handler on the stack
};

Gate& gate()
{
    static Gate g;
    return g;
}

int workInProgress()
{
    const QHash<const QObject*, int>& working = gate().working;
    return std::accumulate(working.cbegin(), working.cend(), 0);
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

// While deferred work of a level runs, what it runs starts none of it: the loop that runs it
// goes on with the next once the one it runs has returned.
class Draining {
public:
    explicit Draining(const QObject* level) { gate().draining.push_back(level); }
    ~Draining() { gate().draining.pop_back(); }
    Draining(const Draining&) = delete;
    Draining& operator=(const Draining&) = delete;
};

// Runs now what the commands of the level left to run just after them: input that comes after a
// command meets it done.
void runFollowUps(const QObject* level)
{
    if (!followups::AnyDue(level))
        return;
    const Draining quiet(level);
    // They belong to the command before: the input that has them run came after it, and what is
    // queued behind that input comes in its turn, not as input held by them.
    ++gate().inFollowUps;
    followups::FireDue(level);
    --gate().inFollowUps;
}

// ---- Input the window system queued while a command worked

void deliverHeldInput();

// Qt hands every event of its window-system queue through here: user input that waited for a
// command is delivered held to what that command changed.
class HeldInputWatch : public QWindowSystemEventHandler {
public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        ++gate().takingSystemEvent;
        const bool accepted = take(event);
        deliverWhatIsDue();
        --gate().takingSystemEvent;
        return accepted;
    }

private:
    bool take(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        if (endsHeldInput(event) || endsInputBeforeABox(event)) {
            activations::BeforeInput();   // it took a place among the input
            activations::AfterInput();
            return true;
        }
        if (windowclock::KeepsItsOwnQueue() ? holdTillItsInput(event) : activations::HoldIfYielding(event))
            return true;
        if (!(event->type & QWindowSystemInterfacePrivate::UserInputEvent))
            return QWindowSystemEventHandler::sendEvent(event);
        if (event->type == QWindowSystemInterfacePrivate::Mouse) {
            const auto* mouse = static_cast<QWindowSystemInterfacePrivate::MouseEvent*>(event);
            if (mouse->buttonType == QEvent::MouseButtonPress)
                gate().lastSystemPress = mouse->timestamp;
        }
        const std::optional<unsigned long> stamp = windowclock::StampOf(event);
        if (stamp)
            windowclock::Saw(*stamp);
        const int boxesBefore = gate().boxesShown;
        std::shared_ptr<changes::Record> record = takeHeld(stamp);
        // A box the commands' follow-ups showed as they ran to their end took up the input queued
        // behind this piece, and blocked it: this piece was given before that box too.
        if (gate().boxesShown != boxesBefore) {
            input::TellDropped(*event, DropReason::BlockedByItsBox);
            activations::BeforeInput();
            activations::AfterInput();
            return true;
        }
        if (record && stamp)
            rhythm::EndGesturesTheUserOutwaited(*stamp);
        activations::BeforeInput();
        if (windowclock::KeepsItsOwnQueue())
            meetTheWindowAsGiven(event, record != nullptr);
        if (record)
            bringForwardAsAClickNowWould(event);
        const bool heldGiven = record && activations::GivenByTheUser(event->type);
        std::shared_ptr<changes::Record> outer = std::exchange(gate().judging, std::move(record));
        const QPointer<QWidget> outerTypedTo = std::exchange(gate().typedTo, typedTo(event));
        const bool outerGone = std::exchange(gate().givenToAWindowGone, givenToAWindowGone(event));
        gate().hoverBefore = {};
        // The box the command showed blocks it: it is lost to the command's change.
        if (blockedBeforeABox(event))
            input::TellDropped(*event, DropReason::BlockedByItsBox);
        const bool accepted = QWindowSystemEventHandler::sendEvent(event);
        // The next piece meets what this one left to be done just after it (queued calls, layout,
        // painting: a field lays its text out as it paints), as when each comes on a pass of its
        // own. What it deleted later is deleted too (a window that closes with it closes), unless
        // a command's handler that delivers held input is still on the stack: it waits for the loop.
        if (heldGiven) {
            if (gate().heldAtTheTop && !CommandWorking())
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (const QEvent::Type posted : {QEvent::MetaCall, QEvent::LayoutRequest, QEvent::UpdateRequest})
                QCoreApplication::sendPostedEvents(nullptr, posted);
        }
        gate().judging = std::move(outer);
        gate().typedTo = outerTypedTo;
        gate().givenToAWindowGone = outerGone;
        // The input held behind the command this piece started, in this piece's place among the
        // input: the activations given after it come after that input.
        deliverWhatIsDue();
        activations::AfterInput();
        return accepted;
    }

private:
    // X11: an activation the user made while a command worked, by a click or the keyboard, waits
    // for the input given to that window. One of a window the command itself showed is its own.
    static bool holdTillItsInput(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        using P = QWindowSystemInterfacePrivate;
        const std::shared_ptr<const changes::Snapshot>& atStart = gate().atStart;
        if (event->type != P::ActivatedWindow || !loop::Yielding() || !atStart)
            return false;
        const QWindow* window = static_cast<P::ActivatedWindowEvent*>(event)->activated;
        const auto onScreen = [window](const QPointer<QWidget>& w) { return w && w->windowHandle() == window; };
        if (window && std::none_of(atStart->windows.begin(), atStart->windows.end(), onScreen))
            return false;
        return activations::HoldTillItsInput(event);
    }

    // X11: a held key goes to the window it was typed to, and a held press or key meets that
    // window active as the user had made it; input given after the command meets every
    // activation made meanwhile.
    static void meetTheWindowAsGiven(QWindowSystemInterfacePrivate::WindowSystemEvent* event, bool held)
    {
        using P = QWindowSystemInterfacePrivate;
        // Every key taken up is told, held or not: only the keys still waiting are kept.
        auto* key = event->type == P::Key ? static_cast<P::KeyEvent*>(event) : nullptr;
        QWindow* typed = key ? typedto::Taken(key->timestamp, key->keyType == QEvent::KeyPress) : nullptr;
        if (!held) {
            activations::MakeAll();
            return;
        }
        if (key) {
            if (typed)
                key->window = typed;
            activations::BeforeInputTo(key->window);
        } else if (event->type == P::Mouse) {
            const auto* mouse = static_cast<P::MouseEvent*>(event);
            if (mouse->buttonType == QEvent::MouseButtonPress)
                activations::BeforeInputTo(mouse->window);
        }
    }

    // A held press into a window that is not in front now: the window manager left it as it was
    // when the user clicked, in front then, and a window the input before the press showed has
    // come in front since. Given now, the click would bring it forward: so does this one.
    static void bringForwardAsAClickNowWould(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        using P = QWindowSystemInterfacePrivate;
        if (event->type != P::Mouse || static_cast<P::MouseEvent*>(event)->buttonType != QEvent::MouseButtonPress)
            return;
        QWindow* window = static_cast<P::MouseEvent*>(event)->window;
        if (!window || !window->isVisible() || window == QGuiApplication::focusWindow() || window->type() == Qt::Popup
            || QApplication::activePopupWidget() || QWindowPrivate::get(window)->blockedByModalWindow)
            return;
        if (windowclock::KeepsItsOwnQueue())
            window->requestActivate();
        else
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(window, Qt::ActiveWindowFocusReason);
    }

    // Once Qt is done with the piece that started the command, no handler is left on the stack.
    static void deliverWhatIsDue()
    {
        if (gate().takingSystemEvent == 1 && std::exchange(gate().deliveryDue, false)) {
            const QScopedValueRollback<bool> atTheTop(gate().heldAtTheTop, true);
            deliverHeldInput();
        }
    }

    // A press or key the window system gave to a window that has closed or hidden since: Qt would
    // give it to whatever stands there now, or to an open menu.
    static bool givenToAWindowGone(const QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        using P = QWindowSystemInterfacePrivate;
        if (event->type != P::Mouse && event->type != P::Key && event->type != P::Wheel)
            return false;
        const QWindow* window = static_cast<const P::UserEvent*>(event)->window;
        return window ? !window->isVisible() : !(event->flags & P::WindowSystemEvent::NullWindow);
    }

    // A key is typed to a window, which gives it to its focus, or to a shortcut of whichever
    // window is active when it comes.
    static QWidget* typedTo(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        return event->type == QWindowSystemInterfacePrivate::Key ? input::WindowGiven(*event) : nullptr;
    }

    // Input given before a box the command shows that the box blocks: Qt delivers none of it.
    static bool blockedBeforeABox(const QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        if (!givenBeforeABox(event) || QApplication::activePopupWidget())
            return false;
        const QWidget* top = input::WindowGiven(*event);
        QWindow* window = top ? top->windowHandle() : nullptr;
        return window && QWindowPrivate::get(window)->blockedByModalWindow;
    }

    // Offscreen, such input waits before a mark; on X11 it bears an earlier stamp.
    static bool givenBeforeABox(const QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        if (!windowclock::KeepsItsOwnQueue())
            return !gate().boxMarks.empty();
        const std::optional<unsigned long> stamp = windowclock::StampOf(event);
        const std::optional<unsigned long>& shown = gate().boxShownAt;
        return stamp && shown && *stamp <= *shown;
    }

    // The mark put behind the input given before a box a command showed.
    static bool endsInputBeforeABox(const QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        std::vector<const void*>& marks = gate().boxMarks;
        const auto mark = std::find(marks.begin(), marks.end(), event);
        if (mark == marks.end())
            return false;
        marks.erase(marks.begin(), mark + 1);
        return true;
    }

    // The mark put behind the input a command held: what comes after it waited for no command.
    static bool endsHeldInput(const QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        std::deque<HeldBatch>& held = gate().held;
        const auto batch = std::find_if(held.begin(), held.end(), [event](const HeldBatch& b) { return b.end == event; });
        if (batch == held.end())
            return false;
        held.erase(held.begin(), batch + 1);
        return true;
    }

    // The record the next piece of input is held to, if it waited for a command.
    static std::shared_ptr<changes::Record> takeHeld(std::optional<unsigned long> stamp)
    {
        std::deque<HeldBatch>& held = gate().held;
        // Input told by its time: a command is held to no piece given after it ended. A piece
        // without a stamp goes with a command that ended a moment ago.
        const std::optional<unsigned long> now = windowclock::Now();
        while (!held.empty() && held.front().givenUntil
               && (stamp ? *stamp > *held.front().givenUntil : now && *now > *held.front().givenUntil + kStaleMs))
            held.pop_front();
        measureEnded();
        return held.empty() ? nullptr : held.front().record;
    }

    // Each command that held input is held to what it changed up to its end, its follow-ups done:
    // measured before any input is delivered after it, held input of a command before it included,
    // so that none is charged with what the user's own input did.
    static void measureEnded()
    {
        const auto measured = [](const HeldBatch& b) { return b.record != nullptr; };
        if (std::all_of(gate().held.begin(), gate().held.end(), measured))
            return;
        // The input meets the commands' work done. A box a follow-up waits in takes input of its
        // own, which may take a batch's end mark with it.
        runFollowUps(nullptr);
        for (HeldBatch& batch : gate().held) {
            if (!batch.record)
                batch.record = changes::Record::Since(*batch.atStart);
        }
    }
};

// X11: an activation no held input was given to is made once no more can come, a while after
// the last command ended. Each command's end starts the wait again: the wait of one that ended
// earlier could run out in the moment between a later command's end and Qt taking up the input
// held behind it, and make the window the user clicked last active before the keys typed first.
void makeUnclaimedActivationsLater()
{
    static QPointer<QTimer> wait;
    if (!wait) {
        wait = new QTimer(QCoreApplication::instance());
        wait->setSingleShot(true);
        QObject::connect(wait, &QTimer::timeout, [] {
            if (!CommandWorking())
                activations::MakeAll();
        });
    }
    wait->start(qMax(0, programclock::MachineMsFor(kStaleMs)));   // at once while a test stops the clock
}

// The command has ended: user input waiting in Qt's queue came while it worked. What it changed
// is kept for that input alone; input queued later is judged by the commands it waited for.
void noteHeldInput(const std::shared_ptr<const changes::Snapshot>& atStart)
{
    // X11 keeps it in a queue of its own, to be taken after the command: it is told by its time.
    if (windowclock::KeepsItsOwnQueue()) {
        std::deque<HeldBatch>& held = gate().held;
        std::optional<unsigned long> now = windowclock::ServerNow();
        if (!now)
            now = windowclock::Now();
        if (now)
            held.push_back({atStart, nullptr, nullptr, now});
        makeUnclaimedActivationsLater();
        // Commands that no input followed (single timers) keep no screen of theirs for long.
        constexpr std::size_t kKept = 64;
        while (held.size() > kKept)
            held.pop_front();
        return;
    }
    // What the window system said meanwhile that is not input (painting, activation) is taken
    // first, so that what remains is the input, in order.
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
    if (QWindowSystemInterfacePrivate::windowSystemEventsQueued() == 0)
        return;
    // A mark behind it, in its place among the input: the pointer leaving no window, which no
    // window system sends.
    auto* end = new QWindowSystemInterfacePrivate::LeaveEvent(nullptr);
    QWindowSystemInterfacePrivate::windowSystemEventQueue.append(end);
    gate().held.push_back({atStart, nullptr, end, std::nullopt});
}

// Whether the user's input that waited has all been delivered. X11's queue is out of sight: the
// activations held there wait for their input.
bool nothingHeldWaits()
{
    return !windowclock::KeepsItsOwnQueue() && QWindowSystemInterfacePrivate::windowSystemEventsQueued() == 0;
}

// GLib's dispatcher takes up the window system's queue (Qt's, and X11's own) only when it was
// woken since its last pass: input left there while a command yielded would otherwise wait for
// the next event the window system sends.
void takeUpWaitingInputNext()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

// A box or dialog the command shows blocks the input given before it: a mark goes behind that
// input, in its place among it, as behind held input (on X11, the time it came up).
void noteBoxShown(QObject* shown)
{
    auto* box = qobject_cast<QWidget*>(shown);
    if (!box || !box->isWindow() || !box->isModal() || !CommandWorking())
        return;
    ++gate().boxesShown;
    // X11 keeps the input in its own queue: what was given before now bears an earlier stamp.
    if (windowclock::KeepsItsOwnQueue()) {
        if (const std::optional<unsigned long> now = windowclock::ServerNow())
            gate().boxShownAt = now;
        return;
    }
    if (QWindowSystemInterfacePrivate::windowSystemEventsQueued() == 0)
        return;
    auto* end = new QWindowSystemInterfacePrivate::LeaveEvent(nullptr);
    QWindowSystemInterfacePrivate::windowSystemEventQueue.append(end);
    gate().boxMarks.push_back(end);
}

// Qt takes the waiting input now, as its loop would on its next pass; input a delivered piece's
// command leaves waiting is taken by this same pass.
void deliverHeldInput()
{
    Gate& g = gate();
    if (g.deliveringHeld)
        return;
    g.deliveringHeld = true;
    if (!g.held.empty())
        QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
    if (nothingHeldWaits())
        activations::MakeAll();
    g.deliveringHeld = false;
    takeUpWaitingInputNext();
}

// ---- The rule

struct Verdict {
    bool deliver = true;
    DropReason reason = DropReason::ItemMoved;
    bool byTheCommand = false;   // dropped for what the command it waited for changed
    // A double-click whose series's presses before it were all dropped: delivered as the plain
    // press it is then, so the control sees a click of its own (a label's MouseDown, say).
    bool asPress = false;
};

// What the command the input waited for changed, and it meets: the rows of the rule that hold
// input to that command.
std::optional<Verdict> judgeByTheCommand(const changes::Record& record, QObject* receiver, const QEvent* event)
{
    const auto drop = [](DropReason reason) { return Verdict{false, reason, true}; };
    const QEvent::Type type = event->type();
    QWidget* top = input::TopOf(receiver);
    if (type == QEvent::Close)
        return record.ClosedOrHid(top) ? std::optional<Verdict>(drop(DropReason::WindowShownOrClosed)) : Verdict{};
    if (top && record.ShowedOrClosed(top))
        return drop(DropReason::WindowShownOrClosed);
    if (input::IsPointed(event) && type != QEvent::MouseButtonRelease) {
        const QPoint global = input::GlobalPoint(event);
        if (record.ShownOver(global))
            return drop(DropReason::WindowShownOrClosed);
        if (top && record.Touched(top, top->mapFromGlobal(global)))
            return drop(DropReason::CommandMovedControl);
    }
    // A key is judged by the window it was typed to, wherever Qt then gives it.
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::Shortcut;
    const QWidget* typedTo = gate().typedTo ? gate().typedTo.data() : top;
    // An open menu takes every key, whatever window it was typed to: only choosing counts there.
    if (key && input::InPopup(receiver))
        typedTo = nullptr;
    // A key meant for what a dropped press would have focused: it now meets another focus.
    if (QWidget* meant = key && typedTo ? record.FocusMeantByADroppedPress(typedTo) : nullptr; meant && input::WouldReach(meant, event))
        return drop(DropReason::BehindDroppedPress);
    // The focus the command moved counts only for a key that goes to that very widget: not to the
    // menu bar the keyboard walks, a popup, or a focus the user's input gave since.
    if (input::ReachesTheFocus(receiver, event) && record.MovedFocusTo(qobject_cast<QWidget*>(receiver)))
        return drop(DropReason::CommandMovedFocus);
    if (const Window* item = input::ItemActedOn(receiver, event); item && record.MovedItemOf(*item))
        return drop(DropReason::ItemMoved);
    return std::nullopt;
}

// The piece by the rows of the rule that hold it to what it meets.
Verdict judgeThePiece(QObject* receiver, const QEvent* event)
{
    const auto drop = [](DropReason reason) { return Verdict{false, reason}; };
    const QEvent::Type type = event->type();
    if (auto* widget = qobject_cast<QWidget*>(receiver); gate().givenToAWindowGone || (widget && !widget->window()->isVisible()))
        return drop(DropReason::WindowGone);
    if (type == QEvent::MouseButtonRelease || type == QEvent::ContextMenu) {
        // Nor does the contextual-menu request Qt makes of a dropped right press come.
        const LastPress& press = gate().lastPress;
        if (press.target == receiver && !press.delivered)
            return drop(DropReason::ReleaseWithoutItsPress);
    }
    if (const changes::Record* record = gate().judging.get()) {
        if (const std::optional<Verdict> verdict = judgeByTheCommand(*record, receiver, event))
            return *verdict;
    }
    return {};
}

// A press takes its place in the quick series, dropped or not; one that goes on with a series
// whose first press acted is held to that press.
Verdict judgeInItsSeries(Verdict verdict, QObject* receiver, const QMouseEvent& press)
{
    QuickSeries& series = gate().series;
    if (input::InPopup(receiver)) {
        series.Break();
        return verdict;
    }
    if (!verdict.deliver) {
        series.Dropped(press);
        return verdict;
    }
    if (!series.GoesOn(press, receiver)) {
        verdict.asPress = press.type() == QEvent::MouseButtonDblClick && series.FirstToActAfterDropped();
        return verdict;
    }
    if (series.First() != receiver)
        return {false, DropReason::SeriesElsewhere};
    if (const Window* item = input::ItemActedOn(receiver, &press); item && series.ItemMovedSinceItBegan(*item))
        return {false, DropReason::ItemMoved};
    return verdict;
}

Verdict judge(QObject* receiver, const QEvent* event)
{
    const Verdict verdict = judgeThePiece(receiver, event);
    return input::IsPress(event) ? judgeInItsSeries(verdict, receiver, static_cast<const QMouseEvent&>(*event)) : verdict;
}

// Delivers a double-click as the press it stands for: the same spot, button and stamp, and the
// focus a press gives, which Qt gives the press of a double-click's second click never.
bool deliverAsPress(QObject* receiver, QMouseEvent* doubleClick, const std::function<bool(QEvent*)>& deliverNow)
{
    if (QWidget* focus = input::FocusAPressGives(receiver); focus && !focus->hasFocus())
        focus->setFocus(Qt::MouseFocusReason);
    QMouseEvent press(QEvent::MouseButtonPress, doubleClick->position(), doubleClick->scenePosition(), doubleClick->globalPosition(),
                      doubleClick->button(), doubleClick->buttons(), doubleClick->modifiers(), doubleClick->pointingDevice());
    press.setTimestamp(doubleClick->timestamp());
    const bool accepted = deliverNow(&press);
    doubleClick->setAccepted(press.isAccepted());
    return accepted;
}

// Acts on the verdict: a press's fate is kept for its release, and for the keys typed after it;
// input dropped leaves no button down.
bool carryOut(Verdict verdict, QObject* receiver, QEvent* event, const std::function<bool(QEvent*)>& deliverNow)
{
    changes::Record* record = gate().judging.get();
    QWidget* top = record ? input::TopOf(receiver) : nullptr;
    if (input::IsPress(event)) {
        const auto* press = static_cast<const QMouseEvent*>(event);
        gate().lastPress = {receiver, verdict.deliver, press->timestamp(), press->button()};
        if (record && verdict.deliver) {
            record->PressDeliveredIn(top);
            record->FocusMovedByInput(top);
        } else if (record && verdict.byTheCommand) {
            record->PressDroppedIn(top, input::FocusAPressGives(receiver));
        }
    }
    if (verdict.deliver) {
        // Unless a later press of the window system's met a modal block on its way.
        const LastPress& press = gate().lastPress;
        if (event->type() == QEvent::MouseButtonRelease && press.target == receiver && press.timestamp >= gate().lastSystemPress)
            input::KeepPressedThroughTheHold(receiver, event);
        if (verdict.asPress)
            return deliverAsPress(receiver, static_cast<QMouseEvent*>(event), deliverNow);
        const bool accepted = deliverNow(event);
        if (event->type() == QEvent::MouseButtonDblClick)
            rhythm::DoubleClicked(receiver, static_cast<const QMouseEvent*>(event)->timestamp());
        return accepted;
    }
    input::TellDropped(receiver, event, verdict.reason);
    if (auto* button = qobject_cast<QAbstractButton*>(receiver); button && button->isDown())
        button->setDown(false);
    if (const HoverBefore& hover = gate().hoverBefore; input::IsPress(event) && hover.menu && hover.menu == receiver)
        hover.menu->setActiveAction(hover.item);
    event->accept();
    return true;
}

// The pointer moved with the button of a dropped press down: a drag of nothing, up to its release.
bool dragOfADroppedPress(const QObject* receiver, const QEvent* event)
{
    const LastPress& press = gate().lastPress;
    return event->type() == QEvent::MouseMove && receiver->isWidgetType() && !press.delivered
        && (static_cast<const QMouseEvent*>(event)->buttons() & press.button);
}

// A close request Qt hands over at once instead of from its queue (QWindow::close has the platform
// do so) while a command yields: it goes into the queue behind the input given before it, and waits
// like the rest. Taken now, it could close the window whose handler the yield is under, and the
// yield after would delete the window there.
bool queuedToWait(QObject* receiver, QEvent* event)
{
    // A yield's own pass leaves the user's input in the queue: what comes in it came at once.
    if (event->type() != QEvent::Close || !loop::InAYieldsOwnPass())
        return false;
    QWindow* window = static_cast<QWidget*>(receiver)->windowHandle();
    if (!window)
        return false;
    QWindowSystemInterfacePrivate::windowSystemEventQueue.append(new QWindowSystemInterfacePrivate::CloseEvent(window));
    event->ignore();
    return true;
}

// A focus that input delivered since the command moved is the user's.
void noteFocusIn(QObject* receiver, Qt::FocusReason reason)
{
    // The menu bar takes the focus while the keyboard walks its menus, and gives it back to the
    // widget that had it once they close: the user moved nothing.
    if (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason)
        return;
    changes::Record* record = gate().judging.get();
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (record && widget && !record->MovedFocusTo(widget))
        record->FocusMovedByInput(widget->window());
}

// A window that hides while a button of it is pressed gets no release: the window system sends it
// to no window that is gone, so the button would stay drawn down when it shows again.
void letUpWhatItsPressLeftDown(QObject* hidden)
{
    auto* button = qobject_cast<QAbstractButton*>(gate().lastPress.target.data());
    auto* window = qobject_cast<QWidget*>(hidden);
    if (button && button->isDown() && window && window->isWindow() && window->isAncestorOf(button))
        button->setDown(false);
}

// ---- Deferred work

// Runs what waits, earliest first, as long as its level holds no command and none of its
// deferred work runs further out.
void runDeferred()
{
    std::deque<Deferred>& deferred = gate().deferred;
    for (;;) {
        const auto next = std::find_if(deferred.begin(), deferred.end(), [](const Deferred& d) {
            if (d.targeted && !d.target)
                return true;
            const QObject* level = levels::Of(d.target);
            return !commandHolds(level) && !draining(level);
        });
        if (next == deferred.end())
            return;
        Deferred item = std::move(*next);
        deferred.erase(next);
        if (item.targeted && !item.target)
            continue;   // its window has gone
        const QObject* level = levels::Of(item.target);
        runFollowUps(level);
        const Draining running(level);
        item.run();
    }
}

void postRunDeferred()
{
    Gate& g = gate();
    if (g.deferred.empty() || g.deliveryPosted)
        return;
    g.deliveryPosted = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        gate().deliveryPosted = false;
        runDeferred();
    });
}

// ---- Commands

void beginWork(const QObject* level)
{
    Gate& g = gate();
    if (workInProgress() == 0) {
        busy::CommandsBegan();
        g.atStart = std::make_shared<const changes::Snapshot>(changes::Take(g.pressing));
    }
    ++g.working[level];
}

// True when the outermost command has ended.
bool endWork(const QObject* level)
{
    Gate& g = gate();
    auto working = g.working.find(level);
    if (working == g.working.end())
        return false;
    const bool outermost = *working == 1 && workInProgress() == 1;
    if (outermost && g.atStart) {
        // Windows it moved on are told while it still holds input; what they do is its work too.
        scene::TellChanged(g.atStart->items, scene::Current());
        busy::CommandsEnded();
        if (g.inFollowUps == 0)
            noteHeldInput(g.atStart);
        g.atStart.reset();
        working = g.working.find(level);
    }
    if (--*working == 0)
        g.working.erase(working);
    return outermost;
}

// A button drawn down by a press that is no input event (an assistive technology's "press", a
// mnemonic: Qt's animated click) clicks on a tick of its own repeating timer. While a command
// holds its window the tick waits, as a click would: the timer ticks again once the command is over.
bool heldButtonTick(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::Timer)
        return false;
    const auto* button = qobject_cast<QAbstractButton*>(receiver);
    return button && button->isDown() && commandHolds(levels::Of(receiver));
}

class GatedApplication : public QApplication {
public:
    GatedApplication(int& argc, char** argv)
        : QApplication(argc, argv)
    {
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&watch_);
        typedto::Watch();
    }
    ~GatedApplication() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(&watch_); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!receiver || !event)
            return QApplication::notify(receiver, event);
        if (event->type() == QEvent::FocusIn)
            noteFocusIn(receiver, static_cast<QFocusEvent*>(event)->reason());
        if (event->type() == QEvent::Hide)
            letUpWhatItsPressLeftDown(receiver);
        if (event->type() == QEvent::Show)
            noteBoxShown(receiver);
        if (auto* menu = qobject_cast<QMenu*>(receiver); menu && event->type() == QEvent::MouseMove && gate().judging)
            gate().hoverBefore = {menu, menu->activeAction()};
        if (heldButtonTick(receiver, event))
            return true;
        if (dragOfADroppedPress(receiver, event)) {
            event->accept();
            return true;
        }
        if (!input::IsInput(receiver, event))
            return QApplication::notify(receiver, event);
        if (queuedToWait(receiver, event))
            return true;
        const QObject* level = levels::Of(receiver);
        if (!commandHolds(level))
            runFollowUps(level);
        return carryOut(judge(receiver, event), receiver, event, [this, receiver](QEvent* delivered) {
            gate().pressing = input::IsPress(delivered) ? qobject_cast<QWidget*>(receiver) : nullptr;
            const Working working(receiver);
            gate().pressing = nullptr;
            return QApplication::notify(receiver, delivered);
        });
    }

private:
    HeldInputWatch watch_;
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
    gate().deferred.push_back({target, target != nullptr, std::move(run)});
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

bool HeldInputWaits()
{
    return !gate().held.empty() && !nothingHeldWaits();
}

Working::Working(QObject* target)
    : level_(levels::OfCommand(target))
{
    beginWork(level_);
}

Working::~Working()
{
    // The input a command's work delivers (a box it waits in) is the user's answer, not held.
    const bool outermost = endWork(level_);
    if (!commandHolds(level_))
        runDeferred();
    if (outermost && gate().inFollowUps == 0) {
        // Within Qt's handling of the piece that started the command, Qt's own state of that piece
        // (a popup's press and release, the button a press went down on) is not yet settled: the
        // held input comes once Qt is done with it.
        if (gate().takingSystemEvent > 0)
            gate().deliveryDue = true;
        else
            deliverHeldInput();
    }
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
        postRunDeferred();
    if (CommandWorking())
        return;
    if (nothingHeldWaits())
        activations::MakeAll();
    takeUpWaitingInputNext();
}

}  // namespace commands
