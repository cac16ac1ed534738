/*
 * Compares the times in a concentration file's index with the times a whole transport run would
 * save, and words any shortfall as one sentence. The expected times come from the model's settings
 * alone. The note first asks whether the file holds anything, then whether it reaches the run's
 * end, and counts times only when it stops short.
 */
#include "core/transport/ConcentrationFileShortfall.h"

#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/results/ModflowResultTime.h"
#include "core/values/ValueFunctions.h"

#include <algorithm>

namespace {

// The file keeps its times in single precision.
bool sameOutputTime(double a, double b)
{
    return isAlmostEqual(a, b, 1e-5, 1e-6, 2);
}

bool holdsOutputTime(const QList<double>& times, double time)
{
    return std::any_of(times.cbegin(), times.cend(), [time](double held) { return sameOutputTime(held, time); });
}

}  // namespace

// Period lengths are summed, so periods of 10 and 20 give the times 10 and 30. TIMPRS of 0, 5, 30
// and 40 then add only 5: 0 is not above zero, 30 is already there and 40 lies past the end.
QList<double> ConcentrationFileShortfall::expectedTimes(const ZMt3dData& transport, const ZModflowDiscretization& dis)
{
    QList<double> times;
    double end = 0.0;
    const int periods = std::min(transport.transportPeriodCount(), int(dis.periods.size()));
    for (int period = 0; period < periods; ++period) {
        end += dis.periods.at(period).transportPeriodLength();
        times.append(end);
    }
    if (transport.NPRS > 0)
        for (double time : transport.TIMPRS)
            if (time > 0.0 && (time < end || sameOutputTime(time, end)) && !holdsOutputTime(times, time))
                times.append(time);
    // TIMPRS times are appended after the period ends, and note() takes the last entry as the end
    // of the run.
    std::sort(times.begin(), times.end());
    return times;
}

QString ConcentrationFileShortfall::note(const ZMt3dData& transport, const ZModflowDiscretization& dis,
                                         const QList<ModflowResultTime>& index)
{
    if (!transport.SAVUCN)
        return QString();
    const QList<double> expected = expectedTimes(transport, dis);
    if (expected.isEmpty())
        return QString();
    // Several records may share a time; each time is kept once, so that the count below is of
    // times, not records.
    QList<double> held;
    for (const ModflowResultTime& record : index)
        if (!holdsOutputTime(held, record.time))
            held.append(record.time);
    const QString end = QString::number(expected.last(), 'g', 6);
    if (held.isEmpty())
        return QStringLiteral("Incomplete: the concentration file holds none of the %1 output times its transport run "
                              "should have written (to t = %2): the run did not end normally.")
            .arg(expected.size())
            .arg(end);
    // A file that reaches the end is taken as whole: the times between may be those of settings
    // changed since the run (the run mark says so then).
    const double last = *std::max_element(held.cbegin(), held.cend());
    // The tolerance lets a last time that single precision rounded just below the end still count
    // as reaching it.
    if (last >= expected.last() || sameOutputTime(last, expected.last()))
        return QString();
    // Saved every -NPRS transport steps, each time the file holds is one of the run's outputs.
    if (transport.NPRS < 0)
        return QStringLiteral("Incomplete: the concentration file holds %1 %2 its transport run saved (%3), the last "
                              "at t = %4 of %5: the run did not end normally.")
            .arg(held.size())
            .arg(held.size() == 1 ? QStringLiteral("time") : QStringLiteral("times"))
            .arg(transport.NPRS == -1 ? QStringLiteral("every transport step")
                                      : QStringLiteral("every %1 transport steps").arg(-qint64(transport.NPRS)))
            .arg(QString::number(last, 'g', 6), end);
    // Expected times are counted, not held ones, so the count cannot exceed the total: with 10, 20
    // and 30 expected and 10 and 12 held, the note says 1 of 3, the last at t = 12 of 30.
    int found = 0;
    for (double time : expected)
        found += holdsOutputTime(held, time) ? 1 : 0;
    return QStringLiteral("Incomplete: the concentration file holds %1 of the %2 output times its transport run "
                          "should have written, the last at t = %3 of %4: the run did not end normally.")
        .arg(found)
        .arg(expected.size())
        .arg(QString::number(last, 'g', 6), end);
}
