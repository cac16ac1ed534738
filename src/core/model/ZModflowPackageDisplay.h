#pragma once

#include "geometry/ZPoint2D.h"

#include <QString>

#include <functional>
#include <memory>

class ZModflowPackage;

// What a package shows of itself: its polygons and polylines on the map, the map's menus while
// it is edited, the managers of its shapes, and the map view's geometry that new shapes take.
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
    // The map's menu of the edited package, and the menu of one of its picked shapes.
    virtual void showContextMenu() {}
    virtual void showPickContextMenu(const QString& /*text*/, int /*vertex*/) {}
    // The shape managers; true when the person accepted the changes.
    virtual bool managePolygons() { return false; }
    virtual bool managePolylines() { return false; }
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

    // A value for the current cell or a shape, asked in the value editor; `apply` (when set)
    // applies a value to the cells before the editor closes, `scope` (when asked) receives the
    // chosen extent. False when the person cancels, and always without an interface.
    struct ValueRequest
    {
        QString title;
        QString label;
        QString toolTip;
        double oldValue = 0.0;
        double minimum = 0.0;
        double maximum = 0.0;
        bool realValued = true;
        bool withScope = false;
        std::function<void(double)> apply;
    };
    virtual bool askValue(const ValueRequest& /*request*/, double& /*value*/, int* /*scope*/) { return false; }

    // Two values that belong together (an array and its parameter numbers), each with its own
    // label, range and kind; `apply` (when set) applies value `which` to the cells before the
    // editor closes. values holds the shown numbers and receives the typed ones.
    struct TwoValueRequest
    {
        QString title;
        QString labels[2];
        QString toolTips[2];
        double minimum[2] = {0.0, 0.0};
        double maximum[2] = {0.0, 0.0};
        bool realValued[2] = {true, true};
        bool withScope = false;
        std::function<void(int which, double value)> apply;
    };
    virtual bool askTwoValues(const TwoValueRequest& /*request*/, double* /*values*/, int* /*scope*/) { return false; }

    static void setFactory(Factory factory);
    // The registered factory's display for the package, or the display that shows nothing.
    static std::unique_ptr<ZModflowPackageDisplay> create(ZModflowPackage& package);
};
