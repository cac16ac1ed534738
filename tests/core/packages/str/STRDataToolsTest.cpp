// The data tools on stream reaches (modify, combine with a stored array, layers by elevation) and
// the grid refinement that splits reaches and numbers every segment's reaches again.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/interaction/NestedProgress.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Runs the tools that change many stream reaches at once on a small model and reads the outcome
// from the package's own list of reaches. The fixture stores the layer elevations, then fills
// m_PeriodData.Reaches with three reaches from toolReach. Each test calls a tool and looks at the
// same list, through slopeOf or directly. Where a tool also works on stored periods, the test
// saves them first with SavePeriodDataXML and reads them back with LoadPeriodDataXML.
ZModflowSTRCell toolReach(int layer, int row, int column, int segment, int number, double slope)
{
    // The constructor takes the column before the row, the reverse of this helper's parameters:
    // toolReach(1, 1, 2, ...) is layer 1, row 1, column 2, counted from 0.
    ZModflowSTRCell reach(layer, column, row);
    reach.segment = segment;
    reach.reach = number;
    reach.slope = slope;
    reach.Cond = 6;
    reach.sBottom = 5;
    reach.inflow = number == 1 ? 10 : 0;
    return reach;
}

// The 3 x 2 grid of two layers (tops 10, bottoms 0 and -10) with a stream package.
class STRDataTools : public ::testing::Test
{
protected:
    STRDataTools()
    {
        storeLayer("MDT_CellTop", 0, 10);
        storeLayer("MDT_CellBottom", 0, 0);
        storeLayer("MDT_CellBottom", 1, -10);
        // The slopes let a range of 0 to 1 tell reach 0 from reach 1, and the layers tell reach 0
        // from reach 2, which has the same slope.
        str->m_PeriodData.Reaches = {toolReach(0, 0, 0, 1, 1, 0.5), toolReach(0, 0, 1, 1, 2, 2),
                                     toolReach(1, 1, 2, 1, 3, 0.5)};
    }
    // ASSERT_TRUE returns from the function it stands in, so it needs a void function and cannot
    // stand in the constructor itself. The 6 is the cell count of a layer, 3 x 2.
    void storeLayer(const char* name, int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeConstantList(model.m_id, "ModelData", name, layer, -1, -1, 6, value));
    }
    double slopeOf(int i) const { return str->m_PeriodData.Reaches.at(i).slope; }

    // Members are built in the order of their declaration: model refers into project and str is
    // built from model, so neither may move above what it uses.
    testsupport::RecordingInteraction interaction;
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowSTRPackage* str = new ZModflowSTRPackage(model.packageParts(), nullptr);  // owned by the model
};

TEST_F(STRDataTools, ModifyDataChangesValuesInRangeLayerAndAreaAndMarksThePackage)
{
    str->setModified(false);
    // Operation 3 multiplies, so slope 0.5 becomes 0.5 x 2 = 1. The range 0 to 1 is tested on the
    // old value, which leaves out slope 2. With the last flag but one false, the reach in layer 1
    // is left alone; the later calls pass true and reach it.
    str->ModifyData("", ZModflowSTRCell::Slope, 3, "ALL", 2, 0, 1, 0, 0, -1, false, false);
    EXPECT_EQ(slopeOf(0), 1.0) << "in range and layer";
    EXPECT_EQ(slopeOf(1), 2.0) << "out of range";
    EXPECT_EQ(slopeOf(2), 0.5) << "another layer";
    EXPECT_TRUE(str->isModified());

    // Operation 0 sets the value, and a conductance of 0 is raised to 1e-20. The area name "all"
    // works in lower case too.
    str->ModifyData("", ZModflowSTRCell::Conductance, 0, "all", 0, -1e300, 1e300, 0, 0, -1, true, false);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(2).Cond, 1e-20) << "conductance stays positive";
    str->ModifyData("", ZModflowSTRCell::ParameterNumber, 0, "all", 12345, -1e300, 1e300, 0, 0, -1, true, false);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(2).parameterNumber, ZModflowSTRPackage::kParameterNumberLimit);
    const QMap<QString, QList<double>> ranges = str->GetValueRangeMap();
    EXPECT_EQ(ranges.value("width"), (QList<double>{1e-20, std::numeric_limits<double>::max(), 1.0}));
    // The lowest double has to be written as the negated max(), because min() is the smallest
    // positive normal value.
    EXPECT_EQ(ranges.value("stage"), (QList<double>{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 1.0}));

    // The rectangle starts at x 0, y 20 and is 10 wide and 20 high, which takes in the reach in
    // column 0 but not the one in column 1. ModifyData finds it by its m_id.
    ZPolygon2D firstColumn(QRectF(0, 20, 10, 20), 1, 1);
    firstColumn.m_id = QStringLiteral("west");
    str->polygons = {firstColumn};
    str->ModifyData("", ZModflowSTRCell::Slope, 1, "west", 1, -100, 100, 0, 0, -1, true, false);
    EXPECT_EQ(slopeOf(0), 2.0);
    EXPECT_EQ(slopeOf(1), 2.0) << "outside the polygon";
    EXPECT_TRUE(interaction.messages.isEmpty());

    str->ModifyData("", ZModflowSTRCell::Slope, 1, "nowhere", 1, -100, 100, 0, 0, -1, true, false);
    EXPECT_EQ(slopeOf(1), 2.0) << "an area that names nothing changes nothing";
    EXPECT_EQ(interaction.messages.size(), 1);
}

TEST_F(STRDataTools, SourceDataCombinesTheCurrentOrEveryLayerAndAMissingSourceChangesNothing)
{
    // The two source layers hold different values, 3 in layer 1 and 7 in layer 0, so a result
    // shows which one was read.
    ASSERT_TRUE(ModelDataStore::writeConstantList(model.m_id, "ModelData", "MDT_Source", 1, -1, -1, 6, 3));
    ASSERT_TRUE(ModelDataStore::writeConstantList(model.m_id, "ModelData", "MDT_Source", 0, -1, -1, 6, 7));
    model.grid().currentLayer = 0;
    // The 1 and 0 after the indices mean add and not layered: source layer 1 is added to the
    // current layer 0, 0.5 + 3 = 3.5. The calls below pass 0 and 1, replace and layered.
    ASSERT_TRUE(str->ApplySourceData("MDT_Source", 1, -1, -1, 1, 0, ZModflowSTRCell::Slope, "ALL", 0));
    EXPECT_EQ(slopeOf(0), 3.5);
    EXPECT_EQ(slopeOf(2), 0.5) << "not layered: the current layer only";

    ASSERT_TRUE(str->ApplySourceData("MDT_Source", 1, -1, -1, 0, 1, ZModflowSTRCell::Slope, "ALL", 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slopeOf(i), 3.0) << "layered from source layer 2: every layer";
    ASSERT_TRUE(str->ApplySourceData("MDT_Source", -1, -1, -1, 0, 1, ZModflowSTRCell::Slope, "ALL", 0));
    EXPECT_EQ(slopeOf(0), 7.0);
    EXPECT_EQ(slopeOf(2), 3.0) << "each layer with its own";
    bool found = false;
    // The test saves nothing itself, so ApplySourceData must have stored the period.
    EXPECT_EQ(str->LoadPeriodDataXML(0, &found).Reaches.value(0).slope, 7.0);

    const QList<ZModflowSTRCell> before = str->m_PeriodData.Reaches;
    EXPECT_FALSE(str->ApplySourceData("MDT_Missing", 1, -1, -1, 0, 1, ZModflowSTRCell::Slope, "ALL", 0));
    EXPECT_EQ(interaction.messages, QStringList{"Failed to read the source data of layer 1 from the database"});
    EXPECT_EQ(str->m_PeriodData.Reaches, before);
}

TEST_F(STRDataTools, LayersFollowTheStreambedBottom)
{
    str->m_PeriodData.Reaches[0].sBottom = -5;  // between the bottoms of layers 1 and 2
    // This reach starts in layer 1 and has to move up, since 5 lies between layer 0's top 10 and
    // bottom 0.
    str->m_PeriodData.Reaches[2].sBottom = 5;
    str->AssignLayersByElevation(false);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(0).Layer, 1);
    // The cell index has to follow the layer: 1 x 6 + 0 x 3 + 0 = 6.
    EXPECT_EQ(str->m_PeriodData.Reaches.at(0).cellindex3D, 6);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(2).Layer, 0);
}

// The pass over every period is reported period by period on the status bar's second bar, which
// shows only for all periods of a model with more than one.
TEST_F(STRDataTools, LayersOfEveryPeriodAreReportedPeriodByPeriod)
{
    struct Recorder : NestedProgress::Display {
        QStringList seen;
        void start(int steps) override { seen << QStringLiteral("start %1").arg(steps); }
        void step(const ProgressStep& step) override
        {
            EXPECT_EQ(step.action, ProgressStep::EachPeriod);
            EXPECT_EQ(step.part, ProgressStep::StressPeriod);
            seen << QStringLiteral("period %1/%2").arg(step.number).arg(step.count);
        }
        void finish() override { seen << QStringLiteral("finish"); }
    } recorder;
    // install returns the display it replaces, and the destructor puts that one back even if an
    // ASSERT leaves the test early. Declared after recorder, it is destroyed first, so no
    // installed pointer outlives the recorder.
    struct Installed {
        NestedProgress::Display* previous;
        ~Installed() { NestedProgress::install(previous); }
    } installed{NestedProgress::install(&recorder)};

    setPeriods(*project.dis, {1, 1, 1});
    ZSTRPeriodData later;
    later.Reaches = {toolReach(0, 1, 1, 2, 1, 1)};
    later.Reaches[0].sBottom = -5;
    ASSERT_TRUE(str->SavePeriodDataXML(2, later, true));
    str->AssignLayersByElevation(true);
    EXPECT_EQ(recorder.seen, QStringList({"start 3", "period 1/3", "period 2/3", "period 3/3", "finish"}));
    bool found = false;
    EXPECT_EQ(str->LoadPeriodDataXML(2, &found).Reaches.value(0).Layer, 1) << "a period that is not the current one";

    recorder.seen.clear();
    str->AssignLayersByElevation(false);
    EXPECT_TRUE(recorder.seen.isEmpty()) << recorder.seen.join("|").toStdString();
}

// A copy into another layer of a period without data of its own stores, under that period, the
// reaches in effect with the target layer's replaced by copies of the source layer's.
TEST_F(STRDataTools, CopyLayerDataReplacesTheTargetLayersReachesInThePeriod)
{
    setPeriods(*project.dis, {1, 1});
    ZSTRPeriodData first;
    first.Reaches = str->m_PeriodData.Reaches;
    first.addSegment(1);
    ASSERT_TRUE(str->SavePeriodDataXML(0, first, true));
    // The shapes belong to layer 0 of period 1; the copy has to bring them to layer 1 of that
    // period along with the reaches.
    const QByteArray shapes("<polylines/>");
    ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", "MDT_STR_polylinesXML", 0, 1, -1, shapes));

    EXPECT_FALSE(str->CopyLayerData(1, -1, 0, 0)) << "a layer onto itself";
    ASSERT_TRUE(str->CopyLayerData(1, -1, 0, 1));
    bool found = false;
    const ZSTRPeriodData copied = str->LoadPeriodDataXML(1, &found);
    ASSERT_TRUE(found);
    QList<QList<int>> places;  // layer, row, column, reach number
    for (const ZModflowSTRCell& reach : copied.Reaches)
        places << QList<int>{reach.Layer, reach.Row, reach.Column, reach.reach};
    // The reach that period 0 has in layer 1, row 1, column 2 is replaced, and the copies keep the
    // row, column and reach number of their source.
    EXPECT_EQ(places, (QList<QList<int>>{{0, 0, 0, 1}, {0, 0, 1, 2}, {1, 0, 0, 1}, {1, 0, 1, 2}}));
    EXPECT_EQ(copied.Reaches.at(3).cellindex3D, 7);
    EXPECT_EQ(str->LoadPeriodDataXML(0, &found).Reaches.size(), 3) << "the period copied from keeps its reaches";
    QByteArray copiedShapes;
    ASSERT_TRUE(ModelDataStore::readByteArray(model.m_id, "ModelData", "MDT_STR_polylinesXML", 1, 1, -1, copiedShapes));
    EXPECT_EQ(copiedShapes, shapes);
    EXPECT_TRUE(str->isModified());
}

TEST_F(STRDataTools, RefinementSplitsConductanceAndNumbersEachSegmentAgain)
{
    EXPECT_EQ(str->RefineColumns({1, 1, 1}), 3);
    EXPECT_EQ(str->m_PeriodData.Reaches.size(), 3) << "the same count changes nothing";

    ZModflowSTRCell other = toolReach(0, 1, 1, 2, 1, 1);
    str->m_PeriodData.Reaches.append(other);
    // Each entry is the number of parts an old column is split into, and the result is the new
    // column count, 1 + 3 + 1 = 5. Both reaches in old column 1 become three, each with a third of
    // the conductance, 6 / 3 = 2.
    EXPECT_EQ(str->RefineColumns({1, 3, 1}), 5);
    const QList<ZModflowSTRCell>& reaches = str->m_PeriodData.Reaches;
    ASSERT_EQ(reaches.size(), 1 + 3 + 1 + 3);
    QMap<int, QList<int>> numbers;
    for (const ZModflowSTRCell& reach : reaches)
        numbers[reach.segment].append(reach.reach);
    EXPECT_EQ(numbers.value(1), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(numbers.value(2), (QList<int>{1, 2, 3}));
    EXPECT_EQ(reaches.at(1).Column, 1);
    EXPECT_EQ(reaches.at(3).Column, 3);
    EXPECT_DOUBLE_EQ(reaches.at(1).Cond, 2.0);
    EXPECT_EQ(reaches.at(4).Column, 4) << "the last old column starts after the three new ones";
    EXPECT_EQ(reaches.at(0).inflow, 10);
    // Only the first reach of segment 1 may keep the flow. Segment 2 started with a flow of its
    // own and is left out.
    for (int i = 1; i < reaches.size(); ++i) {
        if (reaches.at(i).segment == 1) {
            EXPECT_EQ(reaches.at(i).inflow, 0.0);
        }
    }

    // The first layer is split in two and the 0 removes the second, so two layers remain.
    EXPECT_EQ(str->RefineLayers({2, 0}), 2);
    for (const ZModflowSTRCell& reach : str->m_PeriodData.Reaches)
        EXPECT_LT(reach.Layer, 2) << "the second layer's reaches are gone";
}

}  // namespace
