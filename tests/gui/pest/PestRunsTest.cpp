// PEST, BeoPEST and PESTCHEK runs of a model item on stand-in programs (shell scripts that record
// their arguments, working folder and standard input): the refusals before a run, the agent
// folders, the stop program and the console.
#include "gui/pest/PestWindowProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/StoredNamePackages.h"
#include "gui/runs/RunSupport.h"
#include "support/DeepFolder.h"
#include "support/FolderProcesses.h"
#include "support/ProjectBesideVictim.h"
#include "support/TestSupport.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/pest/PestData.h"
#include "core/files/FileFunctions.h"
#include "core/runs/EngineProcess.h"
#include "gui/runs/ModflowOutputDialog.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Records what it was given in the folder it runs in; waits while a file "hold" lies there.
const QByteArray kRecorder = "printf '%s\\n' \"$@\" > args.txt\n"
                             "pwd > where.txt\n"
                             "cat > stdin.txt\n"
                             "while [ -f hold ]; do sleep 0.1; done\n";

class PestRunsTest : public PestWindowProject
{
protected:
    void SetUp() override
    {
        PestWindowProject::SetUp();
        item->setAsActiveModel();
        appData.engines.pest = writeScript(dir.filePath("pest.sh"), kRecorder);
        appData.engines.beopest = writeScript(dir.filePath("beopest.sh"), kRecorder);
        appData.engines.pestchek = writeScript(dir.filePath("pestchek.sh"), kRecorder);
        appData.engines.modflow2005 = writeScript(dir.filePath("mf2005.sh"), "exit 0\n");
        appData.engines.pestStop = writeScript(dir.filePath("pstop.sh"), "pwd > stopped.txt\n");
        appData.preferences().pestVersion = 0;
        appData.preferences().numberOfAgents = 2;
        appData.preferences().beopestPort = 4004;
        activateRechargeParameter();
    }

    bool waitForEnd(int limitMs = 20000)
    {
        QDeadlineTimer deadline(limitMs);
        while (item->IsRunning() && !deadline.hasExpired())
            QTest::qWait(50);
        return !item->IsRunning();
    }
    static bool waitForFile(const QString& path, int limitMs = 20000)
    {
        QDeadlineTimer deadline(limitMs);
        while (!QFileInfo::exists(path) && !deadline.hasExpired())
            QTest::qWait(50);
        return QFileInfo::exists(path);
    }
    // The run through its pre-run dialog, whose Run is clicked.
    int runPest()
    {
        RunDialogClicker clicker;
        item->RunPest();
        return clicker.opened;
    }
    QString console() const { return item->console() ? item->console()->textBox->toPlainText() : QString(); }
    QString folder() const { return model()->GetModelFolder(false); }
};

TEST_F(PestRunsTest, PestRunsOnTheControlFileInTheModelFolder)
{
    ASSERT_TRUE(writeWholeFile(modelFolder() + "pest.stp", "stop\n"));
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(readWholeFile(modelFolder() + "args.txt"), "pest.pst\n");
    EXPECT_EQ(readWholeFile(modelFolder() + "where.txt").trimmed(), folder().toUtf8());
    EXPECT_EQ(readWholeFile(modelFolder() + "stdin.txt"), "") << "PEST gets nothing on standard input";
    EXPECT_FALSE(QFileInfo::exists(modelFolder() + "pest.stp")) << "a stop file left over would stop the run";
    EXPECT_TRUE(QFileInfo::exists(modelFolder() + "pest.pst"));
    EXPECT_EQ(item->console()->windowTitle(), "PEST Output");
    EXPECT_FALSE(QDir(folder() + "/PestAgent1").exists()) << "no agents for plain PEST";
}

// The PEST menu's export builds the model's files as a PEST run does, so that a name file that
// stood in the model folder (a project from elsewhere) is the program's again, and writes the
// agent folder with its install text into an empty folder: the program's build only, nothing else
// the folder held. It refuses a folder that holds anything.
TEST_F(PestRunsTest, AnAgentFolderIsExportedIntoAnEmptyFolderWithWhatToInstall)
{
    appData.preferences().pestMasterHost = "master.example.org";
    ASSERT_TRUE(writeWholeFile(modelFolder() + "modflow.nam", "LIST 101 ../../profile\r\nDATA 77 x;touch${IFS}PWNED;#\r\n"));
    for (const char* stray : {"modflow.extra", "pest.extra"})
        ASSERT_TRUE(writeWholeFile(modelFolder() + stray, "not of the build\n"));
    const QString target = dir.filePath("for-another-machine");
    item->ExportPestAgentFolder(target);
    EXPECT_TRUE(interaction.messages.last().startsWith("The agent folder is exported to\n" + target))
        << interaction.messages.last().toStdString();
    const QByteArray names = readWholeFile(target + "/modflow.nam");
    EXPECT_EQ(names, readWholeFile(modelFolder() + "modflow.nam"));
    EXPECT_FALSE(names.contains("profile") || names.contains("PWNED")) << names.toStdString();
    for (const char* stray : {"modflow.extra", "pest.extra"})
        EXPECT_FALSE(QFileInfo::exists(target + "/" + stray)) << stray;
    for (const char* name : {"agent_install.txt", "beopest_agent.sh", "modelrun.bat", "pest.pst", "modflow.nam"})
        EXPECT_TRUE(QFileInfo::exists(target + "/" + name)) << name;
    EXPECT_TRUE(readWholeFile(target + "/beopest_agent.sh").contains("master=\"master.example.org:4004\""));
    EXPECT_TRUE(readWholeFile(target + "/agent_install.txt").contains("GV_FLOW_ENGINE"));

    item->ExportPestAgentFolder(target);
    EXPECT_TRUE(interaction.messages.last().contains("is not empty")) << interaction.messages.last().toStdString();
}

// A run after the export compares the model's inputs with the digest the export left: one whose
// model changed since names the inputs that differ, and with agents elsewhere (the master's address
// not the loopback) asks first, starting nothing when told not to; once exported again it says the
// folder holds the model as it is.
TEST_F(PestRunsTest, AnExportOlderThanTheModelsInputsIsNamedAtRun)
{
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 1;
    const QString target = dir.filePath("exported");
    item->ExportPestAgentFolder(target);
    ASSERT_TRUE(interaction.messages.last().startsWith("The agent folder is exported to")) << interaction.messages.last().toStdString();
    storedParameters()[0].PARVAL1 = 3.0;

    appData.preferences().pestMasterHost = "192.0.2.77";
    interaction.answers = {UserInteraction::No};
    EXPECT_EQ(runPest(), 1);
    ASSERT_EQ(interaction.questions.size(), 1);
    EXPECT_TRUE(interaction.questions.first().startsWith("The agent folder exported to " + target))
        << interaction.questions.first().toStdString();
    EXPECT_TRUE(interaction.questions.first().contains("holds the model as it was then: 1 of its inputs differ from the model's now (pest.pst)"))
        << interaction.questions.first().toStdString();
    EXPECT_FALSE(item->IsRunning());
    EXPECT_FALSE(QFileInfo::exists(modelFolder() + "args.txt")) << "no master started";

    appData.preferences().pestMasterHost = "127.0.0.1";
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(interaction.questions.size(), 1) << "agents of this machine: told, not asked";
    EXPECT_TRUE(console().contains("holds the model as it was then")) << console().toStdString();

    ASSERT_TRUE(removeFolder(target));
    item->ExportPestAgentFolder(target);
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_TRUE(console().contains("The agent folder exported to " + target)) << console().toStdString();
    EXPECT_TRUE(console().contains("holds the model's inputs as they are now.")) << console().toStdString();
}

// The master's record tells of the agents that connect (a stand-in master writes it as PEST++
// does): with every agent on this machine (the master's address its loopback), a host that is
// not this machine stops the run and the console says why; with agents elsewhere, the console
// names every host that connected and the run goes on.
TEST_F(PestRunsTest, AForeignAgentStopsARunOfLocalAgentsAndRemoteAgentsAreListed)
{
    appData.engines.beopest = writeScript(dir.filePath("master.sh"),
                                          "echo 'x->waiting for agents to appear' > pest.rmr\n"
                                          "echo 'x->new connection from:localhost:36116' >> pest.rmr\n"
                                          "echo 'x->new connection from:203.0.113.9:4000' >> pest.rmr\n"
                                          "while [ -f hold ]; do sleep 0.1; done\n");
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 1;
    ASSERT_TRUE(writeWholeFile(modelFolder() + "hold", ""));
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd(15000)) << "the run with a foreign agent was stopped";
    EXPECT_TRUE(console().contains("The run was terminated.")) << console().toStdString();
    EXPECT_TRUE(console().contains("takes agents from any machine")) << console().toStdString();
    EXPECT_EQ(console().count("an agent connected to the master from 203.0.113.9, which is not this machine's loopback"), 2)
        << "said as it stops and with the outcome:\n" << console().toStdString();
    EXPECT_FALSE(console().contains("from localhost, which")) << console().toStdString();

    ASSERT_TRUE(QFile::remove(modelFolder() + "hold"));
    appData.preferences().pestMasterHost = "192.0.2.77";
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_FALSE(console().contains("The run was terminated.")) << "the second run ends by itself";
    EXPECT_TRUE(console().contains("Agents connected to the master from: localhost, 203.0.113.9.")) << console().toStdString();
    EXPECT_FALSE(console().contains("which is not this machine")) << console().toStdString();
}

// What the console says of a parallel run's agents: an agent of this machine that ends while its
// master runs, the agents the master's record says it took and lost; and after a master that
// crashed, that "pest.par" holds no estimates of an ended calibration (PEST writes it each
// iteration).
TEST_F(PestRunsTest, TheConsoleTellsOfAgentsThatEndAndOfAMasterThatCrashed)
{
    // The master holds while "hold" lies in the model folder; its agents (the same stand-in) end
    // at once, there being none there.
    appData.engines.beopest = writeScript(
        dir.filePath("master.sh"),
        "echo 'x->new agent ready:localhost$/a/PestAgent1 socket:localhost:1' > pest.rmr\n"
        "echo 'x->lost connection to agent:localhost$/a/PestAgent1 error:NetPackage::connection closed' >> pest.rmr\n"
        "printf 'single point\\nRCH_1 0.5 1 0\\n' > pest.par\n"
        "while [ -f hold ]; do sleep 0.1; done\n"
        "[ -f crash ] && kill -SEGV $$\n"
        "exit 0\n");
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 1;
    ASSERT_TRUE(writeWholeFile(modelFolder() + "hold", ""));
    ASSERT_TRUE(writeWholeFile(modelFolder() + "crash", ""));
    interaction.answers = {UserInteraction::No};
    EXPECT_EQ(runPest(), 1);
    const QString agent = QDir(folder() + "/PestAgent1").absolutePath();
    QDeadlineTimer deadline(15000);
    while (!(console().contains("The agent in " + agent + " ended while its master runs")
             && console().contains("The master lost an agent")) && !deadline.hasExpired())
        QTest::qWait(50);
    EXPECT_TRUE(console().contains("The agent in " + agent + " ended while its master runs: ")) << console().toStdString();
    EXPECT_TRUE(console().contains("The master took an agent: localhost$/a/PestAgent1.")) << console().toStdString();
    EXPECT_TRUE(console().contains("The master lost an agent: localhost$/a/PestAgent1 (NetPackage::connection closed)."))
        << console().toStdString();
    ASSERT_TRUE(QFile::remove(modelFolder() + "hold"));
    ASSERT_TRUE(waitForEnd());
    EXPECT_NE(item->lastRunOutcome(), EngineProcess::Outcome::Normal);
    EXPECT_FALSE(console().contains("PEST wrote the estimated parameter values")) << console().toStdString();
    EXPECT_TRUE(console().contains("PEST did not end normally: \"pest.par\" holds the parameter values of its last iteration"))
        << console().toStdString();
}

TEST_F(PestRunsTest, PestFilesAreBuiltWithoutPestAndMissingProgramsAreNamedBeforeTheRun)
{
    // The dialog builds the PEST files; only the run needs PEST.
    appData.engines.pest = dir.filePath("absent/pest");
    EXPECT_EQ(runPest(), 1);
    EXPECT_EQ(interaction.messages.last(), "The executable file for PEST does not exist.\nPlease check File > Preferences");
    EXPECT_TRUE(QFileInfo::exists(modelFolder() + "pest.pst"));
    EXPECT_TRUE(QFileInfo::exists(modelFolder() + "modelrun.bat"));
    EXPECT_FALSE(item->IsRunning());
    EXPECT_EQ(item->console(), nullptr) << "no run got as far as the console";

    appData.engines.pest = writeScript(dir.filePath("pest.sh"), kRecorder);
    const QString head = modelFolder() + "modflow.head";
    ASSERT_TRUE(writeWholeFile(head, "old"));
    QFile::setPermissions(head, QFile::ReadOwner);
    EXPECT_EQ(runPest(), 0) << "read-only results refuse the run before the dialog";
    EXPECT_EQ(interaction.messages.last(),
              "Could not write to one or more of the following result files:\n" + modelFolder() + "modflow.head\n" + modelFolder()
                  + "modflow.drawdown\n" + modelFolder() + "modflow.flow\nAre they read-only or opened by other applications?");

    // BeoPEST does not write the results in the model folder: a read-only head file does not stop it.
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 0;
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(readWholeFile(modelFolder() + "args.txt"), "pest.pst\n/L /H\n:4004\n/p1\n");
    QFile::setPermissions(head, QFile::ReadOwner | QFile::WriteOwner);

    appData.engines.beopest = dir.filePath("absent/beopest");
    EXPECT_EQ(runPest(), 1);
    EXPECT_EQ(interaction.messages.last(), "The executable file for BeoPEST does not exist.\nPlease check File > Preferences");
    appData.engines.modflow2005 = dir.filePath("absent/mf2005");
    appData.preferences().pestVersion = 0;
    EXPECT_EQ(runPest(), 1);
    EXPECT_EQ(interaction.messages.last(),
              "The executable file for MODFLOW-2005 does not exist.\nPlease check File > Preferences");
    EXPECT_FALSE(item->IsRunning());
}

// A run that estimated parameters says at its end where the estimates are and how the model
// takes them; a single model run, or one that wrote no estimates, does not.
TEST_F(PestRunsTest, AnEstimatingRunSaysWhereItsEstimatesAreAndHowTheModelTakesThem)
{
    const QString note = " PEST wrote the estimated parameter values to \"pest.par\". The model keeps its values until it "
                         "takes them; PEST > Settings... > More Actions > Update takes them only as the parameters' "
                         "PARVAL1, the starting values of the next PEST run.\n"
                         " The estimates were not taken: the model keeps its values.";
    const struct {
        const char* what;
        int mode;
        bool writesEstimates;
        bool told;
    } cases[] = {
        {"parameter estimation", 0, true, true},
        {"regularisation", 3, true, true},
        {"a single model run with the PARVAL1 values", 2, true, false},
        {"estimation that wrote no estimates", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(modelFolder() + "pest.par");
        pest()->OperationMode = c.mode;
        interaction.answers = {UserInteraction::No};  // the estimates offered are not taken
        appData.engines.pest =
            writeScript(dir.filePath("pest.sh"), c.writesEstimates ? "printf 'single point\\nRCH_1 0.5 1 0\\n' > pest.par\n" : "exit 0\n");
        EXPECT_EQ(runPest(), 1);
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Normal);
        EXPECT_TRUE(console().endsWith(" The run ended normally." + QString(c.told ? "\n" + note : ""))) << console().toStdString();
    }
}

// After an estimating run that ended normally the model is offered PEST's estimates: taken, they
// are the parameters' PARVAL1 in the project; declined, the values stay. A run that ended
// otherwise offers nothing.
TEST_F(PestRunsTest, AnEstimatingRunOffersItsEstimatesToTheModel)
{
    const QString offer = "PEST wrote the estimated parameter values to \"pest.par\".\n"
                          "Take them into the model? The parameters' values (PARVAL1) and the model's own values where "
                          "the parameters apply (every cell, boundary, reach and lake that carries an estimated "
                          "parameter's number) become the estimates, and the next MODFLOW run uses them.\n"
                          "The project is marked changed; nothing is saved until you save it.";
    const struct {
        const char* what;
        const char* pestEnd;
        UserInteraction::Answer answer;
        bool offered;
        double value;
    } cases[] = {
        {"taken", "exit 0", UserInteraction::Yes, true, 0.5},
        {"declined", "exit 0", UserInteraction::No, true, 2.0},
        {"a failed run", "exit 3", UserInteraction::Yes, false, 2.0},
    };
    pest()->OperationMode = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storedParameters()[0].PARVAL1 = 2.0;
        ASSERT_TRUE(pest()->writeXML());
        interaction.questions.clear();
        interaction.answers = {c.answer};
        appData.engines.pest = writeScript(dir.filePath("pest.sh"),
                                       QByteArray("printf 'single point\\nrch_1 0.5 1 0\\nOTHER 7 1 0\\n' > pest.par\n") + c.pestEnd + "\n");
        EXPECT_EQ(runPest(), 1);
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(interaction.questions.contains(offer), c.offered) << interaction.questions.join('|').toStdString();
        EXPECT_EQ(storedParameters()[0].PARVAL1, c.value);
        storedParameters()[0].PARVAL1 = -1.0;
        ASSERT_TRUE(pest()->parameters->readXML());
        ASSERT_EQ(storedParameters().size(), 1);
        EXPECT_EQ(storedParameters()[0].PARVAL1, c.value) << "as the project stores it";
        EXPECT_EQ(console().contains(" The model took the estimates from \"pest.par\" into 1 parameter's PARVAL1; no value of "
                                     "the model carries an estimated parameter."),
                  c.value == 0.5)
            << console().toStdString();
    }
}

// The case: an infiltration parameter of the unsaturated zone calibrated by PEST. Taken,
// its estimate is the FINF of every cell that carries its number, and the next MODFLOW run
// writes it there; the cells of another number keep theirs, an edit in progress ends first, the
// project is marked changed and the console names what was taken.
TEST_F(PestRunsTest, TakenEstimatesAreWhatTheNextModflowRunWrites)
{
    auto* uzf = new ZModflowUZFPackage(packagePartsOf(model()), nullptr);  // owned by the model
    uzf->Active = true;
    ASSERT_TRUE(uzf->SetBasicSettingsXML());
    const auto store = [this](const char* key, int period, const QList<double>& values) {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model()->m_id, "ModelData", key, -1, period, -1, values));
    };
    store("MDT_UZF_BND", -1, {1, 1, 1, 1, 1, 1});
    store("MDT_UZF_FINF", 0, {1e-8, 1e-8, 1e-8, 1e-8, 1e-8, 3e-8});
    store("MDT_UZF_PN_FINF", 0, {1, 1, 1, 1, 1, 0});
    PestParameter infiltration;
    infiltration.PARNME = QStringLiteral("UZF_1");
    infiltration.PARVAL1 = 1e-8;
    infiltration.PARLBND = 1e-10;
    infiltration.PARUBND = 1e-5;
    storedParameters() << infiltration;
    pest()->OperationMode = 0;
    // The package is in edit while PEST runs: the edit ends before the estimates are stored.
    ASSERT_TRUE(item->StartPackageEditing(uzf, false, {}));
    appData.session().setChanged(false);
    interaction.answers = {UserInteraction::Yes};
    appData.engines.pest = writeScript(dir.filePath("pest.sh"), "printf 'single point\nrch_1 0.5 1 0\nuzf_1 1.7201E-07 1 0\n' > pest.par\n");
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(model()->packageSet().editingData, nullptr);
    EXPECT_EQ(storedParameters()[1].PARVAL1, 1.7201e-07);
    EXPECT_TRUE(appData.session().isChanged()) << "undone by closing without saving";
    EXPECT_TRUE(console().contains(" The model took the estimates from \"pest.par\" into 2 parameters' PARVAL1 and into 5 "
                                   "of its values, which the next MODFLOW run uses: " + uzf->m_qsDisplayName + ": UZF_1 (5)."))
        << console().toStdString();
    {
        RunDialogClicker clicker;
        item->RunModflow();
        EXPECT_EQ(clicker.opened, 1);
    }
    ASSERT_TRUE(waitForEnd());
    const QString written = QString::fromLatin1(testsupport::readWholeFile(modelFolder() + uzf->m_qsOutputFileName));
    EXPECT_TRUE(written.contains("-- 10. [FINF(NCOL,NROW)]. Stress Period 1\r\n1.7201E-07 1.7201E-07 1.7201E-07 \r\n"
                                 "1.7201E-07 1.7201E-07 3E-08 \r\n"))
        << written.toStdString();
}

TEST_F(PestRunsTest, BeopestStartsTheMasterAndTheAgentsInTheirOwnFolders)
{
    appData.preferences().pestVersion = 1;
    ASSERT_TRUE(writeWholeFile(modelFolder() + "pest.rec", "record\n"));
    ASSERT_TRUE(writeWholeFile(modelFolder() + "modflow.list", "listing\n"));
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(readWholeFile(modelFolder() + "args.txt"), "pest.pst\n/L /H\n:4004\n/p1\n") << "the master";
    for (int agent = 1; agent <= 2; ++agent) {
        const QString agentFolder = folder() + QStringLiteral("/PestAgent%1/").arg(agent);
        SCOPED_TRACE(agentFolder.toStdString());
        ASSERT_TRUE(waitForFile(agentFolder + "where.txt")) << "the agent's batch file started BeoPEST there";
        ASSERT_TRUE(waitForFile(agentFolder + "args.txt"));
        EXPECT_EQ(readWholeFile(agentFolder + "where.txt").trimmed(), QDir(agentFolder).absolutePath().toUtf8());
        EXPECT_TRUE(readWholeFile(agentFolder + "args.txt").startsWith("pest.pst\n/h\n"));
        for (const char* copied : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "pest.pst", "pest.rch",
                                   "modflow.nam", "modflow.bas6"})
            EXPECT_TRUE(QFileInfo::exists(agentFolder + copied)) << copied;
        for (const char* left : {"pest.rec", "modflow.list"})
            EXPECT_FALSE(QFileInfo::exists(agentFolder + left)) << left;
        EXPECT_EQ(readWholeFile(agentFolder + "beopest_agent.bat"), readWholeFile(modelFolder() + "beopest_agent.bat"))
            << "the batch file stays byte for byte";
    }
    EXPECT_FALSE(QDir(folder() + "/PestAgent3").exists());

    // A second run makes the agent folders anew: a changed copy and a file left there are gone.
    const QString copy = folder() + "/PestAgent1/modflow.bas6";
    QByteArray mark = readWholeFile(copy);
    mark.fill('x');
    ASSERT_TRUE(writeWholeFile(copy, mark));
    ASSERT_TRUE(writeWholeFile(folder() + "/PestAgent1/left.txt", "left\n"));
    QFile::remove(folder() + "/PestAgent1/where.txt");
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(waitForFile(folder() + "/PestAgent1/where.txt"));
    EXPECT_EQ(readWholeFile(copy), readWholeFile(modelFolder() + "modflow.bas6"));
    EXPECT_FALSE(QFileInfo::exists(folder() + "/PestAgent1/left.txt"));
}

// A project from someone else may bring its own agent folder with a shell file of its own and
// links out of it: the run makes the folder anew, so the agent runs the program's own shell file
// and nothing outside the project changes.
TEST_F(PestRunsTest, AnAgentFolderThatCameWithTheProjectIsMadeAnewAndItsShellFileNeverRuns)
{
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 1;
    QTemporaryDir outside;
    const QString victim = outside.filePath("precious.txt");
    ASSERT_TRUE(writeWholeFile(victim, "precious\n"));
    const QString marker = outside.filePath("marker");
    const QString agent = folder() + "/PestAgent1/";
    ASSERT_TRUE(QDir().mkpath(agent + "sub"));
    ASSERT_TRUE(writeWholeFile(agent + "beopest_agent.sh", "echo ran > " + marker.toUtf8() + "\n"));
    ASSERT_TRUE(QFile::link(victim, agent + "modflow.list"));
    ASSERT_TRUE(QFile::link(outside.path(), agent + "sub/out"));
    const QStringList before = folderSnapshot(outside.path());

    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(waitForFile(agent + "where.txt")) << "the program's own shell file started the agent";
    EXPECT_EQ(readWholeFile(agent + "beopest_agent.sh"), readWholeFile(modelFolder() + "beopest_agent.sh"));
    EXPECT_FALSE(QFileInfo::exists(agent + "sub"));
    EXPECT_FALSE(QFileInfo::exists(marker)) << "the shell file that came with the project ran";
    EXPECT_EQ(folderSnapshot(outside.path()), before);
    EXPECT_EQ(readWholeFile(victim), "precious\n");
    EXPECT_TRUE(console().contains("Removed the link " + agent + "modflow.list (to " + victim + ")")) << console().toStdString();
}

// A lake's table named like the files a BeoPEST run starts, with a line of shell text: the build
// refuses the name, so neither the text nor anything of the run's starts. Files of those names
// that came with the model folder, executable, are never what runs: the PEST build writes its own
// there, and every agent folder gets the start files written into it, not copies of the model
// folder's.
TEST_F(PestRunsTest, ALakeTableNamedLikeTheStartFilesAndTheModelCommandNeverRuns)
{
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 1;
    QTemporaryDir outside;
    const QString marker = outside.filePath("marker");
    const QByteArray shellText = "touch " + marker.toUtf8() + "\n";
    const QString agent = folder() + "/PestAgent1/";
    for (const char* name : {"beopest_agent.sh", "modelrun.bat"}) {
        SCOPED_TRACE(name);
        ZModflowLAKPackage* lak = lakeWithTable(*model(), name, QString::fromLatin1(shellText));
        ASSERT_TRUE(lak);
        interaction.messages.clear();
        EXPECT_EQ(runWithRefusedBuild([this] { item->RunPest(); }), 1);
        EXPECT_FALSE(item->IsRunning());
        EXPECT_TRUE(interaction.messages.join('\n').contains(
            QStringLiteral("the bathymetry table of a lake \"%1\": it is a name of the program's own files").arg(name)))
            << interaction.messages.join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(modelFolder() + "args.txt")) << "BeoPEST was not started";
        EXPECT_NE(readWholeFile(modelFolder() + name), shellText);
        delete lak;
    }

    for (const char* name : {"beopest_agent.sh", "modelrun.bat"}) {
        ASSERT_TRUE(writeWholeFile(modelFolder() + name, shellText));
        ASSERT_TRUE(QFile::setPermissions(modelFolder() + name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(waitForFile(agent + "where.txt")) << "the program's own shell file started the agent";
    for (const char* name : {"beopest_agent.sh", "modelrun.bat"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(readWholeFile(agent + name).startsWith("#!/bin/sh\n")) << readWholeFile(agent + name).toStdString();
        EXPECT_FALSE(readWholeFile(agent + name).contains("touch"));
        EXPECT_EQ(readWholeFile(modelFolder() + name), readWholeFile(agent + name));
        EXPECT_TRUE(QFileInfo(agent + name).isExecutable());
    }
    EXPECT_FALSE(QFileInfo::exists(marker));
}

// An agent folder that cannot be made anew refuses the run before anything starts: neither the
// master nor an agent runs, and the person is told what stays.
TEST_F(PestRunsTest, AnAgentFolderThatCannotBeMadeAnewRefusesTheRun)
{
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 2;
    QTemporaryDir outside;
    const QString marker = outside.filePath("marker");
    const QString agent = folder() + "/PestAgent2";
    ASSERT_TRUE(QDir().mkpath(agent));
    ASSERT_TRUE(writeWholeFile(agent + "/beopest_agent.sh", "echo ran > " + marker.toUtf8() + "\n"));
    const QString deep = makeTooDeepFolder(agent);

    EXPECT_EQ(runPest(), 1);
    const QStringList messages = interaction.messages;
    const bool masterRan = waitForFile(modelFolder() + "args.txt", 2000);
    removeTooDeepFolder(agent, deep);
    EXPECT_FALSE(masterRan);
    EXPECT_FALSE(item->IsRunning());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), "The run was not started: the agents' folders could not be made anew for it.\nThe agent folder " + agent
                                   + " could not be made anew: " + agent + "/" + deep + " could not be removed\n"
                                   "Remove what is named and run again.");
    EXPECT_FALSE(QFileInfo::exists(folder() + "/PestAgent1/args.txt")) << "no agent started, the fresh one neither";
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_TRUE(processesLeftIn(folder(), 2000).isEmpty());
}

TEST_F(PestRunsTest, OneModelRunWithTheParval1ValuesIsAPlainPestRun)
{
    appData.preferences().pestVersion = 1;
    pest()->OperationMode = 2;
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(readWholeFile(modelFolder() + "args.txt"), "pest.pst\n");
    EXPECT_FALSE(QDir(folder() + "/PestAgent1").exists());
}

TEST_F(PestRunsTest, TerminatingABeopestRunStartsTheStopProgramInTheModelFolder)
{
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 0;
    ASSERT_TRUE(writeWholeFile(modelFolder() + "hold", ""));
    EXPECT_EQ(runPest(), 1);
    ASSERT_TRUE(waitForFile(modelFolder() + "args.txt"));
    EXPECT_TRUE(item->IsRunning());
    EXPECT_TRUE(item->isBeopestRun());
    interaction.answers = {UserInteraction::Yes};
    item->terminateRun();
    ASSERT_TRUE(waitForEnd());
    ASSERT_TRUE(waitForFile(modelFolder() + "stopped.txt"));
    EXPECT_EQ(readWholeFile(modelFolder() + "stopped.txt").trimmed(), folder().toUtf8());
    QFile::remove(modelFolder() + "hold");
}

// Without a stop program (PEST++ has none) the stop file asks the master to stop, and the agents
// started for the run end with it: no process is left working in the model's folders.
TEST_F(PestRunsTest, TerminatingABeopestRunStopsTheMasterAndItsAgents)
{
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 2;
    appData.engines.pestStop.clear();
    // The agents' folders are made anew for the run: they wait on the model folder's file.
    const QString hold = modelFolder() + "hold";
    appData.engines.beopest = writeScript(dir.filePath("beopest.sh"), kRecorder + "while [ -f '" + hold.toUtf8() + "' ]; do sleep 0.1; done\n");
    ASSERT_TRUE(writeWholeFile(hold, ""));
    EXPECT_EQ(runPest(), 1);
    for (const char* agent : {"/PestAgent1/args.txt", "/PestAgent2/args.txt"})
        ASSERT_TRUE(waitForFile(folder() + agent)) << agent;
    ASSERT_FALSE(processesWorkingIn(folder() + "/PestAgent1").isEmpty()) << "the agents wait";
    interaction.answers = {UserInteraction::Yes};
    item->terminateRun();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(readWholeFile(modelFolder() + "pest.stp"), "1\n");
    EXPECT_TRUE(processesLeftIn(folder(), 10000).isEmpty());
    QFile::remove(hold);
}

// Agents that never reach their master wait for it for ever: once it has ended they are among the
// program's engines still running, which a close waits for, and the program's end (what a signal's
// close asks: EngineProcess::terminateAll) ends them at once, not the grace after the master.
TEST_F(PestRunsTest, AParallelRunsAgentsEndWithTheProgram)
{
    appData.preferences().pestVersion = 1;
    appData.preferences().numberOfAgents = 2;
    appData.engines.pestStop.clear();
    const QString hold = modelFolder() + "hold-agents";
    appData.engines.beopest = writeScript(dir.filePath("beopest.sh"), kRecorder + "case \"$(pwd)\" in */PestAgent*) while [ -f '" +
                                                                          hold.toUtf8() + "' ]; do sleep 0.1; done;; esac\n");
    ASSERT_TRUE(writeWholeFile(hold, ""));
    EXPECT_EQ(runPest(), 1);
    for (const char* agent : {"/PestAgent1/args.txt", "/PestAgent2/args.txt"})
        ASSERT_TRUE(waitForFile(folder() + agent)) << agent;
    ASSERT_TRUE(waitForEnd()) << "the master ended";
    ASSERT_FALSE(processesWorkingIn(folder() + "/PestAgent1").isEmpty()) << "its agent waits";
    EXPECT_TRUE(EngineProcess::anyRunning()) << "a close waits for the agents";
    EngineProcess::terminateAll();
    EXPECT_TRUE(processesLeftIn(folder(), 2000).isEmpty());
    QDeadlineTimer deadline(5000);
    while (EngineProcess::anyRunning() && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_FALSE(EngineProcess::anyRunning());
    QFile::remove(hold);
}

TEST_F(PestRunsTest, PestchekChecksTheControlFileInItsOwnConsole)
{
    item->RunPestchek();
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(readWholeFile(modelFolder() + "args.txt"), "pest.pst\n");
    EXPECT_EQ(readWholeFile(modelFolder() + "where.txt").trimmed(), folder().toUtf8());
    EXPECT_EQ(item->console()->windowTitle(), "Pestchek Output");

    appData.engines.pestchek = dir.filePath("absent/pestchek");
    item->RunPestchek();
    EXPECT_EQ(interaction.messages.last(), "The executable file for Pestchek does not exist.\nPlease check File > Preferences");
}

}  // namespace
