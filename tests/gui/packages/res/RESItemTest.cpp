/*
 * Checks how a RES package is tied to its tree item and how both survive storage. One test builds
 * the package directly, wraps it in an item, then stores it inactive and rebuilds the item from
 * the stored data. The other goes through the menu, edits the package, finishes the edit and
 * reopens the project. In both, the model's package set is the shared state through which package
 * and item are matched.
 */
#include "core/model/ZModflowData.h"
#include "core/model/ModelParts.h"
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/res/XModflowModelRESItem.h"
#include "gui/packages/res/XModflowModelRESSettingTable.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "support/RecordingInteraction.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Adds nothing of its own; it gives these tests their suite name, while models(), window and
// reopen() come from the base.
class RESItemTest : public MainWindowProject
{
};

TEST_F(RESItemTest, NewAndStoredPackagesAreBoundAndAnInactiveOneIsGreyed)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* res = new ZModflowRESPackage(packagePartsOf(model), nullptr);
    ZModflowRESCell cell;
    cell.Row = 1;
    cell.Column = 2;
    cell.IRES = 1;
    res->m_cells = {cell};
    // The item is handed no package pointer, so it has to find res through the model; the package
    // must therefore exist first.
    auto* item = new XModflowModelRESItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "Reservoir");
    EXPECT_EQ(item->getClassName(), "XModflowModelRESItem");
    EXPECT_EQ(item->getData(), res);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_RES), item);
    EXPECT_NE(item->getVisual(), nullptr);
    EXPECT_NE(dynamic_cast<XModflowModelRESSettingTable*>(item->settingTable()), nullptr);
    EXPECT_FALSE(item->isDisabled());

    // The flag has to be saved before the item goes, because the later check reads it from storage
    // rather than from this object.
    res->Active = false;
    res->m_cells = {cell};
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    // Deleting the item is expected to empty the RES slot too, so the package must be fetched anew
    // afterwards instead of through res.
    delete item;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::RES), nullptr);
    auto* stored = new XModflowModelRESItem(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowRESPackage>(PackageKind::RES);
    ASSERT_NE(reread, nullptr);
    EXPECT_FALSE(reread->Active);
    EXPECT_TRUE(stored->isDisabled());
}

TEST_F(RESItemTest, TheMenuEntryMakesThePackageAndASavedProjectKeepsItsData)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    testsupport::RecordingInteraction answers;
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    ASSERT_TRUE(menu->packageAction(XEnum::MDT_RES)->isEnabled());
    menu->packageAction(XEnum::MDT_RES)->trigger();
    auto* res = modelItem->model()->packageSet().packageAs<ZModflowRESPackage>(PackageKind::RES);
    ASSERT_NE(res, nullptr);
    EXPECT_NE(modelItem->GetPackageItem(XEnum::MDT_RES), nullptr);
    EXPECT_EQ(modelItem->model()->packageSet().editingData, res);

    ZModflowRESCell cell;
    cell.Row = 2;
    cell.Column = 1;
    cell.IRES = 1;
    cell.BRES = 12.5;
    res->m_cells = {cell};
    Reservoir lake;
    lake.ReservoirNumber = "1";
    lake.ReservoirName = "Lake";
    res->m_reservoirs = {lake};
    // The series is keyed by the reservoir's m_id, not by its number "1", so the lookup after
    // reopening works only if that id is stored unchanged.
    res->TimeSeries.insert(lake.m_id, {{0, 10}, {5, 12}});
    res->NRESOP = 1;
    res->setModified(true);
    // Finishing the edit must clear editingData, which the menu action had set to res.
    toolMenu()->finishEditAction->trigger();
    EXPECT_EQ(modelItem->model()->packageSet().editingData, nullptr);

    // Model and package are looked up afresh from here; only the local lake is reused, for its id.
    reopen();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    XModflowItem* reopened = models()->GetModelItems().first();
    auto* again = reopened->model()->packageSet().packageAs<ZModflowRESPackage>(PackageKind::RES);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->LoadData(-1, -1, -1, true, false));
    ASSERT_EQ(again->m_cells.size(), 1);
    // 12.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(again->m_cells.at(0).BRES, 12.5);
    EXPECT_EQ(again->NRESOP, 1);
    ASSERT_EQ(again->m_reservoirs.size(), 1);
    EXPECT_EQ(again->m_reservoirs.at(0).ReservoirName, "Lake");
    EXPECT_EQ(again->TimeSeries.value(lake.m_id), (QList<QPair<double, double>>{{0, 10}, {5, 12}}));
    EXPECT_NE(reopened->GetPackageItem(XEnum::MDT_RES), nullptr);
}

}  // namespace
