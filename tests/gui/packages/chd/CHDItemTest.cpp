/*
 * Adds a CHD package to a new model, then creates its tree item, and checks that the two refer to
 * each other and that the item brings a display and a setting table.
 */
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/canvas/VObject.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/chd/XModflowModelCHDItem.h"
#include "gui/packages/chd/XModflowModelCHDSettingTable.h"
#include "core/packages/chd/ZModflowCHDPackage.h"

#include <gtest/gtest.h>

namespace {

class CHDItemTest : public MainWindowProject
{
};

TEST_F(CHDItemTest, TheItemBindsTheModelsCHDPackageWithItsDisplayAndTable)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* chd = new ZModflowCHDPackage(packagePartsOf(model));
    // The constructor is not handed the package, so the package has to be in the model already for
    // the item to find and bind it.
    auto* item = new XModflowModelCHDItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "Time-Variant Specified Head");
    EXPECT_EQ(item->getData(), chd);
    EXPECT_EQ(chd->item(), item);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_CHD), item);
    EXPECT_NE(item->getVisual(), nullptr);
    EXPECT_NE(dynamic_cast<XModflowModelCHDSettingTable*>(item->settingTable()), nullptr);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
}

}  // namespace
