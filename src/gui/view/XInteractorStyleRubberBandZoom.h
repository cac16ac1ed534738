#pragma once

#include "gui/view/MapInteractorStyle.h"

#include <QObject>

#include <vtkInteractorStyleRubberBandZoom.h>

// The map view's style while the "Zoom Tool" is checked: the left button draws a rubber band
// and zooms to it, the wheel zooms about the pointer, letter keys (and the arrow keys while no
// model is active) and the 15-pixel border strips pan in eight directions. Hovering, dragging
// and releasing map elements, clicks, probes, the right click and the status-bar read-out work
// as in the navigation style. State: 0 after construction (no panning), 1-8 a border pan zone,
// 10 over the map, 11 over a pickable element, 99 reset; VTK's own band state is the base class's.
class XInteractorStyleRubberBandZoom : public QObject, public MapInteractorStyle<vtkInteractorStyleRubberBandZoom>
{
    Q_OBJECT

public:
    static XInteractorStyleRubberBandZoom* New();
    vtkTypeMacro(XInteractorStyleRubberBandZoom, MapInteractorStyle<vtkInteractorStyleRubberBandZoom>);

    // Zooms by the factor about the pointer.
    virtual void DollyAtCursor(double factor);

    void OnChar() override;
    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnRightButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    void OnKeyDown() override;
    void PanCamera() override;


    double MotionFactor = 10;

protected:
    XInteractorStyleRubberBandZoom();
    // The steps every map move starts with: focus to the view, a drag stops the redraw timer and
    // marks the view changed, the readout shows the map point (x, y). False when there is no
    // view to move over.
    bool beginMouseMove(double& x, double& y);
    ~XInteractorStyleRubberBandZoom() override = default;

private:
    void wheelStep(double exponent);
    void keyPan(int direction);

    XInteractorStyleRubberBandZoom(const XInteractorStyleRubberBandZoom&) = delete;
    void operator=(const XInteractorStyleRubberBandZoom&) = delete;
};
