/*
 * Passes on the program clock and writes dates and times through one fixed locale, built on first
 * use.
 */
#include "framework/platform/Platform.h"

#include "framework/ProgramClock.h"

#include <QLocale>

namespace Platform {
namespace {

const QLocale& usEnglish()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

}  // namespace

double Microseconds()
{
    return programclock::Microseconds();
}

QString LongDate(const QDate& date)
{
    return usEnglish().toString(date, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString LongTime(const QTime& time)
{
    // AP makes it a 12-hour clock: 13:28:24 gives "1:28:24 PM", and midnight gives "12:00:00 AM".
    return usEnglish().toString(time, QStringLiteral("h:mm:ss AP"));
}

}  // namespace Platform
