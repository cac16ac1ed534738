#include "view/XInteractorStyleRubberBandZoom.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "common/VObject.h"
#include "common/XCanvas3D.h"
#include "menus/ToolMenu.h"
#include "view/ActiveModelAccess.h"
#include "view/MapMouseReadout.h"
#include "view/MapStyleMechanics.h"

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
{
    HoverPicker = vtkCellPicker::New();
    HoverPicker->SetTolerance(0.005);
    Readout = new MapMouseReadout([this] { StartProbe(); }, this);
    UpdateTimer = new QTimer(this);
    UpdateTimer->setSingleShot(true);
    PanTimer = new QTimer(this);
    PanTimer->setSingleShot(false);
    BasemapTimer = new QTimer(this);
    BasemapTimer->setSingleShot(true);
    connect(PanTimer, &QTimer::timeout, this, &XInteractorStyleRubberBandZoom::PanCamera);
    connect(UpdateTimer, &QTimer::timeout, this, &XInteractorStyleRubberBandZoom::Update);
    connect(BasemapTimer, &QTimer::timeout, this, &XInteractorStyleRubberBandZoom::UpdateBasemaps);
}

XInteractorStyleRubberBandZoom::~XInteractorStyleRubberBandZoom()
{
    HoverPicker->Delete();
}

void XInteractorStyleRubberBandZoom::forgetVisual(VObject* visual)
{
    if (HoverVisual == visual) {
        HoverVisual = nullptr;
        HoverIndex = -1;
        m_dragElement = false;
    }
}

void XInteractorStyleRubberBandZoom::setCursorState(int state)
{
    State = state;
    setCanvasCursor(cursorOfState(state));
}

void XInteractorStyleRubberBandZoom::UpdateCursor()
{
    const int zone = cursorZone(Interactor, HoverIndex != -1, 10);
    if (zone >= 0 && zone != State)
        setCursorState(zone);
}

void XInteractorStyleRubberBandZoom::PickAtEventPosition()
{
    pickAtEventPosition(Interactor);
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
    if (State == 0 || !CurrentRenderer)
        return;
    UpdateTimer->stop();
    gAppData->modified = true;
    ViewChanged = true;
    Zoomed = true;
    gAppData->setBaseMapRefresh(1);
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
    UpdateTimer->start(KeyUpdateDelay);
}

void XInteractorStyleRubberBandZoom::OnChar()
{
    if (Interactor)
        keyPan(directionOfKey(Interactor->GetKeyCode()));
}

void XInteractorStyleRubberBandZoom::OnKeyDown()
{
    if (!Interactor || ActiveModelAccess::item())
        return;
    const char* symbol = Interactor->GetKeySym();
    if (!symbol)
        return;
    static const struct { const char* name; int direction; } arrows[] = {{"Left", 3}, {"Right", 1}, {"Up", 4}, {"Down", 2}};
    for (const auto& arrow : arrows)
        if (std::strstr(symbol, arrow.name)) {
            keyPan(arrow.direction);
            return;
        }
}

bool XInteractorStyleRubberBandZoom::beginMouseMove(double& x, double& y)
{
    XCanvas3D* view = mapCanvas();
    if (!Interactor || !view || gAppData->destroying)
        return false;
    if (!view->vtkWidget()->hasFocus())
        view->vtkWidget()->setFocus();
    if (LeftButtonDown) {
        UpdateTimer->stop();
        gAppData->setBaseMapRefresh(1);
        gAppData->modified = true;
        ViewChanged = true;
    }
    eventMapPoint(Interactor, x, y);
    Readout->show(x, y);
    return true;
}

void XInteractorStyleRubberBandZoom::OnMouseMove()
{
    double x = 0, y = 0;
    if (!beginMouseMove(x, y))
        return;
    if (LeftButtonDown) {
        if (m_dragElement && HoverIndex != -1 && HoverVisual) {
            ShiftHeld = Interactor->GetShiftKey();
            ControlHeld = Interactor->GetControlKey();
            double point[3] = {x, y, 0};
            HoverVisual->PickPoint(HoverIndex, point, ShiftHeld != 0, ControlHeld);
        } else if (!ToolMenu::isPinChecked()) {
            vtkInteractorStyleRubberBandZoom::OnMouseMove();
        }
        return;
    }
    if (RightButtonDown)
        return;
    HoverIndex = -1;
    HoverVisual = nullptr;
    UpdateCursor();
    int index = -1;
    if (VObject* visual = hoverPick(HoverPicker, Interactor, CurrentRenderer, hoverClasses(), index)) {
        HoverVisual = visual;
        HoverIndex = index;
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
    OnMouseMove();
    removeOverlayHighlight();
    m_dragElement = HoverIndex != -1 && HoverVisual;
    if (m_dragElement)
        beginElementDrag(HoverVisual, Interactor);
    if (!m_dragElement) {
        if (State >= 1 && State <= 8) {
            PanDirection = State;
            PanTimer->start(30);
            return;
        }
        if (!gAppData->pickHover)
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
        if (std::abs(EndPosition[0] - StartPosition[0]) < 4 || std::abs(EndPosition[1] - StartPosition[1]) < 4) {
            Moving = 0;
            mapCanvas()->render();
        } else {
            vtkInteractorStyleRubberBandZoom::OnLeftButtonUp();
            bandZoomed = true;
        }
    }
    refreshScaleBar();
    if (m_dragElement && HoverIndex != -1 && HoverVisual) {
        switch (releaseElement(HoverVisual, HoverIndex, ViewChanged, ShiftHeld)) {
        case ReleaseFollowUp::Pick: StartPick(); break;
        case ReleaseFollowUp::Refresh: Update(); break;
        case ReleaseFollowUp::None: break;
        }
    } else {
        if (ViewChanged)
            StartProbe();
        else
            StartPick();
        if (bandZoomed || Zoomed)
            Update();
    }
    m_dragElement = false;
    HoverIndex = -1;
    HoverVisual = nullptr;
    ShiftHeld = 0;
    State = 99;
    UpdateCursor();
    ViewChanged = false;
}

void XInteractorStyleRubberBandZoom::OnRightButtonDown()
{
    if (!Interactor || !mapCanvas())
        return;
    RightButtonDown = true;
    removeOverlayHighlight();
    const QString name = HoverVisual ? HoverVisual->className() : QString();
    if (ToolMenu::isCellByCellChecked()) {
        StartPick();
    } else if ((ToolMenu::isPolylineChecked() && name == QLatin1String("VBaseline2D"))
               || (ToolMenu::isPolygonChecked() && name == QLatin1String("VPolygon2D"))) {
        gAppData->lastPickedVisual = HoverVisual;
        gAppData->lastPickedId = QString::number(HoverIndex);
        makeShapeCurrent(HoverVisual, HoverIndex, name == QLatin1String("VBaseline2D"));
    }
    if (!ToolMenu::isPinChecked())
        vtkInteractorStyleRubberBandZoom::OnRightButtonDown();
}

void XInteractorStyleRubberBandZoom::OnRightButtonUp()
{
    RightButtonDown = false;
    vtkInteractorStyleRubberBandZoom::OnRightButtonUp();
    if (!Interactor || !mapCanvas())
        return;
    refreshScaleBar();
    if (Zoomed)
        Update();
    if (!ViewChanged) {
        PickAtEventPosition();
        Interactor->InvokeEvent(vtkCommand::UserEvent, nullptr);
    }
    OnMouseMove();
    ViewChanged = false;
}

void XInteractorStyleRubberBandZoom::wheelStep(double exponent)
{
    if (ToolMenu::isPinChecked() || !Interactor)
        return;
    const int* position = Interactor->GetEventPosition();
    if (!Interactor->FindPokedRenderer(position[0], position[1]))
        return;
    UpdateTimer->stop();
    BasemapTimer->stop();
    gAppData->setBaseMapRefresh(1);
    flushNonUserEvents();
    removeOverlayHighlight();
    DollyAtCursor(std::pow(1.1, exponent * MotionFactor * MouseWheelMotionFactor));
    Zoomed = true;
    gAppData->modified = true;
    hideScaleBar();
    UpdateTimer->start(WheelUpdateDelay);
    if (shownBaseMapLayers() > 0)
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

void XInteractorStyleRubberBandZoom::StartPick()
{
    if (!Interactor)
        return;
    firePick(Interactor);
    // The grid cursor's drawing belongs to the grid view; the model's current cell moves here.
    pickModelCell(Interactor);
    State = 99;
    UpdateCursor();
}

void XInteractorStyleRubberBandZoom::StartProbe()
{
    runAsProbe([this] { StartPick(); });
}

void XInteractorStyleRubberBandZoom::Update()
{
    XCanvas3D* canvas = mapCanvas();
    if (!canvas || canvas->isUpdatingView() || gAppData->closing || gAppData->destroying || gAppData->busy)
        return;
    UpdateTimer->stop();
    refreshView();
    Zoomed = false;
}

void XInteractorStyleRubberBandZoom::UpdateBasemaps()
{
    BasemapTimer->stop();
    refreshBaseMaps();
}
