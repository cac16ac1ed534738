// The evapotranspiration packages' tree items: made by the MODFLOW menu, restored from a project
// (an inactive package greyed, ETS with its stored NETSEG), their setting tables.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XComboBox.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/ets/XModflowModelETSItem.h"
#include "gui/packages/ets/XModflowModelETSSettingTable.h"
#include "gui/packages/evt/XModflowModelEVTItem.h"
#include "gui/packages/evt/XModflowModelEVTSettingTable.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "support/RecordingInteraction.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// Both tests look through the highlight combo box of an item's setting table, so the fixture finds
// it in one place and works for either package's item.
class EvapotranspirationItemTest : public MainWindowProject
{
protected:
    // The box sits in row 3, column 1 of the table. A null item, an item without a table or
    // another kind of widget in that cell all give null, so a caller can assert on the result
    // alone.
    XComboBox* highlightChoice(XItem* item) const
    {
        XPropertyTableWidget* table = item ? item->settingTable() : nullptr;
        return table ? dynamic_cast<XComboBox*>(table->cellWidget(3, 1)) : nullptr;
    }
};

TEST_F(EvapotranspirationItemTest, TheMenuEntriesMakeThePackagesWithTheirItems)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    testsupport::RecordingInteraction answers;
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    struct Case {
        int type;
        const char* caption;
        const char* className;
    };
    // The captions double as the expected tree text, so a renamed entry fails here as well as in
    // the tree.
    const Case cases[] = {{XEnum::MDT_EVT, "Evapotranspiration", "XModflowModelEVTItem"},
                          {XEnum::MDT_ETS, "Evapotranspiration Segment", "XModflowModelETSItem"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(menu->packageAction(c.type)->isEnabled());
        menu->packageAction(c.type)->trigger();
        XItem* item = modelItem->GetPackageItem(c.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(0), c.caption);
        EXPECT_EQ(item->getClassName(), c.className);
        EXPECT_NE(item->getVisual(), nullptr);
        // A package just made is the one under edit, and it is the same object the item holds. The
        // finish action below acts on that edit.
        EXPECT_EQ(modelItem->model()->packageSet().editingData, item->getData());
        EXPECT_EQ(item->checkState(0), Qt::Checked);
        // Ending the edit of an untouched package removes it, so the ETS round starts with no edit
        // open and the model has no EVT item when that entry is triggered again after the loop.
        toolMenu()->finishEditAction->trigger();
        EXPECT_EQ(modelItem->GetPackageItem(c.type), nullptr) << "a package made and left as it was goes with the edit";
    }

    // Choosing the extinction depth highlights it and marks the project changed.
    menu->packageAction(XEnum::MDT_EVT)->trigger();
    XItem* evtItem = modelItem->GetPackageItem(XEnum::MDT_EVT);
    XComboBox* choice = highlightChoice(evtItem);
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(dynamic_cast<XModflowModelEVTSettingTable*>(evtItem->settingTable()), nullptr);
    // Making the package may already have marked the project, so the mark is cleared just before
    // the choice. What is read afterwards comes from the combo box alone.
    appData.session().setChanged(false);
    choice->setCurrentIndex(choice->findText("ET Extinction Depth"));
    EXPECT_EQ(dynamic_cast<ZModflowEVTPackage*>(evtItem->getData())->floodFillParameter(), 2);
    EXPECT_TRUE(appData.session().isChanged());
}

TEST_F(EvapotranspirationItemTest, StoredPackagesComeBackInactiveOrWithTheirSegments)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    XItem* folder = modelItem->childFolder("PackageFolder");

    // Without a third argument the item makes a new, active package and enters it in the model's
    // set. With a name, as further down, it restores what was written.
    auto* evtItem = new XModflowModelEVTItem(modelItem, folder);
    auto* evt = model->packageSet().packageAs<ZModflowEVTPackage>(PackageKind::EVT);
    ASSERT_NE(evt, nullptr);
    EXPECT_EQ(evtItem->getData(), evt);
    EXPECT_FALSE(evtItem->isDisabled());
    // The order matters: the flag must be written before the item is deleted, because the package
    // leaves the set with its item and only the stored state remains to restore from.
    evt->Active = false;
    ASSERT_TRUE(evt->writeXML());
    delete evtItem;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::EVT), nullptr);
    auto* restored = new XModflowModelEVTItem(modelItem, folder, "stored");
    ASSERT_NE(model->packageSet().typedPackage(PackageKind::EVT), nullptr);
    EXPECT_FALSE(model->packageSet().typedPackage(PackageKind::EVT)->Active);
    EXPECT_TRUE(restored->isDisabled());

    auto* etsItem = new XModflowModelETSItem(modelItem, folder);
    auto* ets = model->packageSet().packageAs<ZModflowETSPackage>(PackageKind::ETS);
    ASSERT_NE(ets, nullptr);
    // Five entries are the base list. The count further down is measured against it.
    ASSERT_EQ(highlightChoice(etsItem)->count(), 5) << "a new package has no segments";
    // NETSEG goes into the settings and then out with the XML while the package still exists; the
    // reread item has nothing else to take it from.
    ets->NETSEG = 3;
    ASSERT_TRUE(ets->WriteSettings());
    ASSERT_TRUE(ets->writeXML());
    delete etsItem;
    auto* reread = new XModflowModelETSItem(modelItem, folder, "stored");
    EXPECT_NE(dynamic_cast<XModflowModelETSSettingTable*>(reread->settingTable()), nullptr);
    XComboBox* choice = highlightChoice(reread);
    ASSERT_NE(choice, nullptr);
    // Three segments have NETSEG - 1 = 2 inner points, each adding a PXDP and a PETM entry: 5 + 2
    // * 2 = 9. The last index, 8, is therefore the PETM of segment 2.
    ASSERT_EQ(choice->count(), 9);
    EXPECT_EQ(choice->itemText(8), "PETM (Segment 2) [-]");
}

}  // namespace
