// The microsecond clock and the long date and time texts.

#include "framework/ProgramClock.h"
#include "framework/platform/Platform.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <QLocale>

TEST(Clock, LongDateAndTimeReadAsTheMacWroteThem)
{
    // The cases cover a leap day and a day of one digit, which gets no leading zero: "January 5",
    // not "January 05".
    const struct {
        QDate date;
        const char* text;
    } dates[] = {
        {QDate(2026, 12, 13), "Sunday, December 13, 2026"},
        {QDate(2024, 2, 29), "Thursday, February 29, 2024"},
        {QDate(2025, 1, 5), "Sunday, January 5, 2025"},
    };
    for (const auto& d : dates)
        EXPECT_EQ(Platform::LongDate(d.date), QString::fromUtf8(d.text));

    // Midnight and noon both read as 12, so 0:05:09 is "12:05:09 AM" and 12:00:00 is PM. The hour
    // has no leading zero, while minutes and seconds keep theirs, as in "9:07:00".
    const struct {
        QTime time;
        const char* text;
    } times[] = {
        {QTime(13, 28, 24), "1:28:24 PM"},
        {QTime(0, 5, 9), "12:05:09 AM"},
        {QTime(12, 0, 0), "12:00:00 PM"},
        {QTime(9, 7, 0), "9:07:00 AM"},
        {QTime(23, 59, 59), "11:59:59 PM"},
    };
    for (const auto& t : times)
        EXPECT_EQ(Platform::LongTime(t.time), QString::fromUtf8(t.text));
}

TEST(Clock, TheTextsIgnoreTheUsersLocale)
{
    const QLocale before;
    // With this default, a text made from the user's locale would say "Sonntag" and count 24
    // hours.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Platform::LongDate(QDate(2026, 12, 13)), "Sunday, December 13, 2026");
    EXPECT_EQ(Platform::LongTime(QTime(13, 28, 24)), "1:28:24 PM");
    // The default locale belongs to the whole process, so later tests would inherit the German
    // one.
    QLocale::setDefault(before);
}

TEST(Clock, NowIsToday)
{
    // Read before the text is made, so the text can be a day ahead of it but not behind.
    const QDate today = QDate::currentDate();
    const QString text = Platform::LongDate();
    // Around midnight the day may turn between the two readings.
    EXPECT_TRUE(text == Platform::LongDate(today) || text == Platform::LongDate(today.addDays(1)));
    EXPECT_TRUE(Platform::LongTime().endsWith(" AM") || Platform::LongTime().endsWith(" PM"));
}

TEST(Clock, MicrosecondsAreTheProgramsClock)
{
    // Time moves only through Step from here on, which lets two readings be compared for equality.
    const patience::StoppedProgramClock stopped;
    const double first = Platform::Microseconds();
    // The clock started with the program, not at the first reading.
    EXPECT_GT(first, 0.0);
    EXPECT_EQ(first, programclock::Microseconds());
    programclock::Step(1500.0);
    EXPECT_NEAR(Platform::Microseconds() - first, 1500.0, 0.001);
}
