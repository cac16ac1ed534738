// The gage twin (tests/core/pest/PestGageTwin.h) through the model item's own BeoPEST run, with
// PEST++ ("pestpp-glm") as the BeoPEST program and agents the test starts beside the program's:
// an agent whose runs fail, agents reached through a port others reach (an honest one and a fake
// one that answers made-up observations) and agents brought in through a tunnel to the loopback.
#include "gui/model/MainWindowProject.h"
#include "gui/runs/RunSupport.h"
#include "core/pest/PestGageTwin.h"
#include "core/pest/PestTwin.h"
#include "support/RecordingInteraction.h"
#include "support/StandInEngine.h"
#include "support/TcpForwarder.h"
#include "gui/model/XModflowItem.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/PestAgents.h"
#include "core/runs/PestConnectionWatch.h"
#include "core/runs/PestRunRecord.h"
#include "core/runs/PestRunSteps.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace pesttwin;
using namespace testsupport;

namespace {

class PestRemoteAgentsRunTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        for (const char* engine : {"mf2005", "pestpp-glm"})
            if (enginePath(engine).isEmpty())
                GTEST_SKIP() << missingEngineMessage(engine).toStdString();
        MainWindowProject::SetUp();
        appData.preferences().saveProjectFileOption = 1;
        item = models()->AddNewModel(uniformGrid(kGageColumns, kGageRows, 2, 1));
        ASSERT_NE(item, nullptr);
        item->setAsActiveModel();
        shapeGageModel(*item->model());
        appData.engines.modflow2005 = enginePath("mf2005");
        appData.engines.pest = enginePath("pestpp-glm");
        appData.engines.beopest = appData.engines.pest;
        appData.engines.pestStop.clear();
        appData.preferences().pestVersion = 1;
        appData.preferences().numberOfAgents = 1;
        appData.preferences().pestMasterHost = "127.0.0.1";
        appData.preferences().beopestPort = freeLoopbackPort();
        modelFolder = item->model()->GetModelFolder(true);
    }
    // Skipped before the window was made: nothing to close.
    void TearDown() override
    {
        agents.stop();
        if (window)
            MainWindowProject::TearDown();
    }

    // The gages' values of a plain MODFLOW-2005 run with the known values, as the observations of
    // a calibration of that many iterations.
    void calibrateTowardsKnownValues(int iterations)
    {
        ZModflowData& model = *item->model();
        for (ZModflowPackage* package : model.packageSet().packages)
            package->setRebuildWanted(true);
        ASSERT_TRUE(model.BuildInputFiles());
        EngineProcess process;
        QStringList lines;
        ASSERT_EQ(runToEnd(process, ModflowRunSteps::modflowRequest(modelFolder, model.projectFolderPath(), appData.engines.modflow2005, 0),
                           lines),
                  EngineProcess::Outcome::Normal)
            << lines.join('\n').toStdString();
        addGageCalibration(model, gageValues(model), iterations);
    }
    // The item's run through its pre-run dialog; true once it ended.
    bool runPest(const std::function<void()>& whileRunning = {})
    {
        {
            RunDialogClicker clicker;
            item->RunPest();
            EXPECT_EQ(clicker.opened, 1);
        }
        EXPECT_TRUE(item->IsRunning()) << interaction.messages.join('|').toStdString();
        if (whileRunning)
            whileRunning();
        QDeadlineTimer deadline(kRunLimitMs);
        while (item->IsRunning() && !deadline.hasExpired())
            QTest::qWait(100);
        return !item->IsRunning();
    }
    // An agent folder of the model's files, its start files written for these engines and this
    // master: as on another machine, in a folder of the model folder the item leaves alone.
    QString agentFolder(int number, const EnginePaths& engines, const PestRunSettings& run)
    {
        const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(modelFolder, number, [&](const QString& folder) {
            return item->model()->GetPestData()->WriteAgentStartFiles(folder, engines, run);
        });
        EXPECT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
        return made.path;
    }
    PestRunSettings runSettings(const QString& host, int port) const
    {
        PestRunSettings run = PestRunSettings::of(appData.preferences());
        run.masterHost = host;
        run.port = port;
        return run;
    }
    // Starts the agents of the folders once the item's master has built its files and runs.
    void startAgents(const QStringList& folders) { ASSERT_TRUE(agents.start(folders).isEmpty()); }
    QString console() const { return item->console() ? item->console()->textBox->toPlainText() : QString(); }
    // The agent as the master's record names it: "<host>$<folder>".
    static QString recorded(const QString& host, const QString& folder) { return host + "$" + folder; }

    XModflowItem* item = nullptr;
    QString modelFolder;
    PestAgents agents;
    RecordingInteraction interaction;
};

// One of two agents runs the model once and then fails every run at once (an engine that stops on
// its input): the console relays the failed runs, names that agent as one whose runs keep failing,
// and the offer of the estimates says which parameters' derivatives were lost, taking nothing
// unless asked to; a run that did not end normally offers nothing.
TEST_F(PestRemoteAgentsRunTest, AnAgentWhoseRunsFailIsNamedAndTheLostDerivativesAreSaidBesideTheOffer)
{
    calibrateTowardsKnownValues(3);
    interaction.answers = {UserInteraction::No};
    EnginePaths broken = appData.engines;
    broken.modflow2005 = failingEngine(dir.path(), appData.engines.modflow2005, 2, dir.filePath("broken-runs"), 1000000);
    QString brokenFolder;
    ASSERT_TRUE(runPest([&] {
        brokenFolder = agentFolder(7, broken, runSettings("127.0.0.1", appData.preferences().beopestPort));
        startAgents({brokenFolder});
    }));
    const QString agent = recorded("localhost", brokenFolder);
    const QMap<int, QStringList> lost = PestRunRecord::lostDerivatives(modelFolder + "/pest.rec");
    ASSERT_FALSE(lost.isEmpty()) << "the broken agent took a derivative's run\n" << console().toStdString();
    EXPECT_TRUE(console().contains(QRegularExpression("PEST\\+\\+: run \\d+ \\(.*\\) failed on the agent " + QRegularExpression::escape(agent))))
        << console().toStdString();
    EXPECT_TRUE(console().contains("The agent " + agent + " failed its last 3 model runs")) << console().toStdString();
    if (item->lastRunOutcome() != EngineProcess::Outcome::Normal) {
        EXPECT_TRUE(interaction.questions.isEmpty()) << interaction.questions.join('|').toStdString();
        return;
    }
    ASSERT_EQ(interaction.questions.size(), 1);
    const QString question = interaction.questions.first();
    EXPECT_TRUE(question.startsWith("PEST++ lost the derivatives of ")) << question.toStdString();
    for (const QStringList& names : lost)
        for (const QString& name : names)
            EXPECT_TRUE(question.contains(name)) << name.toStdString() << " in " << question.toStdString();
    EXPECT_TRUE(console().contains("The estimates were not taken")) << console().toStdString();
}

// With the master's address one others reach, an agent whose model command answers made-up
// observations (the real ones times 1.5, so that PEST++ follows them to an end) is named before
// anything is offered, and nothing is: one run of the model here at the estimates does not give
// what the master took. An honest agent at the same address passes the same check, and the
// estimates are offered.
TEST_F(PestRemoteAgentsRunTest, AFakeAgentThroughAnAddressOthersReachIsNamedBeforeTheEstimatesAreOffered)
{
    const QString address = nonLoopbackAddress();
    if (address.isEmpty())
        GTEST_SKIP() << "this machine has no address but its loopback";
    calibrateTowardsKnownValues(2);
    appData.preferences().pestMasterHost = address;
    appData.preferences().numberOfAgents = 0;
    const PestRunSettings remote = runSettings(address, appData.preferences().beopestPort);

    interaction.answers = {UserInteraction::No};
    QString honest;
    ASSERT_TRUE(runPest([&] {
        honest = agentFolder(7, appData.engines, remote);
        startAgents({honest});
    }));
    ASSERT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << console().toStdString();
    EXPECT_TRUE(console().contains("anything that reaches port")) << console().toStdString();
    EXPECT_TRUE(console().contains("The check confirms the estimates")) << console().toStdString();
    EXPECT_EQ(interaction.questions.size(), 1) << console().toStdString();
    agents.stop();

    interaction.questions.clear();
    interaction.messages.clear();
    QString fake;
    ASSERT_TRUE(runPest([&] {
        fake = agentFolder(8, appData.engines, remote);
        ASSERT_TRUE(QFile::rename(fake + "/modelrun.bat", fake + "/honest-modelrun.bat"));
        ASSERT_TRUE(writeWholeFile(fake + "/modelrun.bat",
                                   "#!/bin/sh\n./honest-modelrun.bat || exit 1\n"
                                   "for f in pest.streamoutput pest.lakeoutput; do\n"
                                   "  awk '{ sub(/\\r$/, \"\"); $NF = $NF * 1.5; print \" \" $0 }' $f > $f.made && mv $f.made $f || exit 1\n"
                                   "done\n"));
        QFile::setPermissions(fake + "/modelrun.bat", QFile::permissions(fake + "/modelrun.bat") | QFile::ExeOwner);
        startAgents({fake});
    }));
    ASSERT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << console().toStdString();
    EXPECT_TRUE(interaction.questions.isEmpty()) << interaction.questions.join('|').toStdString();
    ASSERT_FALSE(interaction.messages.isEmpty());
    const QString refusal = interaction.messages.last();
    EXPECT_TRUE(refusal.startsWith("The estimates are not offered: one run of the model on this machine at them does not give"))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(recorded(address, fake) + " (")) << refusal.toStdString();
    EXPECT_TRUE(console().contains(refusal)) << console().toStdString();
}

// Agents brought in through a tunnel (a forwarder to the loopback, as an SSH tunnel is) with the
// master's address left at 127.0.0.1: the run gives the estimates of a run in one process, and
// the loopback's guard still holds, stopping a run that a connection straight to the port from
// another address reaches.
TEST_F(PestRemoteAgentsRunTest, AgentsThroughATunnelGiveTheLocalEstimatesAndADirectConnectionStopsTheRun)
{
    const QString address = nonLoopbackAddress();
    if (address.isEmpty())
        GTEST_SKIP() << "this machine has no address but its loopback";
    calibrateTowardsKnownValues(2);
    appData.preferences().numberOfAgents = 0;
    {
        // The estimates of one process.
        ASSERT_TRUE(item->model()->GetPestData()->BuildInputFiles(appData.engines, PestRunSettings()));
        EngineProcess pest;
        QStringList lines;
        ASSERT_EQ(runToEnd(pest, PestRunSteps::pestRequest(appData.engines.pest, modelFolder), lines), EngineProcess::Outcome::Normal);
    }
    const QMap<QString, double> oneProcess = estimates(modelFolder + "/pest.par");
    ASSERT_TRUE(QFile::remove(modelFolder + "/pest.par"));

    TcpForwarder tunnel(QHostAddress(address), quint16(appData.preferences().beopestPort));
    ASSERT_TRUE(tunnel.listening());
    interaction.answers = {UserInteraction::No};
    ASSERT_TRUE(runPest([&] { startAgents({agentFolder(7, appData.engines, runSettings(address, tunnel.port()))}); }));
    ASSERT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal) << console().toStdString();
    EXPECT_FALSE(console().contains("which is not this machine's loopback")) << console().toStdString();
    const QMap<QString, double> tunnelled = estimates(modelFolder + "/pest.par");
    ASSERT_EQ(tunnelled.keys(), oneProcess.keys());
    for (auto it = oneProcess.cbegin(); it != oneProcess.cend(); ++it)
        EXPECT_NEAR(tunnelled.value(it.key()), it.value(), 1e-9 * qAbs(it.value())) << it.key().toStdString();
    EXPECT_EQ(interaction.questions.size(), 1) << "offered, unchecked: every agent came through the loopback";
    agents.stop();

    QTcpSocket direct;
    ASSERT_TRUE(runPest([&] {
        startAgents({agentFolder(7, appData.engines, runSettings(address, tunnel.port()))});
        direct.connectToHost(QHostAddress(address), quint16(appData.preferences().beopestPort));
        EXPECT_TRUE(direct.waitForConnected(10000));
    }));
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Terminated) << console().toStdString();
    EXPECT_TRUE(console().contains("an agent connected to the master from " + address)) << console().toStdString();
}

}  // namespace
