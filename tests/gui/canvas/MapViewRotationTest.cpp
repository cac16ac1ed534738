#include "gui/app/GAppData.h"
#include "gui/canvas/MapView.h"
#include "core/geometry/PlaneRotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Through the map view: a point of the view goes to the map and back at any angle, and the view
// turns anticlockwise by the angle it is given.
TEST(MapViewRotation, ViewToMapAndBackAtAnyAngle)
{
    GAppData data;
    MapView& view = data.mapView();
    const ZPoint2D p(1234.5, -678.25);
    EXPECT_FALSE(view.rotation().isTurned());
    EXPECT_EQ(view.viewToMap(p), p);
    EXPECT_EQ(view.mapToView(p), p);
    for (double angle : {15.0, 90.0, -135.5, 359.0}) {
        view.setRotation(PlaneRotation(angle, ZPoint2D(100, 200)));
        const ZPoint2D map = view.viewToMap(p);
        EXPECT_GT(std::hypot(map.x - p.x, map.y - p.y), 1.0) << angle;
        const ZPoint2D back = view.mapToView(map);
        EXPECT_NEAR(back.x, p.x, 1e-8) << angle;
        EXPECT_NEAR(back.y, p.y, 1e-8) << angle;
        double x = p.x, y = p.y;
        view.viewToMap(x, y);
        view.mapToView(x, y);
        EXPECT_NEAR(x, p.x, 1e-8) << angle;
        EXPECT_NEAR(y, p.y, 1e-8) << angle;
    }
    view.setRotation(PlaneRotation(90, ZPoint2D(0, 0)));
    const ZPoint2D turned = view.mapToView(ZPoint2D(1, 0));
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);
}

// The view's extent in map coordinates is the box around its turned corners.
TEST(MapViewRotation, TheMapExtentOfATurnedViewHoldsItsCorners)
{
    GAppData data;
    MapView& view = data.mapView();
    view.setRotation(PlaneRotation(30, ZPoint2D(0, 0)));
    double xmin = 0, ymin = 0, xmax = 20, ymax = 10;
    ASSERT_TRUE(view.adjustExtent(xmin, ymin, xmax, ymax, false, true, 0));
    for (const ZPoint2D& corner : {ZPoint2D(0, 0), ZPoint2D(20, 0), ZPoint2D(20, 10), ZPoint2D(0, 10)}) {
        const ZPoint2D map = view.viewToMap(corner);
        EXPECT_GE(map.x, xmin - 1e-9);
        EXPECT_LE(map.x, xmax + 1e-9);
        EXPECT_GE(map.y, ymin - 1e-9);
        EXPECT_LE(map.y, ymax + 1e-9);
    }
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    EXPECT_NEAR(xmax - xmin, 20 * c + 10 * s, 1e-9);
    EXPECT_NEAR(ymax - ymin, 20 * s + 10 * c, 1e-9);
}

}  // namespace
