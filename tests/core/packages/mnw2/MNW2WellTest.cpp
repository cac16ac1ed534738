/*
 * Checks how multi-node wells find their top node, their pump cell and the pumping in effect, and
 * that their stored form can be read back. Tests of bare records build an MNW2Well and question it
 * directly. Tests that need layers share a fixture that first stores the cell tops and bottoms and
 * then hands the model's grid to GetTopNode, IsInCell and GetPumpCell. The last two tests go
 * through XDataStream: one writes and reads a current record, the other reads a version 1.0 record
 * put together field by field.
 */
#include "core/packages/mnw2/MNW2Well.h"

#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/mnw2/MNW2TestRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"

#include <gtest/gtest.h>

#include <QVector>

// The 3 x 2 grid of five 10-m layers: layer k spans 50 - 10k down to 40 - 10k.
class MNW2WellQueries : public ::testing::Test
{
protected:
    // The elevations must be stored before a query runs, as the screen tests compare them with the
    // ends of the screen. Layer 0 spans 50 to 40 and layer 4 spans 10 to 0.
    MNW2WellQueries() : project(5)
    {
        for (int layer = 0; layer < 5; ++layer) {
            store("MDT_CellTop", layer, 50.0 - 10.0 * layer);
            store("MDT_CellBottom", layer, 40.0 - 10.0 * layer);
        }
    }
    // A separate void function because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow. One call fills all 6 cells (3 columns by 2 rows) of a layer with
    // the same value.
    void store(const char* array, int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(project.model->m_id, "ModelData", array, layer, -1, -1,
            QVector<double>(6, value).toList()));
    }
    // NodeType stays at its default, ScreenInterval, so the elevations decide the layers reached;
    // the 4 given to nodeAt must not show up as the top layer.
    MNW2Well screenWell(double ztop, double zbotm)
    {
        MNW2Well well;
        well.Nodes.append(nodeAt(4, 1, 2, ztop, zbotm));
        return well;
    }

    // Declared before grid, whose initializer reads it: members are initialized in the order of
    // their declaration.
    SmallGridProject project;
    const ModelGrid* grid = &project.model->grid();
};

TEST(MNW2Records, NewRecordsHoldTheirDefaultsAndCopiesAreDeep)
{
    MNW2Well well;
    EXPECT_EQ(well.WellID, "Well_1");
    EXPECT_EQ(well.GUID.size(), 22);
    // Two new wells must not share a key, so a temporary one is compared with the first.
    EXPECT_NE(MNW2Well().GUID, well.GUID);
    EXPECT_EQ(well.NodeType, MNW2Well::ScreenInterval);
    EXPECT_EQ(well.LossTypeText(), "NONE");
    EXPECT_EQ(well.Pumploc, MNW2Well::PumpAtTopNode);
    EXPECT_EQ(well.HWtol, 0.01);

    well.Nodes.append(nodeAt(1, 0, 0));
    well.ReservedFlag = true;
    MNW2Well copy = well;
    // Writing through the copy must detach its node list; layer 1 in the first well shows that the
    // two no longer share it.
    copy.Nodes[0].Layer = 3;
    EXPECT_EQ(well.Nodes[0].Layer, 1);
    EXPECT_TRUE(copy.ReservedFlag);
}

TEST(MNW2Records, PumpingInEffectPerPeriod)
{
    MNW2Well well;
    // Starts as true so that the false expected below has to come from GetPumping itself.
    bool found = true;
    const MNW2Pumping none = well.GetPumping(3, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(none.QDes, 0.0);
    EXPECT_EQ(none.CapMult, 0.0);
    EXPECT_EQ(none.Qfrcmn, 0.01);
    EXPECT_EQ(none.Qfrcmx, 0.05);
    EXPECT_EQ(none.Conc, QVector<double>(100, 0.0).toList());

    // The records are out of period order and period 8 stands twice. The one in effect has the
    // latest period not after the one asked for: period 4 gives the record of 2, period 7 that of
    // 5. Of the two for period 8 the later in the list wins, with rate 2.0.
    well.Pumping = {pumpingFrom(5, -20.0), pumpingFrom(2, -10.0), pumpingFrom(8, 1.0), pumpingFrom(8, 2.0)};
    struct Case { int period; bool found; double rate; };
    const Case cases[] = {{0, false, 0.0}, {1, false, 0.0}, {2, true, -10.0}, {4, true, -10.0},
        {5, true, -20.0}, {7, true, -20.0}, {8, true, 2.0}, {50, true, 2.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(well.GetPumping(c.period, found).QDes, c.rate) << c.period;
        EXPECT_EQ(found, c.found) << c.period;
    }
}

TEST(MNW2Records, LossTypeTextsBothWays)
{
    struct Case { const char* text; int type; };
    // Letter case is ignored, and a text that names no loss type gives 0, as NONE does.
    const Case cases[] = {{"THIEM", 1}, {"skin", 2}, {"General", 3}, {"specifycwc", 4}, {"SPECIFYcwc", 4},
        {"NONE", 0}, {"other", 0}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MNW2Well::LossTypeFromText(c.text), c.type) << c.text;
    MNW2Well well;
    for (int type = 0; type <= 4; ++type) {
        well.LossType = type;
        EXPECT_EQ(MNW2Well::LossTypeFromText(well.LossTypeText()), type);
    }
    // A number outside 0 to 4 has no text of its own and falls back to NONE.
    well.LossType = 9;
    EXPECT_EQ(well.LossTypeText(), "NONE");
}

TEST_F(MNW2WellQueries, TopNodeOfNodeWellsIsTheFirstOfTheHighestLayer)
{
    MNW2Well well;
    well.NodeType = MNW2Well::ByNode;
    // Two nodes share layer 1, the highest here; column 1 in the result tells that the first of
    // them was taken, not the one in column 2.
    well.Nodes = {nodeAt(3, 0, 0), nodeAt(1, 0, 1), nodeAt(1, 1, 2)};
    bool found = false;
    const MNW2Node top = well.GetTopNode(grid, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(top.Layer, 1);
    EXPECT_EQ(top.Column, 1);
    EXPECT_TRUE(well.IsInCell(grid, 1, 1, 2));
    EXPECT_FALSE(well.IsInCell(grid, 2, 1, 2));

    const ModflowCell pump = well.GetPumpCell(grid, found);
    EXPECT_TRUE(found);
    // The 3D index is column + 3 * row + 6 * layer, here 1 + 0 + 6 = 7. The default pump location
    // is the top node, so this is the cell of the node found above.
    EXPECT_EQ(pump.cellindex3D, 1 + 3 * 0 + 6 * 1);
}

TEST_F(MNW2WellQueries, ScreensFindTheHighestLayerTheyOverlap)
{
    bool found = false;
    // The top at 29 lies in layer 2 (30 to 20) and the bottom at 5 in layer 4 (10 to 0).
    const MNW2Node top = screenWell(29.0, 5.0).GetTopNode(grid, found);  // layers 2 to 4
    EXPECT_TRUE(found);
    EXPECT_EQ(top.Layer, 2);
    EXPECT_TRUE(screenWell(29.0, 5.0).IsInCell(grid, 4, 1, 2));
    EXPECT_FALSE(screenWell(29.0, 5.0).IsInCell(grid, 1, 1, 2));

    struct Case { double ztop, zbotm; };
    // Touching is not overlapping: 50 is the top of layer 0, 0 the bottom of layer 4, and the last
    // screen has no length on the face between layers 1 and 2.
    const Case untouched[] = {{70.0, 50.0}, {0.0, -5.0}, {30.0, 30.0}};  // above, below, on a face
    for (const Case& c : untouched) {
        const MNW2Well well = screenWell(c.ztop, c.zbotm);
        well.GetTopNode(grid, found);
        EXPECT_FALSE(found) << c.ztop;
        for (int layer = 0; layer < 5; ++layer)
            EXPECT_FALSE(well.IsInCell(grid, layer, 1, 2)) << c.ztop << " " << layer;
    }
}

// A well of a package made without a model: its nodes keep their own layers, a screen reaches none.
TEST_F(MNW2WellQueries, WithoutAGridOnlyNodeWellsReachALayer)
{
    // Set to true so that the missing grid has to turn it off.
    bool found = true;
    const MNW2Well screen = screenWell(29.0, 5.0);
    screen.GetTopNode(nullptr, found);
    EXPECT_FALSE(found);
    EXPECT_FALSE(screen.IsInCell(nullptr, 2, 1, 2));

    MNW2Well nodes;
    nodes.NodeType = MNW2Well::ByNode;
    nodes.Nodes = {nodeAt(3, 0, 0), nodeAt(1, 1, 2)};
    const MNW2Node top = nodes.GetTopNode(nullptr, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(top.Layer, 1);
    EXPECT_TRUE(nodes.IsInCell(nullptr, 1, 1, 2));
}

TEST_F(MNW2WellQueries, PumpCellByLayerByElevationAndFallback)
{
    // The screen starts in layer 0 (50 to 40), which makes that the top node's layer for the
    // fallback further down.
    MNW2Well well = screenWell(45.0, 5.0);
    bool found = false;
    well.Pumploc = MNW2Well::PumpByLayer;
    well.PUMPLAY = 3;
    well.PUMPROW = 0;
    well.PUMPCOL = 1;
    ModflowCell cell = well.GetPumpCell(grid, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(cell.cellindex2D, 1);
    // Column 1 + 3 * row 0 + 6 * layer 3 = 19.
    EXPECT_EQ(cell.cellindex3D, 1 + 18);

    well.Pumploc = MNW2Well::PumpByElevation;
    // Layer 2 spans 30 to 20 and so holds 25.
    well.Zpump = 25.0;
    EXPECT_EQ(well.GetPumpCell(grid, found).Layer, 2);
    well.Zpump = 30.0;  // on a layer boundary: the top node's cell
    cell = well.GetPumpCell(grid, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(cell.Layer, 0);
    EXPECT_EQ(cell.Row, 1);
    EXPECT_EQ(cell.Column, 2);

    // Zpump still lies on the boundary, and with no node left there is no top node to fall back
    // on.
    well.Nodes.clear();
    cell = well.GetPumpCell(grid, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(cell.Layer, 0);
}

TEST(MNW2Records, StoredFormKeepsEveryStoredFieldAndUpgradesOlderVersions)
{
    MNW2Well well;
    well.WellID = "W-7";
    well.NodeType = MNW2Well::ByNode;
    well.LossType = 3;
    well.Qlimit = 1;
    well.Pumpcap = 1;
    well.Pumploc = 2;
    well.PUMPCOL = 4;
    well.Zpump = 12.3456;
    well.HWtol = 0.5;
    well.Active = 0;
    well.ReservedText = "kept";
    well.ReservedFlag = true;
    well.Nodes = {nodeAt(2, 1, 1), nodeAt(3, 1, 1)};
    // One node has an Order and the other none, to tell a kept value from one filled in on the way
    // through the stream.
    well.Nodes[0].Order = 5;
    well.Nodes[1].PP = 0.25;
    MNW2Pumping p = pumpingFrom(3, -1.5);
    p.ReservedInt = 0;
    p.QCut = -1;
    p.Conc = {1.0, 2.0};
    well.Pumping = {p};
    well.PumpCurve = {{1.0, 2.0}, {3.0, 4.0}};

    QByteArray bytes;
    {
        // The inner block ends the writing stream before the bytes are read.
        XDataStream out(&bytes, QIODevice::WriteOnly);
        out << QList<MNW2Well>{well};
    }
    XDataStream in(bytes);
    QList<MNW2Well> read;
    in >> read;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    ASSERT_EQ(read.size(), 1);
    const MNW2Well& back = read[0];
    EXPECT_EQ(back.WellID, "W-7");
    EXPECT_EQ(back.GUID, well.GUID);
    EXPECT_EQ(back.LossType, 3);
    EXPECT_EQ(back.Qlimit, 1);
    EXPECT_EQ(back.PUMPCOL, 4);
    EXPECT_EQ(back.Zpump, 12.3456);
    EXPECT_EQ(back.HWtol, 0.5);
    EXPECT_EQ(back.Active, 0);
    EXPECT_EQ(back.ReservedText, "kept");
    // The flag was set to true above but is not part of the stored form, so it comes back as
    // false.
    EXPECT_FALSE(back.ReservedFlag);
    ASSERT_EQ(back.Nodes.size(), 2);
    EXPECT_EQ(back.Nodes[0].Order, 5);
    EXPECT_EQ(back.Nodes[1].Order, 2);  // unset Order of a node well: its 1-based place
    EXPECT_EQ(back.Nodes[1].PP, 0.25);
    ASSERT_EQ(back.Pumping.size(), 1);
    EXPECT_EQ(back.Pumping[0].Period, 3);
    EXPECT_EQ(back.Pumping[0].ReservedInt, 0);
    EXPECT_EQ(back.Pumping[0].QCut, -1);
    EXPECT_EQ(back.Pumping[0].Conc, (QList<double>{1.0, 2.0}));
    EXPECT_EQ(back.PumpCurve, well.PumpCurve);
}

TEST(MNW2Records, VersionOneRecordsLackOrderAndActive)
{
    QByteArray bytes;
    {
        XDataStream out(&bytes, QIODevice::WriteOnly);
        // The fields must follow the order of the stored record exactly, with integers of 32 bits;
        // one too many or too few would shift everything read after it.
        out << 1.0 << QString("Old") << QString("key");
        for (int i = 0; i < 9; ++i)
            out << qint32(i == 0 ? 1 : 0);  // screen interval
        for (int i = 0; i < 5; ++i)
            out << 0.0;
        out << QString() << quint32(1);
        out << 1.0 << qint32(2) << qint32(1) << qint32(0);  // a version 1.0 node
        for (int i = 0; i < 10; ++i)
            out << double(i);
        out << quint32(0) << quint32(0);
    }
    XDataStream in(bytes);
    MNW2Well well;
    in >> well;
    ASSERT_EQ(in.status(), QDataStream::Ok);
    // Nothing may be left over: the two zero counts are the end of the record.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(well.WellID, "Old");
    EXPECT_EQ(well.Active, 1);
    ASSERT_EQ(well.Nodes.size(), 1);
    // A screen well's node keeps -1, whereas the node well of the test above had its place filled
    // in.
    EXPECT_EQ(well.Nodes[0].Order, -1);
    // The node was written as version 1.0 and carries 1.1 once read.
    EXPECT_EQ(well.Nodes[0].DataVersion, 1.1);
    // The ten numbers are 0 to 9 and PP takes the last.
    EXPECT_EQ(well.Nodes[0].PP, 9.0);
}
