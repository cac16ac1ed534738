/*
 * Arrays are written to the data store and read back through parameter maps, whose results depend
 * on layer, period, reference, mask and Sync. For arrays by period, the stored status of a package
 * or array object decides which periods count as having data, so the tests save it with
 * SetBasicSettingsXML before they ask the map. The grid has six cells in each layer, three columns
 * by two rows.
 */
#include "core/contours/ContourModelParts.h"
#include "core/model/ModelParts.h"
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "core/app/XEnum.h"
#include "core/contours/ZModflowParameterContour.h"
#include "core/contours/ZModflowTransientParameterContour.h"
#include "core/model/StressPeriod.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

#include <gtest/gtest.h>

namespace {

const QString kModelData = QStringLiteral("ModelData");

// The small grid with eight periods of one day, one step each.
class ParameterContourTest : public ::testing::Test, protected SmallGridProject
{
protected:
    ParameterContourTest() : SmallGridProject(2) {}
    void SetUp() override
    {
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        dis->NPER = 8;
        // The old periods are removed first, so that the list ends with exactly the eight that
        // NPER states. The time steps are updated only once all lengths are set.
        dis->periods.clear();
        for (int p = 0; p < 8; ++p) {
            StressPeriod period;
            period.Length = 1;
            dis->periods.append(period);
        }
        dis->UpdateTimeSteps();
    }
    // A layer of -1 is used for areal arrays and a period of -1 for arrays that do not change with
    // time.
    void store(const QString& name, int layer, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kModelData, name, layer, period, -1, values));
    }
    QList<double> shown(ZModflowParameterContour& contour)
    {
        QList<double> values;
        contour.GetLayerValues(values);
        return values;
    }
};

TEST_F(ParameterContourTest, RechargeReadsTheLastPeriodWithData)
{
    auto* rch = new LeastPackage(model->packageParts(), PackageKind::RCH, "Recharge");
    store("MDT_RCH_RECH", -1, 0, {1, 1, 1, 1, 1, 1});
    store("MDT_RCH_RECH", -1, 3, {3, 3, 3, 3, 3, 3});
    store("MDT_RCH_RECH", -1, 7, {7, 7, 7, 7, 7, 7});
    struct Case {
        QList<int> periodsWithData;
        QList<double> expected;
    };
    // The map stands at period 5. With data noted for 0 and 3 it takes period 3; with only 7 noted
    // nothing lies at or before 5 and it shows 0, although arrays for 0 and 3 are still stored.
    const Case cases[] = {{{0, 3}, {3, 3, 3, 3, 3, 3}}, {{7}, {0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        // Drops the notes of the previous case, which would otherwise count as periods with data
        // here too.
        rch->setPeriodDataStatus({});
        for (int p : c.periodsWithData)
            rch->setPeriodStatusNote(p, StatusNote());
        ASSERT_TRUE(rch->SetBasicSettingsXML());
        rch->setPeriodDataStatus({});  // the map reads the stored status
        ZModflowParameterContour recharge(ContourModelParts::of(model.get()), &model->packageSet(), model.get(), nullptr,
                                          "MDT_RCH_RECHContour", XEnum::MDT_RCH);
        // Goes with the arrays stored above under layer -1 rather than under a layer of the grid.
        recharge.is2D = true;
        recharge.isTimeDependent = true;
        recharge.stressPeriod = 5;
        EXPECT_EQ(shown(recharge), c.expected) << c.periodsWithData.first();
    }
}

// The maps of the areal packages' arrays belong to the package of their key; no other map does.
TEST(ParameterContourOwnerTest, AnArealArraysMapBelongsToThePackageOfItsKey)
{
    const std::pair<int, int> owners[] = {
        {XEnum::MDT_RCH_RECHContour, XEnum::MDT_RCH},     {XEnum::MDT_EVT_RATEContour, XEnum::MDT_EVT},
        {XEnum::MDT_EVT_SURFACEContour, XEnum::MDT_EVT},  {XEnum::MDT_EVT_DEPTHContour, XEnum::MDT_EVT},
        {XEnum::MDT_ETS_RATEContour, XEnum::MDT_ETS},     {XEnum::MDT_ETS_SURFACEContour, XEnum::MDT_ETS},
        {XEnum::MDT_ETS_DEPTHContour, XEnum::MDT_ETS},    {XEnum::MDT_HKContour, 0},
        {XEnum::MDT_MT3DSSM_RCHContour, 0},               {XEnum::MDT_MT3DSSM_EVTContour, 0},
        {XEnum::MDT_SWI2_ZETAContour, 0},                 {XEnum::MDT_RCHContour, 0},
    };
    // An owner of 0 means that the map belongs to no areal package.
    for (const auto& [contour, owner] : owners)
        EXPECT_EQ(ZModflowParameterContour::arealOwnerOf(modelDataTypeName(contour)), owner)
            << modelDataTypeName(contour).toStdString();
    EXPECT_EQ(ZModflowParameterContour::arealOwnerOf(QStringLiteral("MDT_RCH_RECH")), 0) << "an array, not its map";
}

TEST_F(ParameterContourTest, ReferenceInactiveCellsAndLockedValues)
{
    store("MDT_HK", 0, -1, {1, 2, 3, 4, -1e20, 6});
    store("MDT_CellTop", 0, -1, {10, 10, 10, 10, 10, -1e20});
    store("MDT_IBOUND", 0, -1, {1, 0, -1, 1, 1, 1});
    ZModflowParameterContour hk(ContourModelParts::of(model.get()), &model->packageSet(), model.get(), nullptr, "MDT_HKContour",
                                XEnum::MDT_HK);
    hk.layer = 0;
    hk.m_Reference = XEnum::MDT_CellTop;
    hk.InvertReference = true;
    hk.IgnoreInactiveCells = true;
    const double none = ZModflowContour::kNoCellValue;
    // Inverted, each cell is top minus conductivity: 10 - 1 = 9, 10 - 3 = 7, 10 - 4 = 6. The
    // second cell is blank because its IBOUND is 0, while the -1 of the third still counts as
    // active. The last two are blank because one of their two operands has no value.
    EXPECT_EQ(shown(hk), QList<double>({9, none, 7, 6, none, none}));
    EXPECT_EQ(hk.Result2D[1], 8) << "the mask is the display's only";

    // A shorter IBOUND masks nothing.
    store("MDT_IBOUND", 0, -1, {0, 0});
    EXPECT_EQ(shown(hk), QList<double>({9, 8, 7, 6, none, none}));

    hk.Sync = 0;
    store("MDT_HK", 0, -1, {5, 5, 5, 5, 5, 5});
    EXPECT_EQ(shown(hk)[0], 9) << "locked: no new read";
    hk.Sync = 2;
    // Unlocked, the map reads the new array: 10 - 5 = 5.
    EXPECT_EQ(shown(hk)[0], 5);
}

TEST_F(ParameterContourTest, CellValueOfAnotherLayerAndOutsideTheGrid)
{
    store("MDT_HK", 1, -1, {11, 12, 13, 14, 15, 16});
    store("MDT_CellTop", 1, -1, {1, 1, 1, 1, 1, 1});
    ZModflowParameterContour hk(ContourModelParts::of(model.get()), &model->packageSet(), model.get(), nullptr, "MDT_HKContour",
                                XEnum::MDT_HK);
    hk.layer = 0;
    hk.m_Reference = XEnum::MDT_CellTop;
    // The cell index alone picks the layer, whatever layer the map shows. Index 10 is the fifth
    // cell of the second layer, where 15 less the top of 1 gives 14.
    EXPECT_EQ(hk.GetCellValue(6 + 4), 14);  // layer 2, row 2, column 2
    EXPECT_EQ(hk.GetCellValue(0), ZModflowContour::kNoValue) << "layer 1 holds no array";
}

// Each array holds at the end of its period and values between are linear in time: halfway from 2
// to 6 is 2 + 4 / 2 = 4.
TEST_F(ParameterContourTest, TransientSandboxInterpolatesBetweenPeriodsWithData)
{
    const QString name = modelDataTypeName(XEnum::MDT_TransientSandBox1);
    store(name, 0, 2, {2, 2, 2, 2, 2, 2});
    store(name, 0, 4, {6, 6, 6, 6, 6, 6});
    ZModflowTransientParameterContour sandbox(ContourModelParts::of(model.get()), &model->packageSet(), model.get(), nullptr,
                                              name + "Contour", XEnum::MDT_TransientSandBox1);
    {
        // The sandbox's array object keeps which periods hold data.
        ZModflowAquiferProperty array(XEnum::MDT_TransientSandBox1, model->packageParts(), nullptr, "", "", 0.0, 1, -1e30, 1e30,
                                      "", true);
        // The notes reach the map only through the saved settings, since this object is gone by
        // the time the map reads.
        array.setPeriodDataStatus({});
        array.setPeriodStatusNote(2, StatusNote());
        array.setPeriodStatusNote(4, StatusNote());
        ASSERT_TRUE(array.SetBasicSettingsXML());
    }
    sandbox.isTimeDependent = true;
    sandbox.layer = 0;
    struct Case {
        int period;
        QDateTime now;
        double expected;
    };
    const QDateTime end2 = dis->GetTimeStepEndDateTime(2, 0), end4 = dis->GetTimeStepEndDateTime(4, 0);
    const Case cases[] = {
        {3, end2.addSecs(end2.secsTo(end4) / 2), 4},  // halfway: the mean
        {2, end2, 2},                                  // at the end of period 2: its array
        {6, dis->GetTimeStepEndDateTime(6, 0), 6},     // nothing after: the earlier array
    };
    for (const Case& c : cases) {
        sandbox.stressPeriod = c.period;
        // The date is set on the model, not on the map, and must fit the period set above: it
        // gives the position between the two arrays.
        model->m_currentDateTime = c.now;
        // The arrays are uniform, so one cell speaks for all six.
        EXPECT_EQ(shown(sandbox)[3], c.expected) << c.period;
    }
}

}  // namespace
