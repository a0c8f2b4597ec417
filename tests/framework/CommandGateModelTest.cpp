// The command gate against a reference model of its rule (GateModel.h): random sequences of real
// presses, releases, keys and close requests, given while commands work or on their own, to two
// plain windows whose commands yield, arm follow-ups, show windows and move their items on. The
// run must show what the model predicts: what acted and in what order, what reached the controls
// and what was dropped; no button stays drawn down once the mouse is up, and a release reaches
// only the control that got its press.
//
// A failing sequence is printed with its seed; QV_GATE_MODEL_SEED=<seed> runs that one alone, and
// QV_GATE_MODEL_ALL=1 prints every sequence that disagrees.

#include "framework/Framework.h"
#include "framework/GateModel.h"
#include "framework/WindowHost.h"
#include "support/RealInput.h"
#include "support/TestResponder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>

namespace gatemodel {

// The sequences the test runs: seeds kFirstSeed onwards.
constexpr unsigned kFirstSeed = 1;
constexpr int kSequences = 3000;
// A follow-up's period: within the gate's kFollowUpMs.
constexpr int kFollowUpPeriodMs = 5;

QStringList& Log()
{
    static QStringList log;
    return log;
}

// A window of the model: it shows an item, and has a button per command, a field and a timer.
class ModelWindow : public Window {
public:
    int item = 1;
    QList<PushButton*> buttons;   // in the order of Commands()
    TextField* txtTyped = nullptr;
    Timer* Timer1 = nullptr;

    QString SceneKey() const override { return QString::number(item); }
    // The moves act on no item; every other button and the field act on the item shown.
    bool ActsOnItem(const QString& name) const override
    {
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->Name() == name)
                return !Commands()[i].navigates;
        }
        return true;
    }

    void txtTyped_TextChange() { Log() << Typed(index_, txtTyped->Text()); }
    void Timer1_Action()
    {
        Log() << Started(index_, QStringLiteral("follow-up"), item);
        ++item;
    }
    // A close request is refused after a moment's work that shows the next item: the one command
    // that can come between a press and its release, and move on what the release meets.
    bool Event_CancelClose() override
    {
        Log() << Started(index_, QStringLiteral("close"), item);
        ++item;
        Application::Yield();
        Log() << Done(index_, QStringLiteral("close"));
        return true;
    }

protected:
    explicit ModelWindow(int index) : index_(index) {}

    void Layout() override
    {
        SetTitle(WindowName(index_));
        SetSize(400, 70);
        SetPosition(20, 40 + 160 * index_);
    }

    void CreateControls() override
    {
        for (const Command& command : Commands()) {
            auto* button = Add<PushButton>(QLatin1String(command.name), nullptr, 4 + 44 * int(buttons.size()), 8, 40, 20);
            button->Action = [this, &command] { run(command); };
            buttons << button;
        }
        txtTyped = Add<TextField>(QStringLiteral("txtTyped"), nullptr, 4, 40, 100, 22);
        QV_BIND(txtTyped, TextChange);
        Timer1 = Add<Timer>(QStringLiteral("Timer1"), nullptr, 0, 0, 0, 0);
        QV_BIND(Timer1, Action);
    }

private:
    void run(const Command& command);

    const int index_;
};

class frmModelA : public ModelWindow {
    QV_WINDOW(frmModelA)
protected:
    frmModelA() : ModelWindow(0) {}
};

class frmModelB : public ModelWindow {
    QV_WINDOW(frmModelB)
protected:
    frmModelB() : ModelWindow(1) {}
};

// A window a command shows and hides again.
class frmModelNote : public Window {
    QV_WINDOW(frmModelNote)
protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Note"));
        SetSize(200, 60);
        SetPosition(500, 40);
    }
};

void ModelWindow::run(const Command& command)
{
    const QString name = QLatin1String(command.name);
    Log() << Started(index_, name, item);
    for (Op op : command.ops) {
        switch (op) {
        case Op::Yield: Application::Yield(); break;
        case Op::ArmFollowUp:
            Timer1->SetPeriod(kFollowUpPeriodMs);
            Timer1->SetMode(Timer::ModeSingle);
            break;
        case Op::ShowNote:
            frmModelNote::instance()->Show();
            Application::Yield();
            frmModelNote::instance()->Hide();
            break;
        case Op::AskInBox: {
            Responder().QueueRealDialog();
            const real::ClickInDialog ok;
            Dialogs::MsgBox(QStringLiteral("Go on?"));
            break;
        }
        case Op::MoveOn: ++item; break;
        case Op::MoveBack: --item; break;
        case Op::ToggleAct: buttons[0]->SetEnabled(!buttons[0]->Enabled()); break;
        }
    }
    Log() << Done(index_, name);
}

namespace {

ModelWindow* modelWindow(int index)
{
    return index == 0 ? static_cast<ModelWindow*>(frmModelA::instance()) : frmModelB::instance();
}

// Records the input that reaches the model windows' controls (what the gate delivers, not what
// it holds), and a release that reaches a control whose press it did not deliver.
class Deliveries : public QObject {
public:
    Deliveries()
    {
        for (int w = 0; w < kWindows; ++w) {
            ModelWindow* window = modelWindow(w);
            names_[window->host()] = WindowName(w);
            names_[window->txtTyped->widget()] = FieldName(w);
            for (int c = 0; c < window->buttons.size(); ++c)
                names_[window->buttons[c]->widget()] = ButtonName(w, c);
        }
        qApp->installEventFilter(this);
    }
    ~Deliveries() override { qApp->removeEventFilter(this); }

    QStringList delivered;
    QStringList faults;

    void Clear()
    {
        delivered.clear();
        faults.clear();
        pressedAt_ = nullptr;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const auto name = names_.constFind(receiver);
        if (name == names_.cend())
            return false;
        // Qt passes a click on a disabled button by: for the user it is lost.
        const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick;
        if (mouse && !static_cast<QWidget*>(receiver)->isEnabled())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Qt gives the second press of a double-click as the double-click alone; one that
            // comes after the press belongs to it.
            if (event->type() == QEvent::MouseButtonPress || pressedAt_ != receiver)
                delivered << *name + QStringLiteral(" press");
            pressedAt_ = receiver;
            break;
        case QEvent::MouseButtonRelease:
            delivered << *name + QStringLiteral(" release");
            if (pressedAt_ != receiver)
                faults << QStringLiteral("a release without its press: at %1").arg(*name);
            pressedAt_ = nullptr;
            break;
        case QEvent::KeyPress: delivered << *name + QStringLiteral(" key"); break;
        case QEvent::KeyRelease: delivered << *name + QStringLiteral(" key up"); break;
        case QEvent::Close: delivered << *name + QStringLiteral(" close"); break;
        default: break;
        }
        return false;
    }

private:
    QHash<const QObject*, QString> names_;
    const QObject* pressedAt_ = nullptr;
};

struct Outcome {
    Trace trace;
    QStringList faults;
};

// Gives a sequence to the real windows as a user would, with the window system's stamps.
class RealRun {
public:
    explicit RealRun(Deliveries& deliveries) : deliveries_(deliveries) {}

    Outcome Give(const Sequence& sequence)
    {
        reset();
        Feed feed(sequence);
        bool inHook = false;
        Application::SetYieldHook([&] {
            if (inHook)
                return;
            inHook = true;
            for (const Step* step : feed.AtYield())
                give(*step);
            inHook = false;
        });
        while (const Step* step = feed.NextOnItsOwn()) {
            settle();
            give(*step);
        }
        settle();
        Application::SetYieldHook(nullptr);
        return {{Log(), deliveries_.delivered, {}}, deliveries_.faults + faults_};
    }

private:
    void reset()
    {
        for (int w = 0; w < kWindows; ++w) {
            ModelWindow* window = modelWindow(w);
            window->item = 1;
            window->buttons[0]->SetEnabled(true);
            // A button a disagreement left down is not counted again by the next sequence.
            for (PushButton* button : window->buttons)
                qobject_cast<QAbstractButton*>(button->widget())->setDown(false);
            window->txtTyped->SetText(QString());
            window->Timer1->SetMode(Timer::ModeOff);
        }
        if (frmModelNote::exists())
            frmModelNote::instance()->Hide();
        QCoreApplication::processEvents();
        Log().clear();
        deliveries_.Clear();
        faults_.clear();
        mouseDown_ = false;
        given_ = 0;
    }

    void give(const Step& step)
    {
        ++given_;
        ModelWindow* window = modelWindow(step.window);
        switch (step.kind) {
        // The mouse is down or up from here on, whatever the input leads to meanwhile.
        case Kind::Press:
            mouseDown_ = true;
            real::Press(window->buttons[step.command]->widget(), step.afterMs);
            break;
        case Kind::Release:
            mouseDown_ = false;
            real::Release(window->buttons[step.command]->widget());
            break;
        case Kind::Key: QTest::keyClick(window->txtTyped->widget(), Qt::Key_X); break;
        case Kind::Close: real::CloseBox(window); break;
        }
    }

    // Lets the follow-ups armed so far run, then checks that no button is drawn down while the
    // mouse is up.
    void settle()
    {
        const auto pending = [] {
            QCoreApplication::processEvents();
            for (int w = 0; w < kWindows; ++w) {
                if (modelWindow(w)->Timer1->Mode() != Timer::ModeOff)
                    return true;
            }
            return false;
        };
        const QDeadlineTimer deadline(1000);
        while (pending() && !deadline.hasExpired())
            QTest::qWait(1);
        if (pending())
            faults_ << QStringLiteral("a follow-up never ran: after step %1").arg(given_);
        if (mouseDown_)
            return;
        for (int w = 0; w < kWindows; ++w) {
            const QList<PushButton*>& buttons = modelWindow(w)->buttons;
            for (int c = 0; c < buttons.size(); ++c) {
                if (qobject_cast<QAbstractButton*>(buttons[c]->widget())->isDown())
                    faults_ << QStringLiteral("a button drawn down with the mouse up: %1 after step %2").arg(ButtonName(w, c)).arg(given_);
            }
        }
    }

    Deliveries& deliveries_;
    QStringList faults_;
    bool mouseDown_ = false;
    int given_ = 0;
};

QString lines(const QStringList& list)
{
    return list.isEmpty() ? QStringLiteral("    (none)") : QStringLiteral("    ") + list.join(QStringLiteral("\n    "));
}

// The kinds of disagreement between the run and the model; none when they agree.
QStringList disagreements(const Outcome& run, const Trace& model)
{
    QStringList kinds;
    if (run.trace.log != model.log)
        kinds << QStringLiteral("what acted");
    if (run.trace.delivered != model.delivered)
        kinds << QStringLiteral("what reached the controls");
    for (const QString& fault : run.faults) {
        const QString kind = fault.section(QStringLiteral(": "), 0, 0);
        if (!kinds.contains(kind))
            kinds << kind;
    }
    return kinds;
}

QString report(unsigned seed, const Sequence& sequence, const Outcome& run, const Trace& model)
{
    return QStringLiteral("seed %1 (QV_GATE_MODEL_SEED=%1 replays it):\n%2\n  acted:\n%3\n  the model says:\n%4\n"
                          "  reached the controls:\n%5\n  the model says:\n%6\n  the model dropped:\n%7\n  faults:\n%8")
        .arg(seed)
        .arg(Describe(sequence), lines(run.trace.log), lines(model.log), lines(run.trace.delivered),
             lines(model.delivered), lines(model.dropped), lines(run.faults));
}

}  // namespace

TEST(CommandGateModel, RandomInputMeetsTheRule)
{
    for (int w = 0; w < kWindows; ++w)
        modelWindow(w)->Show();
    ASSERT_NE(real::CentreOnScreen(modelWindow(0)->buttons[0]), real::CentreOnScreen(modelWindow(1)->buttons[0]))
        << "the windows must not lie over each other: their buttons would share a spot";
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    QList<unsigned> seeds;
    if (const QByteArray replay = qgetenv("QV_GATE_MODEL_SEED"); !replay.isEmpty()) {
        seeds << replay.toUInt();
    } else {
        for (int i = 0; i < kSequences; ++i)
            seeds << kFirstSeed + unsigned(i);
    }
    Deliveries deliveries;
    RealRun realRun(deliveries);
    QMap<QString, int> kinds;
    QList<unsigned> failing;
    for (unsigned seed : seeds) {
        const Sequence sequence = Generate(seed, interval);
        const Outcome run = realRun.Give(sequence);
        const Trace model = Predict(sequence, interval);
        const QStringList found = disagreements(run, model);
        if (seeds.size() == 1)
            std::cout << report(seed, sequence, run, model).toStdString() << std::endl;
        if (found.isEmpty())
            continue;
        failing << seed;
        for (const QString& kind : found)
            ++kinds[kind];
        if (qEnvironmentVariableIsSet("QV_GATE_MODEL_ALL"))
            std::cout << report(seed, sequence, run, model).toStdString() << std::endl;
        if (failing.size() <= 3)
            ADD_FAILURE() << report(seed, sequence, run, model).toStdString();
    }
    QStringList summary;
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        summary << QStringLiteral("%1: %2").arg(kind.key()).arg(kind.value());
    EXPECT_TRUE(failing.isEmpty()) << failing.size() << " of " << seeds.size() << " sequences disagree with the model"
                                   << (failing.isEmpty() ? "" : QStringLiteral(", the first at seed %1").arg(failing.first()).toStdString())
                                   << "; sequences showing each kind: " << summary.join(QStringLiteral(", ")).toStdString();
}

}  // namespace gatemodel
