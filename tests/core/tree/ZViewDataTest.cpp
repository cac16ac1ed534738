/*
 * Checks the outline of a view, a polygon in parts whose points alternate between vertices at even
 * places and the mid-points of the edges after them at odd ones. The editing test inserts, removes
 * and moves vertices one after another on the same view, so its later expectations rest on the
 * earlier edits. The last test writes a view and reads it back, also with a damaged outline.
 */
#include "core/tree/ZViewData.h"

#include <gtest/gtest.h>

namespace {

// Makes 4 by 4 squares that start 10 apart in x. Each start is noted before the part's points go
// in, which gives 0 and 4 for two squares.
ZComplexPolygon2D squares(int count)
{
    ZComplexPolygon2D polygon;
    for (int k = 0; k < count; ++k) {
        polygon.partStarts << polygon.points.size();
        const double x = 10 * k;
        polygon.points << ZPoint2D(x, 0) << ZPoint2D(x, 4) << ZPoint2D(x + 4, 4) << ZPoint2D(x + 4, 0);
    }
    return polygon;
}

}  // namespace

TEST(ZViewData, OutlineFromCornersAndPolygons)
{
    ZViewData view;
    view.setFromCorners({0, 0}, {0, 2}, {4, 2}, {4, 0});
    ASSERT_EQ(view.outline.points.size(), 8);
    EXPECT_EQ(view.outline.points[1], ZPoint2D(0, 1));
    EXPECT_EQ(view.outline.points[7], ZPoint2D(2, 0));

    view.setFromPolygon(squares(2));
    EXPECT_EQ(view.outline.partStarts, (QList<int>{0, 8}));
    // Point 15 closes the second square: it is the middle of (14,0) and (10,0).
    EXPECT_EQ(view.outline.points[15], ZPoint2D(12, 0));
    EXPECT_EQ(view.partOfPoint(-1), -1);
    EXPECT_EQ(view.partOfPoint(16), -1);
    EXPECT_EQ(view.partOfPoint(9), 1);
    EXPECT_EQ(view.partPointCount(2), -1);
    EXPECT_TRUE(view.containsPoint({1, 1}));
    EXPECT_TRUE(view.containsPoint({11, 1}));
    EXPECT_FALSE(view.containsPoint({7, 1}));
}

TEST(ZViewData, VertexEditsKeepVerticesAndMidPointsAlternating)
{
    ZViewData view;
    view.setFromPolygon(squares(2));
    // Index 2 is already a vertex, so the insertion is refused.
    EXPECT_FALSE(view.insertVertexAt(2));
    ASSERT_TRUE(view.insertVertexAt(7));  // closing mid-point of the first part
    EXPECT_EQ(view.outline.partStarts, (QList<int>{0, 10}));
    EXPECT_EQ(view.outline.points[8], ZPoint2D(2, 0));   // the old mid-point, now a vertex
    EXPECT_EQ(view.outline.points[9], ZPoint2D(1, 0));   // between it and the first vertex
    EXPECT_EQ(view.outline.points[7], ZPoint2D(3, 0));   // between the last vertex and it

    view.removeVertexAt(0);
    EXPECT_EQ(view.outline.partStarts, (QList<int>{0, 8}));
    EXPECT_EQ(view.outline.points[0], ZPoint2D(0, 4));
    EXPECT_EQ(view.outline.points[7], ZPoint2D(1, 2));  // closing mid-point re-centred

    const QList<ZPoint2D> before = view.outline.points;
    view.removeVertexAt(3);  // a mid-point: refused
    view.removeVertexAt(40);
    EXPECT_EQ(view.outline.points, before);

    // Both neighbouring mid-points follow the vertex: (0,8) and (4,4) give (2,6), while (2,0) and
    // (0,8) give (1,4).
    view.moveVertex(0, 0, 8);
    EXPECT_EQ(view.outline.points[1], ZPoint2D(2, 6));
    EXPECT_EQ(view.outline.points[7], ZPoint2D(1, 4));

    // The start of the remaining part must drop by the 8 points removed before it.
    view.removePart(0);
    EXPECT_EQ(view.outline.partStarts, QList<int>{0});
    EXPECT_EQ(view.outline.points.size(), 8);
    EXPECT_EQ(view.outline.points[0], ZPoint2D(10, 0));
}

TEST(ZViewData, DocumentRoundTripAndDamagedOutline)
{
    ZViewData written;
    written.setFromPolygon(squares(2));
    written.zoomScale = 1234.5;
    written.color = QColor(10, 20, 30);
    written.showVertices = 0;
    ZViewData read;
    QString error;
    ASSERT_TRUE(read.readDocument(written.composeXML(), &error)) << error.toStdString();
    EXPECT_EQ(read.outline, written.outline);
    EXPECT_EQ(read.zoomScale, 1234.5);
    EXPECT_EQ(read.color, QColor(10, 20, 30));
    EXPECT_EQ(read.showVertices, 0);

    written.outline.partStarts = {0, 40};  // a part start past the points
    // The read still succeeds but leaves the outline empty, whereas a document that is cut short
    // fails as a whole.
    ASSERT_TRUE(read.readDocument(written.composeXML(), &error));
    EXPECT_TRUE(read.outline.points.isEmpty());
    EXPECT_FALSE(read.readDocument("<ObjectData><Details>", &error));
    EXPECT_TRUE(error.startsWith("ZViewData::readXML: "));
}
