/*
 * Adds head and drawdown maps through the result contour folder of a saved project, then reopens
 * the project and compares the restored maps. Each fixture makes a model whose grid matches a
 * result file, and the test copies that file into the model's folder when it is needed. Both tests
 * first try without the file, expecting one message and no new item, and then repeat the same step
 * with it. The accessors look the model and folder up on each call, so they also work after
 * reopen(), whereas item pointers have to be fetched again.
 */
#include "core/model/ModelTestProject.h"
#include "gui/model/MainWindowProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "gui/model/ChoiceAnswer.h"
#include "gui/contours/XClassCheckListItem.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XModflowContourSettingTable.h"
#include "gui/contours/XModflowDrawdownItem.h"
#include "gui/contours/XModflowHeadItem.h"
#include "core/contours/ZModflowDrawdown.h"
#include "core/contours/ZModflowHead.h"
#include "gui/model/XContourFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/results/ZModflowDrawdownResult.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <vtkPropCollection.h>

#include <gtest/gtest.h>

namespace {

// A model of swtex4's grid size (15 columns, 20 rows, 4 layers) in a saved project: the first
// record of swtex4's head file is the heads at the end of its first period.
class ResultFolderMapTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        ASSERT_NE(models()->AddNewModel(uniformGrid(15, 20, 4, 3)), nullptr);
        model()->runSettings().HNOFLOW = 0;
    }
    XModflowItem* modelItem() { return models()->GetModelItems().value(0); }
    ZModflowData* model() { return modelItem()->model(); }
    XContourFolder* folder() { return dynamic_cast<XContourFolder*>(modelItem()->childFolder("ContourFolder")); }
    void addHeadMap()
    {
        // The answer is set up before AddXItem asks which kind of map to add, and it lasts until
        // the function returns.
        ChoiceAnswer choose("Hydraulic Head");
        folder()->AddXItem();
    }
    // Gives one string for each class row, its text followed by + when checked and - otherwise, so
    // that the rows of two items can be compared as plain lists. Children of another type are
    // skipped.
    static QStringList rowStates(XItem* item)
    {
        QStringList states;
        for (int i = 0; i < item->childCount(); ++i)
            if (auto* row = dynamic_cast<XClassCheckListItem*>(item->child(i)))
                states << row->text(0) + (row->checkState(0) == Qt::Checked ? "+" : "-");
        return states;
    }
};

TEST_F(ResultFolderMapTest, HeadMapFromResultContoursKeepsItsSettingsInTheProject)
{
    // The recorder must stand before the first attempt, whose message it collects.
    testsupport::RecordingInteraction recorder;
    addHeadMap();
    EXPECT_EQ(recorder.messages, QStringList{"Could not create head contours.\nThe head result file does not exist "
                                             "or does not contain valid data.\n\n"});
    EXPECT_EQ(folder()->childCount(), 0);

    const QString heads = testsupport::fixturesDir() + "/mf2005/swtex4/swtex4.hed";
    // The file has to carry the name the model expects for its head results, not the fixture's
    // own. QFile::copy does not overwrite, so the assertion also fails if such a file is already
    // there.
    ASSERT_TRUE(QFile::copy(heads, model()->GetModelFolderPath(true) + model()->results().headFileName));
    addHeadMap();
    ASSERT_EQ(folder()->childCount(), 1);
    auto* item = dynamic_cast<XModflowHeadItem*>(folder()->child(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), "Hydraulic Head [m]");
    EXPECT_TRUE(item->isVisibleInTree());
    // Cells are numbered row by row from 0: 4 + 14 * 15 = 214 is column 4 of row 14 in a grid of
    // 15 columns.
    EXPECT_NEAR(item->head()->Result2D.value(4 + 14 * 15), 130.579, 1e-3);

    ZModflowHead* head = item->head();
    head->Sync = 1;
    // One class is switched off so that the row states are not all alike; UpdateLegend carries the
    // flag over to the rows.
    head->m_Classification.PlotFlags[1] = false;
    item->UpdateLegend();
    // Row 24 is the label heading in this table, and a click on it collapses the group. After
    // reopening, row 25 must still be hidden.
    qobject_cast<XModflowContourSettingTable*>(item->settingTable())->CellClicked(24, 0);
    const QStringList states = rowStates(item);
    // Two empty lists would compare equal at the end and prove nothing.
    ASSERT_FALSE(states.isEmpty());

    reopen();
    ASSERT_NE(modelItem(), nullptr);
    ASSERT_EQ(folder()->childCount(), 1);
    auto* again = dynamic_cast<XModflowHeadItem*>(folder()->child(0));
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->head(), nullptr);
    EXPECT_EQ(again->text(0), "Hydraulic Head [m]");
    EXPECT_EQ(again->head()->Sync, 1);
    EXPECT_FALSE(again->head()->ContourLabel_Expanded);
    EXPECT_TRUE(again->settingTable()->isRowHidden(25));
    EXPECT_EQ(rowStates(again), states);
}

// A model of tr2k_s3's grid size (10 columns, 10 rows, 3 layers) in a saved project, with
// tr2k_s3's drawdown file when asked.
class DrawdownFolderMapTest : public MainWindowProject
{
protected:
    // The 10 by 10 cells in 3 layers must agree with the drawdown file, whose records are compared
    // cell by cell below.
    void SetUp() override
    {
        MainWindowProject::SetUp();
        ASSERT_NE(models()->AddNewModel(uniformGrid(10, 10, 3, 31)), nullptr);
    }
    XModflowItem* modelItem() { return models()->GetModelItems().value(0); }
    ZModflowData* model() { return modelItem()->model(); }
    XContourFolder* folder() { return dynamic_cast<XContourFolder*>(modelItem()->childFolder("ContourFolder")); }
    void addDrawdownMap()
    {
        ChoiceAnswer choose("Drawdown");
        folder()->AddXItem();
    }
    XModflowDrawdownItem* drawdownItem() { return dynamic_cast<XModflowDrawdownItem*>(folder()->child(0)); }
};

TEST_F(DrawdownFolderMapTest, DrawdownMapIsRefusedWithoutFileThenDrawnAndRestored)
{
    testsupport::RecordingInteraction recorder;
    addDrawdownMap();
    EXPECT_EQ(recorder.messages, QStringList{"Could not create drawdown contours.\nThe drawdown result file does not "
                                             "exist or does not contain valid data.\n\n"});
    EXPECT_EQ(folder()->childCount(), 0);

    const QString drawdowns = testsupport::fixturesDir() + "/mf2005/tr2k_s3/tr2k_s3.ddn";
    ASSERT_TRUE(QFile::copy(drawdowns, model()->GetModelFolderPath(true) + model()->results().drawdownFileName));
    addDrawdownMap();
    ASSERT_EQ(folder()->childCount(), 1);
    XModflowDrawdownItem* item = drawdownItem();
    ASSERT_NE(item, nullptr);
    ZModflowDrawdown* drawdown = item->drawdown();
    ASSERT_NE(drawdown, nullptr);
    EXPECT_EQ(item->text(0), "Drawdown [m]");
    EXPECT_EQ(item->getClassName(), "XModflowDrawdownItem");
    EXPECT_TRUE(item->m_bCreated);
    EXPECT_TRUE(item->isVisibleInTree());
    ASSERT_NE(item->settingTable(), nullptr);
    EXPECT_EQ(drawdown->resultFilename, model()->results().GetDrawdownResult()->filePath());

    // Reads the record straight from the result file for the time and layer the map has chosen, as
    // an independent source for the comparison.
    const std::unique_ptr<float[]> record =
        model()->results().GetDrawdownResult()->GetLayerValues(drawdown->m_currentDateTime, drawdown->layer);
    ASSERT_NE(record, nullptr);
    // The size is asserted first, since the loop indexes both arrays up to 99 without a bounds
    // check of its own.
    ASSERT_EQ(drawdown->Result2D.size(), 100);
    // The map holds doubles and the record floats, so the map's value is narrowed before
    // comparing. The assertion stops at the first cell that differs instead of reporting up to
    // 100.
    for (int i = 0; i < 100; ++i)
        ASSERT_FLOAT_EQ(static_cast<float>(drawdown->Result2D[i]), record[i]) << "cell " << i;
    EXPECT_FALSE(drawdown->m_Classification.ValueColorMap.isEmpty()) << "default levels over the drawdowns";
    VModflowContour* visual = item->contourVisual();
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(visual->m_props4, nullptr);
    EXPECT_GT(visual->m_props4->GetNumberOfItems(), 0) << "contour lines are drawn";

    // The fields are set directly, so writeXML has to store them before the project is reopened.
    drawdown->Sync = 0;
    drawdown->InvertReference = true;
    drawdown->writeXML();
    reopen();
    ASSERT_NE(modelItem(), nullptr);
    ASSERT_EQ(folder()->childCount(), 1);
    // The earlier item and drawdown pointers belong to the project before reopening and are not
    // used from here on.
    XModflowDrawdownItem* again = drawdownItem();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->drawdown(), nullptr);
    EXPECT_EQ(again->text(0), "Drawdown [m]");
    EXPECT_EQ(again->drawdown()->Sync, 0);
    EXPECT_TRUE(again->drawdown()->InvertReference);
}

}  // namespace
