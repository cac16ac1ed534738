#pragma once

#include "model/ZModflowPackageDisplay.h"

class VBaseline2D;
class VPolygon2D;
class ZModflowPackage;

// The package on the map: the visuals of its polygons and polylines, the map's menus while it is
// edited, the shape managers and the value editor. Every package gets one once the interface
// has registered the factory (see InterfaceServices).
class VModflowPackage : public ZModflowPackageDisplay
{
public:
    explicit VModflowPackage(ZModflowPackage& package);
    ~VModflowPackage() override;

    void drawPolygons() override;
    void drawPolylines() override;
    void hideShapes() override;
    void showContextMenu() override;
    void showPickContextMenu(const QString& text, int vertex) override;
    bool managePolygons() override;
    bool managePolylines() override;
    void zoomToBox(double xmin, double xmax, double ymin, double ymax) override;
    bool viewExtent(double& xmin, double& ymin, double& xmax, double& ymax) override;
    bool lastEventWorldPoint(ZPoint2D& point) override;
    int pickedPolylineVertex() const override;
    void clearPickedElement() override;
    bool askValue(const ValueRequest& request, double& value, int* scope) override;
    bool askTwoValues(const TwoValueRequest& request, double* values, int* scope) override;

    // The display of a package, when it is one of these.
    static VModflowPackage* of(const ZModflowPackage& package);

    VPolygon2D* polygonVisual = nullptr;
    VBaseline2D* polylineVisual = nullptr;

private:
    ZModflowPackage& m_package;
};
