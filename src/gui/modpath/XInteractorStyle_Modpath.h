#pragma once

#include "gui/view/XInteractorStyleRubberBandZoom.h"

class XModflowPathlineItem;

// The map view's style while the "Modpath Tool" is checked: places starting particles of the
// current particle-tracking item into the active model's current layer. A click places one
// particle in the clicked cell; a band opens the "Add Particles" dialog and places particles in
// the active cells whose centres lie in it; a band drawn with Shift removes the current layer's
// particles inside it, with Control those of every layer. Navigation, read-out and probing are
// the zoom style's; the band never zooms.
class XInteractorStyle_Modpath : public XInteractorStyleRubberBandZoom
{
    Q_OBJECT

public:
    static XInteractorStyle_Modpath* New();
    vtkTypeMacro(XInteractorStyle_Modpath, XInteractorStyleRubberBandZoom);

    // State 16 (the particle cross) over the map, the zoom style's states elsewhere.
    void UpdateCursor() override;
    // Band placement; the corners in view coordinates. False when the dialog was cancelled.
    virtual bool AddParticlesInRectangle(double xmin, double ymin, double xmax, double ymax);

    void OnLeftButtonDown() override;
    // The window system hands the second press of a double click over as a double click: its
    // release places nothing, so that a double click places what one click does.
    void OnLeftButtonDoubleClick() override;
    void OnLeftButtonUp() override;

    // What a left release from display point (x0, y0) to (x1, y1) does with the keys held at the
    // press: place, add in the band or remove in the band, then renumber.
    void releaseBand(int x0, int y0, int x1, int y1, bool shift, bool control);

    // The item the tool works on: the current particle-tracking item of the active model.
    XModflowPathlineItem* targetItem() const;

protected:
    XInteractorStyle_Modpath() = default;
    ~XInteractorStyle_Modpath() override = default;

    // Whether the release under way ends the second click of a double click (and clears it).
    bool releaseEndsDoubleClick();

private:
    bool m_doubleClickHeld = false;

    XInteractorStyle_Modpath(const XInteractorStyle_Modpath&) = delete;
    void operator=(const XInteractorStyle_Modpath&) = delete;
};
