// Calculated heads, drawdowns and concentrations at the observation points, from the binary
// result files.
#include "core/observations/ZObservation.h"

#include "core/interaction/ProgressSteps.h"
#include "core/values/ValueFunctions.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZMt3dConcResult.h"

#include <QHash>

#include <algorithm>
#include <vector>

// What one kind of calculated value reads and writes: its reader (scanned), the point's observed
// and calculated series, its up-to-date flag, and the values that mark a layer without value.
struct ZObservation::ResultKind
{
    ZModflowLayerResult* reader;
    std::function<QList<TimeValue>&(ObservationPoint&)> observed;
    std::function<QList<TimeValue>&(ObservationPoint&)> calculated;
    std::function<bool(const ObservationPoint&)> isComputed;
    std::function<void(ObservationPoint&)> markComputed;
    std::function<bool(double)> noValue;
};

namespace {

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

ZObservation::ResultKind ZObservation::headKind(ZModflowHeadResult* reader, QList<TimeValue> ObservationPoint::*observed,
                                                 QList<TimeValue> ObservationPoint::*calculated,
                                                 bool ObservationPoint::*computed) const
{
    const double dry = model->runSettings().HDRY;
    const double inactive = model->runSettings().HNOFLOW;
    return {reader,
            [observed](ObservationPoint& point) -> QList<TimeValue>& { return point.*observed; },
            [calculated](ObservationPoint& point) -> QList<TimeValue>& { return point.*calculated; },
            [computed](const ObservationPoint& point) { return point.*computed; },
            [computed](ObservationPoint& point) { point.*computed = true; },
            [dry, inactive](double v) { return almostEqual(v, dry) || almostEqual(v, inactive); }};
}

void ZObservation::ComputeCalculatedHeads()
{
    if (model)
        computeCalculated(headKind(model->results().GetHeadResult(), &ObservationPoint::headObserved,
                                   &ObservationPoint::headCalculated, &ObservationPoint::headComputed));
}

void ZObservation::ComputeCalculatedDrawdowns()
{
    if (model)
        computeCalculated(headKind(model->results().GetDrawdownResult(), &ObservationPoint::drawdownObserved,
                                   &ObservationPoint::drawdownCalculated, &ObservationPoint::drawdownComputed));
}

void ZObservation::MatchCalculatedHeads()
{
    matchSeries([](ObservationPoint& p) -> QList<TimeValue>& { return p.headObserved; },
                [](ObservationPoint& p) -> QList<TimeValue>& { return p.headCalculated; });
}

void ZObservation::MatchCalculatedDrawdowns()
{
    matchSeries([](ObservationPoint& p) -> QList<TimeValue>& { return p.drawdownObserved; },
                [](ObservationPoint& p) -> QList<TimeValue>& { return p.drawdownCalculated; });
}

// The species' file is that of its place among the active species; a species that is not active,
// or a file that is missing or of another grid, computes nothing (the points not up to date keep
// an empty series). Each species keeps its own up-to-date flag, and cells at CINACT are left out
// of the layer weighting as dry cells are for heads.
void ZObservation::ComputeCalculatedConcentrations(const QString& speciesId)
{
    if (!model)
        return;
    for (ObservationPoint& point : points)
        if (!point.concentrationComputedSpecies.contains(speciesId))
            point.concentrationCalculated[speciesId].clear();
    const ZMt3dData* transport = model->GetMt3dData();
    const int number = ZMt3dConcResult::activeSpeciesNumber(*transport, speciesId);
    if (number < 1)
        return;
    const QString path =
        ZMt3dConcResult::modelFilePath(model->GetModelFolder(false), ZMt3dConcResult::concentrationFileName(number, 0));
    if (!ZMt3dConcResult::isConcentrationFile(path, &model->grid()))
        return;
    ZMt3dConcResult reader(&model->grid(), transport);
    reader.setFileName(path);
    if (!reader.buildTimeIndex())
        return;
    const double inactive = reader.inactiveConcentration();
    computeCalculated(
        {&reader,
         [speciesId](ObservationPoint& p) -> QList<TimeValue>& { return p.concentrationObserved[speciesId]; },
         [speciesId](ObservationPoint& p) -> QList<TimeValue>& { return p.concentrationCalculated[speciesId]; },
         [speciesId](const ObservationPoint& p) { return p.concentrationComputedSpecies.contains(speciesId); },
         [speciesId](ObservationPoint& p) {
             p.concentrationComputedSpecies.insert(speciesId);
             p.concentrationComputed = true;
         },
         [inactive](double v) { return isAlmostEqual(v, inactive, 1e-4, 0.0, 2); }});
}

void ZObservation::MatchCalculatedConcentrations(const QString& speciesId)
{
    for (ObservationPoint& point : points) {
        if (!point.concentrationObserved.contains(speciesId))
            continue;
        QList<TimeValue>& observed = point.concentrationObserved[speciesId];
        const QList<TimeValue> calculated = point.concentrationCalculated.value(speciesId);
        matchPointSeries(observed, calculated);
    }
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
    const int layers = model->grid().GetNumberOfLayers();
    std::vector<ObservationPoint*> pending;
    for (ObservationPoint& point : points) {
        point.touchedInPass = false;
        if (kind.isComputed(point))
            continue;
        kind.calculated(point).clear();
        point.layerValueScratch.clear();
        resetLayerProportions(point, layers);
        if (!point.active)
            continue;
        pending.push_back(&point);
    }

    ZModflowLayerResult* reader = kind.reader;
    reader->ScanFile();
    const ZModflowLayerResult::ReadScope recordReads(reader);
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

    // The progress advances once per 1 % of the records.
    const int progressStep = std::max(1, int(index.size()) / 100);
    std::unique_ptr<ProgressSteps> progress;
    if (!index.isEmpty())
        progress = ZModflowData::showProgress(ProgressTask::CalculatedHeads, (int(index.size()) + progressStep - 1) / progressStep);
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
            if (kind.noValue(v))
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
            InterpolateValue(kind.observed(*pending[k]), times[t], &value.observedValue, &value.weight);
            kind.calculated(*pending[k]).append(value);
        }
    }

    for (ObservationPoint& point : points) {
        if (point.touchedInPass) {
            point.touchedInPass = false;
            kind.markComputed(point);
        }
        point.layerValueScratch.clear();
    }
}

// Each observed entry takes the calculated series at its time: the calculated value there, or
// linear between the two calculated times around it; -99999 before the first and after the last.
void ZObservation::matchSeries(const SeriesOf& observed, const SeriesOf& calculated)
{
    for (ObservationPoint& point : points)
        matchPointSeries(observed(point), calculated(point));
}

void ZObservation::matchPointSeries(QList<TimeValue>& observed, const QList<TimeValue>& series)
{
    for (TimeValue& entry : observed) {
        const double t = entry.elapsedTime;
        int j = 0;
        while (j < series.size() && t > series[j].elapsedTime)
            ++j;
        if (j < series.size() && almostEqual(series[j].elapsedTime, t)) {
            entry.calculatedValue = series[j].calculatedValue;
        } else if (j > 0 && j < series.size() && !almostEqual(series[j - 1].elapsedTime, series[j].elapsedTime)
                   && series[j - 1].calculatedValue != TimeValue::kMissing
                   && series[j].calculatedValue != TimeValue::kMissing) {
            // Between two values; beside one left out there is none.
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
