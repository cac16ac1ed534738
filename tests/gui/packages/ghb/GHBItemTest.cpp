#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/ghb/XModflowModelGHBItem.h"
#include "gui/packages/ghb/XModflowModelGHBSettingTable.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"

#include <gtest/gtest.h>

namespace {

class GHBItemTest : public MainWindowProject
{
};

TEST_F(GHBItemTest, NewAndStoredPackagesAreBoundAndAnInactiveOneIsGreyed)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* ghb = new ZModflowGHBPackage(packagePartsOf(model));
    ASSERT_TRUE(ghb->SaveCells(0, {ZModflowGHBCell(0, 1, 1, 4, 2, 0)}, true));
    auto* item = new XModflowModelGHBItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "General-Head Boundary");
    EXPECT_EQ(item->getData(), ghb);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_GHB), item);
    EXPECT_NE(item->getVisual(), nullptr);
    EXPECT_NE(dynamic_cast<XModflowModelGHBSettingTable*>(item->settingTable()), nullptr);
    EXPECT_FALSE(item->isDisabled());

    ghb->Active = false;
    ASSERT_TRUE(ghb->writeXML());
    delete item;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::GHB), nullptr);
    auto* stored = new XModflowModelGHBItem(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowGHBPackage>(PackageKind::GHB);
    ASSERT_NE(reread, nullptr);
    EXPECT_FALSE(reread->Active);
    EXPECT_TRUE(stored->isDisabled());
}

}  // namespace
