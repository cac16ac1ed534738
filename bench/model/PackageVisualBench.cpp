// The plan actor of an areal package on a 1000 x 1000 grid: one class everywhere (each row one
// run) and a checkerboard of two classes (no two neighbours merge), against a bare poly data of
// one quad per cell built from the same grid nodes.
#include "packages/VModflowPackage.h"
#include "packages/ZModflowDummyPackage.h"
#include "app/XEnum.h"
#include "support/BenchGrid.h"

#include <benchmark/benchmark.h>

#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>

namespace {

constexpr int kGridSide = 1000;

struct ArealPackage : BenchGrid
{
    explicit ArealPackage(bool checkerboard) : BenchGrid(kGridSide, 10.0)
    {
        package = std::make_unique<ZModflowDummyPackage>(&model, XEnum::MDT_RCH);
        package->displayCells.reserve(kGridSide * kGridSide);
        for (int row = 0; row < kGridSide; ++row)
            for (int column = 0; column < kGridSide; ++column) {
                ModflowCell cell;
                cell.Column = column;
                cell.Row = row;
                cell.values[0] = checkerboard && (row + column) % 2 ? -1.0 : 1.0;
                package->displayCells.append(cell);
            }
    }
    std::unique_ptr<ZModflowDummyPackage> package;
};

void BM_PlanActors(benchmark::State& state)
{
    ArealPackage areal(state.range(0) != 0);
    VModflowPackage visual(*areal.package);
    for (auto _ : state) {
        visual.BuildActors();
        if (visual.m_props1->GetNumberOfItems() != 1)
            state.SkipWithError("no actor");
    }
}
BENCHMARK(BM_PlanActors)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: one quad per cell with its class, straight into a poly data.
void BM_BareQuads(benchmark::State& state)
{
    ArealPackage areal(false);
    const QVector<ZPoint2D>& nodes = areal.dis->worldGridNodes;
    for (auto _ : state) {
        vtkNew<vtkPoints> points;
        vtkNew<vtkCellArray> quads;
        vtkNew<vtkDoubleArray> classes;
        for (const ModflowCell& cell : areal.package->displayCells) {
            const int n = cell.Row * (kGridSide + 1) + cell.Column;
            quads->InsertNextCell(4);
            for (int node : {n, n + kGridSide + 1, n + kGridSide + 2, n + 1}) {
                quads->InsertCellPoint(points->InsertNextPoint(nodes[node].x, nodes[node].y, 0.0));
                classes->InsertNextValue(cell.values[0] > 0 ? 2 : 0);
            }
        }
        vtkNew<vtkPolyData> data;
        data->SetPoints(points);
        data->SetPolys(quads);
        data->GetPointData()->SetScalars(classes);
        benchmark::DoNotOptimize(data->GetNumberOfPolys());
    }
}
BENCHMARK(BM_BareQuads)->Unit(benchmark::kMillisecond);

}  // namespace
