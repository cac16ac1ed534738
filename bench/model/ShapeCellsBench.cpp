// Shape-to-cell look-ups on a 1000 x 1000 grid: twenty overlapping polygons (each cell tested
// against them in priority order) and a polyline of 200 vertices cut by every grid line it meets.
#include "core/model/ZModflowShapeCells.h"
#include "support/BenchGrid.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kCells = 1000;

struct Grid : BenchGrid
{
    Grid() : BenchGrid(kCells, 10.0) {}
};

void BM_CellsInPolygons(benchmark::State& state)
{
    Grid grid;
    QList<ZPolygon2D> polygons;
    for (int i = 0; i < 20; ++i) {
        // Each square is 3000 wide and moves 200 right and 150 down from the last, so squares up
        // to 14 steps apart overlap: number 0 spans x 0 to 3000, number 14 starts at 2800.
        ZPolygon2D polygon(QRectF(200.0 * i, 9000.0 - 150.0 * i, 3000, 3000), i, 1);
        polygon.priority = i + 1;
        polygons.append(polygon);
    }
    // Built before the loop, so its construction is not timed.
    const ZModflowShapeCells cells(*grid.dis);
    for (auto _ : state) {
        const QList<cell> records = cells.GetCellsInPolygons(polygons);
        // SkipWithError does not leave the body; the rest of this pass still runs.
        if (records.isEmpty())
            state.SkipWithError("no cell covered");
        benchmark::DoNotOptimize(records.size());
    }
    // Counts grid cells, 10^6 per iteration, not the records returned.
    state.SetItemsProcessed(state.iterations() * kCells * kCells);
}
BENCHMARK(BM_CellsInPolygons)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CellsAlongPolyline(benchmark::State& state)
{
    Grid grid;
    ZBaseline2D polyline(1);
    // 201 vertices: x runs from 0 to 10000 and y stays within 2000 to 8000.
    for (int i = 0; i <= 200; ++i)
        polyline.AppendVertex(50.0 * i, 5000.0 + 3000.0 * std::sin(i / 15.0));
    // By reference, or the values would go to copies.
    for (ZVertex2D& v : polyline.vertices)
        v.values = {1.0};
    const ZModflowShapeCells cells(*grid.dis);
    for (auto _ : state) {
        const QList<cell> records = cells.GetCellsAlongPolyline(polyline);
        if (records.isEmpty())
            state.SkipWithError("no piece in the grid");
        benchmark::DoNotOptimize(records.size());
    }
}
BENCHMARK(BM_CellsAlongPolyline)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
