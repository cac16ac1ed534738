// The transport arrays follow a refinement of the grid: per-layer, per-species and per-period
// sink/source arrays, and nothing is made for an array without rows.
#include "core/app/XEnum.h"
#include "core/interaction/ProgressSteps.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ZModflowPackage.h"
#include "core/transport/TransportTestProject.h"

#include <gtest/gtest.h>

namespace {

// Refines a grid of two columns into four and checks that stored transport arrays follow, each new
// cell taking the value of the cell it was cut from. The progress object counts the calls of
// advance(), which must agree with what refineStepCount() announced beforehand. Rows are stored
// first, then the grid is refined, then the same rows are read again.
class CountingProgress : public ProgressSteps
{
public:
    void advance() override { ++steps; }
    int steps = 0;
};

class Mt3dRefinementTest : public ::testing::Test, public TransportTestProject
{
protected:
    std::unique_ptr<ZModflowData> model = makeModel("r1", 2, 1, 1, 2);
    // Initialised from model, so it has to be declared after it.
    ZMt3dData& transport = *model->GetMt3dData();
    // Each of the two columns is split in two; the one row and one layer stay whole.
    const QList<int> twoColumnsEach{2, 2};
    const QList<int> one{1};
};

TEST_F(Mt3dRefinementTest, WithoutTransportRowsOnlyThePerLayerTypesAreVisited)
{
    EXPECT_EQ(transport.refineStepCount(), 2);
    CountingProgress progress;
    transport.refineGrid(twoColumnsEach, one, one, &progress);
    EXPECT_EQ(progress.steps, 2);
}

TEST_F(Mt3dRefinementTest, EverySpeciesAndPeriodIsRefinedWhereRowsExist)
{
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, {1.0, 2.0}));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 1, {3.0, 4.0}));
    {
        // A recharge concentration as its editor stores it: period 2, species 1, with the
        // period's status in the array's settings.
        auto recharge = model->makeCellArray(XEnum::MDT_MT3DSSM_RCH);
        ASSERT_NE(recharge, nullptr);
        recharge->setPeriodDependent(true);
        recharge->setSpeciesDependent(true);
        recharge->setTwoDimensional(true);
        recharge->setCurrentValues({5.0, 6.0});
        ASSERT_NE(recharge->layerData(), nullptr);
        // The layer is the middle argument here, while readStoredReals below takes it first.
        ASSERT_TRUE(recharge->layerData()->SaveData(1, -1, 1));
        ASSERT_TRUE(recharge->SetBasicSettingsXML());
    }
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, {7.0, 8.0}));
    // The two fixed steps for the per-layer types, two for the species with a starting
    // concentration and one for the recharge row. The MDT_MT3DDSP_AL row adds none of its own.
    EXPECT_EQ(transport.refineStepCount(), 2 + 2 + 1);
    CountingProgress progress;
    transport.refineGrid(twoColumnsEach, one, one, &progress);
    EXPECT_EQ(progress.steps, 2 + 2 + 1);

    QList<double> values;
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DSCONC", 0, -1, 0, values));
    EXPECT_EQ(values, (QList<double>{1.0, 1.0, 2.0, 2.0}));
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DSCONC", 0, -1, 1, values));
    EXPECT_EQ(values, (QList<double>{3.0, 3.0, 4.0, 4.0}));
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DSSM_RCH", -1, 1, 1, values)) << "a 2-D array keeps layer -1";
    EXPECT_EQ(values, (QList<double>{5.0, 5.0, 6.0, 6.0}));
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, values));
    EXPECT_EQ(values, (QList<double>{7.0, 7.0, 8.0, 8.0}));
}

}  // namespace
