// Polylines over the grid and through the exchange text blocks.
#include "core/shapes/ZBaseline2D.h"

#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QTextStream>

#include <cmath>

namespace {

// A winding polyline of `entries` entries across a 100 km square with values at its vertices.
ZBaseline2D windingLine(int entries)
{
    ZBaseline2D line(2);
    for (int i = 0; i < entries; ++i) {
        // Dividing by entries - 1 makes t reach 1 at the last entry, so x runs from 1000 to 99000
        // and y stays between 20000 and 80000, inside the grid that gridLines makes. At least two
        // entries are needed: one would give 0/0.
        const double t = double(i) / (entries - 1);
        line.AppendVertex(1000 + 98000 * t, 50000 + 30000 * std::sin(12 * t));
        if (i % 2 == 0)
            line.vertices.last().values = {double(i), 2.0 * i};
    }
    return line;
}

// Row lines then column lines of an n x n grid of 100 km.
QList<QList<ZPoint2D>> gridLines(int n)
{
    QList<QList<ZPoint2D>> lines;
    const double size = 100000.0;
    // Both ends are included, so n cells have n + 1 lines: 500 gives 501 rows and 501 columns, 200
    // m apart, with rows from the top down and columns from the left.
    for (int r = 0; r <= n; ++r)
        lines.append({ZPoint2D(0, size - r * size / n), ZPoint2D(size, size - r * size / n)});
    for (int c = 0; c <= n; ++c)
        lines.append({ZPoint2D(c * size / n, size), ZPoint2D(c * size / n, 0)});
    return lines;
}

void BM_GridIntersections(benchmark::State& state)
{
    const bool geographic = state.range(1) != 0;
    ZBaseline2D line = windingLine(int(state.range(0)));
    const QList<QList<ZPoint2D>> lines = gridLines(500);
    // Done once with the flag the timed call also gets, so this update stays out of the measured
    // time.
    line.UpdateSegmentLengths(geographic);
    qsizetype points = 0;
    for (auto _ : state) {
        const QList<ZPoint> cut = line.GetGridIntersections(lines, geographic);
        points = cut.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_GridIntersections)->Args({1001, 0})->Args({1001, 1})->Unit(benchmark::kMillisecond);

void BM_PolylineTextRoundTrip(benchmark::State& state)
{
    const ZBaseline2D line = windingLine(int(state.range(0)));
    for (auto _ : state) {
        QString text;
        QTextStream out(&text);
        out << line;
        out.flush();
        QTextStream in(&text);
        // A fresh line per iteration, so the vertices counted below come from this reading alone.
        ZBaseline2D back(2);
        in >> back;
        benchmark::DoNotOptimize(back.vertices.size());
    }
}
BENCHMARK(BM_PolylineTextRoundTrip)->Arg(1001)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
