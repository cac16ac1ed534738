// Calculated heads and drawdowns at the observation points, from the binary result files.
#include "observations/ZObservation.h"

#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"
#include "results/ZModflowDrawdownResult.h"
#include "results/ZModflowHeadResult.h"

#include <QSet>

#include <vector>

struct ZObservation::ResultKind
{
    ZModflowHeadResult* (*reader)(ZModflowData& model);
    QList<TimeValue> ObservationPoint::*observed;
    QList<TimeValue> ObservationPoint::*calculated;
    bool ObservationPoint::*computed;
};

namespace {

ZModflowHeadResult* headReader(ZModflowData& model)
{
    return model.GetHeadResult();
}

ZModflowHeadResult* drawdownReader(ZModflowData& model)
{
    return model.GetDrawdownResult();
}

bool almostEqual(double a, double b)
{
    return isAlmostEqual(a, b, 1e-5, 0.0, 2);
}

// A point's cell is reset to the layer it belongs to; a point spread over layers keeps its
// proportions, padded to the model's layers.
void resetLayerProportions(ObservationPoint& point, int layers)
{
    while (point.TierBlend.size() < layers)
        point.TierBlend.append(0.0);
    if (point.Layer < 0)
        return;
    for (int i = 0; i < layers; ++i)
        point.TierBlend[i] = 0.0;
    if (point.Layer < layers)
        point.TierBlend[point.Layer] = 1.0;
}

}  // namespace

void ZObservation::ComputeCalculatedHeads()
{
    computeCalculated({headReader, &ObservationPoint::headObserved, &ObservationPoint::headCalculated,
                       &ObservationPoint::headComputed});
}

void ZObservation::ComputeCalculatedDrawdowns()
{
    computeCalculated({drawdownReader, &ObservationPoint::drawdownObserved, &ObservationPoint::drawdownCalculated,
                       &ObservationPoint::drawdownComputed});
}

void ZObservation::MatchCalculatedHeads()
{
    matchSeries(&ObservationPoint::headObserved, &ObservationPoint::headCalculated);
}

void ZObservation::MatchCalculatedDrawdowns()
{
    matchSeries(&ObservationPoint::drawdownObserved, &ObservationPoint::drawdownCalculated);
}

// Every active point that is not up to date gets one value per output time of the file: the
// mean of its layers' values weighted by its layer proportions. A layer where the point has no
// value (dry or inactive cells, HDRY or HNOFLOW) is left out of the mean, and a time without any
// such layer gives no value.
void ZObservation::computeCalculated(const ResultKind& kind)
{
    if (!model)
        return;
    const int layers = model->GetNumberOfLayers();
    std::vector<ObservationPoint*> pending;
    QSet<int> neededLayers;
    for (ObservationPoint& point : points) {
        point.touchedInPass = false;
        if (point.*kind.computed)
            continue;
        (point.*kind.calculated).clear();
        point.layerValueScratch.clear();
        resetLayerProportions(point, layers);
        if (!point.active)
            continue;
        pending.push_back(&point);
        for (int i = 0; i < point.TierBlend.size(); ++i)
            if (point.TierBlend[i] > 0)
                neededLayers.insert(i);
    }

    ZModflowHeadResult* reader = kind.reader(*model);
    reader->ScanFile();
    const QList<ModflowResultTime> index = reader->index();
    QList<double> times;
    QSet<double> seen;
    for (const ModflowResultTime& record : index)
        if (!seen.contains(record.time)) {
            seen.insert(record.time);
            times.append(record.time);
        }

    const double dry = model->HDRY;
    const double inactive = model->HNOFLOW;
    for (int i = 0; i < index.size() && !pending.empty(); ++i) {
        const int layer = index[i].layer - 1;
        if (!neededLayers.contains(layer))
            continue;
        const std::unique_ptr<float[]> values = reader->ReadRecord(i);
        if (!values)
            continue;
        const double t = index[i].time;
        for (ObservationPoint* point : pending) {
            if (point->TierBlend.value(layer) <= 0)
                continue;
            const double v = reader->GetPointValue(values.get(), *point);
            point->touchedInPass = true;
            if (almostEqual(v, dry) || almostEqual(v, inactive))
                continue;
            PointValue value;
            value.layer = layer;
            value.elapsedTime = t;
            value.value = v;
            point->layerValueScratch.insert(t, value);
        }
    }

    for (double t : times) {
        for (ObservationPoint* point : pending) {
            double sum = 0.0, weights = 0.0;
            for (auto it = point->layerValueScratch.constFind(t); it != point->layerValueScratch.cend() && it.key() == t;
                 ++it) {
                const double w = point->TierBlend.value(it->layer);
                sum += w * it->value;
                weights += w;
            }
            if (weights <= 0)
                continue;
            TimeValue value;
            value.elapsedTime = t;
            value.calculatedValue = sum / weights;
            InterpolateValue(point->*kind.observed, t, &value.observedValue, &value.weight);
            (point->*kind.calculated).append(value);
        }
    }

    for (ObservationPoint& point : points) {
        if (point.touchedInPass) {
            point.touchedInPass = false;
            point.*kind.computed = true;
        }
        point.layerValueScratch.clear();
    }
}

// Each observed entry takes the calculated series at its time: the calculated value there, or
// linear between the two calculated times around it; -99999 before the first and after the last.
void ZObservation::matchSeries(QList<TimeValue> ObservationPoint::*observed,
                                   QList<TimeValue> ObservationPoint::*calculated)
{
    for (ObservationPoint& point : points) {
        const QList<TimeValue>& series = point.*calculated;
        for (TimeValue& entry : point.*observed) {
            const double t = entry.elapsedTime;
            int j = 0;
            while (j < series.size() && t > series[j].elapsedTime)
                ++j;
            if (j < series.size() && almostEqual(series[j].elapsedTime, t)) {
                entry.calculatedValue = series[j].calculatedValue;
            } else if (j > 0 && j < series.size() && !almostEqual(series[j - 1].elapsedTime, series[j].elapsedTime)) {
                const TimeValue& a = series[j - 1];
                const TimeValue& b = series[j];
                entry.calculatedValue = (t - a.elapsedTime) / (b.elapsedTime - a.elapsedTime)
                                            * (b.calculatedValue - a.calculatedValue)
                                        + a.calculatedValue;
            } else {
                entry.calculatedValue = TimeValue::kMissing;
            }
        }
    }
}

bool ZObservation::InterpolateValue(QList<TimeValue> series, double time, double* value, double* weight)
{
    *value = TimeValue::kMissing;
    *weight = 1.0;
    for (int i = 0; i < series.size(); ++i) {
        const TimeValue& a = series[i];
        if (almostEqual(a.elapsedTime, time) && a.observedValue != TimeValue::kMissing) {
            *value = a.observedValue;
            *weight = a.weight;
            return true;
        }
        if (i + 1 >= series.size())
            break;
        const TimeValue& b = series[i + 1];
        if (a.elapsedTime <= time && time <= b.elapsedTime && a.observedValue != TimeValue::kMissing
            && b.observedValue != TimeValue::kMissing) {
            if (almostEqual(a.elapsedTime, b.elapsedTime))
                return false;
            const double f = (time - a.elapsedTime) / (b.elapsedTime - a.elapsedTime);
            *value = a.observedValue + (b.observedValue - a.observedValue) * f;
            *weight = a.weight + (b.weight - a.weight) * f;
            return true;
        }
    }
    return false;
}
