/*
 * Attaches a well package with one saved cell to a newly added model, builds the tree item for it,
 * and checks that item and package refer to each other. The item's constructor is given only the
 * model item and a folder, not the package, so the package has to be in the model before the item
 * is built.
 */
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/canvas/VObject.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/wel/XModflowModelWELItem.h"
#include "gui/packages/wel/XModflowModelWELSettingTable.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include <gtest/gtest.h>

namespace {

class WellItemTest : public MainWindowProject
{
};

TEST_F(WellItemTest, TheItemBindsTheModelsWellPackageWithItsDisplayAndTable)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* wel = new ZModflowWELPackage(packagePartsOf(model));
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 1, 1, -4, 0)}, true));
    auto* item = new XModflowModelWELItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "Well");
    EXPECT_EQ(item->getData(), wel);
    EXPECT_EQ(wel->item(), item);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_WEL), item);
    EXPECT_NE(item->getVisual(), nullptr);
    // The cast also yields null when settingTable() returns null, so this one check covers both
    // presence and type.
    EXPECT_NE(dynamic_cast<XModflowModelWELSettingTable*>(item->settingTable()), nullptr);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_FALSE(item->isDisabled());
}

}  // namespace
