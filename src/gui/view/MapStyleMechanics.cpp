/*
 * Stateless helpers behind the map's interactor styles: they turn event positions into zones, map
 * points and picks, move the camera, and carry picks and drags over into the model. Border zones,
 * keys and pan steps share one direction numbering, 1-4 for right, down, left, up and 5-8 for the
 * corners, so a result of borderZone() or directionOfKey() can go straight to panCameraStep(). A
 * click passes through firePick() and pickModelCell(); a drag starts in beginElementDrag() and
 * ends in releaseElement(). What persists is kept in the MapView, the canvas and the model items.
 */
#include "gui/view/MapStyleMechanics.h"

#include "gui/canvas/CoordinateStatusTexts.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VObject.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/VModflowGridCursor.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "gui/tree/XFolder.h"
#include "gui/tree/XItem.h"
#include "gui/app/ShellParts.h"
#include "gui/model/ActiveModelAccess.h"
#include "gui/canvas/VScale.h"
#include "gui/tree/XObjectList.h"

#include <QAction>
#include <QCoreApplication>

#include <QVTKOpenGLNativeWidget.h>

#include <vtkCamera.h>
#include <vtkCellPicker.h>
#include <vtkInteractorObserver.h>
#include <vtkCommand.h>
#include <vtkMath.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cctype>
#include <cstdlib>

namespace MapStyleMechanics {

namespace {

// Display offsets of one parallel-projection pan step, by direction 1-8: the camera moves by
// the world length of the opposite offset.
const int kPanOffsets[9][2] = {{0, 0}, {-20, 0}, {0, 20}, {20, 0}, {0, -20}, {14, -14}, {-14, -14}, {-14, 14}, {14, 14}};
// Perspective steps as signs of (right, up).
const int kPerspectiveSteps[9][2] = {{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

// Focal point and position move by the same vector, so the viewing direction and distance stay
// unchanged.
void moveCamera(vtkCamera* camera, const double move[3])
{
    double focal[3], position[3];
    camera->GetFocalPoint(focal);
    camera->GetPosition(position);
    for (int i = 0; i < 3; ++i) {
        focal[i] += move[i];
        position[i] += move[i];
    }
    camera->SetFocalPoint(focal);
    camera->SetPosition(position);
}

// World point of a display point at the depth of the camera's focal point.
void displayToWorld(vtkRenderer* renderer, double x, double y, double world[4])
{
    // A display point alone defines a line in space. Borrowing the focal point's display depth
    // picks one point on it, so distances between two results hold in the focal plane.
    double focal[3], display[3];
    renderer->GetActiveCamera()->GetFocalPoint(focal);
    vtkInteractorObserver::ComputeWorldToDisplay(renderer, focal[0], focal[1], focal[2], display);
    vtkInteractorObserver::ComputeDisplayToWorld(renderer, x, y, display[2], world);
}

XFolder* baseMapFolder(const ShellParts& parts)
{
    return parts.objectTree ? parts.objectTree->topFolder(QStringLiteral("Base Maps")) : nullptr;
}

}  // namespace

// The border is 15 pixels wide and y grows upwards, as in VTK display coordinates. The open middle
// half of a side gives 1-4, the rest of it a corner. In an 800 x 600 window, (790, 300) lies in
// the right strip (790 >= 785) between 150 and 450 and gives 1; (790, 500) gives 6. Points inside
// the border or outside the window give 0.
int borderZone(double x, double y, double w, double h)
{
    const bool right = x >= w - 15 && x < w;
    const bool left = x >= 0 && x <= 14;
    const bool bottom = y >= 0 && y <= 14;
    const bool top = y >= h - 15 && y < h;
    if (right && y > 0.25 * h && y < 0.75 * h)
        return 1;
    if (bottom && x > 0.25 * w && x < 0.75 * w)
        return 2;
    if (left && y > 0.25 * h && y < 0.75 * h)
        return 3;
    if (top && x > 0.25 * w && x < 0.75 * w)
        return 4;
    if ((left && y >= 0.75 * h && y < h) || (top && x > 0 && x <= 0.25 * w))
        return 5;
    if ((right && y >= 0.75 * h && y < h) || (top && x >= 0.75 * w && x < w))
        return 6;
    if ((right && y >= 0 && y <= 0.25 * h) || (bottom && x >= 0.75 * w && x < w))
        return 7;
    if ((left && y >= 0 && y <= 0.25 * h) || (bottom && x >= 0 && x <= 0.25 * w))
        return 8;
    return 0;
}

MapView::CursorId zoneCursor(int zone)
{
    // Indexed by zone, so the order has to match borderZone(). Entry 0 only fills the gap; values
    // outside 1-8, such as the reset state 99, get the same open-hand cursor.
    static const MapView::CursorId cursors[9] = {
        MapView::GrabOffCursor, MapView::EastCursor, MapView::SouthCursor, MapView::WestCursor,
        MapView::NorthCursor, MapView::NorthWestCursor, MapView::NorthEastCursor, MapView::SouthEastCursor,
        MapView::SouthWestCursor};
    return zone >= 1 && zone <= 8 ? cursors[zone] : MapView::GrabOffCursor;
}

MapView::CursorId cursorOfState(int state)
{
    switch (state) {
    case 10: return MapView::ZoomCursor;
    case 11: return MapView::HandCursor;
    case 12: return MapView::TargetCursor;
    case 13: return MapView::GrabOnCursor;
    default: return zoneCursor(state);
    }
}

int cursorZone(ShellParts& parts, vtkRenderWindowInteractor* interactor, bool hovered, int overMap)
{
    MapView& view = parts.mapView;
    // -1 tells the caller to keep the present cursor. Otherwise a border zone wins over a hovered
    // element, and the element over the plain map.
    if (!interactor || !view.canvas() || legendWidgetInUse(parts))
        return -1;
    const int* position = interactor->GetEventPosition();
    const int* size = interactor->GetSize();
    const int zone = borderZone(position[0], position[1], size[0], size[1]);
    if (zone != 0)
        return zone;
    return (view.pickHover || hovered) ? 11 : overMap;
}

void setCanvasCursor(MapView& view, MapView::CursorId cursor)
{
    if (XCanvas3D* canvas = view.canvas())
        canvas->vtkWidget()->setCursor(view.cursor(cursor));
}

void runAsProbe(MapView& view, const std::function<void()>& pick)
{
    // The former value is restored instead of false, so a probe started within another one does
    // not end the outer one. While the flag is set, pickModelCell() leaves the current cell alone.
    const bool probing = view.probing;
    view.probing = true;
    pick();
    view.probing = probing;
}

void flushNonUserEvents()
{
    // Mouse and key events stay queued, so no new interaction starts in the middle of the caller's
    // work.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool endsClick(const int press[2], const int release[2])
{
    // The tolerance holds for each axis separately: a press at (100, 100) released at (103, 97) is
    // a click, one released at (104, 100) is not.
    constexpr int kClickPixels = 3;
    return std::abs(release[0] - press[0]) <= kClickPixels && std::abs(release[1] - press[1]) <= kClickPixels;
}

int directionOfKey(char key)
{
    // The keys lie around 's' like the directions they stand for. The cast is needed because
    // tolower() is undefined for negative char values; the 0 for other keys makes panCameraStep()
    // do nothing.
    switch (std::tolower(static_cast<unsigned char>(key))) {
    case 'd': return 1;
    case 'x': return 2;
    case 'a': return 3;
    case 'w': return 4;
    case 'q': return 5;
    case 'e': return 6;
    case 'c': return 7;
    case 'z': return 8;
    default: return 0;
    }
}

void panCameraStep(vtkRenderer* renderer, int direction)
{
    if (!renderer || direction < 1 || direction > 8)
        return;
    vtkCamera* camera = renderer->GetActiveCamera();
    double focal[3], position[3], move[3];
    camera->GetFocalPoint(focal);
    camera->GetPosition(position);
    if (camera->GetParallelProjection()) {
        // The step is measured in pixels, so it looks equally long at every zoom. For direction 1
        // the offset is (-20, 0): a - b is then the world length of 20 pixels to the right.
        // Diagonals use 14 on both axes, which is again about 20 pixels.
        double display[3], a[4], b[4];
        vtkInteractorObserver::ComputeWorldToDisplay(renderer, focal[0], focal[1], focal[2], display);
        vtkInteractorObserver::ComputeDisplayToWorld(renderer, display[0], display[1], display[2], a);
        vtkInteractorObserver::ComputeDisplayToWorld(renderer, display[0] + kPanOffsets[direction][0],
                                                     display[1] + kPanOffsets[direction][1], display[2], b);
        for (int i = 0; i < 3; ++i)
            move[i] = a[i] - b[i];
    } else {
        double up[3], toward[3], right[3];
        camera->GetViewUp(up);
        vtkMath::Subtract(focal, position, toward);
        // A perspective step is a fortieth of the distance to the focal point: 100 units at a
        // distance of 4000. It has to be taken before toward is normalized.
        const double s = vtkMath::Norm(toward) / 40.0;
        vtkMath::Normalize(toward);
        // With up (0, 1, 0) and toward (0, 0, -1) this product is (-1, 0, 0), the left of the
        // screen. The signs in kPerspectiveSteps are set for that: -1 for direction 1 moves the
        // camera to the right. Operand order and table can only be changed together.
        vtkMath::Cross(up, toward, right);
        vtkMath::Normalize(right);
        for (int i = 0; i < 3; ++i)
            move[i] = (kPerspectiveSteps[direction][0] * right[i] + kPerspectiveSteps[direction][1] * up[i]) * s;
    }
    moveCamera(camera, move);
}

void panCameraBetween(vtkRenderer* renderer, double fromX, double fromY, double toX, double toY)
{
    double from[4], to[4], move[3];
    // Both points are converted before the camera moves, since each conversion depends on the
    // current camera.
    displayToWorld(renderer, fromX, fromY, from);
    displayToWorld(renderer, toX, toY, to);
    for (int i = 0; i < 3; ++i)
        move[i] = to[i] - from[i];
    moveCamera(renderer->GetActiveCamera(), move);
}

void dollyAtCursor(vtkRenderer* renderer, double x, double y, double factor)
{
    // The factor divides the parallel scale, so zero has to be kept out. Values above 1 zoom in,
    // values below 1 zoom out.
    if (!renderer || factor <= 0)
        return;
    vtkCamera* camera = renderer->GetActiveCamera();
    if (camera->GetParallelProjection()) {
        const double* centre = renderer->GetCenter();
        const double cx = centre[0];
        const double cy = centre[1];
        // The point under the cursor is brought to the centre, the scale is changed, and the point
        // is taken back at the new scale. With the cursor 100 pixels right of the centre at 2
        // units per pixel and a factor of 2, the camera moves 200 units right and then 100 back.
        // The point is now 100 units from the centre at 1 unit per pixel, so still under the
        // cursor.
        panCameraBetween(renderer, cx, cy, x, y);
        camera->SetParallelScale(camera->GetParallelScale() / factor);
        panCameraBetween(renderer, x, y, cx, cy);
        return;
    }
    double direction[3], world[4], position[3], focal[3], offset[3];
    // The direction is saved because aiming at the cursor's point, which makes Dolly() approach
    // that point, turns the camera away from it.
    camera->GetDirectionOfProjection(direction);
    displayToWorld(renderer, x, y, world);
    camera->SetFocalPoint(world[0], world[1], world[2]);
    camera->Dolly(factor);
    renderer->ResetCameraClippingRange();
    camera->GetPosition(position);
    camera->GetFocalPoint(focal);
    vtkMath::Subtract(focal, position, offset);
    // Projecting the offset onto the saved direction puts the focal point straight ahead of the
    // new position. The view is thus turned back to its old direction while the camera keeps its
    // approach.
    const double t = vtkMath::Dot(offset, direction) / vtkMath::Dot(direction, direction);
    camera->SetFocalPoint(position[0] + direction[0] * t, position[1] + direction[1] * t,
                          position[2] + direction[2] * t);
    renderer->ResetCameraClippingRange();
}

// On false x and y are left untouched. On true they are map coordinates, already converted from
// view coordinates by viewToMap().
bool eventMapPoint(MapView& view, vtkRenderWindowInteractor* interactor, double& x, double& y)
{
    XCanvas3D* canvas = view.canvas();
    if (!interactor || !canvas)
        return false;
    const int* event = interactor->GetEventPosition();
    double world[4];
    displayToWorld(canvas->m_renderer, event[0], event[1], world);
    x = world[0];
    y = world[1];
    view.viewToMap(x, y);
    return true;
}

VObject* hoverPick(MapView& view, vtkCellPicker* picker, vtkRenderWindowInteractor* interactor,
                   vtkRenderer* renderer, const QStringList& classNames, int& index)
{
    // Set first, so that every failing path reports no element. A hit counts only if its prop
    // belongs to a visual of one of the given classes; pickedElement() then turns the VTK cell
    // number into the visual's own index.
    index = -1;
    XCanvas3D* canvas = view.canvas();
    if (!picker || !interactor || !canvas)
        return nullptr;
    const int* position = interactor->GetEventPosition();
    if (!picker->Pick(position[0], position[1], 0, renderer ? renderer : canvas->m_renderer))
        return nullptr;
    VObject* visual = canvas->m_propToObject.value(picker->GetViewProp(), nullptr);
    if (!visual || !classNames.contains(visual->className()))
        return nullptr;
    index = visual->pickedElement(int(picker->GetCellId()));
    return visual;
}

QStringList hoverClasses(const MapView& view)
{
    QStringList classes{QStringLiteral("VView"), QStringLiteral("VRasterMap"), QStringLiteral("VModflowGrid"),
                        QStringLiteral("VObservation")};
    if (view.isToolChecked(&XToolMenu::cellByCellAction) || view.interactionMode == 2)
        classes << QStringLiteral("VModflowGridCursor");
    if (view.isToolChecked(&XToolMenu::polylineAction))
        classes << QStringLiteral("VBaseline2D");
    if (view.isToolChecked(&XToolMenu::polygonAction))
        classes << QStringLiteral("VPolygon2D");
    return classes;
}

ZModflowPackage* packageOf(VObject* visual)
{
    return visual ? ZObjectData::packageOf(visual->m_pData) : nullptr;
}

// Returns true only if latitude and longitude were computed, which show() takes as leave to look
// up the elevation. A non-zero coordinate system id means plain Cartesian coordinates and gives
// false. The last mouse position is stored in both cases, even without status labels.
bool showMouseCoordinates(const ShellParts& parts, double x, double y, double& latitude, double& longitude)
{
    MapView& view = parts.mapView;
    view.lastMouseMapPosition = ZPoint2D(x, y);
    const ModelGrid* grid = ActiveModelAccess::grid(parts.selection);
    XStatusBarLabels* labels = view.canvas() ? view.canvas()->statusLabels() : nullptr;
    if (view.session().coordinateSystemId != 0) {
        if (labels)
            showCartesianCoordinates(*labels, x, y, grid);
        return false;
    }
    if (labels) {
        showUTMCoordinates(*labels, x, y, grid);
        showGeographicCoordinates(*labels, x, y);
    }
    return mercatorToGeodetic(x, y, QStringLiteral("WGE"), &latitude, &longitude, QStringLiteral("WGE")) == 0;
}

void pickAtEventPosition(vtkRenderWindowInteractor* interactor)
{
    if (!interactor || !interactor->GetPicker())
        return;
    const int* position = interactor->GetEventPosition();
    // Without a renderer under the position nothing is picked and the picker keeps its former
    // result.
    if (vtkRenderer* renderer = interactor->FindPokedRenderer(position[0], position[1]))
        interactor->GetPicker()->Pick(position[0], position[1], 0, renderer);
}

void firePick(vtkRenderWindowInteractor* interactor)
{
    if (!interactor)
        return;
    // The pick comes before the event, so that the observers of StartPickEvent find the picker's
    // new result.
    pickAtEventPosition(interactor);
    interactor->InvokeEvent(vtkCommand::StartPickEvent, nullptr);
}

bool pickModelCell(ShellParts& parts, vtkRenderWindowInteractor* interactor)
{
    MapView& view = parts.mapView;
    XModflowItem* item = ActiveModelAccess::item(parts.selection);
    const ModelGrid* grid = ActiveModelAccess::grid(parts.selection);
    // The current cell moves only for a model shown in the tree, and neither during a probe nor
    // while pickHover is set.
    if (!item || !grid || !grid->discretization || !item->isVisibleInTree() || view.probing
        || view.pickHover)
        return false;
    double x = 0, y = 0;
    int column = -1, row = -1;
    if (!eventMapPoint(view, interactor, x, y) || !grid->discretization->GetColumnRow(x, y, column, row))
        return false;
    const XToolMenu* tools = view.toolMenu();
    const bool gridEditing = tools && tools->gridSizeCopyAction->isEnabled();
    // While data are being edited, a click moves the cell only with the Cell-By-Cell tool checked
    // or the grid size copy action enabled.
    if (ActiveModelAccess::editingData(parts.selection) && !view.isToolChecked(&XToolMenu::cellByCellAction) && !gridEditing)
        return false;
    // The cell is set before the grid cursor is redrawn from it, and the tables are shown last,
    // after the model has become the tree's current item.
    item->SetCurrentCell(column, row, true);
    item->UpdateGridCursor();
    if (QTreeWidget* tree = item->treeWidget())
        tree->setCurrentItem(item);
    item->showOwnTables();
    return true;
}

void makeShapeCurrent(VObject* visual, int index, bool polylines)
{
    ZModflowPackage* package = packageOf(visual);
    if (!package)
        return;
    // Only receives the position within the shape. It and the returned shape are not used here;
    // the redraw follows the look-up.
    int local = -1;
    if (polylines) {
        package->GetPolylineByVertex(index, local, true);
        package->DrawPolylines();
    } else {
        package->GetPolygonByVertex(index, local, true);
        package->DrawPolygons();
    }
}

void beginElementDrag(MapView& view, VObject* visual, vtkRenderWindowInteractor* interactor)
{
    // Only the grid cursor needs the press point, kept in map coordinates; other visuals pass
    // through without effect.
    auto* cursor = dynamic_cast<VModflowGridCursor*>(visual);
    double x = 0, y = 0;
    if (cursor && eventMapPoint(view, interactor, x, y))
        cursor->SetPressPoint(ZPoint2D(x, y));
}

// The end of a grid-cursor drag: a moved or turned outline goes into the model and its dashed
// preview away (the corner markers stay while the georeference is edited).
bool applyGridCursorDrag(VModflowGridCursor* cursor)
{
    // False means that nothing was dragged, and releaseElement() then treats the release as a
    // pick.
    if (!cursor || !(cursor->moving || cursor->rotating))
        return false;
    auto* item = dynamic_cast<XModflowGridItem*>(cursor->m_pItem);
    VModflowGrid* grid = item ? item->grid() : nullptr;
    // Cleared before the grid is looked up, so the drag is over even when there is no grid to
    // apply it to.
    cursor->moving = cursor->rotating = false;
    if (!grid)
        return true;
    grid->ApplyGeoreferenceEdit();
    if (!item->modelItem() || !item->modelItem()->IsGeoreferenceEditing())
        grid->HideGeoreferenceMarkers();
    return true;
}

ReleaseFollowUp releaseElement(MapView& view, VObject* visual, int& index, bool viewChanged, int shiftHeld)
{
    const QString name = visual->className();
    const bool shape = name == QLatin1String("VBaseline2D") || name == QLatin1String("VPolygon2D");
    if (name == QLatin1String("VView") || shape) {
        // A true result of ShowSelection() moves the index on by one, in the caller's variable
        // too. With index 4, the pick below is then recorded as "5" and the shape is looked up by
        // 5.
        if (viewChanged && visual->ShowSelection(index, 0, shiftHeld != 0))
            ++index;
        if (shape) {
            view.lastPickedVisual = visual;
            view.lastPickedId = QString::number(index);
            makeShapeCurrent(visual, index, name == QLatin1String("VBaseline2D"));
        }
        return ReleaseFollowUp::None;
    }
    // A grid cursor that was pressed but not moved asks for an ordinary pick, which can move the
    // current cell.
    if (name.contains(QLatin1String("VModflowGridCursor")))
        return applyGridCursorDrag(dynamic_cast<VModflowGridCursor*>(visual)) ? ReleaseFollowUp::None
                                                                                : ReleaseFollowUp::Pick;
    if (auto* grid = dynamic_cast<VModflowGrid*>(visual); grid && viewChanged)
        grid->ApplyGeoreferenceEdit();
    // The grid's georeference drags belong to the grid view; the view refreshes after them.
    if (name == QLatin1String("VRasterMap") || name == QLatin1String("VModflowGrid"))
        return viewChanged ? ReleaseFollowUp::Refresh : ReleaseFollowUp::None;
    if (name == QLatin1String("VObservation")) {
        if (viewChanged) {
            vtkPropCollection* props = visual->m_props1;
            const int count = props ? props->GetNumberOfItems() : 0;
            // The last prop in the collection is the one asked for its picked text. An empty or
            // absent collection leaves it null, and the index alone identifies the observation.
            vtkProp* last = count > 0 ? vtkProp::SafeDownCast(props->GetItemAsObject(count - 1)) : nullptr;
            visual->UpdateByName(visual->GetPickedText(last, index));
        }
        return ReleaseFollowUp::None;
    }
    // Other kinds of visual report the released element to their tree item, whether or not the
    // view has changed.
    if (visual->m_pItem)
        visual->m_pItem->FeaturePicked(QString::number(index), -1);
    return ReleaseFollowUp::None;
}

bool legendWidgetInUse(const ShellParts& parts)
{
    // One active legend widget in a top folder is enough; cursorZone() then stops changing the
    // cursor.
    XObjectList* tree = parts.objectTree;
    if (!tree)
        return false;
    for (XFolder* folder : tree->folders())
        if (folder->hasActiveLegendWidget())
            return true;
    return false;
}

int shownBaseMapLayers(const ShellParts& parts)
{
    XFolder* folder = baseMapFolder(parts);
    // Without an object tree or a base map folder the count is 0.
    return folder ? folder->getChildCount(true) : 0;
}

void refreshView(MapView& view)
{
    XCanvas3D* canvas = view.canvas();
    if (!canvas)
        return;
    view.setBaseMapRefresh(1);
    // Pending events other than user input are handled before the old auxiliary props and the
    // highlight are removed, so the view is rebuilt without leftovers from either renderer.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    removePropsFromRenderer(view, canvas->m_mainAuxProps, canvas->m_renderer, false);
    removePropsFromRenderer(view, canvas->m_overlayAuxProps, canvas->m_overlayRenderer, true);
    clearHighlight(view);
    canvas->UpdateView();
}

void refreshBaseMaps(ShellParts& parts)
{
    // The refresh mark is set before events are processed and the shown base maps are refreshed.
    // Unlike refreshView(), this leaves highlights and other objects as they are.
    parts.mapView.setBaseMapRefresh(1);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (XFolder* folder = baseMapFolder(parts))
        folder->refreshShownChildren();
}

void removeOverlayHighlight(MapView& view)
{
    if (XCanvas3D* canvas = view.canvas())
        removePropsFromRenderer(view, canvas->m_overlayAuxProps, canvas->m_overlayRenderer, true);
    // The highlight is cleared even when there is no canvas to take props from.
    clearHighlight(view);
}

void hideScaleBar(MapView& view)
{
    XCanvas3D* canvas = view.canvas();
    // The scale bar is optional, so both this and refreshScaleBar() do nothing without one.
    if (canvas && canvas->m_scale)
        canvas->m_scale->Hide(false);
}

void refreshScaleBar(MapView& view)
{
    XCanvas3D* canvas = view.canvas();
    if (canvas && canvas->m_scale)
        canvas->m_scale->Refresh();
}

}  // namespace MapStyleMechanics
