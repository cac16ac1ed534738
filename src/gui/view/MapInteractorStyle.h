#pragma once

class QAction;
class QObject;
class QTimer;
class QWidget;
class MapView;
struct ShellParts;
class VObject;
class MapMouseReadout;
class XCanvas3D;
class XModflowItem;
class XToolMenu;
class vtkCellPicker;

// What the map view's navigation and zoom styles keep over their VTK style: the hover picker,
// the mouse read-out, the timers of the refresh at rest and of border panning, the cursor state,
// the pick after a click and the right press on a shape. Built for the two VTK styles the map
// uses (vtkInteractorStyleTrackballCamera, vtkInteractorStyleRubberBandZoom).
// Whoever installs a style on the map's interactor gives it the shell's parts first (the map
// view it works on, the active model, the object tree); until then the style has no map to work
// on and its handlers do nothing.
template <class VtkStyle>
class MapInteractorStyle : public VtkStyle
{
public:
    void setParts(ShellParts& parts);
    ShellParts* parts() const { return m_parts; }
    MapView* mapView() const { return m_view; }
    // The window the style's dialogs open over (the parts' main window); null without one.
    QWidget* dialogWindow() const;
    // The active model item of the parts' selection; null without one (or without parts).
    XModflowItem* activeModel() const;
    // Raises the change mark of the map's session; nothing without parts.
    void markProjectChanged() const;
    // The view's canvas; null without a view or while the view has no canvas.
    XCanvas3D* mapCanvas() const;
    // Whether the Tools menu's `action` (XToolMenu::pinAction, ...) is checked; false without a
    // view or a menu.
    bool toolChecked(QAction* XToolMenu::*action) const;

    // Cursor and State from the event position: border zones 1-8, else 11 over a pickable
    // element and the style's own over-map state. Nothing while an on-map legend is moved.
    virtual void UpdateCursor();
    // The interactor's picker picks at the last event position without the pick callback.
    virtual void PickAtEventPosition();
    // Forgets a visual that is being destroyed.
    void forgetVisual(VObject* visual);

    // Cell-By-Cell picks; with the Polyline or Polygon Tool a hovered shape of that kind
    // becomes its package's current one. VTK's press follows unless the Pin Tool is checked.
    void OnRightButtonDown() override;

    // Refreshes every shown object once navigation has come to rest.
    virtual void Update();
    // One pan step in PanDirection.
    virtual void PanCamera() = 0;
    // Picks at the event position; an empty spot of the active model's grid moves its cursor.
    void StartPick();
    void StartProbe();
    void UpdateBasemaps();

    int State = 0;
    bool LeftButtonDown = false;
    bool RightButtonDown = false;
    bool ViewChanged = false;
    bool Zoomed = false;
    int HoverIndex = -1;
    int PanDirection = 0;
    VObject* HoverVisual = nullptr;
    vtkCellPicker* HoverPicker = nullptr;
    int KeyUpdateDelay = 500;
    int WheelUpdateDelay = 500;
    int BasemapDelay = 150;
    // Coordinates, elevation look-up and probe of the resting mouse.
    MapMouseReadout* Readout = nullptr;
    QTimer* UpdateTimer = nullptr;
    QTimer* BasemapTimer = nullptr;
    QTimer* PanTimer = nullptr;
    int ShiftHeld = 0;
    int ControlHeld = 0;

protected:
    // owner: the style's QObject (parent of the timers and the read-out); overMapState: the
    // cursor state over the plain map; restStopsBasemaps: the refresh at rest also cancels a
    // pending base-map refresh.
    MapInteractorStyle(QObject* owner, int overMapState, bool restStopsBasemaps);
    ~MapInteractorStyle() override;

    void setCursorState(int state);
    // After a left release: a dragged element is released (and its follow-up done), otherwise a
    // moved view probes, a still one picks, and a zoomed view refreshes.
    void followUpLeftRelease(bool zoomed);
    // The state every left release ends in: no drag, no Shift, cursor reset.
    void endLeftRelease();

    // The left press began on a hovered element: mouse moves drag it and the release finishes
    // it; a map drag that merely ends over an element does not.
    bool m_dragElement = false;

private:
    ShellParts* m_parts = nullptr;
    MapView* m_view = nullptr;
    int m_overMapState;
    bool m_restStopsBasemaps;
};
