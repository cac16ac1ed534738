/*
 * Checks the plane geometry of a grid that may be turned and have uneven cells: its corners, the
 * offsets of its lines, the lines themselves, and the cell that holds a point. Offsets are running
 * sums of the widths and corners come from an anchor point, an angle and the two extents; the
 * lookups and the line builders combine both. Columns count from the left edge and rows from the
 * top edge down, and an angle of 90 leaves the grid unturned.
 */
#include "core/model/GridGeometry.h"

#include <gtest/gtest.h>

namespace {

// The 2-column, 3-row grid of widths 10 and 5 with its lower-left corner at the origin.
struct SmallGrid
{
    QList<double> columnEdges = GridGeometry::edgeOffsets({10.0, 10.0});
    QList<double> rowEdges = GridGeometry::edgeOffsets({5.0, 5.0, 5.0});
    // The extents 20 and 15 are the sums of the widths above. They are repeated in the two lookups
    // below and have to change together with the widths.
    QList<ZPoint2D> corners = GridGeometry::cartesianCorners(0.0, 0.0, 90.0, 20.0, 15.0);

    // With bisect false the lines are tried one after the other; for ascending offsets both ways
    // must give the same row.
    int row(double x, double y, bool bisect = true) const
    {
        return GridGeometry::locateRow(corners, rowEdges, bisect, 3, 15.0, ZPoint2D(x, y));
    }
    int column(double x, double y, bool bisect = true) const
    {
        return GridGeometry::locateColumn(corners, columnEdges, bisect, 2, 20.0, ZPoint2D(x, y));
    }
};

void expectPoint(const ZPoint2D& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

}  // namespace

TEST(GridGeometry, CornersTurnAboutTheLowerLeftCorner)
{
    const QList<ZPoint2D> flat = GridGeometry::cartesianCorners(0.0, 0.0, 90.0, 20.0, 15.0);
    expectPoint(flat[GridGeometry::UL], 0.0, 15.0);
    expectPoint(flat[GridGeometry::UR], 20.0, 15.0);
    expectPoint(flat[GridGeometry::LR], 20.0, 0.0);
    expectPoint(flat[GridGeometry::LL], 0.0, 0.0);

    // From 90 to 0 the grid makes a quarter turn counter-clockwise, so a flat point (x, y) lands
    // at (-y, x): UR goes from (20, 15) to (-15, 20).
    const QList<ZPoint2D> turned = GridGeometry::cartesianCorners(0.0, 0.0, 0.0, 20.0, 15.0);
    expectPoint(turned[GridGeometry::UL], -15.0, 0.0);
    expectPoint(turned[GridGeometry::UR], -15.0, 20.0);
    expectPoint(turned[GridGeometry::LR], 0.0, 20.0);
    expectPoint(turned[GridGeometry::LL], 0.0, 0.0);

    const QList<ZPoint2D> moved = GridGeometry::cartesianCorners(100.0, 50.0, 135.0, 2.0, 1.0);
    const double h = std::sqrt(0.5);
    // At 135 the grid is turned 45 degrees clockwise. The row extent of 2 adds (2h, -2h) and the
    // column extent of 1 adds (h, h), both counted from the anchor.
    expectPoint(moved[GridGeometry::UR], 100.0 + 2.0 * h + h, 50.0 - 2.0 * h + h);
}

TEST(GridGeometry, PointsOnLinesFollowTheTieBreak)
{
    const SmallGrid grid;
    struct Case { double x, y; int column, row; };
    // A column owns its right line and a row its top line, so a point on a shared line belongs to
    // one cell only. Row and column are looked up independently: a point left of the grid still
    // gets a row, so a caller must check both for -1.
    const Case cases[] = {
        {10.0, 7.5, 0, 1},    // between columns 0 and 1: the left column
        {5.0, 10.0, 0, 1},    // between rows 0 and 1: the lower row
        {5.0, 5.0, 0, 2},
        {5.0, 15.0, 0, 0},    // top edge belongs to the grid
        {20.0, 7.5, 1, 1},    // right edge belongs to the grid
        {5.0, 0.0, 0, -1},    // bottom edge does not
        {0.0, 7.5, -1, 1},    // left edge does not
        {-3.0, 7.5, -1, 1},   // left of the grid at the height of row 1
        {15.0, 2.0, 1, 2},
        {25.0, 20.0, -1, -1},
    };
    for (const Case& c : cases) {
        for (bool bisect : {true, false}) {
            EXPECT_EQ(grid.column(c.x, c.y, bisect), c.column) << c.x << "," << c.y << " bisect " << bisect;
            EXPECT_EQ(grid.row(c.x, c.y, bisect), c.row) << c.x << "," << c.y << " bisect " << bisect;
        }
    }
}

TEST(GridGeometry, LinesOutOfOrderAreSearchedOneByOne)
{
    // A negative width folds row 1 back over row 0 (lines at y = 9, 3, 5, 0): the first line
    // with the point on its other side decides, as a bisection would not.
    const QList<double> edges = GridGeometry::edgeOffsets({6.0, -2.0, 5.0});
    EXPECT_FALSE(GridGeometry::isAscending(edges));
    const QList<ZPoint2D> corners = GridGeometry::cartesianCorners(0.0, 0.0, 90.0, 10.0, 9.0);
    EXPECT_EQ(GridGeometry::locateRow(corners, edges, false, 3, 9.0, ZPoint2D(5.0, 4.0)), 0);
    EXPECT_EQ(GridGeometry::locateRow(corners, edges, false, 3, 9.0, ZPoint2D(5.0, 2.0)), 2);
}

TEST(GridGeometry, RowAndColumnLinesEndOnTheGridEdges)
{
    const SmallGrid grid;
    const QList<QList<ZPoint2D>> rows = GridGeometry::rowLines(grid.corners, grid.rowEdges, 3, 15.0);
    ASSERT_EQ(rows.size(), 4);
    expectPoint(rows[0][0], 0.0, 15.0);
    expectPoint(rows[0][1], 20.0, 15.0);
    expectPoint(rows[1][0], 0.0, 10.0);
    expectPoint(rows[3][0], 0.0, 0.0);
    expectPoint(rows[3][1], 20.0, 0.0);

    const QList<QList<ZPoint2D>> columns = GridGeometry::columnLines(grid.corners, grid.columnEdges, 2, 20.0);
    ASSERT_EQ(columns.size(), 3);
    expectPoint(columns[1][0], 10.0, 15.0);
    expectPoint(columns[1][1], 10.0, 0.0);
    expectPoint(columns[2][0], 20.0, 15.0);

    // Without an extent or without corners there are no lines at all, so the result must not be
    // indexed unseen.
    EXPECT_TRUE(GridGeometry::rowLines(grid.corners, grid.rowEdges, 3, 0.0).isEmpty());
    EXPECT_TRUE(GridGeometry::rowLines({}, grid.rowEdges, 3, 15.0).isEmpty());
}

TEST(GridGeometry, OffsetsAndPointsInCells)
{
    const QList<double> edges = GridGeometry::edgeOffsets({10.0, 10.0});
    EXPECT_EQ(edges, (QList<double>{0.0, 10.0, 20.0}));
    // An offset on a line belongs to the cell that ends there, so the far edge at 20 is still in
    // cell 1.
    EXPECT_EQ(GridGeometry::locateOffset(edges, 10.0), 0);
    EXPECT_EQ(GridGeometry::locateOffset(edges, 20.0), 1);
    EXPECT_EQ(GridGeometry::locateOffset(edges, 20.5), -1);
    EXPECT_EQ(GridGeometry::locateOffset(edges, -0.1), -1);

    const QList<ZPoint2D> cell{ZPoint2D(0, 10), ZPoint2D(4, 12), ZPoint2D(4, 2), ZPoint2D(0, 0)};
    expectPoint(GridGeometry::pointInCell(cell, 0.0, 0.0), 0.0, 0.0);
    expectPoint(GridGeometry::pointInCell(cell, 1.0, 1.0), 4.0, 12.0);
    // The corners are blended, first factor from left to right, second from bottom to top: the
    // middle of the bottom side is (2, 1), of the top side (2, 11), and halfway between them lies
    // (2, 6).
    expectPoint(GridGeometry::pointInCell(cell, 0.5, 0.5), 2.0, 6.0);
    expectPoint(GridGeometry::pointInCell(cell, 0.5, 0.0), 2.0, 1.0);
}
