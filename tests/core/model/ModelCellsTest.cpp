/*
 * Checks how a model numbers its cells and how it tells active, inactive, fixed-head and wettable
 * ones apart. The tests change the discretization of a small grid project directly and put layer
 * arrays into the ModelData table through storeLayer, where the model's cell tests find them. The
 * wetting tests share a fixture in which rewetting is fully set up, and then change one condition
 * at a time. An array has to be stored before the query that depends on it, and IBOUND before
 * LoadCurrentLayerIBOUND.
 */
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using Kind = PackageKind;

const QString kTable = QStringLiteral("ModelData");

// Stores one layer's array with period and species -1, the form for data that depends on neither.
void storeLayer(const ZModflowData& model, const char* name, int layer, const QList<double>& values)
{
    // A failed ASSERT leaves only this helper, so the calling test runs on and its own
    // expectations then fail as well.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, kTable, name, layer, -1, -1, values));
}

}  // namespace

TEST(ModelCells, IndexesOfTenColumnsAndFiveRows)
{
    SmallGridProject project(3);
    ZModflowData& model = *project.model;
    project.dis->NCOL = 10;
    project.dis->NROW = 5;
    // The column runs fastest, then the row, then the layer: index = column + row * 10 + layer *
    // 50, so the first cell of layer 1 is 50.
    EXPECT_EQ(model.grid().GetCellIndex3D(0, 0, 1), 50);
    int column = -1, row = -1, layer = -1;
    // 57 is one full layer of 50 with 7 left over, which is less than a row of 10: column 7, row
    // 0, layer 1.
    model.grid().GetColumnRowLayer(column, row, layer, 57);
    EXPECT_EQ(std::make_tuple(column, row, layer), std::make_tuple(7, 0, 1));
    // The last cell of the grid: 9 + 4 * 10 + 2 * 50 = 149, one less than the 150 cells.
    EXPECT_EQ(model.grid().GetCellIndex3D(9, 4, 2), 149);
    EXPECT_EQ(model.grid().GetCellIndex2D(3, 2), 23);

    // Every cell's index leads back to the cell, in three and in two dimensions.
    for (int l = 0; l < 3; ++l) {
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 10; ++c) {
                model.grid().GetColumnRowLayer(column, row, layer, model.grid().GetCellIndex3D(c, r, l));
                ASSERT_EQ(std::make_tuple(column, row, layer), std::make_tuple(c, r, l));
                model.grid().GetColumnRow(column, row, model.grid().GetCellIndex2D(c, r));
                ASSERT_EQ(std::make_tuple(column, row), std::make_tuple(c, r));
            }
        }
    }

    model.grid().currentColumn = 4;
    model.grid().currentRow = 3;
    model.grid().currentLayer = 2;
    // 4 + 3 * 10 = 34 within the layer; the two layers above add 100 in the three-dimensional
    // index.
    EXPECT_EQ(model.grid().GetCurrentCellIndex2D(), 34);
    EXPECT_EQ(model.grid().GetCurrentCellIndex3D(), 134);

    int ncol = 0, nrow = 0, nlay = 0;
    ASSERT_TRUE(model.grid().GetModelSize(ncol, nrow, nlay));
    EXPECT_EQ(std::make_tuple(ncol, nrow, nlay), std::make_tuple(10, 5, 3));
}

TEST(ModelCells, SizeIsUnknownWithoutDiscretization)
{
    ZModflowData model;
    // Three different non-zero values, so that a failing call which overwrites or swaps its
    // outputs is noticed.
    int ncol = 7, nrow = 8, nlay = 9;
    EXPECT_FALSE(model.grid().GetModelSize(ncol, nrow, nlay));
    EXPECT_EQ(std::make_tuple(ncol, nrow, nlay), std::make_tuple(7, 8, 9));
}

TEST(ModelCells, IboundAnswersTheThreeCellTestsOnEveryLayer)
{
    SmallGridProject project(2);
    ZModflowData& model = *project.model;
    storeLayer(model, "MDT_IBOUND", 0, {1, 0, -1, 2, 0, -3});
    storeLayer(model, "MDT_IBOUND", 1, {0, -1, 1, 1, 1, 0});
    // Layer 0 is current, yet the indexes 6 to 11 asked below lie in layer 1 and must be answered
    // too.
    model.grid().currentLayer = 0;
    model.LoadCurrentLayerIBOUND();
    // The two literals join into 12 characters, one for each cell, split where layer 1 begins.
    // Only the sign of IBOUND counts: 2 is active like 1, and -3 is fixed head like -1.
    const char* expected = "a0fa0f" "0faaa0";  // a active, 0 inactive, f fixed head
    for (int index = 0; index < 12; ++index) {
        const char state = expected[index];
        EXPECT_EQ(model.grid().IsActiveCell(index), state == 'a') << index;
        EXPECT_EQ(model.grid().IsInactiveCell(index), state == '0') << index;
        EXPECT_EQ(model.grid().IsFixedHeadCell(index), state == 'f') << index;
    }
}

namespace {

// Three layers of LAYTYP 0, 1 and -1 (and 3 for BCF's own case), rewetting in use through an
// active wetting package with its stored settings, WETDRY non-zero except in cell 0 of each layer.
class WettableCells : public ::testing::Test
{
protected:
    WettableCells()
    {
        project.dis->IWDFLG = 1;
        project.dis->layers[0].LAYTYP = 0;
        project.dis->layers[1].LAYTYP = 1;
        project.dis->layers[2].LAYTYP = -1;
        project.dis->layers[3].LAYTYP = 3;
        for (int layer = 0; layer < 4; ++layer)
            storeLayer(model, "MDT_WETDRY", layer, {0, 1, -2, 1, 1, 1});
        // EXPECT is used because a constructor cannot return from a failed ASSERT. IsWettableCell
        // needs this row to exist.
        EXPECT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, kTable, "MDT_WETDRY_BasicSettingsXML", "<x/>"));
        // The constructor registers the package with the model, so creating it is enough to put
        // wetting in use.
        wetting = new LeastPackage(model.packageParts(), Kind::Wetting, "Wetting Capability");
    }

    // Whether cell 1 of each layer may wet again.
    QList<bool> wettableLayers() const
    {
        QList<bool> result;
        for (int layer = 0; layer < 4; ++layer)
            result << model.IsWettableCell(model.grid().GetCellIndex3D(1, 0, layer));
        return result;
    }

    // The project must stay declared before the model reference, since members are initialised in
    // the order of their declaration.
    SmallGridProject project{4};
    ZModflowData& model = *project.model;
    LeastPackage* wetting = nullptr;
};

}  // namespace

TEST_F(WettableCells, LayerTypeDecidesByFlowPackage)
{
    model.runSettings().PrimaryFlowPackage = 0;
    // With LPF any LAYTYP other than 0 is wettable here, the negative one of layer 2 included.
    EXPECT_EQ(wettableLayers(), (QList<bool>{false, true, true, true})) << "LPF";
    model.runSettings().PrimaryFlowPackage = 1;
    // Type 2 replaces -1 so that BCF is asked about the types 0, 1, 2 and 3, one in each layer.
    project.dis->layers[2].LAYTYP = 2;
    EXPECT_EQ(wettableLayers(), (QList<bool>{false, true, false, true})) << "BCF: types 1 and 3 only";
    model.runSettings().PrimaryFlowPackage = 2;
    EXPECT_EQ(wettableLayers(), (QList<bool>{false, false, false, false})) << "UPW never";
}

// With THICKSTRT set to 1, a layer of negative LAYTYP is no longer wettable; only layer 2, of type
// -1, changes its answer.
TEST_F(WettableCells, LpfThicknessFromStartingHeadsKeepsNegativeLayersDry)
{
    const QString details = QStringLiteral("<?xml version=\"1.0\"?><ObjectData><Details THICKSTRT=\"%1\"/></ObjectData>");
    model.runSettings().PrimaryFlowPackage = 0;
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, kTable, "ZModflowLPFPackage_SettingsXML",
                                                      details.arg(toBase64Value(1)).toUtf8()));
    EXPECT_EQ(wettableLayers(), (QList<bool>{false, true, false, true}));
    // Written under the same name as before: the next query has to see the new setting and not an
    // answer kept from the first.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, kTable, "ZModflowLPFPackage_SettingsXML",
                                                      details.arg(toBase64Value(0)).toUtf8()));
    EXPECT_EQ(wettableLayers(), (QList<bool>{false, true, true, true}));
}

TEST_F(WettableCells, RewettingMustBeInUseAndTheCellMustHaveWetdry)
{
    model.runSettings().PrimaryFlowPackage = 0;
    const int layer1 = model.grid().GetCellIndex3D(1, 0, 1);
    // Shows that the cell is wettable to begin with; without this the refusals below would prove
    // nothing.
    EXPECT_TRUE(model.IsWettableCell(layer1));
    EXPECT_FALSE(model.IsWettableCell(model.grid().GetCellIndex3D(0, 0, 1))) << "WETDRY 0";
    EXPECT_TRUE(model.IsWettableCell(model.grid().GetCellIndex3D(2, 0, 1))) << "a negative WETDRY is not 0";

    wetting->Active = false;
    EXPECT_FALSE(model.IsWettableCell(layer1)) << "wetting switched off";
    // Each condition is restored before the next is taken away, so that every refusal has a single
    // cause.
    wetting->Active = true;
    project.dis->IWDFLG = 0;
    EXPECT_FALSE(model.IsWettableCell(layer1)) << "IWDFLG off";
    project.dis->IWDFLG = 1;
    delete wetting;
    EXPECT_FALSE(model.IsWettableCell(layer1)) << "no wetting package";
    // Replaces the deleted package, whose pointer is no longer valid, and leaves the missing
    // settings row as the only reason for the last refusal.
    wetting = new LeastPackage(model.packageParts(), Kind::Wetting, "Wetting Capability");
    ASSERT_TRUE(ModelDataStore::deleteModelDataByPrefix(model.m_id, kTable, "MDT_WETDRY_BasicSettingsXML"));
    EXPECT_FALSE(model.IsWettableCell(layer1)) << "wetting settings not stored";
}
