/*
 * Checks the arithmetic that turns stress periods into time steps and converts between dates and
 * model time. StressPeriod divides its length into steps, ModelTime::updatePeriodTimes() chains
 * periods from a start date, and findTimeStep() and elapsedTime() search the chained result, so
 * they need that call first. Times are kept in three measures side by side: date, elapsed model
 * time and elapsed seconds. Whole years follow the calendar, fractional ones an average year of
 * 365.2425 days.
 */
#include "core/model/ModelTime.h"
#include "core/model/StressPeriod.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Local time, midnight unless time parts are given.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s, ms), Qt::LocalTime);
}

// Fills in the length and its division only; start date and elapsed times are left to the caller
// or to updatePeriodTimes().
StressPeriod period(double length, int steps, double multiplier)
{
    StressPeriod p;
    p.Length = length;
    p.nTimeSteps = steps;
    p.TimeStepMultiplier = multiplier;
    return p;
}

}  // namespace

TEST(StressPeriodSteps, LengthsFollowTheMultiplierAndAddUpToThePeriod)
{
    struct Case { double perlen; int nstp; double tsmult; std::vector<double> expected; };
    // For a multiplier m other than 1 the first of n steps is length * (m - 1) / (m^n - 1): 7 * 1
    // / 7 = 1, then 2 and 4. With m = 1 that would be 0 / 0, so the steps are equal, 10 / 4 = 2.5.
    // A multiplier below 1 makes the steps shrink.
    const Case cases[] = {
        {7.0, 3, 2.0, {1.0, 2.0, 4.0}},
        {10.0, 4, 1.0, {2.5, 2.5, 2.5, 2.5}},
        {5.0, 1, 3.0, {5.0}},
        {13.0, 3, 0.5, {52.0 / 7.0, 26.0 / 7.0, 13.0 / 7.0}},
    };
    for (const Case& c : cases) {
        const StressPeriod p = period(c.perlen, c.nstp, c.tsmult);
        double total = 0.0;
        for (int i = 0; i < c.nstp; ++i) {
            EXPECT_NEAR(p.GetTimeStepLength(i), c.expected[i], 1e-12) << c.perlen << " step " << i;
            total += p.GetTimeStepLength(i);
        }
        EXPECT_NEAR(total, c.perlen, 1e-12);
    }
}

TEST(StressPeriodSteps, StepsJoinInAllThreeMeasures)
{
    StressPeriod p = period(7.0, 3, 2.0);
    p.startDt = at(2021, 3, 1);
    // The start values must be set before BuildTimeSteps() and agree with each other: 10 days are
    // 864000 seconds. Steps of 1, 2 and 4 days then end at 11, 13 and 17.
    p.startElapsedTime = 10.0;
    p.startElapsedTimeInSeconds = 864000.0;
    p.BuildTimeSteps(ModelTime::Days);
    ASSERT_EQ(p.timeSteps.size(), 3);
    EXPECT_EQ(p.timeSteps[0].startDt, p.startDt);
    for (int i = 0; i + 1 < p.timeSteps.size(); ++i) {
        EXPECT_EQ(p.timeSteps[i].endDt, p.timeSteps[i + 1].startDt);
        EXPECT_DOUBLE_EQ(p.timeSteps[i].endElapsedTime, p.timeSteps[i + 1].startElapsedTime);
        EXPECT_DOUBLE_EQ(p.timeSteps[i].endElapsedTimeInSeconds, p.timeSteps[i + 1].startElapsedTimeInSeconds);
    }
    EXPECT_EQ(p.timeSteps[2].endDt, at(2021, 3, 8));
    EXPECT_DOUBLE_EQ(p.timeSteps[2].endElapsedTime, 17.0);
    EXPECT_DOUBLE_EQ(p.timeSteps[1].LengthInSeconds, 2.0 * 86400.0);
}

TEST(StressPeriodSteps, YearsAdvanceByCalendarYearsOnlyWhenWhole)
{
    StressPeriod whole = period(1.0, 1, 1.0);
    whole.startDt = at(2020, 1, 1);
    whole.BuildTimeSteps(ModelTime::Years);
    // 2020 is a leap year, so one whole year from its start has 366 days.
    EXPECT_DOUBLE_EQ(whole.timeSteps[0].LengthInSeconds, 366.0 * 86400.0);
    EXPECT_EQ(whole.timeSteps[0].endDt, at(2021, 1, 1));

    StressPeriod half = period(0.5, 1, 1.0);
    half.startDt = at(2020, 1, 1);
    half.BuildTimeSteps(ModelTime::Years);
    // Half a year is 182.62125 average days, not half of the leap year's 366.
    EXPECT_DOUBLE_EQ(half.timeSteps[0].LengthInSeconds, 0.5 * 365.2425 * 86400.0);
    EXPECT_EQ(half.timeSteps[0].endDt, addElapsedSeconds(half.startDt, 0.5 * 365.2425 * 86400.0));
}

TEST(ModelTime, AddElapsedSecondsSplitsDaysSecondsAndMilliseconds)
{
    const QDateTime t = at(2020, 2, 28, 23, 0);
    // 90061.5 s is one day, 1 h, 1 min, 1 s and 500 ms; the day leads to 29 February 23:00 and the
    // rest past midnight into March.
    EXPECT_EQ(addElapsedSeconds(t, 90061.5), at(2020, 3, 1, 0, 1, 1, 500));
    EXPECT_EQ(addElapsedSeconds(t, -1.5), at(2020, 2, 28, 22, 59, 58, 500));
    EXPECT_EQ(addElapsedSeconds(t, 0.0), t);
}

TEST(ModelTime, PeriodsStartWhereThePreviousOneEnded)
{
    // 31 days end on 1 February; 29.5 more cross the 29 days of February 2020 and end at noon on 1
    // March.
    QList<StressPeriod> periods{period(31.0, 2, 1.0), period(29.5, 3, 1.5)};
    ModelTime::updatePeriodTimes(periods, at(2020, 1, 1), ModelTime::Days);
    EXPECT_EQ(periods[1].startDt, at(2020, 2, 1));
    EXPECT_EQ(periods[1].endDt, at(2020, 3, 1, 12, 0));
    EXPECT_DOUBLE_EQ(periods[1].endElapsedTime, 60.5);
    EXPECT_DOUBLE_EQ(periods[1].endElapsedTimeInSeconds, 60.5 * 86400.0);
    EXPECT_EQ(periods[1].timeSteps.first().startDt, periods[0].timeSteps.last().endDt);
    // Each step's end is truncated to the millisecond, so the steps may fall short by a few.
    EXPECT_LE(periods[1].timeSteps.last().endDt.msecsTo(periods[1].endDt), 3);
    // Truncation may leave the last step short of the period's end but must never carry it beyond.
    EXPECT_GE(periods[1].timeSteps.last().endDt.msecsTo(periods[1].endDt), 0);

    QList<StressPeriod> years{period(1.0, 1, 1.0), period(1.5, 1, 1.0)};
    ModelTime::updatePeriodTimes(years, at(2020, 1, 1), ModelTime::Years);
    EXPECT_DOUBLE_EQ(years[0].LengthInSeconds, 366.0 * 86400.0);
    // A length of 1.5 is not whole, so all of it is measured in average years, not as one calendar
    // year plus a half.
    EXPECT_DOUBLE_EQ(years[1].LengthInSeconds, 1.5 * 365.2425 * 86400.0);
    EXPECT_EQ(years[1].startDt, at(2021, 1, 1));
}

TEST(ModelTime, ConversionsBetweenDateTimeAndModelTime)
{
    const QDateTime start = at(2000, 1, 1);
    struct Case { int unit; QDateTime t; double modelTime; };
    const Case cases[] = {
        {ModelTime::Days, at(2000, 1, 2, 12, 0), 1.5},
        {ModelTime::Hours, at(2000, 1, 2, 12, 0), 36.0},
        {ModelTime::Minutes, at(2000, 1, 1, 0, 1, 30), 1.5},
        {ModelTime::Seconds, at(1999, 12, 31, 23, 59, 59), -1.0},
        {ModelTime::Years, at(2001, 1, 1), 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModelTime::dateTimeAt(start, c.modelTime, c.unit), c.t) << "unit " << c.unit;
        // The year row is checked in one direction only: its whole year spans 366 days here, not
        // the average 365.2425.
        if (c.unit != ModelTime::Years) {
            EXPECT_DOUBLE_EQ(ModelTime::simulationTime(start, c.t, c.unit), c.modelTime) << "unit " << c.unit;
        }
    }
    // An unknown unit gives an invalid date instead of falling back to some default.
    EXPECT_FALSE(ModelTime::dateTimeAt(start, 1.0, 7).isValid());
}

TEST(ModelTime, FractionalYearsConvertBackWithoutDrift)
{
    const QDateTime start = at(2000, 1, 1);
    for (double years : {0.25, 2.7, 10.5, 37.3}) {
        const QDateTime t = ModelTime::dateTimeAt(start, years, ModelTime::Years);
        const double back = ModelTime::simulationTime(start, t, ModelTime::Years);
        // The difference in years is turned into seconds, so the round trip must be exact to
        // within one second even after 37.3 years.
        EXPECT_LT(std::fabs(back - years) * 365.2425 * 86400.0, 1.0) << years << " years";
    }
}

TEST(ModelTime, FindTimeStepAndElapsedTime)
{
    const QDateTime start = at(2020, 1, 1);
    QList<StressPeriod> periods{period(2.0, 2, 1.0), period(3.0, 1, 1.0)};
    ModelTime::updatePeriodTimes(periods, start, ModelTime::Days);

    struct Case { QDateTime t; int period; int step; };
    // A moment shared by two steps belongs to the earlier one, so 2 January 00:00 is still step 0
    // and one second later is step 1. Outside the simulation the period is -1 before the start and
    // -2 after the end, with step 0.
    const Case cases[] = {
        {start, 0, 0},
        {at(2020, 1, 2), 0, 0},           // end of step 0 = start of step 1
        {at(2020, 1, 2, 0, 0, 1), 0, 1},
        {at(2020, 1, 3, 6), 1, 0},
        {at(2020, 1, 6), 1, 0},           // the end itself
        {at(2020, 1, 6, 0, 0, 1), -2, 0},
        {at(2019, 12, 31, 23, 59, 59), -1, 0},
    };
    for (const Case& c : cases) {
        // Starting at 99, an index no case expects, shows that both outputs are written even when
        // the time lies outside.
        int p = 99;
        int s = 99;
        ModelTime::findTimeStep(periods, start, c.t, p, s);
        EXPECT_EQ(p, c.period) << c.t.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(s, c.step) << c.t.toString(Qt::ISODate).toStdString();
    }

    // Step -1 stands for the period's end. Otherwise the last argument is the fraction of the
    // step: period 1 starts at 2, so half of its 3 days gives 3.5. A period or step out of range
    // gives -1.
    EXPECT_DOUBLE_EQ(ModelTime::elapsedTime(periods, 0, -1, 1.0), periods[0].endElapsedTime);
    EXPECT_DOUBLE_EQ(ModelTime::elapsedTime(periods, 1, 0, 0.5), 3.5);
    EXPECT_DOUBLE_EQ(ModelTime::elapsedTime(periods, 2, 0, 0.5), -1.0);
    EXPECT_DOUBLE_EQ(ModelTime::elapsedTime(periods, 0, 2, 0.5), -1.0);

    int p = 0;
    int s = 0;
    // Without periods, a time after the start counts as past the end.
    ModelTime::findTimeStep({}, start, start.addDays(1), p, s);
    EXPECT_EQ(p, -2);
}
