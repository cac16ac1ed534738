#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZBaseline2D.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double marker = ShapeValues::noValue;

// The tests of the CartesianMap suite measure on a Cartesian map: plane distances keep the
// expected numbers exact.
constexpr bool kCartesian = false;

ZBaseline2D line(const QList<ZPoint2D>& points, int nValues = 1)
{
    ZBaseline2D polyline(nValues);
    for (const ZPoint2D& p : points)
        polyline.AppendVertex(p.x, p.y);
    polyline.UpdateSegmentLengths(kCartesian);
    return polyline;
}

QList<double> chainages(const QList<ZPoint3D>& samples)
{
    QList<double> out;
    for (const ZPoint3D& s : samples)
        out.append(s.z);
    return out;
}

QList<ZPoint2D> vertical(double x)
{
    return {{x, -1000}, {x, 1000}};
}

QList<ZPoint2D> horizontal(double y)
{
    return {{-1000, y}, {1000, y}};
}

const ZPoint* crossingAt(const QList<ZPoint>& points, double x)
{
    for (const ZPoint& p : points)
        if (std::abs(p.x - x) < 1e-9)
            return &p;
    return nullptr;
}

}  // namespace

TEST(ZBaseline2DDistance, GeographicOnTheSphereCartesianOnThePlane)
{
    // One degree of longitude on the equator, in World Mercator metres.
    const double degree = 6378137.0 * M_PI / 180.0;
    EXPECT_NEAR(ZBaseline2D::GetDistance({0, 0}, {degree, 0}, true), degree, 1e-6);
    // Far from the equator the Mercator plane stretches: a geographic map shrinks the length...
    const ZPoint2D a(0, 5e6);
    const ZPoint2D b(3000, 5e6 + 4000);
    EXPECT_LT(ZBaseline2D::GetDistance(a, b, true), 4000.0);
    // ...while a Cartesian map keeps the user's own units.
    EXPECT_DOUBLE_EQ(ZBaseline2D::GetDistance(a, b, false), 5000.0);

    EXPECT_DOUBLE_EQ(line({a, b}).GetLength(false), 5000.0);
    EXPECT_LT(line({a, b}).GetLength(true), 4000.0);

    // Lengths taken on a Cartesian map are not those of a geographic one: the crossings and
    // samples asked for on a geographic map measure on the sphere, and the interpolations then
    // follow them.
    ZBaseline2D measured = line({a, b});
    measured.vertices[0].values = {0};
    measured.vertices[1].values = {10};
    const QList<ZPoint> crossings = measured.GetGridIntersections({{{-1e4, 5e6 + 2000}, {1e4, 5e6 + 2000}}}, true);
    ASSERT_EQ(crossings.size(), 3);
    EXPECT_LT(crossings.last().chainage, 4000.0);
    EXPECT_NEAR(crossings.at(1).chainage, crossings.last().chainage / 2, 1.0);
    EXPECT_NEAR(crossings.at(1).values.value(0), 5.0, 0.01);
    EXPECT_LT(measured.GetPointsAlongLine(1000, true).last().z, 4000.0);
    EXPECT_DOUBLE_EQ(measured.GetPointsAlongLine(1000, false).last().z, 5000.0);
}

TEST(CartesianMap, SamplesAlongTheLine)
{
    EXPECT_EQ(chainages(line({{0, 0}, {250, 0}}).GetPointsAlongLine(100, kCartesian)), QList<double>({0, 100, 250}));
    EXPECT_EQ(chainages(line({{0, 0}, {50, 0}}).GetPointsAlongLine(100, kCartesian)), QList<double>({50}));
    // Two pieces: each restarts at its own start; the second piece is shorter than the spacing.
    EXPECT_EQ(chainages(line({{0, 0}, {0, 250}, {0, 370}, {0, 400}}).GetPointsAlongLine(100, kCartesian)),
              QList<double>({0, 100, 250, 400}));
    const QList<ZPoint3D> samples = line({{0, 0}, {0, 250}}).GetPointsAlongLine(100, kCartesian);
    EXPECT_EQ(samples.at(1).x, 0.0);
    EXPECT_EQ(samples.at(1).y, 100.0);

    // A sample within 0.01 of the piece's end is dropped (0.0078 away); 0.0156 away it stays.
    EXPECT_EQ(chainages(line({{0, 0}, {0.03125, 0}}).GetPointsAlongLine(0.0078125, kCartesian)),
              QList<double>({0, 0.0078125, 0.015625, 0.03125}));

    EXPECT_TRUE(ZBaseline2D(0).GetPointsAlongLine(10, kCartesian).isEmpty());
    // Without a positive spacing only the entries are sampled.
    EXPECT_EQ(chainages(line({{0, 0}, {30, 0}, {30, 40}}).GetPointsAlongLine(0, kCartesian)),
              QList<double>({0, 30, 70}));
}

TEST(CartesianMap, CrossingsInterpolateValuesByDistance)
{
    // Entries 0 and 2 carry 10 and 20; the handle between them none.
    ZBaseline2D polyline = line({{0, 0}, {50, 0}, {100, 0}});
    polyline.vertices[0].values = {10};
    polyline.vertices[2].values = {20};
    const QList<ZPoint> points = polyline.GetGridIntersections({vertical(25), vertical(75)}, kCartesian);
    ASSERT_EQ(points.size(), 5);
    ASSERT_NE(crossingAt(points, 25), nullptr);
    ASSERT_NE(crossingAt(points, 75), nullptr);
    EXPECT_EQ(points.at(1).chainage, 25.0);
    EXPECT_DOUBLE_EQ(crossingAt(points, 25)->values.first(), 12.5);
    EXPECT_DOUBLE_EQ(crossingAt(points, 75)->values.first(), 17.5);
    QList<double> order;
    for (const ZPoint& p : points)
        order.append(p.chainage);
    EXPECT_EQ(order, QList<double>({0, 25, 50, 75, 100}));
    EXPECT_EQ(crossingAt(points, 25)->att1, -1);

    // Only the last entry carries a value; nothing anywhere at index 1.
    polyline.nValues = 2;
    polyline.vertices[0].values = {marker, marker};
    polyline.vertices[1].values = {marker, marker};
    polyline.vertices[2].values = {20, marker};
    const QList<ZPoint> again = polyline.GetGridIntersections({vertical(25)}, kCartesian);
    const ZPoint* p = crossingAt(again, 25);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->values, QList<double>({20, marker}));
}

TEST(CartesianMap, CrossingsKeepListShapesAndAttributes)
{
    ZBaseline2D polyline = line({{0, 0}, {50, 0}, {100, 0}});
    polyline.vertices[0].att1 = 3;
    polyline.vertices[2].att1 = 8;
    polyline.vertices[1].var = {1, 2};
    polyline.vertices[2].var = {5, 6};
    // Entry 0 has an empty var list; its values count differs from nValues.
    polyline.vertices[0].values = {1, 2};
    const QList<ZPoint> points = polyline.GetGridIntersections({vertical(25)}, kCartesian);
    ASSERT_EQ(points.size(), 4);
    const ZPoint* crossing = crossingAt(points, 25);
    ASSERT_NE(crossing, nullptr);
    EXPECT_EQ(crossing->att1, 4);
    EXPECT_EQ(crossing->conc, QList<double>(QVector<double>(100, marker).toList()));
    EXPECT_TRUE(crossing->var.isEmpty());
    // The crossing still reads entry 0's stored values; its own entry point drops them.
    EXPECT_EQ(crossing->values.size(), 2);
    EXPECT_TRUE(points.at(0).values.isEmpty());
    // Entry points carry the completed var lists: entry 0 takes its neighbour's.
    EXPECT_EQ(points.at(0).var, QList<double>({1, 2}));
    EXPECT_EQ(points.at(0).att1, 3);
}

TEST(CartesianMap, MissingVarsBlendTheNearestDataEntries)
{
    ZBaseline2D polyline = line({{0, 0}, {10, 0}, {40, 0}, {50, 0}});
    QList<ZVertex2D> entries = polyline.vertices;
    entries[0].var = {0, marker};
    entries[1].var = {};
    entries[2].var = {marker};
    entries[3].var = {100, 7, 9};
    polyline.InterpolateMissingVars(entries);
    EXPECT_EQ(entries[0].var, QList<double>({0, marker, marker}));
    EXPECT_EQ(entries[1].var, QList<double>({20, 7, 9}));
    EXPECT_EQ(entries[2].var, QList<double>({80, 7, 9}));
    EXPECT_EQ(entries[3].var, QList<double>({100, 7, 9}));
}

TEST(CartesianMap, GridLineExtentsAndDegenerateLines)
{
    EXPECT_TRUE(line({{0, 0}}).GetGridIntersections({vertical(0)}, kCartesian).isEmpty());
    // Inside one cell: only the two entry points.
    EXPECT_EQ(line({{1, 1}, {2, 2}}).GetGridIntersections({vertical(0), horizontal(10)}, kCartesian).size(), 2);
    // A piece lying on a grid line is parallel to it: no crossing.
    EXPECT_EQ(line({{0, 5}, {10, 5}}).GetGridIntersections({horizontal(5)}, kCartesian).size(), 2);
    // Grid lines ending just short of the polyline: 0.005 is rounding, 0.02 is a miss.
    ZBaseline2D polyline = line({{0, 0}, {10, 0}});
    EXPECT_EQ(polyline.GetGridIntersections({{{5, 0.005}, {5, 10}}}, kCartesian).size(), 3);
    EXPECT_EQ(polyline.GetGridIntersections({{{5, 0.02}, {5, 10}}}, kCartesian).size(), 2);
}
