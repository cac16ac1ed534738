/*
 * Checks the contour maps drawn from a model's input arrays: the items in the map tree, their
 * setting tables and the values they hold. SetUp imports a model and stores known arrays in its
 * ModelData table, and the tests make map items from _itemData records under one checked folder.
 * Values are read back from parameter()->Result2D. A map holds on to what it has read, so a test
 * that changes the store must also call one of the item's slots before the new numbers appear.
 */
#include "core/contours/SwtexResultModel.h"
#include "gui/tree/XItem.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XComboBox.h"
#include "gui/contours/XModflowParameterContourItem.h"
#include "gui/contours/XModflowParameterContourSettingTable.h"
#include "gui/contours/XModflowTransientParameterContourItem.h"
#include "core/contours/ZModflowTransientParameterContour.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelDataStore.h"
#include "gui/model/_itemData.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class ParameterMapTest : public ::testing::Test, protected SwtexResultModel
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    void SetUp() override
    {
        ASSERT_TRUE(import());
        tree = std::make_unique<QTreeWidget>();
        mapsFolder = new XItem(tree.get(), "Input Parameter Contours");
        mapsFolder->setCheckState(0, Qt::Checked);
        QList<double> ramp;
        // The 300 values repeat after 15, so an expected value follows from the index: cell 14
        // holds 0.014 and cell 15 is 0 again.
        for (int i = 0; i < 300; ++i)
            ramp << 0.001 * (i % 15);
        // Recharge is areal, so its array is stored under layer -1 and period 0; the sandbox array
        // below belongs to a layer and is stored under layer 0.
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_RCH_RECH", -1, 0, -1, ramp));
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_TRANSIENTSANDBOX1", 0, 0, -1, ramp));
    }
    void TearDown() override
    {
        // The tree goes first because its items were given a plain pointer to the model.
        tree.reset();
        model.reset();
    }
    // The key is the name of the stored array with "Contour" added, as in MDT_HKContour for
    // MDT_HK. An areal entry has no layers, and a per-period entry has values for each stress
    // period.
    static _itemData entry(const char* label, const char* key, int type, bool areal, bool perPeriod)
    {
        _itemData e;
        e.m_qsLabel = label;
        e.m_qsKey = key;
        e.m_DataType = type;
        e.m_bAreal = areal;
        e.m_bPerPeriod = perPeriod;
        return e;
    }

    std::unique_ptr<QTreeWidget> tree;
    XItem* mapsFolder = nullptr;
};

TEST_F(ParameterMapTest, RechargeMapHasNoLayerChoiceInAnyMode)
{
    const _itemData recharge = entry("Recharge flux [L/T]", "MDT_RCH_RECHContour", XEnum::MDT_RCH, true, true);
    auto* item = new XModflowParameterContourItem(nullptr, mapsFolder, recharge, model.get());
    ASSERT_NE(item->parameter(), nullptr);
    EXPECT_TRUE(item->m_bCreated);
    EXPECT_EQ(item->text(0), "Recharge flux [L/T]");
    auto* table = qobject_cast<XModflowParameterContourSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    // The checks below address rows by number (10 period, 11 layer, 12 species, 21 the label
    // heading), so a row added above them shifts these numbers too.
    EXPECT_EQ(table->rowCount(), 38);
    // Only mode 1 leaves the period to the user. Layer and species stay disabled in the three
    // modes, because recharge has neither.
    for (int mode : {0, 1, 2}) {
        table->SyncStateChanged(mode);
        EXPECT_FALSE(table->cellWidget(11, 1)->isEnabled()) << "layer, mode " << mode;
        EXPECT_EQ(table->cellWidget(10, 1)->isEnabled(), mode == 1) << "period, mode " << mode;
        EXPECT_FALSE(table->cellWidget(12, 1)->isEnabled()) << "species, mode " << mode;
    }
    EXPECT_EQ(table->item(11, 0)->toolTip(), "The model parameter is layer-independent.");
    EXPECT_NEAR(item->parameter()->Result2D.value(14), 0.014, 1e-12);

    // Collapsing "Contour Labels" hides its rows; the flag is the map's.
    table->CellClicked(21, 0);
    EXPECT_TRUE(table->isRowHidden(22));
    // Rows 22 and 31 are the two ends checked for the collapsed group.
    EXPECT_TRUE(table->isRowHidden(31));
    EXPECT_FALSE(item->parameter()->ContourLabel_Expanded);
}

TEST_F(ParameterMapTest, TransientSandboxEntriesMakeTheirOwnItems)
{
    XModflowParameterContourItem::registerFactories();  // as the program does at start-up
    const _itemData sandbox =
        entry("Transient Sandbox 1 [-]", "MDT_TransientSandBox1Contour", XEnum::MDT_TransientSandBox1, false, true);
    const _itemData hk = entry("Horizontal Hydraulic Conductivity [L/T]", "MDT_HKContour", XEnum::MDT_HK, false, false);
    struct Case {
        const _itemData* record;
        ModelChildItemKind kind;
        const char* className;
    };
    // Both records go through the same request, so the kind alone selects the factory and with it
    // the class that is made.
    for (const Case& c : {Case{&sandbox, ModelChildItemKind::TransientParameterMap, "XModflowTransientParameterContourItem"},
                          Case{&hk, ModelChildItemKind::ParameterMap, "XModflowParameterContourItem"}}) {
        ModelChildItemRequest request;
        request.parent = mapsFolder;
        request.parameterRecord = c.record;
        // The unique_ptr deletes the item at the end of each pass, while its parent folder still
        // exists.
        std::unique_ptr<XItem> item(modelChildItemFactory(c.kind)(request));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getClassName(), c.className);
    }
    XModflowTransientParameterContourItem item(nullptr, mapsFolder, sandbox, model.get());
    EXPECT_NE(dynamic_cast<ZModflowTransientParameterContour*>(item.parameter()), nullptr);
}

}  // namespace

namespace {

TEST_F(ParameterMapTest, MapRedrawsWhenItsArrayOrReferenceChanged)
{
    QList<double> hk = QVector<double>(300, 2.0).toList();
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_HK", 0, -1, -1, hk));
    const _itemData entryOfHk =
        entry("Horizontal Hydraulic Conductivity [L/T]", "MDT_HKContour", XEnum::MDT_HK, false, false);
    auto* item = new XModflowParameterContourItem(nullptr, mapsFolder, entryOfHk, model.get());
    ASSERT_NE(item->parameter(), nullptr);
    EXPECT_EQ(item->parameter()->Result2D.value(7), 2.0);

    // Only cell 7 differs between the two versions of the array, and writing to the store does not
    // tell the item. The old 2.0 must therefore survive a signal for MDT_VK and give way to 5 on
    // the one for MDT_HK.
    hk[7] = 5;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_HK", 0, -1, -1, hk));
    item->DataChangedSlot("MDT_VK");
    EXPECT_EQ(item->parameter()->Result2D.value(7), 2.0) << "another array: no new read";
    item->DataChangedSlot("MDT_HK");
    EXPECT_EQ(item->parameter()->Result2D.value(7), 5.0);

    // Setting the field directly does not redraw the map, so the test marks the item and updates
    // it by hand.
    item->parameter()->m_Reference = XEnum::MDT_CellTop;
    item->markForRefresh();
    item->updateObject(false);
    const double beforeTopChanged = item->parameter()->Result2D.value(7);
    QList<double> top;
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_CellTop", 0, -1, -1, top));
    // The map shows the value minus its reference. With HK 5 and a top T, cell 7 holds 5 - T;
    // lowering the top by 10 gives 5 - (T - 10), which is 10 more.
    top[7] -= 10;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_CellTop", 0, -1, -1, top));
    // This slot takes the array's type, where DataChangedSlot takes its key. The cell bottom is
    // neither the map's array nor its reference, so the result must stay as it was.
    item->ModelDataEditFinishedSlot(XEnum::MDT_CellBottom);
    EXPECT_EQ(item->parameter()->Result2D.value(7), beforeTopChanged) << "not the reference";
    item->ModelDataEditFinishedSlot(XEnum::MDT_CellTop);
    EXPECT_DOUBLE_EQ(item->parameter()->Result2D.value(7), beforeTopChanged + 10);
}

}  // namespace

namespace {

TEST_F(ParameterMapTest, ReferenceChoiceStoresItsArrayType)
{
    const _itemData recharge = entry("Recharge flux [L/T]", "MDT_RCH_RECHContour", XEnum::MDT_RCH, true, true);
    auto* item = new XModflowParameterContourItem(nullptr, mapsFolder, recharge, model.get());
    ASSERT_NE(item->parameter(), nullptr);
    auto* table = qobject_cast<XModflowParameterContourSettingTable*>(item->settingTable());
    auto* references = qobject_cast<XComboBox*>(table->cellWidget(3, 1));
    // The entry is found by its text, so the test does not depend on the order of the list. What
    // reaches the map is the array's type number, not the index in the combo box.
    references->setCurrentIndex(references->findText("Static Sandbox 2"));
    EXPECT_EQ(item->parameter()->m_Reference, 1021);

    // A number that matches no entry must fall back to "None". A second table is built because the
    // first one already has its selection made.
    item->parameter()->m_Reference = 4711;
    XModflowParameterContourSettingTable unknown(item, nullptr);
    EXPECT_EQ(qobject_cast<XComboBox*>(unknown.cellWidget(3, 1))->currentText(), "None");
}

}  // namespace
