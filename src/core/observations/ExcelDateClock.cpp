#include "core/observations/ExcelDateClock.h"

#include "core/files/WorkbookFunctions.h"
#include "core/model/ModelTime.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
constexpr qint64 kChangeMargin = 2 * kMsecsPerDay;

double serialOf(const QDate& day, int secondsOfDay)
{
    return toExcelSerialDate(day.day(), day.month(), day.year()) + secondsOfDay / 86400.0;
}

qint64 floorDiv(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

ExcelDateClock::ExcelDateClock(const QDateTime& start, int timeUnit, double firstTime, double lastTime)
    : m_start(start), m_timeUnit(timeUnit), m_secondsPerUnit(ModelTime::secondsPerUnit(timeUnit))
{
    // Whole years are added by the calendar, not by seconds: those always go through the zone.
    if (!start.isValid() || m_secondsPerUnit <= 0.0 || timeUnit == ModelTime::Years)
        return;
    m_startClockMsecs = start.date().toJulianDay() * kMsecsPerDay + start.time().msecsSinceStartOfDay();
    m_startUtcMsecs = start.toMSecsSinceEpoch();
    findClockChanges(firstTime, lastTime);
}

void ExcelDateClock::findClockChanges(double firstTime, double lastTime)
{
    const Qt::TimeSpec spec = m_start.timeSpec();
    if (spec == Qt::UTC || spec == Qt::OffsetFromUTC) {
        m_arithmetic = m_fixedOffset = true;
        return;
    }
    const QTimeZone zone = spec == Qt::TimeZone ? m_start.timeZone() : QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return;
    if (!zone.hasTransitions()) {
        m_arithmetic = m_fixedOffset = !zone.hasDaylightTime();
        return;
    }
    const double from = m_startUtcMsecs + std::min(firstTime, lastTime) * m_secondsPerUnit * 1000.0 - kChangeMargin;
    const double to = m_startUtcMsecs + std::max(firstTime, lastTime) * m_secondsPerUnit * 1000.0 + kChangeMargin;
    // Beyond a few hundred thousand years the zone has nothing useful to say; such spans are
    // worked out time by time.
    if (!std::isfinite(from) || !std::isfinite(to) || std::fabs(from) > 1e16 || std::fabs(to) > 1e16)
        return;
    const QTimeZone::OffsetDataList changes = zone.transitions(QDateTime::fromMSecsSinceEpoch(qint64(from), Qt::UTC),
                                                                QDateTime::fromMSecsSinceEpoch(qint64(to), Qt::UTC));
    for (const QTimeZone::OffsetData& change : changes)
        m_clockChanges.push_back(change.atUtc.toMSecsSinceEpoch());
    m_spanFromUtc = qint64(from);
    m_spanToUtc = qint64(to);
    m_arithmetic = true;
}

double ExcelDateClock::serialAt(double elapsedTime) const
{
    if (!m_arithmetic)
        return serialThroughTheZone(elapsedTime);
    const ModelTime::ElapsedParts parts = ModelTime::elapsedParts(elapsedTime * m_secondsPerUnit);
    if (!parts.valid)
        return serialThroughTheZone(elapsedTime);
    const qint64 added = parts.days * kMsecsPerDay + parts.seconds * 1000 + parts.msecs;
    if (nearClockChange(m_startUtcMsecs + added))
        return serialThroughTheZone(elapsedTime);
    const qint64 clock = m_startClockMsecs + added;
    const qint64 day = floorDiv(clock, kMsecsPerDay);
    return serialOf(QDate::fromJulianDay(day), int((clock - day * kMsecsPerDay) / 1000));
}

bool ExcelDateClock::nearClockChange(qint64 utcMsecs) const
{
    if (m_fixedOffset)
        return false;
    if (utcMsecs < m_spanFromUtc + kChangeMargin || utcMsecs > m_spanToUtc - kChangeMargin)
        return true;  // outside the span the changes were asked for
    const auto next = std::lower_bound(m_clockChanges.cbegin(), m_clockChanges.cend(), utcMsecs - kChangeMargin);
    return next != m_clockChanges.cend() && *next <= utcMsecs + kChangeMargin;
}

double ExcelDateClock::serialThroughTheZone(double elapsedTime) const
{
    const QDateTime moment = ModelTime::dateTimeAt(m_start, elapsedTime, m_timeUnit);
    return serialOf(moment.date(), moment.time().msecsSinceStartOfDay() / 1000);
}
