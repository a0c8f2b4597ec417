// Held input against the idle program. A seeded script of real input is given while a command
// works (at its first yield, or a later one) and, from the same state on a fresh copy of the
// bank, after the command has ended. The answer comes from the idle program alone: where no step
// of the script meets what the command itself changed (measured by the test from the command run
// with no input), the held run ends where the idle program ends given the whole script; where
// some steps meet it, where the idle program ends given the script without them. Input lost without cause
// (a modal block, a menu, a focus taken) shows as a difference. A script may end its first batch
// with a click that starts another command that yields and give a second batch while that one
// works: the idle program measures that command's change as it runs, and the second batch is held
// to it alone. A run whose command ended before the input (a busy machine paces its yields, a
// refused store ends it at once) is run again at the last yield it made, and named apart: only
// a held run is judged.
//
// Each step comes after the user's pause before it, drawn by the seed (ScriptPauses.h), and some
// scripts give their last steps once the command has ended, while what it held is given back. In
// the idle run a pause passes on the program's clock from the start of the step before, as Qt's
// widgets that time a gesture see it pass (a command that step started takes up the pause, as it
// does held); in the held run only in the stamps: the program keeps the user's pace itself.
//
// QV_HELD_SEED=n replays one script and prints it; with QV_HELD_SEQUENCES=m, m scripts from n;
// QV_HELD_YIELD=k gives it at the yield a report names; QV_HELD_LIST=1 only names each script's shape.
// Disagreements are counted by class: the reason the first touched step was touched (K keys, X
// items, M pointer, W windows), or for a script nothing touched, what differs first (A the
// active window).

#include "FocusBackOnClose.h"
#include "HeldOracle.h"
#include "HeldScenarios.h"
#include "InputRule.h"
#include "InputScript.h"
#include "ProgramState.h"
#include "ScreenChange.h"
#include "ScriptPauses.h"
#include "ScriptShapes.h"

#include "framework/Application.h"
#include "framework/CommandGate.h"
#include "framework/UserPace.h"
#include "framework/media/SpeechRecorder.h"
#include "support/InputAtYield.h"
#include "support/Patience.h"
#include "support/RealInput.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

using script::Step;
using script::Spot;

int EnvironmentNumber(const char* name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// The steps given while the scenario's command works; where the scenario can start another command
// that yields, a script may end its first batch with that click (`second` is the step after it)
// and give the steps from `second` on while that command works. The steps from `afterEnd` to
// `second` come once the command has ended, while what it held may still be given back: aimed
// then, or at the spot of the step before them (the second click of a double-click across its
// end).
// A second batch may instead come right behind its click, held with the first: the user gave it
// at once, and the program gives it back once the short command that click starts has ended.
struct Script {
    std::vector<Step> steps;
    std::size_t second = 0;
    std::size_t afterEnd = 0;
    bool afterEndAtTheSpotBefore = false;
    bool secondBehindItsClick = false;
    bool menuLeftUp = false;   // a contextual menu is left to the input after it (script::Drawn)
    std::optional<script::Shape> shape;
    bool TwoBatches() const { return second < steps.size(); }
};

void Prepare(const HeldScenario& scenario)
{
    Application::ResetQuitState();
    EXPECT_FALSE(InstallFixtureBank(QString::fromLatin1(scenario.bank)).isEmpty());
    scenario.open();
    Responder().Clear();
    SpokenTexts().Clear();
    QGuiApplication::clipboard()->clear();
}

void CloseEverything()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    RuleCloseAll();
}

// Sees every event of the program for as long as it lives.
class WatchesEveryEvent : public QObject {
public:
    explicit WatchesEveryEvent(bool watching = true)
    {
        if (watching)
            qApp->installEventFilter(this);
    }
    ~WatchesEveryEvent() override { qApp->removeEventFilter(this); }
    WatchesEveryEvent(const WatchesEveryEvent&) = delete;
    WatchesEveryEvent& operator=(const WatchesEveryEvent&) = delete;
};

// Whether an event of the type reached a widget while it lived; `first` runs as the first does.
class EventSeen : public WatchesEveryEvent {
public:
    explicit EventSeen(QEvent::Type type, std::function<void()> first = {})
        : type_(type)
        , first_(std::move(first))
    {
    }
    bool Seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == type_ && watched->isWidgetType()) {
            seen_ = true;
            if (first_)
                first_();
        }
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> first_;
    bool seen_ = false;
};

// The screen when the event that starts the command reaches its control.
class ShotAtStart {
public:
    explicit ShotAtStart(QEvent::Type starts)
        : start_(starts, [this] { shot_ = screen::Take(); })
    {
    }
    const screen::Shot& Shot() const { return shot_; }

private:
    screen::Shot shot_;
    EventSeen start_;
};

// Whether the event that starts the command of a script's last click of its first batch reached
// that click's control, once armed.
class StartWatch : public WatchesEveryEvent {
public:
    StartWatch(const Step* starter, QEvent::Type starts)
        : WatchesEveryEvent(starter != nullptr)
        , path_(starter ? starter->window + QLatin1Char('/') + starter->control : QString())
        , starts_(starts)
    {
    }
    void Arm() { armed_ = true; }
    bool Reached() const { return reached_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed_ && event->type() == starts_ && watched->isWidgetType() && script::PathOf(watched) == path_)
            reached_ = true;
        return false;
    }

private:
    QString path_;
    QEvent::Type starts_;
    bool armed_ = false;
    bool reached_ = false;
};

// A text field's spelling menu runs a loop of its own until it is answered: once up, the user
// dismisses it at once, in every run alike. The menus of the menu bar are named; it is not. Where a
// script leaves it to the input after it, that input reaches it as the user gives it: the idle run
// gives the rest of its steps from the menu's own loop (the test's loop waits under it), and a
// menu still up once the whole script has been given and given back is dismissed, as the user
// walks away from it.
class SpellingMenus : public WatchesEveryEvent {
public:
    SpellingMenus()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { dismissOnceAllIsGiven(); });
    }
    // For one run: whether its menus are left to the input after them; what gives the idle run's
    // steps from a menu's loop for as long as it is up.
    void NextRun(bool leftUp, std::function<void()> giveTheRest = {})
    {
        leftUp_ = leftUp;
        giveTheRest_ = std::move(giveTheRest);
        allGiven_ = false;
    }
    void AllGiven() { allGiven_ = true; }
    static bool Up()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->objectName().isEmpty();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::Show || !menu->objectName().isEmpty())
            return false;
        if (!leftUp_) {
            QTimer::singleShot(0, menu, &QMenu::close);
        } else {
            if (giveTheRest_)
                QTimer::singleShot(0, menu, giveTheRest_);
            poll_.start(50);
        }
        return false;
    }

private:
    void dismissOnceAllIsGiven()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->objectName().isEmpty()) {
            poll_.stop();
            return;
        }
        // Twice in a row: input just given back may still be on its way to the menu.
        quietPolls_ = allGiven_ && !commands::HeldInputWaits() ? quietPolls_ + 1 : 0;
        if (quietPolls_ >= 2) {
            quietPolls_ = 0;
            menu->close();
        }
    }

    bool leftUp_ = false;
    bool allGiven_ = false;
    int quietPolls_ = 0;
    std::function<void()> giveTheRest_;
    QTimer poll_;
};

// QV_HELD_TRACE=1 prints the input each run delivers, where it goes: to find a fault, never to judge.
class InputTrace : public WatchesEveryEvent {
public:
    InputTrace()
        : WatchesEveryEvent(qEnvironmentVariableIsSet("QV_HELD_TRACE"))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        static const QSet<int> traced = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                         QEvent::KeyPress, QEvent::Shortcut, QEvent::Wheel, QEvent::Close,
                                         QEvent::ContextMenu, QEvent::Show, QEvent::Hide, QEvent::WindowActivate};
        const bool window = event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::WindowActivate;
        if (traced.contains(event->type()) && (!window || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()))) {
            const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
            std::printf("    input %d (key %x) at %s (active %s)\n", int(event->type()), key, qPrintable(script::PathOf(watched)),
                        qPrintable(script::PathOf(QApplication::activeWindow())));
        }
        return false;
    }
};

// What the command does by itself: what it changes from its start to its end. The same for every
// script of the scenario.
struct Measured {
    screen::Change change;
};

// Whether a modal box came up while it lived.
class BoxWatch : public WatchesEveryEvent {
public:
    bool Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            shown_ = shown_ || (widget->isWindow() && widget->isModal());
        }
        return false;
    }

private:
    bool shown_ = false;
};

// While it lives, a box the scenario's command shows for real is answered by a real click once
// up. A held run keeps it until its input is given back: the command's own click may wait its
// turn behind input given before it, and start the command only then.
class BoxAnswered {
public:
    explicit BoxAnswered(const HeldScenario& scenario)
    {
        if (!scenario.realBox)
            return;
        Responder().QueueRealDialog();
        answer_.emplace();
    }

private:
    std::optional<real::ClickInDialog> answer_;
};

void RunCommand(const HeldScenario& scenario)
{
    const BoxAnswered answered(scenario);
    scenario.command();
}

// The tries a command gets to work as a held run needs it to: a refused store or a busy machine
// may keep one from it.
constexpr int kTries = 3;

// Measured on a run in which the command yielded, as the held runs need it to: one that a refused
// store ended at once changed something else.
const Measured& CommandAlone(const HeldScenario& scenario)
{
    static std::map<const HeldScenario*, Measured> measured;
    if (const auto known = measured.find(&scenario); known != measured.end())
        return known->second;
    Measured alone;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        Prepare(scenario);
        int yields = 0;
        {
            const ShotAtStart start(scenario.startsOn);
            const BoxWatch boxes;
            Application::SetYieldHook([&yields] { ++yields; });
            RunCommand(scenario);
            Application::SetYieldHook(nullptr);
            alone.change = screen::Between(start.Shot(), screen::Take());
            alone.change.boxShown = boxes.Shown();
        }
        scenario.release();
        RuleSettle();
        CloseEverything();
        if (yields > 0)
            break;
        // Its held runs will tell why, where they cannot hold either.
        std::printf("measured again: %s: the command alone did not yield\n", scenario.name);
    }
    return measured.emplace(&scenario, alone).first->second;
}

// How many yields the scenario's command made in its last held run. A command yields about once a
// frame, so how many it makes is the machine's pace, and only a held run tells it as it is now.
std::map<const HeldScenario*, int>& YieldsLastHeld()
{
    static std::map<const HeldScenario*, int> yields;
    return yields;
}

// The yield the script would be given at: the first, or one of the next two where the command's
// last held run made them (QV_HELD_YIELD=n asks for its n-th, to replay a script as reported). A
// run that ends sooner is given its input again at the last yield it made.
int WantedYield(int seed, const HeldScenario& scenario)
{
    if (const int asked = EnvironmentNumber("QV_HELD_YIELD", 0); asked > 0)
        return asked;
    const int scenarios = int(HeldScenarios().size());
    const auto last = YieldsLastHeld().find(&scenario);
    return 1 + (seed / scenarios) % std::clamp(last == YieldsLastHeld().end() ? 1 : last->second, 1, 3);
}

// The user's pauses before the steps from `from` to `to`: how long after the step before them the
// last of them began, by the stamps.
qint64 PausesBetween(const std::vector<Step>& steps, std::size_t from, std::size_t to)
{
    qint64 pauses = 0;
    for (std::size_t i = from; i < to; ++i)
        pauses += steps[i].afterMs;
    return pauses;
}

struct HeldRun {
    QStringList state;
    std::vector<Spot> spots;
    bool yielded = false;
    // Where it was not: what the command did instead.
    int yields = 0;
    bool started = false;   // the input that starts the command reached a control
    QStringList told;       // the boxes it told
    qint64 ms = 0;          // from its start to its end
};

HeldRun RunHeld(const HeldScenario& scenario, const Script& script, int atYield, SpellingMenus& menus)
{
    const std::vector<Step>& steps = script.steps;
    HeldRun run;
    run.spots.resize(steps.size());
    Prepare(scenario);
    menus.NextRun(script.menuLeftUp);
    // The user starts the command a while after the set-up's input, as the stamp of a click on its
    // own says: longer than the pace keeps a pause with nothing down. Where the set-up's input was
    // held (a window it opened yields as it fills, on a busy machine), the program catches up with
    // it at the user's pace; a click given at once, stamped a second later, would come before that
    // pace has it due, wait its turn and start the command late, and the program would rightly
    // take the script's input, stamped seconds after that click, as given after the command would
    // have ended idle.
    real::Wait(int(UserPace::LongestPauseMs()) + 100);
    {
        // The user gave it all while the program could not take it: the program keeps the pauses.
        const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
        const EventSeen start(scenario.startsOn);
        QElapsedTimer clock;
        clock.start();
        const auto give = [&steps, &run](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                script::GiveAfterItsPause(steps[i], run.spots[i], true);
        };
        StartWatch another(script.TwoBatches() ? &steps[script.second - 1] : nullptr, scenario.anotherStartsOn);
        InputAtYield input([&] {
            scenario.release();
            give(0, script.afterEnd);
            if (script.secondBehindItsClick)
                give(script.second, steps.size());
            another.Arm();
        }, atYield);
        // The rest at the first yield of the command the first batch's last click started. The
        // user gave it while that command worked: it works at least as long after the click as
        // the user took to give it, as it does on a machine busy enough to hold it all, else the
        // program rightly takes what the stamps say came later as given after its end.
        if (script.TwoBatches() && !script.secondBehindItsClick) {
            input.Then([&another] { return another.Reached(); }, [&] {
                QElapsedTimer working;
                working.start();
                give(script.second, steps.size());
                constexpr qint64 kLastStepTakesMs = 300;   // a double-click's or a drag's own length
                const qint64 tookTheUser = PausesBetween(steps, script.second, steps.size()) + kLastStepTakesMs;
                QThread::msleep(static_cast<unsigned long>(std::max<qint64>(tookTheUser - working.elapsed(), 0)));
            });
        }
        const BoxAnswered answered(scenario);
        scenario.command();
        run.ms = clock.elapsed();
        run.yielded = input.Sent();
        for (std::size_t i = script.afterEnd; run.yielded && i < script.second; ++i) {
            const bool atTheSpotBefore = script.afterEndAtTheSpotBefore;
            if (atTheSpotBefore) {
                run.spots[i] = run.spots[i - 1];
                run.spots[i].broughtForward = false;
            }
            script::GiveAfterItsPause(steps[i], run.spots[i], !atTheSpotBefore);
        }
        menus.AllGiven();
        // What was held, and the steps after the end behind it, given back at the user's pace.
        EXPECT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); })) << "held input never given back";
        run.yields = input.Yields();
        run.started = start.Seen();
        run.told = Responder().Texts();
    }
    RuleSettle();
    run.state = program_state::Now();
    CloseEverything();
    return run;
}

// Why a held run held nothing: the command ended before the yield asked for (the machine's pace),
// or made none at all (its input did not start it, or it told why it stopped: a store refused, the
// disk).
QString WhyNotHeld(const HeldRun& run, int atYield)
{
    if (run.yields > 0)
        return QStringLiteral("the command ended after %1 yield(s), before its yield %2, in %3 ms").arg(run.yields).arg(atYield).arg(run.ms);
    if (!run.started)
        return QStringLiteral("the input that starts the command reached no control");
    if (!run.told.isEmpty())
        return QStringLiteral("the command did not yield, and told \"%1\"").arg(run.told.join(QStringLiteral("\" \"")).simplified());
    return QStringLiteral("the command did not yield, and ended in %1 ms without telling why").arg(run.ms);
}

// The script given while the command works, tried again where the command ended before its input:
// at the last yield that run made, or, where it made none, as it was.
struct Holding {
    HeldRun run;
    int atYield = 1;
    QStringList again;   // why each try before the last held nothing
};

Holding HoldScript(const HeldScenario& scenario, const Script& script, int wanted, SpellingMenus& menus)
{
    Holding holding;
    holding.atYield = wanted;
    for (int attempt = 1;; ++attempt) {
        holding.run = RunHeld(scenario, script, holding.atYield, menus);
        YieldsLastHeld()[&scenario] = holding.run.yields;
        if (holding.run.yielded || attempt == kTries)
            return holding;
        holding.again << WhyNotHeld(holding.run, holding.atYield);
        holding.atYield = std::clamp(holding.run.yields, 1, holding.atYield);
    }
}

struct IdleRun {
    QStringList state;
    std::vector<oracle::Delivery> deliveries;
    screen::Change another;   // what the command the first batch's last click started changed
};

// The script given to the idle program, without the steps left out; the window manager still
// activates the window a left-out press was aimed at.
IdleRun RunIdle(const HeldScenario& scenario, const Script& script, const std::vector<Spot>& spots,
                const std::vector<bool>& leftOut, SpellingMenus& menus)
{
    const std::vector<Step>& steps = script.steps;
    IdleRun run;
    Prepare(scenario);
    RunCommand(scenario);
    scenario.release();
    RuleSettle();
    {
        // The idle program takes each step as it comes: the user's pause passes for it first.
        const real::UserPauses pauses(real::UserPauses::PassIn::TheLoop);
        oracle::DeliveryWatch watch(steps.size());
        // From the step `next` on, for as long as `goOn` says; from a contextual menu's loop that
        // a step brought up, until the menu has closed, and the loop it returns to goes on.
        std::size_t next = 0;
        const std::function<void(const std::function<bool()>&)> giveSteps = [&](const std::function<bool()>& goOn) {
            while (next < steps.size() && goOn()) {
                const std::size_t i = next++;
                real::Pause(steps[i].afterMs);
                if (leftOut[i]) {
                    watch.LeftOut(int(i), steps[i], spots[i]);
                    script::ActivateAsTheWindowManagerDoes(steps[i], spots[i]);
                    continue;
                }
                if (!spots[i].sent)
                    continue;
                watch.Giving(int(i), steps[i], spots[i]);
                Spot spot = spots[i];
                if (script.TwoBatches() && i + 1 == script.second) {
                    // The command it starts, measured from its start to its end, as the scenario's.
                    const ShotAtStart start(scenario.anotherStartsOn);
                    const BoxWatch boxes;
                    QElapsedTimer took;
                    took.start();
                    script::Give(steps[i], spot, false);
                    RuleSettle();
                    if (qEnvironmentVariableIsSet("QV_HELD_TRACE"))
                        std::printf("  the command step %d started took %lld ms\n", int(i + 1), took.elapsed());
                    run.another = screen::Between(start.Shot(), screen::Take());
                    run.another.boxShown = boxes.Shown();
                } else {
                    script::Give(steps[i], spot, false);
                }
                watch.Given(int(i), steps[i], spots[i]);
            }
            if (next == steps.size())
                menus.AllGiven();
        };
        menus.NextRun(script.menuLeftUp, [&giveSteps] { giveSteps(&SpellingMenus::Up); });
        giveSteps([] { return true; });
        RuleSettle();
        run.deliveries = watch.Deliveries();
    }
    run.state = program_state::Now();
    CloseEverything();
    return run;
}

struct Verdict {
    QString cls;   // empty when the runs agree
    QString report;   // for a disagreement; the script, for an agreement
    bool secondBatchGiven = false;   // while a command the first batch started worked
    QString heldAgain;   // why the runs before the one judged held nothing; empty when the first did
    QString notComparable;   // for a script not comparable, the case that makes it so
};

// The class of a script that no try could give while its command worked: named, never a difference.
const QString kNotHeld = QStringLiteral("not held");

QString ClassOfDifference(const QStringList& differences)
{
    const QString first = differences.value(0);
    if (first.contains(QStringLiteral(" focus: ")))
        return QStringLiteral("K");
    if (first.contains(QStringLiteral("main question: ")))
        return QStringLiteral("X");
    if (first.contains(QStringLiteral("windows: ")))
        return QStringLiteral("W");
    if (first.contains(QStringLiteral("menu dropped down: ")))
        return QStringLiteral("M");
    if (first.contains(QStringLiteral("active window: ")))
        return QStringLiteral("A");
    return QStringLiteral("other");
}

QString Describe(const Script& script, const std::vector<Spot>& spots, const std::vector<oracle::Touch>& touched)
{
    const std::vector<Step>& steps = script.steps;
    QString text;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (script.TwoBatches() && i == script.second)
            text += script.secondBehindItsClick ? QStringLiteral("    right behind step %1, held with it:\n").arg(script.second)
                                                : QStringLiteral("    while the command step %1 started works:\n").arg(script.second);
        if (i == script.afterEnd && i < script.second)
            text += QStringLiteral("    once the command has ended:\n");
        text += QStringLiteral("    %1. %2").arg(i + 1).arg(steps[i].Describe());
        if (!spots[i].sent)
            text += QStringLiteral(" (nothing there: not given)");
        else if (steps[i].kind == script::Kind::Key)
            text += QStringLiteral(" (to ") + spots[i].window + QLatin1Char(')');
        if (touched[i] != oracle::Touch::None)
            text += QStringLiteral(" [touched: %1]").arg(QLatin1Char(oracle::ClassLetter(touched[i])));
        text += QLatin1Char('\n');
    }
    return text;
}

// Which steps a command's change touches: the first batch's, by the scenario's command; the
// second batch's, by the command that the first batch's last click started, or where it came
// right behind that click (and after that command's end), by the scenario's command too. A step
// given once the command has ended is held to nothing.
std::vector<oracle::Touch> TouchedByTheirCommands(const screen::Change& first, const screen::Change& second, const Script& script,
                                                  const std::vector<Spot>& spots, const std::vector<oracle::Delivery>& deliveries)
{
    const auto part = [&](const screen::Change& change, std::size_t from, std::size_t to) {
        return oracle::Touched(change, {script.steps.begin() + from, script.steps.begin() + to}, {spots.begin() + from, spots.begin() + to},
                               {deliveries.begin() + from, deliveries.begin() + to});
    };
    std::vector<oracle::Touch> touched;
    if (script.secondBehindItsClick) {
        touched = part(first, 0, script.steps.size());
    } else {
        touched = part(first, 0, script.afterEnd);
        touched.resize(script.second, oracle::Touch::None);
        const std::vector<oracle::Touch> later = part(second, script.second, script.steps.size());
        touched.insert(touched.end(), later.begin(), later.end());
    }
    // The rest of a drag whose press the change touched goes with it: for the program, the
    // button was never down.
    for (std::size_t i = 1; i < touched.size(); ++i) {
        const script::Kind kind = script.steps[i].kind;
        if ((kind == script::Kind::Move || kind == script::Kind::Release) && touched[i] == oracle::Touch::None)
            touched[i] = touched[i - 1];
    }
    return touched;
}

// Gives the script held and idle, the idle program without the steps the command's change
// touches. Which steps those are depends on where they go (a menu dropped down, the control a
// key reaches), read from the idle run, so the idle run is given again until it settles.
Verdict Judge(const HeldScenario& scenario, const Script& script, int seed, SpellingMenus& menus)
{
    const std::vector<Step>& steps = script.steps;
    menus.NextRun(false);
    const screen::Change& change = CommandAlone(scenario).change;
    // QV_HELD_DROPS=1 prints what the gate says it dropped: to find a fault, never to judge.
    if (qEnvironmentVariableIsSet("QV_HELD_DROPS")) {
        commands::WatchDrops([](const commands::Dropped& drop) {
            std::printf("  the gate dropped event %d (key %x) at %s, reason %d\n", drop.eventType, drop.key,
                        qPrintable(script::PathOf(drop.target)), int(drop.reason));
        });
    }
    const InputTrace trace;
    const Holding holding = HoldScript(scenario, script, WantedYield(seed, scenario), menus);
    const HeldRun& held = holding.run;
    const int atYield = holding.atYield;
    const bool secondBatchGiven = std::any_of(held.spots.begin() + std::ptrdiff_t(script.second), held.spots.end(),
                                              [](const Spot& spot) { return spot.sent; });
    const QString heldAgain = holding.again.join(QStringLiteral("; "));
    const auto verdict = [secondBatchGiven, &heldAgain](const QString& cls, const QString& report) {
        return Verdict{cls, report, secondBatchGiven, heldAgain, {}};
    };
    const auto notComparable = [secondBatchGiven, &heldAgain](const char* why, const QString& report) {
        return Verdict{QStringLiteral("not comparable"), report, secondBatchGiven, heldAgain, QString::fromLatin1(why)};
    };
    if (qEnvironmentVariableIsSet("QV_HELD_TRACE"))
        std::printf("  ---- the idle runs\n");
    commands::WatchDrops(nullptr);
    if (!held.yielded)
        return verdict(kNotHeld, QStringLiteral("seed %1, %2: given while the command worked in none of %3 tries: %4\n")
                                     .arg(seed).arg(QString::fromLatin1(scenario.name)).arg(kTries)
                                     .arg((holding.again + QStringList{WhyNotHeld(held, atYield)}).join(QStringLiteral("; "))));
    std::vector<bool> leftOut(steps.size(), false);
    std::vector<oracle::Delivery> deliveries(steps.size());
    std::vector<oracle::Touch> touched;
    IdleRun idle;
    // A round settles at least the steps up to the first it gave that the change touches.
    const int rounds = std::max(8, int(steps.size()) + 1);
    for (int round = 0; round < rounds; ++round) {
        idle = RunIdle(scenario, script, held.spots, leftOut, menus);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A step left out keeps where it went before, unless a menu up would take it now.
            if (idle.deliveries[i].known)
                deliveries[i] = idle.deliveries[i];
        }
        touched = TouchedByTheirCommands(change, idle.another, script, held.spots, deliveries);
        std::vector<bool> touchedNow(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            touchedNow[i] = touched[i] != oracle::Touch::None;
        if (qEnvironmentVariableIsSet("QV_HELD_TRACE")) {
            QString flags;
            for (const bool t : touchedNow)
                flags += t ? QLatin1Char('T') : QLatin1Char('.');
            std::printf("  round %d touched: %s\n", round + 1, qPrintable(flags));
        }
        if (touchedNow == leftOut)
            break;
        // A step given this round that the change touches went where the held program never let
        // it: what came after it met a program the held run never had, so where those went is
        // settled only in a round that leaves it out.
        std::size_t firstGivenTouched = 0;
        while (firstGivenTouched < steps.size() && !(touchedNow[firstGivenTouched] && !leftOut[firstGivenTouched]))
            ++firstGivenTouched;
        const std::size_t settled = std::min(firstGivenTouched + 1, steps.size());
        std::copy(touchedNow.begin(), touchedNow.begin() + std::ptrdiff_t(settled), leftOut.begin());
    }
    const QStringList differences = program_state::Differences(held.state, idle.state, "held", "idle");
    if (differences.isEmpty())
        return verdict({}, Describe(script, held.spots, touched));
    // The window manager activates a window the script's own input showed once it comes up: held,
    // after the clicks into other windows that were given before it came up; idle, before them.
    const bool onlyTheActiveWindowDiffers = std::all_of(differences.begin(), differences.end(), [](const QString& line) {
        return line.contains(QStringLiteral("active window: "));
    });
    int shownBy = -1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (leftOut[i])
            continue;
        if (shownBy >= 0 && held.spots[i].broughtForward && onlyTheActiveWindowDiffers)
            return notComparable("a window shown, held, after a click into another", QStringLiteral("seed %1: step %2 showed a window, and step %3 was a click that brought another forward before it came up (first difference: %4)\n")
                                                          .arg(seed).arg(shownBy + 1).arg(i + 1).arg(differences.value(0)));
        if (deliveries[i].showedAWindow)
            shownBy = int(i);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The window manager brings a clicked window forward unless a menu is down, which takes
        // the click: held, the menu came down only once Qt took the input before the click. So
        // too for a click the idle run leaves out, where only that bringing forward is left of it.
        const bool onlyItsWindowLeft = !leftOut[i] || onlyTheActiveWindowDiffers;
        if (onlyItsWindowLeft && held.spots[i].broughtForward && deliveries[i].inPopup)
            return notComparable("a click a menu took in the idle run", QStringLiteral("seed %1: step %2 was a click that brought its window forward, which a menu took in the idle run (first difference: %3)\n")
                                                          .arg(seed).arg(i + 1).arg(differences.value(0)));
        // The other way round: a click the user gave once the command had ended met a menu that
        // input given back had dropped down meanwhile, and the window manager never saw it; idle,
        // that menu had closed before the click.
        if (!leftOut[i] && i >= script.afterEnd && i < script.second && held.spots[i].menuDown && !deliveries[i].inPopup && onlyTheActiveWindowDiffers)
            return notComparable("a click after the end a menu given back took", QStringLiteral("seed %1: step %2 was a click given once the command had ended, which a menu given back took from the window manager (first difference: %3)\n")
                                                          .arg(seed).arg(i + 1).arg(differences.value(0)));
        if (!leftOut[i] && deliveries[i].typedToAClosedWindow)
            return notComparable("typed to a window closed", QStringLiteral("seed %1: step %2 was typed to a window an earlier step closed\n").arg(seed).arg(i + 1));
        if (!leftOut[i] && deliveries[i].aimedAtAMovedWindow)
            return notComparable("aimed at a window moved", QStringLiteral("seed %1: step %2 was aimed at a window an earlier step moved or resized\n").arg(seed).arg(i + 1));
        if (!leftOut[i] && deliveries[i].aimedAtAWindowShownAnew)
            return notComparable("aimed at a window shown anew", QStringLiteral("seed %1: step %2 was aimed at a window an earlier step closed and showed anew\n").arg(seed).arg(i + 1));
    }
    QString cls;
    for (const oracle::Touch touch : touched) {
        if (cls.isEmpty() && touch != oracle::Touch::None)
            cls = QString(QLatin1Char(oracle::ClassLetter(touch)));
    }
    if (cls.isEmpty())
        cls = ClassOfDifference(differences);
    const QString changed = change.Describe()
                            + (script.TwoBatches() ? QStringLiteral("; the command step %1 started changed: %2").arg(script.second).arg(idle.another.Describe()) : QString());
    const QString report = QStringLiteral("seed %1, given at its yield %2, %3 (the command changed: %4): class %5\n%6    first difference: %7\n")
                               .arg(seed)
                               .arg(atYield)
                               .arg(QString::fromLatin1(scenario.name), changed, cls,
                                    Describe(script, held.spots, touched), differences.mid(0, 6).join(QStringLiteral("\n      ")));
    return verdict(cls, report);
}

// The least pause after a click that starts a command, for the steps given right behind it: well
// past the end of the scenarios' commands that a click starts, even on a busy machine.
constexpr int kBehindTheClickMs = 250;
// The least pause before a step given once the command has ended after a click that may start a
// short command of its own (">>|"): where it came before that command's end, the program rightly
// holds it to that command, which the idle run, giving it after the end, cannot.
constexpr int kAfterAHeldClickMs = 150;

Script ScriptOf(int seed, const HeldScenario& scenario)
{
    std::mt19937 random(std::uint32_t(seed) * 7919u + 1u);
    Script script;
    script.steps = script::RandomSteps(scenario.vocabulary, random, 3 + int(random() % 6));
    std::vector<Step>& steps = script.steps;
    script.second = steps.size();
    // One script in three of a scenario that can start another command that yields ends its first
    // batch with that click and gives a second while it works. Drawn apart, so that the first
    // batch is the script it always was; not where the first batch already starts one.
    std::mt19937 again(std::uint32_t(seed) * 104729u + 7u);
    const auto starts = [&scenario](const Step& step) {
        return step.IsPress() && step.window == scenario.startsAnother->window && step.control == scenario.startsAnother->control;
    };
    if (scenario.startsAnother && again() % 3 == 0 && std::none_of(steps.begin(), steps.end(), starts)) {
        steps.push_back(*scenario.startsAnother);
        script.second = steps.size();
        for (const Step& step : script::RandomSteps(scenario.vocabulary, again, 2 + int(again() % 4)))
            steps.push_back(step);
    }
    script.afterEnd = script.second;
    // One script in two gets a shape drawn whole (script::Shape), drawn apart too, so that the
    // steps drawn one by one stay as they were: put among the first batch's steps, before the
    // click that starts another command; a gesture across the end ends a script of one batch.
    // One in two of the others gets one of the shapes that meet a command's edges, drawn apart
    // again, and one in two with a second batch gives it right behind its click.
    std::mt19937 shapes(std::uint32_t(seed) * 15485863u + 11u);
    std::mt19937 edges(std::uint32_t(seed) * 1299709u + 17u);
    std::optional<std::size_t> clickAfterADoubleClick;
    std::optional<script::Shape> shape;
    std::mt19937* drawing = &shapes;
    if (shapes() % 2 == 0) {
        shape = script::Shape(shapes() % script::kShapes);
        if (shape == script::Shape::DoubleClickAcrossTheEnd && script.TwoBatches())
            shape = script::Shape(shapes() % (script::kShapes - 1));
    } else if (edges() % 2 == 0) {
        drawing = &edges;
        const int shapes = script::kEdgeShapes - (script.TwoBatches() ? script::kEdgeShapesAcrossTheEnd : 0);
        shape = script::Shape(int(script::kFirstEdgeShape) + int(edges() % std::uint32_t(shapes)));
    }
    if (shape) {
        const script::Drawn drawn = script::ShapeSteps(*shape, scenario.vocabulary, *drawing);
        const std::size_t firstBatch = script.TwoBatches() ? script.second - 1 : script.second;
        const std::size_t at = drawn.afterEnd ? firstBatch : (*drawing)() % (firstBatch + 1);
        steps.insert(steps.begin() + std::ptrdiff_t(at), drawn.steps.begin(), drawn.steps.end());
        script.second += drawn.steps.size();
        script.afterEndAtTheSpotBefore = drawn.afterEnd && !drawn.steps.empty();
        script.afterEnd = script.afterEndAtTheSpotBefore ? at + *drawn.afterEnd : script.second;
        script.menuLeftUp = drawn.menuLeftUp && !drawn.steps.empty();
        script.shape = drawn.steps.empty() ? std::nullopt : shape;
        if (shape == script::Shape::DoubleClickThenClickInAField && drawn.steps.size() > 2)
            clickAfterADoubleClick = at + 2;
    }
    // The second batch right behind its click, the user's own pauses between: the command that
    // click starts ends in a few tens of milliseconds, so the first of them comes well after it,
    // held to the first command as the click was.
    if (script.TwoBatches() && edges() % 2 == 0) {
        script.secondBehindItsClick = true;
        if (steps[script.second].afterMs == real::kOnItsOwn)
            steps[script.second].afterMs = kBehindTheClickMs + int(edges() % 60);
    }
    // In one script in three of one batch, its last steps given once the command has ended, the
    // first within the double-click time of the held ones (unless a gesture times it); in one in
    // two with a double-click then a click in a field, from that click on, the double-click held.
    // Then the user's pauses. Drawn apart too.
    std::mt19937 timing(std::uint32_t(seed) * 2750159u + 13u);
    if (!script.TwoBatches() && script.afterEnd == script.second && clickAfterADoubleClick && timing() % 2 == 0) {
        script.afterEnd = *clickAfterADoubleClick;
    } else if (!script.TwoBatches() && script.afterEnd == script.second && steps.size() > 1 && timing() % 3 == 0 && !script.menuLeftUp) {
        script.afterEnd = steps.size() - std::min<std::size_t>(steps.size() - 1, 1 + timing() % 3);
        if (steps[script.afterEnd].afterMs == real::kOnItsOwn)
            steps[script.afterEnd].afterMs = std::max(script::QuickPause(timing), kAfterAHeldClickMs);
    }
    script::DrawPauses(steps, timing);
    // Once the command has ended, a step the user gave right after a click comes past the end of
    // the short command that click may start: the gate holds one due before that end to that
    // command, which the idle run, giving it after the end, cannot. A gesture's own pieces at
    // one spot keep their timing.
    for (std::size_t i = script.afterEnd + 1; !script.afterEndAtTheSpotBefore && i < script.second; ++i) {
        if (steps[i - 1].IsPress())
            steps[i].afterMs = std::max(steps[i].afterMs, kAfterAHeldClickMs);
    }
    // QV_HELD_FIRST_STEPS=n gives only the first n steps of a replayed script, to find the one at fault.
    if (const int first = EnvironmentNumber("QV_HELD_FIRST_STEPS", 0); first > 0 && first < int(steps.size())) {
        steps.resize(std::size_t(first));
        script.second = std::min(script.second, steps.size());
        script.afterEnd = std::min(script.afterEnd, steps.size());
    }
    return script;
}

// Runs `count` scripts from `first`; every disagreement is printed, and the count by class.
void RunSeeds(int first, int count)
{
    const int one = EnvironmentNumber("QV_HELD_SEED", -1);
    const int many = EnvironmentNumber("QV_HELD_SEQUENCES", -1);
    if (one >= 0 || many >= 0) {
        // Seeds of one's own choosing run in the first part alone.
        if (first != 0)
            GTEST_SKIP() << "QV_HELD_SEED or QV_HELD_SEQUENCES runs its seeds in the first part";
        first = one >= 0 ? one : first;
        count = many >= 0 ? many : 1;
    }
    std::map<QString, std::pair<int, int>> byClass;   // count, first seed
    int notComparable = 0;
    int secondBatches = 0;
    int heldAgain = 0;
    int notHeld = 0;
    std::map<QString, int> shapesMet;   // by the shape's name, in scripts held
    std::map<QString, int> notComparableBy;   // by case
    SpellingMenus menus;
    const FocusBackOnClose windowManager;
    for (int seed = first; seed < first + count; ++seed) {
        const std::vector<HeldScenario>& scenarios = HeldScenarios();
        const HeldScenario& scenario = scenarios[std::size_t(seed) % scenarios.size()];
        const Script script = ScriptOf(seed, scenario);
        if (qEnvironmentVariableIsSet("QV_HELD_LIST")) {
            std::printf("seed %d, %s: %s%s\n", seed, scenario.name, script.shape ? script::NameOf(*script.shape) : "no shape",
                        script.secondBehindItsClick ? ", a second batch right behind its click" : "");
            continue;
        }
        const Verdict verdict = Judge(scenario, script, seed, menus);
        secondBatches += verdict.secondBatchGiven ? 1 : 0;
        if (verdict.cls != kNotHeld && script.shape)
            ++shapesMet[QString::fromLatin1(script::NameOf(*script.shape))];
        if (verdict.cls != kNotHeld && verdict.secondBatchGiven && script.secondBehindItsClick)
            ++shapesMet[QStringLiteral("a second batch right behind its click")];
        if (!verdict.heldAgain.isEmpty() && verdict.cls != kNotHeld) {
            ++heldAgain;
            std::printf("held again: seed %d, %s: %s\n", seed, scenario.name, qPrintable(verdict.heldAgain));
        }
        if (one >= 0 && count == 1 && verdict.cls.isEmpty())
            std::printf("seed %d, %s: agree\n%s", seed, scenario.name, qPrintable(verdict.report));
        if (verdict.cls.isEmpty())
            continue;
        if (verdict.cls == QStringLiteral("not comparable")) {
            ++notComparable;
            ++notComparableBy[verdict.notComparable];
            std::printf("not comparable: %s", qPrintable(verdict.report));
            continue;
        }
        if (verdict.cls == kNotHeld) {
            ++notHeld;
            std::printf("not held: %s", qPrintable(verdict.report));
            continue;
        }
        std::printf("%s", qPrintable(verdict.report));
        std::fflush(stdout);   // a script that hangs still leaves the ones before it told
        auto& [times, firstSeed] = byClass.try_emplace(verdict.cls, 0, seed).first->second;
        ++times;
    }
    QString summary = QStringLiteral("%1 scripts from seed %2 (%3 differing only where the script's own input closed the window "
                                     "its keys went to, moved or showed anew the window a press was aimed at, brought down the menu that "
                                     "took a click in the idle run alone or in the held run alone, or showed a window that came up, held, after a click "
                                     "into another; %4 gave a second batch while a command the first started worked; %5 held only when "
                                     "run again, as their command ended before their input; %6 held in no try)")
                          .arg(count)
                          .arg(first)
                          .arg(notComparable)
                          .arg(secondBatches)
                          .arg(heldAgain)
                          .arg(notHeld);
    for (const auto& [cls, counted] : byClass)
        summary += QStringLiteral(", %1: %2 (first seed %3)").arg(cls).arg(counted.first).arg(counted.second);
    const auto counts = [](const std::map<QString, int>& by) {
        QStringList counted;
        for (const auto& [name, times] : by)
            counted << QStringLiteral("%1: %2").arg(name).arg(times);
        return counted.join(QStringLiteral("; "));
    };
    std::printf("%s\nnot comparable by case: %s\nshapes met: %s\n", qPrintable(summary), qPrintable(counts(notComparableBy)),
                qPrintable(counts(shapesMet)));
    std::fflush(stdout);
    EXPECT_TRUE(byClass.empty()) << summary.toStdString();
    // A script held in no try shows nothing either way; many of them, and the test shows too little.
    EXPECT_LE(notHeld * 10, count) << "too few scripts given while their command worked: " << summary.toStdString();
}

}  // namespace

// 500 scripts in parts of 25, so that they run side by side: each script waits out its pauses
// for the idle program, some seconds, and a part stays a few minutes.
constexpr int kScriptsPerPart = 25;
constexpr int kParts = 20;

class HeldAgainstIdleTest : public DrillTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeldAgainstIdleTest, HeldInputEndsWhereTheIdleProgramEnds)
{
    RunSeeds(GetParam(), kScriptsPerPart);
}

// Scripts beyond those 500 that once disagreed, each for a fault of its own: activations a yield
// passed by were kept out of their order; the second time the window system told of the window a
// closing menu gives back, it waited behind the input still to be given; and a held click at the
// spot a drag began went on with the drag's press as a quick series, though the drag had taken
// the pointer away, so the click after it was dropped as aimed elsewhere.
TEST_F(HeldAgainstIdleTest, ScriptsThatOnceDisagreedAgree)
{
    for (const int seed : {1076, 1108, 1880, 24321, 30238, 33189})
        RunSeeds(seed, 1);
}

INSTANTIATE_TEST_SUITE_P(Scripts, HeldAgainstIdleTest, ::testing::Range(0, kParts * kScriptsPerPart, kScriptsPerPart),
                         [](const ::testing::TestParamInfo<int>& first) {
                             return "From" + std::to_string(first.param) + "To" + std::to_string(first.param + kScriptsPerPart - 1);
                         });
