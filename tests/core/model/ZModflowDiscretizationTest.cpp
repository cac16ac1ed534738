/*
 * Checks the model's grid, layers and stress periods as ZModflowDiscretization holds, stores and
 * answers them. Most tests shape a small grid, which derives edges and points from the widths,
 * then compare lookups with values that can be worked out by hand. Storage tests write through one
 * model and construct a second discretization on a model given the same m_id, since construction
 * already loads what is stored. Reports to the user gather in the shared messages list. After a
 * direct change of widths, periods or placement, the matching Update call has to run before the
 * derived values are read.
 */
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"
#include "core/geometry/PlaneRotation.h"
#include "core/storage/ZDatabase.h"
#include "core/geometry/MapCoordinates.h"
#include "core/geometry/ZCell3D.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The base class supplies what the tests use without declaring it: projectPath, messages and
// session. Inheriting it as protected keeps these reachable from the test bodies.
class DiscretizationTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The model's grid: widths in x (columns) and y (rows), NLAY layers, lower-left corner at
    // the origin, unturned.
    static void shapeGrid(ZModflowDiscretization& dis, const QList<double>& delr, const QList<double>& delc, int nlay)
    {
        // The counts come from the lists, so NCOL and NROW agree with the widths. Tests that need
        // a mismatch make one afterwards.
        dis.NCOL = delr.size();
        dis.NROW = delc.size();
        dis.NLAY = nlay;
        dis.DELR = delr;
        dis.DELC = delc;
        // Emptied first, so that shaping a grid a second time does not add to its earlier layers.
        dis.layers.clear();
        for (int i = 0; i < nlay; ++i)
            dis.layers.append(Layer());
        // Edges go before points. They are running sums of the widths: 10, 20, 30 give 0, 10, 30,
        // 60. A test that changes DELR later calls these two in the same order.
        dis.UpdateEdgeCoordinates();
        dis.UpdateGridPoints();
    }

    // Fills only the given settings. The step list and dates come from UpdateTimeSteps, and the
    // multiplier keeps its default, which gives equal steps: 31 days in 2 steps are 15.5 days
    // each.
    static StressPeriod period(double length, int steps, bool steady)
    {
        StressPeriod p;
        p.Length = length;
        p.nTimeSteps = steps;
        p.isSteady = steady;
        return p;
    }

    // Stores one value per cell of a layer under the model's id, where the discretization looks
    // them up. An ASSERT needs a void function and leaves only this helper, so after a failed
    // write the test itself runs on.
    void storeLayerArray(const ZModflowData& model, const char* name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", name, layer, -1, -1, values));
    }

};

TEST_F(DiscretizationTest, NewModelStartsEmptyAndRegistersItself)
{
    ZModflowData model;
    // Made on the heap so that it can be deleted while the model still lives, which shows the
    // model letting go of it.
    auto* dis = new ZModflowDiscretization(model.packageParts());
    EXPECT_EQ(model.grid().discretization, dis);
    EXPECT_TRUE(model.packageSet().packages.contains(dis));
    EXPECT_EQ(dis->NCOL, 0);
    EXPECT_EQ(dis->NPER, 0);
    // A model with nothing stored gives false but no message: an absent discretization is no error
    // to report, unlike a damaged one.
    EXPECT_FALSE(dis->readXML());
    EXPECT_TRUE(dis->periods.isEmpty());
    EXPECT_FALSE(dis->hasTransientPeriod());
    EXPECT_EQ(dis->m_qsObjectType, "MDT_DIS");
    EXPECT_EQ(dis->m_qsOutputFileName, "modflow.dis");
    EXPECT_FALSE(dis->m_bRemovable);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // The destructor has to clear both the grid's pointer and the package list, or the model would
    // keep a dangling pointer and delete the object again.
    delete dis;
    EXPECT_EQ(model.grid().discretization, nullptr);
    EXPECT_TRUE(model.packageSet().packages.isEmpty());
}

TEST_F(DiscretizationTest, ModelDeletesItsDiscretization)
{
    auto* model = new ZModflowData;
    // QPointer turns null when its object is destroyed, so it can be asked after the model is
    // gone. Because a model deletes a discretization still registered with it, the tests with one
    // on the stack declare it after the model: it is destroyed first and has taken itself off the
    // list by then.
    QPointer<ZModflowDiscretization> dis = new ZModflowDiscretization(packagePartsOf(model));
    delete model;
    EXPECT_TRUE(dis.isNull());
}

TEST_F(DiscretizationTest, GridAndPeriodsRoundTripThroughTheProject)
{
    ZModflowData model;
    model.timeUnit = ModelTime::Days;
    model.m_startDateTime = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {10.0, 20.0, 30.0}, {5.0, 7.0}, 2);
    // Only the second layer is changed from the defaults, so a load that mixed up the layers or
    // fell back to default ones would show.
    dis.layers[1].LAYTYP = 0;
    dis.layers[1].CHANI = 0.25;
    dis.periods = {period(1.0, 1, true), period(30.0, 3, false)};
    dis.periods[1].TimeStepMultiplier = 1.2;
    dis.periods[1].SSFlag = true;
    dis.NPER = 2;
    dis.IWETIT = 3;
    dis.IWDFLG = 0;
    dis.WETFCT = 0.5;
    dis.IHDWET = 1;
    dis.setStatus(6);
    // Fills the steps of the original, whose dates are compared with the loaded ones below.
    dis.UpdateTimeSteps();
    ASSERT_TRUE(dis.writeXML());

    ZModflowData reopened;
    // The id is the link to the stored rows. The time unit and start date are set by hand as well,
    // because the step dates are reckoned from them.
    reopened.m_id = model.m_id;
    reopened.timeUnit = model.timeUnit;
    reopened.m_startDateTime = model.m_startDateTime;
    // No readXML call follows: the constructor has loaded everything checked from here on.
    ZModflowDiscretization copy(reopened.packageParts());
    EXPECT_EQ(copy.NCOL, 3);
    EXPECT_EQ(copy.NROW, 2);
    EXPECT_EQ(copy.NLAY, 2);
    EXPECT_EQ(copy.NPER, 2);
    EXPECT_EQ(copy.DELR, dis.DELR);
    EXPECT_EQ(copy.DELC, dis.DELC);
    EXPECT_EQ(copy.columnEdges, (QList<double>{0.0, 10.0, 30.0, 60.0}));
    // Nodes are the crossings of the edges, (3 + 1) * (2 + 1) = 12, and centres one per column and
    // row, 3 * 2 = 6. Neither is multiplied by the two layers.
    EXPECT_EQ(copy.gridNodes.size(), 12);
    EXPECT_EQ(copy.cellCenters.size(), 6);
    EXPECT_EQ(copy.status(), 6);
    EXPECT_EQ(copy.IWETIT, 3);
    EXPECT_EQ(copy.IWDFLG, 0);
    EXPECT_EQ(copy.WETFCT, 0.5);
    EXPECT_EQ(copy.IHDWET, 1);
    ASSERT_EQ(copy.layers.size(), 2);
    EXPECT_EQ(copy.layers[1].LAYTYP, 0);
    EXPECT_EQ(copy.layers[1].CHANI, 0.25);
    EXPECT_EQ(copy.layers[0].m_id, dis.layers[0].m_id);
    ASSERT_EQ(copy.periods.size(), 2);
    EXPECT_TRUE(copy.periods[0].isSteady);
    EXPECT_FALSE(copy.periods[1].isSteady);
    EXPECT_TRUE(copy.periods[1].SSFlag);
    EXPECT_EQ(copy.periods[1].TimeStepMultiplier, 1.2);
    ASSERT_EQ(copy.periods[1].timeSteps.size(), 3);
    EXPECT_EQ(copy.periods[1].timeSteps[2].endDt, dis.periods[1].timeSteps[2].endDt);
    EXPECT_TRUE(copy.hasTransientPeriod());
    // One step in the first period and three in the second.
    EXPECT_EQ(copy.GetTotalNumberOfTimeSteps(), 4);
    double x = 0.0;
    double y = 0.0;
    // Rows count from the top while y grows upwards, so row 1 is the lower one, from 0 to 7, with
    // its centre at 3.5. Column 2 runs from 30 to 60, centre 45.
    ASSERT_TRUE(copy.GetCellCenter(2, 1, x, y));
    EXPECT_DOUBLE_EQ(x, 45.0);
    EXPECT_DOUBLE_EQ(y, 3.5);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(DiscretizationTest, StoredWidthsOfTheWrongLengthAreRepairedAndReported)
{
    ZModflowData model;
    {
        // The inner block ends the writing discretization before the stored widths are replaced.
        ZModflowDiscretization dis(model.packageParts());
        shapeGrid(dis, {10.0, 10.0, 10.0}, {5.0, 5.0}, 1);
        ASSERT_TRUE(dis.writeXML());
    }
    // Two widths for a grid stored with three columns.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "ColumnWidth", -1, -1, -1, {10.0, 10.0}));

    ZModflowData reopened;
    reopened.m_id = model.m_id;
    ZModflowDiscretization dis(reopened.packageParts());
    // The whole list is replaced by NCOL zeros instead of being padded, so its length fits the
    // count again. The row widths, which had the right length, stay as stored.
    EXPECT_EQ(dis.DELR, (QList<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(dis.DELC, (QList<double>{5.0, 5.0}));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("column")) << messages[0].toStdString();
    // A zero width gives an area of 0 * 5 = 0, not the value for a cell outside the grid. Lines
    // and corners come back empty.
    EXPECT_EQ(dis.GetCellArea(2, 1), 0.0);
    EXPECT_TRUE(dis.GetRowLines().isEmpty());
    EXPECT_TRUE(dis.GetCellCorners(2, 1).isEmpty());
    int column = 7;
    int row = 7;
    // On a grid without usable widths the lookup leaves its outputs alone, hence the 7. A miss on
    // a proper grid sets them to -1.
    EXPECT_FALSE(dis.GetColumnRow(1.0, 1.0, column, row));
    EXPECT_EQ(column, 7);
}

TEST_F(DiscretizationTest, MissingLayerRowGivesDefaultLayers)
{
    ZModflowData model;
    {
        ZModflowDiscretization dis(model.packageParts());
        shapeGrid(dis, {1.0}, {1.0}, 3);
        ASSERT_TRUE(dis.writeXML());
    }
    ZDatabase db(projectPath);
    // Removes just the layer properties. The count of three is still stored with the model size,
    // so the load can make that many default layers.
    ASSERT_TRUE(db.execute("DELETE FROM ModelData WHERE Name = ?", {"MDT_LAYER_PROPERTIESXML"}));
    ZModflowData reopened;
    reopened.m_id = model.m_id;
    ZModflowDiscretization dis(reopened.packageParts());
    ASSERT_EQ(dis.layers.size(), 3);
    EXPECT_EQ(dis.layers[2].LAYTYP, 3);
    EXPECT_EQ(dis.layers[2].TRPV, 0.01);
}

TEST_F(DiscretizationTest, DamagedDocumentIsReportedAndStopsTheLoad)
{
    ZModflowData model;
    {
        ZModflowDiscretization dis(model.packageParts());
        shapeGrid(dis, {1.0, 2.0}, {1.0}, 1);
        ASSERT_TRUE(dis.writeXML());
    }
    // The Details element is never closed, so the XML parser fails on the text as a whole,
    // whatever its attribute holds.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, "ModelData", "Discretization_ModelSizeXML",
        "<?xml version=\"1.0\"?><ObjectData><Details NCOL=\"AAAAAw==\"></ObjectData>"));
    ZModflowData reopened;
    reopened.m_id = model.m_id;
    ZModflowDiscretization dis(reopened.packageParts());
    // Construction has already tried the load once. The explicit call shows the result, and only
    // the last message is examined because both attempts may have reported.
    EXPECT_FALSE(dis.readXML());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith("ZModflowDiscretization::read_modelsizeXML: "));
}

// Every block getter answers the block's four corners (upper left first, clockwise) while the
// block lies in the grid and nothing once it reaches past an edge, in grid and world nodes alike
// (the grid lies unturned at the origin, so both give the same points).
TEST_F(DiscretizationTest, BlockCornersStopAtTheGridsEdges)
{
    ZModflowData model;
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {10.0, 10.0}, {5.0, 5.0, 5.0}, 1);
    dis.GetModelCorners(true);
    using Getter = std::function<QList<ZPoint2D>(int)>;
    // Takes the upper-left corner first and the lower-right second, so y0 is the larger y. Cell
    // (1, 1) is box(10, 10, 20, 5): row 0 covers y from 15 to 10 and row 1 from 10 to 5.
    const auto box = [](double x0, double y0, double x1, double y1) {
        return QList<ZPoint2D>{ZPoint2D(x0, y0), ZPoint2D(x1, y0), ZPoint2D(x1, y1), ZPoint2D(x0, y1)};
    };
    // Each getter is reduced to one running index with the other held fixed, so one loop tests
    // both directions.
    struct Case {
        const char* getter;
        Getter corners;
        int inside;                  // the last index in the grid
        QList<ZPoint2D> ofInside;
    };
    const Case cases[] = {
        {"cell, by column", [&](int c) { return dis.GetCellCorners(c, 1); }, 1, box(10, 10, 20, 5)},
        {"cell, by row", [&](int r) { return dis.GetCellCorners(0, r); }, 2, box(0, 5, 10, 0)},
        {"world cell, by column", [&](int c) { return dis.GetCellCornersWorld(c, 0); }, 1, box(10, 15, 20, 10)},
        {"world cell, by row", [&](int r) { return dis.GetCellCornersWorld(1, r); }, 2, box(10, 5, 20, 0)},
        {"column", [&](int c) { return dis.GetColumnCorners(c); }, 1, box(10, 15, 20, 0)},
        {"row", [&](int r) { return dis.GetRowCorners(r); }, 2, box(0, 5, 20, 0)},
        {"world column", [&](int c) { return dis.GetColumnStripCornersWorld(c); }, 1, box(10, 15, 20, 0)},
        {"world row", [&](int r) { return dis.GetRowStripCornersWorld(r); }, 2, box(0, 5, 20, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        EXPECT_EQ(c.corners(c.inside), c.ofInside);
        EXPECT_EQ(c.corners(0).size(), 4);
        // The index just past the last and the one before the first are the nearest wrong ones,
        // where a bound off by one would show.
        EXPECT_TRUE(c.corners(c.inside + 1).isEmpty());
        EXPECT_TRUE(c.corners(-1).isEmpty());
    }
}

TEST_F(DiscretizationTest, CornersLinesAndLookupsOnAPlacedGrid)
{
    ZModflowData model;
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {10.0, 10.0}, {5.0, 5.0, 5.0}, 1);

    // Besides returning the corners, clockwise from the upper left, the call sets the model's
    // extent, m_x1 to m_y2.
    const QList<ZPoint2D> corners = dis.GetModelCorners(true);
    ASSERT_EQ(corners.size(), 4);
    EXPECT_EQ(corners[0], ZPoint2D(0, 15));
    EXPECT_EQ(corners[2], ZPoint2D(20, 0));
    EXPECT_EQ(model.m_x1, 0.0);
    EXPECT_EQ(model.m_x2, 20.0);
    EXPECT_EQ(model.m_y2, 15.0);
    EXPECT_EQ(model.Corners, corners);  // a new model's corner list takes the first corners

    // A cell owns its right and upper edges but not its left and lower ones. So x = 10 falls in
    // column 0 and x = 20 in column 1, while x = 0 is outside; y = 10 falls in row 1 and y = 0 is
    // outside. Column and row are found separately, and one may be valid when the other is -1.
    struct Case { double x, y; bool inside; int column, row; };
    const Case cases[] = {
        {10.0, 7.5, true, 0, 1}, {5.0, 10.0, true, 0, 1}, {5.0, 15.0, true, 0, 0},
        {5.0, 0.0, false, 0, -1}, {0.0, 7.5, false, -1, 1}, {20.0, 7.5, true, 1, 1},
        {-4.0, 7.5, false, -1, 1},
    };
    for (const Case& c : cases) {
        // Started at 9, a value no case expects, so that outputs left unwritten would be noticed.
        int column = 9;
        int row = 9;
        EXPECT_EQ(dis.GetColumnRow(c.x, c.y, column, row), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
    }

    const ZPoint2D centre = dis.GetCellFraction(5.0, 12.5);
    EXPECT_DOUBLE_EQ(centre.x, 0.5);
    EXPECT_DOUBLE_EQ(centre.y, 0.5);
    // A point on the right or upper edge belongs to the cell ending there, where its fraction
    // would be 1. It is held just below 1. Vertical fractions run upwards from the cell's lower
    // edge, so y = 10 is the top of row 1.
    EXPECT_DOUBLE_EQ(dis.GetCellFraction(10.0, 7.5).x, 0.99999999);
    EXPECT_DOUBLE_EQ(dis.GetCellFraction(5.0, 10.0).y, 0.99999999);
    // Outside the grid the answer is (0, 0), which alone does not tell a miss from a cell's
    // corner.
    EXPECT_EQ(dis.GetCellFraction(30.0, 7.5), ZPoint2D(0.0, 0.0));

    ZPoint2D local;
    // Grid points are measured from the upper-left corner with y negative downwards: 12.5 - 15 =
    // -2.5.
    ASSERT_TRUE(dis.ModelToGridPoint(5.0, 12.5, local));
    EXPECT_DOUBLE_EQ(local.x, 5.0);
    EXPECT_DOUBLE_EQ(local.y, -2.5);
    EXPECT_FALSE(dis.ModelToGridPoint(-1.0, 1.0, local));

    const QList<QList<ZPoint2D>> rows = dis.GetRowLines();
    // Three rows have four lines, listed from top to bottom and each drawn from left to right.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.first(), (QList<ZPoint2D>{corners[0], corners[1]}));
    EXPECT_EQ(rows.last(), (QList<ZPoint2D>{corners[3], corners[2]}));
    EXPECT_EQ(dis.GetColumnLines().size(), 3);

    // Vertical fraction 0 is the lower edge of row 2, y = 0, and half of column 1 is 10 + 5 = 15.
    const ZPoint2D inCell = dis.GetPointInCell(1, 2, 0.5, 0.0);
    EXPECT_EQ(inCell, ZPoint2D(15.0, 0.0));
    EXPECT_EQ(dis.GetCellCorners(1, 0), (QList<ZPoint2D>{ZPoint2D(10, 15), ZPoint2D(20, 15), ZPoint2D(20, 10), ZPoint2D(10, 10)}));
    // value() gives a default point if the list is too short, so a failed getter shows as a wrong
    // corner instead of stopping the test run.
    EXPECT_EQ(dis.GetColumnStripCornersWorld(1).value(2), ZPoint2D(20, 0));
    EXPECT_EQ(dis.GetRowStripCornersWorld(2).value(0), ZPoint2D(0, 5));
    EXPECT_TRUE(dis.GetCellCorners(2, 0).isEmpty());
    EXPECT_TRUE(dis.GetCellCorners(-1, 0).isEmpty());

    int column = -5;
    int row = -5;
    // The offset is counted right and down from the upper-left corner, positive both ways: 14 down
    // passes the rows ending at 5 and 10 and lands in row 2. An x of 10 still belongs to column 0.
    EXPECT_TRUE(dis.GetColumnRowAtOffset(10.0, 14.0, column, row));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 2);
    EXPECT_FALSE(dis.GetColumnRowAtOffset(21.0, 1.0, column, row));
    EXPECT_EQ(column, -1);

    // Azimuth 0 turns the grid a quarter turn counter-clockwise about its lower-left corner.
    // The georeference code rebuilds the node caches after a change, as done here.
    model.GridAzimuth = 0.0;
    model.ActualGridAzimuth = 0.0;
    dis.UpdateGridPoints();
    const QList<ZPoint2D> turned = dis.GetModelCorners(true);
    // A quarter turn sends (x, y) to (-y, x): the upper-left corner (0, 15) goes to (-15, 0) and
    // the upper-right (20, 15) to (-15, 20).
    EXPECT_NEAR(turned[0].x, -15.0, 1e-9);
    EXPECT_NEAR(turned[1].y, 20.0, 1e-9);
    // Turned back, the point is (15, 12.5), the middle of column 1 and row 0, which is why both
    // fractions below are one half.
    ASSERT_TRUE(dis.GetColumnRow(-12.5, 15.0, column, row));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 0);
    const ZPoint2D f = dis.GetCellFraction(-12.5, 15.0);
    EXPECT_NEAR(f.x, 0.5, 1e-9);
    EXPECT_NEAR(f.y, 0.5, 1e-9);
}

TEST_F(DiscretizationTest, IndexesAndValuesOutsideTheGrid)
{
    ZModflowData model;
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {1.0, 2.0, 3.0}, {1.0, 1.0, 1.0, 1.0}, 2);
    // Cells count along the columns, then rows, then layers: 1 * 12 + 2 * 3 + 1 = 19. Any index
    // out of range gives -1.
    EXPECT_EQ(dis.GetCellIndex3D(1, 2, 1), 19);
    EXPECT_EQ(dis.GetCellIndex3D(3, 0, 0), -1);
    EXPECT_EQ(dis.GetCellIndex3D(0, 0, 2), -1);
    EXPECT_EQ(dis.GetCellIndex2D(2, 1), 5);
    int column = 0;
    int row = 0;
    dis.GetColumnRowOfIndex(5, column, row);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 1);
    // Every kind of answer has its own mark for a cell outside the grid: this number for areas,
    // 1e30 for elevations and -1 for layers.
    EXPECT_EQ(dis.GetCellArea(3, 0), -999999999.0);
    EXPECT_EQ(dis.GetCellArea(2, 3), 3.0);
    // The single-argument form takes a 2-D index: 11 is row 3, column 2, so the area is 3 * 1.
    EXPECT_EQ(dis.GetCellArea(11), 3.0);
    EXPECT_EQ(dis.GetCellTop(0, 0, 2), 1e30);
    EXPECT_EQ(dis.GetCellBottom(ZCell3D(0, 4, 0)), 1e30);
    EXPECT_EQ(dis.GetLayerAtElevation(-1, 0, 0.0), -1);
    EXPECT_EQ(dis.GetTopActiveLayer(0, 9, true), -1);
    EXPECT_FALSE(dis.IsUniformGrid());
    double x = 0.0;
    double y = 0.0;
    // The offset of a centre runs down from the top: the last of four rows of width 1 has its
    // centre at 3.5, and column 2 at 1 + 2 + 1.5 = 4.5.
    EXPECT_TRUE(dis.GetCellCenterOffset(2, 3, x, y));
    EXPECT_EQ(x, 4.5);
    EXPECT_EQ(y, 3.5);
    EXPECT_FALSE(dis.GetCellCenterOffset(3, 3, x, y));
    ZPoint2D local;
    // The same downward distance is negative in a local point: two rows and a half give -2.5.
    ASSERT_TRUE(dis.GetLocalPoint(1, 2, 0.5, 0.5, local));
    EXPECT_EQ(local, ZPoint2D(2.0, -2.5));
    EXPECT_FALSE(dis.GetLocalPoint(0, 4, 0.5, 0.5, local));
    EXPECT_DOUBLE_EQ(dis.GetReferenceLength(false), std::sqrt(1.0 + 4.0) / 5.0);

    model.grid().currentColumn = 2;
    model.grid().currentRow = 3;
    dis.UpdateCurrentWidths();
    EXPECT_EQ(dis.currentColumnWidth, 3.0);
    EXPECT_EQ(dis.currentRowWidth, 1.0);
    ZModflowGridData editing;
    // Only column refinements are given. The row then reads as 1, the value for no refinement.
    editing.columnRefinements = {1, 1, 4};
    model.setGridData(&editing);
    dis.UpdateCurrentRefinements();
    EXPECT_EQ(dis.currentColumnRefinement, 4);
    EXPECT_EQ(dis.currentRowRefinement, 1);
    // The model keeps the pointer to the editing data, which is declared last and so destroyed
    // first. It is taken back before that happens.
    model.setGridData(nullptr);

    // More columns than widths (a count changed before its widths): nothing reads past the list.
    dis.NCOL = 5;
    // Column 4 passes a check against NCOL but not against the three stored widths, so the getters
    // have to test the list's length too.
    EXPECT_EQ(dis.GetCellArea(4, 0), -999999999.0);
    EXPECT_FALSE(dis.GetLocalPoint(4, 0, 0.5, 0.5, local));
    EXPECT_FALSE(dis.GetCellCenterOffset(4, 0, x, y));
    EXPECT_TRUE(dis.GetCellCorners(4, 0).isEmpty());
    EXPECT_TRUE(dis.GetColumnLines().isEmpty());
    int c = 0;
    int r = 0;
    EXPECT_FALSE(dis.GetColumnRow(0.5, 3.5, c, r));
    EXPECT_EQ(c, -1);
    EXPECT_FALSE(dis.GetColumnRowAtOffset(7.0, 0.5, c, r));
    EXPECT_EQ(c, -1);
}

TEST_F(DiscretizationTest, ElevationsLayersAndCellCounts)
{
    ZModflowData model;
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {1.0, 1.0}, {1.0}, 2);
    // Column 0 has its layers from 10 to 0 and 0 to -10, column 1 from 12 to 2 and 2 to -30. Each
    // array holds one value per column, as there is one row.
    storeLayerArray(model, "MDT_CellTop", 0, {10.0, 12.0});
    storeLayerArray(model, "MDT_CellBottom", 0, {0.0, 2.0});
    storeLayerArray(model, "MDT_CellTop", 1, {0.0, 2.0});
    storeLayerArray(model, "MDT_CellBottom", 1, {-10.0, -30.0});
    // In MODFLOW a positive IBOUND is an active cell, zero an inactive one and a negative one a
    // fixed head. That makes two active, one inactive and one fixed here.
    storeLayerArray(model, "MDT_IBOUND", 0, {1.0, 0.0});
    storeLayerArray(model, "MDT_IBOUND", 1, {-1.0, 1.0});

    struct Case { int column; double z; int layer; };
    // An elevation on the shared boundary, 0.0, goes to the upper layer. One above the top or
    // below the bottom is given the nearest layer, so 11 gives 0 and -50 gives 1.
    const Case cases[] = {{0, 11.0, 0}, {0, 0.0, 0}, {0, -0.5, 1}, {0, -10.0, 1}, {0, -50.0, 1}, {1, 5.0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(dis.GetLayerAtElevation(c.column, 0, c.z), c.layer) << c.column << " " << c.z;

    EXPECT_EQ(dis.GetCellTop(1, 0, 0), 12.0);
    EXPECT_EQ(dis.GetCellBottom(ZCell3D(1, 0, 1)), -30.0);
    double top = 0.0, bottom = 0.0, x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
    ASSERT_TRUE(dis.GetCellGeometry(1, 0, 1, top, bottom, x0, x1, y0, y1));
    EXPECT_EQ(QList<double>({top, bottom, x0, x1, y0, y1}), QList<double>({2.0, -30.0, 1.0, 2.0, 0.0, 1.0}));
    EXPECT_FALSE(dis.GetCellGeometry(1, 0, 2, top, bottom, x0, x1, y0, y1));
    EXPECT_EQ(dis.GetLayerThickness(1), (QList<double>{10.0, 32.0}));
    EXPECT_EQ(dis.GetMaximumTop(), 10.0);    // the top of 12 lies in an inactive cell
    EXPECT_EQ(dis.GetMinimumBottom(), -30.0);
    // Cell values are kept between look-ups only until the array's rows are written or deleted;
    // a layer without a row then reads as the default of its working file.
    storeLayerArray(model, "MDT_CellBottom", 1, {-10.0, -40.0});
    EXPECT_EQ(dis.GetCellBottom(1, 0, 1), -40.0);
    ASSERT_TRUE(ModelDataStore::deleteModelData(model.m_id, "ModelData", "MDT_CellBottom", 1, -1, -1));
    EXPECT_EQ(dis.GetCellBottom(1, 0, 1), 0.0);
    EXPECT_EQ(dis.GetCellBottom(1, 0, 0), 2.0);
    storeLayerArray(model, "MDT_CellBottom", 1, {-10.0, -30.0});
    // The field is the kept result itself: a value put there comes back unchanged, which shows
    // that the arrays are not searched again.
    dis.maximumTop = 99.0;
    EXPECT_EQ(dis.GetMaximumTop(), 99.0);
    // Column 1 is inactive in layer 0, so its first active layer is 1.
    EXPECT_EQ(dis.GetTopActiveLayer(1, 0, true), 1);
    EXPECT_EQ(dis.GetTopActiveLayer(0, 0, false), 0);

    EXPECT_EQ(dis.GetNumberOfActiveCells(), 2);
    EXPECT_EQ(dis.GetNumberOfInactiveCells(), 1);
    EXPECT_EQ(dis.GetNumberOfFixedHeadCells(), 1);
    EXPECT_EQ(dis.GetNumberOfFixedHeadCells(1), 1);
    storeLayerArray(model, "MDT_IBOUND", 0, {-1.0, -1.0});
    EXPECT_EQ(dis.GetNumberOfFixedHeadCells(), 1);  // cached until reset
    // Unlike single cell values, the counts do not follow a new IBOUND array until this call.
    // Three of the four cells are negative by then.
    dis.ResetCachedValues();
    EXPECT_EQ(dis.GetNumberOfFixedHeadCells(), 3);
    model.grid().currentLayer = 1;
    model.grid().currentLayerIBOUND = {0.0, 0.0};  // being edited: counted instead of the stored array
    EXPECT_EQ(dis.GetNumberOfInactiveCells(1), 2);
}

TEST_F(DiscretizationTest, TimeQueriesFollowThePeriods)
{
    ZModflowData model;
    model.timeUnit = ModelTime::Days;
    model.m_startDateTime = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    ZModflowDiscretization dis(model.packageParts());
    dis.periods = {period(31.0, 2, true), period(29.5, 1, false)};
    dis.NPER = 2;
    dis.UpdateTimeSteps();

    // 31 days lead to 1 February, and 29.5 more run through the 29 days of February 2020 to noon
    // on 1 March.
    EXPECT_EQ(dis.GetEndDateTime(), QDateTime(QDate(2020, 3, 1), QTime(12, 0)));
    EXPECT_EQ(dis.GetSimulationLength(), 60.5);
    EXPECT_EQ(dis.GetPeriodEndDateTime(0), QDateTime(QDate(2020, 2, 1), QTime(0, 0)));
    EXPECT_EQ(dis.GetTimeStepStartDateTime(0, 1), QDateTime(QDate(2020, 1, 16), QTime(12, 0)));
    // Asking for a period or step that does not exist gives an invalid date, or -1 for lengths and
    // counts.
    EXPECT_FALSE(dis.GetTimeStepEndDateTime(2, 0).isValid());
    EXPECT_EQ(dis.GetTimeStepLength(0, 1), 15.5);
    EXPECT_EQ(dis.GetTimeStepLengthInSeconds(1, 0), 29.5 * 86400.0);
    EXPECT_EQ(dis.GetTimeStepLength(0, 2), -1.0);
    // End times run on across the periods: 15.5, 31, then 31 + 29.5 = 60.5.
    EXPECT_EQ(dis.GetTimeStepEndTimes(), (QList<double>{15.5, 31.0, 60.5}));
    EXPECT_EQ(dis.GetNumberOfTimeSteps(5), -1);
    EXPECT_EQ(dis.GetElapsedTime(1, -1, 1.0), 60.5);
    EXPECT_EQ(dis.GetSimulationTime(QDateTime(QDate(2020, 1, 2), QTime(12, 0))), 1.5);
    EXPECT_EQ(dis.GetDateTime(1.5), QDateTime(QDate(2020, 1, 2), QTime(12, 0)));

    int p = 0;
    int s = 0;
    // One second past the end is enough to be outside, which is told by a period of -2.
    dis.FindTimeStep(dis.GetEndDateTime().addSecs(1), p, s);
    EXPECT_EQ(p, -2);
    dis.FindTimeStep(QDateTime(QDate(2020, 2, 10), QTime(0, 0)), p, s);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(s, 0);

    // The removal hooks rebuild the derived times after the periods changed.
    dis.periods.removeFirst();
    dis.NPER = 1;
    // The period and the count were changed by hand just before, so this call only has to bring
    // the dates up to date. The remaining period now starts at the model's start and ends 29.5
    // days later.
    EXPECT_TRUE(dis.RemovePeriodData(0));
    EXPECT_EQ(dis.periods[0].startDt, model.m_startDateTime);
    EXPECT_EQ(dis.GetEndDateTime(), QDateTime(QDate(2020, 1, 30), QTime(12, 0)));
}

TEST_F(DiscretizationTest, GeographicGridLiesOnTheMercatorMap)
{
    session.coordinateSystemId = 0;
    ZModflowData model;
    // The model gets the session before the discretization is made, so the coordinate system is
    // known when the points are first computed.
    model.sessionLink().setSession(&session);
    model.GridLongitude = 10.0;
    model.GridLatitude = 50.0;
    model.lengthUnit = 0;  // feet: 2 x 2 cells of 1000 ft
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {1000.0, 1000.0}, {1000.0, 1000.0}, 1);

    const QList<ZPoint2D> corners = dis.GetModelCorners(true);
    ASSERT_EQ(corners.size(), 4);
    double x = 0.0;
    double y = 0.0;
    // The expected corner comes from the projection function itself, which returns 0 on success:
    // GridLongitude and GridLatitude place the lower-left corner.
    ASSERT_EQ(geodeticToMercator(50.0, 10.0, "WGE", &x, &y, "WGE"), 0);
    EXPECT_NEAR(corners[3].x, x, 1e-6);
    EXPECT_NEAR(corners[3].y, y, 1e-6);
    // 2000 ft east along the parallel: 609.6 m on the sphere, stretched by 1/cos(50 deg) on the map.
    EXPECT_NEAR(corners[2].x - corners[3].x, 609.6 / std::cos(50.0 * M_PI / 180.0), 0.5);
    ASSERT_EQ(model.Corners.size(), 4);
    EXPECT_GT(model.Corners[0].y, 50.0);  // the corner list is filled in degrees
    EXPECT_NEAR(model.Corners[3].x, 10.0, 1e-12);

    // A point a quarter of the way from the lower-left to the upper-right corner lies in the
    // lower-left cell.
    const ZPoint2D quarter(corners[3].x + (corners[1].x - corners[3].x) / 4.0,
        corners[3].y + (corners[1].y - corners[3].y) / 4.0);
    int column = -1;
    int row = -1;
    // A quarter of the diagonal is the centre of the lower-left of the 2 x 2 cells. Rows count
    // from the top, so that is row 1.
    ASSERT_TRUE(dis.GetColumnRow(quarter.x, quarter.y, column, row));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 1);

    // Four corners given in degrees are converted as they are.
    model.GeoreferencingMethod = 1;
    model.Corners = {ZPoint2D(0.0, 1.0), ZPoint2D(1.0, 1.0), ZPoint2D(1.0, 0.0), ZPoint2D(0.0, 0.0)};
    const QList<ZPoint2D> given = dis.GetModelCorners(true);
    ASSERT_EQ(given.size(), 4);
    EXPECT_NEAR(given[3].x, 0.0, 1e-6);
    // One degree of longitude at the equator is 6378137 * pi / 180 = 111319.49 m, and the extent
    // follows the new corners.
    EXPECT_NEAR(given[1].x, 111319.49, 0.01);
    EXPECT_NEAR(model.m_x2, 111319.49, 0.01);
}

// The grid is given the map's rotation (the model library has no application state): its world
// points are its model points turned by 30 degrees about (5, 5), as the turned map shows them.
TEST_F(DiscretizationTest, WorldNodesFollowTheMapRotationTheModelIsGiven)
{
    // The model holds a pointer to the rotation and no copy, so the rotation is declared first and
    // outlives it.
    const PlaneRotation rotation(30.0, ZPoint2D(5.0, 5.0));
    ZModflowData model;
    model.setMapRotation(&rotation);
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {10.0, 10.0}, {5.0, 5.0, 5.0}, 1);

    const double c = std::cos(M_PI / 6.0);
    const double s = std::sin(M_PI / 6.0);
    // The expected points are worked out independently of PlaneRotation, as a counter-clockwise
    // turn about (5, 5).
    const auto turned = [c, s](const ZPoint2D& p) {
        return ZPoint2D(5.0 + (p.x - 5.0) * c - (p.y - 5.0) * s, 5.0 + (p.x - 5.0) * s + (p.y - 5.0) * c);
    };
    ASSERT_EQ(dis.worldGridNodes.size(), dis.gridNodes.size());
    for (int i = 0; i < dis.gridNodes.size(); ++i) {
        const ZPoint2D expected = turned(dis.gridNodes[i]);
        EXPECT_NEAR(dis.worldGridNodes[i].x, expected.x, 1e-9);
        EXPECT_NEAR(dis.worldGridNodes[i].y, expected.y, 1e-9);
    }
    // Makes sure the turn did something, since the loop only compares points with their expected
    // places.
    EXPECT_NE(dis.worldGridNodes[0], dis.gridNodes[0]);
    double x = 0.0;
    double y = 0.0;
    ASSERT_TRUE(dis.GetCellCenterWorld(1, 2, x, y));
    const ZPoint2D centre = turned(ZPoint2D(15.0, 2.5));
    EXPECT_NEAR(x, centre.x, 1e-9);
    EXPECT_NEAR(y, centre.y, 1e-9);
    // Entry 3 is the lower-left corner, (10, 0) before the turn.
    EXPECT_NEAR(dis.GetCellCornersWorld(1, 2).value(3).x, turned(ZPoint2D(10.0, 0.0)).x, 1e-9);

    // A model given no rotation is not turned: its world points are its model points.
    ZModflowData unturnedModel;
    ZModflowDiscretization unturned(unturnedModel.packageParts());
    shapeGrid(unturned, {10.0, 10.0}, {5.0, 5.0, 5.0}, 1);
    EXPECT_EQ(unturned.worldGridNodes, unturned.gridNodes);
    EXPECT_EQ(unturned.worldCellCenters, unturned.cellCenters);
}

// The nodes and centres are kept while what they are made from stays the same, and made again
// after any change of it, equal to those of a grid made afresh from the same settings.
TEST_F(DiscretizationTest, GridPointsAreMadeAgainForEachChangeOfTheirSource)
{
    PlaneRotation turn;
    ZModflowData model;
    model.setMapRotation(&turn);
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis, {10.0, 10.0}, {5.0, 5.0, 5.0}, 1);
    // The address of the list's data tells whether it was made again: equal values alone could
    // not.
    const ZPoint2D* kept = dis.worldCellCenters.constData();
    dis.UpdateGridPoints();
    EXPECT_EQ(dis.worldCellCenters.constData(), kept) << "the same source keeps its points";

    struct Change
    {
        const char* what;
        std::function<void(ZModflowData&, ZModflowDiscretization&, PlaneRotation&)> apply;
    };
    // The changes add up, as nothing is set back between them. Turning about another centre by the
    // same angle is a case of its own, because comparing angles alone would miss it.
    const Change changes[] = {
        {"corner", [](ZModflowData& m, ZModflowDiscretization&, PlaneRotation&) { m.GridLongitude = 7.0; }},
        {"azimuth", [](ZModflowData& m, ZModflowDiscretization&, PlaneRotation&) { m.GridAzimuth = 60.0; }},
        {"widths", [](ZModflowData&, ZModflowDiscretization& d, PlaneRotation&) {
             // New widths need new edges before the points are asked for again.
             d.DELR = {4.0, 16.0};
             d.UpdateEdgeCoordinates();
         }},
        {"map turn",
         [](ZModflowData&, ZModflowDiscretization&, PlaneRotation& a) { a = PlaneRotation(30.0, ZPoint2D(5.0, 5.0)); }},
        {"turn centre",
         [](ZModflowData&, ZModflowDiscretization&, PlaneRotation& a) { a = PlaneRotation(30.0, ZPoint2D(1.0, 5.0)); }},
        {"map unturned",
         [](ZModflowData&, ZModflowDiscretization&, PlaneRotation& a) { a = PlaneRotation(); }},
        {"columns", [](ZModflowData&, ZModflowDiscretization& d, PlaneRotation&) {
             d.NCOL = 3;
             // Count and widths change together, so that the lists still fit NCOL.
             d.DELR = {4.0, 16.0, 2.0};
             d.UpdateEdgeCoordinates();
         }},
    };
    for (const Change& change : changes) {
        change.apply(model, dis, turn);
        dis.UpdateGridPoints();
        // A model without any earlier points, given the settings reached so far, supplies the
        // expected result. A setting added to the changes above has to be copied here too.
        ZModflowData freshModel;
        freshModel.GridLongitude = model.GridLongitude;
        freshModel.GridAzimuth = model.GridAzimuth;
        freshModel.setMapRotation(&turn);
        ZModflowDiscretization fresh(freshModel.packageParts());
        shapeGrid(fresh, dis.DELR, dis.DELC, 1);
        EXPECT_EQ(dis.gridNodes, fresh.gridNodes) << change.what;
        EXPECT_EQ(dis.worldGridNodes, fresh.worldGridNodes) << change.what;
        EXPECT_EQ(dis.cellCenters, fresh.cellCenters) << change.what;
        EXPECT_EQ(dis.worldCellCenters, fresh.worldCellCenters) << change.what;
        // The size is checked by itself, because two lists that were both empty would also be
        // equal.
        EXPECT_EQ(dis.worldCellCenters.size(), dis.NCOL * dis.NROW) << change.what;
    }
}

}  // namespace
