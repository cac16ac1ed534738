/*
 * Checks how river and drain packages turn intersections of shapes with the grid into boundary
 * cells. Most tests fill a package's cell list, hand it records built by shapeRecord, and read the
 * outcome back through CellInstances. A record reaches its shape's settings through the id, so the
 * fixture stores polygon "p" and polyline "l" in both packages before a test runs. The last
 * argument of the apply calls chooses the mode: -1 replaces the covered cells with new records,
 * while an index changes that one value in cells that already exist.
 */
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "core/values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/RiverDrainProject.h"
#include "core/packages/list/ShapeRecord.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/model/ModelDataStore.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// As a conductance it acts like 0 or a negative number: the covered reach is deleted and no new
// one is made.
constexpr double kNone = ModflowCell::NoValue;

// A 10 x 10 grid of 10 m cells (x 0 to 100, y 0 to 100) in two layers: layer 1 from 10 down to
// 0, layer 2 down to -10; one river and one drain package, each with polygon "p" and polyline "l".
class RiverDrainShapes : public RiverDrainProject
{
protected:
    RiverDrainShapes() : RiverDrainProject(1)
    {
        storeLayer("MDT_CellTop", 0, 10);
        storeLayer("MDT_CellBottom", 0, 0);
        storeLayer("MDT_CellBottom", 1, -10);
        ZPolygon2D polygon;
        polygon.m_id = QStringLiteral("p");
        ZBaseline2D polyline(7);
        polyline.m_id = QStringLiteral("l");
        riv->polygons = {polygon};
        riv->polylines = {polyline};
        drn->polygons = {polygon};
        drn->polylines = {polyline};
    }
    // A void function because a fatal gtest assertion returns from the function it stands in,
    // which a constructor does not allow. The 100 is the number of cells in one layer.
    void storeLayer(const char* name, int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeConstantList(model.m_id, "ModelData", name, layer, -1, -1, 100, value));
    }

};

// Index 34 is row 3, column 4 of the 10 x 10 grid. Conductance is given per unit area, so 0.001 on
// a cell of 10 x 10 becomes 0.1.
TEST_F(RiverDrainShapes, PolygonRecordsReplaceTheReachesOfTheirCells)
{
    struct Case {
        const char* what;
        double conductance;
        bool autoLayer;
        int expectedCells;  // in the covered cell (layer of the case)
        int layer;
        double expectedCond;
    };
    const QList<Case> cases{
        {"per unit area times the cell's area", 0.001, false, 1, 0, 0.1},
        {"no value deletes and adds none", kNone, false, 0, 0, 0},
        {"0 deletes and adds none", 0, false, 0, 0, 0},
        {"a negative value deletes and adds none", -1, false, 0, 0, 0},
        {"auto layer by the riverbed bottom", 0.002, true, 1, 1, 0.2},
    };
    for (const Case& c : cases) {
        riv->polygons[0].AutoLayerNumber = c.autoLayer;
        // The list is set anew for each case because the previous one replaced or deleted reaches.
        // The covered cell has a reach in both layers and its neighbour has one, so a change that
        // spreads too far shows up.
        riv->m_Cells = {reach(0, 3, 4, 1.0, 9), reach(1, 3, 4, 1.0, 9), reach(0, 3, 5, 1.0, 9)};
        // riverbed bottom -5 lies in layer 2
        riv->ApplyPolygonIntersections(3, {shapeRecord(34, "p", {c.conductance, 4, -5, 0.5, 1000, 7.9, 0}, {2.5})}, -1);
        const auto here = riv->CellInstances(c.layer, 3, 4);
        ASSERT_EQ(here.size(), c.expectedCells) << c.what;
        if (c.expectedCells > 0) {
            EXPECT_DOUBLE_EQ(here.at(0).Cond, c.expectedCond) << c.what;
            EXPECT_EQ(here.at(0).m_id, "p");
            EXPECT_EQ(here.at(0).Stage, 4);
            EXPECT_EQ(here.at(0).Rbot, -5);
            EXPECT_EQ(here.at(0).RiverbedSedimentThickness, 0.5);
            EXPECT_EQ(here.at(0).density, 1000);
            // The record gives 7.9; parameter numbers are cut to whole numbers, not rounded.
            EXPECT_EQ(here.at(0).parameterNumber, 7);
            EXPECT_EQ(here.at(0).conc.value(0), 2.5);
        }
        EXPECT_EQ(riv->CellInstances(c.autoLayer ? 0 : 1, 3, 4).size(), 1) << c.what << ": the other layer keeps its reach";
        EXPECT_EQ(riv->CellInstances(0, 3, 5).size(), 1) << c.what;
    }

    // Drains pick the layer by their elevation (value 1), never by the bottom elevation.
    drn->polygons[0].AutoLayerNumber = true;
    // Elevation -5 lies in layer 2 (0 to -10) and the bottom elevation 8 in layer 1 (10 to 0), so
    // the index 1 found below proves which one decided. The conductance is 0.01 x 100 = 1.
    drn->ApplyPolygonIntersections(0, {shapeRecord(0, "p", {0.01, -5, 8, 2})}, -1);
    ASSERT_EQ(drn->CellInstances(1, 0, 0).size(), 1);
    EXPECT_DOUBLE_EQ(drn->CellInstances(1, 0, 0).at(0).Cond, 1.0);
    EXPECT_EQ(drn->CellInstances(1, 0, 0).at(0).DrainBottomElevation, 8);
    EXPECT_EQ(drn->CellInstances(1, 0, 0).at(0).parameterNumber, 2);
    EXPECT_TRUE(session.isChanged());
}

TEST_F(RiverDrainShapes, ShapesThatCoverNothingOrNameNoValueStillStoreThePeriod)
{
    // A thin polygon between the centres of two columns.
    ZPolygon2D thin(QRectF(12, 100, 2, 100), 0.5, 7);
    thin.values = {1, 2, 3, 0, 0, 0, 0};
    // The polygon spans x 12 to 14, while the nearest column centres are at 5 and 15, so no cell
    // counts as covered.
    const QList<cell> covered = ZModflowShapeCells(*project.dis).GetCellsInPolygon(thin);
    EXPECT_TRUE(covered.isEmpty());
    riv->m_Cells = {reach(0, 0, 1, 1.0, 4)};
    riv->ApplyPolygonIntersections(0, covered, -1);
    EXPECT_EQ(riv->m_Cells.size(), 1);
    EXPECT_TRUE(riv->PeriodInUse(0)) << "the period is stored though no cell changed";
    EXPECT_TRUE(riv->isModified());

    riv->m_Cells = {reach(0, 0, 1, 1.0, 4)};
    // The record does hold an entry at index 7, the place of a piece's length for polylines, so it
    // is the index and not a short list that leaves the reach alone. The drain call below does the
    // same with index 4.
    riv->ApplyPolygonIntersections(0, {shapeRecord(1, "p", {9, 9, 9, 9, 9, 9, 9, 9})}, 7);
    drn->m_Cells = {ZModflowDRNCell()};
    drn->m_Cells[0].Cond = 4;
    drn->ApplyPolygonIntersections(0, {shapeRecord(0, "p", {9, 9, 9, 9, 9})}, 4);
    EXPECT_EQ(riv->m_Cells.at(0).Cond, 4) << "index 7 names no river value";
    EXPECT_EQ(drn->m_Cells.at(0).Cond, 4) << "index 4 names no drain value";
    EXPECT_TRUE(drn->PeriodInUse(0));

    // One value changes existing reaches of the current layer only; a conductance of 0 deletes.
    riv->m_Cells = {reach(0, 0, 1, 1.0, 4), reach(1, 0, 1, 1.0, 4), reach(0, 0, 2, 1.0, 4)};
    // Index 1 is the stage. Cell 1 goes from 1 to 6 in layer 0 only; cell 3 has no reach, and its
    // record is too short to hold a stage.
    riv->ApplyPolygonIntersections(0, {shapeRecord(1, "p", {0.5, 6, 0, 0, 0, 0, 0}), shapeRecord(3, "p", {0.5})}, 1);
    EXPECT_EQ(riv->CellInstances(0, 0, 1).at(0).Stage, 6);
    EXPECT_EQ(riv->CellInstances(1, 0, 1).at(0).Stage, 1);
    EXPECT_TRUE(riv->CellInstances(0, 0, 3).isEmpty()) << "one value creates no reach";
    // Index 0 is the conductance, and its 0 removes the reach at cell 2.
    riv->ApplyPolygonIntersections(0, {shapeRecord(2, "p", {0, 6, 0, 0, 0, 0, 0})}, 0);
    EXPECT_TRUE(riv->CellInstances(0, 0, 2).isEmpty());
}

TEST_F(RiverDrainShapes, PolylinePiecesTakeTheirLengthInTheModelsUnit)
{
    model.lengthUnit = 0;  // feet
    session.coordinateSystemId = 0;
    // The piece's length follows the seven river values. 2 per unit length x 100 m, taken in feet,
    // is 2 x 328.084 = 656.168.
    riv->ApplyPolylineIntersections(false, {shapeRecord(5, "l", {2, 1, 0, 0, 0, 0, 0, 100})}, -1);
    session.coordinateSystemId = 1;
    ASSERT_EQ(riv->CellInstances(0, 0, 5).size(), 1);
    EXPECT_DOUBLE_EQ(riv->CellInstances(0, 0, 5).at(0).Cond, 656.1679790026246);

    // The same record without conversion gives 2 x 100 = 200. Reading it at position 0 also shows
    // that the reach of 656.168 did not stay in front of it.
    riv->ApplyPolylineIntersections(true, {shapeRecord(5, "l", {2, 1, 0, 0, 0, 0, 0, 100})}, -1);
    EXPECT_DOUBLE_EQ(riv->CellInstances(0, 0, 5).at(0).Cond, 200) << "Cartesian lengths are in model units";

    drn->ApplyPolylineIntersections(true, {shapeRecord(5, "l", {2, 1, 0, 0})}, -1);
    EXPECT_TRUE(drn->m_Cells.isEmpty()) << "a drain piece without its length adds nothing";
    drn->ApplyPolylineIntersections(true, {shapeRecord(5, "l", {2, 1, 0, 0, 3})}, -1);
    // value(0) yields a default cell if the list is empty, so a missing drain fails the comparison
    // and does not stop the program.
    EXPECT_EQ(drn->CellInstances(0, 0, 5).value(0).Cond, 6);
}

TEST_F(RiverDrainShapes, AVertexInsideACellGivesTwoReachesWhoseLengthsAddUp)
{
    model.lengthUnit = 1;
    ZBaseline2D line(7);
    line.m_id = QStringLiteral("l");
    line.AppendVertex(2, 95);   // in row 0, column 0
    line.AppendVertex(15, 92);  // inside row 0, column 1
    line.AppendVertex(25, 95);  // in column 2
    // Equal values on all vertices keep the conductance per length at 1 along the line, wherever a
    // piece begins or ends.
    for (ZVertex2D& vertex : line.vertices)
        vertex.values = {1, 5, 0, 0, 0, 0, 0};
    const QList<cell> pieces = ZModflowShapeCells(*project.dis).GetCellsAlongPolyline(line);
    riv->ApplyPolylineIntersections(true, pieces, -1);
    // Column 1 runs from x = 10 to 20. The first segment drops 3 over 13, so its last 5 drop
    // 15/13; the second rises 3 over 10, so its first 5 rise 1.5. The two hypotenuses below are
    // these pieces.
    const auto inCell = riv->CellInstances(0, 0, 1);
    ASSERT_EQ(inCell.size(), 2) << "one reach for the piece before the vertex, one for the piece after it";
    // Conductance 1 per unit length: each reach's conductance is its piece's length.
    EXPECT_NEAR(inCell.at(0).Cond + inCell.at(1).Cond, std::hypot(5.0, 15.0 / 13.0) + std::hypot(5.0, 1.5), 1e-9);
    EXPECT_EQ(riv->CellInstances(0, 0, 0).size(), 1);
    EXPECT_EQ(riv->CellInstances(0, 0, 2).size(), 1);
}

}  // namespace
