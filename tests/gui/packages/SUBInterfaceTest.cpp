// The subsidence package in the main window: a stored package comes back through its kind's row
// with its stored settings, and its stored arrays are offered as input parameter maps.
#include "gui/model/MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "app/XEnum.h"
#include "model/ModelChildItemKinds.h"
#include "model/XModflowItem.h"
#include "model/XParameterContourFolder.h"
#include "model/_itemData.h"
#include "packages/PackageInterfaces.h"
#include "packages/ZModflowSUBPackage.h"

#include <gtest/gtest.h>

namespace {

using Sub = ZModflowSUBPackage;

class SUBInterface : public MainWindowProject
{
protected:
    void TearDown() override
    {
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
        Sub stored(model, nullptr);
        stored.NNDB = 1;
        stored.ITMIN = 7;
        stored.SaveCompaction = false;
        stored.arrays(Sub::HC)[0] = QVector<double>(9, 2.0).toList();
        stored.arrays(Sub::Com)[0] = QVector<double>(9, 0.5).toList();
        ASSERT_TRUE(stored.SaveData(-1, -1, -1));
    }
    ModelChildItemRequest request;
    request.modelItem = modelItem;
    request.parent = modelItem->childFolder("PackageFolder");
    request.key = "MDT_SUB";
    request.dataType = XEnum::MDT_SUB;
    XItem* item = modelChildItemFactory(ModelChildItemKind::Package)(request);
    ASSERT_NE(item, nullptr);
    auto* sub = model->packageAs<Sub>(ZModflowData::PackageKind::SUB);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->ITMIN, 7);
    EXPECT_FALSE(sub->SaveCompaction);

    PackageInterfaces::of(ZModflowData::PackageKind::SUB).cellEditor();
    auto* parameters = dynamic_cast<XParameterContourFolder*>(modelItem->childFolder("ParameterContourFolder"));
    ASSERT_NE(parameters, nullptr);
    parameters->buildParameterList();
    QStringList offered;
    for (const auto& record : parameters->parameterList())
        if (record->m_DataType == XEnum::MDT_SUB)
            offered << record->m_qsLabel + "|" + record->m_qsKey;
    EXPECT_EQ(offered, (QStringList{"HC (no-delay interbed #1) [L/T] |MDT_SUB_HC.0Contour",
                                    "Com (no-delay interbed #1) [L/T] |MDT_SUB_COM.0Contour"}));
}

}  // namespace
