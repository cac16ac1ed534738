/*
 * Runs ZModflowShapeCells over a small grid of six cells and checks which cells polygons and
 * polylines yield, in what order and with what values. The grid has three columns and two rows of
 * 10 m cells, so an index is row * 3 + column, with row 0 at the top (y 10 to 20). The fixture
 * supplies the grid; a test builds shapes with rectangle or horizontalLine, asks for records and
 * compares their indexes first, since the later checks address records by position.
 */
#include "core/model/SmallGridProject.h"

#include "core/model/ZModflowShapeCells.h"
#include "core/shapes/ShapeValues.h"

#include <gtest/gtest.h>

namespace {

const double noValue = ShapeValues::noValue;

class ShapeCellsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so no test works with another cell
    // count than the indexes below assume.
    void SetUp() override { ASSERT_EQ(dis->cellCenters.size(), 6); }


    // Keeps the order and the repeats of the records, so comparing the result also checks sorting
    // and cells that are met twice.
    static QList<int> indexes(const QList<cell>& records)
    {
        QList<int> list;
        for (const cell& r : records)
            list << r.index;
        return list;
    }

    // Must stay declared before dis, which is initialised from it.
    SmallGridProject project{1};
    ZModflowDiscretization* dis = project.dis;
};

ZBaseline2D horizontalLine(double y, const QList<double>& xs)
{
    ZBaseline2D polyline(1);
    for (double x : xs)
        polyline.AppendVertex(x, y);
    return polyline;
}

}  // namespace

TEST_F(ShapeCellsTest, PolygonHoldsCentresOnItsTopAndRightEdgesOnly)
{
    const ZModflowShapeCells cells(*dis);
    // Corners on the centres (5, 15), (15, 15), (15, 5), (5, 5): only the top-right one is held.
    ZPolygon2D polygon = rectangle(5, 5, 15, 15, 1, 4.5);
    polygon.var = {2};
    const QList<cell> records = cells.GetCellsInPolygon(polygon);
    ASSERT_EQ(indexes(records), QList<int>({1}));
    EXPECT_EQ(records[0].id, polygon.m_id);
    EXPECT_EQ(records[0].values, QList<double>({4.5}));
    EXPECT_EQ(records[0].var, QList<double>({2}));
    EXPECT_EQ(records[0].aux1.size(), 100);
    EXPECT_EQ(records[0].att1, -1);

    // No centre lies on an edge of this rectangle, so the edge rule plays no part and the whole
    // grid is held.
    EXPECT_EQ(indexes(cells.GetCellsInPolygon(rectangle(0, 0, 30, 20, 1, 1))), QList<int>({0, 1, 2, 3, 4, 5}));
    polygon.isOn = false;
    EXPECT_TRUE(cells.GetCellsInPolygon(polygon).isEmpty());
}

TEST_F(ShapeCellsTest, EachCellTakesTheSmallestPriorityNumberAndHolesCutOut)
{
    const ZModflowShapeCells cells(*dis);
    // Left polygon over columns 0 and 1, right polygon over columns 1 and 2.
    QList<ZPolygon2D> polygons{rectangle(0, 0, 20, 20, 2, 2.0), rectangle(10, 0, 30, 20, 1, 1.0)};
    QList<cell> records = cells.GetCellsInPolygons(polygons);
    ASSERT_EQ(indexes(records), QList<int>({0, 1, 2, 3, 4, 5}));
    QList<double> firstValues;
    for (const cell& r : records)
        firstValues << r.values[0];
    // Column 1 (cells 1 and 4) lies in both polygons and takes value 1.0 from priority 1, although
    // that polygon comes second in the list.
    EXPECT_EQ(firstValues, QList<double>({2, 1, 1, 2, 1, 1}));

    polygons[1].isHole = true;
    records = cells.GetCellsInPolygons(polygons);
    EXPECT_EQ(indexes(records), QList<int>({0, 3})) << "the hole takes its cells from the larger number";

    polygons[1].isOn = false;
    EXPECT_EQ(indexes(cells.GetCellsInPolygons(polygons)), QList<int>({0, 1, 3, 4})) << "an off hole cuts nothing";

    // The start value -1 shows whether the callback ran at all.
    int lastValue = -1, maximum = -1;
    cells.GetCellsInPolygons(polygons, [&](int value, int max) { lastValue = value; maximum = max; });
    EXPECT_EQ(maximum, 0);
    EXPECT_EQ(lastValue, 1);
}

TEST_F(ShapeCellsTest, PolylinePiecesBetweenGridLinesCarryMeansAndLengths)
{
    const ZModflowShapeCells cells(*dis);
    // From x 2 to 28 along row 0; its handle at 15; crossings with the column lines at 10 and 20.
    ZBaseline2D polyline = horizontalLine(15, {2, 15, 28});
    // Only the two ends get a value. The crossings are interpolated over the full 26 m between
    // them: about 13.08 at x 10 (8 m along) and 16.92 at x 20 (18 m along).
    polyline.vertices[0].values = {10};
    polyline.vertices[2].values = {20};
    polyline.vertices[0].att1 = 4;
    polyline.vertices[0].gage = true;

    const QList<cell> records = cells.GetCellsAlongPolyline(polyline);
    ASSERT_EQ(indexes(records), QList<int>({0, 1, 1, 2}));
    const double atTen = 10 + 10 * 8.0 / 26.0;
    const double atTwenty = 10 + 10 * 18.0 / 26.0;
    // The handle at 15 has no value, so the two pieces that touch it carry just the value of their
    // crossing. The outer pieces carry the mean of both ends, (10 + 13.08) / 2 = 11.54 for the
    // first. The lengths 8, 5, 5 and 8 add up to 26.
    const QList<QList<double>> expected{{(10 + atTen) / 2, 8}, {atTen, 5}, {atTwenty, 5}, {(atTwenty + 20) / 2, 8}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(records[i].values.size(), 2) << i;
        EXPECT_NEAR(records[i].values[0], expected[i][0], 1e-9) << i;
        EXPECT_NEAR(records[i].values[1], expected[i][1], 1e-9) << "length of piece " << i;
        EXPECT_EQ(records[i].id, polyline.m_id);
    }
    EXPECT_EQ(records[0].att1, 4);
    EXPECT_TRUE(records[0].gage);
    EXPECT_FALSE(records[1].gage) << "a piece takes the attributes of its start";

    // A piece whose midpoint lies outside the grid makes no record; the others still do.
    const ZBaseline2D longer = horizontalLine(15, {25, 35, 45});
    EXPECT_EQ(indexes(cells.GetCellsAlongPolyline(longer)), QList<int>({2}));
    polyline.isOn = false;
    EXPECT_TRUE(cells.GetCellsAlongPolyline(polyline).isEmpty());
}

// No piece starts at the line's last vertex: its gage, weight and point go to the last piece in
// the grid, whether the line ends in the grid or beyond it.
TEST_F(ShapeCellsTest, TheLastVertexsGageGoesToTheLastPieceInTheGrid)
{
    const ZModflowShapeCells cells(*dis);
    // The grid ends at x 30, so the first line stops inside it and the second runs 5 m past it.
    for (const QList<double>& xs : {QList<double>{2, 15, 28}, QList<double>{5, 20, 35}}) {
        ZBaseline2D polyline = horizontalLine(15, xs);
        ZVertex2D& end = polyline.vertices.last();
        end.gage = true;
        end.weight = 0.5;
        end.ObsptID = "outlet";
        const QList<cell> records = cells.GetCellsAlongPolyline(polyline);
        ASSERT_FALSE(records.isEmpty());
        EXPECT_EQ(records.last().index, 2) << xs.last();
        EXPECT_TRUE(records.last().gage) << xs.last();
        EXPECT_EQ(records.last().weight, 0.5);
        EXPECT_EQ(records.last().ObsptID, "outlet");
        // The gage must move to one record only, not spread along the line.
        for (int i = 0; i + 1 < records.size(); ++i)
            EXPECT_FALSE(records[i].gage) << i;
    }
}

TEST_F(ShapeCellsTest, PolylinesComeLargestPriorityNumberFirst)
{
    const ZModflowShapeCells cells(*dis);
    ZBaseline2D first = horizontalLine(5, {1, 3, 5});
    first.priority = 1;
    ZBaseline2D second = horizontalLine(5, {21, 23, 25});
    second.priority = 2;
    second.vertices[0].gage = true;
    ZBaseline2D off = horizontalLine(15, {1, 3, 5});
    off.priority = 3;
    // With the largest number this line would come first in the result if being off did not drop
    // it.
    off.isOn = false;

    const QList<cell> records = cells.GetCellsAlongPolylines({first, second, off});
    ASSERT_EQ(indexes(records), QList<int>({5, 5, 3, 3}));
    EXPECT_EQ(records[0].id, second.m_id);
    EXPECT_EQ(records[2].id, first.m_id);
    EXPECT_FALSE(records[0].gage) << "the records of all polylines keep the default attributes";
    // No vertex has a value, so the value stays noValue, while the 2 m length of the piece is
    // still given.
    EXPECT_EQ(records[0].values, QList<double>({noValue, 2}));
}
