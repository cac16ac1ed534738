// "Apply all Polygons" of the flow-and-head boundary package on a 1000 x 1000 grid holding one
// specified-flow cell in every grid cell, under one polygon over them all: the covered cells are
// found, the layer's cells there replaced by the polygon's (flows per area) and the list stored.
// Against it, in the same run, what that work cannot go below: the same cells found and the list
// the polygon makes stored. Each application leaves one cell per grid cell, so every iteration
// starts from the same state.
#include "support/BenchGrid.h"
#include "support/PairedTiming.h"

#include "model/ZModflowShapeCells.h"
#include "packages/ZModflowFHBPackage.h"
#include "shapes/ZPolygon2D.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 1000;
constexpr double kCellWidth = 10.0;

struct FhbGrid : PackageBenchGrid
{
    FhbGrid() : PackageBenchGrid(kSide, kCellWidth)
    {
        fhb = new ZModflowFHBPackage(&model, nullptr);  // owned by the model
        fhb->BDTIM = {0.0, 1.0};
        ZPolygon2D polygon(QRectF(0, kSide * kCellWidth, kSide * kCellWidth, kSide * kCellWidth), 0.0, 0);
        polygon.m_id = QStringLiteral("all");
        polygon.priority = 1;
        polygon.values = {ZModflowFHBCell::SpecifiedFlow, 0};
        polygon.var = {2.0, 3.0};
        fhb->polygons << polygon;
        for (int i = 0; i < kSide * kSide; ++i) {
            ZModflowFHBCell c(0, i % kSide, i / kSide, ZModflowFHBCell::SpecifiedFlow);
            c.var = {1.0, 1.0};
            c.placeInGrid(kSide, kSide);
            fhb->m_cells << c;
        }
    }

    // Every grid cell holds one flow of the polygon's rates times the cell's area.
    bool appliedEverywhere() const
    {
        if (fhb->m_cells.size() != kSide * kSide)
            return false;
        const double area = kCellWidth * kCellWidth;
        for (const ZModflowFHBCell& c : fhb->m_cells)
            if (c.mBDType != ZModflowFHBCell::SpecifiedFlow || c.var != QList<double>{2.0 * area, 3.0 * area})
                return false;
        return true;
    }

    ZModflowFHBPackage* fhb = nullptr;
};

void FHBApplyAllPolygonsAgainstFindAndStore(benchmark::State& state)
{
    FhbGrid& g = keptFixture<FhbGrid>();
    g.fhb->ApplyAllPolygonData(0);
    const QList<ZModflowFHBCell> made = g.fhb->m_cells;  // the cells with the polygon's values
    bool saved = true;
    paired_timing::run(
        state, [&g] { g.fhb->ApplyAllPolygonData(0); },
        [&g, &made, &saved] {
            const QList<cell> found = ZModflowShapeCells(*g.dis).GetCellsInPolygons(g.fhb->polygons);
            benchmark::DoNotOptimize(found.size());
            saved = saved && found.size() == kSide * kSide && g.fhb->SaveCells(0, made);
        });
    if (!saved)
        state.SkipWithError("the baseline did not find or store every cell");
    else if (!g.appliedEverywhere())
        state.SkipWithError("the polygon did not make one flow per cell with its rates per area");
}
BENCHMARK(FHBApplyAllPolygonsAgainstFindAndStore)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
