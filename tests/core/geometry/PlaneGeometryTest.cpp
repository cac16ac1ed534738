/*
 * Pins down the plane geometry and statistics helpers by small cases with known answers, above all
 * their edge cases: points on an edge, parallel lines, vectors of no length and too little data.
 * Helpers without a usable answer return a marker value or false, so callers have to check for it.
 * The ring test takes its bounding box from the caller, while the polygon test gets it from the
 * polygon.
 */
#include "core/geometry/PlaneGeometry.h"

#include "core/shapes/DrawnShapes.h"
#include "core/shapes/ZPolygon2D.h"

#include <gtest/gtest.h>

#include <limits>

TEST(PlaneGeometry, PointInRingUsesHalfOpenEdges)
{
    const QList<ZPoint2D> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The notch dips to (2, 1), so (2, 2) is outside though within the box. At x = 1 the slanting
    // edge is at y = 2.5, so (1, 2) is inside.
    const QList<ZPoint2D> notch{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    struct Case
    {
        const QList<ZPoint2D>* ring;
        ZPoint2D p;
        bool inside;
    };
    // The right and top edges count as inside, the left and bottom ones do not, so a point on the
    // edge shared by two neighbouring squares belongs to just one of them.
    const Case cases[] = {
        {&square, {0.5, 0.5}, true}, {&square, {0.5, 0}, false}, {&square, {0.5, 1}, true},
        {&square, {0, 0.5}, false},  {&square, {1, 0.5}, true},  {&square, {1.5, 0.5}, false},
        {&notch, {2, 2}, false},     {&notch, {1, 2}, true},     {&notch, {3, 0.5}, true},
    };
    for (const Case& c : cases) {
        double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
        for (const ZPoint2D& v : *c.ring) {
            xmin = std::min(xmin, v.x), xmax = std::max(xmax, v.x);
            ymin = std::min(ymin, v.y), ymax = std::max(ymax, v.y);
        }
        EXPECT_EQ(isPointInRing(*c.ring, xmin, xmax, ymin, ymax, c.p), c.inside) << c.p.x << " " << c.p.y;
    }
    EXPECT_FALSE(isPointInRing({{0, 0}, {1, 1}}, 0, 1, 0, 1, {0.5, 0.5}));
    // The bounding box is trusted: outside it nothing is inside.
    EXPECT_FALSE(isPointInRing(square, 0, 0.4, 0, 1, {0.5, 0.5}));
}

TEST(PlaneGeometry, LinesAndTurns)
{
    const ZPoint2D p = lineIntersection({{0, 0}, {2, 2}}, {{0, 2}, {2, 0}});
    EXPECT_DOUBLE_EQ(p.x, 1);
    EXPECT_DOUBLE_EQ(p.y, 1);
    // Parallel lines have no crossing; the largest double in both coordinates marks that.
    const ZPoint2D parallel = lineIntersection({{0, 0}, {1, 1}}, {{0, 1}, {1, 2}});
    EXPECT_EQ(parallel.x, std::numeric_limits<double>::max());
    EXPECT_EQ(parallel.y, std::numeric_limits<double>::max());

    EXPECT_TRUE(isLeftTurn({0, 0}, {1, 0}, {1, 1}));
    EXPECT_FALSE(isLeftTurn({0, 0}, {1, 0}, {1, -1}));
    EXPECT_FALSE(isLeftTurn({0, 0}, {1, 0}, {2, 0}));

    struct Angle
    {
        double x1, y1, x2, y2, degrees;
    };
    // Directions run from -90 up to 270 degrees: straight down gives 270, not -90, and so do two
    // equal points.
    for (const Angle& a : {Angle{0, 0, 1, -1, -45}, Angle{0, 0, -1, -1, 225}, Angle{0, 0, 0, 3, 90},
                           Angle{0, 0, 0, -3, 270}, Angle{0, 0, 0, 0, 270}})
        EXPECT_NEAR(directionAngle(a.x1, a.y1, a.x2, a.y2), a.degrees, 1e-12);
    // Measured anticlockwise from the first vector to the second, so swapping them turns 90 into
    // 270.
    for (const Angle& a : {Angle{1, 0, 0, 1, 90}, Angle{0, 1, 1, 0, 270}, Angle{1, 0, -1, 0, 180},
                           Angle{1, 0, 1, 0, 0}})
        EXPECT_NEAR(angleBetweenVectors(a.x1, a.y1, a.x2, a.y2), a.degrees, 1e-12);

    EXPECT_DOUBLE_EQ(interpolateLinear(0, 10, 5, 25, 2.5), 10);
    // With both ends at the same place the mean (5 + 25) / 2 = 15 is returned, whatever the
    // position asked for. Ends at 1e6 and 1e6 + 1 are treated the same way.
    EXPECT_DOUBLE_EQ(interpolateLinear(3, 3, 5, 25, 99), 15);
    EXPECT_DOUBLE_EQ(interpolateLinear(1e6, 1e6 + 1, 5, 25, 99), 15);
}

TEST(PlaneGeometry, Statistics)
{
    // The result is the squared coefficient: a falling line gives 1, not -1, and the next case
    // gives 1² / (5 * 1) = 0.2. That leaves -1 free to mean that there is no result.
    EXPECT_DOUBLE_EQ(correlationCoefficient({{0, 5}, {1, 3}, {2, 1}}), 1);
    EXPECT_NEAR(correlationCoefficient({{0, 0}, {1, 1}, {2, 0}, {3, 1}}), 0.2, 1e-12);
    EXPECT_EQ(correlationCoefficient({}), -1);
    EXPECT_EQ(correlationCoefficient({{1, 2}, {1, 3}}), -1);

    // The squared deviations from the mean 5 add up to 32 and are divided by n - 1 = 7; a single
    // value gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(sampleVariance({2, 4, 4, 4, 5, 5, 7, 9}), 32.0 / 7);
    EXPECT_EQ(sampleVariance({3}), 0);

    double intercept = -7, slope = -7;
    ASSERT_TRUE(linearRegression({{0, 1}, {1, 3}, {2, 5.5}}, intercept, slope));
    EXPECT_DOUBLE_EQ(slope, 2.25);
    EXPECT_DOUBLE_EQ(intercept, 3.1666666666666665 - 2.25);
    intercept = slope = -7;
    // Equal x values have no slope; the outputs then keep what the caller put in.
    EXPECT_FALSE(linearRegression({{2, 1}, {2, 3}}, intercept, slope));
    EXPECT_EQ(slope, -7);
    EXPECT_EQ(intercept, -7);

    EXPECT_TRUE(hasPositiveValue({-1, 0, 1e-300}));
    EXPECT_FALSE(hasPositiveValue({-1, 0}));
}

TEST(PlaneGeometry, PointInPolygonUsesItsRingAndBox)
{
    ZPolygon2D square;  // vertices with their edge handles between them
    square.points = {{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}};
    // The points were assigned directly, so the box has to be brought up to date before the
    // queries.
    square.UpdateBoundingBox();
    EXPECT_TRUE(isPointInPolygon(square, {0.5, 0.5}));
    EXPECT_FALSE(isPointInPolygon(square, {0.5, 0}));
    EXPECT_TRUE(isPointInPolygon(square, {0.5, 1}));
    EXPECT_TRUE(isPointInPolygon(square, {1, 0.5}));
    EXPECT_FALSE(isPointInPolygon(square, {1.01, 0.5}));
}
