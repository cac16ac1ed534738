// The twin calibration (tests/core/pest/PestTwin.h) through the model item's own BeoPEST run, with
// PEST++ ("pestpp-glm") as the BeoPEST program: the master and two agents in the "PestAgent<n>"
// folders on the loopback address find the known values, nothing is left running after the run,
// and the PEST dialog takes the estimates from "pest.par".
#include "gui/model/MainWindowProject.h"
#include "gui/runs/RunSupport.h"
#include "core/pest/PestTwin.h"
#include "support/FolderProcesses.h"
#include "support/RecordingInteraction.h"
#include "gui/model/XModflowItem.h"
#include "gui/pest/PestDialog.h"

#include <QDeadlineTimer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace pesttwin;

namespace {

class PestTwinRunTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        if (const QString missing = missingEngine(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
        MainWindowProject::SetUp();
        appData.preferences().saveProjectFileOption = 1;
        item = models()->AddNewModel(uniformGrid(kColumns, kRows, 1, 1));
        ASSERT_NE(item, nullptr);
        item->setAsActiveModel();
        shapeModel(*item->model());
        appData.engines.modflow2005 = testsupport::enginePath("mf2005");
        appData.engines.pest = testsupport::enginePath("pestpp-glm");
        appData.engines.beopest = appData.engines.pest;
        appData.engines.pestStop.clear();
        appData.preferences().pestVersion = 1;
        appData.preferences().numberOfAgents = 2;
        appData.preferences().beopestPort = freeLoopbackPort();
    }

    // Skipped before the window was made: nothing to close.
    void TearDown() override
    {
        if (window)
            MainWindowProject::TearDown();
    }

    bool waitForEnd(int limitMs)
    {
        QDeadlineTimer deadline(limitMs);
        while (item->IsRunning() && !deadline.hasExpired())
            QTest::qWait(100);
        return !item->IsRunning();
    }

    XModflowItem* item = nullptr;
    testsupport::RecordingInteraction interaction;
};

TEST_F(PestTwinRunTest, TheBeopestRunOfTheProgramFindsTheKnownValues)
{
    ZModflowData& model = *item->model();
    addCalibration(model, knownHeads(model, appData.engines.modflow2005));
    const QString folder = model.GetModelFolder(true);
    {
        RunDialogClicker clicker;
        item->RunPest();
        ASSERT_EQ(clicker.opened, 1);
    }
    ASSERT_TRUE(item->IsRunning()) << interaction.messages.join('|').toStdString();
    ASSERT_TRUE(waitForEnd(kRunLimitMs));
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
    expectKnownEstimates(estimates(folder + "/pest.par"));
    EXPECT_TRUE(testsupport::processesLeftIn(folder, 30000).isEmpty()) << "the agents end with their master";

    PestDialog dialog(window.get(), item->model()->GetPestData(), item->session(), item->settingsFilePath());
    dialog.UpdateParametersSlot();
    QMap<QString, double> shown;
    for (int row = 0; row < dialog.ParameterTable->rowCount(); ++row)
        shown.insert(dialog.ParameterTable->item(row, PestDialog::ColumnName)->text().simplified(),
                     dialog.ParameterTable->item(row, PestDialog::ColumnValue)->text().toDouble());
    expectKnownEstimates(shown);
    dialog.reject();
}

}  // namespace
