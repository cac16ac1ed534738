#pragma once

#include <QDateTime>
#include <QList>

class StressPeriod;

// Model time: lengths and elapsed times in the model's time unit, counted from the model's start
// date-time. Whole years advance by calendar years, every other length by seconds.
namespace ModelTime {

enum Unit { Seconds = 0, Minutes = 1, Hours = 2, Days = 3, Years = 4 };

// Days of a year of model time that is not a whole number of years. Both directions of the
// date-time conversion use it, so that converting back and forth does not drift.
constexpr double kDaysPerYear = 365.2425;
constexpr double kSecondsPerDay = 86400.0;

// Seconds in one unit of model time for the units of fixed length (seconds to days); a year of
// kDaysPerYear days for Years; 0 for an unknown unit code.
double secondsPerUnit(int timeUnit);

// Where a span of model time that starts at a date-time ends, and how many seconds it lasts.
struct Span
{
    double lengthInSeconds = 0.0;
    QDateTime end;
};

// The span of the given length from start: a whole number of years adds calendar years and
// counts the calendar days between; every other length is converted to seconds and added.
// An unknown unit gives a span of 0 seconds that ends where it starts.
Span spanFrom(const QDateTime& start, double length, int timeUnit);

// Model time of a date-time, counted from start.
double simulationTime(const QDateTime& start, const QDateTime& t, int timeUnit);

// Date-time of a model time, counted from start; a null date-time for an unknown unit code.
QDateTime dateTimeAt(const QDateTime& start, double modelTime, int timeUnit);

// Derived times of the periods in order from start: each period starts where the previous one
// ended (date-time, model time and seconds) and rebuilds its time steps.
void updatePeriodTimes(QList<StressPeriod>& periods, const QDateTime& start, int timeUnit);

// The period and step whose [startDt, endDt] holds t, the earlier one on a shared boundary.
// period is -1 when t lies before start and -2 when it lies after the last built step (or no
// step is built); step is 0 then.
void findTimeStep(const QList<StressPeriod>& periods, const QDateTime& start, const QDateTime& t,
    int& period, int& step);

// Model time at the given fraction of a step (-1 = the period's last step); -1 when the period
// or step does not exist.
double elapsedTime(const QList<StressPeriod>& periods, int period, int step, double fraction);

// End date-time of the last step of the last period; null when no step is built.
QDateTime endDateTime(const QList<StressPeriod>& periods);

// What addElapsedSeconds adds in turn: whole calendar days, whole seconds, the milliseconds of
// the rest (truncated). Not valid for a count of seconds it cannot add.
struct ElapsedParts
{
    qint64 days = 0;
    qint64 seconds = 0;
    qint64 msecs = 0;
    bool valid = false;
};
ElapsedParts elapsedParts(double seconds);

}  // namespace ModelTime

// The date-time that lies the given number of seconds after t: whole days by calendar day
// addition, then the whole seconds, then the milliseconds of the rest (truncated).
QDateTime addElapsedSeconds(const QDateTime& t, double seconds);
