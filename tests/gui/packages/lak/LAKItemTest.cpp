// The lake node of the package tree: bound to the model's package, its six-row setting table, the
// drawing that loads the lake data for itself, an inactive stored package shown disabled, and the
// MODFLOW menu's entry that makes it.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/canvas/VObject.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/packages/lak/VModflowLAKPackage.h"
#include "gui/packages/lak/XModflowModelLAKItem.h"
#include "gui/packages/lak/XModflowModelLAKSettingTable.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "support/RecordingInteraction.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

// The tests need a real main window, because the tree item, its drawing and the menu entry all
// hang on it. Each test adds its own 3 by 3 model and looks at the package from two sides: the
// object in the model's package set and the item in the tree, which have to agree.
class LAKItemTest : public MainWindowProject
{
};

TEST_F(LAKItemTest, TheTableSetsEveryColourAndAStoredInactivePackageIsGreyed)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    // Made before the item, so the item has a package to find: getData() must return this very
    // object and not a second one.
    auto* lakes = new ZModflowLAKPackage(packagePartsOf(model), nullptr);
    auto* item = new XModflowModelLAKItem(modelItem, modelItem->childFolder("PackageFolder"));
    EXPECT_EQ(item->text(0), "Lake");
    EXPECT_EQ(item->getClassName(), "XModflowModelLAKItem");
    EXPECT_EQ(item->getData(), lakes);
    EXPECT_EQ(modelItem->GetPackageItem(XEnum::MDT_LAK), item);
    EXPECT_NE(dynamic_cast<VModflowLAKPackage*>(item->getVisual()), nullptr);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    auto* table = dynamic_cast<XModflowModelLAKSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 6) << "no highlight row";
    EXPECT_EQ(table->item(XModflowModelLAKSettingTable::Color, 0)->text(), "Color");

    auto* picker = dynamic_cast<XColorPicker*>(table->cellWidget(XModflowModelLAKSettingTable::Color, 1));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_pColorPicker->currentColor(), QColor(0, 0, 255)) << "a new package's swatch";
    // The package has three colour slots, and the single table row has to keep them equal, both at
    // first and after an edit.
    for (const QColor& colour : {lakes->color0(), lakes->color1(), lakes->color2()})
        EXPECT_EQ(colour, QColor(0, 0, 255)) << "the colour its lakes are drawn in";
    picker->setCurrentColor(QColor(10, 200, 30));
    // Tells the table that the value cell of the row has changed; this is the step that carries
    // the picker's colour into the package.
    table->ValueChanged(XModflowModelLAKSettingTable::Color, 1);
    for (const QColor& colour : {lakes->color0(), lakes->color1(), lakes->color2()})
        EXPECT_EQ(colour, QColor(10, 200, 30));

    lakes->Active = false;
    // The inactive state and the new colour have to be stored now, since the item made below gets
    // them only from there.
    ASSERT_TRUE(lakes->writeXML());
    // Deleting the item also takes its package out of the model, as the next check shows, so lakes
    // must not be used from here on.
    delete item;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::LAK), nullptr);
    // This time the model has no lake package, so the item brings in the stored one. Being
    // inactive it is shown disabled, but it keeps its colour.
    auto* stored = new XModflowModelLAKItem(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(reread, nullptr);
    EXPECT_FALSE(reread->Active);
    EXPECT_EQ(reread->color0(), QColor(10, 200, 30));
    EXPECT_TRUE(stored->isDisabled());
}

TEST_F(LAKItemTest, ARedrawWhileAnotherPackageIsEditedLoadsDrawsAndUnloads)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 2, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* lakes = new ZModflowLAKPackage(packagePartsOf(model), nullptr);
    // Cells 1 and 4 lie in a lake, so the drawing should show two cells.
    lakes->m_LKARR = {0, 1, 0, 0, 1, 0, 0, 0, 0};
    lakes->m_BDLKNC = QVector<double>(9, 0.1).toList();
    lakes->m_PN = QVector<double>(9, 0.0).toList();
    ASSERT_TRUE(lakes->SaveData(0, 0, -1));
    // Nothing may stay in memory, otherwise the drawing could succeed without loading anything.
    lakes->UnloadData();
    lakes->setDisplayCells({});
    auto* item = new XModflowModelLAKItem(modelItem, modelItem->childFolder("PackageFolder"));
    ASSERT_EQ(item->getData(), lakes);
    // With no package marked as being edited, the drawing has to load the lake data and release it
    // itself.
    model->packageSet().editingData = nullptr;
    model->grid().currentLayer = 0;

    auto* visual = dynamic_cast<VObject*>(item->getVisual());
    ASSERT_NE(visual, nullptr);
    lakes->setDisplayCells({});
    ASSERT_TRUE(visual->Update(false));
    EXPECT_EQ(lakes->displayCells().size(), 2) << "the stored lake cells were loaded for the drawing";
    // A loaded period of -2 marks a package with nothing loaded.
    EXPECT_EQ(lakes->loadedPeriod(), -2) << "and let go again";
    EXPECT_TRUE(lakes->m_LKARR.isEmpty());
    // Changes the stored array behind the package's back, from two lake cells to three. A redraw
    // that reused the shown cells would still report 2.
    ASSERT_TRUE(lakes->storeArray(XEnum::MDT_LAK_LKARR, 0, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(visual->Update(false));
    EXPECT_EQ(lakes->displayCells().size(), 3) << "every redraw loads the lake data, even with cells shown";

    // Now the lake package is the edited one. Unloading it after a redraw would throw away the
    // arrays the person is working on, so it stays loaded for period 0.
    model->packageSet().editingData = lakes;
    ASSERT_TRUE(visual->Update(false));
    EXPECT_EQ(lakes->loadedPeriod(), 0) << "the edited package keeps its data";
    // Cleared again so that the project is not torn down with a package still marked as edited.
    model->packageSet().editingData = nullptr;
}

TEST_F(LAKItemTest, TheMenuEntryMakesThePackageAndItsItem)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    // Has to be in place before the entry is triggered and stays until the test ends, so that a
    // question asked on the way does not wait for a person.
    testsupport::RecordingInteraction answers;
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    QAction* entry = menu->packageAction(XEnum::MDT_LAK);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->text(), "Lake (LAK3)");
    // The trigger runs the entry's action directly, so the package and its item can be looked up
    // on the next lines.
    entry->trigger();
    auto* lakes = modelItem->model()->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lakes, nullptr);
    auto* item = dynamic_cast<XModflowModelLAKItem*>(modelItem->GetPackageItem(XEnum::MDT_LAK));
    ASSERT_NE(item, nullptr);
    // The item and the package set must hold the same object, not two packages of one kind.
    EXPECT_EQ(item->getData(), lakes);
}

}  // namespace
