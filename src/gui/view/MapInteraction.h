#pragma once

#include "gui/canvas/CanvasInteraction.h"

struct ShellParts;
class VPolyline;
class XCanvas3D;
class XInteractorStyleRubberBandZoom;
class XInteractorStyleTrackball;
class XInteractorStyle_MeasureTool;
class XVtkCommand;

// The map's mouse and keyboard handling on a canvas: its navigation, rubber-band zoom and
// measure styles (the navigation style installed first), the event command that turns picks,
// right clicks, double clicks and keys into calls on the picked object, and the measure tool's
// line ("VLINE") and path ("VPOLYLINE"). Made by the shell with its parts (the map view, the
// active model, the object tree) and given to the canvas, which owns it.
class MapInteraction : public CanvasInteraction
{
public:
    MapInteraction(XCanvas3D& canvas, ShellParts& parts);
    ~MapInteraction() override;
    MapInteraction(const MapInteraction&) = delete;
    MapInteraction& operator=(const MapInteraction&) = delete;

    // The interaction the canvas was given, when it is this kind; null otherwise.
    static MapInteraction* of(const XCanvas3D& canvas);

    ShellParts& parts() const { return m_parts; }
    XInteractorStyleTrackball* trackballStyle() const { return m_trackballStyle; }
    XInteractorStyleRubberBandZoom* zoomStyle() const { return m_zoomStyle; }
    XInteractorStyle_MeasureTool* measureStyle() const { return m_measureStyle; }
    VPolyline* measureLine() const { return m_measureLine; }
    VPolyline* measurePath() const { return m_measurePath; }

    void resetState() override;
    void refreshReadout(bool navigating) override;
    void forgetVisual(VObject* visual) override;
    void viewUpdated() override;
    void redrawMeasurements() override;
    void clearMeasurements() override;
    void setMeasureColors(const QColor& lineColor, const QColor& pathColor) override;

private:
    XCanvas3D& m_canvas;
    ShellParts& m_parts;
    XInteractorStyleTrackball* m_trackballStyle;
    XInteractorStyleRubberBandZoom* m_zoomStyle;
    XInteractorStyle_MeasureTool* m_measureStyle;
    XVtkCommand* m_command;
    VPolyline* m_measureLine;
    VPolyline* m_measurePath;
};
