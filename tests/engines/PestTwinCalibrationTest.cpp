// A twin calibration run by a real PEST-compatible engine (PEST++ "pestpp-glm") on the PEST files
// the program builds: a model run with known conductivities and recharge gives the heads of six
// bores, the PEST set-up starts a factor of 3 off, and the engine, running the program's model
// command, must find the known values again, alone and with two agents on the loopback address.
// The same parallel run through the model item's BeoPEST run is in tests/gui/pest.
#include "core/model/ModelTestProject.h"
#include "core/pest/PestTwin.h"
#include "engines/PestchekRun.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestAgents.h"
#include "core/runs/PestRunSteps.h"
#include "support/FolderProcesses.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace testsupport;
using namespace pesttwin;

namespace {

class PestTwinCalibrationTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "twin";
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(kColumns, kRows, 1, 1)));
        shapeModel(*model);
        modelFolder = model->GetModelFolder(true);
        engines.modflow2005 = enginePath("mf2005");
        engines.pest = enginePath("pestpp-glm");
        engines.beopest = engines.pest;
    }
    void TearDown() override { model.reset(); }

    // The twin's PEST files and flow files, on its heads of a run with the known values.
    void buildCalibration(const QList<double>& heads, int iterations = 7)
    {
        addCalibration(*model, heads, iterations);
        ASSERT_TRUE(model->GetPestData()->BuildInputFiles(engines, pestRun)) << messages.join('\n').toStdString();
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    }
    // Fills the agent folders and starts the agents, as the program's BeoPEST run does; their
    // folders.
    QStringList startAgents(PestAgents& agents)
    {
        QStringList folders;
        for (int agent = 1; agent <= pestRun.agents; ++agent) {
            const PestRunSteps::AgentFolder made =
                PestRunSteps::makeAgentFolder(modelFolder, agent, [this](const QString& agentFolder) {
                    return model->GetPestData()->WriteAgentStartFiles(agentFolder, engines, pestRun);
                });
            EXPECT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
            folders << made.path;
        }
        EXPECT_TRUE(agents.start(folders).isEmpty());
        return folders;
    }

    BasicPackageClasses classes;
    EnginePaths engines;
    PestRunSettings pestRun;
    std::unique_ptr<ZModflowData> model;
    QString modelFolder;
};

#define GV_SKIP_WITHOUT_CALIBRATION_ENGINES(pest)                        \
    if (const QString missing = missingEngine(pest); !missing.isEmpty()) \
    GTEST_SKIP() << missing.toStdString()

TEST_F(PestTwinCalibrationTest, OneEngineFindsTheKnownValues)
{
    GV_SKIP_WITHOUT_CALIBRATION_ENGINES("pestpp-glm");
    buildCalibration(knownHeads(*model, engines.modflow2005));
    EngineProcess pest;
    QStringList lines;
    const auto outcome = runToEnd(pest, PestRunSteps::pestRequest(engines.pest, modelFolder), lines);
    ASSERT_EQ(outcome, EngineProcess::Outcome::Normal) << lines.mid(lines.size() - 40).join('\n').toStdString();
    expectKnownEstimates(estimates(modelFolder + "/pest.par"));
}

// PEST itself (the author's Unix build) on the same files, with the set-up's own iteration limit
// far from reached.
TEST_F(PestTwinCalibrationTest, PestItselfFindsTheKnownValues)
{
    GV_SKIP_WITHOUT_CALIBRATION_ENGINES("pest");
    engines.pest = enginePath("pest");
    buildCalibration(knownHeads(*model, engines.modflow2005), 50);
    EngineProcess pest;
    QStringList lines;
    const auto outcome = runToEnd(pest, PestRunSteps::pestRequest(engines.pest, modelFolder), lines);
    ASSERT_EQ(outcome, EngineProcess::Outcome::Normal) << lines.mid(lines.size() - 40).join('\n').toStdString();
    expectKnownEstimates(estimates(modelFolder + "/pest.par"));
}

// Stopped as the program stops a BeoPEST run (the stop file PEST's stop program writes, the
// master ended, the agents asked to end): nothing is left running in the model's folders.
TEST_F(PestTwinCalibrationTest, AStoppedParallelRunLeavesNoProcess)
{
    GV_SKIP_WITHOUT_CALIBRATION_ENGINES("pestpp-glm");
    pestRun.agents = 2;
    pestRun.port = freeLoopbackPort();
    buildCalibration(knownHeads(*model, engines.modflow2005));
    EngineProcess master;
    ASSERT_TRUE(master.start(PestRunSteps::beopestMasterRequest(engines.beopest, modelFolder, pestRun.port)));
    PestAgents agents;
    const QStringList agentFolders = startAgents(agents);
    // Under way: an agent has run the model.
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(agentFolders[0] + "/modflow.head") && !deadline.hasExpired())
        QTest::qWait(50);
    ASSERT_TRUE(QFileInfo::exists(agentFolders[0] + "/modflow.head"));
    ASSERT_TRUE(master.isRunning());
    ASSERT_TRUE(PestRunSteps::writeStopFile(modelFolder));
    master.terminate();
    agents.stop();
    QSignalSpy finished(&master, &EngineProcess::finished);
    if (master.isRunning())
        finished.wait(10000);
    EXPECT_FALSE(master.isRunning());
    EXPECT_TRUE(processesLeftIn(modelFolder, 15000).isEmpty());
}

// PEST's own check of the twin's files (engines/PestchekRun.h): the model command and the
// engines are not needed.
TEST_F(PestTwinCalibrationTest, PestchekFindsNoErrorInTheTwinsFiles)
{
    GV_SKIP_WITHOUT_ENGINE("pestchek");
    buildCalibration({21, 22, 23, 24, 25, 26});
    pestchek::expectNoFinding(modelFolder);
}

}  // namespace
