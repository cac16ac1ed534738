#pragma once

#include "gui/view/MapInteractorStyle.h"

#include <QObject>
#include <QStringList>

#include <vtkInteractorStyleTrackballCamera.h>

// The map view's navigation style ("Pan Tool", installed at start-up). The left button drags
// the map, the wheel and a right-button drag zoom about the pointer, letter keys and the 15-pixel
// border strips pan in eight directions. Over a pickable element (a vertex of a package's polygon
// or polyline while its tool is checked, ...) the hand cursor shows and a left drag moves the
// element instead of the map. Clicks pick, a resting mouse probes, a double click goes to the
// active model and a right click without drag asks the canvas's command object for the context
// menu (user event 1000; a double click is 1001). Slow work (refreshing every shown object, base
// maps, the elevation under the mouse) runs on timers once navigation comes to rest.
// Cursor state: 0 after construction, 1-8 a border pan zone, 11 over a pickable element,
// 13 dragging the view, 14 over the map, 99 reset. VTK's own motion state (pan, dolly) is the
// base class's and is read through GetState().
class XInteractorStyleTrackball : public QObject, public MapInteractorStyle<vtkInteractorStyleTrackballCamera>
{
    Q_OBJECT

public:
    static XInteractorStyleTrackball* New();
    vtkTypeMacro(XInteractorStyleTrackball, MapInteractorStyle<vtkInteractorStyleTrackballCamera>);

    void OnChar() override;
    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnLeftButtonDoubleClick() override;
    void OnMiddleButtonDown() override;
    void OnMiddleButtonUp() override;
    void OnRightButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;
    void OnKeyUp() override;

    // Finds the element under the pointer among the visuals of the given classes.
    void HoverPick(const QStringList& classNames);
    // The same for one class and, when not empty, one visual name (its picked text).
    void HoverPickByName(const QString& className, const QString& visualName);
    void PanCamera() override;

    QTimer* ClickTimer = nullptr;
    int ClickCount = 0;

public slots:
    void ResetClicks();

protected:
    XInteractorStyleTrackball();
    ~XInteractorStyleTrackball() override = default;

    // Zooms by the factor about the pointer: the world point under it stays under it.
    void Dolly(double factor) override;

private:
    // Makes the polyline or polygon that holds the hovered vertex its package's current one.
    void makeHoveredShapeCurrent(bool polylines);
    // What a wheel step does before VTK zooms: false while the Pin Tool is checked.
    bool startWheelStep();
    // Where the left button went down (display pixels): a release near it picks, as a click.
    int m_pressPosition[2] = {0, 0};
    void stopBasemapLoading();

    XInteractorStyleTrackball(const XInteractorStyleTrackball&) = delete;
    void operator=(const XInteractorStyleTrackball&) = delete;
};
