#include "core/geometry/Geodesy.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Geodesy, DistancesOnSphereAndEllipsoid)
{
    EXPECT_NEAR(greatCircleDistance(0, 0, 0, 1), 111319.49, 0.005);
    EXPECT_NEAR(greatCircleDistance(0, 0, 1, 0), 111319.49, 0.005);
    EXPECT_EQ(vincentyDistance(12.5, -40.25, 12.5, -40.25), 0);
    // One degree of longitude on the WGS 84 equator: a * pi / 180.
    EXPECT_NEAR(vincentyDistance(0, 0, 0, 1), 6378137.0 * M_PI / 180, 1e-3);
    // One degree of latitude from the equator on WGS 84.
    EXPECT_NEAR(vincentyDistance(0, 0, 1, 0), 110574.389, 0.01);
    // Nearly antipodal points do not converge.
    EXPECT_EQ(vincentyDistance(0, 0, 0.5, 179.7), -1);
}

TEST(Geodesy, Bearings)
{
    struct Case
    {
        ZPoint2D from, to;
        double bearing;
    };
    const Case cases[] = {{{10, 20}, {10, 30}, 0},
                          {{0, 0}, {1, 0}, 90},
                          {{0, 0}, {0, -1}, 180},
                          {{0, 0}, {-1, 0}, 270}};
    for (const Case& c : cases)
        EXPECT_NEAR(computeBearing(c.from, c.to), c.bearing, 1e-9);
}

TEST(Geodesy, DestinationRetracesBearingAndDistance)
{
    const double rad = M_PI / 180;
    const ZPoint2D start(8.5 * rad, 47.3 * rad);
    const double d = metersToRadians(250000);
    const ZPoint2D end = computeDestination(start, 60 * rad, d);
    EXPECT_NEAR(greatCircleDistance(47.3, 8.5, end.y / rad, end.x / rad), 250000, 1e-3);
    EXPECT_NEAR(computeBearing({8.5, 47.3}, {end.x / rad, end.y / rad}), 60, 1e-9);

    // Crossing the date line keeps the longitude within -pi to pi.
    const ZPoint2D east = computeDestination({179.9 * rad, 0}, M_PI / 2, 0.5 * rad);
    EXPECT_NEAR(east.x / rad, -179.6, 1e-9);
}
