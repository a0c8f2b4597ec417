/*
 * Builds repeatable random sequences of input to two windows and works out, with no real window,
 * which inputs should take effect and what should be logged. Generate makes the steps from a seed;
 * Predict plays them through a Model, which draws them from a Feed one at a time, or in groups
 * when a running command yields. Input that comes during a command is held together with what it
 * was aimed at, and judged once the command and its follow-up have ended.
 */
#include "framework/GateModel.h"

#include <deque>
#include <optional>
#include <random>
#include <utility>

namespace gatemodel {

// Position carries meaning: index 0 is the button that ToggleAct switches on and off, and the last
// entry is the one AskInBoxCommand returns, so a new command belongs between them.
const std::vector<Command>& Commands()
{
    static const std::vector<Command> commands = {
        {"cmdAct", false, {}},
        {"cmdWalk", false, {Op::Yield, Op::Yield}},
        {"cmdArm", false, {Op::ArmFollowUp}},
        {"cmdNote", false, {Op::ShowNote}},
        {"cmdMove", false, {Op::MoveOn, Op::Yield}},
        {"cmdNext", true, {Op::MoveOn, Op::ArmFollowUp}},
        {"cmdBack", true, {Op::MoveBack, Op::Yield}},
        {"cmdLock", false, {Op::ToggleAct, Op::Yield}},
        {"cmdAsk", false, {Op::AskInBox}},
    };
    return commands;
}

// With nine commands this is 8. Generate also uses it as a bound: pick(8) gives 0 to 7, every
// command but this one.
int AskInBoxCommand()
{
    return int(Commands().size()) - 1;
}

QString WindowName(int window)
{
    return window == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

QString ButtonName(int window, int command)
{
    return WindowName(window) + QLatin1Char('.') + QLatin1String(Commands()[command].name);
}

QString FieldName(int window)
{
    return WindowName(window) + QStringLiteral(".txtTyped");
}

QString Started(int window, const QString& what, int item)
{
    return QStringLiteral("%1.%2 %3").arg(WindowName(window), what).arg(item);
}

QString Done(int window, const QString& what)
{
    return QStringLiteral("%1.%2 done").arg(WindowName(window), what);
}

QString Typed(int window, const QString& text)
{
    return QStringLiteral("%1.typed %2").arg(WindowName(window), text);
}

// ---- Sequences

namespace {

constexpr int kOnItsOwnMs = 1000;

const char* whenName(When when)
{
    switch (when) {
    case When::OnItsOwn: return "on its own";
    case When::AtYield: return "at a yield";
    case When::WithPrevious: return "with the one before";
    }
    return "";
}

QString describe(const Step& step)
{
    QString what;
    switch (step.kind) {
    case Kind::Press: what = QStringLiteral("press %1 +%2ms").arg(ButtonName(step.window, step.command)).arg(step.afterMs); break;
    case Kind::Release: what = QStringLiteral("release %1").arg(ButtonName(step.window, step.command)); break;
    case Kind::Key: what = QStringLiteral("key x into %1").arg(FieldName(step.window)); break;
    case Kind::Close: what = QStringLiteral("close request to %1").arg(WindowName(step.window)); break;
    }
    return what + QStringLiteral(", ") + QLatin1String(whenName(step.when));
}

}  // namespace

// The same seed and interval give the same steps: the C++ standard fixes the engine's output, and
// plain remainders avoid the library's distributions, which may differ between implementations.
// Adding or moving a draw changes what a seed stands for. The interval must be at least 2, or pick
// would divide by zero.
Sequence Generate(unsigned seed, int doubleClickIntervalMs)
{
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const auto chance = [&](int percent) { return pick(100) < percent; };
    const auto when = [&] {
        const int r = pick(100);
        return r < 40 ? When::OnItsOwn : r < 80 ? When::AtYield : When::WithPrevious;
    };
    const auto keyOrClose = [&] {
        Step step{chance(60) ? Kind::Key : Kind::Close, pick(kWindows)};
        step.when = when();
        return step;
    };

    Sequence sequence;
    std::optional<Step> lastPress;
    // Three to nine inputs. A press also brings its release and sometimes a step between them, so
    // there can be up to 27 steps.
    const int inputs = 3 + pick(7);
    for (int i = 0; i < inputs; ++i) {
        if (!chance(75)) {
            sequence.push_back(keyOrClose());
            continue;
        }
        Step press;
        if (lastPress && chance(40)) {
            press = *lastPress;
        } else {
            press.window = pick(kWindows);
            // The box takes a real click of its own, which is slower: seldom.
            press.command = chance(4) ? AskInBoxCommand() : pick(AskInBoxCommand());
        }
        const bool sameSpot = lastPress && lastPress->window == press.window && lastPress->command == press.command;
        // With an interval of 400, a quick repeat comes 80 to 279 ms after the press before,
        // inside the double-click time; the others wait 500 to 1499 ms and so start a new series.
        press.afterMs = sameSpot && chance(70) ? doubleClickIntervalMs / 5 + pick(doubleClickIntervalMs / 2)
                                               : doubleClickIntervalMs + 100 + pick(kOnItsOwnMs);
        press.when = when();
        sequence.push_back(press);
        lastPress = press;
        if (chance(15))
            sequence.push_back(keyOrClose());
        Step release = press;
        release.kind = Kind::Release;
        release.afterMs = 0;
        release.when = chance(70) ? When::WithPrevious : when();
        sequence.push_back(release);
    }
    return sequence;
}

QString Describe(const Sequence& sequence)
{
    QStringList lines;
    for (const Step& step : sequence)
        lines << QStringLiteral("  %1. %2").arg(lines.size() + 1).arg(describe(step));
    return lines.join(QLatin1Char('\n'));
}

// Takes the next step whatever its When says, so one meant for a yield is still played if no
// command yields first. Null ends the run.
const Step* Feed::NextOnItsOwn()
{
    return next_ < sequence_.size() ? &sequence_[next_++] : nullptr;
}

// Takes nothing unless the next step waits for a yield. Given AtYield, WithPrevious, AtYield, it
// hands out the first two and leaves the third for a later yield or its own turn.
std::vector<const Step*> Feed::AtYield()
{
    std::vector<const Step*> given;
    if (next_ >= sequence_.size() || sequence_[next_].when != When::AtYield)
        return given;
    do {
        given.push_back(&sequence_[next_++]);
    } while (next_ < sequence_.size() && sequence_[next_].when == When::WithPrevious);
    return given;
}

// ---- The model

namespace {

// What an input is aimed at, taken when it begins: how many windows were shown or closed so far, and the
// item its own window showed (the one it showed when the working command began, if one worked).
struct Aim {
    int shown = 0;
    int item = 0;
};

// Indexes kVerdicts, so both must keep the same order.
enum class Verdict { Delivered, Gone, WindowShown, ItemMoved, PressDropped };

const char* const kVerdicts[] = {"delivered", "its control is disabled", "a window was shown or closed since it began",
                                 "its window shows another item", "its press was dropped"};

// Input that came while a command worked. Aim and reachability are taken on arrival, as both may
// have changed by the time it is acted on.
struct Held {
    Step step;
    Aim aim;
    bool reachable;   // its control took input when it came
};

class Model {
public:
    Model(const Sequence& sequence, int doubleClickIntervalMs)
        : feed_(sequence)
        , doubleClickIntervalMs_(doubleClickIntervalMs)
    {
    }

    Trace Run()
    {
        while (const Step* step = feed_.NextOnItsOwn())
            arrive(*step);
        return trace_;
    }

private:
    // The rule's table, first row that applies.
    Verdict judge(const Aim& aim, int window, bool navigates, bool reachable) const
    {
        if (!reachable)
            return Verdict::Gone;
        if (shown_ > aim.shown)
            return Verdict::WindowShown;
        // Compares items and does not count moves: a window that went on and back to the aimed
        // item passes. Navigating commands skip this row but not the two above.
        if (item_[window] != aim.item && !navigates)
            return Verdict::ItemMoved;
        return Verdict::Delivered;
    }

    // Only command 0 can be disabled; keys, close requests and the other buttons always count as
    // reachable.
    bool reachable(const Step& step) const
    {
        const bool isButton = step.kind == Kind::Press || step.kind == Kind::Release;
        return !isButton || step.command != 0 || actEnabled_[step.window];
    }

    bool navigates(const Step& step) const
    {
        const bool isButton = step.kind == Kind::Press || step.kind == Kind::Release;
        return isButton && Commands()[step.command].navigates;
    }

    // A press goes on its series when it is at the same button as the press before, within the
    // double-click time; the series is aimed at what its first press was aimed at.
    Aim aimOfPress(const Step& press, const Aim& now)
    {
        // The time is checked from press to press, so a long run of quick clicks stays one series.
        // If cmdMove takes item 1 to 2, a quick second press is still aimed at 1 and gets dropped.
        const bool goesOn = lastPress_ && lastPress_->window == press.window && lastPress_->command == press.command
            && press.afterMs <= doubleClickIntervalMs_;
        if (!goesOn)
            seriesAim_ = now;
        lastPress_ = press;
        return seriesAim_;
    }

    void arrive(const Step& step)
    {
        // Qt takes the window system's close requests to a window one at a time: one that comes
        // while the window handles the one before never reaches the gate.
        if (step.kind == Kind::Close && closing_[step.window])
            return;
        // While a command works, input is aimed at the item shown when it began. If cmdMove goes
        // from 1 to 2 and yields, a key arriving then is aimed at 1 and later dropped.
        Aim aim{shown_, working_ > 0 ? itemAtStart_[step.window] : item_[step.window]};
        // Series are settled on arrival, before any holding, so held presses are timed in the
        // order they came.
        if (step.kind == Kind::Press)
            aim = aimOfPress(step, aim);
        if (working_ > 0) {
            held_.push_back({step, aim, reachable(step)});
            return;
        }
        const bool closing = step.kind == Kind::Close;
        // Stays set throughout act, which covers the delivery of held steps too; steps of other
        // kinds leave the flag as it was.
        closing_[step.window] |= closing;
        act(step, aim, reachable(step));
        closing_[step.window] &= !closing;
    }

    void act(const Step& step, const Aim& aim, bool reachableWhenItCame)
    {
        const int w = step.window;
        // A button must be enabled both on arrival and now, so enabling it while the input is held
        // does not bring that input back.
        const bool reachableNow = reachableWhenItCame && reachable(step);
        switch (step.kind) {
        case Kind::Close:
            // Never judged: delivered after the command; the window moves on and refuses it.
            trace_.delivered << WindowName(w) + QStringLiteral(" close");
            closeRequested(w);
            break;
        case Kind::Key:
            if (delivered(FieldName(w) + QStringLiteral(" key"), judge(aim, w, false, reachableNow))) {
                trace_.delivered << FieldName(w) + QStringLiteral(" key up");
                typed_[w] += QLatin1Char('x');
                trace_.log << Typed(w, typed_[w]);
            }
            break;
        case Kind::Press:
            pressed_ = {aim, delivered(ButtonName(w, step.command) + QStringLiteral(" press"),
                                       judge(aim, w, navigates(step), reachableNow))};
            break;
        case Kind::Release: {
            // Follows its press: judged again with the press's aim, so a click never acts on
            // what changed between its press and its release.
            const Pressed press = std::exchange(pressed_, {});
            // The command runs on the release, not the press. If cmdAct is pressed at item 1 and a
            // close request then moves the window to 2, the release is dropped and nothing runs.
            if (delivered(ButtonName(w, step.command) + QStringLiteral(" release"),
                          press.delivered ? judge(press.aim, w, navigates(step), reachableNow) : Verdict::PressDropped))
                run(w, step.command);
            break;
        }
        }
    }

    bool delivered(const QString& input, Verdict verdict)
    {
        if (verdict == Verdict::Delivered)
            trace_.delivered << input;
        else
            trace_.dropped << input + QStringLiteral(": ") + QLatin1String(kVerdicts[int(verdict)]);
        return verdict == Verdict::Delivered;
    }

    // Only the outermost command records the items; a nested one would overwrite what held input
    // is aimed at.
    void begin()
    {
        if (working_++ == 0) {
            for (int w = 0; w < kWindows; ++w)
                itemAtStart_[w] = item_[w];
        }
    }

    // When the last command ends, its follow-up runs, then what was held, in the order it came.
    void end()
    {
        if (--working_ > 0)
            return;
        runFollowUps();
        // Commands run from the loop below end here as well. They leave the queue to that loop,
        // which keeps the order of arrival and also picks up steps added meanwhile.
        if (delivering_)
            return;
        delivering_ = true;
        while (!held_.empty()) {
            const Held next = held_.front();
            held_.pop_front();
            runFollowUps();
            act(next.step, next.aim, next.reachable);
        }
        delivering_ = false;
    }

    // Called only between begin and end, so a step arriving here is held, or ignored if it repeats
    // a close in progress; none acts at once.
    void yield()
    {
        for (const Step* step : feed_.AtYield())
            arrive(*step);
    }

    void run(int w, int command)
    {
        const QString name = QLatin1String(Commands()[command].name);
        begin();
        trace_.log << Started(w, name, item_[w]);
        for (Op op : Commands()[command].ops) {
            switch (op) {
            case Op::Yield: yield(); break;
            case Op::ArmFollowUp: followUp_[w] = true; break;
            case Op::ShowNote:
                // Raised on both sides of the yield so that input aimed at the note goes stale
                // too: a key that comes with the count at 1 is judged against 2 and dropped.
                ++shown_;
                yield();
                ++shown_;   // it closes again: a window that goes counts as one that comes
                break;
            case Op::AskInBox:
                shown_ += 2;   // shown and closed
                lastPress_.reset();   // the click in the box is a press elsewhere
                break;
            case Op::MoveOn: ++item_[w]; break;
            case Op::MoveBack: --item_[w]; break;
            case Op::ToggleAct: actEnabled_[w] = !actEnabled_[w]; break;
            }
        }
        // Logged before end, so follow-ups and held input appear after it.
        trace_.log << Done(w, name);
        end();
    }

    void closeRequested(int w)
    {
        begin();
        trace_.log << Started(w, QStringLiteral("close"), item_[w]);
        ++item_[w];
        yield();
        trace_.log << Done(w, QStringLiteral("close"));
        end();
    }

    // A follow-up is a command of its own; it delivers nothing held from inside itself.
    void runFollowUps()
    {
        // Follow-ups run in window order, whatever order they were armed in, and arming twice
        // beforehand gives just one. Each moves its window on, so held input aimed at the earlier
        // item is then dropped unless it navigates.
        for (int w = 0; w < kWindows; ++w) {
            if (!followUp_[w])
                continue;
            followUp_[w] = false;
            ++working_;
            trace_.log << Started(w, QStringLiteral("follow-up"), item_[w]);
            ++item_[w];
            --working_;
        }
    }

    struct Pressed {
        Aim aim;
        bool delivered = false;
    };

    Feed feed_;
    const int doubleClickIntervalMs_;
    Trace trace_;
    int item_[kWindows] = {1, 1};
    bool actEnabled_[kWindows] = {true, true};
    bool followUp_[kWindows] = {false, false};
    bool closing_[kWindows] = {false, false};
    QString typed_[kWindows];
    int shown_ = 0;
    int working_ = 0;
    int itemAtStart_[kWindows] = {1, 1};
    bool delivering_ = false;
    std::deque<Held> held_;
    std::optional<Step> lastPress_;
    Aim seriesAim_;
    // One slot serves both windows, because Generate puts each release before the next press.
    Pressed pressed_;
};

}  // namespace

Trace Predict(const Sequence& sequence, int doubleClickIntervalMs)
{
    return Model(sequence, doubleClickIntervalMs).Run();
}

}  // namespace gatemodel
