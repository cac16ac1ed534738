#pragma once

#include <QDateTime>

#include <vector>

// Spreadsheet date-times of one series of model times: the model's start plus each elapsed time
// (as the model's time arithmetic adds it), written as the serial day plus the whole seconds of
// the day, milliseconds dropped. The start's time zone is asked once for the clock changes in the
// series' span; a time that lies within two days of a change is worked out through the zone
// again, so daylight-saving steps come out as the date-time arithmetic gives them, and every
// other time is plain arithmetic on the start's own clock.
class ExcelDateClock
{
public:
    ExcelDateClock(const QDateTime& start, int timeUnit, double firstTime, double lastTime);

    double serialAt(double elapsedTime) const;

private:
    double serialThroughTheZone(double elapsedTime) const;
    bool nearClockChange(qint64 utcMsecs) const;
    void findClockChanges(double firstTime, double lastTime);

    QDateTime m_start;
    int m_timeUnit = 0;
    double m_secondsPerUnit = 0.0;
    bool m_arithmetic = false;  // whether times away from a clock change may skip the zone
    bool m_fixedOffset = false;  // the start's clock never changes
    qint64 m_startClockMsecs = 0;  // the start's Julian day and time of day on its own clock
    qint64 m_startUtcMsecs = 0;
    qint64 m_spanFromUtc = 0;  // the span the clock changes were asked for, with its margins
    qint64 m_spanToUtc = 0;
    std::vector<qint64> m_clockChanges;  // UTC milliseconds since 1970, ascending
};
