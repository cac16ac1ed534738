#pragma once

#include <QObject>

#include <vtkInteractorStyleRubberBandZoom.h>

class QTimer;
class VObject;
class MapMouseReadout;
class vtkCellPicker;

// The map view's style while the "Zoom Tool" is checked: the left button draws a rubber band
// and zooms to it, the wheel zooms about the pointer, letter keys (and the arrow keys while no
// model is active) and the 15-pixel border strips pan in eight directions. Hovering, dragging
// and releasing map elements, clicks, probes, the right click and the status-bar read-out work
// as in the navigation style.
class XInteractorStyleRubberBandZoom : public QObject, public vtkInteractorStyleRubberBandZoom
{
    Q_OBJECT

public:
    static XInteractorStyleRubberBandZoom* New();
    vtkTypeMacro(XInteractorStyleRubberBandZoom, vtkInteractorStyleRubberBandZoom);

    // Cursor and State from the event position: border zones 1-8, else 11 over a pickable
    // element and 10 over the map.
    virtual void UpdateCursor();
    virtual void PickAtEventPosition();
    // Zooms by the factor about the pointer.
    virtual void DollyAtCursor(double factor);

    void OnChar() override;
    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnRightButtonDown() override;
    void OnRightButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    void OnKeyDown() override;
    void forgetVisual(VObject* visual);

    // 0 after construction (no panning), 1-8 a border pan zone, 10 over the map, 11 over a
    // pickable element, 99 reset. VTK's own band state is the base class's.
    int State = 0;
    int PanDirection = 0;
    QTimer* UpdateTimer = nullptr;
    QTimer* PanTimer = nullptr;
    QTimer* BasemapTimer = nullptr;
    bool LeftButtonDown = false;
    bool RightButtonDown = false;
    bool ViewChanged = false;
    bool Zoomed = false;
    int HoverIndex = -1;
    VObject* HoverVisual = nullptr;
    double MotionFactor = 10;
    vtkCellPicker* HoverPicker = nullptr;
    int WheelUpdateDelay = 500;
    int KeyUpdateDelay = 500;
    int BasemapDelay = 150;
    // Coordinates, elevation look-up and probe of the resting mouse.
    MapMouseReadout* Readout = nullptr;
    int ShiftHeld = 0;
    int ControlHeld = 0;

public slots:
    void PanCamera();
    void Update();
    void StartPick();
    void StartProbe();
    void UpdateBasemaps();

protected:
    XInteractorStyleRubberBandZoom();
    // The steps every map move starts with: focus to the view, a drag stops the redraw timer and
    // marks the view changed, the readout shows the map point (x, y). False when there is no
    // view to move over.
    bool beginMouseMove(double& x, double& y);
    ~XInteractorStyleRubberBandZoom() override;

private:
    void wheelStep(double exponent);
    void keyPan(int direction);
    void setCursorState(int state);

    // The left press began on a hovered element.
    bool m_dragElement = false;

    XInteractorStyleRubberBandZoom(const XInteractorStyleRubberBandZoom&) = delete;
    void operator=(const XInteractorStyleRubberBandZoom&) = delete;
};
