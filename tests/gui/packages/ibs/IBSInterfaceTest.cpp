// The interbed storage package in the main window: a stored package comes back through its kind's
// row with its stored switches and its setting table, and "Result Contours" offers the results
// its switches save.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XContourFolder.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPackageItem.h"
#include "core/model/ModelDataStore.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/model/ZModflowData.h"

#include <gtest/gtest.h>

namespace {

using Ibs = ZModflowIBSPackage;

class IBSInterface : public MainWindowProject
{
};

TEST_F(IBSInterface, AStoredPackageComesBackAndItsSwitchesChooseTheOfferedResults)
{
    XModflowItem* modelItem = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(modelItem, nullptr);
    ZModflowData* model = modelItem->model();
    {
        Ibs stored(packagePartsOf(model), nullptr);
        stored.saveCompaction = false;
        ASSERT_TRUE(stored.SaveData(-1, 0, -1));
    }
    ModelChildItemRequest request;
    request.modelItem = modelItem;
    request.parent = modelItem->childFolder("PackageFolder");
    request.key = "MDT_IBS";
    request.dataType = XEnum::MDT_IBS;
    auto* item = dynamic_cast<XModflowPackageItem*>(modelChildItemFactory(ModelChildItemKind::Package)(request));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->caption(), "Interbed Storage");
    auto* ibs = model->packageSet().packageAs<Ibs>(PackageKind::IBS);
    ASSERT_NE(ibs, nullptr);
    EXPECT_FALSE(ibs->saveCompaction);
    ASSERT_NE(item->settingTable(), nullptr);
    EXPECT_EQ(item->settingTable()->rowCount(), 4);

    // Edited from the menu's way in: the current layer is loaded, and stored when the edit ends.
    ASSERT_TRUE(modelItem->StartPackageEditing(ibs, false));
    ASSERT_EQ(ibs->preconsolidationHead.size(), 9);
    ibs->preconsolidationHead[4] = 12.5;
    ibs->setModifiedFlags();
    EXPECT_TRUE(modelItem->EndPackageEditing(ibs, false));
    QList<double> stored;
    ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_IBS_HC", 0, -1, -1, stored);
    EXPECT_EQ(stored.value(4), 12.5);

    PackageInterfaces::install();
    ibs->Active = true;
    auto* contours = dynamic_cast<XContourFolder*>(modelItem->childFolder("ContourFolder"));
    ASSERT_NE(contours, nullptr);
    contours->buildResultKindList();
    QStringList offered;
    for (const XContourFolder::ResultKind& kind : contours->resultKinds())
        if (kind.caption.endsWith("(IBS)"))
            offered << kind.caption;
    EXPECT_EQ(offered, (QStringList{"Subsidence (IBS)", "Critical Head (IBS)"}));
}

}  // namespace
