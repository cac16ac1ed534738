#include "core/geometry/PlaneRotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlaneRotation, TurnsAnticlockwiseAboutItsCentreAndBack)
{
    struct Case {
        double angle;
        ZPoint2D map;
        ZPoint2D view;
    };
    const ZPoint2D centre(100, 200);
    const Case cases[] = {
        {90.0, {101, 200}, {100, 201}},
        {-90.0, {101, 200}, {100, 199}},
        {180.0, {103, 204}, {97, 196}},
        {30.0, {100 + 2 * std::cos(M_PI / 3), 200 + 2 * std::sin(M_PI / 3)}, {100, 202}},
    };
    for (const Case& c : cases) {
        const PlaneRotation rotation(c.angle, centre);
        EXPECT_TRUE(rotation.isTurned()) << c.angle;
        const ZPoint2D view = rotation.mapToView(c.map);
        EXPECT_NEAR(view.x, c.view.x, 1e-12) << c.angle;
        EXPECT_NEAR(view.y, c.view.y, 1e-12) << c.angle;
        const ZPoint2D back = rotation.viewToMap(view);
        EXPECT_NEAR(back.x, c.map.x, 1e-12) << c.angle;
        EXPECT_NEAR(back.y, c.map.y, 1e-12) << c.angle;
        double x = c.view.x, y = c.view.y;
        rotation.viewToMap(x, y);
        EXPECT_NEAR(x, c.map.x, 1e-12) << c.angle;
        EXPECT_NEAR(y, c.map.y, 1e-12) << c.angle;
        EXPECT_EQ(rotation.centre(), centre);
        EXPECT_DOUBLE_EQ(rotation.radians(), c.angle * M_PI / 180.0);
    }
}

// Whatever is drawn unturned keeps its coordinates to the last bit: a grid's world points are
// its model points then, shared rather than copied.
TEST(PlaneRotation, AnUnturnedRotationGivesEveryPointBackUnchanged)
{
    const ZPoint2D p(1234567.123456789, -0.1);
    for (const PlaneRotation& rotation : {PlaneRotation(), PlaneRotation(0.0, ZPoint2D(5e6, -3e6))}) {
        EXPECT_FALSE(rotation.isTurned());
        EXPECT_EQ(rotation.mapToView(p), p);
        EXPECT_EQ(rotation.viewToMap(p), p);
        EXPECT_EQ(rotation.viewToMapAbout(p, ZPoint2D(1, 1)), p);
    }
}

// The inverse turn about another point: a symbol drawn turned about its own place goes back.
TEST(PlaneRotation, TurnsBackAboutAGivenCentre)
{
    const PlaneRotation rotation(90.0, ZPoint2D(-500, 300));
    const ZPoint2D back = rotation.viewToMapAbout(ZPoint2D(10, 22), ZPoint2D(10, 20));
    EXPECT_NEAR(back.x, 12, 1e-12);
    EXPECT_NEAR(back.y, 20, 1e-12);
}

}  // namespace
