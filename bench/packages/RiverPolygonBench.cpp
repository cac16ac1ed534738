// "Apply all Polygons" of the river package on a 1000 x 1000 grid whose loaded period holds one
// reach in every cell: the covered cells are cleared, new reaches made and the period stored.
// Against it, in the same run, the parts that cannot be avoided: the cells of the polygons and
// the storing of as many reaches.
#include "support/BenchGrid.h"

#include "common/UserInteraction.h"
#include "model/ZModflowShapeCells.h"
#include "packages/CellConcentrations.h"
#include "packages/ZModflowRIVPackage.h"
#include "shapes/ZPolygon2D.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 1000;

struct RiverGrid : BenchGrid
{
    RiverGrid() : BenchGrid(kSide, 10.0)
    {
        static struct Quiet : UserInteraction {
            void message(const QString&, Kind, const QString&) override {}
        } quiet;
        UserInteraction::install(&quiet);
        model.m_id = "bench";
        dis->NPER = 1;
        riv = new ZModflowRIVPackage(&model);  // owned by the model
        // Two polygons over the whole grid, each its own half.
        for (int half = 0; half < 2; ++half) {
            ZPolygon2D polygon(QRectF(0, 5000.0 * (half + 1), 10000, 5000), 0.0, ZModflowRIVPackage::kPolylineValues);
            polygon.m_id = QStringLiteral("p%1").arg(half);
            polygon.priority = half + 1;
            polygon.values = {0.01, 100, 95, 1, 1000, 0, 0};
            polygon.conc = CellConcentrations::none();
            riv->polygons << polygon;
        }
        reaches.reserve(kSide * kSide);
        for (int i = 0; i < kSide * kSide; ++i)
            reaches << ZModflowRiverCell(0, i % kSide, i / kSide, 100.0, 1.0, 95.0, 1.0);
    }

    ZModflowRIVPackage* riv = nullptr;
    QList<ZModflowRiverCell> reaches;
};

RiverGrid& riverGrid()
{
    static RiverGrid* grid = new RiverGrid;  // kept to the end of the program
    grid->use();
    return *grid;
}

void ApplyAllRiverPolygons(benchmark::State& state)
{
    RiverGrid& g = riverGrid();
    for (auto _ : state) {
        state.PauseTiming();
        g.riv->m_Cells = g.reaches;
        state.ResumeTiming();
        g.riv->ApplyAllPolygonData(0);
        if (g.riv->m_Cells.size() != kSide * kSide) {
            state.SkipWithError("the polygons did not make one reach per cell");
            break;
        }
    }
}
BENCHMARK(ApplyAllRiverPolygons)->Unit(benchmark::kMillisecond)->Iterations(3);

// The baseline: the polygons' cells and one period of as many reaches stored.
void RiverPolygonCellsAndSave(benchmark::State& state)
{
    RiverGrid& g = riverGrid();
    const ZModflowShapeCells shapeCells(*g.dis);
    for (auto _ : state) {
        const QList<cell> records = shapeCells.GetCellsInPolygons(g.riv->polygons);
        if (records.size() != kSide * kSide || !g.riv->SaveCells(0, g.reaches, true)) {
            state.SkipWithError("baseline failed");
            break;
        }
    }
}
BENCHMARK(RiverPolygonCellsAndSave)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
