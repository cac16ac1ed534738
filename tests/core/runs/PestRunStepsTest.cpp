// The window-free steps of PEST runs: the programs' arguments, the files beside PEST, and the
// agent folders of a BeoPEST run with their copies of the model's inputs.
#include "support/AgentStartFiles.h"
#include "support/DeepFolder.h"
#include "support/ProjectBesideVictim.h"
#include "support/TestSupport.h"
#include "core/files/FileFunctions.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/PestAgents.h"
#include "core/runs/PestExportRecord.h"
#include "core/runs/PestRunSteps.h"
#include "support/FolderProcesses.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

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
    const QString configured = makeExecutable(dir.filePath("elsewhere/stop"));
    EXPECT_EQ(PestRunSteps::stopProgram(" " + configured + " ", pest), configured) << "a configured program comes first";
}

// A configured stop program is started only when it names one that runs, by the engines' rule;
// else there is none, and a stopped run writes the stop file.
TEST_F(PestRunStepsTest, AConfiguredStopProgramIsOneThatRuns)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    const QString pest = makeExecutable(dir.filePath("bin/beopest"));
    makeExecutable(dir.filePath("bin/pstop"));
    ASSERT_TRUE(QDir().mkpath(model + "/tools"));
    makeExecutable(model + "/tools/pstop");
    const QString notExecutable = dir.filePath("bin/stop.txt");
    ASSERT_TRUE(writeWholeFile(notExecutable, "x\n"));
    const struct {
        QString configured;
        QString started;
    } cases[] = {
        {"/opt/gv-no-such-stop", ""},
        {"tools/pstop", ""},  // started in the model folder, it would run the model's file
        {notExecutable, ""},
        {"sh", ModflowRunSteps::resolvedExecutable("sh")},
        {dir.filePath("bin/pstop"), dir.filePath("bin/pstop")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PestRunSteps::stopProgram(c.configured, pest), c.started) << c.configured.toStdString();
}

// The start files are the run's own, written into the agent folder: never the model folder's
// files of those names, which a project's stored names might have written. The inputs are the
// program's build (the name file's entries and the PEST build's list), none of its outputs and
// nothing else the folder holds.
TEST_F(PestRunStepsTest, AgentsGetTheStartFilesAndTheInputsButNoOutputs)
{
    const QStringList outputs = {"modflow.list", "modflow.head", "modflow.flow", "modflow.sfr2.list",
                                 // What a model run writes: an agent's must be its own runs' alone.
                                 "modflow.reachprobeoutput", "modflow.poolprobeoutput", "pest.headoutput",
                                 "pest.mod2obsheadoutput", "pest.drawdownoutput", "pest.mod2obsdrawdownoutput",
                                 "pest.streamoutput", "pest.lakeoutput", "modelrun.start", "modelrun.log"};
    const QStringList startFiles = {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh",
                                    "beopest.bat", "pest.bat"};
    const QStringList strays = {"pest.rec", "pest.par", "pest.jco", "modflow.extra", "pest.extra", "other.txt", "fort.308"};
    for (const QStringList& names : {outputs, startFiles, strays, QStringList{"pest.pst", "rch.tpl", "modflow.rch", "inflow.txt"}})
        for (const QString& name : names)
            writeModelFile(name, name.toUtf8() + "\n");
    ASSERT_TRUE(QDir().mkpath(model + "/modflow.folder"));
    // A link among the model's files: an agent copies the model's own files only.
    ASSERT_TRUE(writeWholeFile(dir.filePath("outside.txt"), "outside\n"));
    ASSERT_TRUE(QFile::link(dir.filePath("outside.txt"), model + "/modflow.lnk"));
    ASSERT_TRUE(listAsBuilt(model, QStringList{"modflow.rch", "inflow.txt", "modflow.lnk", "modflow.folder", "../outside.txt"} + outputs,
                            QStringList{"pest.pst", "rch.tpl", "pest.missing"} + startFiles));

    EXPECT_EQ(PestRunSteps::agentInputFiles(model), QStringList({"inflow.txt", "modflow.nam", "modflow.rch", "pest.pst", "rch.tpl"}));
    const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(model, 2, startFilesHolding("written "));
    EXPECT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
    EXPECT_TRUE(made.notes.isEmpty());
    const QString agent = model + "/PestAgent2";
    EXPECT_EQ(made.path, agent);
    EXPECT_EQ(PestRunSteps::agentFolder(model, 2), agent);
    QStringList copied = QDir(agent).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(copied, QStringList({"beopest_agent.bat", "beopest_agent.sh", "inflow.txt", "modelrun.bat", "modflow.nam", "modflow.rch",
                                   "pest.pst", "rch.tpl", "settings.fig", "startit"}));
    EXPECT_EQ(readWholeFile(agent + "/rch.tpl"), "rch.tpl\n");
    for (const char* name : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh"})
        EXPECT_EQ(readWholeFile(agent + "/" + name), QByteArray("written ") + name + "\n") << name;
}

// An agent folder exported for another machine: made only in a folder of its own that is empty or
// new, with the start files, the inputs, no output and the install text; nothing of the person's
// is replaced.
TEST_F(PestRunStepsTest, AnExportedAgentFolderTakesAnEmptyFolderOnly)
{
    for (const char* name : {"pest.pst", "pest.rch", "modflow.rch", "modflow.list", "modflow.reachprobeoutput",
                             "pest.streamoutput", "pest.rec"})
        writeModelFile(name, QByteArray(name) + "\n");
    ASSERT_TRUE(listAsBuilt(model, {"modflow.rch", "modflow.list", "modflow.reachprobeoutput"}, {"pest.pst", "pest.rch"}));
    const QString fresh = dir.filePath("elsewhere/agent");
    EXPECT_EQ(PestRunSteps::exportAgentFolder(model, fresh, startFilesHolding("written "), "install this\n"), QStringList());
    EXPECT_EQ(QDir(fresh).entryList(QDir::Files, QDir::Name),
              QStringList({"agent_inputs.digest", "agent_install.txt", "beopest_agent.bat", "beopest_agent.sh", "modelrun.bat",
                           "modflow.nam", "modflow.rch", "pest.pst", "pest.rch", "settings.fig", "startit"}));
    EXPECT_EQ(readWholeFile(fresh + "/agent_install.txt"), "install this\n");
    EXPECT_EQ(readWholeFile(fresh + "/beopest_agent.sh"), "written beopest_agent.sh\n");

    const QString empty = dir.filePath("empty");
    ASSERT_TRUE(QDir().mkpath(empty));
    EXPECT_EQ(PestRunSteps::exportAgentFolder(model, empty, startFilesHolding("written "), "x"), QStringList());

    const QString used = dir.filePath("used");
    ASSERT_TRUE(QDir().mkpath(used));
    ASSERT_TRUE(writeWholeFile(used + "/pest.pst", "the person's own\n"));
    const QString file = dir.filePath("a-file");
    ASSERT_TRUE(writeWholeFile(file, "a file\n"));
    const QString link = dir.filePath("a-link");
    ASSERT_TRUE(QFile::link(empty, link));
    const struct {
        QString target;
        const char* said;
    } refused[] = {
        {used, "is not empty"},
        {file, "is not a folder of its own"},
        {link, "is not a folder of its own"},
    };
    for (const auto& r : refused) {
        const QStringList problems = PestRunSteps::exportAgentFolder(model, r.target, startFilesHolding("written "), "x");
        EXPECT_EQ(problems.size(), 1) << r.target.toStdString();
        EXPECT_TRUE(problems.value(0).contains(r.said)) << problems.join('\n').toStdString();
    }
    EXPECT_EQ(readWholeFile(used + "/pest.pst"), "the person's own\n");
    EXPECT_EQ(QDir(used).entryList(QDir::Files), QStringList({"pest.pst"}));
    EXPECT_EQ(readWholeFile(file), "a file\n");
}

// What a PEST run would refuse to start on is not exported either: a name file entry that leads
// out of the folder, a link among the files; nothing is written and the file outside is kept.
TEST_F(PestRunStepsTest, AnExportIsHeldToTheRunCheck)
{
    const QString outside = dir.filePath("outside.txt");
    const struct {
        const char* what;
        std::function<bool()> plant;
        const char* said;
    } cases[] = {
        {"a listing that leads out",
         [&] { return writeWholeFile(model + "/modflow.nam", "LIST 101 ../outside.txt\r\nRCH 18 modflow.rch\r\n"); },
         "../outside.txt (a name that leads out of the model folder)"},
        {"a package file that is a link",
         [&] { return QFile::remove(model + "/modflow.rch") && QFile::link(outside, model + "/modflow.rch"); },
         "modflow.rch (a link to"},
        {"a PEST file that is a link", [&] { return QFile::remove(model + "/pest.rch") && QFile::link(outside, model + "/pest.rch"); },
         "pest.rch (a link to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"pest.pst", "pest.rch", "modflow.rch"}) {
            QFile::remove(model + "/" + name);
            writeModelFile(name, QByteArray(name) + "\n");
        }
        ASSERT_TRUE(listAsBuilt(model, {"modflow.rch"}, {"pest.pst", "pest.rch"}));
        ASSERT_TRUE(writeWholeFile(outside, "the user's own\n"));
        ASSERT_TRUE(c.plant());
        const QString target = dir.filePath("export");
        const QStringList problems = PestRunSteps::exportAgentFolder(model, target, startFilesHolding("written "), "x");
        EXPECT_TRUE(problems.join('\n').contains(c.said)) << problems.join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(readWholeFile(outside), "the user's own\n");
    }
}

// The export's digest of the inputs lies beside them and in the model folder: a run says whether
// the model's inputs are still those, naming those that changed, went or came since; the control
// file's PEST++ option lines (how PEST++ runs) do not count.
TEST_F(PestRunStepsTest, AnExportsDigestTellsARunWhetherTheModelChangedSince)
{
    writeModelFile("pest.pst", "pcf\n* control data\n++panther_poll_interval(0.1)\n");
    writeModelFile("modflow.rch", "rch\n");
    writeModelFile("modflow.wel", "wel\n");
    ASSERT_TRUE(listAsBuilt(model, {"modflow.rch", "modflow.wel"}, {"pest.pst"}));
    EXPECT_EQ(PestExportRecord::read(model).runNote(model, PestRunSteps::agentInputFiles(model)), QString()) << "never exported";
    const QString target = dir.filePath("export");
    ASSERT_EQ(PestRunSteps::exportAgentFolder(model, target, startFilesHolding("written "), "x"), QStringList());
    const QByteArray digests = readWholeFile(target + "/" + PestExportRecord::kDigestFile);
    EXPECT_EQ(digests.count('\n'), 4) << digests.toStdString();
    EXPECT_TRUE(digests.contains(QCryptographicHash::hash("rch\n", QCryptographicHash::Sha256).toHex() + "  modflow.rch\n"));
    const auto note = [&] { return PestExportRecord::read(model).runNote(model, PestRunSteps::agentInputFiles(model)); };
    EXPECT_TRUE(note().startsWith("The agent folder exported to " + target + " (")) << note().toStdString();
    EXPECT_TRUE(note().endsWith("holds the model's inputs as they are now.")) << note().toStdString();

    writeModelFile("pest.pst", "pcf\n* control data\n++panther_poll_interval(0.1)\n++max_run_fail(2)\n");
    EXPECT_TRUE(note().endsWith("as they are now.")) << note().toStdString();
    writeModelFile("modflow.rch", "rch changed\n");
    writeModelFile("modflow.drn", "drn\n");
    ASSERT_TRUE(listAsBuilt(model, {"modflow.rch", "modflow.drn"}, {"pest.pst"}));
    EXPECT_TRUE(note().contains("holds the model as it was then: 4 of its inputs differ from the model's now "
                                "(modflow.drn, modflow.nam, modflow.rch, modflow.wel)"))
        << note().toStdString();
}

// Whatever an agent folder holds before a run (a project from someone else may bring one with
// its own shell file, links out of it, read-only folders), the run finds in it only what it
// copied there itself, and nothing outside changes.
TEST_F(PestRunStepsTest, EveryRunMakesTheAgentFolderAnew)
{
    for (const char* name : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh", "pest.pst", "modflow.rch"})
        writeModelFile(name, QByteArray("built ") + name + "\n");
    ASSERT_TRUE(listAsBuilt(model, {"modflow.rch"}, {"pest.pst"}));
    const QString victim = dir.filePath("victim");
    ASSERT_TRUE(QDir().mkpath(victim + "/binary"));
    ASSERT_TRUE(writeWholeFile(victim + "/precious.txt", "precious\n"));
    ASSERT_TRUE(writeWholeFile(victim + "/binary/keep.bin", "keep\n"));
    const QString agent = model + "/PestAgent1/";
    const auto shipped = [&] {
        ASSERT_TRUE(QDir().mkpath(agent + "stale/deeper"));
        ASSERT_TRUE(writeWholeFile(agent + "beopest_agent.sh", "echo ran > " + victim.toUtf8() + "/marker\n"));
        ASSERT_TRUE(writeWholeFile(agent + "modflow.rch", "theirs, same size\n"));
        ASSERT_TRUE(writeWholeFile(agent + "stale/deeper/left.txt", "left\n"));
        ASSERT_TRUE(QFile::link(victim + "/precious.txt", agent + "modflow.list"));
        ASSERT_TRUE(QFile::link(victim + "/binary", agent + "binary"));
        ASSERT_TRUE(QFile::link(victim + "/binary", agent + "stale/into"));
        // Archives keep the modes of files.
        QFile::setPermissions(agent + "stale/deeper/left.txt", QFile::ReadOwner);
        QFile::setPermissions(agent + "beopest_agent.sh", QFile::ReadOwner | QFile::ExeOwner);
    };
    const QStringList before = folderSnapshot(victim);
    for (const char* run : {"a folder that came with the project", "a folder a run made, changed since"}) {
        SCOPED_TRACE(run);
        shipped();
        const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(model, 1, startFilesHolding("written "));
        EXPECT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
        EXPECT_EQ(QDir(agent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                  QStringList({"beopest_agent.bat", "beopest_agent.sh", "modelrun.bat", "modflow.nam", "modflow.rch", "pest.pst",
                               "settings.fig", "startit"}));
        EXPECT_EQ(readWholeFile(agent + "beopest_agent.sh"), "written beopest_agent.sh\n");
        EXPECT_EQ(readWholeFile(agent + "modflow.rch"), "built modflow.rch\n") << "copied anew, whatever its size and time";
        EXPECT_TRUE(made.notes.contains("Removed the link " + agent + "modflow.list (to " + victim + "/precious.txt) from the agent folder"))
            << made.notes.join('\n').toStdString();
        EXPECT_EQ(folderSnapshot(victim), before);
        EXPECT_EQ(readWholeFile(victim + "/precious.txt"), "precious\n");
    }

    // What stands at the folder's name: a file, a folder at a copy's name, a link to a folder outside.
    const struct {
        const char* what;
        std::function<bool()> plant;
    } inTheWay[] = {
        {"a file", [&] { return removeFolder(agent) && writeWholeFile(model + "/PestAgent1", "in the way\n"); }},
        {"a folder at a copy's name", [&] { return QFile::remove(agent + "pest.pst") && QDir().mkpath(agent + "pest.pst/x"); }},
        {"a link to a folder outside", [&] { return removeFolder(agent) && QFile::link(victim + "/binary", model + "/PestAgent1"); }},
    };
    for (const auto& c : inTheWay) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.plant());
        const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(model, 1, startFilesHolding("written "));
        EXPECT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
        EXPECT_TRUE(QFileInfo(agent).isDir() && !QFileInfo(model + "/PestAgent1").isSymLink());
        EXPECT_EQ(readWholeFile(agent + "pest.pst"), "built pest.pst\n");
        EXPECT_EQ(folderSnapshot(victim), before);
    }
    EXPECT_FALSE(QFileInfo::exists(victim + "/marker"));
}

// An agent folder that cannot be made anew is named with what stays in it; an agent must not
// be started there.
TEST_F(PestRunStepsTest, AnAgentFolderThatCannotBeMadeAnewIsNamedWithWhatStays)
{
    writeModelFile("pest.pst", "pcf\n");
    writeModelFile("modflow.rch", "rch\n");
    ASSERT_TRUE(listAsBuilt(model, {"modflow.rch"}, {"pest.pst"}));
    // A start file that could not be written: the agent could not run its model.
    const auto failing = [](const QString&) { return QStringList{"Could not write startit"}; };
    PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(model, 1, failing);
    EXPECT_FALSE(made.fresh());
    EXPECT_EQ(made.problems, QStringList{"Could not write startit"});
    EXPECT_EQ(readWholeFile(model + "/PestAgent1/modflow.rch"), "rch\n") << "the other files are still copied";

    // A chain of folders too deep to be removed by name.
    ASSERT_TRUE(writeWholeFile(model + "/PestAgent1/beopest_agent.sh", "theirs\n"));
    const QString deep = makeTooDeepFolder(model + "/PestAgent1");
    made = PestRunSteps::makeAgentFolder(model, 1, startFilesHolding("start "));
    removeTooDeepFolder(model + "/PestAgent1", deep);
    EXPECT_FALSE(made.fresh());
    EXPECT_EQ(made.problems, QStringList{"The agent folder " + model + "/PestAgent1 could not be made anew: " + model + "/PestAgent1/" + deep
                                         + " could not be removed"});
    EXPECT_FALSE(QFileInfo::exists(model + "/PestAgent1/beopest_agent.sh")) << "what could go went";
    EXPECT_TRUE(PestRunSteps::agentFoldersRefusal(made.problems)
                    .startsWith("The run was not started: the agents' folders could not be made anew for it.\n"
                                "The agent folder " + model + "/PestAgent1 could not be made anew"));
}

// A read-only agent folder (archives keep folder modes) is not made writable behind the person's
// back: the run is refused, naming it. Checked without privileges, since modes do not bind root.
TEST_F(PestRunStepsTest, AReadOnlyAgentFolderThatCameWithTheProjectIsNamed)
{
    for (const char* name : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh", "pest.pst"})
        writeModelFile(name, "built\n");
    const QString agent = model + "/PestAgent1";
    ASSERT_TRUE(QDir().mkpath(agent));
    ASSERT_TRUE(writeWholeFile(agent + "/beopest_agent.sh", "theirs\n"));
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser
                      | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), open));
    ASSERT_TRUE(QFile::setPermissions(model, open));
    ASSERT_TRUE(QFile::setPermissions(agent, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser | QFile::ReadGroup
                                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const auto check = [&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(3);
        const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(model, 1, startFilesHolding("built "));
        if (made.fresh())
            _exit(4);
        if (made.problems != QStringList{"The agent folder " + agent + " could not be made anew: " + agent
                                         + "/beopest_agent.sh could not be removed"})
            _exit(5);
        if (readWholeFile(agent + "/beopest_agent.sh") != "theirs\n")
            _exit(6);
        _exit(0);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
    QFile::setPermissions(agent, open);
}

// Agent folders whose shell file is a stand-in agent: it waits, as an agent waits for its master.
QStringList standInAgents(const QString& model, int count)
{
    QStringList folders;
    for (int agent = 1; agent <= count; ++agent) {
        const QString folder = model + QStringLiteral("/PestAgent%1").arg(agent);
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(writeWholeFile(folder + "/" + PestRunSteps::kAgentShellFile, "#!/bin/sh\nexec sleep 600\n"));
        folders << folder;
    }
    return folders;
}

// The processes that work in the folder and run that program, by their working folders and
// programs in /proc.
QList<qint64> programsIn(const QString& folder, const QString& program)
{
    QList<qint64> found;
    for (const qint64 pid : processesWorkingIn(folder))
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath().endsWith("/" + program))
            found << pid;
    return found;
}

bool waitUntil(const std::function<bool()>& condition, int limitMs = 10000)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition() && !deadline.hasExpired())
        QTest::qWait(20);
    return condition();
}

// An agent that ends by itself while its master runs is told with its folder and how it ended;
// the agents a stop or the master's end ends are not.
TEST_F(PestRunStepsTest, AnAgentThatEndsByItselfIsTold)
{
    QStringList folders = standInAgents(model, 2);
    ASSERT_TRUE(writeWholeFile(folders[0] + "/" + PestRunSteps::kAgentShellFile, "#!/bin/sh\necho gone >&2\nexit 3\n"));
    PestAgents agents;
    QSignalSpy ended(&agents, &PestAgents::agentEnded);
    EXPECT_TRUE(agents.start(folders).isEmpty());
    ASSERT_TRUE(ended.count() == 1 || ended.wait(10000));
    EXPECT_EQ(ended.first().at(0).toString(), folders[0]);
    EXPECT_FALSE(ended.first().at(1).toString().isEmpty());
    agents.stop();
    EXPECT_TRUE(waitUntil([&] { return agents.runningCount() == 0; }));
    // After the master's end an agent that ends by itself, as agents told by their master do, is
    // no news.
    ASSERT_TRUE(writeWholeFile(folders[0] + "/" + PestRunSteps::kAgentShellFile, "#!/bin/sh\nsleep 0.3\nexit 0\n"));
    EXPECT_TRUE(agents.start(folders).isEmpty());
    agents.stopAfter(5000);
    EXPECT_TRUE(waitUntil([&] { return agents.runningCount() == 1; }));
    agents.stop();
    EXPECT_TRUE(waitUntil([&] { return agents.runningCount() == 0; }));
    QTest::qWait(100);
    EXPECT_EQ(ended.count(), 1) << "the agents the stops ended are not told";
}

// The agent's shell file becomes the agent's process, a child of the program among its engines:
// a stop ends it, its master's end ends it a grace later, and the program's end
// (EngineProcess::terminateAll, as a signal's close asks) ends it at once, the close waiting on it.
TEST_F(PestRunStepsTest, AgentsEndWhenStoppedWithTheirMasterAndWithTheProgram)
{
    const QStringList folders = standInAgents(model, 2);
    const auto agentsRun = [&](int count) {
        return waitUntil([&] { return programsIn(folders[0], "sleep").size() + programsIn(folders[1], "sleep").size() == count; });
    };
    PestAgents agents;
    EXPECT_TRUE(agents.start(folders).isEmpty());
    ASSERT_TRUE(agentsRun(2)) << "the shell gave its process to the agent program";
    EXPECT_EQ(agents.runningCount(), 2);
    EXPECT_TRUE(EngineProcess::anyRunning()) << "a close waits for the agents";

    agents.stop();
    EXPECT_TRUE(agentsRun(0));
    EXPECT_TRUE(waitUntil([&] { return agents.runningCount() == 0; }));

    // The master ended: the agents go once the grace has passed, not before.
    EXPECT_TRUE(agents.start(folders).isEmpty());
    ASSERT_TRUE(agentsRun(2));
    QElapsedTimer waited;
    waited.start();
    agents.stopAfter(300);
    EXPECT_TRUE(agentsRun(0));
    EXPECT_GE(waited.elapsed(), 300);

    // The program's end.
    EXPECT_TRUE(agents.start(folders).isEmpty());
    ASSERT_TRUE(agentsRun(2));
    EngineProcess::terminateAll();
    EXPECT_TRUE(agentsRun(0));
    EXPECT_TRUE(waitUntil([] { return !EngineProcess::anyRunning(); }));

    // Agents dropped with the run that started them.
    {
        PestAgents dropped;
        EXPECT_TRUE(dropped.start(folders).isEmpty());
        ASSERT_TRUE(agentsRun(2));
    }
    EXPECT_TRUE(agentsRun(0));
    EXPECT_TRUE(processesLeftIn(model, 5000).isEmpty());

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

// PEST writes the model input files of its control file from the templates before every model
// run, and the model command runs the flow engine, which writes what the model's files name: a
// folder from someone else whose control file or MNW1 file has either write one of the program's
// start files is never run. The files of a build of the program's own run.
TEST_F(PestRunStepsTest, ARunIsRefusedWherePestOrTheModelWouldWriteTheStartFiles)
{
    const QByteArray control = "pcf\n* model command line\n./modelrun.bat\n* model input/output\n";
    const auto run = [&](const QByteArray& pst) {
        writeModelFile("pest.pst", pst);
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        EXPECT_TRUE(process.start(PestRunSteps::pestRequest("/bin/true", model)));
        EXPECT_TRUE(finished.count() == 1 || finished.wait(10000));
        return std::make_pair(process.outcome(), process.outcomeText());
    };
    for (const char* line : {"pest.wel modelrun.bat\n", "pest.wel\t startit\n", "pest.wel 'settings.fig'\n",
                             "pest.ins MODELR~1.BAT\n"}) {
        SCOPED_TRACE(line);
        const auto [outcome, text] = run(control + line);
        EXPECT_EQ(outcome, EngineProcess::Outcome::Refused);
        EXPECT_TRUE(text.contains("(a file of the program's own, which the engine would write)")) << text.toStdString();
    }
    writeModelFile("modflow.nam", "LIST 101 modflow.list\nMNW1 52 modflow.mnw1\n");
    writeModelFile("modflow.mnw1", "1 318 1\nSKIN\nFILE:modelrun.bat BYNODE:318 ALLTIME\n");
    auto [outcome, text] = run(control + "pest.wel modflow.wel\n");
    EXPECT_EQ(outcome, EngineProcess::Outcome::Refused);
    EXPECT_TRUE(text.contains("modelrun.bat (a file of the program's own")) << text.toStdString();
    writeModelFile("modflow.mnw1", "1 318 1\nSKIN\nFILE:MNW1_BYNODE.txt BYNODE:318 ALLTIME\n");
    std::tie(outcome, text) = run(control + "pest.wel modflow.wel\nbores.ins bores.txt\n");
    EXPECT_NE(outcome, EngineProcess::Outcome::Refused) << text.toStdString();
}

}  // namespace
