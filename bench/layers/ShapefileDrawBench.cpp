// Rebuilding a shapefile layer of 200,000 polylines of 20 points (4 million points) for a view
// that shows all of them, against a bare VTK pipeline that builds the same poly data (points,
// one polyline cell per feature, a scalar per point: arrays made at their size and filled in
// place), a mapper and an actor.
#include "gui/app/GAppData.h"
#include "gui/canvas/MapView.h"
#include "gui/maps/VShapefile.h"
#include "gui/shell/InterfaceServices.h"
#include "core/shapes/ZShapeData.h"
#include "support/BenchRun.h"
#include "support/PairedTiming.h"

#include <QApplication>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

const int kFeatures = 200000;
const int kPointsPerFeature = 20;

// A layer of parallel zigzag lines over a 20,000 x 20,000 square.
void fillLayer(ZShapeData& layer)
{
    layer.shapeType = kShapePolyLine;
    for (int f = 0; f < kFeatures; ++f) {
        ShapeRecord* record = newShapeRecord(kShapePolyLine, 1, kPointsPerFeature, false, false);
        auto* poly = static_cast<ShapePoly*>(record->geometry);
        poly->parts[0] = 0;
        const double y = 0.1 * f;
        for (int k = 0; k < kPointsPerFeature; ++k)
            poly->points[k] = {1000.0 * k, y + (k % 2) * 0.05};
        poly->Xmin = 0;
        poly->Xmax = 1000.0 * (kPointsPerFeature - 1);
        poly->Ymin = y;
        poly->Ymax = y + 0.05;
        record->recordNumber = f + 1;
        layer.m_shapes << record;
    }
    layer.numberofShapes = unsigned(kFeatures);
    layer.computeBounds();
    layer.m_extentArea = (layer.m_x2 - layer.m_x1) * (layer.m_y2 - layer.m_y1);
}

// The map's view without a window on the screen: the renderer's camera looks at the whole layer.
struct BenchView
{
    GAppData appData;
    vtkNew<vtkRenderer> renderer;
    vtkNew<vtkRenderWindow> window;

    BenchView()
    {
        window->SetOffScreenRendering(1);
        window->SetSize(1000, 1000);
        window->AddRenderer(renderer);
        vtkCamera* camera = renderer->GetActiveCamera();
        camera->ParallelProjectionOn();
        camera->SetFocalPoint(9500, 10000, 0);
        camera->SetPosition(9500, 10000, 100000);
        camera->SetParallelScale(11000);
        renderer->ResetCameraClippingRange(-1e6, 1e6, -1e6, 1e6, -1e6, 1e6);
        appData.mapView().attachRendering(camera, renderer, nullptr, window, nullptr);
    }
};

// The poly data of the layer with its arrays made at their size and written in place.
vtkIdType buildBare(const ZShapeData& layer)
{
    vtkIdType pointCount = 0;
    for (const ShapeRecord* record : layer.m_shapes)
        pointCount += static_cast<const ShapePoly*>(record->geometry)->numPoints;
    vtkNew<vtkDoubleArray> coordinates;
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(pointCount);
    vtkNew<vtkFloatArray> scalars;
    scalars->SetNumberOfValues(pointCount);
    std::fill_n(scalars->GetPointer(0), pointCount, 0.0f);
    vtkNew<vtkIdTypeArray> offsets, connectivity;
    offsets->SetNumberOfValues(vtkIdType(layer.m_shapes.size()) + 1);
    connectivity->SetNumberOfValues(pointCount);
    double* xyz = coordinates->GetPointer(0);
    vtkIdType* offset = offsets->GetPointer(0);
    vtkIdType* id = connectivity->GetPointer(0);
    vtkIdType next = 0;
    const double z = -20.0 * (layer.m_Layer + 1000);
    for (const ShapeRecord* record : layer.m_shapes) {
        const auto* poly = static_cast<const ShapePoly*>(record->geometry);
        *offset++ = next;
        for (int k = 0; k < poly->numPoints; ++k) {
            *xyz++ = poly->points[k].x;
            *xyz++ = poly->points[k].y;
            *xyz++ = z;
            *id++ = next++;
        }
    }
    *offset = next;
    vtkNew<vtkPoints> points;
    points->SetData(coordinates);
    vtkNew<vtkCellArray> lines;
    lines->SetData(offsets, connectivity);
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    data->SetLines(lines);
    data->GetPointData()->SetScalars(scalars);
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(data);
    vtkNew<vtkActor> actor;
    actor->SetMapper(mapper);
    return data->GetNumberOfPoints();
}

void BM_RebuildPolylineLayerAgainstBarePipeline(benchmark::State& state)
{
    BenchView view;
    ZShapeData layer;
    fillLayer(layer);
    VShapefile visual(nullptr, &layer, &view.appData.mapView());
    bool complete = true;
    paired_timing::run(
        state, [&] { complete = visual.Update(false) && visual.drawnPolylineCount() == kFeatures && complete; },
        [&] { complete = buildBare(layer) == kFeatures * kPointsPerFeature && complete; });
    if (!complete)
        state.SkipWithError("the layer was not drawn whole");
}
BENCHMARK(BM_RebuildPolylineLayerAgainstBarePipeline)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InterfaceServices::install();  // the application data's map view is made by the maker it installs
    return runBenchmarks(argc, argv);
}
