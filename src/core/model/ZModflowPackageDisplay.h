#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QString>

#include <functional>
#include <memory>

class ZModflowPackage;

// What a package shows of itself: its polygons and polylines on the map, the map's menus while
// it is edited, and the map view's geometry that new shapes take.
// The interface library registers a factory at start-up and every package gets its own display;
// without one (tools, model tests) a package shows nothing and new shapes have no view to fit.
class ZModflowPackageDisplay
{
public:
    using Factory = std::function<std::unique_ptr<ZModflowPackageDisplay>(ZModflowPackage&)>;

    virtual ~ZModflowPackageDisplay();

    // Redraws the polygons (polylines) while their input tool is on.
    virtual void drawPolygons() {}
    virtual void drawPolylines() {}
    // Takes both shape visuals off the map.
    virtual void hideShapes() {}
    // Shows (hides) the polylines of the package its model edits, as the model's map shows
    // (hides) the model.
    virtual void showPolylines(bool /*render*/) {}
    virtual void hidePolylines(bool /*render*/) {}
    // The shapes of the edited package's input tools: the polygons (polylines) drawn anew and
    // pickable when on, taken off the map when off.
    virtual void showShapeInput(bool /*polygons*/, bool /*polylines*/) {}
    // The map's menu of the edited package, and the menu of one of its picked shapes.
    virtual void showContextMenu() {}
    virtual void showPickContextMenu(const QString& /*text*/, int /*vertex*/) {}
    // Zooms the map onto a rectangle in map coordinates.
    virtual void zoomToBox(double /*xmin*/, double /*xmax*/, double /*ymin*/, double /*ymax*/) {}
    // The visible part of the map in view coordinates, clamped to the world; false without a view.
    virtual bool viewExtent(double& /*xmin*/, double& /*ymin*/, double& /*xmax*/, double& /*ymax*/) { return false; }
    // The world point of the map's last mouse event (the click that opened a menu).
    virtual bool lastEventWorldPoint(ZPoint2D& /*point*/) { return false; }
    // The global number of the polyline vertex picked last on the map; -1 when the last pick
    // was no polyline vertex of this package.
    virtual int pickedPolylineVertex() const { return -1; }
    // Forgets the shape element picked last on the map.
    virtual void clearPickedElement() {}

    static void setFactory(Factory factory);
    // The registered factory's display for the package, or the display that shows nothing.
    static std::unique_ptr<ZModflowPackageDisplay> create(ZModflowPackage& package);
};
