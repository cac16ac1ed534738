#pragma once

#include <QObject>
#include <QStringList>

#include <vtkInteractorStyleTrackballCamera.h>

class QTimer;
class VObject;
class MapMouseReadout;
class vtkCellPicker;

// The map view's navigation style ("Pan Tool", installed at start-up). The left button drags
// the map, the wheel and a right-button drag zoom about the pointer, letter keys and the 15-pixel
// border strips pan in eight directions. Over a pickable element (a vertex of a package's polygon
// or polyline while its tool is checked, ...) the hand cursor shows and a left drag moves the
// element instead of the map. Clicks pick, a resting mouse probes, a double click goes to the
// active model and a right click without drag asks the canvas's command object for the context
// menu (user event 1000; a double click is 1001). Slow work (refreshing every shown object, base
// maps, the elevation under the mouse) runs on timers once navigation comes to rest.
class XInteractorStyleTrackball : public QObject, public vtkInteractorStyleTrackballCamera
{
    Q_OBJECT

public:
    static XInteractorStyleTrackball* New();
    vtkTypeMacro(XInteractorStyleTrackball, vtkInteractorStyleTrackballCamera);

    // The interactor's picker picks at the last event position without the pick callback.
    virtual void PickAtEventPosition();

    void OnChar() override;
    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnLeftButtonDoubleClick() override;
    void OnMiddleButtonDown() override;
    void OnMiddleButtonUp() override;
    void OnRightButtonDown() override;
    void OnRightButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    void OnKeyUp() override;

    // Cursor and State from the event position: border zones 1-8, else 11 over a pickable
    // element and 14 over the map. Nothing while an on-map legend is being moved.
    void UpdateCursor();
    // Finds the element under the pointer among the visuals of the given classes.
    void HoverPick(const QStringList& classNames);
    // The same for one class and, when not empty, one visual name (its picked text).
    void HoverPickByName(const QString& className, const QString& visualName);
    // Forgets a visual that is being destroyed.
    void forgetVisual(VObject* visual);

    // Cursor state: 0 after construction, 1-8 a border pan zone, 11 over a pickable element,
    // 13 dragging the view, 14 over the map, 99 reset. VTK's own motion state (pan, dolly) is
    // the base class's and is read through GetState().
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
    QTimer* ClickTimer = nullptr;
    QTimer* UpdateTimer = nullptr;
    QTimer* BasemapTimer = nullptr;
    QTimer* PanTimer = nullptr;
    int ClickCount = 0;
    int ShiftHeld = 0;
    int ControlHeld = 0;

public slots:
    // Refreshes every shown object once navigation has come to rest.
    void Update();
    void StartProbe();
    // One pan step in PanDirection.
    void PanCamera();
    // Picks at the event position; an empty spot of the active model's grid moves its cursor.
    void StartPick();
    void ResetClicks();
    void UpdateBasemaps();

protected:
    XInteractorStyleTrackball();
    ~XInteractorStyleTrackball() override;

    // Zooms by the factor about the pointer: the world point under it stays under it.
    void Dolly(double factor) override;

private:
    void finishDraggedElement();
    // Makes the polyline or polygon that holds the hovered vertex its package's current one.
    void makeHoveredShapeCurrent(bool polylines);
    void setCursorState(int state);
    // What a wheel step does before VTK zooms: false while the Pin Tool is checked.
    bool startWheelStep();
    void stopBasemapLoading();

    // The left press began on a hovered element: mouse moves drag it and the release finishes
    // it; a map drag that merely ends over an element does not.
    bool m_dragElement = false;

    XInteractorStyleTrackball(const XInteractorStyleTrackball&) = delete;
    void operator=(const XInteractorStyleTrackball&) = delete;
};
