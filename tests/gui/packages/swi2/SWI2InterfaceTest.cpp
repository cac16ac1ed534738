// The seawater-intrusion package in the main window: its tree item and setting table through its
// kind's row, and the highlight list that follows the number of surfaces.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XComboBox.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XContourFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "gui/packages/swi2/XModflowModelSWI2Item.h"
#include "gui/packages/swi2/XModflowModelSWI2SettingTable.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"

#include "support/RequestEdits.h"

#include <gtest/gtest.h>

namespace {

using Swi = ZModflowSWI2Package;
using SwiTable = XModflowModelSWI2SettingTable;

// Its helpers reach the highlight box through the tree item's own setting table, so the tests act
// on the widget that belongs to the item and not on a table built for the test.
class SWI2Interface : public MainWindowProject
{
protected:
    // Gives null for a null item, for a setting table of another type and for a cell that holds
    // another widget.
    XComboBox* highlightOf(XItem* item) const
    {
        auto* table = item ? dynamic_cast<SwiTable*>(item->settingTable()) : nullptr;
        return table ? dynamic_cast<XComboBox*>(table->cellWidget(SwiTable::HighlightParameter, 1)) : nullptr;
    }
    QStringList entries(XComboBox* box) const
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

TEST_F(SWI2Interface, TheHighlightListFollowsTheSurfacesAndKeepsTheChoice)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 2, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* swi = dynamic_cast<Swi*>(model->packageCreatedOnUse(PackageKind::SWI2));
    ASSERT_NE(swi, nullptr);
    // Set before the item's table is first asked for, so the list is expected to open with ISOURCE
    // and three surfaces, four entries in all.
    swi->NSRF = 3;
    const PackageInterfaces::Row& row = PackageInterfaces::of(PackageKind::SWI2);
    ASSERT_TRUE(row.treeItem) << "the menu entry is enabled by the tree item";
    XItem* item = row.treeItem.create(modelItem, modelItem->childFolder("PackageFolder"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getClassName(), "XModflowModelSWI2Item");
    EXPECT_EQ(item->text(0), "Seawater Intrusion");
    XComboBox* highlight = highlightOf(item);
    ASSERT_NE(highlight, nullptr);
    // ISOURCE takes index 0, so a surface's number is also its index: choosing index 2 below means
    // Surface 2 and gives a floodFillParameter of 2.
    EXPECT_EQ(entries(highlight), (QStringList{"ISOURCE [-]", "ZETA (Surface 1) [m]", "ZETA (Surface 2) [m]",
                                               "ZETA (Surface 3) [m]"}));
    // Cleared here so that the change seen after the choice can only come from the choice itself.
    appData.session().setChanged(false);
    highlight->setCurrentIndex(2);
    EXPECT_EQ(swi->floodFillParameter(), 2);
    EXPECT_TRUE(appData.session().isChanged());

    // The package dialog raises the surfaces to four.
    testsupport::editCell(*swi, CellEditPlace::CurrentCell, [](Swi& package, Swi::EditRequest&) {
        package.NSRF = 4;
        return true;
    });
    // The box fetched before the edit is read again: the list has to grow in place, from 1 + 3 to
    // 1 + 4 entries, without the table being made anew.
    ASSERT_EQ(highlight->count(), 5);
    // Counted, not just looked up, so a refill that appended to the old entries would show.
    EXPECT_EQ(entries(highlight).count("ZETA (Surface 4) [m]"), 1);
    EXPECT_EQ(highlight->currentIndex(), 2) << "the choice stays";
    EXPECT_EQ(swi->floodFillParameter(), 2);

    // "Result Contours" offers a zeta map per surface the package has.
    PackageInterfaces::install();
    auto* results = dynamic_cast<XContourFolder*>(modelItem->childFolder("ContourFolder"));
    ASSERT_NE(results, nullptr);
    // The kinds are listed after NSRF became 4, so the zeta maps must follow the package's present
    // number of surfaces.
    results->buildResultKindList();
    QStringList zetaMaps;
    // Other result kinds may stand in the same list; only the captions of the zeta maps are
    // collected.
    for (const auto& kind : results->resultKinds())
        if (kind.caption.startsWith("Zeta Surface"))
            zetaMaps << kind.caption;
    EXPECT_EQ(zetaMaps.size(), 4);
    // Index 3 is the fourth map. With a shorter list value() gives an empty string, so the check
    // fails without reading past the end.
    EXPECT_EQ(zetaMaps.value(3), "Zeta Surface 4 (Seawater Intrusion)");

    // A stored choice beyond the list (after NSRF was lowered) shows none.
    swi->setFloodFillParameter(7);
    // A second table on the same item and package, built while the stored choice is already 7. Its
    // five entries end at index 4, so the box must open on -1, Qt's index for no selection.
    SwiTable beyond(nullptr, item, swi);
    auto* none = dynamic_cast<XComboBox*>(beyond.cellWidget(SwiTable::HighlightParameter, 1));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 5);
    EXPECT_EQ(none->currentIndex(), -1);
}

TEST_F(SWI2Interface, AStoredPackageComesBackWithItsSettings)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    {
        // This package only writes the settings and is gone at the end of the block. The one read
        // below is another object, so its values have to come from what was stored.
        Swi stored(packagePartsOf(model), nullptr);
        stored.NSRF = 2;
        stored.TOESLOPE = 0.05;
        ASSERT_TRUE(stored.SaveSettingsXML());
    }
    ModelChildItemRequest request;
    request.modelItem = modelItem;
    request.parent = modelItem->childFolder("PackageFolder");
    request.key = "MDT_SWI2";
    request.dataType = XEnum::MDT_SWI2;
    XItem* item = modelChildItemFactory(ModelChildItemKind::Package)(request);
    ASSERT_NE(dynamic_cast<XModflowModelSWI2Item*>(item), nullptr);
    // Looked up in the model's set and not taken from the item, which shows that the factory also
    // gave the package to the model.
    auto* swi = model->packageSet().packageAs<Swi>(PackageKind::SWI2);
    ASSERT_NE(swi, nullptr);
    EXPECT_EQ(swi->NSRF, 2);
    // An exact comparison of doubles: the stored text must give back the very same value.
    EXPECT_EQ(swi->TOESLOPE, 0.05);
    EXPECT_EQ(highlightOf(item)->count(), 3);
}

}  // namespace
