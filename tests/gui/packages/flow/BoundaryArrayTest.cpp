/*
 * Checks how the IBOUND and ICBOUND arrays take polygon values and pass them on to the model's
 * layer buffer and the stored rows. The parameterized test applies a replacing polygon to both
 * arrays, and the others cover adding, restoring and modifying a polygon by its id on IBOUND
 * alone. A test sets the grid's current layer and fills both the array and the buffer before it
 * acts, because the checks compare the two afterwards.
 */
#include "gui/packages/flow/AquiferPropertyFixture.h"
#include "core/model/ModelDataStore.h"

#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/flow/ZModflowIBOUND.h"
#include "core/packages/flow/ZModflowICBOUND.h"
#include "core/shapes/ShapeValues.h"

#include <gtest/gtest.h>

using namespace aquifertest;

namespace {

// A value given to the polygon and the whole number its cells should hold after a replace.
struct Rounding
{
    double polygonValue;
    double cellValue;
};

// Each case runs for IBOUND and for ICBOUND: the array, and the model buffer it keeps.
class BoundaryArray : public AquiferProperty, public ::testing::WithParamInterface<Rounding>
{
protected:
    void SetUp() override
    {
        // The base set-up goes first; layer 1 is then made current to match the layer boundary()
        // marks as loaded.
        AquiferProperty::SetUp();
        model.grid().currentLayer = 1;
    }
    // The array loaded with layer 1 = {1, 1, 1, 1, 1, no value} and a polygon over column 0.
    template <class Boundary>
    std::unique_ptr<Boundary> boundary(double polygonValue)
    {
        auto array = std::make_unique<Boundary>(model.packageParts(), nullptr, "Boundary", "Boundary [-]", -1e9, 1e9);
        array->setCurrentValues({1, 1, 1, 1, 1, ShapeValues::noValue});
        array->setLoadedLayer(1);
        array->polygons = {rectangle(0, 0, 10, 20, 0, polygonValue)};
        // Picks the polygon that ApplyPolygonData works on; ApplyAllPolygonData is used for the
        // ICBOUND half of the test.
        array->setPickedVertex(0);
        return array;
    }
    QList<double> expected(double cellValue) const
    {
        // A layer has two rows of three cells, so column 0 is cells 0 and 3. Cell 5 lies outside
        // the polygon and must keep its no-value marker.
        return {cellValue, 1, 1, cellValue, 1, ShapeValues::noValue};
    }
};

TEST_P(BoundaryArray, AReplaceKeepsWholeValuesAndTheModelBuffer)
{
    const Rounding c = GetParam();
    auto ibound = boundary<ZModflowIBOUND>(c.polygonValue);
    model.grid().currentLayerIBOUND = ibound->currentValues();
    ibound->ApplyPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(ibound->currentValues(), expected(c.cellValue));
    EXPECT_EQ(model.grid().currentLayerIBOUND, expected(c.cellValue));
    // Cell numbers run on through the layers at six cells each: 3 + 6 * 1 = 9 is cell 3 of layer
    // 1, which the polygon covers.
    EXPECT_EQ(model.GetCellValue(3 + 6 * 1, "MDT_IBOUND"), c.cellValue) << "read without a reload";
    EXPECT_EQ(stored("MDT_IBOUND", 1), expected(c.cellValue));

    auto icbound = boundary<ZModflowICBOUND>(c.polygonValue);
    model.grid().currentLayerICBOUND = icbound->currentValues();
    icbound->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(icbound->currentValues(), expected(c.cellValue));
    EXPECT_EQ(model.grid().currentLayerICBOUND, expected(c.cellValue));
    EXPECT_EQ(stored("MDT_ICBOUND", 1), expected(c.cellValue));
}

// A half goes up, also below zero: 2.5 gives 3, -0.5 gives 0 and -1.5 gives -1. Rounding away from
// zero would give -1 and -2 for the last two.
INSTANTIATE_TEST_SUITE_P(HalvesGoUp, BoundaryArray,
                         ::testing::Values(Rounding{2.4, 2}, Rounding{-0.5, 0}, Rounding{2.5, 3}, Rounding{-1.5, -1}));

TEST_F(AquiferProperty, AddingAPolygonToABoundaryLeavesFractionsAndTheBufferAlone)
{
    model.grid().currentLayer = 0;
    ZModflowIBOUND ibound(model.packageParts(), nullptr, "IBOUND", "IBOUND [-]", -1e9, 1e9);
    EXPECT_EQ(ibound.defaultValue(), 1.0);
    EXPECT_FALSE(ibound.isRealValued());
    ibound.setCurrentValues(filled(6, 1.0));
    model.grid().currentLayerIBOUND = filled(6, 1.0);
    ibound.polygons = {rectangle(0, 0, 10, 20, 0, 0.25)};
    ibound.setPickedVertex(0);
    ibound.ApplyPolygonData(ShapeValueApplication::Add);
    // Adding does not round: 1 + 0.25 stays 1.25, and the buffer still holds its whole 1.
    EXPECT_EQ(ibound.currentValues().value(0), 1.25);
    EXPECT_EQ(model.grid().currentLayerIBOUND, filled(6, 1.0));
}

TEST_F(AquiferProperty, RestoringIboundMakesTheModelBufferTheEditedLayer)
{
    model.grid().currentLayer = 0;
    ZModflowIBOUND ibound(model.packageParts(), nullptr, "IBOUND", "IBOUND [-]", -1e9, 1e9);
    ibound.setCurrentValues({1, -1, 0, 1, 1, 1});
    // The buffer starts out different from the array in cells 1 and 2, so the checks pass only if
    // the restore copies the edited values over; cell 1 then reads -1.
    model.grid().currentLayerIBOUND = filled(6, 1.0);
    ibound.RestoreIBOUND();
    EXPECT_EQ(model.grid().currentLayerIBOUND, ibound.currentValues());
    EXPECT_EQ(model.GetCellValue(1, "MDT_IBOUND"), -1.0);
}

TEST_F(AquiferProperty, ModifyingIboundInAPolygonUpdatesRowBufferWorkingFileAndActiveCount)
{
    // All three layers are stored because the active count spans the whole model: 3 layers of 6
    // cells make 18.
    for (int layer = 0; layer < 3; ++layer)
        ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", layer, -1, -1, filled(6, 1.0));
    ASSERT_EQ(project.dis->GetNumberOfActiveCells(), 18);
    model.grid().currentLayer = 1;
    ZModflowIBOUND ibound(model.packageParts(), nullptr, "IBOUND", "IBOUND [-]", -1e9, 1e9);
    ibound.setCurrentValues(filled(6, 1.0));
    model.grid().currentLayerIBOUND = filled(6, 1.0);
    ZPolygon2D column0 = rectangle(0, 0, 10, 20, 0, 0.0);
    // ModifyArray is given this id to find the polygon, so no vertex is picked here.
    column0.m_id = "column 0";
    ibound.polygons = {column0};

    // Period and species 0 are asked for; the array has neither, so its row is the layer's own.
    ibound.ModifyArray("MDT_IBOUND", 0, ShapeValueApplication::Replace, "column 0", 0.0, -1e9, 1e9, 1, 0, 0, true,
                       true);
    const QList<double> expected{0, 1, 1, 0, 1, 1};
    EXPECT_EQ(ibound.currentValues(), expected);
    EXPECT_EQ(stored("MDT_IBOUND", 1), expected);
    // The layer above keeps its ones, so the change reached only the row of the layer asked for.
    EXPECT_EQ(stored("MDT_IBOUND", 0), filled(6, 1.0));
    EXPECT_EQ(model.grid().currentLayerIBOUND, expected);
    EXPECT_EQ(model.GetCellValue(3 + 6 * 1, "MDT_IBOUND"), 0.0);
    // Cells 0 and 3 of layer 1 became 0 and no longer count as active: 18 - 2 = 16.
    EXPECT_EQ(project.dis->GetNumberOfActiveCells(), 16);
    EXPECT_TRUE(ibound.isModified());
}

}  // namespace
