// The plan view of a 1000 × 1000 × 10 model grid ("All Cells", default cell classes: variable-head
// outline, filled no-flow and constant-head cells), drawn into an offscreen render window: the
// first draw of layer 1 (paired in the same iterations with a bare VTK pipeline that draws the
// same lines and polygons from the same IBOUND values, its arrays filled in bulk) and the redraw
// after a change to another layer beside the bare pipeline. Loading the new
// layer's IBOUND from the project is measured on its own. Needs a display (Xvfb).
#include "core/model/Layer.h"
#include "gui/model/VModflowGrid.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"
#include "support/BenchProject.h"

#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVector>

#include "support/PairedTiming.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProp.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kSide = 1000;
constexpr int kLayers = 10;

// Each layer its own blocky pattern of variable-head (1), no-flow (0) and constant-head (-1) cells.
QList<double> layerPattern(int layer)
{
    QVector<double> values(kSide * kSide);
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            values[r * kSide + c] = double(((c / (layer + 3)) + (r / (layer + 2)) * 2) % 3) - 1.0;
    return values.toList();
}

struct GridModel : BenchProject
{
    GridModel()
    {
        model.m_id = "bench";
        dis = new ZModflowDiscretization(model.packageParts());
        dis->NCOL = dis->NROW = kSide;
        dis->NLAY = kLayers;
        dis->DELR = QVector<double>(kSide, 10.0).toList();
        dis->DELC = QVector<double>(kSide, 10.0).toList();
        for (int k = 0; k < kLayers; ++k)
            dis->layers.append(Layer());
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
        for (int k = 0; k < kLayers; ++k)
            ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", k, -1, -1, layerPattern(k));
        model.LoadCurrentLayerIBOUND();
        settings = std::make_unique<ZModflowGridData>(&model);
        settings->GridDrawingOption = ZModflowGridData::AllCells;
        window->SetOffScreenRendering(1);
        window->SetSize(800, 800);
        window->AddRenderer(renderer);
        renderer->GetActiveCamera();
        renderer->ResetCamera(0, kSide * 10.0, 0, kSide * 10.0, -30000, 0);
    }
    void render() { window->Render(); }
    GridDrawingModel drawn() { return {&model, &model.grid(), &model.packageSet(), &model.results()}; }

    ZModflowData model;
    ZModflowDiscretization* dis = nullptr;
    std::unique_ptr<ZModflowGridData> settings;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkRenderWindow> window;
};

void drawGrid(GridModel& g, VModflowGrid& grid)
{
    g.renderer->RemoveAllViewProps();
    grid.BuildActors();
    vtkPropCollection* props = grid.m_props1;
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp())
        g.renderer->AddViewProp(prop);
    g.render();
}

// The bare pipeline: the same row runs, edge runs and grid lines gathered as plain numbers and
// handed to VTK in arrays of their size (points in double precision, as the grid's: map
// coordinates reach millions of metres).
struct BareShapes
{
    std::vector<double> xyz;
    std::vector<vtkIdType> offsets{0}, connectivity;

    void point(const ZPoint2D& p, double z)
    {
        connectivity.push_back(vtkIdType(xyz.size() / 3));
        xyz.insert(xyz.end(), {p.x, p.y, z});
    }
    void endCell() { offsets.push_back(vtkIdType(connectivity.size())); }
};

template <class Array, class Value>
vtkSmartPointer<Array> arrayOf(const std::vector<Value>& values, int components)
{
    auto array = vtkSmartPointer<Array>::New();
    array->SetNumberOfComponents(components);
    array->SetNumberOfTuples(vtkIdType(values.size() / size_t(components)));
    std::memcpy(array->GetPointer(0), values.data(), values.size() * sizeof(Value));
    return array;
}

// The actor of the shapes at the grid's opacity, as the grid draws them (a translucent frame
// renders in other passes than an opaque one).
void addActor(vtkRenderer* renderer, const BareShapes& shapes, bool filled, double opacity)
{
    vtkNew<vtkPoints> points;
    points->SetData(arrayOf<vtkDoubleArray>(shapes.xyz, 3));
    vtkNew<vtkCellArray> cells;
    cells->SetData(arrayOf<vtkIdTypeArray>(shapes.offsets, 1), arrayOf<vtkIdTypeArray>(shapes.connectivity, 1));
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    if (filled)
        data->SetPolys(cells);
    else
        data->SetLines(cells);
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(data);
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    actor->GetProperty()->SetOpacity(opacity);
    renderer->AddViewProp(actor);
}

void bareDraw(GridModel& g, const QList<double>& ibound)
{
    g.renderer->RemoveAllViewProps();
    const QVector<ZPoint2D>& nodes = g.dis->worldGridNodes;
    const int n = kSide, stride = kSide + 1;
    const double z = -20020;
    auto node = [&](int c, int r) -> const ZPoint2D& { return nodes[r * stride + c]; };
    const double* cells = &ibound.constFirst();  // a list of doubles keeps them side by side
    const double opacity = std::min(g.settings->GridOpacity / 100.0, 1.0);
    {  // All Cells
        BareShapes lines;
        lines.xyz.reserve(size_t(n + 1) * 12);
        for (int i = 0; i <= n; ++i)
            for (const auto& ends : {std::make_pair(node(0, i), node(n, i)), std::make_pair(node(i, 0), node(i, n))}) {
                lines.point(ends.first, z);
                lines.point(ends.second, z);
                lines.endCell();
            }
        addActor(g.renderer, lines, false, opacity);
    }
    {  // the grid's frame
        BareShapes frame;
        const ZPoint2D* corners[] = {&node(0, 0), &node(n, 0), &node(n, n), &node(0, n)};
        for (int k = 0; k < 4; ++k) {
            frame.point(*corners[k], z);
            frame.point(*corners[(k + 1) % 4], z);
            frame.endCell();
        }
        addActor(g.renderer, frame, false, opacity);
    }
    {  // variable-head outline
        BareShapes lines;
        auto member = [&](int c, int r) { return c >= 0 && r >= 0 && c < n && r < n && cells[r * n + c] > 0; };
        auto run = [&](const ZPoint2D& a, const ZPoint2D& b) {
            lines.point(a, z);
            lines.point(b, z);
            lines.endCell();
        };
        for (int i = 0; i <= n; ++i) {
            int start = -1;
            for (int c = 0; c <= n; ++c) {
                const bool on = c < n && member(c, i - 1) != member(c, i);
                if (on && start < 0)
                    start = c;
                if (!on && start >= 0)
                    run(node(start, i), node(c, i)), start = -1;
            }
        }
        for (int j = 0; j <= n; ++j) {
            int start = -1;
            for (int r = 0; r <= n; ++r) {
                const bool on = r < n && member(j - 1, r) != member(j, r);
                if (on && start < 0)
                    start = r;
                if (!on && start >= 0)
                    run(node(j, start), node(j, r)), start = -1;
            }
        }
        addActor(g.renderer, lines, false, opacity);
    }
    for (const double value : {0.0, -1.0}) {  // filled no-flow and constant-head cells
        BareShapes polys;
        for (int r = 0; r < n; ++r) {
            int first = -1;
            for (int c = 0; c <= n; ++c) {
                const bool taken = c < n && (value == 0 ? cells[r * n + c] == 0 : cells[r * n + c] < 0);
                if (taken && first < 0)
                    first = c;
                if (taken || first < 0)
                    continue;
                polys.point(node(first, r), z);
                for (int k = first; k <= c; ++k)
                    polys.point(node(k, r + 1), z);
                for (int k = c; k > first; --k)
                    polys.point(node(k, r), z);
                polys.endCell();
                first = -1;
            }
        }
        addActor(g.renderer, polys, true, opacity);
    }
    g.render();
}

// The lines and polygons of the renderer's actors, summed: what both sides must draw alike.
std::pair<vtkIdType, vtkIdType> drawnCells(vtkRenderer* renderer)
{
    vtkIdType lines = 0, polys = 0;
    vtkPropCollection* props = renderer->GetViewProps();
    props->InitTraversal();
    while (vtkProp* prop = props->GetNextProp()) {
        vtkActor* actor = vtkActor::SafeDownCast(prop);
        vtkPolyData* data = actor && actor->GetMapper() ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
        if (data) {
            lines += data->GetNumberOfLines();
            polys += data->GetNumberOfPolys();
        }
    }
    return {lines, polys};
}

// The first draw of layer 1 through the grid against the bare pipeline, in the same iterations.
void GridFirstDrawAgainstBareDraw(benchmark::State& state)
{
    GridModel g;
    auto program = [&] {
        VModflowGrid grid(nullptr, g.settings.get(), g.drawn());
        drawGrid(g, grid);
        return drawnCells(g.renderer);
    };
    auto bare = [&] {
        bareDraw(g, g.model.grid().currentLayerIBOUND);
        return drawnCells(g.renderer);
    };
    const auto programCells = program(), bareCells = bare();
    if (programCells != bareCells) {
        std::fprintf(stderr, "program lines %lld polygons %lld, bare lines %lld polygons %lld\n", (long long)programCells.first,
                     (long long)programCells.second, (long long)bareCells.first, (long long)bareCells.second);
        state.SkipWithError("the two sides did not draw the same lines and polygons");
        return;
    }
    paired_timing::run(state, [&] { program(); }, [&] { bare(); });
}
BENCHMARK(GridFirstDrawAgainstBareDraw)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridLayerChange(benchmark::State& state)
{
    GridModel g;
    VModflowGrid grid(nullptr, g.settings.get(), g.drawn());
    drawGrid(g, grid);
    std::vector<QList<double>> layers;
    for (int k = 0; k < kLayers; ++k)
        layers.push_back(layerPattern(k));
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.model.grid().currentLayerIBOUND = layers[++k % kLayers];
        state.ResumeTiming();
        drawGrid(g, grid);
    }
}
BENCHMARK(BM_GridLayerChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BareLayerChange(benchmark::State& state)
{
    GridModel g;
    bareDraw(g, g.model.grid().currentLayerIBOUND);
    std::vector<QList<double>> layers;
    for (int k = 0; k < kLayers; ++k)
        layers.push_back(layerPattern(k));
    int k = 0;
    for (auto _ : state)
        bareDraw(g, layers[++k % kLayers]);
}
BENCHMARK(BM_BareLayerChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LayerIboundLoad(benchmark::State& state)
{
    GridModel g;
    int k = 0;
    for (auto _ : state) {
        g.model.grid().currentLayer = ++k % kLayers;
        g.model.LoadCurrentLayerIBOUND();
    }
}
BENCHMARK(BM_LayerIboundLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
