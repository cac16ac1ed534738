#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPoint.h"

#include <gtest/gtest.h>

// The crossings of a polyline with grid lines take their values from the nearest entries that
// carry one, however many entries without a value lie between: the same values as the
// interpolation of a single point gives (on a Cartesian map).
TEST(PolylineCrossingValuesTest, CrossingsReachOverEntriesWithoutValues)
{
    ZBaseline2D polyline(2);
    for (double x : {0.0, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0})
        polyline.AppendVertex(x, 0);
    polyline.vertices[0].values = {10, ShapeValues::noValue};
    polyline.vertices[6].values = {70, ShapeValues::noValue};
    polyline.vertices[4].values = {ShapeValues::noValue, 5};
    polyline.vertices[2].conc[3] = 8;
    polyline.UpdateSegmentLengths(false);

    const QList<QList<ZPoint2D>> gridLines{{ZPoint2D(25, -10), ZPoint2D(25, 10)},
                                           {ZPoint2D(55, -10), ZPoint2D(55, 10)}};
    const QList<ZPoint> points = polyline.GetGridIntersections(gridLines, false);
    ASSERT_EQ(points.size(), 9);
    const ZPoint& at25 = points[3];
    const ZPoint& at55 = points[7];
    ASSERT_DOUBLE_EQ(at25.x, 25);
    ASSERT_DOUBLE_EQ(at55.x, 55);
    EXPECT_DOUBLE_EQ(at25.values[0], 35);
    EXPECT_DOUBLE_EQ(at25.values[1], 5) << "only the entry after carries the second value";
    EXPECT_DOUBLE_EQ(at55.values[0], 65);
    EXPECT_DOUBLE_EQ(at25.conc[3], 8);
    EXPECT_EQ(at25.conc[4], ShapeValues::noValue);

    for (const ZPoint& crossing : {at25, at55}) {
        ZPoint single(crossing.x, crossing.y, crossing.chainage);
        const int piece = int(crossing.x / 10);
        polyline.InterpolateValues(single, piece);
        polyline.InterpolateConc(single, piece);
        EXPECT_EQ(single.values, crossing.values);
        EXPECT_EQ(single.conc, crossing.conc);
    }
}
