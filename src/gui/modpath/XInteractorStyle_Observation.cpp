/*
 * Turns mouse gestures on the map into edits of the active model's observation points. A move with
 * no button held picks the point under the mouse into HoverIndex and HoverVisual, and UpdateCursor
 * derives State from that pick; with the left button held, a move drags that point or goes on to
 * the rubber band. The left release reads what the moves left behind (State, the hovered point,
 * ViewChanged and the band's corners) to choose between adding, storing a moved point, deleting
 * and zooming, and then clears it. The static functions need only a point set, no view.
 */
#include "gui/modpath/XInteractorStyle_Observation.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/MapViewGeoreference.h"
#include "core/values/GuidKey.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "gui/view/MapMouseReadout.h"
#include "gui/view/MapStyleMechanics.h"

#include <QTimer>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkObjectFactory.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindowInteractor.h>

#include <algorithm>
#include <cstdlib>

vtkStandardNewMacro(XInteractorStyle_Observation);

using namespace MapStyleMechanics;

namespace {

// Handed to cursorZone as the zone of the open map. At the release, this and 11 are the two states
// in which a click adds a point.
constexpr int kObservationState = 12;

// A static inside a function is built at its first use, so a dialog can be installed during static
// initialization too. Until then the function object is empty and tests false.
XInteractorStyle_Observation::PointDialog& pointDialog()
{
    static XInteractorStyle_Observation::PointDialog dialog;
    return dialog;
}

bool nameTaken(const ZObservation& set, const QString& name)
{
    // A scan of all points, as the match ignores letter case: "p1" counts as taken when the set
    // holds "P1".
    for (const ObservationPoint& point : set.points)
        if (point.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The name of an observation point of the visual: its first collection's last prop tells them.
QString pointName(VObject* visual, int index)
{
    // The visual picked last can be of another kind. The empty name returned for it means that no
    // observation point was picked.
    if (!visual || visual->className() != QLatin1String("VObservation") || !visual->m_props1)
        return QString();
    const int count = visual->m_props1->GetNumberOfItems();
    vtkProp* last = count > 0 ? vtkProp::SafeDownCast(visual->m_props1->GetItemAsObject(count - 1)) : nullptr;
    return visual->GetPickedText(last, index);
}

// The view must have its canvas.
ZPoint2D displayPointInView(const MapView& view, double x, double y)
{
    // Two steps: the pixel becomes a map position with the rotation undone, which is then turned
    // into the view, where the sides of a band run along the axes.
    const QPointF map = MapViewGeoreference::displayToMap(view.canvas()->m_renderer, view.rotation(), x, y);
    return view.mapToView(ZPoint2D(map.x(), map.y()));
}

}  // namespace

void XInteractorStyle_Observation::setPointDialog(const PointDialog& dialog)
{
    pointDialog() = dialog;
}

ZObservation* XInteractorStyle_Observation::activeSet() const
{
    if (!activeModel() || !activeModel()->model())
        return nullptr;
    return ZObservation::ofModel(activeModel()->model());
}

void XInteractorStyle_Observation::UpdateCursor()
{
    if (!mapView())
        return;
    const int zone = cursorZone(*parts(), Interactor, HoverIndex != -1, kObservationState);
    // An unchanged zone returns early, so the canvas cursor is set once per change and not at each
    // mouse move.
    if (zone < 0 || zone == State)
        return;
    State = zone;
    setCanvasCursor(*mapView(), cursorOfState(zone));
}

void XInteractorStyle_Observation::OnMouseMove()
{
    double x = 0, y = 0;
    if (!beginMouseMove(x, y))
        return;
    // No new pick while the button is down: the point grabbed at the start stays the dragged one
    // even when the mouse runs ahead of it.
    if (LeftButtonDown) {
        DragShiftHeld = Interactor->GetShiftKey();
        DragControlHeld = Interactor->GetControlKey();
        if (HoverIndex != -1 && HoverVisual) {
            // Recorded as the last pick, so that a right click after the drag opens the dialog on
            // this point.
            mapView()->lastPickedVisual = HoverVisual;
            mapView()->lastPickedId = QString::number(HoverIndex);
            double point[3] = {x, y, 0};
            HoverVisual->PickPoint(HoverIndex, point, DragShiftHeld != 0, DragControlHeld);
        } else if (!toolChecked(&XToolMenu::pinAction) || DragShiftHeld || DragControlHeld) {
            // With the pin tool checked, a plain drag beside a point does nothing, while Shift or
            // Control still draws the band that deletes.
            vtkInteractorStyleRubberBandZoom::OnMouseMove();
        }
        return;
    }
    HoverIndex = -1;
    HoverVisual = nullptr;
    int index = -1;
    if (VObject* visual = hoverPick(*mapView(), HoverPicker, Interactor, CurrentRenderer, {QStringLiteral("VObservation")},
                                    index)) {
        HoverVisual = visual;
        HoverIndex = index;
    }
    // The shared probe does not reset the cursor, so the move does: target, hand or border arrow.
    UpdateCursor();
    Readout->restartProbe();
    vtkInteractorStyleRubberBandZoom::OnMouseMove();
}

void XInteractorStyle_Observation::OnLeftButtonUp()
{
    // Comes before the early return, so that the pan timer stops with the button even when the
    // rest of the release is ignored.
    LeftButtonDown = false;
    PanDirection = 0;
    PanTimer->stop();
    if (releaseEndsDoubleClick() || !Interactor || !mapCanvas() || !activeModel())
        return;
    DragShiftHeld = Interactor->GetShiftKey();
    DragControlHeld = Interactor->GetControlKey();
    const int x0 = StartPosition[0], y0 = StartPosition[1];
    // Without a band the end is set to the start: EndPosition may still hold the corner of an
    // earlier band. The release then measures 0 by 0 pixels, a click.
    const int x1 = Moving ? EndPosition[0] : x0, y1 = Moving ? EndPosition[1] : y0;
    if (releaseObservationBand(x0, y0, x1, y1, DragShiftHeld != 0, DragControlHeld != 0)) {
        vtkInteractorStyleRubberBandZoom::OnLeftButtonUp();
    } else if (Moving) {
        // The base's release handler is skipped here, so the band is ended by hand and a render
        // wipes its outline off the canvas.
        Moving = 0;
        mapCanvas()->render();
    }
    HoverIndex = -1;
    HoverVisual = nullptr;
    ShiftHeld = 0;
    // 99 is neither 11 nor 12, so either of them counts as a change in UpdateCursor and the cursor
    // is set anew.
    State = 99;
    UpdateCursor();
    ViewChanged = false;
}

bool XInteractorStyle_Observation::releaseObservationBand(int x0, int y0, int x1, int y1, bool shift, bool control)
{
    ZObservation* set = activeSet();
    if (!set || !mapCanvas())
        return false;
    MapView& view = *mapView();
    bool zoom = false;
    // One short side is enough for a click: from (10, 10) to (200, 12) is a click as 2 < 4, while
    // (10, 10) to (14, 14) is a band.
    const bool click = std::abs(x1 - x0) < 4 || std::abs(y1 - y0) < 4;
    if (click && !ViewChanged) {
        const QPointF map = MapViewGeoreference::displayToMap(mapCanvas()->m_renderer, mapView()->rotation(), x1, y1);
        view.lastMouseMapPosition = ZPoint2D(map.x(), map.y());
        if (State == 11 || State == kObservationState)
            addPoint(*set, map.x(), map.y());
    } else if (click) {
        // A dragged point is stored under its name.
        const QString name = HoverIndex != -1 ? pointName(HoverVisual, HoverIndex) : QString();
        if (!name.isEmpty())
            HoverVisual->UpdateByName(name);
    } else if (shift || control) {
        // The band can be drawn in any direction, so the corners are sorted into the minimum and
        // maximum that deletePoints expects.
        const ZPoint2D a = displayPointInView(view, x0, y0), b = displayPointInView(view, x1, y1);
        deletePoints(*set, view.rotation(), std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                     control);
    } else {
        zoom = true;
    }
    renumberPoints(*set);
    set->m_bChanged = true;
    // A timer already waiting is left alone, so further releases do not push the update back.
    if (!UpdateTimer->isActive())
        UpdateTimer->start(KeyUpdateDelay);
    return zoom;
}

void XInteractorStyle_Observation::OnRightButtonUp()
{
    RightButtonDown = false;
    XModflowItem* modelItem = activeModel();
    if (modelItem && modelItem->model() && pointDialog() && mapView()) {
        const QString name = pointName(mapView()->lastPickedVisual, mapView()->lastPickedId.toInt());
        if (pointDialog()(dialogWindow(), modelItem->model(), name, modelItem->settingsFilePath()))
            Update();
    }
    vtkInteractorStyleRubberBandZoom::OnRightButtonUp();
}

ObservationPoint& XInteractorStyle_Observation::addPoint(ZObservation& set, double x, double y,
                                                         const std::function<QString()>& drawKey)
{
    const auto newKey = [&] { return drawKey ? drawKey() : createGuidKey(); };
    const ModelGrid* grid = set.grid();
    ObservationPoint point;
    point.id = newKey();
    point.name = ObservationPoint::nameFromKey(point.id);
    point.mercator = ZPoint2D(x, y);
    if (grid && grid->discretization) {
        point.local = grid->discretization->GetCellFraction(x, y);
        point.Layer = grid->currentLayer;
        point.TierBlend.clear();
        // One weight per layer, 1 for the current layer and 0 for the others: with three layers
        // and currentLayer 1 the list is 0, 1, 0.
        for (int layer = 0; layer < grid->discretization->NLAY; ++layer)
            point.TierBlend << (layer == grid->currentLayer ? 1.0 : 0.0);
    }
    // The coordinate system of the model's session (map coordinates are Cartesian without one).
    const bool cartesian = set.inCartesianProject();
    // Map coordinates are the fallback, kept in a Cartesian project and when the conversion
    // returns an error. A converted point has longitude as x and latitude as y.
    point.geographic = ZPoint2D(x, y);
    if (!cartesian) {
        double latitude = 0.0, longitude = 0.0;
        if (mercatorToGeodetic(x, y, QStringLiteral("WGE"), &latitude, &longitude, QStringLiteral("WGE")) == 0)
            point.geographic = ZPoint2D(longitude, latitude);
    }
    // The size before the insertion is the next free number: 3 for a set numbered 0 to 2. The
    // map's order may place the point elsewhere, which renumberPoints settles later.
    point.PointID = set.points.size();
    if (grid)
        point.UpdateInterpolationWeights(grid);
    // A clash draws a new key for the name only and the id stays. The loop ends only if drawKey
    // gives differing keys.
    while (nameTaken(set, point.name))
        point.name = ObservationPoint::nameFromKey(newKey());
    // The point map and both name maps change together, here and in deletePoints; a name left in
    // one of them would point to a missing id.
    set.points.insert(point.id, point);
    set.Name2ID.insert(point.name, point.id);
    set.AllName2ID.insert(point.name, point.id);
    if (!cartesian)
        set.RequestPointElevation(point);
    return set.points[point.id];
}

int XInteractorStyle_Observation::deletePoints(ZObservation& set, const PlaneRotation& rotation, double xmin, double ymin,
                                               double xmax, double ymax,
                                               bool allLayers)
{
    const int currentLayer = set.grid() ? set.grid()->currentLayer : 0;
    // Ids are collected first, because taking points out of the map inside the loop over it would
    // invalidate the iteration.
    QStringList doomed;
    for (const ObservationPoint& point : set.points) {
        const ZPoint2D p = rotation.mapToView(point.mercator);
        const bool inside = p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax;
        if (inside && (allLayers || point.Layer == currentLayer))
            doomed << point.id;
    }
    for (const QString& id : doomed) {
        // take hands back a copy, so the id and name are still at hand for the stored values and
        // name maps after the point has left the set.
        const ObservationPoint point = set.points.take(id);
        point.deleteAllTimeValuesFromDB(set.modelObject());
        set.Name2ID.remove(point.name);
        set.AllName2ID.remove(point.name);
    }
    return doomed.size();
}

void XInteractorStyle_Observation::renumberPoints(ZObservation& set)
{
    int number = 0;
    // Closes the gaps of a deletion: 0, 1, 3 becomes 0, 1, 2.
    for (ObservationPoint& point : set.points)
        point.PointID = number++;
}
