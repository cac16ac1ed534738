/*
 * Holds the behaviour shared by the map's two VTK styles: hover and cursor state, the choice
 * between drag, probe and pick on release, and the refresh at rest. Picking and view work is
 * delegated to the MapStyleMechanics functions. On a left release followUpLeftRelease() has to run
 * before endLeftRelease(), because it reads the drag, Shift and view-changed flags that the latter
 * clears. Until setParts() supplies a view, the handlers that need one return early.
 */
#include "gui/view/MapInteractorStyle.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/view/MapMouseReadout.h"
#include "gui/view/MapStyleMechanics.h"

#include <QObject>
#include <QTimer>

#include <vtkCellPicker.h>
#include <vtkInteractorStyleRubberBandZoom.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkRenderWindowInteractor.h>

using namespace MapStyleMechanics;

namespace {

QTimer* newTimer(QObject* owner, bool singleShot)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(singleShot);
    return timer;
}

}  // namespace

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::setParts(ShellParts& parts)
{
    // The two pointers are set together, so a non-null m_view is enough to dereference m_parts.
    // The parts are not copied and have to outlive the style.
    m_parts = &parts;
    m_view = &parts.mapView;
    Readout->setParts(parts);
}

template <class VtkStyle>
QWidget* MapInteractorStyle<VtkStyle>::dialogWindow() const
{
    return m_parts ? m_parts->window : nullptr;
}

template <class VtkStyle>
XModflowItem* MapInteractorStyle<VtkStyle>::activeModel() const
{
    return m_parts ? m_parts->selection.activeModel() : nullptr;
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::markProjectChanged() const
{
    if (m_parts)
        m_parts->session.markChanged();
}

template <class VtkStyle>
bool MapInteractorStyle<VtkStyle>::toolChecked(QAction* XToolMenu::*action) const
{
    return m_view && m_view->isToolChecked(action);
}

template <class VtkStyle>
MapInteractorStyle<VtkStyle>::MapInteractorStyle(QObject* owner, int overMapState, bool restStopsBasemaps)
    : m_overMapState(overMapState), m_restStopsBasemaps(restStopsBasemaps)
{
    HoverPicker = vtkCellPicker::New();
    HoverPicker->SetTolerance(0.005);
    Readout = new MapMouseReadout([this] { StartProbe(); }, owner);
    // UpdateTimer and BasemapTimer fire once per start, while PanTimer repeats until stopped and
    // gives one camera step per tick. All three are children of owner and are deleted with it.
    UpdateTimer = newTimer(owner, true);
    BasemapTimer = newTimer(owner, true);
    PanTimer = newTimer(owner, false);
    QObject::connect(PanTimer, &QTimer::timeout, owner, [this] { PanCamera(); });
    QObject::connect(UpdateTimer, &QTimer::timeout, owner, [this] { Update(); });
    QObject::connect(BasemapTimer, &QTimer::timeout, owner, [this] { UpdateBasemaps(); });
}

template <class VtkStyle>
MapInteractorStyle<VtkStyle>::~MapInteractorStyle()
{
    HoverPicker->Delete();
}

template <class VtkStyle>
XCanvas3D* MapInteractorStyle<VtkStyle>::mapCanvas() const
{
    return m_view ? m_view->canvas() : nullptr;
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::forgetVisual(VObject* visual)
{
    // A drag in progress ends too; otherwise the next release would use the destroyed object.
    if (HoverVisual == visual) {
        HoverVisual = nullptr;
        HoverIndex = -1;
        m_dragElement = false;
    }
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::setCursorState(int state)
{
    State = state;
    if (m_view)
        setCanvasCursor(*m_view, cursorOfState(state));
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::UpdateCursor()
{
    if (!m_view)
        return;
    // -1 means the cursor is to be left alone. Comparing with State avoids setting the same cursor
    // again on every mouse move.
    const int zone = cursorZone(*m_parts, this->Interactor, HoverIndex != -1, m_overMapState);
    if (zone >= 0 && zone != State)
        setCursorState(zone);
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::PickAtEventPosition()
{
    pickAtEventPosition(this->Interactor);
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::OnRightButtonDown()
{
    if (!this->Interactor || !mapCanvas())
        return;
    removeOverlayHighlight(*m_view);
    RightButtonDown = true;
    const QString name = HoverVisual ? HoverVisual->className() : QString();
    if (toolChecked(&XToolMenu::cellByCellAction)) {
        StartPick();
    } else if ((toolChecked(&XToolMenu::polylineAction) && name == QLatin1String("VBaseline2D"))
               || (toolChecked(&XToolMenu::polygonAction) && name == QLatin1String("VPolygon2D"))) {
        // The shape is recorded as the last picked one, its index as text, before its package is
        // asked to make it current.
        m_view->lastPickedVisual = HoverVisual;
        m_view->lastPickedId = QString::number(HoverIndex);
        makeShapeCurrent(HoverVisual, HoverIndex, name == QLatin1String("VBaseline2D"));
    }
    if (!toolChecked(&XToolMenu::pinAction))
        VtkStyle::OnRightButtonDown();
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::followUpLeftRelease(bool zoomed)
{
    if (m_dragElement && HoverIndex != -1 && HoverVisual) {
        // HoverIndex is passed by reference and can come back one higher. The return below keeps
        // an element drag from also counting as a map move or a click.
        switch (releaseElement(*m_view, HoverVisual, HoverIndex, ViewChanged, ShiftHeld)) {
        case ReleaseFollowUp::Pick: StartPick(); break;
        case ReleaseFollowUp::Refresh: Update(); break;
        case ReleaseFollowUp::None: break;
        }
        return;
    }
    // After a moved view the pick runs as a probe, which leaves the model's current cell where it
    // is.
    if (ViewChanged)
        StartProbe();
    else
        StartPick();
    if (zoomed)
        Update();
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::endLeftRelease()
{
    m_dragElement = false;
    ShiftHeld = 0;
    State = 99;
    UpdateCursor();
    ViewChanged = false;
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::StartPick()
{
    if (!this->Interactor || !m_view)
        return;
    // The picker has to run before the cell is moved, and State becomes 99 afterwards so that
    // UpdateCursor() sets the cursor afresh.
    firePick(this->Interactor);
    // The grid cursor's drawing belongs to the grid view; the model's current cell moves here.
    pickModelCell(*m_parts, this->Interactor);
    State = 99;
    UpdateCursor();
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::StartProbe()
{
    if (m_view)
        runAsProbe(*m_view, [this] { StartPick(); });
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::Update()
{
    XCanvas3D* canvas = mapCanvas();
    // A refresh requested while the view is updating, closing or busy is dropped here, not queued.
    if (!canvas || canvas->isUpdatingView())
        return;
    const ProjectSession& session = m_view->session();
    if (session.closing || m_view->destroying || session.busy)
        return;
    // Stopped before refreshView(), which processes pending events: a timer falling due there
    // would start the same refresh again.
    UpdateTimer->stop();
    if (m_restStopsBasemaps)
        BasemapTimer->stop();
    refreshView(*m_view);
    Zoomed = false;
}

template <class VtkStyle>
void MapInteractorStyle<VtkStyle>::UpdateBasemaps()
{
    BasemapTimer->stop();
    if (m_view)
        refreshBaseMaps(*m_parts);
}

// The member bodies are in this source file, so both versions have to be instantiated here for
// other files to link against them.
template class MapInteractorStyle<vtkInteractorStyleTrackballCamera>;
template class MapInteractorStyle<vtkInteractorStyleRubberBandZoom>;
