/*
 * Turns left-button gestures on the map view into edits of the current item's starting particles.
 * The press records the modifier keys and lets the VTK base style start the band; the release ends
 * the band without zooming, and releaseBand picks placing, adding or removing from the band's size
 * and those keys. Cell centres and particles are compared with the band in view coordinates, so
 * map positions pass through mapToView first. After a gesture the particles are renumbered, the
 * item is updated and a delayed update is scheduled.
 */
#include "gui/modpath/XInteractorStyle_Modpath.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/MapViewGeoreference.h"
#include "core/interaction/UserInteraction.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/AddParticlesDialog.h"
#include "core/modpath/ParticlePlacement.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XObjectList.h"
#include "core/tree/ZViewData.h"
#include "gui/view/MapMouseReadout.h"
#include "gui/view/MapStyleMechanics.h"

#include <QTimer>

#include <vtkObjectFactory.h>
#include <vtkRenderWindowInteractor.h>

#include <algorithm>
#include <cstdlib>

vtkStandardNewMacro(XInteractorStyle_Modpath);

using namespace MapStyleMechanics;

namespace {

constexpr int kParticleState = 16;

// The band's rectangle in view coordinates.
struct ViewRectangle {
    double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
    // The edges count as inside, so a point exactly on the band's border is selected.
    bool contains(const ZPoint2D& p) const { return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax; }
};

// The view must have its canvas.
ZPoint2D displayToView(const MapView& view, double x, double y)
{
    const QPointF map = MapViewGeoreference::displayToMap(view.canvas()->m_renderer, view.rotation(), x, y);
    return view.mapToView(ZPoint2D(map.x(), map.y()));
}

ViewRectangle viewRectangle(const MapView& view, int x0, int y0, int x1, int y1)
{
    const ZPoint2D a = displayToView(view, x0, y0);
    const ZPoint2D b = displayToView(view, x1, y1);
    // The band may be dragged in any direction, so the corners are sorted here; contains() would
    // reject every point if a minimum exceeded its maximum.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The view data of the k-th saved view (k from 1); null for the window or a missing view.
// The saved views of the tree's Views folder.
QList<XItem*> savedViews(const XObjectList* tree)
{
    XFolder* folder = tree ? tree->topFolder(QStringLiteral("Views")) : nullptr;
    return folder ? folder->getChildItems(false) : QList<XItem*>();
}

ZViewData* savedView(const XObjectList* tree, int k)
{
    const QList<XItem*> views = savedViews(tree);
    // k = 1 gives the first view. k = 0, a k past the end, or an item whose data is not a
    // ZViewData gives null, which AddParticlesInRectangle takes as no area limit.
    return k >= 1 && k <= views.size() ? dynamic_cast<ZViewData*>(views[k - 1]->getData()) : nullptr;
}

// A cell of the current layer that is active and whose centre (seen in the view) lies in the
// rectangle.
bool rectangleHoldsActiveCell(const MapView& view, const ModelGrid& grid, const ViewRectangle& rectangle)
{
    WaitScope wait;
    const ZModflowDiscretization& dis = *grid.discretization;
    // Cells are numbered by column, then row, then layer. With NCOL 10, NROW 5 and currentLayer 2
    // the offset is 100, and column 3, row 4 is cell 100 + 3 + 40 = 143.
    const int layerOffset = grid.currentLayer * dis.NCOL * dis.NROW;
    for (int column = 0; column < dis.NCOL; ++column)
        for (int row = 0; row < dis.NROW; ++row) {
            double x = 0.0, y = 0.0;
            if (dis.GetCellCenter(column, row, x, y) && rectangle.contains(view.mapToView(ZPoint2D(x, y)))
                && !grid.IsInactiveCell(layerOffset + column + row * dis.NCOL))
                return true;
        }
    return false;
}

}  // namespace

XModflowPathlineItem* XInteractorStyle_Modpath::targetItem() const
{
    XModflowPathlineItem* item = XModflowPathlineItem::current();
    if (!activeModel() || !item || !item->pathline())
        return nullptr;
    // A current item that belongs to another model is refused, so a gesture cannot change
    // particles outside the active model.
    return item->modelItem() == activeModel() ? item : nullptr;
}

void XInteractorStyle_Modpath::UpdateCursor()
{
    if (!mapView())
        return;
    const int zone = cursorZone(*parts(), Interactor, HoverIndex != -1, kParticleState);
    // A negative zone leaves both the state and the cursor as they are; an unchanged zone avoids
    // setting the same cursor again.
    if (zone < 0 || zone == State)
        return;
    State = zone;
    setCanvasCursor(*mapView(), zone == kParticleState ? MapView::ParticleCrossCursor : cursorOfState(zone));
}

void XInteractorStyle_Modpath::OnLeftButtonDown()
{
    if (!Interactor || !mapCanvas())
        return;
    ViewChanged = false;
    LeftButtonDown = true;
    ShiftHeld = Interactor->GetShiftKey();
    ControlHeld = Interactor->GetControlKey();
    Readout->stopProbe();
    removeOverlayHighlight(*mapView());
    // In states 1 to 8 the press also starts panning: the state doubles as the direction, and the
    // timer fires every 30 ms until the release stops it.
    if (State >= 1 && State <= 8) {
        PanDirection = State;
        PanTimer->start(30);
    }
    // Calls the VTK class directly, past the immediate base. It sets StartPosition and Moving,
    // which OnLeftButtonUp reads.
    vtkInteractorStyleRubberBandZoom::OnLeftButtonDown();
}

void XInteractorStyle_Modpath::OnLeftButtonDoubleClick()
{
    // The base handler is not called, so no band starts; the flag only tells the coming release to
    // do nothing.
    m_doubleClickHeld = true;
}

bool XInteractorStyle_Modpath::releaseEndsDoubleClick()
{
    const bool held = m_doubleClickHeld;
    m_doubleClickHeld = false;
    return held;
}

void XInteractorStyle_Modpath::OnLeftButtonUp()
{
    LeftButtonDown = false;
    PanDirection = 0;
    PanTimer->stop();
    // The double-click test comes first so that its flag is cleared even when one of the other
    // conditions would end the release.
    if (releaseEndsDoubleClick() || !Interactor || !mapCanvas())
        return;
    // The band only marks a rectangle: it is wiped, never zoomed to.
    const int x0 = StartPosition[0], y0 = StartPosition[1];
    // Without a running band the end point is the start point, which releaseBand treats as a
    // click.
    const int x1 = Moving ? EndPosition[0] : x0, y1 = Moving ? EndPosition[1] : y0;
    if (Moving) {
        Moving = 0;
        mapCanvas()->render();
    }
    if (!targetItem())
        return;
    // Must run before the resets below, because releaseBand still reads State to decide whether a
    // click may place a particle.
    releaseBand(x0, y0, x1, y1, ShiftHeld != 0, ControlHeld != 0);
    HoverIndex = -1;
    HoverVisual = nullptr;
    ShiftHeld = 0;
    ControlHeld = 0;
    // UpdateCursor returns early when the zone equals State; leaving the old value would keep it
    // from setting the cursor again.
    State = 99;
    UpdateCursor();
    ViewChanged = false;
}

void XInteractorStyle_Modpath::releaseBand(int x0, int y0, int x1, int y1, bool shift, bool control)
{
    XModflowPathlineItem* item = targetItem();
    if (!item || !mapCanvas())
        return;
    const MapView& view = *mapView();
    ZModflowPathline& instance = *item->pathline();
    ParticlePlacement placement(instance);
    // Less than 4 pixels in either direction is enough for a click: a drag of 200 by 3 places one
    // particle at the release point and opens no dialog.
    const bool click = std::abs(x1 - x0) < 4 || std::abs(y1 - y0) < 4;
    if (click) {
        const QPointF map = MapViewGeoreference::displayToMap(mapCanvas()->m_renderer, mapView()->rotation(), x1, y1);
        if (State == kParticleState || State == 11)
            placement.placeAt(map.x(), map.y());
    } else if (shift || control) {
        const ViewRectangle rectangle = viewRectangle(view, x0, y0, x1, y1);
        // The predicate receives map coordinates. The last argument is true whenever Control is
        // held, so Control decides when both keys are down.
        placement.removeParticles(
            [&](double x, double y) { return rectangle.contains(view.mapToView(ZPoint2D(x, y))); }, control);
    } else {
        const ViewRectangle rectangle = viewRectangle(view, x0, y0, x1, y1);
        mapCanvas()->render();
        // A band over no active cell of the current layer ends here without opening the dialog.
        if (rectangleHoldsActiveCell(view, *instance.grid(), rectangle))
            AddParticlesInRectangle(rectangle.xmin, rectangle.ymin, rectangle.xmax, rectangle.ymax);
    }
    // Reached by every gesture, including a cancelled dialog. Particles added by
    // AddParticlesInRectangle are covered too, since it works on the same instance.
    placement.renumber();
    item->updateObject(false);
    // A running timer is not restarted, so a quick series of clicks does not keep putting the
    // update off.
    if (!UpdateTimer->isActive())
        UpdateTimer->start(KeyUpdateDelay);
}

bool XInteractorStyle_Modpath::AddParticlesInRectangle(double xmin, double ymin, double xmax, double ymax)
{
    XModflowPathlineItem* item = targetItem();
    if (!item || !mapView())
        return false;
    const MapView& view = *mapView();
    ZModflowPathline& instance = *item->pathline();
    int areaOfInterest = 0;
    const XObjectList* tree = parts() ? parts()->objectTree : nullptr;
    QStringList viewNames;
    // The names keep the order of savedViews, the same order in which savedView looks up the
    // chosen number.
    for (const XItem* view : savedViews(tree))
        viewNames << view->text(0);
    if (!AddParticlesDialog::editSetting(instance.addParticleSetting, areaOfInterest, item->settingsFilePath(),
                                         viewNames, dialogWindow()))
        return false;
    // Set only once the dialog is accepted; cancelling returns before this.
    instance.m_bChanged = true;
    const ModelGrid& grid = *instance.grid();
    const ZViewData* area = savedView(tree, areaOfInterest);
    const ViewRectangle rectangle{xmin, ymin, xmax, ymax};
    WaitScope wait;
    ParticlePlacement placement(instance);
    placement.useCurrentLayerHeads();
    placement.placeInCells(instance.addParticleSetting, [&](int column, int row) {
        double x = 0.0, y = 0.0;
        if (!grid.discretization->GetCellCenter(column, row, x, y))
            return false;
        // The two tests use different coordinates: the band is in view coordinates, while the
        // saved view's area takes the unconverted map point.
        return rectangle.contains(view.mapToView(ZPoint2D(x, y))) && (!area || area->containsPoint(ZPoint2D(x, y)));
    });
    return true;
}
