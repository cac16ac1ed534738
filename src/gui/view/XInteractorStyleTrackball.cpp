/*
 * Turns the mouse, wheel and key events of the map view into camera moves, hovers, element drags
 * and clicks. A press first runs the hover pick, and its result decides whether the following
 * moves drag an element, pan from a border strip or pan the view through VTK's own motion state.
 * HoverVisual and HoverIndex carry that result from press to moves, while ViewChanged and Zoomed
 * tell the release handlers whether to refresh, probe or treat the gesture as a click. Camera
 * moves stop the update and base-map timers and start them again, so that slow work waits for the
 * end of the movement.
 */
#include "gui/view/XInteractorStyleTrackball.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/view/MapMouseReadout.h"
#include "gui/view/MapStyleMechanics.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkCommand.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>


vtkStandardNewMacro(XInteractorStyleTrackball);

using namespace MapStyleMechanics;

XInteractorStyleTrackball::XInteractorStyleTrackball()
    : MapInteractorStyle(this, 14, true)
{
    // The timer is a child of the style, so Qt deletes it with the style. If no second press comes
    // in time, its timeout sets the click count back to 0.
    ClickTimer = new QTimer(this);
    ClickTimer->setSingleShot(true);
    connect(ClickTimer, &QTimer::timeout, this, &XInteractorStyleTrackball::ResetClicks);
}

// ---------------------------------------------------------------------------------------------
// Hover

void XInteractorStyleTrackball::HoverPick(const QStringList& classNames)
{
    // Both hover fields are reset before the first early return, so a failed pick can't leave the
    // element of an earlier position behind. Code that uses the pair tests for an index other than
    // -1 and a non-null visual.
    HoverIndex = -1;
    HoverVisual = nullptr;
    if (!Interactor || !mapCanvas())
        return;
    // The plain map or border cursor is set first; a hit below then replaces it with state 11.
    UpdateCursor();
    int index = -1;
    if (VObject* visual = hoverPick(*mapView(), HoverPicker, Interactor, CurrentRenderer, classNames, index)) {
        HoverVisual = visual;
        HoverIndex = index;
        setCursorState(11);
    }
}

void XInteractorStyleTrackball::HoverPickByName(const QString& className, const QString& visualName)
{
    // The pick runs over the whole class, and the name is tested afterwards on the prop that was
    // hit. On a mismatch the hover is dropped and the cursor set again, because HoverPick() has
    // already switched it to state 11.
    HoverPick(QStringList{className});
    if (!HoverVisual || visualName.isEmpty())
        return;
    if (HoverVisual->GetPickedText(HoverPicker->GetViewProp(), 0) != visualName) {
        HoverVisual = nullptr;
        HoverIndex = -1;
        UpdateCursor();
    }
}

// ---------------------------------------------------------------------------------------------
// Camera

void XInteractorStyleTrackball::Dolly(double factor)
{
    // The wheel and right-drag handlers of the VTK base class end up in this override, which is
    // how they zoom about the pointer. A factor of zero or less has no meaning as a zoom and is
    // ignored.
    if (!CurrentRenderer || !Interactor || factor <= 0)
        return;
    const int* event = Interactor->GetEventPosition();
    dollyAtCursor(CurrentRenderer, event[0], event[1], factor);
    if (AutoAdjustCameraClippingRange)
        CurrentRenderer->ResetCameraClippingRange();
    if (Interactor->GetLightFollowCamera())
        CurrentRenderer->UpdateLightsGeometryToFollowCamera();
    Interactor->Render();
}

void XInteractorStyleTrackball::PanCamera()
{
    // The left release sets PanDirection to 0, so a call that arrives after it moves nothing.
    if (PanDirection < 1 || PanDirection > 8 || !CurrentRenderer)
        return;
    BasemapTimer->stop();
    UpdateTimer->stop();
    ViewChanged = true;
    Zoomed = true;
    stopBasemapLoading();
    markProjectChanged();
    panCameraStep(CurrentRenderer, PanDirection);
    if (XCanvas3D* view = mapCanvas())
        view->render();
    else if (Interactor)
        Interactor->Render();
    // The wait grows with the number of shown base-map layers: with three layers it is three times
    // BasemapDelay. UpdateTimer stays stopped here, and a caller that wants the update starts it
    // itself.
    if (CurrentRenderer->GetActiveCamera()->GetParallelProjection() && mapView()) {
        if (const int layers = shownBaseMapLayers(*parts()))
            BasemapTimer->start(BasemapDelay * layers);
    }
}

// ---------------------------------------------------------------------------------------------
// Keys

void XInteractorStyleTrackball::OnChar()
{
    if (!Interactor)
        return;
    UpdateTimer->stop();
    stopBasemapLoading();
    Zoomed = true;
    const int direction = directionOfKey(Interactor->GetKeyCode());
    if (direction == 0)
        return;
    PanDirection = direction;
    PanCamera();
    // This has to follow PanCamera(), which stops the same timer.
    UpdateTimer->start(KeyUpdateDelay);
}

// The empty override keeps VTK's own handling of a key release from running.
void XInteractorStyleTrackball::OnKeyUp() {}

// ---------------------------------------------------------------------------------------------
// Mouse

void XInteractorStyleTrackball::OnMouseMove()
{
    XCanvas3D* view = mapCanvas();
    // A non-null canvas is taken to mean that mapView() is non-null as well, so the canvas is
    // tested first.
    if (!Interactor || !view || mapView()->destroying)
        return;
    MapView& map = *mapView();
    if (!view->vtkWidget()->hasFocus())
        view->vtkWidget()->setFocus();
    double x = 0, y = 0;
    eventMapPoint(map, Interactor, x, y);
    Readout->show(*parts(), x, y);

    if (LeftButtonDown || RightButtonDown) {
        UpdateTimer->stop();
        BasemapTimer->stop();
        stopBasemapLoading();
        flushNonUserEvents();
        markProjectChanged();
        ViewChanged = true;
        // No hover pick runs while a button is down, so this is still the element found before the
        // drag began.
        const bool hovered = HoverIndex != -1 && HoverVisual;
        // During an element drag both timers stay stopped; a camera drag starts them again on each
        // move, so they fire once the mouse has rested.
        if (!hovered) {
            UpdateTimer->start(KeyUpdateDelay);
            if (const int layers = shownBaseMapLayers(*parts()))
                BasemapTimer->start(BasemapDelay * layers);
        }
        if (LeftButtonDown && hovered && m_dragElement) {
            map.lastPickedVisual = HoverVisual;
            map.lastPickedId = QString::number(HoverIndex);
            ShiftHeld = Interactor->GetShiftKey();
            ControlHeld = Interactor->GetControlKey();
            double point[3] = {x, y, 0};
            HoverVisual->PickPoint(HoverIndex, point, ShiftHeld != 0, ControlHeld);
            // Returning before the VTK handler keeps the camera still while the element follows
            // the pointer.
            return;
        }
        if (LeftButtonDown) {
            if (toolChecked(&XToolMenu::pinAction))
                return;
            setCursorState(13);
            Zoomed = true;
        } else {
            // A right drag zooms, so the hovered element is dropped and the release does not act
            // on it.
            view->vtkWidget()->setCursor(Qt::SizeVerCursor);
            State = 13;
            HoverIndex = -1;
            HoverVisual = nullptr;
            Zoomed = true;
            hideScaleBar(map);
        }
    } else {
        HoverPick(hoverClasses(map));
        Readout->restartProbe();
    }
    // VTK pans or zooms here if a press has started such a motion; otherwise the view stays as it
    // is.
    vtkInteractorStyleTrackballCamera::OnMouseMove();
}

void XInteractorStyleTrackball::makeHoveredShapeCurrent(bool polylines)
{
    makeShapeCurrent(HoverVisual, HoverIndex, polylines);
}

void XInteractorStyleTrackball::OnLeftButtonDown()
{
    if (!Interactor || !mapCanvas())
        return;
    ClickTimer->stop();
    // A second quick press is a double click only where the first one was: a quick press on
    // another cell is a click of its own.
    const int* at = Interactor->GetEventPosition();
    if (ClickCount == 1 && !endsClick(m_pressPosition, at))
        ClickCount = 0;
    // The first press makes the count 1 and starts the 500 ms timer. A second press near it within
    // that time makes it 2, which resets the count, sends the double-click event and returns
    // without starting a drag.
    if (++ClickCount >= 2) {
        ClickCount = 0;
        Interactor->InvokeEvent(vtkCommand::UserEvent + 1, nullptr);
        return;
    }
    ClickTimer->start(500);
    ViewChanged = false;
    m_pressPosition[0] = Interactor->GetEventPosition()[0];
    m_pressPosition[1] = Interactor->GetEventPosition()[1];
    // LeftButtonDown is still false, so with no right button held this call takes the hover branch
    // and picks at the press position. Setting the flag earlier would make it a drag with a stale
    // hover.
    OnMouseMove();
    if (HoverVisual) {
        const QString name = HoverVisual->className();
        if (toolChecked(&XToolMenu::polylineAction)) {
            if (name.contains(QLatin1String("VBaseline2D")))
                makeHoveredShapeCurrent(true);
        } else if (toolChecked(&XToolMenu::polygonAction) && name.contains(QLatin1String("VPolygon2D"))) {
            makeHoveredShapeCurrent(false);
        }
    }
    LeftButtonDown = true;
    Readout->stopProbe();
    removeOverlayHighlight(*mapView());
    // The choice between moving an element and moving the map is made once, at the press, and
    // holds for the whole drag.
    m_dragElement = HoverIndex != -1 && HoverVisual;
    if (m_dragElement) {
        beginElementDrag(*mapView(), HoverVisual, Interactor);
        return;
    }
    if (State >= 1 && State <= 8) {
        PanDirection = State;
        PanTimer->start(30);
        return;
    }
    // In VTK's trackball camera style the middle button pans, so the left button borrows that
    // handler. OnLeftButtonUp() ends the pan with the matching middle-button call.
    vtkInteractorStyleTrackballCamera::OnMiddleButtonDown();
}

// The window system hands the second press of a double click over as a double click of its own,
// without a press.
void XInteractorStyleTrackball::OnLeftButtonDoubleClick()
{
    ClickTimer->stop();
    ClickCount = 0;
    if (Interactor && mapCanvas())
        Interactor->InvokeEvent(vtkCommand::UserEvent + 1, nullptr);
}

void XInteractorStyleTrackball::OnLeftButtonUp()
{
    LeftButtonDown = false;
    PanDirection = 0;
    PanTimer->stop();
    vtkInteractorStyleTrackballCamera::OnMiddleButtonUp();
    if (!Interactor || !mapCanvas())
        return;
    flushNonUserEvents();
    // A few pixels of jitter during a press would count as a pan; a release near the press clears
    // the mark. Element drags are left out, since even a short one moves the element.
    if (!m_dragElement && endsClick(m_pressPosition, Interactor->GetEventPosition()))
        ViewChanged = false;
    if (!mapView()->lastPickedVisual)
        OnMouseMove();
    refreshScaleBar(*mapView());
    // The grid's georeference drags belong to the grid view.
    followUpLeftRelease(Zoomed);
    endLeftRelease();
}

// Without this override the middle button would start VTK's pan by itself.
void XInteractorStyleTrackball::OnMiddleButtonDown() {}

void XInteractorStyleTrackball::OnMiddleButtonUp()
{
    ViewChanged = false;
}

void XInteractorStyleTrackball::OnRightButtonUp()
{
    RightButtonDown = false;
    vtkInteractorStyleTrackballCamera::OnRightButtonUp();
    if (!Interactor || !mapCanvas())
        return;
    flushNonUserEvents();
    refreshScaleBar(*mapView());
    if (Zoomed)
        Update();
    if (ViewChanged) {
        StartProbe();
    } else {
        // The context menu belongs to what lies under the mouse now, not to the last probe.
        PickAtEventPosition();
        Interactor->InvokeEvent(vtkCommand::UserEvent, nullptr);
    }
    // RightButtonDown is already false, so this refreshes the hover at the release position.
    OnMouseMove();
    ViewChanged = false;
}

bool XInteractorStyleTrackball::startWheelStep()
{
    if (toolChecked(&XToolMenu::pinAction) || !Interactor || !mapView())
        return false;
    BasemapTimer->stop();
    stopBasemapLoading();
    UpdateTimer->stop();
    flushNonUserEvents();
    markProjectChanged();
    Zoomed = true;
    removeOverlayHighlight(*mapView());
    hideScaleBar(*mapView());
    // Each wheel step starts the delay again, so a fast series of steps leads to one update after
    // the last.
    UpdateTimer->start(WheelUpdateDelay);
    if (shownBaseMapLayers(*parts()) > 0)
        BasemapTimer->start(BasemapDelay);
    return true;
}

void XInteractorStyleTrackball::OnMouseWheelForward()
{
    if (startWheelStep())
        vtkInteractorStyleTrackballCamera::OnMouseWheelForward();
}

void XInteractorStyleTrackball::OnMouseWheelBackward()
{
    if (startWheelStep())
        vtkInteractorStyleTrackballCamera::OnMouseWheelBackward();
}

void XInteractorStyleTrackball::ResetClicks()
{
    ClickCount = 0;
}

void XInteractorStyleTrackball::stopBasemapLoading()
{
    if (mapView())
        mapView()->setBaseMapRefresh(1);
}
