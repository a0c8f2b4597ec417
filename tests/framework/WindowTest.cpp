/*
 * Drives one probe window through its life and compares the text log its handlers append to with
 * the exact order expected. The first use of the window's accessor creates and opens it, and later
 * uses reach the same window until it closes. Buttons and radio buttons answer within the call
 * that presses or sets them, so their log is read at once. Timers answer only when the event loop
 * runs, so those tests wait on a condition first. A fixed wait then gives an unwanted tick or
 * press the time to show itself.
 */
#include "framework/ProgramClock.h"
#include "framework/TestWindows.h"
#include "support/Patience.h"
#include "support/RealInput.h"
#include "support/TestResponder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

TEST(Window, FirstUseCreatesAndOpensBeforeReturning)
{
    // The creation count is compared with its value before the first use, so windows made earlier
    // in the same process do not matter.
    const int before = frmProbe::created;
    EXPECT_FALSE(frmProbe::exists());
    // Reading a field is a use: the window is complete, opened once, before the read returns.
    EXPECT_EQ(frmProbe::instance()->txtName->Text(), QStringLiteral("opened"));
    // Each further call to instance() must hand back the same window: a second creation or opening
    // would show in these two counts.
    EXPECT_EQ(frmProbe::instance()->opens, 1);
    EXPECT_EQ(frmProbe::created, before + 1);
    EXPECT_TRUE(frmProbe::instance()->Visible());
    EXPECT_TRUE(frmProbe::exists());
}

TEST(Window, CloseInsideOwnHandlerFinishesThenNextUseIsFresh)
{
    frmProbe* first = frmProbe::instance();
    first->txtName->SetText(QStringLiteral("edited"));
    // The QPointer turns null when the window is destroyed, while the plain pointer would dangle.
    // After the deferred delete below, only the watch may be looked at.
    QPointer<frmProbe> watch(first);
    first->cmdCloseSelf->Push();
    ASSERT_TRUE(watch);   // destruction waits for the event loop
    EXPECT_EQ(first->log, QStringList{QStringLiteral("after close")});
    // The closed window is already given up as the current one although its object still lives,
    // which lets the next use build a new one.
    EXPECT_FALSE(frmProbe::exists());
    // Delivers the pending deletion by naming its event type, with no need to return to an outer
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watch);
    EXPECT_EQ(frmProbe::instance()->txtName->Text(), QStringLiteral("opened"));
    EXPECT_EQ(frmProbe::instance()->opens, 1);
}

TEST(Window, PushRunsHandlerToItsEndOnHiddenDisabledButton)
{
    frmProbe* w = frmProbe::instance();
    ASSERT_FALSE(w->cmdHidden->Visible());
    ASSERT_FALSE(w->cmdHidden->Enabled());
    w->cmdHidden->Push();
    EXPECT_EQ(w->log, (QStringList{QStringLiteral("hidden start"), QStringLiteral("hidden end")}));
}

TEST(Window, SingleTimerFiresOnlyAfterTheHandlerReturned)
{
    frmProbe* w = frmProbe::instance();
    w->StartTimerAndWork();
    EXPECT_EQ(w->log, (QStringList{QStringLiteral("started"), QStringLiteral("handler end")}));
    ASSERT_TRUE(patience::WaitFor([&] { return w->log.last() == QLatin1String("timer"); }));
    // A single timer switches itself off once it has fired. The wait that follows is longer than a
    // 16 ms frame, so a second tick would have time to reach the log.
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeOff);
    real::Wait(30);
    EXPECT_EQ(w->log.count(QStringLiteral("timer")), 1);
}

TEST(Window, MultipleTimerRepeatsUntilSwitchedOff)
{
    frmProbe* w = frmProbe::instance();
    w->Timer1->SetPeriod(5);
    w->Timer1->SetMode(Timer::ModeMultiple);
    ASSERT_TRUE(patience::WaitFor([&] { return w->log.count(QStringLiteral("timer")) >= 2; }));
    w->Timer1->SetMode(Timer::ModeOff);
    // Counted after the timer is off, since more than two ticks may have come by then. The later
    // count must equal this one, not two.
    const int fired = w->log.count(QStringLiteral("timer"));
    EXPECT_GE(fired, 2);
    real::Wait(30);
    EXPECT_EQ(w->log.count(QStringLiteral("timer")), fired);
}

// The stopwatch's tick is 1 ms: ticking that often would keep the program busy for nothing.
// A frame is told by the program's clock, so a slow machine only makes the ticks later.
TEST(Window, AMultipleTimerTicksAtMostOnceAFrame)
{
    constexpr double kFrameUs = 16 * 1000.0;
    frmProbe* w = frmProbe::instance();
    // The list begins with the time before the timer starts, so the first tick's delay is measured
    // too. More than four entries means the start and at least four ticks, giving at least four
    // gaps to check.
    std::vector<double> ticks{programclock::Microseconds()};
    w->Timer1->Action = [&ticks] { ticks.push_back(programclock::Microseconds()); };
    w->Timer1->SetPeriod(1);
    w->Timer1->SetMode(Timer::ModeMultiple);
    ASSERT_TRUE(patience::WaitFor([&] { return ticks.size() > 4; }));
    w->Timer1->SetMode(Timer::ModeOff);
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], kFrameUs) << "tick " << i;
}

// Stepped, the program's clock brings a timer's period at once, however far the machine's is.
TEST(Window, ATimerWaitsForTheProgramsClock)
{
    frmProbe* w = frmProbe::instance();
    // The clock stops before the timer starts, so the whole 100 ms period has to come from the
    // steps below.
    const patience::StoppedProgramClock stopped;
    w->Timer1->SetPeriod(100);
    w->Timer1->SetMode(Timer::ModeSingle);
    real::Pump();
    EXPECT_TRUE(w->Timer1->Running());
    // Steps are in microseconds: 99 * 1000 is 99 ms, one short of the period, and the 1000 added
    // afterwards makes the full 100 ms.
    programclock::Step(99 * 1000.0);
    real::Pump();
    EXPECT_TRUE(w->Timer1->Running()) << "not yet due";
    programclock::Step(1000.0);
    EXPECT_TRUE(patience::WaitFor([&] { return w->log.contains(QStringLiteral("timer")); }));
}

TEST(Window, RadioButtonsGroupByContainer)
{
    frmProbe* w = frmProbe::instance();
    EXPECT_FALSE(w->optA->Value());
    EXPECT_FALSE(w->optB->Value());   // a group may be all off

    w->optOther->SetValue(true);
    w->optA->SetValue(true);          // turning on in code raises Action
    EXPECT_EQ(w->log, (QStringList{QStringLiteral("other"), QStringLiteral("A")}));
    // Turning B on turns A off but logs only B's own action, so the log stands at three entries
    // here and must still do so at the end.
    w->optB->SetValue(true);
    EXPECT_FALSE(w->optA->Value());
    EXPECT_TRUE(w->optB->Value());
    EXPECT_TRUE(w->optOther->Value());   // another container, another group

    w->optB->SetValue(false);
    EXPECT_FALSE(w->optA->Value());
    EXPECT_FALSE(w->optB->Value());
    EXPECT_EQ(w->log.size(), 3);        // turning off raises nothing
}

TEST(Window, TheChosenRadioButtonClickedAgainChangesNothing)
{
    frmProbe* w = frmProbe::instance();
    const QPoint indicator(8, 10);
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton, {}, indicator);
    QTest::mouseClick(w->optA->widget(), Qt::LeftButton, {}, indicator);
    // Only the first click changes the value and logs "A". The second click, the double click and
    // the set from code all find the button already on.
    QTest::mouseDClick(w->optA->widget(), Qt::LeftButton, {}, indicator);
    w->optA->SetValue(true);
    EXPECT_TRUE(w->optA->Value());
    EXPECT_EQ(w->log, QStringList{QStringLiteral("A")});
}

TEST(Window, ReturnAndEscapePressDefaultAndCancelButtons)
{
    frmProbe* w = frmProbe::instance();
    w->optA->SetFocus();   // a control that takes none of these keys
    QTest::keyClick(w->host(), Qt::Key_Return);
    QTest::keyClick(w->host(), Qt::Key_Escape);
    // Control with the period key presses the cancel button just as Escape does, hence "cancel"
    // twice in the log.
    QTest::keyClick(w->host(), Qt::Key_Period, Qt::ControlModifier);
    EXPECT_EQ(w->log, (QStringList{QStringLiteral("ok"), QStringLiteral("cancel"), QStringLiteral("cancel")}));

    // A hidden or disabled default button is not pressed.
    w->cmdOK->SetEnabled(false);
    QTest::keyClick(w->host(), Qt::Key_Return);
    // Enabled again before it is hidden, so that each condition alone has to stop the press. The
    // one "ok" counted is from the first Return.
    w->cmdOK->SetEnabled(true);
    w->cmdOK->SetVisible(false);
    QTest::keyClick(w->host(), Qt::Key_Return);
    EXPECT_EQ(w->log.count(QStringLiteral("ok")), 1);
}

TEST(Window, ReturnInATextFieldReachesTheDefaultButton)
{
    frmProbe* w = frmProbe::instance();
    // Qt reports a focus widget only while one of the program's windows is active. Without this
    // the key below would have no target.
    QApplication::setActiveWindow(w->host());
    w->txtName->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w->log, QStringList{QStringLiteral("ok")});
}

TEST(Window, ControlsInsideAContainerUseWindowCoordinates)
{
    frmProbe* w = frmProbe::instance();
    EXPECT_EQ(w->optA->Left(), 20);
    EXPECT_EQ(w->optA->widget()->pos(), QPoint(10, 20));   // relative to the group box at (10, 50)
    // The control keeps its place in the window, (10 + 10, 50 + 20) = (20, 70), while its box
    // moves to (30, 60). Its position inside the box therefore becomes (20 - 30, 70 - 60) = (-10,
    // 10).
    w->grpChoices->SetGeometry(30, 60, 200, 100);
    EXPECT_EQ(w->optA->widget()->pos(), QPoint(-10, 10));
    EXPECT_EQ(w->Find(QStringLiteral("optB")), w->optB);
    EXPECT_EQ(w->Find(QStringLiteral("nothing")), nullptr);
}

TEST(Window, HiddenChildStaysHiddenWhenItsContainerShows)
{
    frmProbe* w = frmProbe::instance();
    w->optA->SetVisible(false);
    w->grpChoices->SetVisible(false);
    w->grpChoices->SetVisible(true);
    EXPECT_FALSE(w->optA->widget()->isVisible());
    EXPECT_TRUE(w->optB->widget()->isVisible());
    w->grpChoices->SetVisible(false);
    EXPECT_TRUE(w->optB->Visible());   // its own flag is unchanged
    EXPECT_FALSE(w->optB->widget()->isVisible());
}

TEST(Window, AHeldWindowTakesNoInputRefusesPressesAndKeepsItsTimersWaiting)
{
    frmProbe* w = frmProbe::instance();
    w->txtName->SetFocus();
    Responder().Clear();
    {
        // The hold lasts as long as this object, so the inner braces decide when the window takes
        // input again.
        const WindowHold hold(QStringLiteral("Busy."), {});
        ASSERT_TRUE(w->Held());
        QTest::mouseClick(w->cmdOK->widget(), Qt::LeftButton);
        QTest::keyClick(w->host(), Qt::Key_Return);
        w->cmdCancel->Push();
        w->Timer1->SetPeriod(1);
        w->Timer1->SetMode(Timer::ModeSingle);
        // Far longer than the timer's 1 ms period and a frame, so a timer that ignored the hold
        // would have logged by now.
        real::Wait(60);
        EXPECT_TRUE(w->log.isEmpty()) << w->log.join(u',').toStdString();
        EXPECT_EQ(Responder().Texts(), QStringList{QStringLiteral("Busy.")}) << "only the press from code is told";
    }
    EXPECT_FALSE(w->Held());
    EXPECT_TRUE(w->txtName->HasFocus()) << "the focus comes back";
    // The timer that came due during the hold is kept, not dropped. Waiting for it before the
    // click fixes the order of the two log entries.
    ASSERT_TRUE(patience::WaitFor([&] { return w->log.contains(QStringLiteral("timer")); }));
    QTest::mouseClick(w->cmdOK->widget(), Qt::LeftButton);
    EXPECT_EQ(w->log, (QStringList{QStringLiteral("timer"), QStringLiteral("ok")}));
}
