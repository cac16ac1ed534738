// The subsidence package in the main window: a stored package comes back through its kind's row
// with its stored settings, and its stored arrays are offered as input parameter maps.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XParameterContourFolder.h"
#include "core/model/ModelDataStore.h"
#include "gui/model/_itemData.h"
#include "gui/widgets/XComboBox.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "gui/packages/sub/XModflowModelSUBSettingTable.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "core/model/ZModflowData.h"

#include <gtest/gtest.h>

namespace {

using Sub = ZModflowSUBPackage;

// Works on a whole main window project, so packages are created and found the way the tree does
// it.
class SUBInterface : public MainWindowProject
{
protected:
    void TearDown() override
    {
        // The source is set on the class and not on one folder, so it would outlast the test; it
        // is cleared before the base class takes the project down.
        XParameterContourFolder::setSubArraySource({});
        MainWindowProject::TearDown();
    }
};

TEST_F(SUBInterface, AStoredPackageComesBackAndItsStoredArraysAreParameterMaps)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    {
        // This package exists only to write the store. It is gone when the block ends, so the
        // values found later must have been loaded.
        Sub stored(packagePartsOf(model), nullptr);
        stored.NNDB = 1;
        stored.ITMIN = 7;
        stored.SaveCompaction = false;
        // One value for each cell of the 3 by 3 layer.
        stored.arrays(Sub::HC)[0] = QVector<double>(9, 2.0).toList();
        stored.arrays(Sub::Com)[0] = QVector<double>(9, 0.5).toList();
        ASSERT_TRUE(stored.SaveData(-1, -1, -1));
    }
    ModelChildItemRequest request;
    request.modelItem = modelItem;
    request.parent = modelItem->childFolder("PackageFolder");
    request.key = "MDT_SUB";
    request.dataType = XEnum::MDT_SUB;
    // The factory creates the tree item and with it the package, which is then found in the
    // model's package set with its stored settings.
    XItem* item = modelChildItemFactory(ModelChildItemKind::Package)(request);
    ASSERT_NE(item, nullptr);
    auto* sub = model->packageSet().packageAs<Sub>(PackageKind::SUB);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->ITMIN, 7);
    EXPECT_FALSE(sub->SaveCompaction);

    // The returned editor is not used; the row is asked for it before the list is built.
    PackageInterfaces::of(PackageKind::SUB).cellEditor();
    auto* parameters = dynamic_cast<XParameterContourFolder*>(modelItem->childFolder("ParameterContourFolder"));
    ASSERT_NE(parameters, nullptr);
    parameters->buildParameterList();
    QStringList offered;
    // The folder lists parameters of other kinds too, so only the subsidence entries are picked
    // out.
    for (const auto& record : parameters->parameterList())
        if (record->m_DataType == XEnum::MDT_SUB)
            offered << record->m_qsLabel + "|" + record->m_qsKey;
    // Only the two saved arrays are offered, not Sfe or Sfv. The label counts interbeds from 1 and
    // the key from 0, so #1 goes with .0.
    EXPECT_EQ(offered, (QStringList{"HC (no-delay interbed #1) [m]|MDT_SUB_HC.0Contour",
                                    "Com (no-delay interbed #1) [m]|MDT_SUB_COM.0Contour"}));
}

// The highlight choice is an array name: it stays with its array when the list of stored arrays
// changes after the package dialog.
TEST_F(SUBInterface, TheHighlightChoiceFollowsItsArrayWhenTheArraysChange)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    auto* sub = dynamic_cast<Sub*>(model->packageCreatedOnUse(PackageKind::SUB));
    ASSERT_NE(sub, nullptr);
    sub->NNDB = 1;
    sub->arrays(Sub::HC)[0] = QVector<double>(9, 2.0).toList();
    sub->arrays(Sub::Com)[0] = QVector<double>(9, 0.5).toList();
    // Saved before the item is created: the highlight box lists stored arrays, and these two give
    // it its first two entries.
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    const PackageInterfaces::Row& row = PackageInterfaces::of(PackageKind::SUB);
    ASSERT_TRUE(row.treeItem);
    XItem* item = row.treeItem.create(modelItem, modelItem->childFolder("PackageFolder"));
    ASSERT_NE(item, nullptr);
    auto* table = dynamic_cast<XModflowModelSUBSettingTable*>(item->settingTable());
    ASSERT_NE(table, nullptr);
    auto* highlight = dynamic_cast<XComboBox*>(table->cellWidget(XModflowModelSUBSettingTable::HighlightParameter, 1));
    ASSERT_NE(highlight, nullptr);
    ASSERT_EQ(highlight->count(), 2);
    EXPECT_EQ(highlight->currentIndex(), 0) << "no choice stored: the first array";

    // Entry 1 is Com. The choice reaches the package both as a position and as an array name, and
    // the name is what lasts.
    highlight->setCurrentIndex(1);
    EXPECT_EQ(sub->floodFillParameter(), 1);
    EXPECT_EQ(sub->FloodFillParameterArrayName, "MDT_SUB_COM.0");

    // Sfe is listed between HC and Com, so Com moves from position 1 to 2. A choice kept as a
    // number would now point at Sfe.
    sub->arrays(Sub::Sfe)[0] = QVector<double>(9, 1e-5).toList();
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    // The signal makes the table rebuild its list; it is sent by hand here because no package
    // dialog is open.
    emit sub->VariablesChanged();
    ASSERT_EQ(highlight->count(), 3);
    EXPECT_EQ(highlight->currentData().toString(), "MDT_SUB_COM.0");
    EXPECT_EQ(sub->floodFillParameter(), 2);

    sub->arrays(Sub::Com).clear();
    // The array has to go from the store as well as from memory, since the list is made from what
    // is stored. HC and Sfe remain.
    ASSERT_TRUE(ModelDataStore::deleteModelData(model->m_id, "ModelData", "MDT_SUB_COM.0", -1, -1, -1));
    emit sub->VariablesChanged();
    EXPECT_EQ(highlight->count(), 2);
    EXPECT_EQ(highlight->currentIndex(), 0) << "the chosen array is gone: the first";
    // The fallback is written to the package too, so the box and the stored name agree.
    EXPECT_EQ(sub->FloodFillParameterArrayName, "MDT_SUB_HC.0");
}

}  // namespace
