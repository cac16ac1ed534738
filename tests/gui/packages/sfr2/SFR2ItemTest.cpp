/*
 * Drives the stream package from the main window's menu to its tree item, its stored settings and
 * the pixels of the map. One test makes the package through the menu action, writes its settings,
 * deletes the item and builds a new one that has to find the same data in the model. The other
 * adds reaches directly, finishes the edit and looks for their colour on the map, both before and
 * after the project is reopened. In both, the model's package set is the way to the package, and
 * its editingData has to be null again before the package is deleted or the project is reopened.
 */
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/XModflowItem.h"
#include "gui/packages/sfr2/XModflowModelSFR2Item.h"
#include "gui/packages/sfr2/XModflowModelSFR2SettingTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "support/RecordingInteraction.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class SFR2ItemTest : public MainWindowProject
{
protected:
    // Pixels of the stream package's colour (teal) in the map as shown, around the map point.
    int streamPixelsNear(const ZPoint2D& at)
    {
        // The map is captured once per call, so the whole count comes from one picture. Callers
        // that wait for drawing have to call again.
        const QImage map = mapOnScreen();
        const QPoint centre = widgetPointOf(at.x, at.y);
        int count = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QPoint p = centre + QPoint(dx, dy);
                // Near the edge part of the 9 by 9 square can lie outside the image. Those points
                // are skipped, since reading a pixel there is not valid.
                if (!map.rect().contains(p))
                    continue;
                const QColor c(map.pixel(p));
                // Limits are used in place of one exact colour, so slightly blended pixels still
                // count. The comparison adds 1 or 0.
                count += c.red() < 90 && c.green() > 150 && c.blue() > 150;
            }
        return count;
    }
};

TEST_F(SFR2ItemTest, TheMenuEntryMakesThePackageItemAndAStoredOneComesBack)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    testsupport::RecordingInteraction answers;
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    ASSERT_NE(menu->packageAction(XEnum::MDT_SFR2), nullptr);
    ASSERT_TRUE(menu->packageAction(XEnum::MDT_SFR2)->isEnabled());
    menu->packageAction(XEnum::MDT_SFR2)->trigger();
    ZModflowData* model = modelItem->model();
    auto* sfr = model->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_NE(sfr, nullptr);
    // The package and its item are looked up separately, by kind in the model and by type in the
    // tree. The getData check below ties the two together.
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
    // The order matters. Active is still unchanged when the full settings are written, so the
    // inactive state found afterwards has to come from the second, smaller write, which in turn
    // must leave the stored reach in place.
    sfr->WriteSettingsXML();
    sfr->Active = false;
    sfr->SetBasicSettingsXML();
    // Deleting the item also takes its package out of the set. The pointer to the package being
    // edited is cleared first, so that it doesn't outlive the package.
    model->packageSet().editingData = nullptr;
    delete item;
    EXPECT_EQ(model->packageSet().typedPackage(PackageKind::SFR2), nullptr);
    // Nothing is handed to the new item but its place in the tree, so the reach and the inactive
    // state below can only come from what the model stored.
    auto* stored = new XModflowModelSFR2Item(modelItem, modelItem->childFolder("PackageFolder"), "stored");
    auto* reread = model->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Reaches.size(), 1);
    EXPECT_FALSE(reread->Active);
    EXPECT_TRUE(stored->isDisabled());
}

// Stream reaches drawn on the map before the project is saved are drawn again once it is opened
// again, without the package being edited: its reaches are read with the model.
TEST_F(SFR2ItemTest, StreamCellsAreDrawnAgainAfterTheProjectIsOpened)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(6, 5, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    testsupport::RecordingInteraction answers;
    appData.preferences().displayPackageOption = false;
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    menu->packageAction(XEnum::MDT_SFR2)->trigger();
    auto* sfr = modelItem->model()->packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2);
    ASSERT_NE(sfr, nullptr);
    for (int column = 1; column < 5; ++column) {
        ZModflowSFR2Cell reach;
        reach.iseg = 1;
        reach.ireach = column;
        reach.Row = 2;
        reach.Column = column;
        // The grid has 6 columns, so row 2 begins at index 12 and these reaches get 13 to 16. With
        // a single layer the 2D and 3D indexes are equal.
        reach.cellindex2D = reach.cellindex3D = column + 2 * 6;
        sfr->Reaches << reach;
    }
    // The reaches were added behind the interface's back. The display cells are therefore worked
    // out again and the package is marked as modified by hand before the edit is finished.
    sfr->RefreshDisplayCells(0);
    sfr->setModifiedFlags();
    toolMenu()->finishEditAction->trigger();
    ASSERT_EQ(modelItem->model()->packageSet().editingData, nullptr);
    const ZPoint2D stream = modelItem->model()->grid().discretization->GetPointInCell(2, 2, 0.5, 0.5);
    // Column 0 of the same row has no reach. Its centre serves as the counter-check that the
    // colour is not simply everywhere.
    const ZPoint2D dry = modelItem->model()->grid().discretization->GetPointInCell(2, 0, 0.5, 0.5);
    modelItem->ZoomTo();
    // Drawing happens some time after the zoom, so the count is polled. More than 40 of the 81
    // pixels means that over half of the square has the colour.
    ASSERT_TRUE(QTest::qWaitFor([&] { return streamPixelsNear(stream) > 40; })) << "drawn before the save";
    // Checked after the wait, when the stream is known to be drawn. On a map still blank a count
    // of 0 would say nothing.
    EXPECT_EQ(streamPixelsNear(dry), 0);

    reopen();
    ASSERT_EQ(models()->GetModelItems().size(), 1);
    // The model item is fetched again, as the earlier one belonged to the project before it was
    // reopened. The two map points are plain coordinates and can still be used.
    XModflowItem* reopened = models()->GetModelItems().first();
    reopened->ZoomTo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return streamPixelsNear(stream) > 40; })) << "drawn after File > Open";
    EXPECT_EQ(streamPixelsNear(dry), 0);
}

}  // namespace
