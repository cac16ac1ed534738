/*
 * Drives the SFR2 package through one round trip in a single model: the menu action makes the item
 * and its package, both are written to the store and deleted, and a second item is built from what
 * was stored. The package is looked up through the model's package set each time, since it goes
 * away with its item.
 */
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "core/model/ZModflowData.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/XModflowModelSFR2Item.h"
#include "gui/packages/XModflowModelSFR2SettingTable.h"
#include "core/packages/ZModflowSFR2Package.h"
#include "support/RecordingInteraction.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

class SFR2ItemTest : public MainWindowProject
{
};

TEST_F(SFR2ItemTest, TheMenuEntryMakesThePackageItemAndAStoredOneComesBack)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    testsupport::RecordingInteraction answers;
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    ASSERT_NE(menu->packageAction(XEnum::MDT_SFR2), nullptr);
    // A disabled QAction ignores trigger(), so a failure here would otherwise surface only as a
    // missing package below.
    ASSERT_TRUE(menu->packageAction(XEnum::MDT_SFR2)->isEnabled());
    menu->packageAction(XEnum::MDT_SFR2)->trigger();
    ZModflowData* model = modelItem->model();
    auto* sfr = model->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_NE(sfr, nullptr);
    auto* item = dynamic_cast<XModflowModelSFR2Item*>(modelItem->GetPackageItem(XEnum::MDT_SFR2));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), "Streamflow-Routing (SFR2)");
    EXPECT_EQ(item->getClassName(), "XModflowModelSFR2Item");
    EXPECT_EQ(item->getData(), sfr);
    EXPECT_NE(dynamic_cast<XModflowModelSFR2SettingTable*>(item->settingTable()), nullptr);

    ZModflowSFR2Cell reach;
    reach.iseg = 1;
    reach.ireach = 1;
    sfr->Reaches = {reach};
    sfr->WriteSettingsXML();
    // Set after the reaches are written and stored by its own call, so the two values read back
    // below cover both writes.
    sfr->Active = false;
    sfr->SetBasicSettingsXML();
    // Cleared before the delete so the set keeps no editing pointer to a package that goes with
    // its item.
    model->packageSet().editingData = nullptr;
    delete item;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::SFR2), nullptr);
    auto* stored = new XModflowModelSFR2Item(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Reaches.size(), 1);
    EXPECT_FALSE(reread->Active);
    // Follows from the stored Active being false.
    EXPECT_TRUE(stored->isDisabled());
}

}  // namespace
