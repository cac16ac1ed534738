#pragma once

class QWidget;
class ZModflowPackage;

// The managers of a package's polygons and polylines (the shape menus' "Manage Polygons" and
// "Manage Polylines"): the list dialog, modal over the given window, that shows on the map the
// shape picked in it and zooms onto it. The package is marked modified when the person accepts.
class ShapeManagers
{
public:
    // True when the person accepted the changes. The first polygon is selected while the
    // manager is open and none after it.
    static bool managePolygons(ZModflowPackage& package, QWidget* window);
    static bool managePolylines(ZModflowPackage& package, QWidget* window);
};
