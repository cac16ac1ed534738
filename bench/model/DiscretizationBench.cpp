// Grid discretization at full size: a 1000 x 1000 x 10 grid stored in and reloaded from a
// project database, and point-to-cell look-ups on it.
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/storage/ZDatabase.h"
#include "support/BenchProject.h"

#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

// Times two uses of one large grid: a round trip through the project database, and a million
// searches for the cell that holds a point. Both benchmarks fill their grid through the same
// helper and then compute its points, which the searches draw on. A wrong node count or a missed
// point is reported as an error.
constexpr int kColumns = 1000;
constexpr int kRows = 1000;
constexpr int kLayers = 10;

void shape(ZModflowDiscretization& dis)
{
    dis.NCOL = kColumns;
    dis.NROW = kRows;
    dis.NLAY = kLayers;
    dis.NPER = 1;
    dis.DELR.clear();
    dis.DELC.clear();
    // Widths cycle through 10 to 16 and heights through 12 to 16, so a cell's index can't be had
    // by dividing by one fixed size.
    for (int i = 0; i < kColumns; ++i)
        dis.DELR.append(10.0 + (i % 7));
    for (int i = 0; i < kRows; ++i)
        dis.DELC.append(12.0 + (i % 5));
    dis.layers.clear();
    for (int i = 0; i < kLayers; ++i)
        dis.layers.append(Layer());
    dis.periods = {StressPeriod()};
    dis.periods[0].Length = 365.0;
    dis.periods[0].nTimeSteps = 12;
    // Both updates come last because they work from the periods and cell sizes set above.
    dis.UpdateTimeSteps();
    dis.UpdateEdgeCoordinates();
}

void BM_BuildStoreReload(benchmark::State& state)
{
    BenchProject project;
    for (auto _ : state) {
        ZModflowData model;
        model.GridAzimuth = 60.0;
        ZModflowDiscretization dis(model.packageParts());
        shape(dis);
        dis.UpdateGridPoints();
        if (!dis.writeXML())
            state.SkipWithError("save failed");
        ZModflowData reopened;
        // The id must be set before the discretization is constructed: the size test follows with
        // no load call between, so the constructor itself has to find the stored grid.
        reopened.m_id = model.m_id;
        reopened.GridAzimuth = 60.0;
        ZModflowDiscretization copy(reopened.packageParts());
        // Nodes are cell corners, one more than the cells each way: 1001 x 1001 = 1,002,001.
        if (copy.gridNodes.size() != (kColumns + 1) * (kRows + 1))
            state.SkipWithError("reload failed");
    }
}
BENCHMARK(BM_BuildStoreReload)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PointToCell(benchmark::State& state)
{
    BenchProject project;
    ZModflowData model;
    model.GridLongitude = 500000.0;
    model.GridLatitude = 4000000.0;
    model.GridAzimuth = 60.0;
    ZModflowDiscretization dis(model.packageParts());
    shape(dis);
    dis.UpdateGridPoints();
    std::mt19937 random(12345);
    // Both bounds are inclusive, so the last cell index is the upper one.
    std::uniform_int_distribution<int> pick(0, kColumns * kRows - 1);
    QVector<ZPoint2D> points;
    points.reserve(1000000);
    // A cell's centre lies inside the grid, so every look-up has to succeed; the same cell may be
    // drawn twice.
    for (int i = 0; i < 1000000; ++i)
        points.append(dis.cellCenters[pick(random)]);
    for (auto _ : state) {
        int found = 0;
        for (const ZPoint2D& p : points) {
            int column = -1;
            int row = -1;
            found += dis.GetColumnRow(p.x, p.y, column, row) ? 1 : 0;
        }
        if (found != points.size())
            state.SkipWithError("a point was not found");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(BM_PointToCell)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
