// The plan view of a 1000 × 1000 × 10 model grid ("All Cells", default cell classes: variable-head
// outline, filled no-flow and constant-head cells), drawn into an offscreen render window: the
// first draw of layer 1 and the redraw after a change to another layer, each beside a bare VTK
// pipeline that draws the same points and cells from the same IBOUND values. Loading the new
// layer's IBOUND from the project is measured on its own. Needs a display (Xvfb).
#include "model/Layer.h"
#include "model/VModflowGrid.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowGridData.h"
#include "model/ModelDataStore.h"
#include "support/BenchProject.h"

#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVector>

#include <vtkActor.h>
#include <vtkCellArray.h>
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

#include <memory>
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
        dis = new ZModflowDiscretization(&model);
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

// The bare pipeline: the same row runs, edge runs and grid lines straight into poly data (points
// in double precision, as the grid's: map coordinates reach millions of metres).
void addActor(vtkRenderer* renderer, vtkPoints* points, vtkCellArray* lines, vtkCellArray* polys)
{
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    if (lines)
        data->SetLines(lines);
    if (polys)
        data->SetPolys(polys);
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(data);
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    renderer->AddViewProp(actor);
}

void bareDraw(GridModel& g, const QList<double>& ibound)
{
    g.renderer->RemoveAllViewProps();
    const QVector<ZPoint2D>& nodes = g.dis->worldGridNodes;
    const int n = kSide, stride = kSide + 1;
    const double z = -20020;
    auto node = [&](int c, int r) -> const ZPoint2D& { return nodes[r * stride + c]; };
    {  // All Cells
        vtkNew<vtkPoints> points;
        points->SetDataTypeToDouble();
        vtkNew<vtkCellArray> lines;
        for (int i = 0; i <= n; ++i)
            for (const auto& ends : {std::make_pair(node(0, i), node(n, i)), std::make_pair(node(i, 0), node(i, n))}) {
                const vtkIdType ids[2] = {points->InsertNextPoint(ends.first.x, ends.first.y, z),
                                          points->InsertNextPoint(ends.second.x, ends.second.y, z)};
                lines->InsertNextCell(2, ids);
            }
        addActor(g.renderer, points, lines, nullptr);
    }
    {  // variable-head outline
        vtkNew<vtkPoints> points;
        points->SetDataTypeToDouble();
        vtkNew<vtkCellArray> lines;
        auto member = [&](int c, int r) { return c >= 0 && r >= 0 && c < n && r < n && ibound[r * n + c] > 0; };
        auto run = [&](const ZPoint2D& a, const ZPoint2D& b) {
            const vtkIdType ids[2] = {points->InsertNextPoint(a.x, a.y, z), points->InsertNextPoint(b.x, b.y, z)};
            lines->InsertNextCell(2, ids);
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
        addActor(g.renderer, points, lines, nullptr);
    }
    for (const double value : {0.0, -1.0}) {  // filled no-flow and constant-head cells
        vtkNew<vtkPoints> points;
        points->SetDataTypeToDouble();
        vtkNew<vtkCellArray> polys;
        std::vector<vtkIdType> ids;
        for (int r = 0; r < n; ++r) {
            int first = -1;
            for (int c = 0; c <= n; ++c) {
                const bool taken = c < n && (value == 0 ? ibound[r * n + c] == 0 : ibound[r * n + c] < 0);
                if (taken && first < 0)
                    first = c;
                if (taken || first < 0)
                    continue;
                ids.clear();
                ids.push_back(points->InsertNextPoint(node(first, r).x, node(first, r).y, z));
                for (int k = first; k <= c; ++k)
                    ids.push_back(points->InsertNextPoint(node(k, r + 1).x, node(k, r + 1).y, z));
                for (int k = c; k > first; --k)
                    ids.push_back(points->InsertNextPoint(node(k, r).x, node(k, r).y, z));
                polys->InsertNextCell(vtkIdType(ids.size()), ids.data());
                first = -1;
            }
        }
        addActor(g.renderer, points, nullptr, polys);
    }
    g.render();
}

void BM_GridFirstDraw(benchmark::State& state)
{
    GridModel g;
    for (auto _ : state) {
        VModflowGrid grid(nullptr, g.settings.get());
        drawGrid(g, grid);
    }
}
BENCHMARK(BM_GridFirstDraw)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareFirstDraw(benchmark::State& state)
{
    GridModel g;
    for (auto _ : state)
        bareDraw(g, g.model.currentLayerIBOUND);
}
BENCHMARK(BM_BareFirstDraw)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridLayerChange(benchmark::State& state)
{
    GridModel g;
    VModflowGrid grid(nullptr, g.settings.get());
    drawGrid(g, grid);
    std::vector<QList<double>> layers;
    for (int k = 0; k < kLayers; ++k)
        layers.push_back(layerPattern(k));
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.model.currentLayerIBOUND = layers[++k % kLayers];
        state.ResumeTiming();
        drawGrid(g, grid);
    }
}
BENCHMARK(BM_GridLayerChange)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BareLayerChange(benchmark::State& state)
{
    GridModel g;
    bareDraw(g, g.model.currentLayerIBOUND);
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
        g.model.currentLayer = ++k % kLayers;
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
