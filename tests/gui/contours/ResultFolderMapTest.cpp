#include "core/model/ModelTestProject.h"
#include "gui/model/MainWindowProject.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "common/SelectItemDialog.h"
#include "contours/XClassCheckListItem.h"
#include "contours/XModflowContourSettingTable.h"
#include "contours/XModflowHeadItem.h"
#include "contours/ZModflowHead.h"
#include "model/XContourFolder.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Takes the entry of the given text in the "Select Data" choice.
class DataChoice
{
public:
    explicit DataChoice(QString choose) : m_choose(std::move(choose))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<SelectItemDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const int index = dialog->cbDataType->findText(m_choose);
            if (index < 0) {
                dialog->reject();
                return;
            }
            dialog->cbDataType->setCurrentIndex(index);
            dialog->pbOK->click();
        });
        m_timer.start(20);
    }

private:
    QString m_choose;
    QTimer m_timer;
};

// A model of swtex4's grid size (15 columns, 20 rows, 4 layers) in a saved project: the first
// record of swtex4's head file is the heads at the end of its first period.
class ResultFolderMapTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        ASSERT_NE(models()->AddNewModel(uniformGrid(15, 20, 4, 3)), nullptr);
        model()->HNOFLOW = 0;
    }
    XModflowItem* modelItem() { return models()->GetModelItems().value(0); }
    ZModflowData* model() { return modelItem()->model(); }
    XContourFolder* folder() { return dynamic_cast<XContourFolder*>(modelItem()->childFolder("ContourFolder")); }
    void addHeadMap()
    {
        DataChoice choose("Hydraulic Head");
        folder()->AddXItem();
    }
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
    testsupport::RecordingInteraction recorder;
    addHeadMap();
    EXPECT_EQ(recorder.messages, QStringList{"Could not create head contours.\nThe head result file does not exist "
                                             "or does not contain valid data.\n\n"});
    EXPECT_EQ(folder()->childCount(), 0);

    const QString heads = testsupport::fixturesDir() + "/mf2005/swtex4/swtex4.hed";
    ASSERT_TRUE(QFile::copy(heads, model()->GetModelFolderPath(true) + model()->headFileName));
    addHeadMap();
    ASSERT_EQ(folder()->childCount(), 1);
    auto* item = dynamic_cast<XModflowHeadItem*>(folder()->child(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), "Hydraulic Head [L]");
    EXPECT_TRUE(item->isVisibleInTree());
    EXPECT_NEAR(item->head()->Result2D.value(4 + 14 * 15), 130.579, 1e-3);

    ZModflowHead* head = item->head();
    head->Sync = 1;
    head->m_Classification.PlotFlags[1] = false;
    item->UpdateLegend();
    qobject_cast<XModflowContourSettingTable*>(item->settingTable())->CellClicked(24, 0);
    const QStringList states = rowStates(item);
    ASSERT_FALSE(states.isEmpty());

    reopen();
    ASSERT_NE(modelItem(), nullptr);
    ASSERT_EQ(folder()->childCount(), 1);
    auto* again = dynamic_cast<XModflowHeadItem*>(folder()->child(0));
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->head(), nullptr);
    EXPECT_EQ(again->text(0), "Hydraulic Head [L]");
    EXPECT_EQ(again->head()->Sync, 1);
    EXPECT_FALSE(again->head()->ContourLabel_Expanded);
    EXPECT_TRUE(again->settingTable()->isRowHidden(25));
    EXPECT_EQ(rowStates(again), states);
}

}  // namespace
