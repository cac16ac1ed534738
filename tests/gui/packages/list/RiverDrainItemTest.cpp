// The river and drain nodes of the package tree: bound to the model's package, settings edited
// through their tables, an inactive stored package shown disabled.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/packages/drn/XModflowModelDRNItem.h"
#include "gui/packages/drn/XModflowModelDRNSettingTable.h"
#include "gui/packages/drt/XModflowModelDRTItem.h"
#include "gui/packages/drt/XModflowModelDRTSettingTable.h"
#include "gui/packages/riv/XModflowModelRIVItem.h"
#include "gui/packages/riv/XModflowModelRIVSettingTable.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"

#include <gtest/gtest.h>

namespace {

// Adds nothing to MainWindowProject. GoogleTest builds a new fixture object for each TEST_F, so
// the members of one test's fixture are not carried into the next.
class RiverDrainItemTest : public MainWindowProject
{
};

TEST_F(RiverDrainItemTest, TheTablesStoreOpacityAndHighlightAndAStoredInactivePackageIsGreyed)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    // The package has to be in the model before the node is built. The node is not handed the
    // pointer, yet getData() must return this very object, so the constructor finds it through the
    // model.
    auto* riv = new ZModflowRIVPackage(packagePartsOf(model));
    auto* item = new XModflowModelRIVItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "River");
    EXPECT_EQ(item->getData(), riv);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_RIV), item);
    EXPECT_NE(item->getVisual(), nullptr);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    auto* table = dynamic_cast<XModflowModelRIVSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);

    auto* opacity = dynamic_cast<XSliderControl*>(table->cellWidget(XModflowModelRIVSettingTable::Opacity, 1));
    ASSERT_NE(opacity, nullptr);
    opacity->setValue(35);
    // The test calls ValueChanged itself with the row and column of the widget it has just set.
    // The number arrives unscaled: 35 on the slider is stored as 35.0, not as 0.35.
    table->ValueChanged(XModflowModelRIVSettingTable::Opacity, 1);
    EXPECT_EQ(riv->m_fOpacity, 35.0);
    auto* highlight =
        dynamic_cast<XComboBox*>(table->cellWidget(XModflowModelRIVSettingTable::HighlightParameter, 1));
    ASSERT_NE(highlight, nullptr);
    // An ASSERT, because the next lines use index 5. Indices count from 0, so 5 is the last of the
    // six entries, and the package stores that index itself as its flood fill parameter.
    ASSERT_EQ(highlight->count(), 6);
    EXPECT_EQ(highlight->itemText(5), "Parameter Number (PEST) [-]");
    highlight->setCurrentIndex(5);
    table->ValueChanged(XModflowModelRIVSettingTable::HighlightParameter, 1);
    EXPECT_EQ(riv->floodFillParameter(), 5);

    // The inactive state, the opacity of 35 and the parameter 5 must be written before the node
    // goes, since the second node gets them back only from what was stored.
    riv->Active = false;
    ASSERT_TRUE(riv->writeXML());
    // Deleting the node also takes the package out of the model's set. From here on riv must not
    // be used; the package is looked up again instead.
    delete item;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::RIV), nullptr);
    // No package is created by hand this time. Building the node with a name is enough to put a
    // river package back into the model, filled with the stored values.
    auto* stored = new XModflowModelRIVItem(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowRIVPackage>(PackageKind::RIV);
    ASSERT_NE(reread, nullptr);
    EXPECT_FALSE(reread->Active);
    EXPECT_EQ(reread->m_fOpacity, 35.0);
    EXPECT_EQ(reread->floodFillParameter(), 5);
    // The first node was checked while its package was active. This one is disabled because Active
    // came back as false.
    EXPECT_TRUE(stored->isDisabled());

    // The drain joins a model that already holds the reloaded river, so the lookups by package
    // kind must keep the two apart.
    auto* drn = new ZModflowDRNPackage(packagePartsOf(model));
    auto* drainItem = new XModflowModelDRNItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(drainItem->text(0), "Drain");
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_DRN), drainItem);
    auto* drainTable = dynamic_cast<XModflowModelDRNSettingTable*>(drainItem->settingTable());
    ASSERT_NE(drainTable, nullptr);
    auto* drainHighlight =
        dynamic_cast<XComboBox*>(drainTable->cellWidget(XModflowModelDRNSettingTable::HighlightParameter, 1));
    ASSERT_NE(drainHighlight, nullptr);
    // The drain list has four entries where the river list has six, so an index is meaningful only
    // together with its own package.
    ASSERT_EQ(drainHighlight->count(), 4);
    drainHighlight->setCurrentIndex(2);
    drainTable->ValueChanged(XModflowModelDRNSettingTable::HighlightParameter, 1);
    EXPECT_EQ(drn->floodFillParameter(), 2);
}

TEST_F(RiverDrainItemTest, TheDrainReturnNodeHasSevenRowsAndOneColourForAllDrains)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* drt = new ZModflowDRTPackage(packagePartsOf(model));
    auto* item = new XModflowModelDRTItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "Drain Return");
    EXPECT_EQ(item->getClassName(), "XModflowModelDRTItem");
    EXPECT_EQ(item->getData(), drt);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_DRT), item);
    EXPECT_NE(item->getVisual(), nullptr);
    auto* table = dynamic_cast<XModflowModelDRTSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);

    auto* colour = dynamic_cast<XColorPicker*>(table->cellWidget(XModflowModelDRTSettingTable::Color, 1));
    ASSERT_NE(colour, nullptr);
    // The colour goes to the inner picker first, and ValueChanged then passes it on. One Color row
    // feeds three package colours, so color0, color1 and color2 must all come out as 10, 20, 30.
    colour->m_pColorPicker->setCurrentColor(QColor(10, 20, 30));
    table->ValueChanged(XModflowModelDRTSettingTable::Color, 1);
    for (const QColor& c : {drt->color0(), drt->color1(), drt->color2()})
        EXPECT_EQ(c, QColor(10, 20, 30));
    auto* highlight = dynamic_cast<XComboBox*>(table->cellWidget(XModflowModelDRTSettingTable::HighlightParameter, 1));
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->count(), 4);
    EXPECT_EQ(highlight->itemText(2), "Elevation of Drain Bottom (SEAWAT) [m]");

    drt->Active = false;
    ASSERT_TRUE(drt->writeXML());
    // As with the river, the written package is dropped with its node, and drt must not be used
    // afterwards. The colour read back below therefore comes from storage and not from the old
    // object.
    delete item;
    auto* stored = new XModflowModelDRTItem(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowDRTPackage>(PackageKind::DRT);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->color2(), QColor(10, 20, 30));
    EXPECT_TRUE(stored->isDisabled());
}

}  // namespace
