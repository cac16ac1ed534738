// A project folder from someone else that holds links leading out of it, as unzip and tar keep
// them: at the lock file, at an input file and the build log, at the "binary" folder and a
// working file in it, among an engine's outputs, at an agent folder and inside one. Whatever the
// program writes or removes there, nothing outside the project folder changes, and the person
// hears what was replaced or refused.
#include "core/storage/ZProjectLock.h"
#include "core/files/FileFunctions.h"
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "engines/StripModel.h"
#include "core/model/ZModflowData.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/Mt3dRunSteps.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/runs/PestRunSteps.h"
#include "core/runs/ZoneBudgetRunSteps.h"
#include "support/AgentStartFiles.h"
#include "support/BoundedPipeWait.h"
#include "support/ProjectBesideVictim.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

class HostileProjectLinksTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(victim + "/binary"));
        ASSERT_TRUE(writeWholeFile(victim + "/precious1.txt", "precious"));
        ASSERT_TRUE(writeWholeFile(victim + "/notes.txt", "notes without a lock header\r\n"));
        ASSERT_TRUE(writeWholeFile(victim + "/binary/keep.txt", "kept"));
        ASSERT_TRUE(writeWholeFile(victim + "/binary/MDT_HK_Layer1.bin", QByteArray(88, '\1')));
        before = folderSnapshot(victim);
    }

    // A link in the project folder (a path relative to it) to a place of the victim's.
    void link(const QString& name, const QString& victimPart)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
        ASSERT_TRUE(QFile::link(victim + "/" + victimPart, folder.filePath(name))) << name.toStdString();
    }

    std::unique_ptr<ZModflowData> builtStrip()
    {
        auto model = makeStripModel("m1", folder.path(), 11);
        if (!model)
            return nullptr;
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        EXPECT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        return model;
    }

    bool toldOf(const QString& name) const
    {
        return !messages.filter(folder.filePath(name) + " (a link to ").isEmpty();
    }

    void expectVictimUnchanged(const char* what) const
    {
        EXPECT_EQ(folderSnapshot(victim), before) << what;
    }

    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim";
    QStringList before;
    BasicPackageClasses classes;
};

// Opening writes the lock: a link at its name is no lock of anyone's, and it is replaced, never
// written through; a pipe there is not read (reading it would never end).
TEST_F(HostileProjectLinksTest, TheLockFileReplacesALinkAndReadsNoPipe)
{
    const ZProjectLock::Identity self{"machine", "host", "user"};
    const QString lock = ZProjectLock::lockPath(projectPath);
    link(QFileInfo(lock).fileName(), "notes.txt");
    ZProjectLock::Holder holder;
    EXPECT_FALSE(ZProjectLock::isLockedByOther(projectPath, QString(), self, {}, holder));
    ZProjectLock::writeLockFile(projectPath, self);
    expectVictimUnchanged("after the lock was written");
    EXPECT_FALSE(QFileInfo(lock).isSymLink());
    EXPECT_TRUE(readWholeFile(lock).startsWith("#GV_Lockfile\r\n"));
    EXPECT_TRUE(toldOf(QFileInfo(lock).fileName())) << messages.join('\n').toStdString();

    ASSERT_TRUE(QFile::remove(lock));
    ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    EXPECT_FALSE(ZProjectLock::isLockedByOther(projectPath, QString(), self, {}, holder));
}

// A build writes every file at its own name: links there (the name file, a package's file, the
// build log) are replaced by the files written, and the person is told which.
TEST_F(HostileProjectLinksTest, ABuildReplacesLinksAtItsFilesNamesAndSaysSo)
{
    const QStringList linked = {"m1/modflow.nam", "m1/modflow.dis", "m1/modflow_build_log.txt"};
    link(linked[0], "precious1.txt");
    link(linked[1], "missing.dis");
    link(linked[2], "notes.txt");
    auto model = builtStrip();
    ASSERT_TRUE(model);
    expectVictimUnchanged("after the build");
    for (const QString& name : linked) {
        EXPECT_FALSE(QFileInfo(folder.filePath(name)).isSymLink()) << name.toStdString();
        EXPECT_GT(QFileInfo(folder.filePath(name)).size(), 0) << name.toStdString();
        EXPECT_TRUE(toldOf(name)) << name.toStdString() << ": " << messages.join('\n').toStdString();
    }
    EXPECT_TRUE(readWholeFile(folder.filePath("m1/modflow.nam")).contains("modflow.dis"));
}

// What killed writes left ("modflow.<package>.<hex>.part") goes with the next build; a link of
// that name stays, and so does what it leads to.
TEST_F(HostileProjectLinksTest, TheNextBuildRemovesTheUnfinishedWritesOfAKilledOne)
{
    ASSERT_TRUE(QDir().mkpath(folder.filePath("m1")));
    ASSERT_TRUE(writeWholeFile(folder.filePath("m1/modflow.wel.0123abcd.part"), QByteArray(1000, 'x')));
    ASSERT_TRUE(writeWholeFile(folder.filePath("m1/modflow.lpf.ffff0000.part"), "x"));
    ASSERT_TRUE(writeWholeFile(folder.filePath("m1/notes.part"), "the person's own"));
    link("m1/modflow.oc.89abcdef.part", "precious1.txt");
    auto model = builtStrip();
    ASSERT_TRUE(model);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("m1/modflow.wel.0123abcd.part")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("m1/modflow.lpf.ffff0000.part")));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("m1/notes.part")));
    EXPECT_TRUE(QFileInfo(folder.filePath("m1/modflow.oc.89abcdef.part")).isSymLink());
    EXPECT_TRUE(QDir(folder.filePath("m1")).entryList({"*.part"}, QDir::Files | QDir::NoSymLinks) == QStringList{"notes.part"});
    expectVictimUnchanged("after the build");
}

// The "binary" folder holds the model's working files: one that is a link is never entered to
// remove files, and is replaced by a folder of its own before a file is written; a working file
// that is a link is made anew rather than written into.
TEST_F(HostileProjectLinksTest, TheBinaryFolderAndItsFilesAreTheModelsOwn)
{
    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    link("m1/binary", "binary");
    model->DeleteLayerBinaryFiles("MDT_HK");
    model->DeleteAllLayerBinaryFiles();
    expectVictimUnchanged("after the working files were removed");

    EXPECT_TRUE(model->WriteLayerBinaryFile("MDT_HK", 0, filled(11, 2.0)));
    expectVictimUnchanged("after a working file was written");
    const QString binary = folder.filePath("m1/binary");
    EXPECT_TRUE(QFileInfo(binary).isDir() && !QFileInfo(binary).isSymLink());
    EXPECT_EQ(QFileInfo(binary + "/MDT_HK_Layer1.bin").size(), 11 * qint64(sizeof(double)));
    EXPECT_TRUE(toldOf("m1/binary")) << messages.join('\n').toStdString();

    // The stored rows of the array give the file that takes the link's place.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_VK", 0, -1, -1, filled(11, 3.0)));
    link("m1/binary/MDT_VK_Layer1.bin", "binary/MDT_HK_Layer1.bin");
    EXPECT_TRUE(model->SetCellValue(4, 0, 7.0, "MDT_VK"));
    expectVictimUnchanged("after a cell of a linked working file was set");
    EXPECT_FALSE(QFileInfo(binary + "/MDT_VK_Layer1.bin").isSymLink());
    EXPECT_DOUBLE_EQ(model->GetCellValue(4, "MDT_VK"), 7.0);
    EXPECT_DOUBLE_EQ(model->GetCellValue(3, "MDT_VK"), 3.0);

    model->DeleteAllLayerBinaryFiles();
    EXPECT_TRUE(QDir(binary).entryList({"*.bin"}, QDir::Files).isEmpty());
}

// An engine started in a folder that holds a link among its files would follow it: the run is
// refused before anything starts, the link named with where it leads.
TEST_F(HostileProjectLinksTest, ARunIsRefusedWhenTheEnginesFilesLeadThroughLinks)
{
    auto model = builtStrip();
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolder(false);
    // Stands in for every engine: it writes into each file it is given, the way an engine writes
    // its listing and results.
    const QString engine = outside.filePath("engine.sh");
    ASSERT_TRUE(writeWholeFile(engine, "#!/bin/sh\nfor f in modflow.list pest.rec zonebudget.csv; do echo written > \"$f\"; done\n"));
    ASSERT_TRUE(QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const struct {
        const char* what;
        QString linkName;
        EngineProcess::Request request;
    } cases[] = {
        {"MODFLOW's listing, named by its name file", "modflow.list", ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), engine, 0)},
        {"PEST's record", "pest.rec", PestRunSteps::pestRequest(engine, modelFolder)},
        {"the flow engine's listing in a PEST run", "modflow.list", PestRunSteps::pestRequest(engine, modelFolder)},
        {"ZONEBUDGET's table", "zonebudget.csv", ZoneBudgetRunSteps::request(engine, modelFolder + "/", false, 0)},
        // What MODFLOW writes for a unit its name file does not list, in each run of the flow engine.
        {"a unit no entry lists, in a run of MODFLOW", "fort.308",
         ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), engine, 0)},
        {"a unit no entry lists, in PEST's model runs", "fort.308", PestRunSteps::pestRequest(engine, modelFolder)},
        {"a unit no entry lists, in a coupled GSFLOW run", "fort.308",
         ModflowRunSteps::gsflowRequest(model->GetModelFolder(true), model->projectFolderPath(), engine, 0)},
        // Names the engines give files of their own, whatever they are given.
        {"PEST's record of its Jacobian runs", "jacob.runs", PestRunSteps::pestRequest(engine, modelFolder)},
        {"PEST++'s run information", "run.info", PestRunSteps::pestRequest(engine, modelFolder)},
        {"SEAWAT's error file", "mf2kerr.p00", [&] {
             model->GetMt3dData()->TransportModel = ZMt3dData::SEAWAT;
             return Mt3dRunSteps::transportRequest(*model->GetMt3dData(), model->GetModelFolder(true),
                                                   model->projectFolderPath(), engine, 0);
         }()},
    };
    for (const auto& c : cases) {
        link("m1/" + c.linkName, "precious1.txt");
        EngineProcess process;
        QSignalSpy started(&process, &EngineProcess::started);
        QSignalSpy finished(&process, &EngineProcess::finished);
        EXPECT_TRUE(process.start(c.request)) << c.what;
        EXPECT_EQ(finished.count(), 1) << c.what;
        EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Refused) << c.what;
        EXPECT_EQ(started.count(), 0) << c.what;
        EXPECT_FALSE(process.isRunning()) << c.what;
        EXPECT_TRUE(process.outcomeText().contains(c.linkName + " (a link to " + victim + "/precious1.txt)"))
            << c.what << ": " << process.outcomeText().toStdString();
        EXPECT_FALSE(EngineProcess::engineStarted(process.outcome())) << c.what;
        expectVictimUnchanged(c.what);
        ASSERT_TRUE(QFile::remove(folder.filePath("m1/" + c.linkName)));
    }

    // The same folder without the links runs.
    EngineProcess process;
    QSignalSpy finished(&process, &EngineProcess::finished);
    ASSERT_TRUE(process.start(PestRunSteps::pestRequest(engine, modelFolder)));
    ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
    EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Normal) << process.outcomeText().toStdString();
    EXPECT_EQ(readWholeFile(modelFolder + "/pest.rec"), "written\n");
}

// RCT's reaction file (IREACTION 2, record 9B) is one MT3D-USGS opens by the name the RCT file
// gives: a link there refuses the run, a pipe there is removed before the engine starts (it would
// wait on it for ever).
TEST_F(HostileProjectLinksTest, TheReactionFileIsAmongTheTransportEnginesFiles)
{
    auto model = builtStrip();
    ASSERT_TRUE(model);
    ZMt3dData& transport = *model->GetMt3dData();
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    transport.rct->Active = true;
    transport.rct->Ireaction = 2;
    transport.rct->Rec_Filename = QStringLiteral("react.dat");
    const QString engine = outside.filePath("reader.sh");
    ASSERT_TRUE(writeWholeFile(engine, "#!/bin/sh\n[ -e react.dat ] && cat react.dat\necho ' Program completed'\n"));
    ASSERT_TRUE(QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto request = [&] {
        return Mt3dRunSteps::transportRequest(transport, model->GetModelFolder(true), model->projectFolderPath(), engine, 20);
    };
    EXPECT_TRUE(request().files.contains("react.dat"));
    transport.TransportModel = ZMt3dData::MT3DMS;
    EXPECT_FALSE(request().files.contains("react.dat")) << "MT3DMS reads no record 9B";
    transport.TransportModel = ZMt3dData::MT3DUSGS;

    link("m1/react.dat", "precious1.txt");
    {
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        EXPECT_TRUE(process.start(request()));
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Refused);
        EXPECT_TRUE(process.outcomeText().contains("react.dat (a link to " + victim + "/precious1.txt)"))
            << process.outcomeText().toStdString();
    }
    expectVictimUnchanged("after the refused run");
    ASSERT_TRUE(QFile::remove(folder.filePath("m1/react.dat")));

    const QString pipe = folder.filePath("m1/react.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EngineProcess process;
    QSignalSpy finished(&process, &EngineProcess::finished);
    ASSERT_TRUE(process.start(request()));
    ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
    EXPECT_NE(process.outcome(), EngineProcess::Outcome::TimedOut) << process.outcomeText().toStdString();
    struct stat status {};
    EXPECT_FALSE(::lstat(QFile::encodeName(pipe).constData(), &status) == 0 && S_ISFIFO(status.st_mode))
        << "no pipe is left where the engine reads";
}

// A link at a result's name goes before the run, itself, not what it leads to.
TEST_F(HostileProjectLinksTest, OldResultsThatAreLinksAreRemovedAsLinks)
{
    ASSERT_TRUE(QDir().mkpath(folder.filePath("m1")));
    link("m1/modflow.head", "precious1.txt");
    link("m1/modflow.flow", "missing.flow");
    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    EXPECT_TRUE(ModflowRunSteps::removeFiles(ModflowRunSteps::resultFiles(model->results(), model->projectFolderPath())));
    EXPECT_FALSE(QFileInfo(folder.filePath("m1/modflow.head")).isSymLink());
    EXPECT_FALSE(QFileInfo(folder.filePath("m1/modflow.flow")).isSymLink());
    expectVictimUnchanged("after the results were removed");
}

// An agent works on copies in a folder of its own: an agent folder that is a link is replaced by
// a real one, one holding links goes whole with them (its engine would write through them), and
// the copies are made there; the console is told each link.
TEST_F(HostileProjectLinksTest, AgentFoldersAreRealFoldersOfCopies)
{
    const QString modelFolder = folder.filePath("m1");
    ASSERT_TRUE(QDir().mkpath(modelFolder + "/PestAgent2"));
    for (const char* name : {"settings.fig", "modelrun.bat", "startit", "beopest_agent.bat", "beopest_agent.sh", "pest.pst",
                             "modflow.dis"})
        ASSERT_TRUE(writeWholeFile(modelFolder + "/" + name, QByteArray(name) + "\n"));
    ASSERT_TRUE(listAsBuilt(modelFolder, {"modflow.dis"}, {"pest.pst"}));
    link("m1/PestAgent1", "binary");
    link("m1/PestAgent2/modflow.list", "notes.txt");
    link("m1/PestAgent2/modflow.dis", "precious1.txt");

    QStringList notes;
    for (int agent : {1, 2}) {
        const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(modelFolder, agent, startFilesHolding("written "));
        EXPECT_TRUE(made.fresh()) << made.problems.join('\n').toStdString();
        notes += made.notes;
    }
    expectVictimUnchanged("after the agent folders were refreshed");
    for (const QString& agent : {QStringLiteral("PestAgent1"), QStringLiteral("PestAgent2")}) {
        const QString path = modelFolder + "/" + agent;
        EXPECT_TRUE(QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) << agent.toStdString();
        EXPECT_EQ(readWholeFile(path + "/modflow.dis"), "modflow.dis\n") << agent.toStdString();
        EXPECT_EQ(readWholeFile(path + "/pest.pst"), "pest.pst\n") << agent.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(modelFolder + "/PestAgent2/modflow.list"));
    EXPECT_FALSE(QFileInfo(modelFolder + "/PestAgent2/modflow.list").isSymLink());
    const QString told = notes.join('\n');
    EXPECT_TRUE(told.contains(modelFolder + "/PestAgent1 was a link to " + victim + "/binary")) << told.toStdString();
    EXPECT_TRUE(told.contains("Removed the link " + modelFolder + "/PestAgent2/modflow.list")) << told.toStdString();
}


// Links of a kind the symbolic-link checks do not see, and pipes, where the program writes: the
// files the program makes and the files an engine writes are the folder's own.
class HostileProjectNamesTest : public HostileProjectLinksTest
{
protected:
    // A name of the project folder that is a second name of a victim's file.
    void hardLink(const QString& name, const QString& victimPart)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
        ASSERT_EQ(::link(QFile::encodeName(victim + "/" + victimPart).constData(),
                         QFile::encodeName(folder.filePath(name)).constData()),
                  0)
            << name.toStdString();
    }

    void pipe(const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.filePath(name)).path()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(name)).constData(), 0600), 0) << name.toStdString();
    }

    void expectVictimBytesKept(const char* what) const
    {
        expectVictimUnchanged(what);
        EXPECT_EQ(readWholeFile(victim + "/precious1.txt"), "precious") << what;
        EXPECT_EQ(readWholeFile(victim + "/binary/MDT_HK_Layer1.bin"), QByteArray(88, '\1')) << what;
    }

    // Stands in for MODFLOW: it writes its listing and its heads at their names, as the engine does.
    QString listingEngine()
    {
        const QString engine = outside.filePath("engine.sh");
        EXPECT_TRUE(writeWholeFile(engine, "#!/bin/sh\necho listing > modflow.list\necho heads > modflow.head\necho Normal termination of simulation\n"));
        EXPECT_TRUE(QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return engine;
    }

    EngineProcess::Outcome run(const ZModflowData& model, const QString& engine, QString* text = nullptr)
    {
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        if (!process.start(ModflowRunSteps::modflowRequest(model.GetModelFolder(true), model.projectFolderPath(), engine, 10)) ||
            !(finished.count() == 1 || finished.wait(30000)))
            return EngineProcess::Outcome::None;
        if (text)
            *text = process.outcomeText();
        return process.outcome();
    }
};

// A model folder that is itself a link leads outside: no working file is written, changed or
// removed there, nothing is built or run there and no old result there is removed; the person is
// told once.
TEST_F(HostileProjectNamesTest, AModelFolderThatIsALinkGetsNoWorkingFileBuildOrRun)
{
    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    ASSERT_TRUE(writeWholeFile(victim + "/modflow.head", "the victim's heads"));
    ASSERT_TRUE(writeWholeFile(victim + "/binary/MDT_VK_Layer1.bin", QByteArray(88, '\2')));
    before = folderSnapshot(victim);
    removeFolder(folder.filePath("m1"));
    link("m1", "");
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_VK", 0, -1, -1, filled(11, 3.0)));
    messages.clear();

    EXPECT_FALSE(model->SetCellValue(4, 0, 42.0, "MDT_HK"));
    EXPECT_FALSE(model->SetCellValue(5, 0, 42.0, "MDT_VK"));
    EXPECT_FALSE(model->WriteLayerBinaryFile("MDT_HK", 0, filled(11, 2.0)));
    EXPECT_FALSE(model->CreateLayerBinaryFiles("MDT_VK", true, 1.0));
    model->DeleteLayerBinaryFiles("MDT_VK");
    model->DeleteAllLayerBinaryFiles();
    expectVictimBytesKept("after the working files were written and removed");
    EXPECT_EQ(readWholeFile(victim + "/binary/MDT_VK_Layer1.bin"), QByteArray(88, '\2'));
    EXPECT_EQ(messages.filter("lies outside the project's folder").size(), 1) << messages.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(model->GetCellValue(4, "MDT_VK"), 3.0);  // the stored rows, not the outside file

    EXPECT_FALSE(model->BuildInputFiles());
    EXPECT_TRUE(ModflowRunSteps::resultFiles(model->results(), model->projectFolderPath()).isEmpty());
    EXPECT_TRUE(ModflowRunSteps::removeFiles(ModflowRunSteps::resultFiles(model->results(), model->projectFolderPath())));
    QString told;
    EXPECT_EQ(run(*model, listingEngine(), &told), EngineProcess::Outcome::Refused);
    EXPECT_TRUE(told.contains(folder.filePath("m1") + " (a link to " + victim)) << told.toStdString();
    expectVictimBytesKept("after the build and the run");
    EXPECT_EQ(readWholeFile(victim + "/modflow.head"), "the victim's heads");
}

// A second name of an outside file at the build log, at a working file and at the engine's
// listing and heads: the log and the working file are made anew, the engine's files are made the
// folder's own before it starts, and the outside file keeps its bytes.
TEST_F(HostileProjectNamesTest, HardLinksAreNeverWrittenThrough)
{
    hardLink("m1/modflow_build_log.txt", "precious1.txt");
    auto model = builtStrip();
    ASSERT_TRUE(model);
    expectVictimBytesKept("after the build");
    EXPECT_TRUE(readWholeFile(folder.filePath("m1/modflow_build_log.txt")) != "precious");

    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_VK", 0, -1, -1, filled(11, 3.0)));
    ASSERT_TRUE(model->CreateLayerBinaryFiles("MDT_VK", true, 0.0));
    const QString working = folder.filePath("m1/binary/MDT_VK_Layer1.bin");
    ASSERT_TRUE(QFile::remove(working));
    hardLink("m1/binary/MDT_VK_Layer1.bin", "binary/MDT_HK_Layer1.bin");
    EXPECT_TRUE(model->SetCellValue(4, 0, 42.0, "MDT_VK"));
    expectVictimBytesKept("after a cell of a working file was set");
    EXPECT_DOUBLE_EQ(model->GetCellValue(4, "MDT_VK"), 42.0);
    EXPECT_EQ(QFileInfo(working).size(), 11 * qint64(sizeof(double)));

    hardLink("m1/modflow.list", "precious1.txt");
    hardLink("m1/modflow.head", "precious1.txt");
    EXPECT_EQ(run(*model, listingEngine()), EngineProcess::Outcome::Normal);
    expectVictimBytesKept("after the run");
    EXPECT_EQ(readWholeFile(folder.filePath("m1/modflow.list")), "listing\n");
    EXPECT_EQ(readWholeFile(folder.filePath("m1/modflow.head")), "heads\n");
}

// A working file is read only when it is the model's own: what a link or a second name at its
// name leads to would become the model's values (and be stored in the project when the edit
// ends); the stored rows are read instead.
TEST_F(HostileProjectNamesTest, WorkingFilesAreReadOnlyWhenTheyAreTheModelsOwn)
{
    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_VK", 0, -1, -1, filled(11, 3.0)));
    const QString working = "m1/binary/MDT_VK_Layer1.bin";
    for (const bool symbolic : {true, false}) {
        const char* what = symbolic ? "a symbolic link" : "a second name";
        model->DeleteAllLayerBinaryFiles();
        if (symbolic)
            link(working, "binary/MDT_HK_Layer1.bin");
        else
            hardLink(working, "binary/MDT_HK_Layer1.bin");
        EXPECT_DOUBLE_EQ(model->GetCellValue(4, "MDT_VK"), 3.0) << what;
        std::vector<double> layer;
        model->GetLayerCellValues(0, "MDT_VK", layer);
        EXPECT_EQ(layer, std::vector<double>(11, 3.0)) << what;
        expectVictimBytesKept(what);
    }
}

// A named pipe where the program writes is never opened (the opening would wait for a reader for
// ever): the build log, a working file and an engine's listing each become a file.
TEST_F(HostileProjectNamesTest, PipesWhereTheProgramWritesAreReplacedWithoutWaiting)
{
    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    pipe("m1/modflow_build_log.txt");
    bool built = false;
    EXPECT_TRUE(returnsWithin(30, folder.filePath("m1/modflow_build_log.txt"), [&] { built = model->BuildInputFiles(); }));
    EXPECT_TRUE(built) << messages.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath("m1/modflow_build_log.txt")).isFile());

    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_VK", 0, -1, -1, filled(11, 3.0)));
    pipe("m1/binary/MDT_VK_Layer1.bin");
    bool set = false;
    double value = 0.0;
    EXPECT_TRUE(returnsWithin(10, folder.filePath("m1/binary/MDT_VK_Layer1.bin"), [&] {
        set = model->SetCellValue(4, 0, 42.0, "MDT_VK");
        value = model->GetCellValue(4, "MDT_VK");
    }));
    EXPECT_TRUE(set);
    EXPECT_DOUBLE_EQ(value, 42.0);

    // The stand-in would wait on the pipe until its time-out.
    pipe("m1/modflow.list");
    EXPECT_EQ(run(*model, listingEngine()), EngineProcess::Outcome::Normal);
    EXPECT_EQ(readWholeFile(folder.filePath("m1/modflow.list")), "listing\n");
    expectVictimBytesKept("after the pipes were replaced");
}

}  // namespace
