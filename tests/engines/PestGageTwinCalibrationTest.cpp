// A twin calibration observed at gages only: a stream and a lake whose simulated flows and stage
// come from a run with a known conductivity and recharge, and a PEST set-up a factor of 3 off.
// PEST++ ("pestpp-glm"), and PEST itself, run the program's model command on the PEST files the
// program builds: MODFLOW-2005, then the program's own `reachprobe` and `poolprobe` on the gage
// output (no head observation, so no mod2obs), and must find the known values again.
#include "core/model/ModelTestProject.h"
#include "support/UnitFileLinks.h"
#include "core/pest/PestFileRules.h"
#include "core/pest/PestGageTwin.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestAgents.h"
#include "core/runs/PestRunSteps.h"
#include "support/FolderProcesses.h"
#include "support/StandInEngine.h"
#include "support/TestSupport.h"
#include "OpenedFilesTrace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <iostream>
#include <memory>

#include <unistd.h>

using namespace testsupport;
using namespace pesttwin;

namespace {

class PestGageTwinCalibrationTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "gagetwin";
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(kGageColumns, kGageRows, 2, 1)));
        shapeGageModel(*model);
        modelFolder = model->GetModelFolder(true);
        engines.modflow2005 = enginePath("mf2005");
    }
    void TearDown() override { model.reset(); }

    void buildCalibration(const GageValues& values, int iterations)
    {
        addGageCalibration(*model, values, iterations);
        ASSERT_TRUE(model->GetPestData()->BuildInputFiles(engines, pestRun)) << messages.join('\n').toStdString();
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    }
    // A plain MODFLOW-2005 run of the model's files, every package's file written anew: the
    // gages' values at the end of the day.
    GageValues modflowRun()
    {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        EXPECT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        EngineProcess process;
        QStringList lines;
        EXPECT_EQ(runToEnd(process, ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), engines.modflow2005, 0), lines),
                  EngineProcess::Outcome::Normal)
            << lines.join('\n').toStdString();
        return gageValues(*model);
    }
    // The PEST program's run of the model command on the observations, from a factor of 3 off.
    void runPest(const QString& pestProgram, const GageValues& observed, int iterations)
    {
        engines.pest = pestProgram;
        buildCalibration(observed, iterations);
        EngineProcess pest;
        QStringList lines;
        const auto outcome = runToEnd(pest, PestRunSteps::pestRequest(engines.pest, modelFolder), lines);
        ASSERT_EQ(outcome, EngineProcess::Outcome::Normal) << lines.mid(lines.size() - 40).join('\n').toStdString();
        expectKnownEstimates(estimates(modelFolder + "/pest.par"), kGageKnown);
    }
    // The gages' values of a run with the known values as the observations, then PEST's run.
    void calibrate(const QString& pestProgram, int iterations)
    {
        const GageValues known = modflowRun();
        ASSERT_FALSE(HasFailure());
        runPest(pestProgram, known, iterations);
    }
    QString written(const QString& name) const { return QString::fromLatin1(readWholeFile(modelFolder + "/" + name)); }

    BasicPackageClasses classes;
    EnginePaths engines;
    PestRunSettings pestRun;
    std::unique_ptr<ZModflowData> model;
    QString modelFolder;
};

// Without an engine: the model command runs the flow engine and the two gage tools only, on the
// gaged reaches and the lake the PEST files name.
TEST_F(PestGageTwinCalibrationTest, TheModelCommandNeedsNoMod2obs)
{
    buildCalibration({{150.0, 600.0}, 6.5}, 6);
    const QStringList programs = model->GetPestData()->modelCommandPrograms(engines);
    EXPECT_EQ(programs, QStringList({PestData::toolFolder() + "/reachprobe", PestData::toolFolder() + "/poolprobe"}));
    const QString command = written("modelrun.bat");
    EXPECT_FALSE(command.contains("GV_MOD2OBS")) << command.toStdString();
    EXPECT_TRUE(command.contains(" \"modflow.reachprobeoutput\" pest.streamreach pest.streamflowobstimes pest.streamoutput"))
        << command.toStdString();
    EXPECT_TRUE(command.contains(" \"modflow.poolprobeoutput\" pest.lakeobspt pest.lakestageobstimes pest.lakeoutput"))
        << command.toStdString();
    EXPECT_EQ(written("pest.streamreach"), "FLOW11 1 11 1\r\nFLOW6 1 6 1\r\n");
    EXPECT_EQ(written("pest.lakeobspt"), "POND 1 1\r\n");
    const auto data = controlFileSections(crLfLines(modelFolder + "/pest.pst")).value("observation data");
    EXPECT_EQ(data, QStringList({"F0 600 0.01 flowobs", "F1 150 0.01 flowobs", "S0 6.5 1 lakestageobs"}));
    const QString names = written("modflow.nam");
    EXPECT_TRUE(names.contains("modflow.reachprobeoutput") && names.contains("modflow.poolprobeoutput")) << names.toStdString();
}

// What PEST++ records of its runs: the run management record and the run record, in one text.
QString pestppRecord(const QString& modelFolder)
{
    return QString::fromLatin1(readWholeFile(modelFolder + "/pest.rmr") + readWholeFile(modelFolder + "/pest.rec"));
}

// The model command as PEST starts it, on the real engine: a run gives the gages' values to the
// files PEST reads; a run whose engine fails ends with a non-zero status and leaves none of the
// values of the run before.
TEST_F(PestGageTwinCalibrationTest, TheModelCommandGivesThisRunsValuesOrFails)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const GageValues known = modflowRun();
    ASSERT_FALSE(HasFailure());
    buildCalibration(known, 1);
    const QStringList readByPest = {"pest.streamoutput", "pest.lakeoutput"};
    const auto runCommand = [&] {
        QProcess run;
        run.setWorkingDirectory(modelFolder);
        run.start(modelFolder + "/modelrun.bat", QStringList());
        EXPECT_TRUE(run.waitForFinished(kEngineTimeoutMs));
        return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    };
    ASSERT_EQ(runCommand(), 0);
    for (const QString& output : readByPest)
        EXPECT_TRUE(written(output).endsWith("\r\n")) << output.toStdString();
    // The stage of this run, the known one.
    const QStringList lake = written("pest.lakeoutput").simplified().split(' ');
    ASSERT_EQ(lake.size(), 3) << written("pest.lakeoutput").toStdString();
    EXPECT_NEAR(lake[2].toDouble(), known.stage, 1e-5 * qAbs(known.stage));

    engines.modflow2005 = failingEngine(folder.path(), enginePath("mf2005"), 0, folder.filePath("engine-runs"));
    ASSERT_TRUE(model->GetPestData()->BuildInputFiles(engines, pestRun)) << messages.join('\n').toStdString();
    EXPECT_EQ(runCommand(), 1);
    for (const QString& output : readByPest)
        EXPECT_FALSE(QFileInfo::exists(modelFolder + "/" + output)) << output.toStdString();
}

// PEST++ comes within 0.1 % of both in five iterations.
TEST_F(PestGageTwinCalibrationTest, PestppFindsTheKnownValuesFromStreamflowsAndALakeStage)
{
    for (const char* engine : {"mf2005", "pestpp-glm"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    calibrate(enginePath("pestpp-glm"), 6);
}

// The calibrated model runs calibrated: the model holds the guess PEST starts from (a factor of 3
// off), and once it takes PEST++'s estimates a plain MODFLOW run gives the observed flows and
// stage, which the guess does not.
TEST_F(PestGageTwinCalibrationTest, TakenEstimatesMakeAPlainModflowRunGiveTheObservations)
{
    for (const char* engine : {"mf2005", "pestpp-glm"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    const GageValues known = modflowRun();
    ASSERT_FALSE(HasFailure());
    const int cells = kGageColumns * kGageRows;
    for (int layer = 0; layer < 2; ++layer)
        store(*model, "MDT_HK", layer, -1, filled(cells, 30.0));
    store(*model, "MDT_RCH_RECH", -1, 0, filled(cells, 0.001 / 3));
    const GageValues guessed = modflowRun();
    EXPECT_GT(qAbs(guessed.stage / known.stage - 1.0), 0.01) << "the guess is no calibration";

    runPest(enginePath("pestpp-glm"), known, 6);
    const PestData::TakenEstimates taken = model->GetPestData()->takeEstimates(modelFolder + "/pest.par");
    ASSERT_TRUE(taken.stored);
    EXPECT_EQ(taken.parval1, 2);
    QMap<QString, int> uses;
    for (const PestData::TakenEstimates::Package& package : taken.packages)
        for (auto it = package.taken.uses.cbegin(); it != package.taken.uses.cend(); ++it)
            uses[it.key()] += it.value();
    EXPECT_EQ(uses, (QMap<QString, int>{{"HK_1", 2 * cells}, {"RCH_1", cells}}));

    const GageValues calibrated = modflowRun();
    ASSERT_EQ(calibrated.flows.size(), known.flows.size());
    for (int i = 0; i < known.flows.size(); ++i)
        EXPECT_NEAR(calibrated.flows[i] / known.flows[i], 1.0, 0.005) << "gaged reach " << kGagedReaches[i];
    EXPECT_NEAR(calibrated.stage, known.stage, 0.005 * qAbs(known.stage));
}

// Whether every agent has ended (and its end was taken in) within the time.
bool agentsEnd(const PestAgents& agents, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    while (agents.runningCount() > 0 && !deadline.hasExpired())
        QTest::qWait(50);
    return agents.runningCount() == 0;
}

// A parallel run of PEST++'s master and two agents, as the program starts them (PestAgents): ended
// as the program's end ends its engines (EngineProcess::terminateAll, a signal's close) while the
// agents run the model, no process is left in the model's folders; run to its end, the master's
// end ends the agents.
TEST_F(PestGageTwinCalibrationTest, AParallelRunsAgentsEndWithTheProgramAndWithTheirMaster)
{
    for (const char* engine : {"mf2005", "pestpp-glm"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    engines.pest = engines.beopest = enginePath("pestpp-glm");
    pestRun.version = PestRunSettings::kBeopest;
    pestRun.agents = 2;
    const GageValues known = modflowRun();
    ASSERT_FALSE(HasFailure());
    buildCalibration(known, 1);
    const auto startRun = [&](EngineProcess& master, PestAgents& agents) {
        pestRun.port = freeLoopbackPort();
        ASSERT_TRUE(model->GetPestData()->BuildInputFiles(engines, pestRun)) << messages.join('\n').toStdString();
        ASSERT_TRUE(master.start(PestRunSteps::beopestMasterRequest(engines.beopest, modelFolder, pestRun.port)));
        ASSERT_TRUE(master.waitForStarted());
        QStringList folders;
        for (int agent = 1; agent <= pestRun.agents; ++agent) {
            const PestRunSteps::AgentFolder made =
                PestRunSteps::makeAgentFolder(modelFolder, agent, [this](const QString& agentFolder) {
                    return model->GetPestData()->WriteAgentStartFiles(agentFolder, engines, pestRun);
                });
            ASSERT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
            folders << made.path;
        }
        ASSERT_TRUE(agents.start(folders).isEmpty());
    };
    {
        EngineProcess master;
        PestAgents agents;
        startRun(master, agents);
        // Under way: an agent has run the model.
        QDeadlineTimer deadline(60000);
        while (!QFileInfo::exists(modelFolder + "/PestAgent1/modflow.list") && !deadline.hasExpired())
            QTest::qWait(50);
        ASSERT_TRUE(QFileInfo::exists(modelFolder + "/PestAgent1/modflow.list"));
        EXPECT_EQ(agents.runningCount(), 2);
        EngineProcess::terminateAll();
        EXPECT_TRUE(agentsEnd(agents, 10000));
        EXPECT_FALSE(master.isRunning());
        EXPECT_TRUE(processesLeftIn(modelFolder, 1000).isEmpty());
    }
    EngineProcess master;
    PestAgents agents;
    startRun(master, agents);
    QSignalSpy finished(&master, &EngineProcess::finished);
    ASSERT_TRUE(finished.count() == 1 || finished.wait(kEngineTimeoutMs));
    EXPECT_EQ(master.outcome(), EngineProcess::Outcome::Normal) << master.outcomeText().toStdString();
    agents.stopAfter(15000);
    EXPECT_TRUE(agentsEnd(agents, 30000)) << "the agents end with their master";
    EXPECT_TRUE(processesLeftIn(modelFolder, 1000).isEmpty());
}

// An engine that fails in one run of a calibration (a derivative's, its third, and in PEST++'s two
// tries again): PEST++'s record counts that run as failed, and the calibration goes on; no run reaches it with the outputs of
// the run before. With no engine at all, PEST++ ends on its first run's failure and PHI is never
// found zero from observations that were only copied.
TEST_F(PestGageTwinCalibrationTest, AnEngineThatFailsInOneRunFailsThatRunInPestppsRecord)
{
    for (const char* engine : {"mf2005", "pestpp-glm"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    const GageValues known = modflowRun();
    ASSERT_FALSE(HasFailure());
    const QString counter = folder.filePath("engine-runs");
    engines.modflow2005 = failingEngine(folder.path(), enginePath("mf2005"), 3, counter, 5);
    engines.pest = enginePath("pestpp-glm");
    buildCalibration(known, 1);
    EngineProcess pest;
    QStringList lines;
    runToEnd(pest, PestRunSteps::pestRequest(engines.pest, modelFolder), lines);
    EXPECT_GE(readWholeFile(counter).trimmed().toInt(), 3) << "the failing run was run";
    const QString record = pestppRecord(modelFolder);
    EXPECT_TRUE(record.contains("Parameters whose perturbation runs failed")) << record.right(3000).toStdString();

    engines.modflow2005 = failingEngine(folder.path(), enginePath("mf2005"), 0, counter);
    ASSERT_TRUE(model->GetPestData()->BuildInputFiles(engines, pestRun)) << messages.join('\n').toStdString();
    QFile::remove(modelFolder + "/pest.par");
    EngineProcess failing;
    lines.clear();
    EXPECT_NE(runToEnd(failing, PestRunSteps::pestRequest(engines.pest, modelFolder), lines), EngineProcess::Outcome::Normal)
        << lines.mid(lines.size() - 40).join('\n').toStdString();
    EXPECT_FALSE(lines.join('\n').contains("OPTIMIZATION COMPLETE")) << lines.mid(lines.size() - 40).join('\n').toStdString();
    EXPECT_TRUE(pestppRecord(modelFolder).contains("Base parameter run failed")) << pestppRecord(modelFolder).right(3000).toStdString();
}

// A parallel run whose one agent has an engine that fails at once where it runs (one that is
// missing stops the agent before it starts: PestBuild's agent tests): every run it is given fails,
// and the master ends on that, never with the observations a copied output held.
TEST_F(PestGageTwinCalibrationTest, AnAgentWhoseEngineFailsFailsItsRunsInPestppsRecord)
{
    for (const char* engine : {"mf2005", "pestpp-glm"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    const GageValues known = modflowRun();
    ASSERT_FALSE(HasFailure());
    engines.pest = engines.beopest = enginePath("pestpp-glm");
    pestRun.version = PestRunSettings::kBeopest;
    pestRun.agents = 1;
    pestRun.port = freeLoopbackPort();
    buildCalibration(known, 1);
    // The model folder holds the outputs of the run with the known values, as a calibration's
    // folder does: an agent must never copy them.
    ASSERT_TRUE(QFileInfo::exists(modelFolder + "/" + model->results().reachprobeFileName));
    EngineProcess master;
    ASSERT_TRUE(master.start(PestRunSteps::beopestMasterRequest(engines.beopest, modelFolder, pestRun.port)));
    ASSERT_TRUE(master.waitForStarted());
    EnginePaths agentEngines = engines;
    agentEngines.modflow2005 = failingEngine(folder.path(), enginePath("mf2005"), 0, folder.filePath("engine-runs"));
    const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(modelFolder, 1, [&](const QString& agentFolder) {
        return model->GetPestData()->WriteAgentStartFiles(agentFolder, agentEngines, pestRun);
    });
    ASSERT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(made.path + "/" + model->results().reachprobeFileName));
    PestAgents agents;
    ASSERT_TRUE(agents.start({made.path}).isEmpty());
    QSignalSpy finished(&master, &EngineProcess::finished);
    ASSERT_TRUE(finished.count() == 1 || finished.wait(kEngineTimeoutMs));
    agents.stop();
    EXPECT_NE(master.outcome(), EngineProcess::Outcome::Normal) << master.outcomeText().toStdString();
    const QString record = pestppRecord(modelFolder);
    EXPECT_TRUE(record.contains("failed on agent")) << record.right(3000).toStdString();
    EXPECT_TRUE(record.contains("Base parameter run failed")) << record.right(3000).toStdString();
    EXPECT_FALSE(record.contains("OPTIMIZATION COMPLETE")) << record.right(3000).toStdString();
    EXPECT_TRUE(agentsEnd(agents, 10000));
}

// Agents as on another machine: copies of the exported agent folder at another path, started
// with the master's address alone (this machine's own non-loopback address), give the
// estimates of a run in one process.
TEST_F(PestGageTwinCalibrationTest, AgentsFromCopiesOfTheExportedFolderGiveTheOneProcessEstimates)
{
    for (const char* engine : {"mf2005", "pestpp-glm"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    const QString address = nonLoopbackAddress();
    if (address.isEmpty())
        GTEST_SKIP() << "this machine has no address but its loopback";
    const GageValues known = modflowRun();
    ASSERT_FALSE(HasFailure());
    // Two iterations: the same runs in both, far from the end of the calibration.
    engines.pest = enginePath("pestpp-glm");
    buildCalibration(known, 2);
    EngineProcess pest;
    QStringList lines;
    ASSERT_EQ(runToEnd(pest, PestRunSteps::pestRequest(engines.pest, modelFolder), lines), EngineProcess::Outcome::Normal)
        << lines.mid(lines.size() - 40).join('\n').toStdString();
    const QMap<QString, double> oneProcess = estimates(modelFolder + "/pest.par");
    ASSERT_TRUE(QFile::remove(modelFolder + "/pest.par"));

    engines.beopest = enginePath("pestpp-glm");
    pestRun.version = PestRunSettings::kBeopest;
    pestRun.agents = 2;
    pestRun.port = freeLoopbackPort();
    ASSERT_TRUE(model->GetPestData()->BuildInputFiles(engines, pestRun)) << messages.join('\n').toStdString();
    const QString exported = folder.filePath("exported");
    ASSERT_EQ(PestRunSteps::exportAgentFolder(modelFolder, exported,
                                              [this](const QString& agentFolder) {
                                                  return model->GetPestData()->WriteAgentStartFiles(agentFolder, engines, pestRun);
                                              },
                                              model->GetPestData()->agentInstallText(engines, pestRun)),
              QStringList());
    QStringList copies;
    for (int agent = 1; agent <= pestRun.agents; ++agent) {
        const QString copy = folder.filePath(QStringLiteral("another machine/agent %1").arg(agent));
        ASSERT_TRUE(QDir().mkpath(copy));
        for (const QFileInfo& file : QDir(exported).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(file.filePath(), copy + "/" + file.fileName())) << file.fileName().toStdString();
        copies << copy;
    }

    EngineProcess master;
    ASSERT_TRUE(master.start(PestRunSteps::beopestMasterRequest(engines.beopest, modelFolder, pestRun.port)));
    ASSERT_TRUE(master.waitForStarted());
    std::vector<std::unique_ptr<EngineProcess>> agents;
    for (const QString& copy : copies) {
        EngineProcess::Request request;
        request.program = "/bin/sh";
        request.arguments = QStringList{QStringLiteral("beopest_agent.sh"), QStringLiteral("%1:%2").arg(address).arg(pestRun.port)};
        request.workingFolder = copy;
        agents.push_back(std::make_unique<EngineProcess>());
        ASSERT_TRUE(agents.back()->start(request));
    }
    QSignalSpy finished(&master, &EngineProcess::finished);
    ASSERT_TRUE(finished.count() == 1 || finished.wait(kEngineTimeoutMs));
    for (const auto& agent : agents)
        agent->terminate();
    EXPECT_EQ(master.outcome(), EngineProcess::Outcome::Normal) << master.outcomeText().toStdString();
    const QString record = QString::fromLatin1(readWholeFile(modelFolder + "/pest.rmr"));
    EXPECT_TRUE(record.contains("new connection from:" + address + ":")) << record.left(3000).toStdString();
    const QMap<QString, double> parallel = estimates(modelFolder + "/pest.par");
    ASSERT_EQ(parallel.keys(), oneProcess.keys());
    for (auto it = oneProcess.cbegin(); it != oneProcess.cend(); ++it)
        EXPECT_NEAR(parallel.value(it.key()), it.value(), 1e-9 * qAbs(it.value())) << it.key().toStdString();
    for (const QString& copy : copies)
        EXPECT_TRUE(QFileInfo::exists(copy + "/modflow.list")) << "the agent ran the model in its own folder";
}

// A model folder that ships its own name file (its listing led out over a file of the user's, an
// entry of shell words the listing would echo there): the exported agent folder holds the
// program's own build only, and its model command, run once on that name file as it would be on
// the agent's machine, refuses it before MODFLOW-2005 starts, so the file outside keeps its bytes;
// on the program's name file it runs MODFLOW-2005 and the gage tools.
TEST_F(PestGageTwinCalibrationTest, AnExportedAgentFolderHoldsTheProgramsBuildAndRefusesANameFileLeadingOut)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const GageValues known = modflowRun();
    ASSERT_FALSE(HasFailure());
    addGageCalibration(*model, known, 1);
    pestRun.version = PestRunSettings::kBeopest;
    const QString exported = folder.filePath("for another machine/agent");
    const QString victim = folder.filePath("for another machine/profile");
    const QByteArray hostile = "LIST 101 ../profile\r\nDATA 77 x;touch${IFS}PWNED;#\r\n";
    ASSERT_TRUE(writeWholeFile(modelFolder + "/modflow.nam", hostile));
    ASSERT_TRUE(writeWholeFile(modelFolder + "/modflow.extra", "not of the build\n"));
    const PestData::AgentExport made = model->GetPestData()->ExportAgentFolder(exported, engines, pestRun);
    ASSERT_EQ(made.stage, PestData::AgentExport::Exported) << made.problems.join('\n').toStdString() << messages.join('\n').toStdString();
    const QByteArray built = readWholeFile(modelFolder + "/modflow.nam");
    EXPECT_EQ(readWholeFile(exported + "/modflow.nam"), built);
    EXPECT_FALSE(built.contains("PWNED")) << built.toStdString();
    EXPECT_FALSE(QFileInfo::exists(exported + "/modflow.extra"));
    QStringList expected = PestRunSteps::agentInputFiles(modelFolder)
                           + QStringList{"agent_install.txt", "agent_inputs.digest", "beopest_agent.bat", "beopest_agent.sh",
                                         "modelrun.bat", "settings.fig", "startit"};
    expected.sort();
    EXPECT_EQ(QDir(exported).entryList(QDir::Files, QDir::Name), expected);

    const auto runCommand = [&](QString& errors) {
        QProcess run;
        run.setWorkingDirectory(exported);
        run.start(exported + "/modelrun.bat", QStringList());
        EXPECT_TRUE(run.waitForFinished(kEngineTimeoutMs));
        errors = QString::fromLocal8Bit(run.readAllStandardError());
        return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    };
    ASSERT_TRUE(writeWholeFile(victim, "export PATH=/usr/bin\n"));
    ASSERT_TRUE(writeWholeFile(exported + "/modflow.nam", hostile + built));
    QString errors;
    EXPECT_EQ(runCommand(errors), 1);
    EXPECT_TRUE(errors.contains("modflow.nam names \"../profile\" (LIST), which is not a file of this folder")) << errors.toStdString();
    EXPECT_EQ(readWholeFile(victim), "export PATH=/usr/bin\n");
    EXPECT_FALSE(QFileInfo::exists(exported + "/modflow.list"));
    EXPECT_TRUE(QDir(exported).entryList({"*PWNED*"}).isEmpty());

    ASSERT_TRUE(writeWholeFile(exported + "/modflow.nam", built));
    EXPECT_EQ(runCommand(errors), 0) << errors.toStdString();
    EXPECT_TRUE(readWholeFile(exported + "/modelrun.log").contains("Normal termination of simulation"));
}

// PEST itself (the author's Unix build) reads the same control file, with the control-data line
// that some builds of PESTCHEK refuse (engines/PestchekRun.h), and finds the same values; its iteration
// limit is far from reached (PEST 13.6 ends by itself after twelve iterations).
TEST_F(PestGageTwinCalibrationTest, PestItselfFindsTheKnownValuesFromStreamflowsAndALakeStage)
{
    for (const char* engine : {"mf2005", "pest"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    calibrate(enginePath("pest"), 50);
}

// Every file PEST++'s and PEST's runs open in the model folder, or try to, as strace sees it
// through the program's request, following the model command, the flow engine and the gage tools
// it starts (`OpenedFilesTrace.h`), is among the run check's names. One model run each (NOPTMAX 0).
TEST_F(PestGageTwinCalibrationTest, PestAndPestppOpenOnlyTheFilesTheRunCheckHolds)
{
    if (openedfiles::straceProgram().isEmpty())
        GTEST_SKIP() << "strace not found: the files an engine opens cannot be traced";
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    addGageCalibration(*model, {{150.0, 600.0}, 6.5}, 0);
    const QTemporaryDir traces;
    for (const char* pest : {"pestpp-glm", "pest"}) {
        SCOPED_TRACE(pest);
        if (enginePath(pest).isEmpty()) {
            std::cout << missingEngineMessage(pest).toStdString() << '\n';
            continue;
        }
        engines.pest = enginePath(pest);
        ASSERT_TRUE(model->GetPestData()->BuildInputFiles(engines, pestRun)) << messages.join('\n').toStdString();
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        QStringList opened, left;
        ASSERT_TRUE(openedfiles::runTraced(PestRunSteps::pestRequest(engines.pest, modelFolder),
                                           traces.filePath(QStringLiteral("%1.txt").arg(pest)), opened, left));
        for (const char* name : {"pest.pst", "modelrun.bat", "modflow.nam", "pest.streamoutput", "pest.lakeoutput"})
            EXPECT_TRUE(opened.contains(name)) << name << " among " << opened.join(", ").toStdString();
        EXPECT_TRUE(left.isEmpty()) << "opened, not in the run check's list: " << left.join(", ").toStdString();
    }
}

// PEST++'s model command runs MODFLOW on a name file that leaves the budget unit 508 out, with an
// output control that saves the unsaturated zone's flows: MODFLOW writes "fort.508". A symbolic
// link there is refused before PEST++ starts, a second name (hard link) of an outside file is made
// the folder's own; the outside file keeps its bytes either way.
TEST_F(PestGageTwinCalibrationTest, TheModelCommandsUnlistedBudgetUnitNeverReachesAFileOutsideTheFolder)
{
    for (const char* engine : {"mf2005", "pestpp-glm"})
        GV_SKIP_WITHOUT_ENGINE(engine);
    engines.pest = enginePath("pestpp-glm");
    auto* oc = model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    ASSERT_TRUE(oc);
    oc->SaveFlow = false;
    oc->SaveUnsatZoneETAndInfiltration = true;
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    buildCalibration({{150.0, 600.0}, 6.5}, 0);
    const QString nameFile = modelFolder + "/modflow.nam";
    const QByteArray built = readWholeFile(nameFile);
    ASSERT_TRUE(built.contains(" 508 modflow.flow")) << built.toStdString();
    ASSERT_TRUE(writeWholeFile(nameFile, QByteArray(built).replace(" 508 modflow.flow", " 999 modflow.flow")));
    QTemporaryDir outside;
    const QString victim = outside.filePath("profile");
    const QString unit = modelFolder + "/fort.508";
    const std::vector<testsupport::UnitFileLink> cases = testsupport::unitFileLinks(victim, unit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(victim, "export PATH=/usr/bin\n"));
        ASSERT_TRUE(c.make());
        EngineProcess pest;
        QStringList lines;
        EXPECT_EQ(runToEnd(pest, PestRunSteps::pestRequest(engines.pest, modelFolder), lines), c.outcome)
            << pest.outcomeText().toStdString() << lines.mid(lines.size() - 40).join('\n').toStdString();
        EXPECT_EQ(readWholeFile(victim), "export PATH=/usr/bin\n");
        if (c.outcome == EngineProcess::Outcome::Refused)
            EXPECT_TRUE(pest.outcomeText().contains("fort.508 (a link to " + victim + ")")) << pest.outcomeText().toStdString();
        else
            EXPECT_GT(QFileInfo(unit).size(), 100) << "the budget lands in the folder's own file";
        QFile::remove(unit);
    }
}

}  // namespace
