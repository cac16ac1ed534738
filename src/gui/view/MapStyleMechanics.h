#pragma once

#include "gui/canvas/MapView.h"

#include <QStringList>

#include <functional>

class VObject;
struct ShellParts;
class XCanvas3D;
class ZModflowPackage;
class vtkCellPicker;
class vtkRenderWindowInteractor;
class vtkRenderer;

// What the map view's interactor styles share: the border pan zones and their cursors, the
// eight pan directions, zooming about the pointer, hover picking and the refresh after
// navigation. Display coordinates run from the bottom left of the view. What works on the map
// takes the style's map view, what also needs the active model or the object tree the style's
// shell parts; nothing is done while the view has no canvas.
namespace MapStyleMechanics {

// Border pan zone 1-8 of a display point in a w x h view: 1 east, 2 south, 3 west, 4 north,
// 5 north-west, 6 north-east, 7 south-east, 8 south-west; 0 inside.
int borderZone(double x, double y, double w, double h);
// The arrow cursor of a zone 1-8.
MapView::CursorId zoneCursor(int zone);
// The cursor of a style state: 1-8 the arrows, 10 zoom, 11 hand, 12 target, 13 grab on, 14 grab off.
MapView::CursorId cursorOfState(int state);
// The state the cursor should show at the interactor's event position: a border zone 1-8, else
// 11 when an element is hovered or an object was picked, else overMap; -1 while an on-map
// legend is in use or without an interactor or canvas.
int cursorZone(ShellParts& parts, vtkRenderWindowInteractor* interactor, bool hovered, int overMap);
void setCanvasCursor(MapView& view, MapView::CursorId cursor);
// The pan direction of a letter key (d x a w q e c z, either case); 0 for any other key.
int directionOfKey(char key);

// Moves the renderer's camera one pan step in direction 1-8: 20 pixels (14 diagonally) in
// parallel projection, a fortieth of the camera distance in perspective.
void panCameraStep(vtkRenderer* renderer, int direction);
// Moves the camera so that the world point under display point `from` comes under `to`.
void panCameraBetween(vtkRenderer* renderer, double fromX, double fromY, double toX, double toY);
// Zooms by the factor about display point (x, y): the world point under it stays under it.
void dollyAtCursor(vtkRenderer* renderer, double x, double y, double factor);

// The interactor's event position as a map point (through the main renderer and the map rotation).
bool eventMapPoint(MapView& view, vtkRenderWindowInteractor* interactor, double& x, double& y);
// The visual (of one of the classes) hit by the picker at the event position; index: the cell id.
VObject* hoverPick(MapView& view, vtkCellPicker* picker, vtkRenderWindowInteractor* interactor,
                   vtkRenderer* renderer, const QStringList& classNames, int& index);
// The classes whose elements the styles hover: views, raster maps, the grid, observations, and
// the grid cursor, polylines or polygons by the Tools menu's input mode.
QStringList hoverClasses(const MapView& view);
// The package behind a visual; null when it is no package's.
ZModflowPackage* packageOf(VObject* visual);

// The status-bar read-out of a mouse map point (also kept as the last mouse position); true with
// its latitude and longitude when the project is geographic and the point converts.
bool showMouseCoordinates(const ShellParts& parts, double x, double y, double& latitude, double& longitude);
// Runs the pick with the view's probe flag set (the picked object only shows its pop-up text),
// then restores the flag.
void runAsProbe(MapView& view, const std::function<void()>& pick);
// The event processing that lets paint, timer and network events run while mouse and key
// events wait.
void flushNonUserEvents();
// Whether a left release at display point `release` ends a click pressed at `press`: a hand's
// click moves the mouse a pixel or two, and the view it dragged by that much does not make it
// a pan.
bool endsClick(const int press[2], const int release[2]);
// The interactor's picker picks at the event position (in the renderer under it), without and
// with the start-pick event that the canvas's command object handles.
void pickAtEventPosition(vtkRenderWindowInteractor* interactor);
void firePick(vtkRenderWindowInteractor* interactor);
// After a pick at an empty spot (no object cell hit, no probe): the active model's current cell
// moves to the cell under the event position, unless an object is in cell editing while neither
// Cell-By-Cell is checked nor the grid is edited; the model item becomes current with its tables.
// True when the cell moved.
bool pickModelCell(ShellParts& parts, vtkRenderWindowInteractor* interactor);

// Makes the polyline or polygon that holds vertex `index` of a package's visual current.
void makeShapeCurrent(VObject* visual, int index, bool polylines);
// The left button went down on a hovered element: a dragged grid cursor keeps the map point
// where the drag began.
void beginElementDrag(MapView& view, VObject* visual, vtkRenderWindowInteractor* interactor);
// What the style still has to do after releasing a dragged or clicked element.
enum class ReleaseFollowUp { None, Pick, Refresh };
// The release of a hovered element, by the visual's class: a drag completed (inserted entries
// move index up by one), the shape made current, the moved point stored, or the item told. A
// dragged grid corner marker, and a grid-cursor drag that moved or turned the grid outline,
// apply the edited corners to the model.
ReleaseFollowUp releaseElement(MapView& view, VObject* visual, int& index, bool viewChanged, int shiftHeld);

// An on-map legend is being moved or resized: the styles leave the cursor alone.
bool legendWidgetInUse(const ShellParts& parts);
// The number of shown base-map layers.
int shownBaseMapLayers(const ShellParts& parts);
// The refresh after navigation: auxiliary props and highlight off, every shown object redrawn.
void refreshView(MapView& view);
void refreshBaseMaps(ShellParts& parts);
// The overlay's auxiliary props and the highlight off, with a render.
void removeOverlayHighlight(MapView& view);
// The scale bar comes off while the view moves (no render) and is drawn again when it rests.
void hideScaleBar(MapView& view);
void refreshScaleBar(MapView& view);

}  // namespace MapStyleMechanics
