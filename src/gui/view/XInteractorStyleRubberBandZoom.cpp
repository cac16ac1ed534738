/*
 * Handles map input in the mode where a left drag draws a zoom rectangle. A press on a hovered
 * element drags that element instead, and a press in a border zone pans on a timer until release.
 * Every move passes through beginMouseMove, and then either feeds the current drag or looks for an
 * element under the pointer. Wheel and key steps move the camera at once and restart UpdateTimer,
 * so the follow-up waits for a pause.
 */
#include "gui/view/XInteractorStyleRubberBandZoom.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ActiveModelAccess.h"
#include "gui/view/MapMouseReadout.h"
#include "gui/view/MapStyleMechanics.h"

#include <QCoreApplication>
#include <QTimer>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkCellPicker.h>
#include <vtkCommand.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

vtkStandardNewMacro(XInteractorStyleRubberBandZoom);

using namespace MapStyleMechanics;

XInteractorStyleRubberBandZoom::XInteractorStyleRubberBandZoom()
    : MapInteractorStyle(this, 10, false)
{
}

void XInteractorStyleRubberBandZoom::DollyAtCursor(double factor)
{
    if (!Interactor || !CurrentRenderer)
        return;
    const int* event = Interactor->GetEventPosition();
    dollyAtCursor(CurrentRenderer, event[0], event[1], factor);
    if (XCanvas3D* view = mapCanvas())
        view->render();
}

void XInteractorStyleRubberBandZoom::PanCamera()
{
    if (State == 0 || !CurrentRenderer || !mapView())
        return;
    // A pending update is cancelled so that it doesn't fall between pan steps.
    UpdateTimer->stop();
    markProjectChanged();
    ViewChanged = true;
    Zoomed = true;
    mapView()->setBaseMapRefresh(1);
    panCameraStep(CurrentRenderer, PanDirection);
    if (XCanvas3D* view = mapCanvas())
        view->render();
}

void XInteractorStyleRubberBandZoom::keyPan(int direction)
{
    if (direction == 0)
        return;
    PanDirection = direction;
    PanCamera();
    // This has to come after PanCamera, which stops the same timer.
    UpdateTimer->start(KeyUpdateDelay);
}

void XInteractorStyleRubberBandZoom::OnChar()
{
    if (Interactor)
        keyPan(directionOfKey(Interactor->GetKeyCode()));
}

void XInteractorStyleRubberBandZoom::OnKeyDown()
{
    // The arrow keys pan only while there is no active model.
    if (!Interactor || activeModel())
        return;
    const char* symbol = Interactor->GetKeySym();
    if (!symbol)
        return;
    static const struct { const char* name; int direction; } arrows[] = {{"Left", 3}, {"Right", 1}, {"Up", 4}, {"Down", 2}};
    for (const auto& arrow : arrows)
        if (std::strstr(symbol, arrow.name)) {
            // The name is matched as a substring, so keypad symbols such as KP_Left pan as well.
            keyPan(arrow.direction);
            return;
        }
}

bool XInteractorStyleRubberBandZoom::beginMouseMove(double& x, double& y)
{
    XCanvas3D* view = mapCanvas();
    // The canvas test also covers the map view, which is dereferenced without another check.
    if (!Interactor || !view || mapView()->destroying)
        return false;
    MapView& map = *mapView();
    // Key events reach the widget only while it has the focus.
    if (!view->vtkWidget()->hasFocus())
        view->vtkWidget()->setFocus();
    if (LeftButtonDown) {
        UpdateTimer->stop();
        map.setBaseMapRefresh(1);
        markProjectChanged();
        ViewChanged = true;
    }
    eventMapPoint(map, Interactor, x, y);
    Readout->show(*parts(), x, y);
    return true;
}

void XInteractorStyleRubberBandZoom::OnMouseMove()
{
    double x = 0, y = 0;
    if (!beginMouseMove(x, y))
        return;
    if (LeftButtonDown) {
        // The element chosen at the press keeps receiving the moves. Without one the base class
        // stretches the rectangle, unless the pin tool is checked.
        if (m_dragElement && HoverIndex != -1 && HoverVisual) {
            ShiftHeld = Interactor->GetShiftKey();
            ControlHeld = Interactor->GetControlKey();
            double point[3] = {x, y, 0};
            HoverVisual->PickPoint(HoverIndex, point, ShiftHeld != 0, ControlHeld);
        } else if (!toolChecked(&XToolMenu::pinAction)) {
            vtkInteractorStyleRubberBandZoom::OnMouseMove();
        }
        // No hover pick runs while a button is down, so the drag target can't change halfway.
        return;
    }
    if (RightButtonDown)
        return;
    HoverIndex = -1;
    HoverVisual = nullptr;
    UpdateCursor();
    int index = -1;
    MapView& map = *mapView();
    if (VObject* visual = hoverPick(map, HoverPicker, Interactor, CurrentRenderer, hoverClasses(map), index)) {
        HoverVisual = visual;
        HoverIndex = index;
        // Set after UpdateCursor, so an element under the pointer overrides the state chosen
        // there.
        setCursorState(11);
    }
    vtkInteractorStyleRubberBandZoom::OnMouseMove();
    Readout->restartProbe();
}

void XInteractorStyleRubberBandZoom::OnLeftButtonDown()
{
    if (!Interactor || !mapCanvas())
        return;
    ViewChanged = false;
    // Runs while LeftButtonDown is still false, so it takes the hover path and refreshes
    // HoverVisual and State for the choices below.
    OnMouseMove();
    removeOverlayHighlight(*mapView());
    m_dragElement = HoverIndex != -1 && HoverVisual;
    if (m_dragElement)
        beginElementDrag(*mapView(), HoverVisual, Interactor);
    if (!m_dragElement) {
        // States 1 to 8 are the border zones and serve directly as pan directions. Returning
        // before LeftButtonDown is set keeps a rectangle from starting.
        if (State >= 1 && State <= 8) {
            PanDirection = State;
            PanTimer->start(30);
            return;
        }
        if (!mapView()->pickHover)
            setCursorState(10);
    }
    LeftButtonDown = true;
    vtkInteractorStyleRubberBandZoom::OnLeftButtonDown();
}

void XInteractorStyleRubberBandZoom::OnLeftButtonUp()
{
    LeftButtonDown = false;
    PanDirection = 0;
    PanTimer->stop();
    if (!Interactor || !mapCanvas())
        return;
    bool bandZoomed = false;
    if (Moving) {
        // A rectangle under 4 pixels in either direction is dropped: from (100, 100) to (103, 300)
        // the width is 3, so nothing zooms. Moving is reset by hand because the base release,
        // which would zoom, is skipped; the render wipes the drawn outline.
        if (std::abs(EndPosition[0] - StartPosition[0]) < 4 || std::abs(EndPosition[1] - StartPosition[1]) < 4) {
            Moving = 0;
            mapCanvas()->render();
        } else {
            vtkInteractorStyleRubberBandZoom::OnLeftButtonUp();
            bandZoomed = true;
        }
    }
    refreshScaleBar(*mapView());
    followUpLeftRelease(bandZoomed || Zoomed);
    HoverIndex = -1;
    HoverVisual = nullptr;
    endLeftRelease();
}

void XInteractorStyleRubberBandZoom::OnRightButtonUp()
{
    RightButtonDown = false;
    vtkInteractorStyleRubberBandZoom::OnRightButtonUp();
    if (!Interactor || !mapCanvas())
        return;
    refreshScaleBar(*mapView());
    if (Zoomed)
        Update();
    // An unchanged view means a plain right click, so the pick is made first and the event is
    // raised after it.
    if (!ViewChanged) {
        PickAtEventPosition();
        Interactor->InvokeEvent(vtkCommand::UserEvent, nullptr);
    }
    // RightButtonDown is already false, so this move refreshes the hover target.
    OnMouseMove();
    ViewChanged = false;
}

void XInteractorStyleRubberBandZoom::wheelStep(double exponent)
{
    if (toolChecked(&XToolMenu::pinAction) || !Interactor || !mapView())
        return;
    MapView& map = *mapView();
    const int* position = Interactor->GetEventPosition();
    if (!Interactor->FindPokedRenderer(position[0], position[1]))
        return;
    // Both timers stop before the pending events are flushed, so neither fires in the middle of a
    // wheel step.
    UpdateTimer->stop();
    BasemapTimer->stop();
    map.setBaseMapRefresh(1);
    flushNonUserEvents();
    removeOverlayHighlight(map);
    // With a MotionFactor of 10 and a MouseWheelMotionFactor of 1, an exponent of 0.2 gives 1.1
    // squared, a zoom of 1.21; -0.2 gives its inverse, about 0.83, so a step forward and one back
    // cancel out.
    DollyAtCursor(std::pow(1.1, exponent * MotionFactor * MouseWheelMotionFactor));
    Zoomed = true;
    markProjectChanged();
    hideScaleBar(map);
    UpdateTimer->start(WheelUpdateDelay);
    // The base map timer is needed only when at least one base map layer is shown.
    if (shownBaseMapLayers(*parts()) > 0)
        BasemapTimer->start(BasemapDelay);
}

void XInteractorStyleRubberBandZoom::OnMouseWheelForward()
{
    wheelStep(0.2);
}

void XInteractorStyleRubberBandZoom::OnMouseWheelBackward()
{
    wheelStep(-0.2);
}
