/*
 * Selects the measured values PEST is to match and writes them as data lines, instruction lines
 * and time lines. Observations() asks for the points that take part, then for the kind's candidate
 * times, and joins what PointObservations() picks for each point; subclasses supply names, series
 * and conditions through the virtual methods. Nothing is cached: each writer builds the list anew,
 * so number n means the same observation in all outputs only while points and times stay unchanged
 * between the calls.
 */
#include "core/pest/PestObservationData.h"

#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/pest/PestData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

#include <algorithm>

ZObservation* PestObservationData::observationSet() const
{
    return owner ? ZObservation::ofModel(owner->model) : nullptr;
}

// The pointers refer to the set's own points, so they hold only while that list is not changed.
// Without a set, or when the kind or the model takes no part, the list is empty.
QList<const ObservationPoint*> PestObservationData::TakingPartPoints() const
{
    QList<const ObservationPoint*> taking;
    const ZObservation* set = observationSet();
    if (!set || !hasObservations() || !modelTakesPart())
        return taking;
    for (const ObservationPoint& point : set->points)
        if (pointTakesPart(point))
            taking.append(&point);
    return taking;
}

QList<PestObservation> PestObservationData::PointObservations(const ObservationPoint& point,
                                                              const QList<double>& times) const
{
    QList<PestObservation> selected;
    // first() and last() below need a list that is not empty.
    if (times.isEmpty())
        return selected;
    const QList<TimeValue>& values = series(point);
    if (AtObservationTimes()) {
        // The first and last times bound the range, both ends included, so times must ascend: with
        // 10, 20, 30 a value measured at 25 is taken at 25, one at 31 is not.
        for (const TimeValue& value : values)
            if (value.elapsedTime >= times.first() && value.elapsedTime <= times.last()
                && value.observedValue != TimeValue::kMissing)
                selected.append({&point, value.elapsedTime, value.observedValue, value.weight});
    } else {
        // Interpolation reads neighbouring entries as the values around a time: in time order.
        QList<TimeValue> ordered = values;
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const TimeValue& a, const TimeValue& b) { return a.elapsedTime < b.elapsedTime; });
        for (const double time : times) {
            double value = TimeValue::kMissing;
            double weight = 1.0;
            if (ZObservation::InterpolateValue(ordered, time, &value, &weight) && value != TimeValue::kMissing)
                selected.append({&point, time, value, weight});
        }
    }
    if (inTimeOrder()) {
        // unique() compares neighbours only, so the sort comes first; being stable, it lets the
        // earlier entry of a time win: 5.0 and 5.2, both at time 10, leave 5.0.
        std::stable_sort(selected.begin(), selected.end(),
                         [](const PestObservation& a, const PestObservation& b) { return a.time < b.time; });
        const auto sameTime = [](const PestObservation& a, const PestObservation& b) { return a.time == b.time; };
        selected.erase(std::unique(selected.begin(), selected.end(), sameTime), selected.end());
    }
    return selected;
}

QList<PestObservation> PestObservationData::Observations() const
{
    QList<PestObservation> observations;
    const QList<const ObservationPoint*> points = TakingPartPoints();
    if (points.isEmpty())
        return observations;
    const QList<double> times = CandidateTimes();
    for (const ObservationPoint* point : points)
        observations += PointObservations(*point, times);
    return observations;
}

int PestObservationData::CountObservations() const
{
    return Observations().size();
}

QString PestObservationData::observationName(int number) const
{
    return letter() + QString::number(number);
}

bool PestObservationData::WriteObservationData(QTextStream* /*log*/, QTextStream& out) const
{
    const QList<PestObservation> observations = Observations();
    for (int n = 0; n < observations.size(); ++n)
        out << observationName(n) << ' ' << PestText::real(observations[n].value) << ' '
            << PestText::real(observations[n].weight) << ' ' << groupName() << "\r\n";
    return !observations.isEmpty();
}

// Each record moves on one line and passes the leading fields: letter S with three fields gives
// "l1 w w w !S0!" for observation 0.
void PestObservationData::WriteInstructionRecords(QTextStream* /*log*/, QTextStream& out) const
{
    QString skips;
    for (int i = 0; i < fieldsBeforeValue(); ++i)
        skips += QStringLiteral(" w");
    const int count = CountObservations();
    for (int n = 0; n < count; ++n)
        out << "l1" << skips << " !" << observationName(n) << "!\r\n";
}

void PestObservationData::WriteTimeRecords(QTextStream& out) const
{
    for (const PestObservation& observation : Observations())
        out << observation.point->name << ' ' << PestText::real(observation.time) << "\r\n";
}
