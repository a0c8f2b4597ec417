#include "framework/CommandGate.h"

#include "framework/BusyPointer.h"
#include "framework/CommandChanges.h"
#include "framework/FollowUps.h"
#include "framework/HeldActivations.h"
#include "framework/HeldPieces.h"
#include "framework/InputEvents.h"
#include "framework/KeptToItsControl.h"
#include "framework/Levels.h"
#include "framework/LoopDepth.h"
#include "framework/QuickSeries.h"
#include "framework/Scene.h"
#include "framework/TypedToWindows.h"
#include "framework/UserPace.h"
#include "framework/WindowSystemClock.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <private/qdnd_p.h>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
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
    std::shared_ptr<const changes::Recording> recording;   // what the outermost one changes, noted as it goes
    std::uint64_t arrivalsAtStart = 0;   // the pieces that had come when it began
    bool startedByAPiece = false;        // a piece given back started it
    std::optional<unsigned long> startedByStamp;   // the user's stamp of that piece
    qint64 startedAtMs = 0;              // by the machine's clock
    int loopLevelAtStart = 0;            // the event loops running when it began
    bool yielded = false;                // it yielded: input given meanwhile waited for it
    std::deque<Deferred> deferred;
    std::vector<const QObject*> draining;   // levels whose deferred work runs now
    bool deliveryPosted = false;
    held::Pieces pieces;   // input that waits to be given, in the order given
    // X11: commands that ended, by the server's time at their end, whose input X still holds
    std::deque<std::shared_ptr<held::Batch>> endedOnX;
    bool takeUpFromX = false;   // X11: a command ended; what X held for it is not taken up yet
    bool takingUpFromX = false;   // X11: Qt takes it up now
    // Windows the program itself brings forward while pieces wait or a command works: the window
    // system may tell each more than once.
    QList<QPointer<QWindow>> programsOwn;
    bool closedByAPiece = false;   // a window closed while pieces wait: the window system picks the next
    std::optional<unsigned long> boxShownAt;   // X11: the server's time when a box a command showed came up
    UserPace pace;
    bool lastGivenWaited = false;   // the last piece given waited: for a command, or its turn behind one that did
    bool giving = false;            // a piece that waited is given now
    int givingAtLoopLevel = 0;      // the event loops running when it was given
    std::optional<unsigned long> givingStamp;   // its stamp
    std::shared_ptr<changes::Record> judging;   // what the input Qt delivers now is held to
    QPointer<QWidget> typedTo;   // the window the key Qt delivers now was typed to
    bool givenToAWindowGone = false;   // the window system gave it to a window since closed or hidden
    QPointer<QWidget> pressing;  // the control a press that starts a command reaches
    quint64 lastSystemPress = 0; // the stamp of the last press the window system gave
    QuickSeries series;
    LastPress lastPress;
    HoverBefore hoverBefore;   // while the held piece that moved the pointer is delivered
    int inFollowUps = 0;
};

Gate& gate()
{
    static Gate g;
    return g;
}

// A window the program itself brought forward while pieces wait. A deactivation (no window) is
// never the program's: a window of the list that has gone since must not pass for it.
bool programsOwn(QWindow* window)
{
    return window && gate().programsOwn.contains(window);
}

int workInProgress()
{
    const QHash<const QObject*, int>& working = gate().working;
    return std::accumulate(working.cbegin(), working.cend(), 0);
}

// A drag runs its own loop until the button is let up.
bool aDragRuns()
{
    const QDragManager* drags = QDragManager::self();
    return drags && drags->object();
}

// A loop that the command a held piece started runs, and that is no box: a contextual menu's, a
// drag's. Qt hands such a loop the input the user gave after it, as it would have waited in Qt's
// queue while the loop began: the pieces that wait go on being given in it.
bool inALoopAHeldPieceOpened()
{
    const Gate& g = gate();
    const int level = QThread::currentThread()->loopLevel();
    // A drag is no command: the piece being given starts it.
    const bool underAHeldPiece = (g.giving && level > g.givingAtLoopLevel)
        || (g.startedByAPiece && workInProgress() > 0 && level > g.loopLevelAtStart);
    return underAHeldPiece && !loop::Yielding() && (QApplication::activePopupWidget() || aDragRuns())
        && !QApplication::activeModalWidget();
}

// Whether the user's input waits for a command now.
bool inputWaitsForACommand()
{
    return workInProgress() > 0 && !inALoopAHeldPieceOpened();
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

// ---- Input given while a command worked, given back at the user's pace

void scheduleTheNextPiece();
void giveTheNextPiece();

qint64 machineMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// What a piece of input says of the modifiers held as it was given, with its own key.
std::optional<UserPace::Held> heldBy(const QWindowSystemInterfacePrivate::WindowSystemEvent& event)
{
    using P = QWindowSystemInterfacePrivate;
    if (event.type != P::Mouse && event.type != P::Key && event.type != P::Wheel)
        return std::nullopt;
    const int ownKey = event.type == P::Key ? static_cast<const P::KeyEvent&>(event).key : 0;
    return UserPace::Held{static_cast<const P::InputEvent&>(event).modifiers, ownKey};
}

// When the piece is due by the user's pace: a modifier it says was not held was up for the pause
// before it, though the window manager took its release (Alt at Alt+Tab).
qint64 dueFor(const UserPace& pace, const QWindowSystemInterfacePrivate::WindowSystemEvent& event, std::optional<unsigned long> stamp)
{
    return pace.DueFor(stamp, heldBy(event));
}

// The command whose input Qt takes up now, told by its stamp (X11: the input X held while the
// command worked reaches Qt only after it). A piece without a stamp goes with a command that
// ended a moment ago.
std::shared_ptr<held::Batch> heldOnXFor(std::optional<unsigned long> stamp)
{
    std::deque<std::shared_ptr<held::Batch>>& ended = gate().endedOnX;
    const std::optional<unsigned long> now = windowclock::Now();
    while (!ended.empty() && (stamp ? *stamp > *ended.front()->givenUntil : !now || *now > *ended.front()->givenUntil + kStaleMs))
        ended.pop_front();
    return ended.empty() ? nullptr : ended.front();
}

// Each command that held input is held to what it changed up to its end, its follow-ups done:
// its record is made before any of that input is given, so that none is charged with what the
// user's own input did.
void measureWhatCommandsChanged()
{
    std::vector<std::shared_ptr<held::Batch>> unmeasured;
    gate().pieces.ForEach([&unmeasured](held::Piece& piece) {
        if (piece.batch && !piece.batch->record)
            unmeasured.push_back(piece.batch);
    });
    for (const std::shared_ptr<held::Batch>& batch : gate().endedOnX) {
        if (!batch->record)
            unmeasured.push_back(batch);
    }
    if (unmeasured.empty())
        return;
    // The input meets the commands' work done.
    runFollowUps(nullptr);
    for (const std::shared_ptr<held::Batch>& batch : unmeasured) {
        if (!batch->record)
            batch->record = changes::Record::Of(*batch->recording);
    }
}

// Keeps a piece behind what waits before it, for its turn.
bool keepInItsTurn(const QWindowSystemInterfacePrivate::WindowSystemEvent& event, std::shared_ptr<held::Batch> batch)
{
    // Offscreen the input given before it still waits in Qt's queue while a command yields.
    if (loop::Yielding() && !windowclock::KeepsItsOwnQueue())
        gate().pieces.TakeFromQtsQueue();
    if (!gate().pieces.Keep(event, windowclock::StampOf(&event), std::move(batch)))
        return false;
    scheduleTheNextPiece();
    return true;
}

// Qt hands every event of its window-system queue through here. User input that comes while input
// given before it waits, or while a command holds it, waits in its turn; the rest goes on.
class HeldInputWatch : public QWindowSystemEventHandler {
public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        using P = QWindowSystemInterfacePrivate;
        if (event->type == P::ActivatedWindow)
            return keptInItsPlace(event) || QWindowSystemEventHandler::sendEvent(event);
        if (!(event->type & P::UserInputEvent))
            return QWindowSystemEventHandler::sendEvent(event);
        const std::optional<unsigned long> stamp = windowclock::StampOf(event);
        if (stamp)
            windowclock::Saw(*stamp);
        if (windowclock::KeepsItsOwnQueue() && stamp)
            held::KeptToItsControl::FollowTheResizesSince(*event, *stamp);
        if (windowclock::KeepsItsOwnQueue())
            toTheWindowTypedTo(event);
        // A box the command waits in takes its own input.
        if (inputWaitsForACommand()) {
            if (blockedBeforeABoxOnX(event, stamp))
                input::TellDropped(*event, DropReason::BlockedByItsBox);
            return Give(event, nullptr);
        }
        std::shared_ptr<held::Batch> batch = windowclock::KeepsItsOwnQueue() ? heldOnXFor(stamp) : nullptr;
        Gate& g = gate();
        const bool waits = batch || !g.pieces.Empty() || (g.lastGivenWaited && dueFor(g.pace, *event, stamp) > machineMs());
        if (waits && keepInItsTurn(*event, std::move(batch))) {
            event->eventAccepted = false;
            return true;
        }
        // Input that comes when it is due ends the catching up: what follows it goes as it comes.
        g.lastGivenWaited = false;
        return Give(event, nullptr);
    }

    // Gives a piece to Qt, held to `record` (what the command it waited for changed), if any.
    bool Give(QWindowSystemInterfacePrivate::WindowSystemEvent* event, std::shared_ptr<changes::Record> record)
    {
        using P = QWindowSystemInterfacePrivate;
        Gate& g = gate();
        const std::optional<unsigned long> stamp = windowclock::StampOf(event);
        notePace(event, stamp);
        if (event->type == P::Mouse) {
            const auto* mouse = static_cast<P::MouseEvent*>(event);
            if (mouse->buttonType == QEvent::MouseButtonPress)
                g.lastSystemPress = mouse->timestamp;
            else if (mouse->buttonType == QEvent::MouseMove)
                g.series.PointerMoved(mouse->globalPos);
        }
        if (record)
            bringForwardAsAClickNowWould(event);
        std::shared_ptr<changes::Record> outer = std::exchange(g.judging, std::move(record));
        const QPointer<QWidget> outerTypedTo = std::exchange(g.typedTo, typedTo(event));
        const bool outerGone = std::exchange(g.givenToAWindowGone, givenToAWindowGone(event));
        g.hoverBefore = {};
        const bool accepted = QWindowSystemEventHandler::sendEvent(event);
        g.judging = std::move(outer);
        g.typedTo = outerTypedTo;
        g.givenToAWindowGone = outerGone;
        activations::AfterInput();
        return accepted;
    }

private:
    // The window is active now, and no activation waits among the pieces to change that before
    // its turn: telling it now changes nothing.
    static bool inFrontUntilItsTurn(const QWindow* window)
    {
        bool activationWaits = false;
        gate().pieces.ForEach([&activationWaits](held::Piece& piece) {
            activationWaits = activationWaits || piece.event->type == QWindowSystemInterfacePrivate::ActivatedWindow;
        });
        return window && window == QGuiApplication::focusWindow() && !activationWaits;
    }

    // X11: the box's own loop takes up what X held, and Qt blocks what was given before the box to
    // a window it blocks: that input is lost to the command's change.
    static bool blockedBeforeABoxOnX(const QWindowSystemInterfacePrivate::WindowSystemEvent* event, std::optional<unsigned long> stamp)
    {
        const std::optional<unsigned long>& shown = gate().boxShownAt;
        if (!windowclock::KeepsItsOwnQueue() || !stamp || !shown || *stamp > *shown || QApplication::activePopupWidget())
            return false;
        const QWidget* top = input::WindowGiven(*event);
        QWindow* window = top ? top->windowHandle() : nullptr;
        return window && QWindowPrivate::get(window)->blockedByModalWindow;
    }

    // The window system activated a window while a command yields and input given before it
    // waits: the activation takes its place among that input. One that comes while held input is
    // given back follows what was given (a window a piece opened comes in front), as it does when
    // the user gives that input then.
    static bool keptInItsPlace(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        using P = QWindowSystemInterfacePrivate;
        if (activations::Making())
            return false;
        // X11: what X held for a command comes in X's order as Qt takes it up after it; the
        // window manager's word on the focus among it keeps its place.
        if (gate().takingUpFromX)
            return keepInItsTurn(*event, nullptr);
        // While pieces are given back, the window manager's word takes its turn behind them, but
        // for what the program itself asked (a window a piece showed or brought forward, the window
        // a closing popup gives back): that comes as it would then.
        if (!loop::Yielding()) {
            QWindow* window = static_cast<P::ActivatedWindowEvent*>(event)->activated;
            if (programsOwn(window) || gate().pieces.Empty() || std::exchange(gate().closedByAPiece, false)
                || inFrontUntilItsTurn(window))
                return false;
            return keepInItsTurn(*event, nullptr);
        }
        if (!windowclock::KeepsItsOwnQueue()) {
            // One the command itself asked for is its own, made as it asks.
            if (programsOwn(static_cast<P::ActivatedWindowEvent*>(event)->activated))
                return false;
            // The yield passed by the input given before it; what else came after it waits in Qt's
            // queue for its turn after this one.
            gate().pieces.TakeInputFromQtsQueue();
            if (gate().pieces.Empty())
                return false;   // nothing the user gave waits before it: it comes in its turn now
            return keepInItsTurn(*event, nullptr);
        }
        // X11 holds the input out of sight while the command works: an activation of a window the
        // user could click meanwhile goes by the server's time. One of a window the command itself
        // showed is its own.
        const std::shared_ptr<const changes::Recording>& recording = gate().recording;
        const QWindow* window = static_cast<P::ActivatedWindowEvent*>(event)->activated;
        const auto onScreen = [window](const QPointer<QWidget>& w) { return w && w->windowHandle() == window; };
        if (!recording || (window && std::none_of(recording->windows.begin(), recording->windows.end(), onScreen)))
            return false;
        std::optional<unsigned long> now = windowclock::ServerNow();
        if (!now)
            now = windowclock::Now();
        if (!gate().pieces.Keep(*event, now, nullptr))
            return false;
        scheduleTheNextPiece();
        return true;
    }

    // X11 (the adapter): Qt's plugin gives a key to the window that has the focus when Qt takes it
    // up; the X server gave it to the window that had it when it was typed.
    static void toTheWindowTypedTo(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
    {
        using P = QWindowSystemInterfacePrivate;
        if (event->type != P::Key)
            return;
        auto* key = static_cast<P::KeyEvent*>(event);
        if (QWindow* typed = typedto::Taken(key->timestamp, key->keyType == QEvent::KeyPress))
            key->window = typed;
    }

    // What the piece leaves down decides whether the pause after it may be shortened.
    static void notePace(const QWindowSystemInterfacePrivate::WindowSystemEvent* event, std::optional<unsigned long> stamp)
    {
        using P = QWindowSystemInterfacePrivate;
        UserPace& pace = gate().pace;
        pace.Given(stamp, machineMs(), heldBy(*event));
        if (event->type == P::Mouse)
            pace.ButtonsDown(static_cast<const P::MouseEvent*>(event)->buttons != Qt::NoButton);
        if (event->type == P::Key) {
            const auto* key = static_cast<const P::KeyEvent*>(event);
            if (key->keyType == QEvent::KeyPress)
                pace.KeyPressed(key->key);
            else
                pace.KeyReleased(key->key);
        }
        if (const std::optional<UserPace::Held> held = heldBy(*event))
            pace.ModifiersHeld(*held);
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
            activations::Make(window, true, Qt::ActiveWindowFocusReason);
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
};

// The watch the program's QApplication keeps for its whole life.
HeldInputWatch*& watch()
{
    static HeldInputWatch* installed = nullptr;
    return installed;
}

QTimer* pacer()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [] { giveTheNextPiece(); });
    }
    return timer;
}

// The next piece comes on a pass of the loop of its own, when the user's pace has it due.
void startThePacer()
{
    const Gate& g = gate();
    const qint64 due = g.pieces.Empty() ? 0 : dueFor(g.pace, *g.pieces.Front().event, g.pieces.Front().stamp);
    pacer()->start(int(std::clamp<qint64>(due - machineMs(), 0, std::numeric_limits<int>::max())));
}

// Nothing is given while a command works (but in a menu or a drag a held piece started): its end
// starts the pace again.
void scheduleTheNextPiece()
{
    const Gate& g = gate();
    if ((g.pieces.Empty() && !g.takeUpFromX) || inputWaitsForACommand())
        return;
    startThePacer();
}

// X11: the input X held for a command reaches Qt on its next pass; the pieces go by its stamps
// only once it has. Its timers wait meanwhile, the pace's among them.
void takeUpWhatXHeld()
{
    const QScopedValueRollback<bool> takingUp(gate().takingUpFromX, true);
    const std::uint64_t before = gate().pieces.Arrivals();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    if (gate().pieces.Arrivals() > before)
        gate().pace.StartAfresh();
}

// What the window system told before a piece's turn (the window a closed one hands the focus to,
// an expose) is handled before the piece, as Qt's own queue has it for input given then. The
// pacer's timer is a source of the loop apart from that queue: a piece overdue on a busy machine
// would otherwise come first, and a key meant for the window given the focus would find none.
void handleWhatTheWindowSystemToldBefore()
{
    // Input given meanwhile that still waits in Qt's queue (offscreen) takes its turn first: what
    // the window system told after it must not pass it.
    if (!windowclock::KeepsItsOwnQueue())
        gate().pieces.TakeInputFromQtsQueue();
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
}

void giveTheNextPiece()
{
    Gate& g = gate();
    if ((g.giving || CommandWorking()) && !inALoopAHeldPieceOpened())
        return;
    const QScopedValueRollback<bool> giving(g.giving, true);
    const QScopedValueRollback<int> givingAt(g.givingAtLoopLevel, QThread::currentThread()->loopLevel());
    if (std::exchange(g.takeUpFromX, false))
        takeUpWhatXHeld();
    if (g.pieces.Empty() || inputWaitsForACommand())
        return;
    if (dueFor(g.pace, *g.pieces.Front().event, g.pieces.Front().stamp) > machineMs()) {
        g.giving = false;
        scheduleTheNextPiece();
        return;
    }
    handleWhatTheWindowSystemToldBefore();
    measureWhatCommandsChanged();
    if (inputWaitsForACommand() || g.pieces.Empty())
        return;   // a follow-up that ran to its end waits in a box
    held::Piece piece = g.pieces.TakeFront();
    // Given later than it came, as what waited before it was: what the user gives next keeps the
    // pause after it, though none of it waited for a command.
    g.lastGivenWaited = true;
    using P = QWindowSystemInterfacePrivate;
    if (piece.event->type == P::ActivatedWindow) {
        const auto* activated = static_cast<P::ActivatedWindowEvent*>(piece.event.get());
        activations::Make(activated->activated, piece.ofAWindow, activated->reason);
    } else if (piece.blockedByABox) {
        // The box the command showed blocked it: it is lost to the command's change.
        input::TellDropped(*piece.event, DropReason::BlockedByItsBox);
    } else if (HeldInputWatch* given = watch()) {
        // A loop the piece starts (a drag's) takes the pieces behind it as they come due.
        if (!g.pieces.Empty())
            startThePacer();
        const QScopedValueRollback<std::optional<unsigned long>> stamp(g.givingStamp, piece.stamp);
        given->Give(piece.event.get(), piece.batch ? piece.batch->record : nullptr);
    }
    g.giving = false;
    if (g.pieces.Empty()) {
        g.programsOwn.clear();
        g.closedByAPiece = false;
    }
    scheduleTheNextPiece();
}

// The command has ended: the user input that waited for it is held to what it changed. Offscreen
// it waits in Qt's queue; X11 holds it in a queue of its own, out of Qt's sight until now, and it
// is told by its time.
void noteHeldInput(const std::shared_ptr<const changes::Recording>& recording)
{
    Gate& g = gate();
    auto batch = std::make_shared<held::Batch>();
    batch->recording = recording;
    if (!windowclock::KeepsItsOwnQueue())
        g.pieces.TakeFromQtsQueue();
    // One a piece given back started began later than the user gave that piece: idle, it would
    // have ended as long after the piece as it worked, and what the user gave after that would
    // have met it done, though it comes while the command still works.
    std::optional<unsigned long> endedIdleAt;
    if (g.startedByStamp)
        endedIdleAt = *g.startedByStamp + static_cast<unsigned long>(std::max<qint64>(machineMs() - g.startedAtMs, 0));
    // What came while it worked waited for it; so did what waited behind the piece that started
    // it and came due meanwhile: the user gave it while the command would have worked. Where the
    // command yielded, that input would have waited for it: it is held to this command, whatever
    // command it waited for before.
    const std::uint64_t since = g.arrivalsAtStart;
    UserPace pace = g.pace;
    bool dueMeanwhile = g.startedByAPiece;
    bool givenAfterItsEnd = false;
    const qint64 now = machineMs();
    g.pieces.ForEach([&](held::Piece& piece) {
        if (dueMeanwhile) {
            const qint64 due = dueFor(pace, *piece.event, piece.stamp);
            dueMeanwhile = due <= now;
            pace.Given(piece.stamp, due, heldBy(*piece.event));
        }
        givenAfterItsEnd = givenAfterItsEnd || (piece.stamp && endedIdleAt && *piece.stamp > *endedIdleAt);
        const bool waitedForIt = dueMeanwhile ? g.yielded || !piece.batch : !piece.batch && piece.arrival > since;
        if (waitedForIt && !givenAfterItsEnd && piece.event->type != QWindowSystemInterfacePrivate::ActivatedWindow)
            piece.batch = batch;
    });
    // The user gave input while it worked: that input's pace starts from when it is given back.
    if (g.pieces.Arrivals() > g.arrivalsAtStart)
        g.pace.StartAfresh();
    if (!windowclock::KeepsItsOwnQueue())
        return;
    batch->givenUntil = windowclock::ServerNow();
    if (!batch->givenUntil)
        batch->givenUntil = windowclock::Now();
    if (batch->givenUntil && endedIdleAt)
        batch->givenUntil = std::min(*batch->givenUntil, *endedIdleAt);
    if (batch->givenUntil)
        g.endedOnX.push_back(batch);
    // Commands that no input followed (single timers) keep no screen of theirs for long.
    constexpr std::size_t kKept = 64;
    while (g.endedOnX.size() > kKept)
        g.endedOnX.pop_front();
    g.takeUpFromX = true;
}

// GLib's dispatcher takes up the window system's queue (Qt's, and X11's own) only when it was
// woken since its last pass: input left there while a command yielded would otherwise wait for
// the next event the window system sends.
void takeUpWaitingInputNext()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

// A box or dialog the command shows blocks the input given before it: offscreen that input is
// taken out of Qt's queue before the box's own loop could take it, and what the box blocks is
// marked lost (X11 keeps it in its own queue: the box's loop takes it, and Qt blocks it there).
void noteBoxShown(QObject* shown)
{
    auto* box = qobject_cast<QWidget*>(shown);
    if (!box || !box->isWindow() || !box->isModal() || !CommandWorking())
        return;
    if (!windowclock::KeepsItsOwnQueue())
        gate().pieces.TakeFromQtsQueue();
    else if (const std::optional<unsigned long> now = windowclock::ServerNow())
        gate().boxShownAt = now;
}

// A window shown while pieces are given back comes in front by the program's doing; a popup gives
// the window it drops over back when it closes. A menu a held piece opens takes the pieces after
// it in its own loop, if it runs one.
void noteShownWhileGivingBack(QObject* shown)
{
    auto* widget = qobject_cast<QWidget*>(shown);
    if (!widget || !widget->isWindow() || !HeldInputWaits())
        return;
    if (widget->windowType() == Qt::Popup) {
        if (gate().giving && !gate().pieces.Empty())
            startThePacer();
        if (QWidget* under = QApplication::activeWindow())
            ActivationAsked(under->windowHandle());
    }
    ActivationAsked(widget->windowHandle());
}

// A window hidden while pieces are given back: the window system brings another forward, by the
// program's doing.
void noteHiddenWhileGivingBack(QObject* hidden)
{
    auto* widget = qobject_cast<QWidget*>(hidden);
    if (widget && widget->isWindow() && widget->windowType() != Qt::Popup && HeldInputWaits())
        gate().closedByAPiece = true;
}

// A box a command showed blocks `window`: what was given to it before waits for nothing.
void noteBlocked(QObject* receiver)
{
    if (!CommandWorking())
        return;
    auto* window = qobject_cast<QWindow*>(receiver);
    if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->isWindow())
        window = widget->windowHandle();
    if (!window)
        return;
    gate().pieces.ForEach([window](held::Piece& piece) {
        if (piece.event->type != QWindowSystemInterfacePrivate::ActivatedWindow && held::WindowOf(*piece.event) == window)
            piece.blockedByABox = true;
    });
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
    // Judged at its spot of the window it lands in, wherever that window stands now.
    if (auto* widget = qobject_cast<QWidget*>(receiver); widget && top && input::IsPointed(event) && type != QEvent::MouseButtonRelease) {
        const QPoint inWindow = widget->mapTo(top, input::PointIn(event));
        if (record.ShownOver(top->mapToGlobal(inWindow)))
            return drop(DropReason::WindowShownOrClosed);
        if (record.Touched(top, inWindow))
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
        return deliverNow(event);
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
// do so) while a command yields: it waits its turn behind the input given before it. Taken now, it
// could close the window whose handler the yield is under, and the yield after would delete the
// window there.
bool queuedToWait(QObject* receiver, QEvent* event)
{
    // A yield's own pass leaves the user's input in the queue: what comes in it came at once.
    if (event->type() != QEvent::Close || !loop::InAYieldsOwnPass())
        return false;
    QWindow* window = static_cast<QWidget*>(receiver)->windowHandle();
    if (!window || !keepInItsTurn(QWindowSystemInterfacePrivate::CloseEvent(window), nullptr))
        return false;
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

// A window's new size or state the program asks for (Qt tells it to the window as it asks) comes
// back from the window system as the window's size, maybe other than asked: the program's doing.
void noteSizeAsked(QObject* receiver, const QEvent* event)
{
    if ((event->type() != QEvent::WindowStateChange && event->type() != QEvent::Resize) || event->spontaneous())
        return;
    if (auto* window = qobject_cast<QWidget*>(receiver); window && window->isWindow())
        changes::SizeAskedByTheProgram(window);
}

// A size the window system gives a window unasked is the user's (a corner dragged, a maximise by
// the title bar): no command moved the controls it rescales, whatever input waits for one.
QWidget* resizedAtTheUsersHand(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::Resize || !event->spontaneous())
        return nullptr;
    auto* window = qobject_cast<QWidget*>(receiver);
    return window && window->isWindow() && !changes::AskedByTheProgram(window) ? window : nullptr;
}

// The input the user gave before a resize the window system makes now: what a yield leaves in
// Qt's queue was given while the user still saw the window as it was (X11 keeps it out of sight,
// and it follows the resize when Qt takes it up).
held::Pieces& heldBeforeTheResize()
{
    if (loop::Yielding() && !windowclock::KeepsItsOwnQueue())
        gate().pieces.TakeInputFromQtsQueue();
    return gate().pieces;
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
        // What the program asked of its windows before has been answered by now.
        changes::ForgetTheProgramsAsks();
        g.recording = changes::Begin(g.pressing);
        g.arrivalsAtStart = g.pieces.Arrivals();
        g.startedByAPiece = g.giving;
        g.startedByStamp = g.giving ? g.givingStamp : std::nullopt;
        g.startedAtMs = machineMs();
        g.loopLevelAtStart = QThread::currentThread()->loopLevel();
        g.yielded = false;
        // What the program brought forward before is told by now; what this command brings
        // forward is its own.
        if (!g.giving && g.pieces.Empty())
            g.programsOwn.clear();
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
    if (outermost && g.recording) {
        // Windows it moved on are told while it still holds input; what they do is its work too.
        scene::TellChanged(g.recording->items, scene::Current());
        busy::CommandsEnded();
        if (g.inFollowUps == 0)
            noteHeldInput(g.recording);
        g.recording.reset();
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
        // X merges the moves that wait in its queue into the last one, past the presses and
        // releases between them: a drag whose moves waited, for a command or a busy machine, would
        // come as a press and a release far apart (Qt makes up a move for the release, the drag
        // starts on it, and the release never reaches the drag). The program meets every move.
        setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&watch_);
        watch() = &watch_;
        typedto::Watch();
        // The window system tells a release to the window that has the focus, if any of ours.
        connect(this, &QGuiApplication::focusWindowChanged, this, [](const QWindow* focus) {
            if (!focus)
                gate().pace.FocusLeft();
        });
    }
    ~GatedApplication() override
    {
        watch() = nullptr;
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(&watch_);
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!receiver || !event)
            return QApplication::notify(receiver, event);
        changes::Notice(receiver, event);
        if (event->type() == QEvent::FocusIn)
            noteFocusIn(receiver, static_cast<QFocusEvent*>(event)->reason());
        if (event->type() == QEvent::Hide) {
            letUpWhatItsPressLeftDown(receiver);
            noteHiddenWhileGivingBack(receiver);
        }
        if (event->type() == QEvent::Show) {
            noteBoxShown(receiver);
            noteShownWhileGivingBack(receiver);
        }
        if (event->type() == QEvent::WindowBlocked)
            noteBlocked(receiver);
        if (auto* menu = qobject_cast<QMenu*>(receiver); menu && event->type() == QEvent::MouseMove && gate().judging)
            gate().hoverBefore = {menu, menu->activeAction()};
        noteSizeAsked(receiver, event);
        if (QWidget* window = resizedAtTheUsersHand(receiver, event)) {
            const changes::ResizedByTheUser resized(window);
            // Input given before the resize waits only while a command works or held input does.
            std::optional<held::KeptToItsControl> kept;
            if (CommandWorking() || HeldInputWaits())
                kept.emplace(heldBeforeTheResize(), window);
            return QApplication::notify(receiver, event);
        }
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

void ActivationAsked(QWindow* window)
{
    QList<QPointer<QWindow>>& own = gate().programsOwn;
    own.removeAll(nullptr);
    if (window && (HeldInputWaits() || CommandWorking()) && !own.contains(window))
        own.append(window);
}

bool HeldInputWaits()
{
    return !gate().pieces.Empty() || gate().takeUpFromX;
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
    // The input held comes on passes of the loop of its own, once no handler is on the stack.
    if (outermost && gate().inFollowUps == 0) {
        scheduleTheNextPiece();
        takeUpWaitingInputNext();
    }
}

Yielding::Yielding()
    : level_(levels::Current())
{
    beginWork(level_);
    gate().yielded = true;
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
    scheduleTheNextPiece();
    takeUpWaitingInputNext();
}

}  // namespace commands
