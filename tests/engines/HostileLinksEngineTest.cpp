// MODFLOW-2005 on a model folder from someone else that holds a link at its listing's name: the
// engine, which writes its listing wherever the name leads, is never started there; without the
// link the same folder runs and the listing is the model's own. A second name (a hard link) of an
// outside file at the listing and the heads is made the folder's own file before the engine
// writes them, and a model folder that is itself a link to another model gets nothing written,
// built or run in it.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/base/StoredNamePackages.h"
#include "core/files/FileFunctions.h"
#include "core/runs/EngineProcess.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/storage/ZDatabase.h"
#include "support/EngineRun.h"
#include "support/ProjectBesideVictim.h"
#include "support/TestSupport.h"
#include "OutsideVictims.h"
#include "StripModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace testsupport;

namespace {

class HostileLinksEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override { GV_SKIP_WITHOUT_ENGINE("mf2005"); }

    BasicPackageClasses classes;

    std::unique_ptr<ZModflowData> builtStrip(const QString& id, const QString& projectFolder)
    {
        auto model = makeStripModel(id, projectFolder, 11);
        if (!model)
            return nullptr;
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        EXPECT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        return model;
    }

    EngineProcess::Outcome run(const ZModflowData& model, QString* text = nullptr)
    {
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        if (!process.start(ModflowRunSteps::modflowRequest(model.GetModelFolder(true), model.projectFolderPath(), mf2005Path(), 0)) ||
            !(finished.count() == 1 || finished.wait(kEngineTimeoutMs)))
            return EngineProcess::Outcome::None;
        if (text)
            *text = process.outcomeText();
        return process.outcome();
    }

    // Every file below root with its bytes: what "unchanged" is compared on.
    static QMap<QString, QByteArray> bytesBelow(const QString& root)
    {
        QMap<QString, QByteArray> files;
        for (const QString& entry : folderSnapshot(root)) {
            const QString path = entry.section(' ', 0, 0);
            if (QFileInfo(path).isFile())
                files.insert(path, readWholeFile(path));
        }
        return files;
    }
};

TEST_F(HostileLinksEngineTest, MODFLOWNeverWritesItsListingThroughALink)
{
    QTemporaryDir outside;
    const QString precious = outside.filePath("precious1.txt");
    ASSERT_TRUE(writeWholeFile(precious, "precious"));
    const QStringList before = folderSnapshot(outside.path());

    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString listing = model->GetModelFolderPath(false) + "modflow.list";
    ASSERT_TRUE(QFile::link(precious, listing));

    EngineProcess refused;
    ASSERT_TRUE(refused.start(ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), mf2005Path(), 0)));
    EXPECT_EQ(refused.outcome(), EngineProcess::Outcome::Refused);
    EXPECT_TRUE(refused.outcomeText().contains("modflow.list (a link to " + precious + ")"))
        << refused.outcomeText().toStdString();
    EXPECT_EQ(folderSnapshot(outside.path()), before);

    ASSERT_TRUE(QFile::remove(listing));
    EngineProcess run;
    QSignalSpy finished(&run, &EngineProcess::finished);
    ASSERT_TRUE(run.start(ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), mf2005Path(), 0)));
    ASSERT_TRUE(finished.count() == 1 || finished.wait(kEngineTimeoutMs));
    EXPECT_EQ(run.outcome(), EngineProcess::Outcome::Normal) << run.outcomeText().toStdString();
    EXPECT_FALSE(QFileInfo(listing).isSymLink());
    EXPECT_TRUE(readWholeFile(listing).contains("Run end date and time"));
    EXPECT_EQ(folderSnapshot(outside.path()), before);
}

TEST_F(HostileLinksEngineTest, MODFLOWWritesItsListingAndHeadsIntoFilesOfTheFoldersOwn)
{
    QTemporaryDir outside;
    const QString listingVictim = outside.filePath("notes.txt");
    const QString headsVictim = outside.filePath("heads.bin");
    ASSERT_TRUE(writeWholeFile(listingVictim, "the person's notes"));
    ASSERT_TRUE(writeWholeFile(headsVictim, QByteArray(64, '\7')));
    const QMap<QString, QByteArray> before = bytesBelow(outside.path());

    auto model = builtStrip("m1", folder.path());
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolderPath(false);
    ASSERT_EQ(::link(QFile::encodeName(listingVictim).constData(), QFile::encodeName(modelFolder + "modflow.list").constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(headsVictim).constData(), QFile::encodeName(modelFolder + "modflow.head").constData()), 0);

    QString told;
    EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
    EXPECT_EQ(bytesBelow(outside.path()), before);
    EXPECT_TRUE(readWholeFile(modelFolder + "modflow.list").contains("Run end date and time"));
    EXPECT_GT(QFileInfo(modelFolder + "modflow.head").size(), 64);
}

// The output control of a model that saves only the unsaturated zone's flows: the budget it saves
// goes to the file of the name file's unit 508, never to "fort.508", where a folder from someone
// else holds a link or a second name of an outside file. A folder whose name file leaves the unit
// out (MODFLOW writes "fort.508" then) runs only once that file is the folder's own.
TEST_F(HostileLinksEngineTest, MODFLOWWritesTheBudgetOfAnUnlistedUnitIntoAFileOfTheFoldersOwn)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("profile");
    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    auto* oc = model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    ASSERT_TRUE(oc);
    oc->SaveFlow = false;
    oc->SaveUnsatZoneETAndInfiltration = true;
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString modelFolder = model->GetModelFolderPath(false);
    const QString unit = modelFolder + "fort.508";
    const QString nameFile = modelFolder + "modflow.nam";
    const QByteArray built = readWholeFile(nameFile);
    ASSERT_TRUE(built.contains(" 508 modflow.flow")) << built.toStdString();
    const auto hardLink = [&] { return ::link(QFile::encodeName(victim).constData(), QFile::encodeName(unit).constData()) == 0; };
    const struct {
        const char* what;
        bool listed;  // the name file as built, else without its unit 508
        std::function<bool()> make;
        EngineProcess::Outcome outcome;
    } cases[] = {
        {"a symbolic link, the program's name file", true, [&] { return QFile::link(victim, unit); }, EngineProcess::Outcome::Refused},
        {"a hard link, the program's name file", true, hardLink, EngineProcess::Outcome::Normal},
        {"a symbolic link, the unit left out", false, [&] { return QFile::link(victim, unit); }, EngineProcess::Outcome::Refused},
        {"a hard link, the unit left out", false, hardLink, EngineProcess::Outcome::Normal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(victim, "export PATH=/usr/bin\n"));
        ASSERT_TRUE(writeWholeFile(nameFile, c.listed ? built : QByteArray(built).replace(" 508 modflow.flow", " 999 modflow.flow")));
        QFile::remove(modelFolder + "modflow.flow");
        ASSERT_TRUE(c.make());
        QString told;
        EXPECT_EQ(run(*model, &told), c.outcome) << told.toStdString();
        EXPECT_EQ(readWholeFile(victim), "export PATH=/usr/bin\n");
        if (c.outcome == EngineProcess::Outcome::Refused) {
            EXPECT_TRUE(told.contains("fort.508 (a link to " + victim + ")")) << told.toStdString();
        } else {
            // The budget lands in the listed file, or in the folder's own "fort.508".
            EXPECT_GT(QFileInfo(c.listed ? modelFolder + "modflow.flow" : unit).size(), 100) << told.toStdString();
            EXPECT_EQ(c.listed, readWholeFile(unit) == "export PATH=/usr/bin\n");
        }
        QFile::remove(unit);
    }
}

// The project's model folder "m1" leads to the folder of another model, built and run there: the
// cell edits, the build and the run of the project's model leave every byte of it as it was.
TEST_F(HostileLinksEngineTest, AModelFolderThatIsALinkToAnotherModelGetsNothingWrittenOrRun)
{
    QTemporaryDir outside;
    auto other = builtStrip("basin", outside.path());
    ASSERT_TRUE(other);
    ASSERT_EQ(run(*other), EngineProcess::Outcome::Normal);
    ASSERT_TRUE(other->WriteLayerBinaryFile("MDT_HK", 0, filled(11, 2.0)));
    const QMap<QString, QByteArray> before = bytesBelow(outside.path());
    ASSERT_TRUE(before.contains(outside.filePath("basin/modflow.head")));
    ASSERT_TRUE(before.contains(outside.filePath("basin/binary/MDT_HK_Layer1.bin")));

    auto model = makeStripModel("m1", folder.path(), 11);
    ASSERT_TRUE(model);
    removeFolder(folder.filePath("m1"));
    ASSERT_TRUE(QFile::link(outside.filePath("basin"), folder.filePath("m1")));
    messages.clear();
    EXPECT_FALSE(model->SetCellValue(3, 0, 42.0, "MDT_HK"));
    EXPECT_FALSE(model->WriteLayerBinaryFile("MDT_HK", 0, filled(11, 9.0)));
    model->DeleteAllLayerBinaryFiles();
    EXPECT_FALSE(model->BuildInputFiles());
    QString told;
    EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Refused);
    EXPECT_TRUE(told.contains(folder.filePath("m1") + " (a link to " + outside.filePath("basin") + ")")) << told.toStdString();
    EXPECT_EQ(bytesBelow(outside.path()), before);
    EXPECT_FALSE(messages.filter("lies outside the project's folder").isEmpty()) << messages.join('\n').toStdString();
}

// A stored name of a file the engine writes (MNW1's BYNODE and QSUM files, the MNWI outputs) or
// reads (a lake's table) that leads beside the model folder, out of the project folder or to an
// absolute path. The program's build refuses it and leaves the files it built before, which
// MODFLOW-2005 runs in the model folder; a model folder from someone else whose files already name
// it is never run. Neither changes a byte of the victims: a file "victim" beside the model folder,
// one outside the project folder and one named by its absolute path.
class HostileStoredNamesEngineTest : public HostileLinksEngineTest
{
protected:
    void SetUp() override
    {
        HostileLinksEngineTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(outside.write());
    }
    QStringList hostileNames() const { return outside.hostileNames(); }
    QMap<QString, QByteArray> victimBytes() const { return outside.bytes(); }
    static void rebuildAll(ZModflowData& model)
    {
        for (ZModflowPackage* package : model.packageSet().packages)
            package->setRebuildWanted(true);
    }

    const OutsideVictims outside{folder.path()};
    const QString projectFolder = outside.projectFolder();
};

// Where a name is stored, which file of the built model names it, and the model it runs in.
struct EngineStoredName {
    const char* what;
    const char* file;        // the built file that names it
    const char* ownName;     // the name the program's build gives it
    std::function<std::unique_ptr<ZModflowData>(const QString& projectFolder)> model;
    std::function<void(ZModflowData&, const QString&)> store;
};

std::unique_ptr<ZModflowData> mnw1Model(const QString& projectFolder)
{
    return importFixtureModel(testsupport::fixturesDir() + "/mf2005/mnw1/mnw1.nam", "m1", projectFolder);
}

void storeMnw1(ZModflowData& model, bool byNode, const QString& name)
{
    auto* mnw1 = model.packageSet().packageAs<ZModflowMNW1Package>(PackageKind::MNW1);
    ASSERT_TRUE(mnw1);
    bool found = false;
    mnw1->wells = mnw1->ReadSettingsAndWells(found);
    (byNode ? mnw1->IsBynodeChecked : mnw1->IsQsumChecked) = true;
    (byNode ? mnw1->BYNODE : mnw1->QSUM) = name;
    ASSERT_TRUE(mnw1->SaveSettingsAndWells());
}

// The strip with a well of one node that pumps a little in its middle cell.
std::unique_ptr<ZModflowData> mnw2Model(const QString& projectFolder)
{
    auto model = makeStripModel("m1", projectFolder, 11);
    if (!model)
        return nullptr;
    auto* mnw2 = new ZModflowMNW2Package(model->packageParts());  // owned by the model
    mnw2->Active = true;
    mnw2->mnwi()->Active = true;
    const MNW2Well well = pumpingWellOfOneNode(5);
    mnw2->wells = {well};
    MNWIObservation observation;
    observation.wellKey = well.GUID;
    observation.fileName = "modflow_mnwi_W1.txt";
    mnw2->observations = {observation};
    return mnw2->SaveData(-1, -1, -1) ? std::move(model) : nullptr;
}

void storeMnw2(ZModflowData& model, const std::function<void(ZModflowMNW2Package&)>& set)
{
    auto* mnw2 = model.packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    ASSERT_TRUE(mnw2);
    mnw2->LoadData(0, -1, -1, true, false);
    set(*mnw2);
    ASSERT_TRUE(mnw2->SaveData(-1, -1, -1));
}

std::unique_ptr<ZModflowData> lakeTableModel(const QString& projectFolder)
{
    return importFixtureModel(testsupport::fixturesDir() + "/mf2005/l1b2k_bath/l1b2k_bath.nam", "m1", projectFolder);
}

void storeLakeTable(ZModflowData& model, const QString& name)
{
    auto* lak = model.packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_TRUE(lak);
    lak->LoadPackageSettings();
    for (ZModflowLAKLake& lake : lak->m_Lakes)
        lake.m_TableFileName = name;
    ASSERT_TRUE(lak->SavePackageSettings());
}

const EngineStoredName kEngineStoredNames[] = {
    {"the BYNODE file of MNW1", "modflow.mnw1", "MNW1_BYNODE.txt", mnw1Model,
     [](ZModflowData& m, const QString& n) { storeMnw1(m, true, n); }},
    {"the QSUM file of MNW1", "modflow.mnw1", "MNW1_QSUM.txt", mnw1Model,
     [](ZModflowData& m, const QString& n) { storeMnw1(m, false, n); }},
    {"the MNWI well output file", "modflow.nam", "modflow_mnwi_wel1.txt", mnw2Model,
     [](ZModflowData& m, const QString& n) { storeMnw2(m, [&](ZModflowMNW2Package& p) { p.WEL1FileName = n; }); }},
    {"the MNWI output file by node", "modflow.nam", "modflow_mnwi_bynode.txt", mnw2Model,
     [](ZModflowData& m, const QString& n) { storeMnw2(m, [&](ZModflowMNW2Package& p) { p.BYNDFileName = n; }); }},
    {"the MNWI total flows file", "modflow.nam", "modflow_mnwi_qsum.txt", mnw2Model,
     [](ZModflowData& m, const QString& n) { storeMnw2(m, [&](ZModflowMNW2Package& p) { p.QSUMFileName = n; }); }},
    {"the MNWI file of an observation well", "modflow.nam", "modflow_mnwi_W1.txt", mnw2Model,
     [](ZModflowData& m, const QString& n) { storeMnw2(m, [&](ZModflowMNW2Package& p) { p.observations[0].fileName = n; }); }},
    {"the bathymetry table of a lake", "modflow.nam", "lak1b_bath.txt", lakeTableModel,
     [](ZModflowData& m, const QString& n) { storeLakeTable(m, n); }},
};

TEST_F(HostileStoredNamesEngineTest, MODFLOWWritesAndReadsTheStoredNamesFilesInTheModelFolderOnly)
{
    const QMap<QString, QByteArray> before = victimBytes();
    for (const EngineStoredName& stored : kEngineStoredNames) {
        SCOPED_TRACE(stored.what);
        auto model = stored.model(projectFolder);
        ASSERT_TRUE(model);
        stored.store(*model, stored.ownName);
        rebuildAll(*model);
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        const QString modelFolder = model->GetModelFolderPath(false);
        QString told;
        ASSERT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
        EXPECT_TRUE(QFileInfo(modelFolder + stored.ownName).isFile()) << "the engine's file in the model folder";
        const QByteArray built = readWholeFile(modelFolder + stored.file);
        ASSERT_TRUE(built.contains(stored.ownName)) << built.toStdString();

        for (const QString& name : hostileNames()) {
            SCOPED_TRACE(name.toStdString());
            messages.clear();
            stored.store(*model, name);
            rebuildAll(*model);
            EXPECT_FALSE(model->BuildInputFiles());
            EXPECT_TRUE(messages.join('\n').contains(QStringLiteral("%1 \"%2\": it is not one plain name").arg(stored.what, name)))
                << messages.join('\n').toStdString();
            EXPECT_EQ(readWholeFile(modelFolder + stored.file), built) << "the files built before stay";
            EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
            EXPECT_EQ(victimBytes(), before);

            // The same folder as it would come from someone else, its file naming the name.
            ASSERT_TRUE(writeWholeFile(modelFolder + stored.file, QByteArray(built).replace(stored.ownName, name.toUtf8())));
            EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Refused);
            EXPECT_TRUE(told.contains(name + " (a name that leads out of the model folder)")) << told.toStdString();
            ASSERT_TRUE(writeWholeFile(modelFolder + stored.file, built));
            EXPECT_EQ(victimBytes(), before);
        }
        model.reset();
        removeFolder(projectFolder + "/m1");
        ZDatabase rows(projectPath);
        ASSERT_TRUE(rows.execute("DELETE FROM ModelData"));
    }
}

// The program's start files as a PEST run lays them in the model folder: the model command runs
// the engine on its answers.
const QMap<QString, QByteArray> kStartFiles = {
    {"modelrun.bat", "#!/bin/sh\nmf2005 < startit > /dev/null\n"},
    {"startit", "modflow.nam\n"},
    {"settings.fig", "colrow=no\ncorner=no\n"},
};

// The imported MNW1 model writing its well tables and per-well files, every well labelled so, and
// no binary output (which some builds of MODFLOW-2005 cannot open).
std::unique_ptr<ZModflowData> mnw1TablesModel(const QString& projectFolder, const QString& label)
{
    auto model = mnw1Model(projectFolder);
    if (!model)
        return nullptr;
    auto* oc = model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    auto* mnw1 = model->packageSet().packageAs<ZModflowMNW1Package>(PackageKind::MNW1);
    if (!oc || !mnw1)
        return nullptr;
    oc->SaveHead = oc->SaveDrawdown = oc->SaveFlow = oc->SaveLinkMT3D = false;
    bool found = false;
    mnw1->wells = mnw1->ReadSettingsAndWells(found);
    mnw1->IsBynodeChecked = mnw1->IsQsumChecked = true;
    for (ZModflowMNW1Well& well : mnw1->wells) {
        well.WellName = label;
        well.exclude = false;
    }
    if (!oc->SetBasicSettingsXML() || !mnw1->SaveSettingsAndWells())
        return nullptr;
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    return model;
}

// MNW1's well tables named so that MODFLOW would write them over the program's model command or
// its answers, every line of them starting with a site label that a shell would run: the build
// refuses each name the engine reads in part, a folder from someone else whose MNW1 file names
// one is never run, and a name the engine reads whole ("modelrun.bat,x") is its own file. The
// model command, run twice by the shell as PEST runs it, is still the program's and runs no label.
TEST_F(HostileStoredNamesEngineTest, MNW1NeverWritesItsWellTablesOverTheProgramsStartFiles)
{
    const QMap<QString, QByteArray> before = victimBytes();
    auto model = mnw1TablesModel(projectFolder, "touch${IFS}PWNED;#");
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolderPath(false);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    for (auto it = kStartFiles.cbegin(); it != kStartFiles.cend(); ++it) {
        ASSERT_TRUE(writeWholeFile(modelFolder + it.key(), it.value()));
        ASSERT_TRUE(QFile::setPermissions(modelFolder + it.key(), QFile::permissions(modelFolder + it.key()) | QFile::ExeOwner));
    }
    const QByteArray built = readWholeFile(modelFolder + "modflow.mnw1");
    const struct {
        const char* name;
        bool byNode;
        const char* engineWrites;  // empty: refused, else the file MODFLOW writes
    } cases[] = {
        {"modelrun.bat x", true, ""},
        {"startit x", false, ""},
        {"settings.fig x", true, ""},
        {"modelrun.bat,x", true, "modelrun.bat,x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        storeMnw1(*model, c.byNode, c.name);
        rebuildAll(*model);
        QString told;
        if (QByteArray(c.engineWrites).isEmpty()) {
            EXPECT_FALSE(model->BuildInputFiles());
            EXPECT_TRUE(messages.join('\n').contains(QStringLiteral("MNW1 \"%1\": the engine reads it as").arg(c.name)))
                << messages.join('\n').toStdString();
            // As a folder from someone else would bring it.
            const QByteArray own = c.byNode ? "MNW1_BYNODE.txt" : "MNW1_QSUM.txt";
            ASSERT_TRUE(writeWholeFile(modelFolder + "modflow.mnw1", QByteArray(built).replace(own, c.name)));
            EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Refused);
            EXPECT_TRUE(told.contains("(a file of the program's own, which the engine would write)")) << told.toStdString();
        } else {
            ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
            EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
            const QByteArray table = readWholeFile(modelFolder + c.engineWrites);
            EXPECT_TRUE(table.contains("\ntouch__IFS_PWNED__ ")) << table.toStdString();
        }
        for (auto it = kStartFiles.cbegin(); it != kStartFiles.cend(); ++it)
            EXPECT_EQ(readWholeFile(modelFolder + it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(victimBytes(), before);
        storeMnw1(*model, c.byNode, c.byNode ? "MNW1_BYNODE.txt" : "MNW1_QSUM.txt");
    }
    // PEST's model runs: the shell runs the model command in the model folder.
    for (int run = 0; run < 2; ++run) {
        QProcess shell;
        shell.setWorkingDirectory(modelFolder);
        shell.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("PATH", QFileInfo(mf2005Path()).absolutePath() + ":" + environment.value("PATH"));
            return environment;
        }());
        shell.start("/bin/sh", {"./modelrun.bat"});
        ASSERT_TRUE(shell.waitForFinished(kEngineTimeoutMs));
    }
    EXPECT_FALSE(QFileInfo::exists(modelFolder + "PWNED"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("PWNED")));
    EXPECT_EQ(readWholeFile(modelFolder + "modelrun.bat"), kStartFiles.value("modelrun.bat"));
}

// A site label that leads out of the model folder through a folder the project brings
// ("MNW1Output.x"): the program writes it as a plain word, so MODFLOW writes the well's file in
// the model folder and nothing outside changes; the same label in an MNW1 file from someone else
// refuses the run.
TEST_F(HostileStoredNamesEngineTest, AnMnw1SiteLabelNeverLeadsTheWellsFileOutOfTheModelFolder)
{
    // Four folders up from "MNW1Output.x" in the model folder is "a", beside the project folder.
    const QString deeper = folder.filePath("a/b/project");
    const QString victim = folder.filePath("a/victim/s.txt");
    ASSERT_TRUE(QDir().mkpath(folder.filePath("a/victim")));
    ASSERT_TRUE(writeWholeFile(victim, "the person's notes\n"));
    const QString label = "x/../../../../victim/s";
    auto model = mnw1TablesModel(deeper, label);
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolderPath(false);
    ASSERT_TRUE(QDir().mkpath(modelFolder + "MNW1Output.x"));
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    QString told;
    EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
    EXPECT_TRUE(QFileInfo(modelFolder + "MNW1Output.x_.._.._.._.._victim_s.txt").isFile());
    EXPECT_EQ(readWholeFile(victim), "the person's notes\n");
    EXPECT_TRUE(QDir(modelFolder + "MNW1Output.x").isEmpty());

    const QByteArray built = readWholeFile(modelFolder + "modflow.mnw1");
    ASSERT_TRUE(writeWholeFile(modelFolder + "modflow.mnw1", QByteArray(built).replace("x_.._.._.._.._victim_s", label.toUtf8())));
    EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Refused);
    EXPECT_TRUE(told.contains("MNW1Output." + label + ".txt (a name that leads out of the model folder)")) << told.toStdString();
    EXPECT_EQ(readWholeFile(victim), "the person's notes\n");
}

}  // namespace
