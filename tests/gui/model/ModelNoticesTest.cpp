#include "MainWindowProject.h"
#include "core/model/ModelParts.h"
#include "StandInChildItems.h"
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowData.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "gui/widgets/XLabelPushButton.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// What a model's packages say they changed reaches the views of the model's own tree item: they
// do not call the item, the item listens to its model.
class ModelNoticesTest : public MainWindowProject
{
protected:
    // The text the property table shows for the row of that caption; "<missing>" without one.
    static QString valueOf(const XModflowPropertyTable& table, const QString& caption)
    {
        for (int row = 0; row < table.rowCount(); ++row) {
            if (!table.item(row, 0) || table.item(row, 0)->text() != caption)
                continue;
            if (auto* editor = qobject_cast<XLabelPushButton*>(table.cellWidget(row, 1)))
                return editor->m_pLineEdit->text();
            return table.item(row, 1) ? table.item(row, 1)->text() : QString();
        }
        return QStringLiteral("<missing>");
    }
};

TEST_F(ModelNoticesTest, APackagesChangedCellsReachTheViewsOfItsOwnModel)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(6, 5, 1, 2));
    XModflowItem* other = models()->AddNewModel(uniformGrid(6, 5, 1, 2));
    ASSERT_TRUE(item && other);
    ZModflowData* model = item->model();
    auto* table = dynamic_cast<XModflowPropertyTable*>(item->propertyTable());
    ASSERT_NE(table, nullptr);
    ZModflowAquiferProperty hk(XEnum::MDT_HK, packagePartsOf(model), nullptr, "HK", "HK [L/T]", 2.5, 1, 1e-30, 1e30, QString(), false);
    ASSERT_TRUE(hk.StartEdit());
    ASSERT_TRUE(hk.SaveData(model->grid().currentStressPeriod, model->grid().currentLayer, 0));
    table->UpdateCellValues(0, model->grid().GetCurrentCellIndex3D());
    ASSERT_EQ(valueOf(*table, "Horizontal K [m/s]"), "2.5 | --");

    // A value of the current cell written to the layer's working file: the table shows the cell
    // again, unasked.
    const int cell = model->grid().GetCurrentCellIndex2D();
    ASSERT_GE(cell, 0);
    ASSERT_LT(cell, hk.currentValues().size());
    hk.setCurrentValue(cell, 4.0);
    hk.UpdateBinaryFile(model->grid().currentLayer);
    EXPECT_EQ(valueOf(*table, "Horizontal K [m/s]"), "4 | --");

    // The maps of the array hear of its change; those of the other model do not.
    QSignalSpy heard(item, &XModflowItem::CellDataChangedSignal);
    QSignalSpy heardByOther(other, &XModflowItem::CellDataChangedSignal);
    hk.announceCellDataChanged();
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard.first().first().toString(), "MDT_HK");
    EXPECT_TRUE(heardByOther.isEmpty());
}

TEST_F(ModelNoticesTest, ARefinedGridTakesTheMapsOfTheOldGridsResultsAlong)
{
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 3, 1, 1));
    ASSERT_NE(item, nullptr);
    const QStringList resultFolders{"ContourFolder", "ParameterContourFolder", "FlowVectorFolder", "FlowPathFolder"};
    for (const QString& key : resultFolders)
        new StandInChildItem(item->childFolder(key), "MDT_HeadContour", key, true);
    XItem* visualization = item->childFolder("VisualizationFolder");
    new StandInChildItem(visualization, "MDT_Visualization", "v", true);
    const int visuals = visualization->getChildCount(false);

    item->model()->RefineModelGrid({2, 1, 1}, {1, 1, 1}, {1});
    EXPECT_EQ(item->model()->GetNumberOfColumns(), 4);
    for (const QString& key : resultFolders)
        EXPECT_EQ(item->childFolder(key)->getChildCount(false), 0) << key.toStdString();
    EXPECT_EQ(visualization->getChildCount(false), visuals) << "what shows no result stays";
}

}  // namespace
