/*
 * Turns the mouse and key events of a section view into camera moves, cursor drags and clicks. A
 * move with no button down looks for the section cursor under the pointer and keeps it in
 * HoverVisual; the next left press then either drags that cursor or pans the camera. ViewChanged
 * tells a left release whether the press was a drag or a plain click. Zoomed marks that the
 * window's contents need Update, which runs on a button release or, after wheel and key input,
 * from UpdateTimer.
 */
#include "gui/view/XCrossSectionInteractorStyleTrackball.h"

#include "gui/view/VModflowSliceGridCursor.h"
#include "core/model/ModelPackageSet.h"
#include "gui/model/PackageRecordEdits.h"
#include "core/model/ZModflowPackage.h"
#include "gui/view/MapStyleMechanics.h"
#include "gui/view/XSDialog.h"

#include <QApplication>
#include <QWidget>

#include <vtkCellPicker.h>
#include <vtkInteractorObserver.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

vtkStandardNewMacro(XCrossSectionInteractorStyleTrackball);

XCrossSectionInteractorStyleTrackball::XCrossSectionInteractorStyleTrackball()
{
    // New hands over a reference that this object owns, and the destructor gives it back with
    // Delete.
    m_hoverPicker = vtkCellPicker::New();
    m_hoverPicker->SetTolerance(0.005);
    ClickTimer.setSingleShot(true);
    ClickTimer.setInterval(500);
    PanTimer.setInterval(30);
    // Starting a running single-shot timer again restarts its wait, so a burst of wheel steps or
    // key presses ends in a single Update.
    UpdateTimer.setSingleShot(true);
    CursorMovedTimer.setSingleShot(true);
    QObject::connect(&ClickTimer, &QTimer::timeout, this, &XCrossSectionInteractorStyleTrackball::ResetClicks);
    QObject::connect(&PanTimer, &QTimer::timeout, this, &XCrossSectionInteractorStyleTrackball::PanCamera);
    QObject::connect(&UpdateTimer, &QTimer::timeout, this, &XCrossSectionInteractorStyleTrackball::Update);
    QObject::connect(&CursorMovedTimer, &QTimer::timeout, this, &XCrossSectionInteractorStyleTrackball::CursorMoved);
}

XCrossSectionInteractorStyleTrackball::~XCrossSectionInteractorStyleTrackball()
{
    ClickTimer.stop();
    PanTimer.stop();
    UpdateTimer.stop();
    CursorMovedTimer.stop();
    m_hoverPicker->Delete();
}

// Gives the world position of the last event, or the origin when there is no interactor or
// renderer. VTK writes four values, hence the larger local array.
void XCrossSectionInteractorStyleTrackball::eventWorldPoint(double world[3])
{
    world[0] = world[1] = world[2] = 0.0;
    if (!Interactor || !CurrentRenderer)
        return;
    const int* p = Interactor->GetEventPosition();
    double point[4];
    vtkInteractorObserver::ComputeDisplayToWorld(CurrentRenderer, p[0], p[1], 1.0, point);
    world[0] = point[0];
    world[1] = point[1];
    world[2] = point[2];
}

// Pans at once for each key that maps to a direction, but leaves Update until no such key has come
// for KeyUpdateDelay milliseconds.
void XCrossSectionInteractorStyleTrackball::OnChar()
{
    if (!Interactor)
        return;
    const int direction = MapStyleMechanics::directionOfKey(Interactor->GetKeyCode());
    if (direction == 0)
        return;
    Zoomed = true;
    PanDirection = direction;
    PanCamera();
    UpdateTimer.start(KeyUpdateDelay);
}

void XCrossSectionInteractorStyleTrackball::PanCamera()
{
    if (PanDirection == 0 || !CurrentRenderer)
        return;
    ViewChanged = true;
    Zoomed = true;
    if (SectionWindow)
        SectionWindow->markProjectChanged();
    MapStyleMechanics::panCameraStep(CurrentRenderer, PanDirection);
    // The camera has moved, so the near and far planes are fitted again before rendering;
    // otherwise parts of the section could be clipped.
    CurrentRenderer->ResetCameraClippingRange();
    if (CurrentRenderer->GetRenderWindow())
        CurrentRenderer->GetRenderWindow()->Render();
}

void XCrossSectionInteractorStyleTrackball::HoverPick(const QString& className)
{
    // The old result is dropped first, so a miss or an early return leaves no stale target for the
    // next press.
    HoverIndex = -1;
    HoverVisual = nullptr;
    if (!Interactor || !CurrentRenderer || !SectionWindow)
        return;
    const int* p = Interactor->GetEventPosition();
    if (!m_hoverPicker->Pick(p[0], p[1], 0, CurrentRenderer))
        return;
    // An actor that is not in the window's map gives null and counts as a miss.
    VObject* visual = SectionWindow->pickMap().value(m_hoverPicker->GetViewProp(), nullptr);
    if (visual && visual->className() == className) {
        HoverVisual = visual;
        HoverIndex = m_hoverPicker->GetCellId();
        State = 11;
    }
}

void XCrossSectionInteractorStyleTrackball::UpdateCursor()
{
    if (!SectionView || !Interactor)
        return;
    const int* p = Interactor->GetEventPosition();
    const int zone = MapStyleMechanics::borderZone(p[0], p[1], SectionView->width(), SectionView->height());
    // A border zone takes precedence over a hovered cursor, and the plain inner area comes last.
    const int state = zone != 0 ? zone : (HoverIndex != -1 ? 11 : 10);
    if (state == State)
        return;
    State = state;
    SectionView->setCursor(zone != 0 ? Qt::SizeAllCursor : (state == 11 ? Qt::PointingHandCursor : Qt::ArrowCursor));
}

void XCrossSectionInteractorStyleTrackball::OnMouseMove()
{
    if (SectionView && !SectionView->hasFocus())
        SectionView->setFocus();
    if (LeftButtonDown && HoverVisual) {
        // Lets pending repaints and timers run during a long drag, while further mouse input stays
        // queued and can't re-enter this handler.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (SectionWindow)
            SectionWindow->markProjectChanged();
        ViewChanged = true;
        ShiftHeld = Interactor ? Interactor->GetShiftKey() : 0;
        double world[3];
        eventWorldPoint(world);
        // A failed pick, such as a point beyond the grid, ends the move here, so nothing is
        // pasted.
        if (!HoverVisual->PickPoint(HoverIndex, world, ShiftHeld, 0))
            return;
        if (HoverVisual->className().contains("SliceGridCursor", Qt::CaseInsensitive) && SectionWindow) {
            SectionWindow->PasteAtCursor();
            // Each successful move restarts the wait, so CursorMoved is emitted once, 500 ms after
            // the last of them.
            CursorMovedTimer.start(500);
        }
        return;
    }
    if (LeftButtonDown) {
        ViewChanged = true;
        Zoomed = true;
        State = 13;
        if (SectionWindow)
            SectionWindow->markProjectChanged();
        // The base class pans here because the press called StartPan.
        vtkInteractorStyleTrackballCamera::OnMouseMove();
        return;
    }
    if (RightButtonDown) {
        HoverIndex = -1;
        HoverVisual = nullptr;
        State = 13;
        Zoomed = true;
        vtkInteractorStyleTrackballCamera::OnMouseMove();
        return;
    }
    State = 11;
    HoverPick(QStringLiteral("VModflowSliceGridCursor"));
    UpdateCursor();
    vtkInteractorStyleTrackballCamera::OnMouseMove();
}

void XCrossSectionInteractorStyleTrackball::OnLeftButtonDown()
{
    ++ClickCount;
    // The second press only raises the event. It returns before LeftButtonDown is set, so it
    // starts neither a pan nor a cursor drag.
    if (ClickCount >= 2) {
        ClickCount = 0;
        ClickTimer.stop();
        if (Interactor)
            Interactor->InvokeEvent(1001, nullptr);
        return;
    }
    ClickTimer.start();
    ViewChanged = false;
    LeftButtonDown = true;
    // The base handler is not called, since a trackball press would rotate the camera and turn the
    // section out of its plane.
    if (!HoverVisual)
        StartPan();
}

void XCrossSectionInteractorStyleTrackball::OnLeftButtonUp()
{
    LeftButtonDown = false;
    PanDirection = 0;
    PanTimer.stop();
    // GetState is VTK's own interaction state and is separate from the State member, which tracks
    // the mouse pointer.
    if (GetState() == VTKIS_PAN)
        EndPan();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // With a hovered cursor the drag has already moved it and pasted. Otherwise a release after a
    // pan only refreshes the pointer, and a release without movement moves the section cursor to
    // the clicked point.
    if (!HoverVisual) {
        if (ViewChanged) {
            UpdateCursor();
        } else if (SectionWindow && SectionWindow->model()) {
            double world[3];
            eventWorldPoint(world);
            SectionWindow->MoveCursorTo(world);
            SectionWindow->PasteAtCursor();
            HoverPick(QStringLiteral("VModflowSliceGridCursor"));
        }
    }
    if (Zoomed)
        Update();
    ShiftHeld = 0;
    // This value differs from the 10 and 11 that UpdateCursor works out, so its comparison fails
    // and the pointer shape is set again.
    State = 99;
    HoverVisual = nullptr;
    HoverIndex = -1;
    UpdateCursor();
    ViewChanged = false;
}

void XCrossSectionInteractorStyleTrackball::OnRightButtonDown()
{
    RightButtonDown = true;
    if (SectionWindow) {
        double world[3];
        // The section cursor moves on the press, so a release at the same spot can find it under
        // the pointer and open the editor.
        eventWorldPoint(world);
        SectionWindow->MoveCursorTo(world);
        SectionWindow->PasteAtCursor();
    }
    State = 99;
    UpdateCursor();
    StartDolly();
}

void XCrossSectionInteractorStyleTrackball::OnRightButtonUp()
{
    RightButtonDown = false;
    if (GetState() == VTKIS_DOLLY)
        EndDolly();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (Zoomed)
        Update();
    State = 99;
    UpdateCursor();
    ModelPackageSet* packages = SectionWindow ? SectionWindow->modelPackages() : nullptr;
    auto* package = packages ? packages->editedPackage() : nullptr;
    if (package && SectionWindow->cursor && !ViewChanged && Interactor && CurrentRenderer) {
        const int* p = Interactor->GetEventPosition();
        // The scene is picked afresh, and the editor opens only when the actor hit belongs to the
        // window's own cursor, whose stored indices name the cell to edit.
        SectionWindow->picker->Pick(p[0], p[1], 0, CurrentRenderer);
        VObject* visual = SectionWindow->pickMap().value(SectionWindow->picker->GetViewProp(), nullptr);
        if (visual == SectionWindow->cursor) {
            const VModflowSliceGridCursor* c = SectionWindow->cursor;
            XSDialog* window = SectionWindow;
            // The callback holds the window pointer alone, so the window has to outlive it.
            std::function<void()> redraw = [window] {
                window->UpdateSection();
                window->UpdateCursor();
            };
            PackageRecordEdits::edit(*package,
                                   SectionWindow->mode == 1 ? CellEditPlace::ColumnSection : CellEditPlace::RowSection,
                                   c->layer, c->row, c->column, window, redraw);
        }
    }
    ViewChanged = false;
}

void XCrossSectionInteractorStyleTrackball::OnMouseWheelForward()
{
    if (SectionWindow)
        SectionWindow->markProjectChanged();
    Zoomed = true;
    // Each wheel step renders at once through the base class, while the costlier Update waits for
    // WheelUpdateDelay milliseconds without another step.
    UpdateTimer.start(WheelUpdateDelay);
    vtkInteractorStyleTrackballCamera::OnMouseWheelForward();
}

void XCrossSectionInteractorStyleTrackball::OnMouseWheelBackward()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (SectionWindow)
        SectionWindow->markProjectChanged();
    Zoomed = true;
    UpdateTimer.start(WheelUpdateDelay);
    vtkInteractorStyleTrackballCamera::OnMouseWheelBackward();
}

void XCrossSectionInteractorStyleTrackball::Update()
{
    if (!SectionWindow)
        return;
    if (SectionWindow->preferences().autoClearHighlight)
        SectionWindow->RemoveHighlight(true);
    SectionWindow->UpdateModpathItems();
    // Clearing the flag keeps a later release from repeating the work. Without a window the method
    // returns earlier and the flag stays set.
    Zoomed = false;
}
