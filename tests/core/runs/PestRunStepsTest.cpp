// The window-free steps of PEST runs: the programs' arguments, the files beside PEST, and the
// agent folders of a BeoPEST run with their copies of the model's inputs.
#include "support/TestSupport.h"
#include "runs/PestRunSteps.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString makeExecutable(const QString& path)
{
    writeWholeFile(path, "#!/bin/sh\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

class PestRunStepsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        model = dir.filePath("model");
        ASSERT_TRUE(QDir().mkpath(model));
    }
    void writeModelFile(const QString& name, const QByteArray& text) { ASSERT_TRUE(writeWholeFile(model + "/" + name, text)); }

    QTemporaryDir dir;
    QString model;
};

TEST_F(PestRunStepsTest, ProgramsGetTheControlFileAndTheMasterItsOwnArguments)
{
    const QString pest = makeExecutable(dir.filePath("pest"));
    const EngineProcess::Request plain = PestRunSteps::pestRequest(pest, model);
    EXPECT_EQ(plain.program, pest);
    EXPECT_EQ(plain.arguments, QStringList{"pest.pst"});
    EXPECT_EQ(plain.workingFolder, model);
    EXPECT_TRUE(plain.standardInput.isEmpty());

    const EngineProcess::Request master = PestRunSteps::beopestMasterRequest(pest, model, 4321);
    EXPECT_EQ(master.arguments, QStringList({"pest.pst", "/L /H", ":4321", "/p1"})) << "\"/L /H\" is one argument";
    // PEST++ refuses any argument beyond the control file, "/h" and the port.
    for (const char* pestpp : {"pestpp-glm", "/opt/bin/PESTPP-IES.exe"}) {
        EXPECT_TRUE(PestRunSteps::isPestpp(pestpp)) << pestpp;
        EXPECT_EQ(PestRunSteps::beopestMasterRequest(pestpp, model, 4321).arguments, QStringList({"pest.pst", "/h", ":4321"}));
    }
    EXPECT_FALSE(PestRunSteps::isPestpp("/opt/pestpp/beopest"));
    EXPECT_EQ(PestRunSteps::pestchekRequest(pest, model).arguments, QStringList{"pest.pst"});
}

// PESTCHEK is the program of the preferences, the one its run starts, wherever PEST lies.
TEST_F(PestRunStepsTest, PestchekIsReadyWithBothFilesAndItsOwnProgram)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
    const QString pest = makeExecutable(dir.filePath("bin/pest"));
    const QString pestchek = dir.filePath("elsewhere/pestchek");
    const QString notBuilt = PestRunSteps::pestchekProblem(model, pestchek);
    EXPECT_TRUE(notBuilt.contains("not built yet")) << notBuilt.toStdString();
    writeModelFile("pest.pst", "pcf\n");
    EXPECT_EQ(PestRunSteps::pestchekProblem(model, pestchek), notBuilt) << "no pestchek.bat";
    writeModelFile("pestchek.bat", "x\n");
    EXPECT_EQ(PestRunSteps::pestchekProblem(model, pestchek),
              "The executable file for Pestchek does not exist.\nPlease check File > Preferences");
    makeExecutable(pestchek);
    EXPECT_TRUE(PestRunSteps::pestchekReady(model, pestchek)) << "nothing lies beside PEST";
    QFile::remove(model + "/pest.pst");
    EXPECT_FALSE(PestRunSteps::pestchekReady(model, pestchek));

    // mod2obs runs from PEST's folder, as the model command calls it.
    EXPECT_EQ(PestRunSteps::pestFolderProgram(pest, "mod2obs"), dir.filePath("bin/mod2obs"));
    EXPECT_EQ(PestRunSteps::pestFolderProgram("gv-no-such-pest", "mod2obs"), "mod2obs");
    EXPECT_TRUE(PestRunSteps::mod2obsProblem(pest).startsWith("PEST's mod2obs was not found: " + dir.filePath("bin/mod2obs")));
    makeExecutable(dir.filePath("bin/mod2obs"));
    EXPECT_EQ(PestRunSteps::mod2obsProblem(pest), QString());

    EXPECT_EQ(PestRunSteps::stopProgram(QString(), pest), QString()) << "no pstop beside BeoPEST";
    makeExecutable(dir.filePath("bin/pstop"));
    EXPECT_EQ(PestRunSteps::stopProgram(QString(), pest), QFileInfo(dir.filePath("bin/pstop")).absoluteFilePath());
    EXPECT_EQ(PestRunSteps::stopProgram(" /opt/stop ", pest), "/opt/stop") << "a configured program comes first";
}

TEST_F(PestRunStepsTest, AgentsGetTheStartFilesAndTheInputsButNoOutputs)
{
    for (const char* name : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh", "pest.pst", "pest.rch",
                             "pest.rec", "pest.par", "pest.jco", "modflow.nam", "modflow.rch", "modflow.list",
                             "modflow.head", "modflow.flow", "modflow.sfr2.list", "other.txt", "beopest.bat"})
        writeModelFile(name, QByteArray(name) + "\n");
    ASSERT_TRUE(QDir().mkpath(model + "/modflow.folder"));

    EXPECT_EQ(PestRunSteps::agentInputFiles(model),
              QStringList({"pest.pst", "pest.rch", "modflow.nam", "modflow.rch"}));
    EXPECT_TRUE(PestRunSteps::refreshAgentFolder(model, 2).isEmpty());
    const QString agent = model + "/PestAgent2";
    EXPECT_EQ(PestRunSteps::agentFolder(model, 2), agent);
    QStringList copied = QDir(agent).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(copied, QStringList({"beopest_agent.bat", "beopest_agent.sh", "modelrun.bat", "modflow.nam", "modflow.rch", "pest.pst",
                                   "pest.rch", "settings.fig", "startit"}));
    EXPECT_EQ(readWholeFile(agent + "/pest.rch"), "pest.rch\n");
}

TEST_F(PestRunStepsTest, ASecondRefreshCopiesOnlyWhatChanged)
{
    for (const char* name : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh", "pest.pst", "modflow.rch"})
        writeModelFile(name, "first\n");
    ASSERT_TRUE(PestRunSteps::refreshAgentFolder(model, 1).isEmpty());
    const QString agent = model + "/PestAgent1/";
    EXPECT_EQ(QFileInfo(agent + "pest.pst").lastModified(), QFileInfo(model + "/pest.pst").lastModified())
        << "a copy takes its original's time";

    // Marks in the copies, of the same size and time: an unchanged input is not copied again.
    const auto mark = [&](const QString& name) {
        const QDateTime time = QFileInfo(agent + name).lastModified();
        ASSERT_TRUE(writeWholeFile(agent + name, "agent\n"));
        QFile file(agent + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    mark("pest.pst");
    mark("modflow.rch");
    mark("modelrun.bat");
    writeModelFile("modflow.rch", "second, longer\n");
    ASSERT_TRUE(PestRunSteps::refreshAgentFolder(model, 1).isEmpty());
    EXPECT_EQ(readWholeFile(agent + "pest.pst"), "agent\n") << "unchanged: not copied";
    EXPECT_EQ(readWholeFile(agent + "modflow.rch"), "second, longer\n") << "changed: copied anew";
    EXPECT_EQ(readWholeFile(agent + "modelrun.bat"), "first\n") << "the start files are always copied";
}

TEST_F(PestRunStepsTest, CopyFailuresAreReported)
{
    writeModelFile("pest.pst", "pcf\n");
    writeModelFile("modflow.rch", "rch\n");
    // A folder where a copy should go cannot be replaced by the file.
    ASSERT_TRUE(QDir().mkpath(model + "/PestAgent1/pest.pst"));
    const QStringList problems = PestRunSteps::refreshAgentFolder(model, 1);
    const QString joined = problems.join('|');
    EXPECT_TRUE(joined.contains("pest.pst")) << joined.toStdString();
    EXPECT_TRUE(joined.contains("settings.fig")) << "a missing start file is named: " << joined.toStdString();
    EXPECT_EQ(readWholeFile(model + "/PestAgent1/modflow.rch"), "rch\n") << "the other files are still copied";

    // An agent folder that cannot be made.
    writeModelFile("PestAgent3", "a file in the way\n");
    EXPECT_TRUE(PestRunSteps::refreshAgentFolder(model, 3).join('|').contains("Could not create the folder"));
}

bool processRuns(qint64 pid)
{
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// The agent's shell file becomes the agent's process, which a stop ends, but only where it
// still works in the agent folder.
TEST_F(PestRunStepsTest, AStartedAgentIsItsOwnProcessAndTheStopEndsIt)
{
    const QString agent = model + "/PestAgent1";
    ASSERT_TRUE(QDir().mkpath(agent));
    ASSERT_TRUE(writeWholeFile(agent + "/" + PestRunSteps::kAgentShellFile, "#!/bin/sh\nexec sleep 60\n"));
    qint64 pid = 0;
    ASSERT_TRUE(PestRunSteps::startAgent(agent, &pid));
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath().endsWith("/sleep") && waited.elapsed() < 10000)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath().endsWith("/sleep"))
        << "the shell gave its process to the agent program";

    EXPECT_EQ(PestRunSteps::stopAgents({{pid, model}}), 0) << "a process working elsewhere is left alone";
    EXPECT_TRUE(processRuns(pid));
    EXPECT_EQ(PestRunSteps::stopAgents({{pid, agent}}), 1);
    waited.restart();
    while (processRuns(pid) && waited.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_FALSE(processRuns(pid));
    EXPECT_EQ(PestRunSteps::stopAgents({{pid, agent}}), 0) << "an agent that ended is not asked again";

    EXPECT_TRUE(PestRunSteps::writeStopFile(model));
    EXPECT_EQ(readWholeFile(model + "/pest.stp"), "1\n");
}

TEST_F(PestRunStepsTest, TheStopFileGoesAndResultFilesAreNamed)
{
    writeModelFile("pest.stp", "stop\n");
    EXPECT_TRUE(PestRunSteps::removeStopFile(model));
    EXPECT_FALSE(QFileInfo::exists(model + "/pest.stp"));
    EXPECT_TRUE(PestRunSteps::removeStopFile(model)) << "nothing to remove";
    const QStringList results = PestRunSteps::resultFiles("/m/");
    EXPECT_EQ(results, QStringList({"/m/modflow.head", "/m/modflow.drawdown", "/m/modflow.flow"}));
    EXPECT_EQ(PestRunSteps::unwritableResultsMessage(results),
              "Could not write to one or more of the following result files:\n/m/modflow.head\n/m/modflow.drawdown\n"
              "/m/modflow.flow\nAre they read-only or opened by other applications?");
}

}  // namespace
