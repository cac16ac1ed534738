#include "support/PairedTiming.h"

#include "gui/charts/HeadLineChartDialog.h"
#include "gui/charts/XCustomPlot.h"
#include "core/observations/ZObservation.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// An observation set of `points` points, each with `values` observed and calculated heads.
std::unique_ptr<ZObservation> benchSet(int points, int values)
{
    auto set = std::make_unique<ZObservation>(nullptr);
    for (int p = 0; p < points; ++p) {
        ObservationPoint point;
        point.color = QColor::fromHsv((p * 37) % 360, 200, 200);
        for (int i = 0; i < values; ++i) {
            TimeValue v;
            v.elapsedTime = i;
            v.observedValue = 100.0 + p + std::sin(i * 0.01);
            v.calculatedValue = 100.0 + p + std::cos(i * 0.01);
            point.headObserved << v;
            point.headCalculated << v;
        }
        set->points.insert(point.id, point);
    }
    return set;
}

// The chart's updateChart (every point's observed and calculated graph rebuilt, then a replot)
// against QCustomPlot alone: the same graphs (dashed observed, solid calculated) added and their
// data set from the same series, then a replot.
void updateLineChart(benchmark::State& state)
{
    const int points = int(state.range(0)), values = int(state.range(1));
    std::unique_ptr<ZObservation> set = benchSet(points, values);
    HeadLineChartDialog dialog(nullptr, set.get(), QString());
    dialog.chart->resize(787, 400);
    QCustomPlot bare;
    bare.resize(787, 400);
    bare.setPlottingHint(QCP::phFastPolylines, true);
    bare.setAntialiasedElements(QCP::aeAll);
    const auto bareUpdate = [&] {
        bare.clearGraphs();
        for (const ObservationPoint& point : set->points)
            for (const QList<TimeValue>* series : {&point.headObserved, &point.headCalculated}) {
                QVector<double> keys(series->size()), data(series->size());
                for (int i = 0; i < series->size(); ++i) {
                    keys[i] = series->at(i).elapsedTime;
                    data[i] = series == &point.headObserved ? series->at(i).observedValue
                                                             : series->at(i).calculatedValue;
                }
                QCPGraph* graph = bare.addGraph();
                graph->setData(keys, data, true);
                graph->setPen(QPen(point.color, 1, series == &point.headObserved ? Qt::DashLine : Qt::SolidLine));
            }
        bare.replot();
    };
    paired_timing::run(state, [&] { dialog.updateChart(); }, bareUpdate);
    state.SetItemsProcessed(state.iterations() * points * values * 2);
}
BENCHMARK(updateLineChart)->Args({200, 5000})->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
