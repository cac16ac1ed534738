// Calculated heads and drawdowns at the observation points, from the binary result files.
#include "observations/ZObservation.h"

#include "common/ProgressSteps.h"
#include "common/ValueFunctions.h"
#include "model/ZModflowData.h"
#include "results/ZModflowDrawdownResult.h"
#include "results/ZModflowHeadResult.h"

#include <QHash>

#include <algorithm>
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
// mean of its layers' values weighted by its layer proportions (records of one layer at the same
// time all enter it). Each needed record is read once. A layer where the point has no
// value (dry or inactive cells, HDRY or HNOFLOW) is left out of the mean, and a time without any
// such layer gives no value.
void ZObservation::computeCalculated(const ResultKind& kind)
{
    if (!model)
        return;
    const int layers = model->GetNumberOfLayers();
    std::vector<ObservationPoint*> pending;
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
    }

    ZModflowHeadResult* reader = kind.reader(*model);
    reader->ScanFile();
    const QList<ModflowResultTime> index = reader->index();
    QList<double> times;
    QHash<double, int> timeIndex;
    for (const ModflowResultTime& record : index)
        if (!timeIndex.contains(record.time)) {
            timeIndex.insert(record.time, times.size());
            times.append(record.time);
        }

    // The weighted sums of every pending point per output time, and the points of each layer.
    struct Sums
    {
        std::vector<double> weighted, weights;
    };
    std::vector<Sums> sums(pending.size(), Sums{std::vector<double>(size_t(times.size())),
                                                std::vector<double>(size_t(times.size()))});
    QHash<int, std::vector<size_t>> pointsOfLayer;
    for (size_t k = 0; k < pending.size(); ++k)
        for (int layer = 0; layer < pending[k]->TierBlend.size(); ++layer)
            if (pending[k]->TierBlend[layer] > 0)
                pointsOfLayer[layer].push_back(k);

    const double dry = model->HDRY;
    const double inactive = model->HNOFLOW;
    // The progress advances once per 1 % of the records.
    const int progressStep = std::max(1, int(index.size()) / 100);
    std::unique_ptr<ProgressSteps> progress;
    if (!index.isEmpty())
        progress = ZModflowData::showProgress(tr("Please wait..."), (int(index.size()) + progressStep - 1) / progressStep);
    for (int i = 0; i < index.size(); ++i) {
        if (progress && i % progressStep == 0)
            progress->advance();
        const int layer = index[i].layer - 1;
        const auto inLayer = pointsOfLayer.constFind(layer);
        if (inLayer == pointsOfLayer.cend())
            continue;
        const std::unique_ptr<float[]> values = reader->ReadRecord(i);
        if (!values)
            continue;
        const size_t t = size_t(timeIndex.value(index[i].time));
        for (size_t k : *inLayer) {
            ObservationPoint* point = pending[k];
            const double v = reader->GetPointValue(values.get(), *point);
            point->touchedInPass = true;
            if (almostEqual(v, dry) || almostEqual(v, inactive))
                continue;
            const double w = point->TierBlend[layer];
            sums[k].weighted[t] += w * v;
            sums[k].weights[t] += w;
        }
    }

    for (int t = 0; t < times.size(); ++t) {
        for (size_t k = 0; k < pending.size(); ++k) {
            const double weights = sums[k].weights[size_t(t)];
            if (weights <= 0)
                continue;
            TimeValue value;
            value.elapsedTime = times[t];
            value.calculatedValue = sums[k].weighted[size_t(t)] / weights;
            InterpolateValue(pending[k]->*kind.observed, times[t], &value.observedValue, &value.weight);
            (pending[k]->*kind.calculated).append(value);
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
