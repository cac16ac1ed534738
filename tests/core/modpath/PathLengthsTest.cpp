#include "core/modpath/PathLengths.h"

#include "core/geometry/Geodesy.h"

#include <gtest/gtest.h>

TEST(PathLengths, GeodesicLengthSumsVincentyLegs)
{
    EXPECT_EQ(geodesicPathLength({}), 0);
    EXPECT_EQ(geodesicPathLength({ZPoint2D(10, 20)}), 0);
    // One degree of longitude on the equator of the WGS 84 ellipsoid.
    EXPECT_NEAR(geodesicPathLength({ZPoint2D(0, 0), ZPoint2D(1, 0)}), 111319.49, 0.005);
    const QList<ZPoint2D> path = {ZPoint2D(5, 45), ZPoint2D(6, 45.5), ZPoint2D(6.5, 44)};
    EXPECT_DOUBLE_EQ(geodesicPathLength(path),
                     vincentyDistance(45, 5, 45.5, 6) + vincentyDistance(45.5, 6, 44, 6.5));
    // Not the sphere: a meridian degree is shorter on the ellipsoid than on the sphere.
    EXPECT_LT(geodesicPathLength({ZPoint2D(0, 0), ZPoint2D(0, 1)}), greatCircleDistance(0, 0, 1, 0) - 500);
}

TEST(PathLengths, NearlyAntipodalLegFallsBackToTheSphere)
{
    // Vincenty's iteration does not converge for these nearly antipodal points.
    ASSERT_LT(vincentyDistance(0, 0, 0.5, 179.7), 0);
    EXPECT_DOUBLE_EQ(geodesicPathLength({ZPoint2D(0, 0), ZPoint2D(179.7, 0.5)}), greatCircleDistance(0, 0, 0.5, 179.7));
}

TEST(PathLengths, PlaneLengthOfMapPoints)
{
    EXPECT_DOUBLE_EQ(planePathLength({ZPoint2D(0, 0), ZPoint2D(3000, 4000)}), 5000);
    EXPECT_DOUBLE_EQ(planePathLength({ZPoint2D(0, 0), ZPoint2D(3, 4), ZPoint2D(3, -6)}), 15);
    EXPECT_EQ(planePathLength({ZPoint2D(1, 1)}), 0);
}
