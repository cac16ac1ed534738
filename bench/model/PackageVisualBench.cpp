// The plan actor of an areal package on a 1000 x 1000 grid: one class everywhere (each row one
// run) and a checkerboard of two classes (no two neighbours merge), paired in the same iterations
// with a bare VTK build of the same drawing: the layer's classes in a plain array, the runs of
// equal class along each row, each run one polygon ring over the grid nodes, the points, rings
// and classes written straight into VTK arrays of their size, and a mapper and actor with the
// three-colour table. Before the timing both poly data must hold the same points, rings and
// classes.
#include "gui/packages/base/VModflowPackage.h"
#include "core/packages/base/ZModflowDummyPackage.h"
#include "core/app/XEnum.h"
#include "support/BenchGrid.h"

#include <benchmark/benchmark.h>

#include "support/PairedTiming.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIdTypeArray.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSmartPointer.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>

#include <vector>

namespace {

constexpr int kGridSide = 1000;

struct ArealPackage : BenchGrid
{
    explicit ArealPackage(bool checkerboard) : BenchGrid(kGridSide, 10.0)
    {
        package = std::make_unique<ZModflowDummyPackage>(model.packageParts(), XEnum::MDT_RCH);
        QList<ModflowCell> cells;
        cells.reserve(kGridSide * kGridSide);
        for (int row = 0; row < kGridSide; ++row)
            for (int column = 0; column < kGridSide; ++column) {
                ModflowCell cell;
                cell.Column = column;
                cell.Row = row;
                cell.values[0] = checkerboard && (row + column) % 2 ? -1.0 : 1.0;
                cells.append(cell);
            }
        package->setDisplayCells(cells);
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

// A run of cells of one class along a row.
struct BareRun
{
    int row, first, last, cellClass;
};

// The bare drawing of the package's cells on layer 0: the poly data and its actor.
vtkSmartPointer<vtkActor> bareRunActor(const QList<ModflowCell>& cells, const QVector<ZPoint2D>& nodes, double z)
{
    const int side = kGridSide;
    std::vector<signed char> classes(size_t(side) * side, -1);
    for (const ModflowCell& cell : cells)
        if (cell.Layer == 0 && cell.Column >= 0 && cell.Column < side && cell.Row >= 0 && cell.Row < side)
            classes[size_t(cell.Row) * side + size_t(cell.Column)] =
                static_cast<signed char>(cell.values[0] < 0 ? 0 : (cell.values[0] == 0 ? 1 : 2));
    std::vector<BareRun> runs;
    vtkIdType pointCount = 0;
    for (int cellClass = 0; cellClass < 3; ++cellClass)
        for (int row = 0; row < side; ++row) {
            const signed char* line = classes.data() + size_t(row) * side;
            for (int column = 0; column < side;) {
                if (line[column] != cellClass) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < side && line[column] == cellClass)
                    ++column;
                runs.push_back({row, first, column - 1, cellClass});
                pointCount += 2 * (column - first + 1);
            }
        }

    vtkNew<vtkFloatArray> coordinates;  // the points' default precision, as the program's
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(pointCount);
    vtkNew<vtkDoubleArray> pointClasses;
    pointClasses->SetNumberOfValues(pointCount);
    vtkNew<vtkIdTypeArray> offsets, connectivity;
    offsets->SetNumberOfValues(vtkIdType(runs.size()) + 1);
    connectivity->SetNumberOfValues(pointCount);
    float* xyz = coordinates->GetPointer(0);
    double* c = pointClasses->GetPointer(0);
    vtkIdType* offset = offsets->GetPointer(0);
    vtkIdType* id = connectivity->GetPointer(0);
    vtkIdType next = 0;
    const auto put = [&](int column, int row, int cellClass) {
        const ZPoint2D& p = nodes[row * (side + 1) + column];
        *xyz++ = float(p.x);
        *xyz++ = float(p.y);
        *xyz++ = float(z);
        *c++ = cellClass;
        *id++ = next++;
    };
    for (const BareRun& run : runs) {
        *offset++ = next;
        put(run.first, run.row, run.cellClass);
        for (int column = run.first; column <= run.last + 1; ++column)
            put(column, run.row + 1, run.cellClass);
        for (int column = run.last + 1; column > run.first; --column)
            put(column, run.row, run.cellClass);
    }
    *offset = next;

    vtkNew<vtkPoints> points;
    points->SetData(coordinates);
    vtkNew<vtkCellArray> rings;
    rings->SetData(offsets, connectivity);
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    data->SetPolys(rings);
    data->GetPointData()->SetScalars(pointClasses);
    vtkNew<vtkLookupTable> lookup;
    lookup->SetNumberOfTableValues(3);
    lookup->SetTableRange(0, 2);
    lookup->SetTableValue(0, 1.0, 0.0, 0.0, 1.0);
    lookup->SetTableValue(1, 0.0, 1.0, 0.0, 1.0);
    lookup->SetTableValue(2, 0.0, 0.0, 1.0, 1.0);
    lookup->Build();
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(data);
    mapper->SetScalarModeToUsePointData();
    mapper->SetLookupTable(lookup);
    mapper->SetScalarRange(0, 2);
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetInterpolationToFlat();
    return actor;
}

vtkPolyData* polyDataOf(vtkObject* prop)
{
    vtkActor* actor = vtkActor::SafeDownCast(prop);
    return actor && actor->GetMapper() ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
}

// The same points (in order), rings and point classes.
bool sameDrawing(vtkPolyData* a, vtkPolyData* b)
{
    if (!a || !b || a->GetNumberOfPoints() != b->GetNumberOfPoints() || a->GetNumberOfPolys() != b->GetNumberOfPolys())
        return false;
    for (vtkIdType i = 0; i < a->GetNumberOfPoints(); ++i) {
        double p[3], q[3];
        a->GetPoint(i, p);
        b->GetPoint(i, q);
        if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]
            || a->GetPointData()->GetScalars()->GetTuple1(i) != b->GetPointData()->GetScalars()->GetTuple1(i))
            return false;
    }
    vtkNew<vtkIdList> ringA, ringB;
    vtkCellArray* ringsA = a->GetPolys();
    vtkCellArray* ringsB = b->GetPolys();
    for (vtkIdType r = 0; r < ringsA->GetNumberOfCells(); ++r) {
        ringsA->GetCellAtId(r, ringA);
        ringsB->GetCellAtId(r, ringB);
        if (ringA->GetNumberOfIds() != ringB->GetNumberOfIds())
            return false;
        for (vtkIdType k = 0; k < ringA->GetNumberOfIds(); ++k)
            if (ringA->GetId(k) != ringB->GetId(k))
                return false;
    }
    return true;
}

void PlanActorsAgainstBareRuns(benchmark::State& state)
{
    ArealPackage areal(state.range(0) != 0);
    VModflowPackage visual(*areal.package);
    const QVector<ZPoint2D>& nodes = areal.dis->worldGridNodes;
    const double z = areal.package->getDisplayOrder() * -20.0;
    visual.BuildActors();
    vtkSmartPointer<vtkActor> bare = bareRunActor(areal.package->displayCells(), nodes, z);
    if (visual.m_props1->GetNumberOfItems() != 1 || !sameDrawing(polyDataOf(visual.m_props1->GetItemAsObject(0)), polyDataOf(bare))) {
        state.SkipWithError("the two sides did not draw the same rings");
        return;
    }
    paired_timing::run(
        state, [&] { visual.BuildActors(); },
        [&] { benchmark::DoNotOptimize(bareRunActor(areal.package->displayCells(), nodes, z).Get()); });
}
BENCHMARK(PlanActorsAgainstBareRuns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One quad per cell with its class, point by point into a poly data (the earlier baseline,
// more cells than the program draws where runs merge).
void BM_BareQuads(benchmark::State& state)
{
    ArealPackage areal(false);
    const QVector<ZPoint2D>& nodes = areal.dis->worldGridNodes;
    for (auto _ : state) {
        vtkNew<vtkPoints> points;
        vtkNew<vtkCellArray> quads;
        vtkNew<vtkDoubleArray> classes;
        for (const ModflowCell& cell : areal.package->displayCells()) {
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
