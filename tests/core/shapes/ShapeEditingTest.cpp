#include "core/shapes/ShapeEditing.h"
#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZShapeCollection.h"

#include <gtest/gtest.h>

using namespace ShapeEditing;

namespace {

// A vertex, handle, vertex, handle, vertex polyline along y = 0 from x = 0 to 40.
ZBaseline2D fiveEntries(double y = 0)
{
    ZBaseline2D p(1);
    for (int i = 0; i < 5; ++i)
        p.AppendVertex(i * 10, y);
    return p;
}

QList<ZPoint2D> points(const ZBaseline2D& p)
{
    QList<ZPoint2D> out;
    for (const ZVertex2D& v : p.vertices)
        out << v.point;
    return out;
}

}  // namespace

TEST(ShapeEditing, MovingPolylineVerticesRecentresOnlyTheirHandles)
{
    ZShapeCollection shapes;
    shapes.polylines = {fiveEntries()};
    ZPoint2D to(0, 20);
    ASSERT_TRUE(movePolylineEntry(shapes, 0, to, false, 1.0));
    EXPECT_EQ(points(shapes.polylines[0]),
              QList<ZPoint2D>({{0, 20}, {10, 10}, {20, 0}, {30, 0}, {40, 0}}));
    to = ZPoint2D(40, -20);
    movePolylineEntry(shapes, 4, to, false, 1.0);
    EXPECT_EQ(points(shapes.polylines[0]).mid(2), QList<ZPoint2D>({{20, 0}, {30, -10}, {40, -20}}));
    // A handle just moves.
    to = ZPoint2D(5, 5);
    movePolylineEntry(shapes, 3, to, false, 1.0);
    EXPECT_EQ(points(shapes.polylines[0]).at(2), ZPoint2D(20, 0));
    EXPECT_EQ(points(shapes.polylines[0]).at(3), ZPoint2D(5, 5));

    // The whole polyline moves by the picked entry's offset and becomes current.
    to = ZPoint2D(21, 1);
    ASSERT_TRUE(movePolylineEntry(shapes, 2, to, true, 1.0));
    EXPECT_EQ(points(shapes.polylines[0]).at(0), ZPoint2D(1, 21));
    EXPECT_EQ(shapes.currentPolyline, 0);
    EXPECT_FALSE(movePolylineEntry(shapes, 9, to, false, 1.0));
}

TEST(ShapeEditing, SnappingReachesOtherPolylinesOnly)
{
    ZShapeCollection shapes;
    shapes.polylines = {fiveEntries(), fiveEntries(100)};
    // Near entry 2 of the second polyline: snaps exactly onto it.
    ZPoint2D to(19, 97);
    movePolylineEntry(shapes, 0, to, false, 5.0);
    EXPECT_EQ(to, ZPoint2D(20, 100));
    EXPECT_EQ(shapes.polylines[0].vertices[0].point, ZPoint2D(20, 100));
    // Beyond the distance, or near only its own entries, it stays where it was put.
    to = ZPoint2D(19, 90);
    movePolylineEntry(shapes, 0, to, false, 5.0);
    EXPECT_EQ(to, ZPoint2D(19, 90));
    to = ZPoint2D(39, 1);
    movePolylineEntry(shapes, 0, to, false, 5.0);
    EXPECT_EQ(to, ZPoint2D(39, 1));
    // Hidden markers do not attract.
    shapes.polylines[1].showVertices = false;
    to = ZPoint2D(19, 97);
    ZPoint2D free = to;
    movePolylineEntry(shapes, 0, to, false, 5.0);
    EXPECT_EQ(to, free);
}

TEST(ShapeEditing, DraggedHandleBecomesAVertex)
{
    ZShapeCollection shapes;
    ZBaseline2D three(2);
    three.AppendVertex(0, 0);
    three.AppendVertex(10, 0);
    three.AppendVertex(20, 0);
    shapes.polylines = {three};
    EXPECT_FALSE(insertPolylineVertices(shapes, 2, false));
    EXPECT_FALSE(insertPolylineVertices(shapes, 1, true));
    ASSERT_TRUE(insertPolylineVertices(shapes, 1, false));
    const ZBaseline2D& p = shapes.polylines[0];
    EXPECT_EQ(points(p), QList<ZPoint2D>({{0, 0}, {5, 0}, {10, 0}, {15, 0}, {20, 0}}));
    EXPECT_EQ(p.vertices[1].values, QList<double>({ShapeValues::noValue, ShapeValues::noValue}));

    // A polygon's closing handle: one point before it, one between it and point 0.
    ZPolygon2D square(QRectF(0, 10, 10, 10), 0, 0);
    shapes.polygons = {square};
    ASSERT_TRUE(insertPolygonPoints(shapes, 7, false));
    const QList<ZPoint2D>& ring = shapes.polygons[0].points;
    ASSERT_EQ(ring.size(), 10);
    EXPECT_EQ(ring.at(7), ZPoint2D(7.5, 10));
    EXPECT_EQ(ring.at(8), ZPoint2D(5, 10));
    EXPECT_EQ(ring.at(9), ZPoint2D(2.5, 10));
}

TEST(ShapeEditing, MovingPolygonVerticesRecentresTheRingHandles)
{
    ZShapeCollection shapes;
    shapes.polygons = {ZPolygon2D(QRectF(0, 10, 10, 10), 0, 0)};  // points 0..7, vertices even
    ZPoint2D to(0, 20);
    ASSERT_TRUE(movePolygonPoint(shapes, 0, to, false, 0.5));
    const QList<ZPoint2D>& ring = shapes.polygons[0].points;
    EXPECT_EQ(ring.at(7), ZPoint2D(5, 15));  // between points 6 and 0
    EXPECT_EQ(ring.at(1), ZPoint2D(0, 10));  // between points 0 and 2
    EXPECT_EQ(shapes.polygons[0].ymax, 20.0);

    to = ZPoint2D(12, 12);
    movePolygonPoint(shapes, 6, to, false, 0.5);
    EXPECT_EQ(ring.at(5), ZPoint2D(11, 6));   // between points 4 (10, 0) and 6
    EXPECT_EQ(ring.at(7), ZPoint2D(6, 16));   // the closing handle, between 6 and 0

    to = ZPoint2D(100, 100);
    movePolygonPoint(shapes, 4, to, true, 0.5);
    EXPECT_EQ(shapes.polygons[0].xmin, 90.0);
    EXPECT_EQ(shapes.polygons[0].ymax, 120.0);
    EXPECT_EQ(shapes.currentPolygon, 0);
}

TEST(ShapeEditing, MarkerCellsAndLabels)
{
    struct Cell {
        int entry;
        bool current;
        int line;
        int ring;
    };
    for (const Cell& c : {Cell{0, false, 0, 2}, Cell{0, true, 0, 3}, Cell{1, true, 1, 1}, Cell{2, false, 2, 2},
                          Cell{4, true, 3, 3}}) {
        EXPECT_EQ(polylineMarkerCell(c.entry, c.current), c.line) << c.entry;
        EXPECT_EQ(polygonMarkerCell(c.entry, c.current), c.ring) << c.entry;
    }

    const double marker = ShapeValues::noValue;
    ZVertex2D v(0, 0, marker, 2);
    EXPECT_FALSE(vertexHasData(v));
    v.var = {3};
    double value = 0;
    EXPECT_TRUE(vertexHasData(v));
    EXPECT_FALSE(vertexLabelValue(v, 0, value));
    v.values = {4, 5};
    EXPECT_TRUE(vertexLabelValue(v, 1, value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(vertexLabelValue(v, 7, value));
    EXPECT_EQ(value, 4);
    v.values.clear();
    EXPECT_FALSE(vertexLabelValue(v, 0, value));
}

TEST(ShapeEditing, APressWhereShapesShareAPlaceEditsTheCurrentShape)
{
    ZShapeCollection shapes;
    // A new polygon whose first vertex snapped onto the old one's corner (0, 10): a copy.
    shapes.polygons = {ZPolygon2D(QRectF(0, 10, 10, 10), 0, 0), ZPolygon2D(QRectF(20, 10, 10, 10), 0, 0)};
    ASSERT_EQ(shapes.polygons[1].points.at(4), ZPoint2D(30, 0));
    shapes.polygons[1].points[4] = ZPoint2D(0.2, 9.9);  // drawn on it, within a marker's half size of 0.5
    const int oldCorner = 0, newCorner = 8 + 4;
    struct Case {
        int current;
        int expected;  // with no current polygon, the new one: its markers are drawn on top
    };
    for (const Case c : {Case{1, newCorner}, Case{0, oldCorner}, Case{-1, newCorner}}) {
        shapes.currentPolygon = c.current;
        EXPECT_EQ(preferCurrentShapeMarker(shapes, oldCorner, false, 0.5), c.expected) << "current " << c.current;
    }
    shapes.currentPolygon = 1;
    EXPECT_EQ(preferCurrentShapeMarker(shapes, oldCorner, false, 0.1), oldCorner) << "beyond the marker";
    EXPECT_EQ(preferCurrentShapeMarker(shapes, newCorner, false, 0.5), newCorner);
    shapes.currentPolygon = 0;
    EXPECT_EQ(preferCurrentShapeMarker(shapes, newCorner, false, 0.5), oldCorner);
    // A place the current shape does not share stays the picked marker; hidden shapes count no markers.
    shapes.currentPolygon = 1;
    EXPECT_EQ(preferCurrentShapeMarker(shapes, 2, false, 0.5), 2);
    shapes.polygons[0].showVertices = false;
    EXPECT_EQ(preferCurrentShapeMarker(shapes, 4, false, 0.5), 4);

    // Dragging the current shape's copy leaves the old polygon where it was.
    shapes.polygons[0].showVertices = true;
    const QList<ZPoint2D> old = shapes.polygons[0].points;
    ZPoint2D to(3, 17);
    ASSERT_TRUE(movePolygonPoint(shapes, preferCurrentShapeMarker(shapes, oldCorner, false, 0.5), to, false, 0.0));
    EXPECT_EQ(shapes.polygons[0].points, old);
    EXPECT_EQ(shapes.polygons[1].points.at(4), ZPoint2D(3, 17));

    // Polylines the same way.
    shapes.polylines = {fiveEntries(), fiveEntries(5)};
    shapes.polylines[1].vertices[0].point = shapes.polylines[0].vertices[4].point;
    shapes.currentPolyline = 1;
    EXPECT_EQ(preferCurrentShapeMarker(shapes, 4, true, 0.5), 5);
    shapes.currentPolyline = 0;
    EXPECT_EQ(preferCurrentShapeMarker(shapes, 4, true, 0.5), 4);
    shapes.currentPolyline = -1;
    EXPECT_EQ(preferCurrentShapeMarker(shapes, 4, true, 0.5), 5) << "the one drawn on top";
}
