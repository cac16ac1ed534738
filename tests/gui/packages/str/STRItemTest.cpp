// The stream node of the package tree: bound to the model's package, settings edited through its
// table, an inactive stored package shown disabled, and the MODFLOW menu's entry that makes it.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "core/model/ZModflowData.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/str/XModflowModelSTRItem.h"
#include "gui/packages/str/XModflowModelSTRSettingTable.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "support/RecordingInteraction.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Adds nothing to the main window project; it gives these tests a suite name of their own.
class STRItemTest : public MainWindowProject
{
};

TEST_F(STRItemTest, TheTableStoresColourAndHighlightAndAStoredInactivePackageIsGreyed)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    // The package is made before its tree item, and the item must then show this very object
    // instead of making a second one.
    auto* streams = new ZModflowSTRPackage(packagePartsOf(model), nullptr);
    auto* item = new XModflowModelSTRItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "Stream (STR)");
    EXPECT_EQ(item->getClassName(), "XModflowModelSTRItem");
    EXPECT_EQ(item->getData(), streams);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_STR), item);
    EXPECT_NE(item->getVisual(), nullptr);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    // The cast gives null for a table of another type, so the assertion checks the type as well as
    // the presence of the table.
    auto* table = dynamic_cast<XModflowModelSTRSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);

    auto* picker = dynamic_cast<XColorPicker*>(table->cellWidget(XModflowModelSTRSettingTable::Color, 1));
    ASSERT_NE(picker, nullptr);
    picker->setCurrentColor(QColor(10, 200, 30));
    // The test itself reports the edited cell, row and column 1, to the table after changing the
    // widget; this call is what carries the colour to the package. One picker sets all three
    // colours.
    table->ValueChanged(XModflowModelSTRSettingTable::Color, 1);
    for (const QColor& colour : {streams->color0(), streams->color1(), streams->color2()})
        EXPECT_EQ(colour, QColor(10, 200, 30));

    auto* highlight =
        dynamic_cast<XComboBox*>(table->cellWidget(XModflowModelSTRSettingTable::HighlightParameter, 1));
    ASSERT_NE(highlight, nullptr);
    // Asserted before the items are read, since the last index used below is 10.
    ASSERT_EQ(highlight->count(), 11);
    EXPECT_EQ(highlight->itemText(0), "Segment Number [-]");
    EXPECT_EQ(highlight->itemText(9), "Manning's Roughness Coefficient [s/m^(1/3)]") << "in the model's units";
    EXPECT_EQ(highlight->itemText(10), "Parameter Number (PEST) [-]");
    // The highlight is stored as the index in the list, so the order of the entries is part of the
    // saved settings: entry 8 is kept as 8.
    highlight->setCurrentIndex(8);
    table->ValueChanged(XModflowModelSTRSettingTable::HighlightParameter, 1);
    EXPECT_EQ(streams->floodFillParameter(), 8);

    streams->Active = false;
    // Must come before the item is deleted. Deleting it also takes the package out of the model's
    // set, and from then on the written file is the only source of these settings.
    ASSERT_TRUE(streams->writeXML());
    delete item;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::STR), nullptr);
    // The set is empty for this kind at this point, so the package found after this call is a new
    // one. Its colour, highlight and inactive state can only come from what was written above.
    auto* stored = new XModflowModelSTRItem(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR);
    ASSERT_NE(reread, nullptr);
    EXPECT_FALSE(reread->Active);
    EXPECT_EQ(reread->floodFillParameter(), 8);
    EXPECT_EQ(reread->color0(), QColor(10, 200, 30));
    EXPECT_TRUE(stored->isDisabled());
}

// No package is made by hand here, so the package and the tree item found at the end are both the
// work of the menu entry.
TEST_F(STRItemTest, TheMenuEntryMakesThePackageAndItsItem)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    testsupport::RecordingInteraction answers;
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    QAction* entry = menu->packageAction(XEnum::MDT_STR);
    ASSERT_NE(entry, nullptr);
    // A disabled action ignores trigger, and the failure would then show up only later as a
    // missing package.
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    auto* streams = modelItem->model()->packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR);
    ASSERT_NE(streams, nullptr);
    auto* item = dynamic_cast<XModflowModelSTRItem*>(modelItem->GetPackageItem(XEnum::MDT_STR));
    ASSERT_NE(item, nullptr);
    // The item must be bound to the package in the model's set and not to another instance.
    EXPECT_EQ(item->getData(), streams);
}

}  // namespace
