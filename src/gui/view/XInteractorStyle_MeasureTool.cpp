/*
 * Measures distances on the map by turning clicks into the points of a line or a path, and passes
 * the lengths to the ruler dialog. The ruler's current tab decides which of the two polylines a
 * move or click works on. Moves keep State up to date, and the left release reads it: a click adds
 * a point in state 12, while any move with the button down marks the gesture as a drag. Camera
 * motion is left to VTK's trackball handlers, with the left button standing in for the middle one.
 */
#include "gui/view/XInteractorStyle_MeasureTool.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/RulerDialog.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/view/MapInteraction.h"
#include "gui/view/MapStyleMechanics.h"
#include "gui/view/VPolyline.h"

#include <QTabWidget>
#include <QTimer>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCommand.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>

vtkStandardNewMacro(XInteractorStyle_MeasureTool);

using namespace MapStyleMechanics;

namespace {

const QString kPolyline = QStringLiteral("VPolyline");
// Both polylines have the same class, so the hover pick tells them apart by these names.
const QString kPathName = QStringLiteral("VPOLYLINE");
const QString kLineName = QStringLiteral("VLINE");

RulerDialog* ruler(const MapView* view)
{
    // Null at any stage, be it the view, its tool menu or the dialog, gives null, and callers then
    // skip the ruler.
    ToolMenu* tools = view ? ToolMenu::of(*view) : nullptr;
    return tools ? tools->ruler() : nullptr;
}

}  // namespace

bool XInteractorStyle_MeasureTool::pathTabCurrent() const
{
    RulerDialog* dialog = ruler(mapView());
    // Without a ruler dialog the answer is false, so clicks work on the line.
    return dialog && dialog->tabWidget->currentIndex() == 1;
}

VPolyline* XInteractorStyle_MeasureTool::measureLine() const
{
    const MapInteraction* interaction = mapCanvas() ? MapInteraction::of(*mapCanvas()) : nullptr;
    return interaction ? interaction->measureLine() : nullptr;
}

VPolyline* XInteractorStyle_MeasureTool::measurePath() const
{
    const MapInteraction* interaction = mapCanvas() ? MapInteraction::of(*mapCanvas()) : nullptr;
    return interaction ? interaction->measurePath() : nullptr;
}

void XInteractorStyle_MeasureTool::showLineLength()
{
    // The polyline is used without a null test, here and in showPathLength(); callers must have
    // made sure that it exists.
    if (RulerDialog* dialog = ruler(mapView()))
        dialog->setLineLength(measureLine()->GetLength());
}

void XInteractorStyle_MeasureTool::showPathLength()
{
    if (RulerDialog* dialog = ruler(mapView()))
        dialog->setPathLength(measurePath()->GetLength());
}

void XInteractorStyle_MeasureTool::UpdateMeasureCursor()
{
    if (!Interactor)
        return;
    const int* position = Interactor->GetEventPosition();
    const int* size = Interactor->GetSize();
    const int x = position[0], y = position[1];
    // In a window 800 pixels wide, x from 16 to 784 counts as inside. The border strips beyond are
    // left to UpdateCursor(), which sets the pan zones.
    if (x > 15 && x < size[0] - 15 && y > 15 && y < size[1] - 15) {
        if (!mapView())
            return;
        const int state = (mapView()->pickHover || HoverIndex != -1) ? 11 : 12;
        // The cursor is touched on a change of state alone, not on each mouse move.
        if (state != State) {
            State = state;
            setCanvasCursor(*mapView(), state == 11 ? MapView::HandCursor : MapView::TargetCursor);
        }
        return;
    }
    UpdateCursor();
}

void XInteractorStyle_MeasureTool::OnMouseMove()
{
    XCanvas3D* view = mapCanvas();
    if (!Interactor || !view || mapView()->destroying || !measureLine() || !measurePath())
        return;
    MapView& map = *mapView();
    if (LeftButtonDown || RightButtonDown) {
        markProjectChanged();
        ViewChanged = true;
    }
    if (!view->vtkWidget()->hasFocus())
        view->vtkWidget()->setFocus();
    double point[3] = {0, 0, 0};
    eventMapPoint(map, Interactor, point[0], point[1]);
    double latitude = 0, longitude = 0;
    showMouseCoordinates(*parts(), point[0], point[1], latitude, longitude);

    if (LeftButtonDown) {
        if (HoverIndex != -1 && HoverVisual) {
            HoverVisual->PickPoint(HoverIndex, point, Interactor->GetShiftKey() != 0, Interactor->GetControlKey());
            return;
        }
        if (toolChecked(&XToolMenu::pinAction))
            return;
        State = 13;
        setCanvasCursor(map, MapView::GrabOnCursor);
    } else if (!RightButtonDown) {
        if (pathTabCurrent()) {
            HoverPickByName(kPolyline, kPathName);
        } else {
            VPolyline* line = measureLine();
            // A line under construction has exactly two points and is not finished. Its point 1 is
            // then moved to the pointer, so no hover pick runs; in the other cases the line's
            // vertices can be hovered.
            if (line->Finished || line->MapPoints.size() < 2)
                HoverPickByName(kPolyline, kLineName);
            else if (line->MapPoints.size() == 2)
                line->PickPoint(1, point, Interactor->GetShiftKey() != 0, Interactor->GetControlKey());
        }
        // A hit has already set state 11 and the hand cursor, which this call would otherwise work
        // out again.
        if (!HoverVisual)
            UpdateMeasureCursor();
    } else {
        // A right drag zooms: the bar comes back at the release.
        hideScaleBar(map);
    }
    vtkInteractorStyleTrackballCamera::OnMouseMove();
}

void XInteractorStyle_MeasureTool::OnLeftButtonDown()
{
    if (!Interactor || !mapCanvas())
        return;
    // Clearing the mark at the press lets the release tell a click from a drag.
    ViewChanged = false;
    LeftButtonDown = true;
    if (State >= 1 && State <= 8) {
        PanDirection = State;
        PanTimer->start(30);
        return;
    }
    vtkInteractorStyleTrackballCamera::OnMiddleButtonDown();
}

void XInteractorStyle_MeasureTool::OnLeftButtonUp()
{
    LeftButtonDown = false;
    PanDirection = 0;
    PanTimer->stop();
    vtkInteractorStyleTrackballCamera::OnMiddleButtonUp();
    if (!Interactor || !mapCanvas() || !measureLine() || !measurePath())
        return;
    refreshScaleBar(*mapView());
    if (ViewChanged) {
        Update();
    } else if (State == 12) {
        double x = 0, y = 0;
        if (eventMapPoint(*mapView(), Interactor, x, y))
            addPoint(x, y);
    }
    ViewChanged = false;
}

void XInteractorStyle_MeasureTool::addPoint(double x, double y)
{
    // The position is converted first; if that fails, neither polyline is changed.
    ZPoint2D lonLat;
    if (!measureLine() || !measureLine()->geographicPoint(x, y, lonLat))
        return;
    if (pathTabCurrent()) {
        VPolyline* path = measurePath();
        path->AddPoint(x, y, lonLat.x, lonLat.y);
        path->Create();
        HoverPickByName(kPolyline, kPathName);
        showPathLength();
        return;
    }
    VPolyline* line = measureLine();
    // The hovered vertex may belong to a line that is cleared below, so the hover is dropped
    // before anything else.
    HoverIndex = -1;
    HoverVisual = nullptr;
    // A finished line is emptied and then falls through to the start of a new one, so the third
    // click already places the first point of the next line.
    if (line->Finished) {
        line->ClearPoints();
        line->Clear(false);
        line->Finished = false;
    }
    // The second click adds nothing: the end already followed the pointer during the moves and is
    // now just fixed.
    if (line->MapPoints.size() == 2) {
        line->Finished = true;
        HoverPickByName(kPolyline, kLineName);
    } else {
        // The start is added twice on purpose of the preview: the points are (x, y) and (x, y),
        // with length zero, until OnMouseMove() moves the second one.
        line->AddPoint(x, y, lonLat.x, lonLat.y);
        line->AddPoint(x, y, lonLat.x, lonLat.y);
        line->Create();
        line->Finished = false;
    }
    showLineLength();
}

void XInteractorStyle_MeasureTool::OnRightButtonUp()
{
    RightButtonDown = false;
    vtkInteractorStyleTrackballCamera::OnRightButtonUp();
    if (!Interactor || !mapCanvas() || !measurePath())
        return;
    refreshScaleBar(*mapView());
    if (Zoomed)
        Update();
    // Read before StartPick(), so that the test below rests on the state at the release, whatever
    // the pick does to it.
    const bool overVertex = State == 11;
    StartPick();
    // A right drag zooms and must neither open the context menu nor remove a path point.
    if (!ViewChanged) {
        Interactor->InvokeEvent(vtkCommand::UserEvent, nullptr);
        if (overVertex && pathTabCurrent()) {
            VPolyline* path = measurePath();
            path->RemoveLastPoint();
            path->Create();
            showPathLength();
        }
    }
    ViewChanged = false;
}
