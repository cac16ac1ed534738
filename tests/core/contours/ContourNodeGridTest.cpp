#include "ContourGridModel.h"

#include "core/app/XEnum.h"
#include "core/model/ModelDataStore.h"

#include <cmath>

namespace {

using NodeGridTest = ContourGridModel;

struct GridCase
{
    int ncol, nrow, level, nodeColumns, nodeRows;
};

TEST_F(NodeGridTest, NodeCountsFollowTheResolutionBudget)
{
    const GridCase cases[] = {
        {100, 100, ZModflowContour::Medium, 199, 199},   // refined, m = 2
        {1000, 1000, ZModflowContour::Medium, 334, 334}, // thinned, s = 3: rows 0, 3, ..., 999
        {300, 250, ZModflowContour::Medium, 300, 250},   // exactly at the budget: s = 1
        {20, 15, ZModflowContour::Native, 20, 15},
        {5, 1, ZModflowContour::Medium, 5, 2},
        {1, 4, ZModflowContour::Medium, 2, 4},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.ncol).arg(c.nrow).toStdString());
        makeGrid(c.ncol, c.nrow, 1, 10);
        contour->layers[0] = countingValues(c.ncol * c.nrow);
        contour->m_ResolutionLevel = c.level;
        ASSERT_TRUE(contour->UpdateContours(true));
        EXPECT_EQ(contour->nncol, c.nodeColumns);
        EXPECT_EQ(contour->nnrow, c.nodeRows);
        EXPECT_EQ(contour->m_x.size(), c.nodeColumns * c.nodeRows);
        EXPECT_EQ(contour->m_z.size(), c.nodeColumns * c.nodeRows);
    }
}

TEST_F(NodeGridTest, ThinnedGridTakesEveryThirdCellAndTheLast)
{
    makeGrid(1000, 1000, 1, 10);
    contour->layers[0] = countingValues(1000 * 1000);
    ASSERT_TRUE(contour->UpdateContours(true));
    ASSERT_EQ(contour->nncol, 334);
    // Node (1, 1) is cell (3, 3); the last node of a row is column 999.
    EXPECT_DOUBLE_EQ(contour->m_z[1 * 334 + 1], 3 + 3 * 1000 + 1);
    EXPECT_DOUBLE_EQ(contour->m_z[333], 999 + 1);
    double x = 0, y = 0;
    ASSERT_TRUE(dis->GetCellCenter(3, 3, x, y));
    EXPECT_DOUBLE_EQ(contour->m_x[335], x);
    EXPECT_DOUBLE_EQ(contour->m_y[335], y);
}

TEST_F(NodeGridTest, SingleCellGridHasNoNodes)
{
    makeGrid(1, 1, 1, 10);
    contour->layers[0] = {5.0};
    EXPECT_FALSE(contour->UpdateContours(true));
    EXPECT_TRUE(contour->m_x.isEmpty());
    EXPECT_EQ(contour->nncol, 0);
}

TEST_F(NodeGridTest, ValuesOfTheWrongSizeLeaveTheGridAlone)
{
    makeGrid(4, 4, 1, 10);
    contour->layers[0] = countingValues(16);
    ASSERT_TRUE(contour->UpdateContours(true));
    const QList<double> before = contour->m_z;
    contour->layers[0] = countingValues(15);
    EXPECT_FALSE(contour->UpdateContours(true));
    EXPECT_EQ(contour->m_z, before);
}

TEST_F(NodeGridTest, SingleRowNodesLieOnBothLongEdges)
{
    makeGrid(5, 1, 1, 10);
    contour->layers[0] = countingValues(5);
    ASSERT_TRUE(contour->UpdateContours(true));
    // Row 0 spans y 0 to 10: the first node row on the upper edge, the second on the lower.
    for (int c = 0; c < 5; ++c) {
        EXPECT_DOUBLE_EQ(contour->m_x[c], 10 * c + 5);
        EXPECT_DOUBLE_EQ(contour->m_y[c], 10);
        EXPECT_DOUBLE_EQ(contour->m_y[5 + c], 0);
        EXPECT_DOUBLE_EQ(contour->m_z[c], c + 1);
        EXPECT_DOUBLE_EQ(contour->m_z[5 + c], c + 1);
    }
}

// A 3 x 3 grid of 100 m cells refined three times (budget 81): the centre cell has no value.
class RefinedGridTest : public ContourGridModel
{
protected:
    void SetUp() override
    {
        makeGrid(3, 3, 1, 100);
        values = countingValues(9);
        values[4] = ZModflowContour::kNoCellValue;
        contour->layers[0] = values;
        contour->m_ResolutionLevel = 81;
        ASSERT_TRUE(contour->UpdateContours(true));
        ASSERT_EQ(contour->nncol, 7);
        ASSERT_EQ(contour->nnrow, 7);
    }
    double node(int i, int j) const { return contour->m_z[j * 7 + i]; }
    QList<double> values;
};

TEST_F(RefinedGridTest, NodesOnCellCentresKeepTheCellValues)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double expected = r == 1 && c == 1 ? ZModflowContour::kNoNodeValue : values[c + 3 * r];
            EXPECT_DOUBLE_EQ(node(3 * c, 3 * r), expected);
            double x = 0, y = 0;
            ASSERT_TRUE(dis->GetCellCenter(c, r, x, y));
            EXPECT_NEAR(contour->m_x[(3 * r) * 7 + 3 * c], x, 1e-9);
            EXPECT_NEAR(contour->m_y[(3 * r) * 7 + 3 * c], y, 1e-9);
        }
    }
}

TEST_F(RefinedGridTest, NodeInsideACellWithoutValueHasNone)
{
    // Node (4, 3) lies a third of the way from the centre cell to its right neighbour: inside the
    // centre cell, though three of its four corners have values.
    EXPECT_DOUBLE_EQ(node(4, 3), ZModflowContour::kNoNodeValue);
}

TEST_F(RefinedGridTest, CornerWithoutValueWeighsNothing)
{
    // Node (5, 3) lies in cell (2, 1) on the centre line of row 1: only the two centres of that
    // row count, and the one without value drops out.
    EXPECT_DOUBLE_EQ(node(5, 3), values[2 + 3]);
    // Node (1, 0): between cells 0 and 1 of row 0, a third of the way.
    EXPECT_NEAR(node(1, 0), values[0] + (values[1] - values[0]) / 3.0, 1e-12);
    // Node (1, 1) lies in cell (0, 0); corner (1, 1) has no value, the other three are weighted
    // by the areas of the opposite rectangles.
    const double wF = (200.0 / 3) * (200.0 / 3), wG = (100.0 / 3) * (200.0 / 3), wK = (200.0 / 3) * (100.0 / 3);
    EXPECT_NEAR(node(1, 1), (wF * values[0] + wG * values[1] + wK * values[3]) / (wF + wG + wK), 1e-12);
}

TEST_F(NodeGridTest, ResolutionLevelsGiveTheirBudgets)
{
    makeGrid(2, 2, 1, 10);
    const int expected[] = {-1, 150000, 112500, 75000, 37500, 5000};
    for (int level = 0; level <= 5; ++level) {
        contour->m_ResolutionLevel = level;
        EXPECT_EQ(contour->GetResolutionNodeCount(), expected[level]) << level;
    }
    contour->m_ResolutionLevel = 2000;
    EXPECT_EQ(contour->GetResolutionNodeCount(), 2000);
}

TEST_F(NodeGridTest, DamagedLevelFallsBackToMedium)
{
    makeGrid(100, 100, 1, 10);
    contour->layers[0] = countingValues(100 * 100);
    contour->m_ResolutionLevel = -7;
    EXPECT_EQ(contour->GetResolutionNodeCount(), 75000);
    ASSERT_TRUE(contour->UpdateContours(true));
    EXPECT_EQ(contour->nncol, 199);
}

TEST_F(NodeGridTest, LockedGridStandsWithoutReloading)
{
    makeGrid(4, 4, 1, 10);
    contour->layers[0] = countingValues(16);
    ASSERT_TRUE(contour->UpdateContours(true));
    const QList<double> grid = contour->m_z;
    const int calls = contour->layerValueCalls;
    contour->Sync = 0;
    contour->layer = 1;  // nothing stored for it
    EXPECT_TRUE(contour->UpdateContours(true));
    EXPECT_EQ(contour->layerValueCalls, calls);
    EXPECT_EQ(contour->m_z, grid);
    contour->Sync = 2;
    EXPECT_FALSE(contour->UpdateContours(true));
}

TEST_F(NodeGridTest, ReferenceArrayIsLoadedOnlyForAReferenceTypeOfTheLayerSize)
{
    makeGrid(3, 3, 2, 10);
    QList<double> list = {1, 2};
    EXPECT_FALSE(contour->LoadLayerValues(list, 0, -1, -1));
    EXPECT_TRUE(list.isEmpty());

    const QList<double> tops = countingValues(9);
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellTop", 1, -1, -1, tops));
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", 1, -1, -1, tops));
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellBottom", 1, -1, -1, countingValues(8)));
    struct Case { int reference; bool loaded; };
    const Case cases[] = {{XEnum::MDT_CellTop, true}, {XEnum::MDT_IBOUND, false}, {XEnum::MDT_CellBottom, false},
                          {XEnum::MDT_StartingHead, false}};
    for (const Case& c : cases) {
        contour->m_Reference = c.reference;
        EXPECT_EQ(contour->LoadLayerValues(list, 1, -1, -1), c.loaded) << c.reference;
        if (c.loaded) {
            EXPECT_EQ(list, tops);
        }
    }
    contour->m_Reference = XEnum::MDT_CellTop;
    QList<double> section;
    // Layer 0 has no stored tops: the section reads 0 there and reports it.
    EXPECT_FALSE(contour->LoadRowSectionValues(section, 2, -1, -1));
}

}  // namespace
