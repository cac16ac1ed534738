/*
 * Turns package cell values into a row-major grid of classes, 0 to 2 with -1 for nothing to show,
 * and the grid into runs of equal neighbours within a row. The classes come first, hiding then
 * blanks positions to -1, and the runs are taken last, since a position hidden later would still
 * be in them. The comparisons also fix the order of the runs: by class upwards, then by row, then
 * by column.
 */
#include "core/model/PackageCellRuns.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using PackageCellRuns::Run;

namespace {

ModflowCell cellAt(int column, int row, int layer, double value)
{
    ModflowCell c;
    c.Column = column;
    c.Row = row;
    c.Layer = layer;
    c.values[0] = value;
    return c;
}

// The runs as {row, first column, last column, class}.
QList<QList<int>> runsOf(const std::vector<signed char>& classes, int ncol, int nrow,
                         const std::array<bool, 3>& visible)
{
    QList<QList<int>> lists;
    PackageCellRuns::forEachRun(classes, ncol, nrow, visible, [&](const Run& r) {
        lists << QList<int>{r.row, r.firstColumn, r.lastColumn, r.cellClass};
    });
    return lists;
}

}  // namespace

TEST(PackageCellRuns, EachClassMergesItsOwnNeighboursInARow)
{
    const std::vector<signed char> row{2, 2, 1, 2, 2};
    EXPECT_EQ(runsOf(row, 5, 1, {true, true, true}),
              QList<QList<int>>({{0, 2, 2, 1}, {0, 0, 1, 2}, {0, 3, 4, 2}}));
    EXPECT_EQ(runsOf(row, 5, 1, {true, false, true}),
              QList<QList<int>>({{0, 0, 1, 2}, {0, 3, 4, 2}}))
        << "a hidden class still splits the runs of the others";
    // Positions 2 and 3 both hold class 2, but they are row 0, column 2 and row 1, column 0, so
    // they stay two runs.
    const std::vector<signed char> grid{0, 0, 2, 2, 0, 2};  // 3 x 2
    EXPECT_EQ(runsOf(grid, 3, 2, {true, true, true}),
              QList<QList<int>>({{0, 0, 1, 0}, {1, 1, 1, 0}, {0, 2, 2, 2}, {1, 0, 0, 2}, {1, 2, 2, 2}}))
        << "runs never reach over a row's end";
}

TEST(PackageCellRuns, OnlyCellsInViewJoinRuns)
{
    std::vector<signed char> grid{2, 2, 2, 2, 2, 0, 0, -1, 0, 0};  // 5 x 2
    // Only column 2 of row 0 fails the test, so position 2 turns from 2 to -1 and splits its row.
    // The -1 in row 1 stays although that cell is in view.
    PackageCellRuns::hideCellsOutOfView(grid, 5, 2, [](int column, int row) { return column != 2 || row == 1; });
    EXPECT_EQ(grid, (std::vector<signed char>{2, 2, -1, 2, 2, 0, 0, -1, 0, 0}));
    EXPECT_EQ(runsOf(grid, 5, 2, {true, true, true}),
              QList<QList<int>>({{1, 0, 1, 0}, {1, 3, 4, 0}, {0, 0, 1, 2}, {0, 3, 4, 2}}));
}

TEST(PackageCellRuns, ValuesWithoutNumberAreLeftOutOfThePlanAndRedInSections)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PackageCellRuns::planClass(nan), -1);
    EXPECT_EQ(PackageCellRuns::planClass(PackageCellRuns::kNoValue), -1);
    EXPECT_EQ(PackageCellRuns::sectionClass(nan), 2);
    EXPECT_EQ(PackageCellRuns::planClass(-0.5), 0);
    EXPECT_EQ(PackageCellRuns::planClass(0.0), 1);

    // Only the layer's cells, the last at a position winning; cells outside the grid are dropped.
    const QList<ModflowCell> cells{cellAt(0, 0, 0, 3), cellAt(0, 0, 0, -3), cellAt(1, 0, 1, 4), cellAt(2, 0, 0, nan),
                                   cellAt(5, 0, 0, 1)};
    // Column 0 takes the later -3 and so class 0; column 1 has a cell in layer 1 only, and column
    // 2 holds NaN.
    const std::vector<signed char> classes = PackageCellRuns::layerClasses(cells, 0, 3, 1);
    EXPECT_EQ(classes, (std::vector<signed char>{0, -1, -1}));
    EXPECT_EQ(runsOf(classes, 3, 1, {true, true, true}), QList<QList<int>>({{0, 0, 0, 0}}));
}
