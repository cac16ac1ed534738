#include "model/PackageCellRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

QList<QList<int>> asLists(const QList<Run>& runs)
{
    QList<QList<int>> lists;
    for (const Run& r : runs)
        lists << QList<int>{r.row, r.firstColumn, r.lastColumn, r.cellClass};
    return lists;
}

}  // namespace

TEST(PackageCellRuns, EachClassMergesItsOwnNeighboursInARow)
{
    const QList<double> row{2, 2, 0, 2, 2};
    EXPECT_EQ(asLists(PackageCellRuns::planRuns(row, 5, 1, {true, true, true}, {})),
              QList<QList<int>>({{0, 2, 2, 1}, {0, 0, 1, 2}, {0, 3, 4, 2}}));
    EXPECT_EQ(asLists(PackageCellRuns::planRuns(row, 5, 1, {true, false, true}, {})),
              QList<QList<int>>({{0, 0, 1, 2}, {0, 3, 4, 2}}))
        << "a hidden class still splits the runs of the others";
    const QList<double> grid{-1, -1, 5, 5, -1, 5};  // 3 x 2
    EXPECT_EQ(asLists(PackageCellRuns::planRuns(grid, 3, 2, {true, true, true}, {})),
              QList<QList<int>>({{0, 0, 1, 0}, {1, 1, 1, 0}, {0, 2, 2, 2}, {1, 0, 0, 2}, {1, 2, 2, 2}}))
        << "runs never reach over a row's end";
}

TEST(PackageCellRuns, OnlyCellsInViewJoinRuns)
{
    const QList<double> row{1, 1, 1, 1, 1};
    const auto inView = [](int column, int) { return column != 2; };
    EXPECT_EQ(asLists(PackageCellRuns::planRuns(row, 5, 1, {true, true, true}, inView)),
              QList<QList<int>>({{0, 0, 1, 2}, {0, 3, 4, 2}}));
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
    const QList<double> values = PackageCellRuns::layerValues(cells, 0, 3, 1);
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0], -3);
    EXPECT_EQ(values[1], PackageCellRuns::kNoValue);
    EXPECT_TRUE(std::isnan(values[2]));
    EXPECT_EQ(asLists(PackageCellRuns::planRuns(values, 3, 1, {true, true, true}, {})),
              QList<QList<int>>({{0, 0, 0, 0}}));
}
