/*
 * Checks bulk edits of river and drain records on a small grid: one value applied through
 * ModifyData, and a stored array applied through ApplySourceData. The fixture gives both packages
 * the same area polygon, and the tests put records straight into m_Cells, run one edit and compare
 * fields. Where stored periods matter, they go through SaveCells and come back through
 * storedCells, so that memory and store are checked apart. Array keys are row * 10 + column, with
 * indexes counted from 0.
 */
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "core/values/ModflowCell.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/RiverDrainProject.h"
#include "core/model/ModelDataStore.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kMissing = ModflowCell::NoValue;

// A 10 x 10 grid of 10 m cells (x and y 0 to 100) in two layers and three stress periods, with a
// river and a drain package; polygon "west" covers columns 0 to 4.
class RiverDrainBulk : public RiverDrainProject
{
protected:
    RiverDrainBulk()
    {
        ZPolygon2D west = rectangle(0, 0, 50, 100, 1, 0);
        west.m_id = QStringLiteral("west");
        riv->polygons = {west};
        drn->polygons = {west};
    }
    // The ASSERT inside ends only this helper, so after a failed write the calling test still runs
    // on without its array.
    void storeArray(const char* name, int layer, const QMap<int, double>& values, double fill = 0.0)
    {
        QList<double> array = QVector<double>(100, fill).toList();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            array[it.key()] = it.value();
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", name, layer, -1, -1, array));
    }
    template <class Package>
    auto storedCells(Package* package, int period, bool& found)
    {
        return package->LoadCells(period, found);
    }

};

TEST_F(RiverDrainBulk, ModifyDataKeepsEachFieldInItsRange)
{
    struct Case {
        bool river;
        int field;
        double value;
        double expected;
    };
    // Passed as both bounds of the ModifyData calls, so a limit seen in a result comes from the
    // field's own rule and not from the caller.
    const double largest = std::numeric_limits<double>::max();
    const QList<Case> cases{
        {true, 0, 0, 1e-20},        // conductance
        {true, 5, 20000, 10000},    // parameter number
        {true, 1, -5, -5},          // stage
        {true, 3, -1, 1e-20},       // sediment thickness
        {false, 2, -3, -3},         // drain bottom elevation
        {false, 0, 0, 1e-20},       // drain conductance
        {false, 3, 12000, 10000},   // drain parameter number
    };
    for (const Case& c : cases) {
        riv->m_Cells = {reach(0, 2, 2, 3, 5, 0.0, 7)};
        drn->m_Cells = {drain(0, 2, 2, 3, 5)};
        // The two pointers have unrelated types for the conditional operator; casting one to the
        // shared base lets the other convert to it.
        ZModflowPackage* package = c.river ? static_cast<ZModflowPackage*>(riv) : drn;
        package->ModifyData(QString(), c.field, 0, QStringLiteral("all"), c.value, -largest, largest, 0, 0, -1, false,
                            false);
        const double result = c.river ? riv->m_Cells.value(0).value(c.field) : drn->m_Cells.value(0).value(c.field);
        EXPECT_EQ(result, c.expected) << (c.river ? "river" : "drain") << " field " << c.field;
    }
}

TEST_F(RiverDrainBulk, ModifyDataOverAllPeriodsSkipsRepeatingPeriodsAndReloadsTheCurrentOne)
{
    const double largest = std::numeric_limits<double>::max();
    // Period 2 gets its own list and period 1 gets none, while the period 0 records exist only in
    // m_Cells when the edit starts. Operation 1 adds, so the stored stage 10 becomes 15 and the
    // one in memory 20 becomes 25.
    ASSERT_TRUE(riv->SaveCells(2, {reach(0, 1, 1, 10, 1)}, true));
    model.grid().currentStressPeriod = 0;
    riv->m_Cells = {reach(0, 1, 1, 20, 1), reach(1, 1, 1, 30, 1)};
    riv->ModifyData(QString(), 1, 1, QStringLiteral("all"), 5, -largest, largest, 0, 0, -1, false, true);
    bool found = false;
    EXPECT_EQ(storedCells(riv, 2, found).value(0).Stage, 15);
    storedCells(riv, 1, found);
    EXPECT_FALSE(found) << "a period repeating another gets no list of its own";
    ASSERT_EQ(riv->m_Cells.size(), 2) << "the current period is loaded again";
    EXPECT_EQ(riv->m_Cells.at(0).Stage, 25);
    EXPECT_EQ(riv->m_Cells.at(1).Stage, 30) << "another layer is left";
    EXPECT_TRUE(session.isChanged());

    // "None (display only)": reached records are shown, nothing is clamped or stored.
    riv->m_Cells = {reach(0, 1, 1, 20, 1e-30)};
    riv->SaveCells(0, riv->m_Cells, true);
    // Conductance 1e-30 lies below the 1e-20 floor, so any clamping would show in the record. The
    // mark is looked up at 1 * 10 + 1 = 11, the reach's cell.
    riv->ModifyData(QString(), 0, 9, QStringLiteral("all"), 0, -largest, largest, 0, 0, -1, false, false);
    EXPECT_EQ(storedCells(riv, 0, found).value(0).Cond, 1e-30);
    EXPECT_EQ(riv->m_Cells.value(0).Cond, 1e-30);
    EXPECT_EQ(riv->lastModifiedMarks().value(11), 1);
}

TEST_F(RiverDrainBulk, SourceArraysChangeFieldsWhereTheyHoldValues)
{
    storeArray("MDT_HK", 0, {{11, kMissing}, {12, 4}}, 2);
    // Operation 3 multiplies: the reach at index 12 gets 9 * 4 = 36. The one in column 7 would
    // become 9 * 2 = 18 if the area were ignored.
    riv->m_Cells = {reach(0, 1, 1, 1, 9), reach(0, 1, 2, 1, 9), reach(0, 1, 7, 1, 9)};
    EXPECT_TRUE(riv->ApplySourceData("MDT_HK", 0, -1, -1, 3, false, 0, QStringLiteral("west"), 0));
    EXPECT_EQ(riv->m_Cells.at(0).Cond, 9) << "the no-value marker leaves the reach";
    EXPECT_EQ(riv->m_Cells.at(1).Cond, 36);
    EXPECT_EQ(riv->m_Cells.at(2).Cond, 9) << "outside the area";

    // A source layer that cannot be read puts the records back as they were and stores nothing.
    riv->m_Cells = {reach(0, 1, 2, 1, 9), reach(1, 1, 2, 1, 9)};
    // The array was stored for layer index 0 alone. The first reach would take stage 4 from index
    // 12, so finding 1 again shows that the whole edit is taken back, not just the failing layer.
    EXPECT_FALSE(riv->ApplySourceData("MDT_HK", -1, -1, -1, 0, true, 1, QStringLiteral("all"), 0));
    EXPECT_EQ(recorder.messages, QStringList{"Failed to read the source data of layer 1 from the database"});
    EXPECT_EQ(riv->m_Cells.at(0).Stage, 1) << "layer 1's change is undone";
    bool found = false;
    const auto stored = storedCells(riv, 0, found);
    ASSERT_EQ(stored.size(), 3) << "the period keeps what the first copy stored";
    EXPECT_EQ(stored.at(1).Cond, 36);
}

TEST_F(RiverDrainBulk, CreateMakesRecordsWhereTheArrayHoldsValuesInsideTheArea)
{
    storeArray("MDT_HK", 0, {{0, 12.5}, {1, kMissing}, {2, 0}, {8, 3}});
    // Operation 9 creates, and field 1 is the drain's elevation. Of the four entries only index 0
    // qualifies; the 3 at index 8 lies in column 8, east of the polygon.
    EXPECT_TRUE(drn->ApplySourceData("MDT_HK", 0, -1, -1, 9, false, 1, QStringLiteral("west"), 0));
    ASSERT_EQ(drn->m_Cells.size(), 1) << "no value, 0 and cells outside the area create nothing";
    const ZModflowDRNCell& created = drn->m_Cells.at(0);
    EXPECT_EQ(created.Elevation, 12.5);
    EXPECT_EQ(created.Cond, 1e-20);
    EXPECT_EQ(created.Condfact, 1.0);
    EXPECT_TRUE(drn->PeriodInUse(0));

    // The value now goes to field 5, the parameter number, which is whole: 12.5 becomes 12. With
    // the area "all", column 8 gets a reach too.
    EXPECT_TRUE(riv->ApplySourceData("MDT_HK", 0, -1, -1, 9, false, 5, QStringLiteral("all"), 0));
    ASSERT_EQ(riv->m_Cells.size(), 2);
    EXPECT_EQ(riv->m_Cells.at(0).parameterNumber, 12);
    EXPECT_EQ(riv->m_Cells.at(1).Column, 8);
    EXPECT_EQ(riv->m_Cells.at(1).Cond, 1e-20);
    EXPECT_EQ(riv->m_Cells.at(1).conc.value(0), kMissing);
}

}  // namespace
