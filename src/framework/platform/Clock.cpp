#include "framework/platform/Platform.h"

#include <QElapsedTimer>
#include <QLocale>

namespace Platform {
namespace {

const QElapsedTimer& programClock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// Started with the program rather than at the first reading.
[[maybe_unused]] const bool clockStarted = (programClock(), true);

const QLocale& usEnglish()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

}  // namespace

double Microseconds()
{
    return double(programClock().nsecsElapsed()) / 1000.0;
}

QString LongDate(const QDate& date)
{
    return usEnglish().toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString LongTime(const QTime& time)
{
    return usEnglish().toString(time, QStringLiteral("h:mm:ss AP"));
}

}  // namespace Platform
