#pragma once

#include "gui/modpath/XInteractorStyle_Modpath.h"

#include <functional>

class PlaneRotation;
class QWidget;
class ZModflowData;
class ZObservation;
struct ObservationPoint;

// The map view's style while the "Observation Tool" is checked: edits the active model's
// observation points. A click adds a point on the current layer, a drag of a hovered point moves
// it, a band drawn with Shift deletes the current layer's points inside it, with Control those of
// every layer, a band without them zooms, and a right click opens the observation dialog on the
// point picked last. Navigation, keys and timers are the particle-placing style's.
class XInteractorStyle_Observation : public XInteractorStyle_Modpath
{
    Q_OBJECT

public:
    static XInteractorStyle_Observation* New();
    vtkTypeMacro(XInteractorStyle_Observation, XInteractorStyle_Modpath);

    // State 12 (the target) over the map, 11 over a point, the border zones elsewhere.
    void UpdateCursor() override;
    void OnMouseMove() override;
    void OnLeftButtonUp() override;
    void OnRightButtonUp() override;

    // What a left release from display point (x0, y0) to (x1, y1) does with the keys held: add
    // or delete, then renumber. True when the band is left to zoom.
    bool releaseObservationBand(int x0, int y0, int x1, int y1, bool shift, bool control);

    // A new point at map point (x, y) on the model's current layer, its name unique among the
    // set's names whatever the letter case; drawKey makes the keys (new object keys by default).
    static ObservationPoint& addPoint(ZObservation& set, double x, double y,
                                      const std::function<QString()>& drawKey = std::function<QString()>());
    // Deletes the points whose map position, seen in the view turned by the map's rotation,
    // lies in the view rectangle: those of the current layer, or of every layer. Returns how
    // many went.
    static int deletePoints(ZObservation& set, const PlaneRotation& rotation, double xmin, double ymin, double xmax,
                            double ymax, bool allLayers);
    // PointID 0, 1, 2 ... in the order of the set's point map.
    static void renumberPoints(ZObservation& set);

    // The observation dialog on a model and the name of a point (empty: none picked), keeping its
    // states in the settings file handed in; true when accepted. The observation editor installs
    // it; without it a right click opens nothing.
    using PointDialog = std::function<bool(QWidget* parent, ZModflowData* model, const QString& pointName,
                                           const QString& settingsFile)>;
    static void setPointDialog(const PointDialog& dialog);

    // The keys read during a drag and at the release (the press's pair is the base's).
    int DragShiftHeld = 0;
    int DragControlHeld = 0;

protected:
    XInteractorStyle_Observation() = default;
    ~XInteractorStyle_Observation() override = default;

private:
    // The observation set of the active model; null without one.
    ZObservation* activeSet() const;

    XInteractorStyle_Observation(const XInteractorStyle_Observation&) = delete;
    void operator=(const XInteractorStyle_Observation&) = delete;
};
