// The session stopwatch: its display, start, stop and reset from the menu and the arrows.

#include "AnsweringFixture.h"

#include "answering/Stopwatch.h"
#include "framework/ProgramClock.h"
#include "framework/WindowHost.h"
#include "framework/platform/Platform.h"
#include "support/Patience.h"

#include <QApplication>
#include <QTest>

using namespace answering;

namespace {

int clockSeconds()
{
    return int(Platform::Microseconds() / 1000000.0);
}

}  // namespace

TEST(StopwatchText, MinutesAndSecondsWithoutHours)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},    {7, "00:07"},    {59, "00:59"},    {60, "01:00"},   {3599, "59:59"},
        {3600, "60:00"}, {3601, "60:01"}, {4503, "75:03"}, {5999, "99:59"}, {6000, "100:00"},
    };
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(StopwatchText(seconds), QString::fromLatin1(shown)) << seconds;
}

TEST_F(AnsweringTest, ResetEndsStoppedAtZero)
{
    Open();
    ASSERT_EQ(w->Timer1->Mode(), Timer::ModeMultiple) << "runs from the window's creation";
    w->elapsedTime = 125;
    w->startTime = clockSeconds() - 125;

    w->ChooseMenuItem(QStringLiteral("OptionsResetStopwatch"));   // while running
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeOff);
    EXPECT_EQ(w->elapsedTime, 0);
    EXPECT_EQ(w->txtTimer2->Text(), QStringLiteral("00:00"));

    w->elapsedTime = 30;
    w->cmdReset->Push();   // while stopped
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeOff);
    EXPECT_EQ(w->txtTimer2->Text(), QStringLiteral("00:00"));
}

TEST_F(AnsweringTest, AStoppedWatchContinuesFromItsTime)
{
    Open();
    w->cmdReset->Push();
    // The watch goes by the program's clock: here a frame passes, and no more, before it shows.
    const patience::StoppedProgramClock stopped;
    w->elapsedTime = 125;   // two minutes five counted before the stop
    w->ChooseMenuItem(QStringLiteral("OptionsStartStopwatch"));
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeMultiple);
    programclock::Step(20 * 1000.0);
    ASSERT_TRUE(patience::WaitFor([&] { return w->txtTimer2->Text() != QLatin1String("00:00"); }));
    // The start is taken in whole seconds, so the display may run ahead by less than one.
    EXPECT_TRUE(w->txtTimer2->Text() == QLatin1String("02:05") || w->txtTimer2->Text() == QLatin1String("02:06"))
        << w->txtTimer2->Text().toStdString();

    // Start while running changes nothing; stop shows the final time and freezes it.
    const int startTime = w->startTime;
    w->ChooseMenuItem(QStringLiteral("OptionsStartStopwatch"));
    EXPECT_EQ(w->startTime, startTime);
    w->ChooseMenuItem(QStringLiteral("OptionsStopStopwatch"));
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeOff);
    const QString frozen = w->txtTimer2->Text();
    w->elapsedTime = 999;
    w->ChooseMenuItem(QStringLiteral("OptionsStopStopwatch"));   // stop while stopped: nothing
    EXPECT_EQ(w->txtTimer2->Text(), frozen);
    EXPECT_EQ(w->elapsedTime, 999);
}

TEST_F(AnsweringTest, TheArrowsKeepTheirOwnState)
{
    Open();
    w->Show();
    ASSERT_EQ(w->SW, 0);
    const auto click = [](PopupArrow* arrow) { QTest::mouseClick(arrow->widget(), Qt::LeftButton); };

    // After a stop from the menu the left arrow still believes the watch runs: its first
    // click stops again, its second starts.
    w->ChooseMenuItem(QStringLiteral("OptionsStopStopwatch"));
    click(w->PopupArrow1);
    EXPECT_EQ(w->SW, 1);
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeOff);
    click(w->PopupArrow1);
    EXPECT_EQ(w->SW, 0);
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeMultiple);

    // The right arrow resets and leaves the left arrow ready to start.
    click(w->PopupArrow2);
    EXPECT_EQ(w->txtTimer2->Text(), QStringLiteral("00:00"));
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeOff);
    EXPECT_EQ(w->SW, 1);
    click(w->PopupArrow1);
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeMultiple);
}

TEST_F(AnsweringTest, AKeyInTheClickedStatusBarRecomputesAStoppedWatch)
{
    Open();
    w->Show();
    w->host()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->host(), patience::Ms()));
    w->cmdReset->Push();
    const patience::StoppedProgramClock stopped;
    w->startTime = clockSeconds() - 61;   // the last start, a minute ago

    // A click on the bar's bare edge gives it the focus; a key pressed then reaches its handler.
    QTest::mouseClick(w->GroupBox1->widget(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(w->GroupBox1->HasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(w->txtTimer2->Text(), QStringLiteral("01:01"));
    EXPECT_EQ(w->Timer1->Mode(), Timer::ModeOff) << "still stopped";
}
