/*
 * Checks how a collection turns a vertex number counted over its shapes into one shape and a
 * vertex number within it. Shapes that are off or show no markers take up no numbers, and a lookup
 * can also make the shape it finds the current one.
 */
#include "core/shapes/ZShapeCollection.h"

#include <gtest/gtest.h>

namespace {

ZBaseline2D threeEntries(bool on, bool showVertices)
{
    ZBaseline2D p(0);
    p.isOn = on;
    p.showVertices = showVertices;
    for (int i = 0; i < 3; ++i)
        p.AppendVertex(i, i);
    return p;
}

}  // namespace

TEST(ZShapeCollection, GlobalVertexIndexSkipsHiddenShapes)
{
    ZShapeCollection package;
    // Off, on without markers, on with markers, on with markers.
    package.polylines = {threeEntries(false, true), threeEntries(true, false), threeEntries(true, true),
                           threeEntries(true, true)};
    struct Case {
        int global;
        int polyline;
        int local;
    };
    // Polylines 0 and 1 are passed over, so numbers 0 to 2 fall in polyline 2 and 3 to 5 in
    // polyline 3; 5 is 3 + 2, local vertex 2. Numbers outside 0 to 5 find nothing and set local to
    // -1.
    for (const Case& c : {Case{0, 2, 0}, Case{2, 2, 2}, Case{3, 3, 0}, Case{5, 3, 2}, Case{6, -1, -1}, Case{-1, -1, -1}}) {
        int local = 99;
        const ZBaseline2D* found = package.GetPolylineByVertex(c.global, local, false);
        int index = -1;
        for (int i = 0; i < package.polylines.size(); ++i)
            if (found == &package.polylines[i])
                index = i;
        EXPECT_EQ(index, c.polyline) << c.global;
        EXPECT_EQ(local, c.local) << c.global;
    }
    int local = 0;
    package.GetPolylineByVertex(4, local, true);
    EXPECT_EQ(package.currentPolyline, 3);

    package.polygons = {ZPolygon2D(QRectF(0, 10, 10, 10), 0, 0), ZPolygon2D(QRectF(0, 10, 10, 10), 0, 0)};
    package.polygons[0].showVertices = false;
    ZPolygon2D* polygon = package.GetPolygonByVertex(7, local, true);
    EXPECT_EQ(polygon, &package.polygons[1]);
    EXPECT_EQ(local, 7);
    EXPECT_EQ(package.currentPolygon, 1);

    package.UpdatePolylineBounds();
    EXPECT_EQ(package.m_PolylineXmin, 0.0);
    EXPECT_EQ(package.m_PolylineYmax, 2.0);
}
