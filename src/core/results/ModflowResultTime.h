#pragma once

#include <QString>
#include <QtGlobal>

class QDateTime;
class ZModflowDiscretization;

// One entry of a binary result file's record index: where the record starts, the stress period,
// time step and layer it holds (1-based, as the engine stores them) and its simulation time.
// Budget indexes keep layer 0 and the end time of the step.
class ModflowResultTime
{
public:
    ModflowResultTime() = default;
    ModflowResultTime(qint64 offset, int period, int step, int layer, double time)
        : offset(offset), period(period), step(step), layer(layer), time(time)
    {
    }
    virtual ~ModflowResultTime() = default;
    ModflowResultTime(const ModflowResultTime&) = default;
    ModflowResultTime& operator=(const ModflowResultTime&) = default;

    // Whether the last record of a file may stand for a later date: only for a date of its own
    // stress period. A later period, which the file holds no record of because the run never
    // reached it (or saved nothing there), has no values; no earlier period's values stand in.
    bool coversLaterDate(const ZModflowDiscretization& dis, const QDateTime& date) const;

    // How the maps name the run and periods of a file whose records span those periods
    // (1-based) of the model's: "Run of 2026-12-31 04:12:07, stress periods 1 to 2 of 3", the
    // file's time standing for the run.
    static QString spanText(const QString& path, int firstPeriod, int lastPeriod, int modelPeriods);

    qint64 offset = 0;
    int period = 0;
    int step = 0;
    int layer = 0;
    double time = 0.0;
};
