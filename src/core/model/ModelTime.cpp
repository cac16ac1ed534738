/*
 * Converts between date-times and model time in a given unit, and lays stress periods end to end
 * along the calendar. spanFrom() gives one period's end and seconds; updatePeriodTimes() chains
 * these spans and has each period build its steps. findTimeStep(), elapsedTime() and endDateTime()
 * read the steps, so their answers are current only after updatePeriodTimes() has run for the
 * present lengths, start and unit.
 */
#include "core/model/ModelTime.h"

#include "core/model/StressPeriod.h"

#include <cmath>

namespace {

// A length that advances by calendar years: a whole number that QDateTime can add.
bool isWholeYears(double length)
{
    // The bound keeps the callers' cast to int in range; zero and negative whole numbers pass too.
    return std::isfinite(length) && length == std::floor(length) && std::fabs(length) <= 1.0e6;
}

}  // namespace

namespace ModelTime {

double secondsPerUnit(int timeUnit)
{
    switch (timeUnit) {
    case Seconds: return 1.0;
    case Minutes: return 60.0;
    case Hours: return 3600.0;
    case Days: return kSecondsPerDay;
    case Years: return kSecondsPerDay * kDaysPerYear;
    default: return 0.0;
    }
}

Span spanFrom(const QDateTime& start, double length, int timeUnit)
{
    Span span;
    if (timeUnit == Years && isWholeYears(length)) {
        span.end = start.addYears(static_cast<int>(length));
        // One year from 1 January 2024 counts 366 days, so 31622400 seconds.
        span.lengthInSeconds = static_cast<double>(start.date().daysTo(span.end.date())) * kSecondsPerDay;
        return span;
    }
    span.lengthInSeconds = length * secondsPerUnit(timeUnit);
    span.end = addElapsedSeconds(start, span.lengthInSeconds);
    return span;
}

double simulationTime(const QDateTime& start, const QDateTime& t, int timeUnit)
{
    const double days = static_cast<double>(start.date().daysTo(t.date()));
    // Negative when t has the earlier clock time: from 18:00 to 06:00 the next day is 1 day less
    // 43200000 ms, which gives 0.5 in days.
    const double msecs = static_cast<double>(start.time().msecsTo(t.time()));
    switch (timeUnit) {
    case Seconds: return msecs / 1000.0 + days * 86400.0;
    case Minutes: return msecs / 60000.0 + days * 1440.0;
    case Hours: return msecs / 3600000.0 + days * 24.0;
    case Days: return msecs / 86400000.0 + days;
    case Years: return (msecs / 86400000.0 + days) / kDaysPerYear;
    default: return -1.0;
    }
}

QDateTime dateTimeAt(const QDateTime& start, double modelTime, int timeUnit)
{
    // secondsPerUnit() gives 0 for an unknown unit, so without this test the result would be start
    // itself, which looks like a valid answer.
    if (timeUnit < Seconds || timeUnit > Years)
        return QDateTime();
    if (timeUnit == Years && isWholeYears(modelTime))
        return start.addYears(static_cast<int>(modelTime));
    return addElapsedSeconds(start, modelTime * secondsPerUnit(timeUnit));
}

void updatePeriodTimes(QList<StressPeriod>& periods, const QDateTime& start, int timeUnit)
{
    QDateTime t = start;
    double elapsed = 0.0;
    double seconds = 0.0;
    for (StressPeriod& period : periods) {
        period.startDt = t;
        period.startElapsedTime = elapsed;
        period.startElapsedTimeInSeconds = seconds;
        const Span span = spanFrom(t, period.Length, timeUnit);
        period.LengthInSeconds = span.lengthInSeconds;
        period.endDt = span.end;
        // The next period starts at the calendar end of this one, so leap days carry over. Periods
        // of 10 and 20 days start at elapsed 0 and 10 and end at 10 and 30.
        t = span.end;
        elapsed += period.Length;
        seconds += period.LengthInSeconds;
        period.endElapsedTime = elapsed;
        period.endElapsedTimeInSeconds = seconds;
        period.BuildTimeSteps(timeUnit);
    }
}

QDateTime endDateTime(const QList<StressPeriod>& periods)
{
    // Only the last period counts: if it has no steps the result is null, even when earlier
    // periods have some.
    if (periods.isEmpty() || periods.last().timeSteps.isEmpty())
        return QDateTime();
    return periods.last().timeSteps.last().endDt;
}

void findTimeStep(const QList<StressPeriod>& periods, const QDateTime& start, const QDateTime& t,
    int& period, int& step)
{
    period = 0;
    step = 0;
    if (t < start) {
        period = -1;
        return;
    }
    const QDateTime end = endDateTime(periods);
    if (!end.isValid() || t > end) {
        period = -2;
        return;
    }
    for (int p = 0; p < periods.size(); ++p) {
        const QList<TimeStep>& steps = periods[p].timeSteps;
        for (int s = 0; s < steps.size(); ++s) {
            if (steps[s].startDt <= t && t <= steps[s].endDt) {
                period = p;
                step = s;
                return;
            }
        }
    }
    // Reached when t lies within the overall range but in none of the steps.
    period = -2;
}

double elapsedTime(const QList<StressPeriod>& periods, int period, int step, double fraction)
{
    if (period < 0 || period >= periods.size())
        return -1.0;
    const QList<TimeStep>& steps = periods[period].timeSteps;
    // For a period without steps this leaves step at -1, which the next test rejects.
    if (step == -1)
        step = steps.size() - 1;
    if (step < 0 || step >= steps.size())
        return -1.0;
    const TimeStep& s = steps[step];
    // Linear within the step: from 10 to 20, a fraction of 0.25 gives 12.5. The fraction is not
    // clamped.
    return s.startElapsedTime + (s.endElapsedTime - s.startElapsedTime) * fraction;
}

ElapsedParts elapsedParts(double seconds)
{
    ElapsedParts parts;
    // Rounding down keeps the rest non-negative: -1 second becomes -1 day plus 86399 seconds.
    const double days = std::floor(seconds / kSecondsPerDay);
    // Checked before the casts, since converting NaN or an out-of-range double to qint64 is
    // undefined.
    if (!std::isfinite(seconds) || std::fabs(days) > 1.0e11)
        return parts;
    const double rest = seconds - days * kSecondsPerDay;
    const double wholeSeconds = std::trunc(rest);
    parts.days = static_cast<qint64>(days);
    parts.seconds = static_cast<qint64>(wholeSeconds);
    parts.msecs = static_cast<qint64>(std::trunc((rest - wholeSeconds) * 1000.0));
    parts.valid = true;
    return parts;
}

}  // namespace ModelTime

QDateTime addElapsedSeconds(const QDateTime& t, double seconds)
{
    const ModelTime::ElapsedParts parts = ModelTime::elapsedParts(seconds);
    if (!parts.valid)
        return QDateTime();
    // Adding days by calendar keeps the clock time of a local date-time across a daylight-saving
    // change; adding them as seconds would shift it.
    return t.addDays(parts.days).addSecs(parts.seconds).addMSecs(parts.msecs);
}
