/*
 * Keeps a measured path as two parallel point lists and draws it as a line with a square on each
 * vertex. The list methods change data only; Create or Update has to follow before the change is
 * seen. GetLength reads one list or the other depending on the project's coordinate system, so
 * both must hold the same points at the same indices. Dragging a vertex goes through PickPoint,
 * which converts the position, stores it, redraws and passes the new length to a visible ruler.
 */
#include "gui/view/VPolyline.h"

#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "core/modpath/PathLengths.h"
#include "gui/canvas/RulerDialog.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"

#include <QTabWidget>

#include <vtkCellArray.h>
#include <vtkGeometryFilter.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

// The line and the squares share this z, and the pixel size for the squares is taken at the same
// depth.
constexpr double kMeasureDepth = -2000;

vtkSmartPointer<vtkPolyData> filtered(vtkPolyData* data)
{
    auto filter = vtkSmartPointer<vtkGeometryFilter>::New();
    filter->SetInputData(data);
    filter->Update();
    // The smart pointer takes its own reference, so the output outlives the local filter.
    vtkSmartPointer<vtkPolyData> output = filter->GetOutput();
    return output;
}

}  // namespace

VPolyline::VPolyline(MapView* view) : VObject(nullptr, nullptr, view) {}

bool VPolyline::geographicPoint(double x, double y, ZPoint2D& lonLat) const
{
    if (session() && session()->coordinateSystemId != 0) {
        lonLat = ZPoint2D(x, y);
        return true;
    }
    // The conversion yields latitude first, while the lists keep longitude as x. On failure lonLat
    // is left untouched.
    double lat = 0, lng = 0;
    if (mercatorToGeodetic(x, y, QStringLiteral("WGE"), &lat, &lng, QStringLiteral("WGE")) != 0)
        return false;
    lonLat = ZPoint2D(lng, lat);
    return true;
}

void VPolyline::AddPoint(double x, double y, double longitude, double latitude)
{
    MapPoints.append(ZPoint2D(x, y));
    GeoPoints.append(ZPoint2D(longitude, latitude));
}

void VPolyline::SetPoint(int index, double x, double y, double longitude, double latitude)
{
    // Both lists are checked before either is written, so a bad index can't change just one of
    // them.
    if (index < 0 || index >= MapPoints.size() || index >= GeoPoints.size())
        return;
    MapPoints[index] = ZPoint2D(x, y);
    GeoPoints[index] = ZPoint2D(longitude, latitude);
}

void VPolyline::ClearPoints()
{
    MapPoints.clear();
    GeoPoints.clear();
}

void VPolyline::RemoveLastPoint()
{
    if (!MapPoints.isEmpty())
        MapPoints.removeLast();
    if (!GeoPoints.isEmpty())
        GeoPoints.removeLast();
}

double VPolyline::GetLength() const
{
    // Without a session the path counts as geographic, the same choice as in geographicPoint.
    if (session() && session()->coordinateSystemId != 0)
        return planePathLength(MapPoints);
    return geodesicPathLength(GeoPoints);
}

// Both steps run without rendering, so the window is drawn once at the end. The result is true
// even when Update had no points to draw.
bool VPolyline::Create()
{
    Clear(false);
    Update(false);
    if (m_mapView && m_mapView->mainRenderer() && !m_mapView->session().closing) {
        m_mapView->mainRenderer()->ResetCameraClippingRange();
        if (m_mapView->renderWindow())
            m_mapView->renderWindow()->Render();
    }
    return true;
}

// Removes nothing itself; Create calls Clear first so that old actors don't remain beside the new
// ones.
bool VPolyline::Update(bool render)
{
    if (MapPoints.isEmpty() || !m_mapView || !m_mapView->canvas())
        return false;
    auto linePoints = vtkSmartPointer<vtkPoints>::New();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    auto squarePoints = vtkSmartPointer<vtkPoints>::New();
    auto squares = vtkSmartPointer<vtkCellArray>::New();
    // This is half a side: a pixel size of 0.5 gives h = 1.5 and a square 3 units wide. The size
    // then stays fixed in view coordinates until the next rebuild.
    const double h = 3 * m_mapView->canvas()->GetPixelSize(kMeasureDepth);
    for (int i = 0; i < MapPoints.size(); ++i) {
        const ZPoint2D p = m_mapView->mapToView(MapPoints[i]);
        linePoints->InsertNextPoint(p.x, p.y, kMeasureDepth);
        if (i > 0) {
            const vtkIdType ids[2] = {i - 1, i};
            lines->InsertNextCell(2, ids);
        }
        const vtkIdType first = squarePoints->GetNumberOfPoints();
        squarePoints->InsertNextPoint(p.x - h, p.y + h, kMeasureDepth);
        squarePoints->InsertNextPoint(p.x + h, p.y + h, kMeasureDepth);
        squarePoints->InsertNextPoint(p.x + h, p.y - h, kMeasureDepth);
        squarePoints->InsertNextPoint(p.x - h, p.y - h, kMeasureDepth);
        const vtkIdType quad[4] = {first, first + 1, first + 2, first + 3};
        // One quad is added per point, in list order, which is what makes a picked cell id usable
        // as a point index. The third point, for example, owns corners 8 to 11 and becomes cell 2.
        squares->InsertNextCell(4, quad);
    }
    auto line = vtkSmartPointer<vtkPolyData>::New();
    line->SetPoints(linePoints);
    line->SetLines(lines);
    auto vertices = vtkSmartPointer<vtkPolyData>::New();
    vertices->SetPoints(squarePoints);
    vertices->SetPolys(squares);
    CreateActor(filtered(line), canvasPickMap(), m_props1, 100, 2, 0xffff, Color[0], Color[1], Color[2], 1, 1, 1,
                nullptr, false, false);
    CreateActor(filtered(vertices), canvasPickMap(), m_props2, 100, 2, 0xffff, 1, 0, 0, 1, 1, 1, nullptr, true,
                false);
    AddToMainRenderer(render);
    return true;
}

bool VPolyline::PickPoint(int index, double* xyz, bool, int)
{
    if (!xyz || index < 0 || index >= MapPoints.size())
        return false;
    ZPoint2D lonLat;
    // Converting before anything is cleared leaves the old line on screen when the position has no
    // geographic equivalent.
    if (!geographicPoint(xyz[0], xyz[1], lonLat))
        return false;
    Clear(false);
    SetPoint(index, xyz[0], xyz[1], lonLat.x, lonLat.y);
    Create();
    ToolMenu* tools = m_mapView ? ToolMenu::of(*m_mapView) : nullptr;
    RulerDialog* ruler = tools ? tools->ruler() : nullptr;
    if (ruler && ruler->isVisible()) {
        if (ruler->tabWidget->currentIndex() == 1)
            ruler->setPathLength(GetLength());
        else
            ruler->setLineLength(GetLength());
    }
    return true;
}
