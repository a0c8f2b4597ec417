// One command at a time: what the user does while a command yields between the rows it walks
// waits until the command has returned, and then comes in the order it was given.

#include "framework/CommandGate.h"
#include "framework/Framework.h"
#include "framework/ProgramClock.h"
#include "framework/UserPace.h"
#include "framework/WindowHost.h"
#include "support/InputAtYield.h"
#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/TestResponder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

namespace {

class frmBusy : public Window {
    QV_WINDOW(frmBusy)
public:
    PushButton* cmdWalk = nullptr;
    PushButton* cmdNext = nullptr;
    PushButton* cmdOff = nullptr;
    PushButton* cmdAsk = nullptr;
    PushButton* cmdCount = nullptr;
    PushButton* cmdLate = nullptr;
    TextField* txtTyped = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;

    QStringList log;
    QString shown = QStringLiteral("page 1");   // what the window shows: its scene key
    // The log of the window last deleted: a close request given back closes it on a pass of the
    // loop before the test reads its log.
    static QStringList& LogOfTheLastDeleted()
    {
        static QStringList last;
        return last;
    }
    ~frmBusy() override { LogOfTheLastDeleted() = log; }
    bool keepOpen = false;                        // whether it refuses a close request
    int countMs = 0;                              // how long "Count" works at the least
    qint64 countTook = 0;                         // how long it worked, by the machine's clock

    // Three rows with a yield after each, as a walk over a record set does.
    void cmdWalk_Action()
    {
        log << QStringLiteral("walk");
        for (int row = 1; row <= 3; ++row) {
            Application::Yield();
            log << QStringLiteral("row %1").arg(row);
        }
        log << QStringLiteral("walked, typed '%1'").arg(txtTyped->Text());
    }
    void cmdNext_Action() { log << QStringLiteral("next"); }
    // Moves on to another page, then asks the user.
    void cmdAsk_Action()
    {
        shown = QStringLiteral("page 2");
        Dialogs::MsgBox(QStringLiteral("Go on?"));
        log << QStringLiteral("answered");
    }
    QString SceneKey() const override { return shown; }
    // Shows another page while it walks, and the first one again at its end.
    void WalkPages()
    {
        shown = QStringLiteral("page 2");
        for (int row = 1; row <= 2; ++row)
            Application::Yield();
        shown = QStringLiteral("page 1");
        log << QStringLiteral("walked pages");
    }
    void cmdOff_Action() { log << QStringLiteral("off"); }
    // Shows "Late", then works a while, yielding as it goes.
    void cmdCount_Action()
    {
        log << QStringLiteral("count");
        cmdLate->SetVisible(true);
        QElapsedTimer took;
        took.start();
        while (took.elapsed() < countMs) {
            Application::Yield();
            QThread::msleep(10);
        }
        countTook = took.elapsed();
        log << QStringLiteral("counted");
    }
    void cmdLate_Action() { log << QStringLiteral("late"); }
    void Timer1_Action() { log << QStringLiteral("single"); }
    void Timer2_Action()
    {
        if (!log.endsWith(QStringLiteral("tick")))
            log << QStringLiteral("tick");
    }
    bool Event_CancelClose() override
    {
        log << QStringLiteral("close");
        return keepOpen;
    }

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Busy"));
        SetSize(400, 200);
    }

    void CreateControls() override
    {
        cmdWalk = Add<PushButton>(QStringLiteral("cmdWalk"), nullptr, 10, 10, 80, 20);
        QV_BIND(cmdWalk, Action);
        cmdNext = Add<PushButton>(QStringLiteral("cmdNext"), nullptr, 100, 10, 80, 20);
        QV_BIND(cmdNext, Action);
        cmdOff = Add<PushButton>(QStringLiteral("cmdOff"), nullptr, 190, 10, 80, 20);
        cmdOff->SetEnabled(false);
        QV_BIND(cmdOff, Action);
        cmdAsk = Add<PushButton>(QStringLiteral("cmdAsk"), nullptr, 280, 10, 80, 20);
        QV_BIND(cmdAsk, Action);
        cmdCount = Add<PushButton>(QStringLiteral("cmdCount"), nullptr, 10, 90, 80, 20);
        QV_BIND(cmdCount, Action);
        cmdLate = Add<PushButton>(QStringLiteral("cmdLate"), nullptr, 100, 90, 80, 20);
        cmdLate->SetVisible(false);
        QV_BIND(cmdLate, Action);
        txtTyped = Add<TextField>(QStringLiteral("txtTyped"), nullptr, 10, 50, 200, 22);
        Timer1 = Add<Timer>(QStringLiteral("Timer1"), nullptr, 0, 0, 0, 0);
        QV_BIND(Timer1, Action);
        Timer2 = Add<Timer>(QStringLiteral("Timer2"), nullptr, 0, 0, 0, 0);
        QV_BIND(Timer2, Action);
    }
};

const QStringList kOneWalk = {"walk", "row 1", "row 2", "row 3", "walked, typed ''"};

// A window beside the busy one. Closing it, the window manager gives the focus to `focusBackTo`;
// the program then works on longer than the user paused before the next key, as on a busy machine.
class frmAside : public Window {
    QV_WINDOW(frmAside)
public:
    static constexpr int kWorksOnMs = 150;
    PushButton* cmdClose = nullptr;
    QPointer<QWidget> focusBackTo;

    void cmdClose_Action()
    {
        Close();
        if (focusBackTo)
            QWindowSystemInterface::handleWindowActivated(focusBackTo->windowHandle(), Qt::ActiveWindowFocusReason);
        QThread::msleep(kWorksOnMs);
    }

protected:
    void Layout() override
    {
        SetTitle(QStringLiteral("Aside"));
        SetSize(200, 100);
    }
    void CreateControls() override
    {
        cmdClose = Add<PushButton>(QStringLiteral("cmdClose"), nullptr, 10, 10, 80, 20);
        QV_BIND(cmdClose, Action);
    }
};

}  // namespace

TEST(OneCommandAtATime, InputDuringAYieldWaitsAndComesAfterInOrder)
{
    struct Case {
        const char* name;
        std::function<void(frmBusy*)> input;
        QStringList log;   // after the walk and what waited
    };
    const Case cases[] = {
        {"a click on another button", [](frmBusy* w) { Click(w->cmdNext); }, kOneWalk + QStringList{"next"}},
        {"two clicks, kept in order",
         [](frmBusy* w) {
             Click(w->cmdNext);
             real::Key(w->txtTyped->widget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
             Click(w->cmdNext);
         },
         kOneWalk + QStringList{"next", "next"}},
        {"the same button again", [](frmBusy* w) { Click(w->cmdWalk); }, kOneWalk + kOneWalk},
        {"a double-click on the same button: two more walks, one after the other",
         [](frmBusy* w) { DoubleClick(w->cmdWalk); }, kOneWalk + kOneWalk + kOneWalk},
        {"a key typed into a field: not there until the walk is over",
         [](frmBusy* w) {
             real::Click(w->txtTyped);
             real::Key(w->txtTyped->widget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
         }, kOneWalk},
        {"a request to close the window", [](frmBusy* w) { real::CloseBox(w); }, kOneWalk + QStringList{"close"}},
        {"a click on a disabled button: lost, as always", [](frmBusy* w) { Click(w->cmdOff); }, kOneWalk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmBusy* w = frmBusy::instance();
        const QPointer<frmBusy> alive(w);
        QStringList log;
        {
            const InputAtYield input([&] { c.input(w); });
            Click(w->cmdWalk);
            EXPECT_TRUE(input.Sent());
            log = alive ? w->log : frmBusy::LogOfTheLastDeleted();
        }
        EXPECT_EQ(log.join(QStringLiteral(", ")), c.log.join(QStringLiteral(", ")));
        if (alive && !w->IsClosed())
            w->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmBusy* w = frmBusy::instance();
    {
        const InputAtYield input([&] {
            real::Click(w->txtTyped);
            real::Key(w->txtTyped->widget(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        });
        Click(w->cmdWalk);
    }
    EXPECT_EQ(w->txtTyped->Text(), QStringLiteral("x")) << "typed once the walk was over";
}

// Held input is given back at the user's pace; once input comes when it is due, the catching up
// is over and input goes as it comes, even where its stamps say the user paused longer than the
// program took to take it (the program was busy when the input before it came).
TEST(OneCommandAtATime, OnceHeldInputIsCaughtUpInputGoesAsItComes)
{
    frmBusy* w = frmBusy::instance();
    {
        const InputAtYield input([&] { real::Click(w->cmdNext); });
        Click(w->cmdWalk);
        ASSERT_TRUE(input.Sent());
    }
    ASSERT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); }));
    // Due whatever the pace: longer after the last piece than any pause the pace keeps.
    real::Wait(int(UserPace::LongestPauseMs()) + 100);
    // Pressed and let go as the user does it, each when it is due.
    real::Press(w->cmdNext->widget());
    real::Wait(100);
    real::Release(w->cmdNext->widget());
    ASSERT_FALSE(commands::HeldInputWaits());
    w->log.clear();
    {
        const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
        real::Pause(400);
        real::Click(w->cmdNext);
        EXPECT_FALSE(commands::HeldInputWaits()) << "a click after the catching up was kept";
        EXPECT_EQ(w->log, QStringList{"next"});
    }
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// While the walk works the user clicks "Count", and "Late" long after: longer after than "Count"
// works, whether the click on "Late" comes while "Count" works (it started late, given back once
// the walk was over) or waits behind the click on "Count". Given after the walk, the click would
// have met "Count" done, "Late" shown: it acts.
TEST(OneCommandAtATime, AClickGivenAfterAHeldClicksCommandWouldHaveEndedActs)
{
    const struct {
        const char* name;
        bool whileCountWorks;
    } rows[] = {
        {"given while Count works", true},
        {"given before Count starts, behind the click on it", false},
    };
    // Longer than the pace gives a pause whole: the click behind comes due while Count works.
    const int countMs = int(UserPace::LongestPauseMs()) + 200;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bool shown = false;
        // A busy machine may work longer than the user paused: that try shows nothing, and the
        // next pauses longer.
        for (int pauseMs = 4 * countMs; pauseMs <= 64 * countMs && !shown; pauseMs *= 2) {
            frmBusy* w = frmBusy::instance();
            w->countMs = countMs;
            const auto clickLate = [w, pauseMs] {
                const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
                real::Pause(pauseMs);
                real::Click(w->cmdLate);
            };
            {
                InputAtYield input([&] {
                    real::Click(w->cmdCount);
                    if (!row.whileCountWorks)
                        clickLate();
                });
                if (row.whileCountWorks)
                    input.Then([w] { return w->log.contains(QStringLiteral("count")); }, clickLate);
                Click(w->cmdWalk);
                ASSERT_TRUE(patience::WaitFor([w] { return w->log.contains(QStringLiteral("counted")) && !commands::HeldInputWaits(); }));
                ASSERT_TRUE(input.SentAll());
            }
            shown = w->countTook < pauseMs;
            if (shown) {
                EXPECT_EQ(w->log.join(", ").toStdString(), (kOneWalk + QStringList({"count", "counted", "late"})).join(", ").toStdString());
            }
            w->Close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(shown) << "Count always worked longer than the user paused";
    }
}

// The user clicks a button, then somewhere outside the program, while a command works: the
// window system's word that no window is active waits behind the click, though a window the
// command brought forward has gone since.
TEST(OneCommandAtATime, NoWindowActiveAfterAHeldClickWaitsItsTurn)
{
    frmBusy* w = frmBusy::instance();
    real::ActivateAsAWindowManagerDoes(w->host());
    ASSERT_EQ(QApplication::activeWindow(), w->host());
    {
        const InputAtYield input([&] {
            auto* shown = new QWidget;
            shown->show();
            commands::ActivationAsked(shown->windowHandle());
            delete shown;
            real::Click(w->cmdNext);
            QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
            real::Pump();
        });
        Click(w->cmdWalk);
        ASSERT_TRUE(input.Sent());
    }
    ASSERT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); }));
    real::Pump();
    EXPECT_EQ(w->log, kOneWalk + QStringList{"next"});
    EXPECT_EQ(QApplication::activeWindow(), nullptr) << "the program's window came back to the front after the user left it";
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(OneCommandAtATime, ASingleTimerWaitsForTheCommandARepeatingOneTicksOn)
{
    frmBusy* w = frmBusy::instance();
    for (Timer* timer : {w->Timer1, w->Timer2})
        timer->SetPeriod(0);
    {
        const InputAtYield armed([&] {
            w->Timer1->SetMode(Timer::ModeSingle);
            w->Timer2->SetMode(Timer::ModeMultiple);
            // The walk goes on yielding: a repeating timer ticks on meanwhile.
            EXPECT_TRUE(patience::WaitFor([&] { return w->log.contains(QStringLiteral("tick")); }));
        });
        Click(w->cmdWalk);
    }
    w->Timer2->SetMode(Timer::ModeOff);
    const qsizetype walked = w->log.indexOf(QStringLiteral("walked, typed ''"));
    ASSERT_GE(walked, 0);
    EXPECT_TRUE(w->log.mid(0, walked).contains(QStringLiteral("tick"))) << w->log.join(", ").toStdString();
    EXPECT_EQ(w->log.mid(walked + 1, 1), QStringList{"single"}) << w->log.join(", ").toStdString();
    EXPECT_EQ(w->log.count(QStringLiteral("single")), 1);

    // A single timer switched off while it waited is given up.
    w->log.clear();
    const InputAtYield input([&] {
        w->Timer1->SetMode(Timer::ModeSingle);
        QCoreApplication::processEvents();   // it comes due inside the walk, and waits
        w->Timer1->SetMode(Timer::ModeOff);
    });
    Click(w->cmdWalk);
    real::Wait(10);
    EXPECT_EQ(w->log, kOneWalk);
}

// A command that holds input for longer than a moment shows the busy pointer from its next yield
// until it ends; a dialog it opens meanwhile has the ordinary pointer.
TEST(OneCommandAtATime, ALongCommandShowsTheBusyPointerExceptOverItsDialogs)
{
    frmBusy* w = frmBusy::instance();
    QList<bool> busyAtYield;
    bool busyInDialog = true;
    int yields = 0;
    // A moment is the program's: by its clock no time passes but what the command is given.
    const patience::StoppedProgramClock stopped;
    Application::SetYieldHook([&] {
        busyAtYield << (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        if (++yields == 1)
            programclock::Step(250 * 1000.0);   // the command takes longer than a moment
        if (yields == 2) {
            Dialogs::MsgBox(QStringLiteral("a message"));
            busyInDialog = QApplication::overrideCursor() != nullptr;
        }
    });
    Click(w->cmdWalk);
    Application::SetYieldHook(nullptr);
    EXPECT_EQ(busyAtYield, QList<bool>({false, true, false}))
        << "busy once the command took long; ordinary again right after its dialog";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "ordinary once the command is over";
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A box a command waits in is the user's: a click on it acts at once, though the command moved its
// window on before it asked. A close request to the window behind it meets the box's modal block,
// as on any desktop.
TEST(OneCommandAtATime, ABoxTheCommandWaitsInTakesItsClickTheWindowBehindIsBlocked)
{
    frmBusy* w = frmBusy::instance();
    w->keepOpen = true;
    Responder().QueueRealDialog();
    QStringList logWhileAsking;
    bool closedOnClick = false;
    {
        const real::ClickInDialog box([&](QWidget* dialog) {
            real::CloseBox(w);   // the window behind the box
            logWhileAsking = w->log;
            return qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Ok);
        });
        real::Click(w->cmdAsk);
        closedOnClick = box.ClosedOnClick();
    }
    EXPECT_TRUE(closedOnClick);
    EXPECT_EQ(logWhileAsking.join(", ").toStdString(), "");
    EXPECT_EQ(w->log.join(", ").toStdString(), "answered") << "the close request met the box's block";
    EXPECT_FALSE(w->IsClosed());
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A command chosen in a popup menu works at the level of the windows below it, as the menu has
// closed: input that comes while it walks is aimed at what the user saw when they chose it, not
// at the pages the walk shows in passing.
TEST(OneCommandAtATime, InputDuringACommandChosenInAMenuIsAimedAtWhatTheUserSawWhenChoosing)
{
    frmBusy* w = frmBusy::instance();
    QMenu menu;
    QAction* walk = menu.addAction(QStringLiteral("Walk pages"));
    QObject::connect(walk, &QAction::triggered, w, [w] { w->WalkPages(); });
    menu.popup(w->host()->mapToGlobal(QPoint(150, 100)));
    QCoreApplication::processEvents();
    {
        const InputAtYield input([&] { real::Click(w->cmdNext); }, 2);
        real::Click(&menu, real::kOnItsOwn, menu.actionGeometry(walk).center());
        EXPECT_TRUE(input.Sent());
    }
    EXPECT_EQ(w->log.join(", ").toStdString(), "walked pages, next");
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// While a command works the user closes a window beside it and types a shortcut of the window the
// focus goes back to. Given back, the key is due before the program is done with the click: it
// still comes after the window manager's word that the window behind has the focus, which came
// first, and its shortcut acts as it does given idle.
TEST(OneCommandAtATime, AKeyAfterAHeldClickThatClosedAWindowMeetsTheWindowGivenTheFocus)
{
    frmBusy* w = frmBusy::instance();
    auto* shortcut = new QAction(w->host());
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    w->host()->addAction(shortcut);
    QObject::connect(shortcut, &QAction::triggered, w, [w] { w->log << QStringLiteral("shortcut"); });
    const QPointer<frmAside> aside(frmAside::instance());
    aside->Show();
    aside->focusBackTo = w->host();
    real::ActivateAsAWindowManagerDoes(w->host());
    {
        const InputAtYield input([&] {
            const real::UserPauses pauses(real::UserPauses::PassIn::TheStampsOnly);
            real::Click(aside->cmdClose);
            real::Pause(frmAside::kWorksOnMs / 3);
            real::Key(w->host(), Qt::Key_K, Qt::ControlModifier);
        });
        Click(w->cmdWalk);
        ASSERT_TRUE(input.Sent());
    }
    ASSERT_TRUE(patience::WaitFor([] { return !commands::HeldInputWaits(); }));
    real::Pump();
    EXPECT_TRUE(!aside || aside->IsClosed());
    EXPECT_EQ(w->log.join(", ").toStdString(), (kOneWalk + QStringList{"shortcut"}).join(", ").toStdString());
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
