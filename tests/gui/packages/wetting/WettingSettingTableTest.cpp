/*
 * Drives the wetting settings table by mouse clicks and direct handler calls, and checks that the
 * package behind it follows. The fixture builds package, item and table in that order, each on the
 * one before. The folded state lives in the package's expanded flags, and the table's hidden rows
 * have to agree with them after each click.
 */
#include "core/project/ProjectSession.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "core/model/SmallGridProject.h"
#include "gui/widgets/XComboBox.h"
#include "gui/model/XModflowPackageItem.h"
#include "gui/packages/wetting/XModflowModelWettingSettingTable.h"
#include "core/packages/wetting/ZModflowWetting.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Table = XModflowModelWettingSettingTable;

// bareItems is declared first, so it is constructed before the item and the table and destroyed
// after them.
class WettingSettingTableTest : public ::testing::Test
{
    // Its items stand in no object tree: they have none of the shell's parts.
    XItem::BareItemsForTests bareItems;
protected:
    WettingSettingTableTest() : project(1)
    {
        wetting = new ZModflowWetting(project.model->packageParts(), nullptr);
        item = std::make_unique<XModflowPackageItem>(nullptr, nullptr, "Wetting Capability");
        // Ownership passes to the item here, which is why wetting stays a raw pointer that the
        // fixture does not delete.
        item->adoptPackage(wetting);
        table = std::make_unique<Table>(nullptr, item.get());
        // clickCell aims at on-screen cell rectangles, so the table is shown before a test clicks
        // in it.
        table->show();
    }
    ~WettingSettingTableTest() override
    {
        // The table was built with the raw item pointer, so it goes before the item.
        table.reset();
        item.reset();  // deletes the wetting object it owns
    }

    void clickCell(int row, int column)
    {
        // A cell without an item of its own has no rectangle to ask for; the click then lands in
        // column 0 of the same row.
        const QRect cell = table->visualItemRect(table->item(row, column) ? table->item(row, column)
                                                                           : table->item(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    SmallGridProject project;
    ZModflowWetting* wetting = nullptr;
    std::unique_ptr<XModflowPackageItem> item;
    std::unique_ptr<Table> table;
};

TEST_F(WettingSettingTableTest, GroupRowsFoldTheirRowAndOnlyTheirFirstColumnReacts)
{
    ASSERT_TRUE(wetting->General_Expanded);
    EXPECT_FALSE(table->isRowHidden(Table::Notes));
    clickCell(Table::General, 0);
    EXPECT_FALSE(wetting->General_Expanded);
    EXPECT_TRUE(table->isRowHidden(Table::Notes));
    clickCell(Table::General, 0);
    EXPECT_TRUE(wetting->General_Expanded);
    EXPECT_FALSE(table->isRowHidden(Table::Notes));

    // Calls the handler directly, because clickCell would fall back to column 0 if this row has no
    // item in column 1.
    table->CellClicked(Table::DisplaySettings, 1);
    EXPECT_TRUE(wetting->DisplaySettings_Expanded) << "column 1 of a group row does nothing";
    clickCell(Table::DisplaySettings, 0);
    EXPECT_FALSE(wetting->DisplaySettings_Expanded);
    EXPECT_TRUE(table->isRowHidden(Table::HighlightParameter));
}

TEST_F(WettingSettingTableTest, HighlightChoiceSetsTheIndexAndMarksTheProject)
{
    // Starting from 3 makes the later 0 a result of the handler: the list has one entry, at index
    // 0.
    wetting->setFloodFillParameter(3);
    auto* highlight = dynamic_cast<XComboBox*>(table->cellWidget(Table::HighlightParameter, 1));
    ASSERT_NE(highlight, nullptr);
    ASSERT_EQ(highlight->count(), 1);
    EXPECT_EQ(highlight->itemText(0), "Wetting threshold");
    ProjectSession session;
    wetting->sessionLink()->setSession(&session);
    session.setChanged(false);
    table->ValueChanged(Table::HighlightParameter, 1);
    EXPECT_EQ(wetting->floodFillParameter(), 0);
    EXPECT_TRUE(session.isChanged());
    // The session is a local that dies before the package does, so the link is cut first.
    wetting->sessionLink()->setSession(nullptr);
}

}  // namespace
