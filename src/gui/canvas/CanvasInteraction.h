#pragma once

class QColor;
class VObject;

// What the map's mouse and keyboard handling does for the canvas: the interactor styles, the
// event command and the measure tool's lines are made above the canvas (view/MapInteraction),
// with what the shell hands down, and the canvas reaches them only through this.
class CanvasInteraction
{
public:
    virtual ~CanvasInteraction() = default;

    // The styles' states to 99 (no interaction), as the mouse enters or leaves the map.
    virtual void resetState() = 0;
    // The read-outs of the navigation style (navigating) or of the rubber-band zoom style.
    virtual void refreshReadout(bool navigating) = 0;
    // A visual is being destroyed: the styles forget it.
    virtual void forgetVisual(VObject* visual) = 0;
    // The view was drawn again for a new extent: the active model's marks that keep their size
    // in pixels are drawn again (while the session is still busy with the redraw), then, once
    // the view's scale is known, the measuring lines' vertex squares.
    virtual void viewUpdated() = 0;
    virtual void redrawMeasurements() = 0;
    // The measure tool's lines: cleared, and their colours.
    virtual void clearMeasurements() = 0;
    virtual void setMeasureColors(const QColor& lineColor, const QColor& pathColor) = 0;
};
