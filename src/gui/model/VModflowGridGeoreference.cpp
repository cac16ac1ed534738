// The model box and the georeference editing of the plan-view grid: corner markers, the moved
// and the rotated outline, and applying the edited corners to the model.
#include "gui/model/ModelSelection.h"
#include "gui/model/VModflowGrid.h"

#include "gui/canvas/MapView.h"
#include "core/geometry/Geodesy.h"
#include "core/geometry/MapCoordinates.h"
#include "core/geometry/PlaneGeometry.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/VModflowGridCursor.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/ModelMapRotation.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZFDModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkInteractorObserver.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>

namespace {

const QString kWgs84 = QStringLiteral("WGE");

// The session of the map the grid is drawn on says the project is geographic.
bool isGeographic(const MapView* view)
{
    // Without a view the project counts as not geographic, and corners are then used without
    // conversion.
    return view && view->session().coordinateSystemId == 0;
}

ZPoint2D toView(const MapView* view, const ZPoint2D& p)
{
    return view ? view->mapToView(p) : p;
}

// The four sides C0–C1, C1–C2, C2–C3, C3–C0 as line cells of two points each.
vtkSmartPointer<vtkPolyData> outlineData(const MapView* view, const QList<ZPoint2D>& corners, double z)
{
    // Needs at least four corners and does not check for them; the callers test the size first.
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    for (int i = 0; i < 4; ++i) {
        const ZPoint2D a = toView(view, corners[i]);
        // The remainder closes the ring: for i = 3 the side runs from corner 3 back to corner 0.
        // Sides do not share points, so the outline has eight points, not four.
        const ZPoint2D b = toView(view, corners[(i + 1) % 4]);
        const vtkIdType ids[2] = {points->InsertNextPoint(a.x, a.y, z), points->InsertNextPoint(b.x, b.y, z)};
        lines->InsertNextCell(2, ids);
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetLines(lines);
    return data;
}

// Map coordinates to the model's corner units (longitude and latitude in geographic projects);
// false at the first point that does not convert.
bool toModelCorners(const QList<ZPoint2D>& mapCorners, QList<ZPoint2D>& modelCorners, bool geographic)
{
    // After a failure the list holds just the points converted so far, so callers may use it only
    // when the result is true.
    modelCorners.clear();
    for (const ZPoint2D& p : mapCorners) {
        if (!geographic) {
            modelCorners << p;
            continue;
        }
        double latitude = 0, longitude = 0;
        if (mercatorToGeodetic(p.x, p.y, kWgs84, &latitude, &longitude, kWgs84) != 0)
            return false;
        // Corners store longitude as x and latitude as y, the reverse of the order in which the
        // conversion returns them. LoadCornersFromModel swaps them back in the same way.
        modelCorners << ZPoint2D(longitude, latitude);
    }
    return true;
}

// The world length of one screen pixel at depth z in the renderer.
double worldPerPixel(vtkRenderer* renderer, double z)
{
    // With no renderer one pixel counts as one map unit, which still gives the markers a usable
    // size.
    if (!renderer)
        return 1.0;
    double display[3];
    // Projecting a world point at z yields the display depth that belongs to it; both points below
    // reuse that depth, so their distance is measured in one plane.
    vtkInteractorObserver::ComputeWorldToDisplay(renderer, 0, 0, z, display);
    double a[4], b[4];
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, display[0], display[1], display[2], a);
    // The second point is 100 pixels to the right and the distance is divided by 100 at the end:
    // if they are 250 units apart, a pixel is 2.5 units long.
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, display[0] + 100, display[1], display[2], b);
    // The points are homogeneous, so x, y and z are divided by the fourth component, except where
    // it is zero.
    for (double* w : {a, b})
        if (w[3] != 0.0)
            for (int i = 0; i < 3; ++i)
                w[i] /= w[3];
    return std::hypot(b[0] - a[0], b[1] - a[1]) / 100.0;
}

// The active model of the grid's tree edits its georeference.
bool activeModelEditsGeoreference(const XItem* gridItem)
{
    const ModelSelection* selection = gridItem ? gridItem->modelSelection() : nullptr;
    const XModflowItem* active = selection ? selection->activeModel() : nullptr;
    return active && active->IsGeoreferenceEditing();
}

}  // namespace

void VModflowGrid::DrawModelBox()
{
    if (!m_settings || !m_settings->isModelBoxVisible || !m_model.object || !m_model.grid->discretization)
        return;
    const QList<ZPoint2D> corners = m_model.grid->discretization->GetModelCorners(false);
    if (corners.size() < 4)
        return;
    vtkSmartPointer<vtkPolyData> data = outlineData(m_mapView, corners, gridDepth());
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    // One scalar per point of the outline, all zero. Both table entries hold the box colour, so
    // the whole box gets one colour; its opacity is passed to the actor separately and stays 1 in
    // the table.
    scalars->SetNumberOfValues(data->GetNumberOfPoints());
    scalars->Fill(0.0);
    data->GetPointData()->SetScalars(scalars);
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(2);
    table->SetTableRange(0, 2);
    const QColor& color = m_settings->BoxColor;
    for (int i = 0; i < 2; ++i)
        table->SetTableValue(i, color.redF(), color.greenF(), color.blueF(), 1.0);
    table->Build();
    CreateScalarActor(data, canvasPickMap(), m_props1, table, m_settings->BoxOpacity, m_settings->BoxLineWidth, 0xFFFF,
                      0, 2, 1, 1, 1, nullptr, false, false);
    rememberData(QStringLiteral("ModelBox"), data);
}

// Fills the edited corners from the model's stored ones, turning longitude and latitude into map
// coordinates in geographic projects.
void VModflowGrid::LoadCornersFromModel()
{
    if (!m_model.object || m_model.object->Corners.size() < 4)
        return;
    QList<ZPoint2D> corners;
    for (int i = 0; i < 4; ++i) {
        const ZPoint2D& c = m_model.object->Corners[i];
        if (!isGeographic(m_mapView)) {
            corners << c;
            continue;
        }
        double x = 0, y = 0;
        // Leaving here keeps the previous edited corners whole, as the new list is assigned only
        // once all four points are converted.
        if (geodeticToMercator(c.y, c.x, kWgs84, &x, &y, kWgs84) != 0)
            return;
        corners << ZPoint2D(x, y);
    }
    m_georeferenceCorners = corners;
}

void VModflowGrid::DrawCornerMarkers()
{
    if (m_georeferenceCorners.size() < 4 || !activeModelEditsGeoreference(m_gridItem) || !m_settings)
        return;
    const double z = gridDepth();
    // Half the side of a marker is ten pixels at the current zoom. With 2.5 units per pixel, h is
    // 25 and the square is 50 units wide.
    const double h = 10.0 * worldPerPixel(m_renderer, z);
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto polygons = vtkSmartPointer<vtkCellArray>::New();
    auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
    coordinates->SetNumberOfComponents(2);
    // These texture coordinates cut a quarter-wide strip out of the dots image. Their order must
    // match the signs below, corner for corner: upper left, upper right, lower right, lower left.
    const double texture[4][2] = {{0.5, 1}, {0.75, 1}, {0.75, 0}, {0.5, 0}};
    const double signs[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        const ZPoint2D p = toView(m_mapView, m_georeferenceCorners[i]);
        vtkIdType ids[4];
        for (int k = 0; k < 4; ++k) {
            ids[k] = points->InsertNextPoint(p.x + signs[k][0] * h, p.y + signs[k][1] * h, z);
            coordinates->InsertNextTuple(texture[k]);
        }
        polygons->InsertNextCell(4, ids);
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(polygons);
    data->GetPointData()->SetTCoords(coordinates);
    // The old markers are taken off the renderer while the collection still lists them; emptying
    // it first would lose track of actors still on display.
    RemoveActors(canvasPickMap(), m_markerProps, m_renderer, m_renderWindow, false);
    m_markerProps->RemoveAllItems();
    CreateActor(data, canvasPickMap(), m_markerProps, 100, 0, 0xFFFF, 1, 1, 1, 1, 1, 1, m_dotsTexture, true, false);
    AddActors(m_markerProps, m_renderer, m_renderWindow, true);
    rememberData(QStringLiteral("CornerMarkers"), data);
}

// Starts either from the model's placement or from the corners edited so far, and keeps the result
// as the new edited corners. With fromModel the offset must therefore be the total shift, since
// earlier previews are discarded; without it, offsets add up from call to call.
void VModflowGrid::DrawShiftedOutline(bool fromModel, const ZPoint2D& offset)
{
    if (!m_settings || !m_model.object || !m_model.grid->discretization)
        return;
    QList<ZPoint2D> corners = fromModel ? m_model.grid->discretization->GetModelCorners(false) : m_georeferenceCorners;
    if (corners.size() < 4)
        return;
    corners = corners.mid(0, 4);
    for (ZPoint2D& p : corners)
        p = ZPoint2D(p.x + offset.x, p.y + offset.y);
    // Only the edit state changes here; the model's own corners stay as they are until
    // ApplyGeoreferenceEdit.
    m_georeferenceCorners = corners;
    addDashedActor(outlineData(m_mapView, corners, gridDepth()), QStringLiteral("Outline"), Qt::black, 100, 3.0, m_outlineProps,
                   true);
}

// Turns the model's corners, not the last preview, so degrees is the full angle since the drag
// began. A positive angle turns counterclockwise with y pointing up.
void VModflowGrid::DrawRotatedOutline(const ZPoint2D& pivot, double degrees)
{
    if (!m_settings || !m_model.object || !m_model.grid->discretization)
        return;
    QList<ZPoint2D> corners = m_model.grid->discretization->GetModelCorners(false);
    if (corners.size() < 4)
        return;
    corners = corners.mid(0, 4);
    const double a = degrees * M_PI / 180.0;
    const double s = std::sin(a), c = std::cos(a);
    // Corner 3 is skipped because it is the pivot. For a pivot at (0, 0) and 90 degrees, a corner
    // at (10, 0) goes to (0, 10).
    for (int i = 0; i < 3; ++i) {
        const double dx = corners[i].x - pivot.x, dy = corners[i].y - pivot.y;
        corners[i] = ZPoint2D(dx * c - dy * s + pivot.x, dx * s + dy * c + pivot.y);
    }
    m_georeferenceCorners = corners;
    addDashedActor(outlineData(m_mapView, corners, gridDepth()), QStringLiteral("Outline"), m_settings->GridColor,
                   m_settings->GridOpacity, 3.0, m_outlineProps, true);
}

void VModflowGrid::ShowGeoreferenceMarkers()
{
    if (!m_model.object || !m_model.grid->discretization)
        return;
    // The corners become the model's placement; a model placed by its origin may still hold
    // corners of an earlier placement, so they are taken from where the grid is now.
    if (m_model.object->GeoreferencingMethod != 1) {
        QList<ZPoint2D> corners;
        const QList<ZPoint2D> placed = m_model.grid->discretization->GetModelCorners(true);
        // A failed conversion returns before anything is written, so the corners and the method
        // keep matching each other.
        if (placed.size() < 4 || !toModelCorners(placed.mid(0, 4), corners, isGeographic(m_mapView)))
            return;
        m_model.object->Corners = corners;
        m_model.object->GeoreferencingMethod = 1;
    }
    // A zero shift loads the model's current corners into the edit state. It has to run first,
    // because DrawCornerMarkers reads its positions from there.
    DrawShiftedOutline(true, ZPoint2D(0, 0));
    DrawCornerMarkers();
}

void VModflowGrid::HideGeoreferenceMarkers()
{
    // Counted before the collections are emptied, so that the window is rendered only if something
    // was really on display.
    const bool any = m_outlineProps->GetNumberOfItems() > 0 || m_markerProps->GetNumberOfItems() > 0;
    for (vtkPropCollection* props : {m_outlineProps, m_markerProps}) {
        RemoveActors(canvasPickMap(), props, m_renderer, m_renderWindow, false);
        props->RemoveAllItems();
    }
    rememberData(QStringLiteral("Outline"), nullptr);
    rememberData(QStringLiteral("CornerMarkers"), nullptr);
    if (any)
        render(m_renderer, m_renderWindow);
}

// Drags the corner with this index to the given map point. With moveAll the other corners follow
// by the same distance; otherwise they stay, and the outline may lose its rectangular shape.
bool VModflowGrid::PickPoint(int index, double* xy, bool moveAll, int)
{
    if (index < 0 || index >= m_georeferenceCorners.size() || !xy)
        return false;
    if (moveAll) {
        // The shift is fixed before the loop, which also changes the dragged corner itself. A
        // corner at (100, 50) pulled to (110, 45) moves all of them by (10, -5).
        const double dx = xy[0] - m_georeferenceCorners[index].x;
        const double dy = xy[1] - m_georeferenceCorners[index].y;
        for (ZPoint2D& p : m_georeferenceCorners)
            p = ZPoint2D(p.x + dx, p.y + dy);
    } else {
        m_georeferenceCorners[index] = ZPoint2D(xy[0], xy[1]);
    }
    // Passing false draws the corners just edited; true would replace them with the model's
    // placement and undo the drag.
    DrawShiftedOutline(false, ZPoint2D(0, 0));
    DrawCornerMarkers();
    markProjectChanged();
    if (m_settings)
        m_settings->m_bChanged = true;
    return true;
}

void VModflowGrid::ApplyGeoreferenceEdit()
{
    if (m_georeferenceCorners.size() < 4 || !m_settings || !m_model.object || !m_georeferencedModel)
        return;
    const QList<ZPoint2D> corners = m_georeferenceCorners.mid(0, 4);
    QList<ZPoint2D> modelCorners;
    // The method changes only with all four corners written: a failed conversion leaves the
    // placement as it was.
    if (toModelCorners(corners, modelCorners, isGeographic(m_mapView))) {
        // The azimuth is taken from corner 3 to corner 2 of the converted corners: as a bearing on
        // longitude and latitude in geographic projects, as a plane angle otherwise.
        m_model.object->Corners = modelCorners;
        m_model.object->ActualGridAzimuth = isGeographic(m_mapView) ? computeBearing(modelCorners[3], modelCorners[2])
                                                    : cartesianAzimuth(modelCorners[3], modelCorners[2]);
        m_model.object->GeoreferencingMethod = 1;
    }
    // Has to follow the block above, so that it works on the corners, azimuth and method just
    // written.
    ModelMapRotation::applyGeoreference(*m_georeferencedModel);
    if (m_gridItem)
        m_gridItem->updateObject(false);
    else
        BuildActors();
    if (VModflowGridCursor* cursor = m_gridItem ? m_gridItem->cursor() : nullptr) {
        // Unless both flags are reset, the next plain drag would go on moving or turning the grid
        // instead of selecting a cell.
        cursor->moving = false;
        cursor->rotating = false;
        cursor->UpdateCursor();
    }
    // While the model is still being georeferenced, the outline and markers are drawn again on top
    // of the rebuilt grid, from the edited corners.
    if (activeModelEditsGeoreference(m_gridItem)) {
        DrawShiftedOutline(false, ZPoint2D(0, 0));
        DrawCornerMarkers();
    }
    render(m_renderer, m_renderWindow);
}
