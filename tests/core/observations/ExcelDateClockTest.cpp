/*
 * Checks a clock that turns elapsed model times into spreadsheet date serials. A few serials are
 * given as plain numbers; the rest are compared with the same moment worked out through the
 * model's date-time arithmetic, over sweeps across summer time changes and for times that cannot
 * be added.
 */
#include "core/files/WorkbookFunctions.h"
#include "core/model/ModelTime.h"
#include "core/observations/ExcelDateClock.h"
#include "support/ScopedTimeZone.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The date-time as the model's time arithmetic gives it, written as a spreadsheet serial.
double serialThroughQDateTime(const QDateTime& start, double elapsed, int unit)
{
    const QDateTime moment = ModelTime::dateTimeAt(start, elapsed, unit);
    // The integer division drops the milliseconds before the seconds become a fraction of the day:
    // 12:00:00.999 gives 43200 / 86400 = 0.5.
    return toExcelSerialDate(moment.date().day(), moment.date().month(), moment.date().year())
           + (moment.time().msecsSinceStartOfDay() / 1000) / 86400.0;
}

std::vector<double> sweep(double from, double to, double step)
{
    std::vector<double> times;
    for (double t = from; t <= to; t += step)
        times.push_back(t);
    return times;
}

TEST(ExcelDateClock, GivesTheSerialDayAndTheWholeSecondsOfTheDay)
{
    const QDateTime start(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const ExcelDateClock days(start, ModelTime::Days, 0.0, 10.0);
    EXPECT_DOUBLE_EQ(days.serialAt(0.0), 36526.0);
    EXPECT_DOUBLE_EQ(days.serialAt(1.5), 36527.5);
    EXPECT_DOUBLE_EQ(days.serialAt(-1.0), 36525.0);
    const ExcelDateClock seconds(start, ModelTime::Seconds, 0.0, 10.0);
    EXPECT_DOUBLE_EQ(seconds.serialAt(1.999), 36526.0 + 1.0 / 86400.0) << "milliseconds are dropped";
    const ExcelDateClock years(start, ModelTime::Years, 0.0, 10.0);
    // 2000 is a leap year, so its calendar year is 366 days: 36526 + 366 = 36892.
    EXPECT_DOUBLE_EQ(years.serialAt(1.0), 36892.0) << "a whole year is a calendar year";
}

// Every time of a series, near a change to or from summer time or far from one, inside the span
// the clock was made for or outside it, comes out as the date-time arithmetic gives it.
TEST(ExcelDateClock, AgreesWithTheDateTimeArithmeticAcrossClockChanges)
{
    // Set before the cases are built, because their local start times are read in this zone.
    ScopedTimeZone zone("America/New_York");
    struct Case
    {
        const char* what;
        QDateTime start;
        int unit;
        double first, last, step;
    };
    // The fourth case starts one second before New York's clocks go forward, and the fixed offset
    // case covers the same night without a change of its own.
    const std::vector<Case> cases = {
        {"local, spring change, hours", QDateTime(QDate(2021, 3, 12), QTime(12, 0)), ModelTime::Hours, -30, 90, 0.25},
        {"local, autumn change, minutes", QDateTime(QDate(2021, 11, 6), QTime(23, 59, 30)), ModelTime::Minutes, 0,
         3000, 7.3},
        {"local, three years, days", QDateTime(QDate(2019, 12, 31), QTime(6, 30)), ModelTime::Days, -400, 1100,
         0.37},
        {"local, seconds with fractions", QDateTime(QDate(2021, 3, 14), QTime(1, 59, 59)), ModelTime::Seconds, -5,
         7300, 0.7},
        {"another zone", QDateTime(QDate(2021, 3, 27), QTime(20, 0), QTimeZone("Europe/Berlin")), ModelTime::Hours,
         0, 200, 0.5},
        {"fixed offset", QDateTime(QDate(2021, 3, 13), QTime(20, 0), Qt::OffsetFromUTC, -5 * 3600), ModelTime::Hours,
         0, 60, 0.5},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.start.isValid()) << c.what;
        // Made for the middle of the sweep: the times outside it are still right.
        const double span = c.last - c.first;
        // The clock is made for the middle half only: a sweep from 0 to 200 gives it 50 to 150,
        // and a quarter on each side lies outside.
        const ExcelDateClock clock(c.start, c.unit, c.first + span / 4, c.last - span / 4);
        for (double t : sweep(c.first, c.last, c.step))
            ASSERT_DOUBLE_EQ(clock.serialAt(t), serialThroughQDateTime(c.start, t, c.unit)) << c.what << " at " << t;
    }
}

TEST(ExcelDateClock, TimesItCannotAddAreWrittenAsTheArithmeticWritesThem)
{
    const QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
    const ExcelDateClock clock(start, ModelTime::Days, 0.0, 1.0);
    // EXPECT_EQ fails on NaN, so even for a NaN time both routes have to give a comparable number,
    // and the same one.
    for (double t : {std::numeric_limits<double>::infinity(), std::nan(""), 1e300})
        EXPECT_EQ(clock.serialAt(t), serialThroughQDateTime(start, t, ModelTime::Days)) << t;
    const ExcelDateClock unknownUnit(start, 9, 0.0, 1.0);
    EXPECT_EQ(unknownUnit.serialAt(1.0), serialThroughQDateTime(start, 1.0, 9));
}

}  // namespace
