#pragma once

#include "gui/view/XInteractorStyleTrackball.h"

class VPolyline;

// The map style of the Tools menu's "Measure Tool": the navigation style whose clicks measure.
// On the ruler's Line tab the first click starts a line whose end follows the pointer, the second
// fixes it and a third starts a new one; on the Path tab every click adds a point and a right
// click over a vertex removes the last one. Vertices can be dragged; a drag on empty map pans.
class XInteractorStyle_MeasureTool : public XInteractorStyleTrackball
{
    Q_OBJECT

public:
    static XInteractorStyle_MeasureTool* New();
    vtkTypeMacro(XInteractorStyle_MeasureTool, XInteractorStyleTrackball);

    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnRightButtonUp() override;

    // Inside the 15-pixel border strips: the arrow cursors; elsewhere the hand over a vertex
    // (State 11) or the target (State 12, where a click adds a point).
    void UpdateMeasureCursor();

protected:
    XInteractorStyle_MeasureTool() = default;
    ~XInteractorStyle_MeasureTool() override = default;

private:
    void addPoint(double x, double y);
    bool pathTabCurrent() const;
    VPolyline* measureLine() const;
    VPolyline* measurePath() const;
    void showLineLength();
    void showPathLength();

    XInteractorStyle_MeasureTool(const XInteractorStyle_MeasureTool&) = delete;
    void operator=(const XInteractorStyle_MeasureTool&) = delete;
};
