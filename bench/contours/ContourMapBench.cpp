// Redrawing a contour map of a 1000 x 1000 layer at the default (Medium) resolution with 20
// levels: node grid, colour bands, lines and labels of VModflowContour, beside VTK's bare banded
// contour filter and contour filter on the same nodes.
#include "support/BenchProject.h"
#include "support/ContourSurface.h"

#include "contours/VModflowContour.h"
#include "contours/ZModflowContour.h"
#include "model/Layer.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"

#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vtkBandedPolyDataContourFilter.h>
#include <vtkContourFilter.h>
#include <vtkFloatArray.h>
#include <vtkGeometryFilter.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkStructuredGrid.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kSize = 1000;
constexpr int kLevels = 20;

class SurfaceContour : public ZModflowContour
{
public:
    explicit SurfaceContour(ZModflowData* model) : ZModflowContour(model, nullptr)
    {
        for (int j = 0; j < kSize; ++j)
            for (int i = 0; i < kSize; ++i)
                values.append(contourSurface(i, j, kSize));
    }
    void UpdateValueRange(const QDateTime&) override {}
    void GetLayerValues(QList<double>& displayValues) override
    {
        Result2D = values;
        displayValues = values;
    }
    void GetRowSectionValues(QList<double>&, int) override {}
    void GetColumnSectionValues(QList<double>&, int) override {}
    QList<double> values;
};

struct ContourMap
{
    BenchProject project;
    std::unique_ptr<ZModflowData> model;
    std::unique_ptr<SurfaceContour> contour;
    std::unique_ptr<VModflowContour> visual;
    QList<double> levels;

    ContourMap()
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = QStringLiteral("bench");
        model->projectFolder = project.folder.path();
        auto* dis = new ZModflowDiscretization(model.get());
        dis->NCOL = dis->NROW = kSize;
        dis->NLAY = dis->NPER = 1;
        for (int i = 0; i < kSize; ++i) {
            dis->DELR.append(10);
            dis->DELC.append(10);
        }
        dis->layers.append(Layer());
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
        contour = std::make_unique<SurfaceContour>(model.get());
        const auto [lo, hi] = std::minmax_element(contour->values.begin(), contour->values.end());
        ClassificationParameters& classes = contour->m_Classification;
        classes.ValueColorMap.insert(-1e20, Qt::gray);
        for (int k = 1; k <= kLevels; ++k) {
            levels.append(*lo + (*hi - *lo) * k / (kLevels + 1) + 0.0123);
            classes.ValueColorMap.insert(levels.last(), QColor::fromHsv(15 * k, 200, 220));
        }
        classes.ValueColorMap.insert(1e20, Qt::white);
        classes.PlotFlags = QVector<bool>(classes.ValueColorMap.size(), true).toList();
        contour->ContourColorFill = true;
        contour->m_contourLabelFontSize = 100;
        contour->m_contourLabelDistance = 2000;
        visual = std::make_unique<VModflowContour>(nullptr, contour.get());
    }
};

ContourMap& sharedMap()
{
    static ContourMap map;
    return map;
}

void BM_ContourMapRedraw(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    for (auto _ : state) {
        const bool drawn = map.visual->Update(false);
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["nodes"] = double(map.contour->m_x.size());
}
BENCHMARK(BM_ContourMapRedraw)->Unit(benchmark::kMillisecond);

// The parts of a redraw: the node grid alone, and node grid with lines and labels (no fill).
void BM_ContourNodeGrid(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(map.contour->UpdateContours(false));
}
BENCHMARK(BM_ContourNodeGrid)->Unit(benchmark::kMillisecond);

void BM_ContourMapWithoutFill(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    map.contour->ContourColorFill = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(map.visual->Update(false));
    map.contour->ContourColorFill = true;
}
BENCHMARK(BM_ContourMapWithoutFill)->Unit(benchmark::kMillisecond);

// The same nodes straight into VTK's filters: bands and lines, no node grid, no labels.
void BM_VtkBandsAndLines(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    map.contour->UpdateContours(false);
    const int count = map.contour->nncol * map.contour->nnrow;
    for (auto _ : state) {
        auto points = vtkSmartPointer<vtkPoints>::New();
        points->SetDataTypeToDouble();
        points->SetNumberOfPoints(count);
        auto scalars = vtkSmartPointer<vtkFloatArray>::New();
        scalars->SetNumberOfTuples(count);
        for (int k = 0; k < count; ++k) {
            points->SetPoint(k, map.contour->m_x[k], map.contour->m_y[k], 0);
            scalars->SetValue(k, float(map.contour->m_z[k]));
        }
        auto grid = vtkSmartPointer<vtkStructuredGrid>::New();
        grid->SetDimensions(map.contour->nncol, map.contour->nnrow, 1);
        grid->SetPoints(points);
        grid->GetPointData()->SetScalars(scalars);
        auto geometry = vtkSmartPointer<vtkGeometryFilter>::New();
        geometry->SetInputData(grid);
        auto bands = vtkSmartPointer<vtkBandedPolyDataContourFilter>::New();
        bands->SetInputConnection(geometry->GetOutputPort());
        auto lines = vtkSmartPointer<vtkContourFilter>::New();
        lines->SetInputConnection(geometry->GetOutputPort());
        for (int k = 0; k < map.levels.size(); ++k) {
            bands->SetValue(k, map.levels[k]);
            lines->SetValue(k, map.levels[k]);
        }
        bands->Update();
        lines->Update();
        benchmark::DoNotOptimize(bands->GetOutput()->GetNumberOfCells() + lines->GetOutput()->GetNumberOfCells());
    }
    state.counters["nodes"] = double(count);
}
BENCHMARK(BM_VtkBandsAndLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
