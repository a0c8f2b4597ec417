// The session stopwatch in the status bar. The time is computed from the clock, not counted
// from the timer's firings, so a late firing loses nothing. Running means Timer1 is on.

#include "mainwindow/frmMain.h"

#include "answering/Stopwatch.h"
#include "framework/platform/Platform.h"

#include <cmath>

namespace answering {

QString StopwatchText(int elapsedSeconds)
{
    const int minutes = int(std::floor(elapsedSeconds / 60.0));
    const int seconds = elapsedSeconds % 60;
    return QStringLiteral("%1:%2").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

}  // namespace answering

namespace {

double clockSeconds()
{
    return Platform::Microseconds() / 1000000.0;
}

// Whole seconds, the fraction dropped downwards: the program's clock starts near zero, so a
// start can lie before it and truncation toward zero would lose a second there.
int wholeSeconds(double seconds)
{
    return int(std::floor(seconds));
}

}  // namespace

void frmMain::UpdateStopWatch()
{
    elapsedTime = wholeSeconds(clockSeconds() - startTime);
    txtTimer2->SetText(answering::StopwatchText(elapsedTime));
}

void frmMain::StartStopWatch()
{
    if (Timer1->Mode() != Timer::ModeOff)
        return;
    startTime = wholeSeconds(clockSeconds() - elapsedTime);
    Timer1->SetMode(Timer::ModeMultiple);
}

void frmMain::StopStopWatch()
{
    if (Timer1->Mode() != Timer::ModeMultiple)
        return;
    UpdateStopWatch();
    Timer1->SetMode(Timer::ModeOff);
}

// Ends stopped at "00:00", whether the watch ran or not.
void frmMain::cmdReset_Action()
{
    StopStopWatch();
    elapsedTime = 0;
    StartStopWatch();
    StopStopWatch();
}

void frmMain::Timer1_Action()
{
    UpdateStopWatch();
}

bool frmMain::GroupBox1_KeyDown(const QString&)
{
    UpdateStopWatch();
    return false;
}

// The left arrow keeps its own idea of the state in SW: 0 running, 1 stopped.
bool frmMain::PopupArrow1_MouseDown(int, int)
{
    if (SW == 0) {
        StopStopWatch();
        SW = 1;
    } else if (SW == 1) {
        StartStopWatch();
        SW = 0;
    }
    return false;
}

bool frmMain::PopupArrow2_MouseDown(int, int)
{
    cmdReset_Action();
    SW = 1;
    return false;
}

bool frmMain::_OptionsStartStopwatch_Action()
{
    StartStopWatch();
    return false;
}

bool frmMain::_OptionsStopStopwatch_Action()
{
    StopStopWatch();
    return false;
}

bool frmMain::_OptionsResetStopwatch_Action()
{
    cmdReset_Action();
    return false;
}
