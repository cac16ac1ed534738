// A project from someone else whose stored names of outputs and tables lead out of the model
// folder or take a name of the program's own files: a build turns none of them into a file, the
// engine is told none of them, and nothing beside the model folder or outside the project folder
// changes. The same project opens naming the stored settings and the name.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/StoredNamePackages.h"
#include "engines/StripModel.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/model/ZModflowData.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/files/FileFunctions.h"
#include "core/formats/EngineNameReading.h"
#include "core/formats/Mnw1Lines.h"
#include "core/files/ProjectPaths.h"
#include "core/model/ModelDataStore.h"
#include "core/project/StoredFileNames.h"
#include "core/project/ProjectFileInspection.h"
#include "core/project/ZProjectFile.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/storage/ZDatabase.h"
#include "support/ProjectBesideVictim.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace testsupport;

namespace {

// A lake's table as the engine reads it: 151 rows of stage, volume and area.
QString bathymetryTable()
{
    QString text;
    for (int row = 0; row < 151; ++row)
        text += QStringLiteral("%1 %2 %3\n").arg(row * 0.1).arg(row * 10.0).arg(row * 100.0);
    return text;
}

// How the interface stores a name of the project's data that becomes a file's name: the
// package's member, stored by the package itself.
struct StoredName {
    const char* what;  // as the build and the open check name it
    // What the open check names: the stored settings row.
    const char* row;
    std::function<void(ZModflowData&, const QString&)> store;
    // The build that takes the name (the flow build unless said).
    std::function<bool(ZModflowData&)> build = [](ZModflowData& model) { return model.BuildInputFiles(); };
};

using EngineNameReading::Line;

ZModflowMNW2Package& mnw2Of(ZModflowData& model)
{
    auto* mnw2 = model.packageSet().packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    if (!mnw2) {
        mnw2 = new ZModflowMNW2Package(model.packageParts());  // owned by the model
        mnw2->Active = true;
        mnw2->mnwi()->Active = true;
        mnw2->wells = {pumpingWellOfOneNode(5)};
    }
    return *mnw2;
}

void storeMnw2(ZModflowData& model, const std::function<void(ZModflowMNW2Package&)>& set)
{
    ZModflowMNW2Package& mnw2 = mnw2Of(model);
    set(mnw2);
    ASSERT_TRUE(mnw2.SaveData(-1, -1, -1));
}

void storeMnw1(ZModflowData& model, bool byNode, const QString& name)
{
    auto* mnw1 = new ZModflowMNW1Package(model.packageParts());  // owned by the model
    mnw1->Active = true;
    (byNode ? mnw1->IsBynodeChecked : mnw1->IsQsumChecked) = true;
    (byNode ? mnw1->BYNODE : mnw1->QSUM) = name;
    ASSERT_TRUE(mnw1->SaveSettingsAndWells());
}

void storeLakeTable(ZModflowData& model, const QString& name, const QString& text = bathymetryTable())
{
    ASSERT_TRUE(lakeWithTable(model, name, text));
}

void storeLinkFileName(ZModflowData& model, const QString& name)
{
    auto* oc = model.packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC);
    ASSERT_TRUE(oc);
    oc->SaveLinkMT3D = true;
    oc->LinkFromFile = true;
    oc->ImportedLink.outputFileName = name;
    ASSERT_TRUE(oc->SetBasicSettingsXML());
}

const StoredName kStoredNames[] = {
    {"the BYNODE file of MNW1", "MDT_MNW1_SettingsXML", [](ZModflowData& m, const QString& n) { storeMnw1(m, true, n); }},
    {"the QSUM file of MNW1", "MDT_MNW1_SettingsXML", [](ZModflowData& m, const QString& n) { storeMnw1(m, false, n); }},
    {"the MNWI well output file", "MDT_MNW2_Settings",
     [](ZModflowData& m, const QString& n) { storeMnw2(m, [&](ZModflowMNW2Package& p) { p.WEL1FileName = n; }); }},
    {"the MNWI output file by node", "MDT_MNW2_Settings",
     [](ZModflowData& m, const QString& n) { storeMnw2(m, [&](ZModflowMNW2Package& p) { p.BYNDFileName = n; }); }},
    {"the MNWI total flows file", "MDT_MNW2_Settings",
     [](ZModflowData& m, const QString& n) { storeMnw2(m, [&](ZModflowMNW2Package& p) { p.QSUMFileName = n; }); }},
    {"the MNWI file of an observation well", "MDT_MNW2_Settings",
     [](ZModflowData& m, const QString& n) {
         storeMnw2(m, [&](ZModflowMNW2Package& p) {
             MNWIObservation observation;
             observation.wellKey = p.wells.first().GUID;
             observation.fileName = n;
             p.observations = {observation};
         });
     }},
    {"the bathymetry table of a lake", "MDT_LAK_SettingsXML", [](ZModflowData& m, const QString& n) { storeLakeTable(m, n); }},
    {"the base name of GSFLOW's HRU output files", "MDT_GSFLOW_OC_Settings_BasicSettingsXML",
     [](ZModflowData& m, const QString& n) {
         GsflowOCSettings& oc = *m.GetGsflowData()->GetOCSettings();
         oc.nhruOutON_OFF = true;
         oc.nhruOutBaseFileName = n;
         ASSERT_TRUE(oc.writeXML());
     },
     [](ZModflowData& m) { return m.GetGsflowData()->BuildInputFiles(); }},
    {"the flow-transport link file", "MDT_MODFLOW_OC_BasicSettingsXML", storeLinkFileName},
};

// Names that are one plain name as a whole but that the engine reads only in part on their line,
// or that Windows opens as one of the program's own files, and the readings that make one of the
// program's start files of them.
struct PartlyReadName {
    const char* name;
    QList<Line> refusedBy;
};
const QList<Line> kEveryReading = {Line::Whole, Line::NameFileEntry, Line::Mnw1FileRecord, Line::TransportLink};
const PartlyReadName kPartlyReadNames[] = {
    {"modelrun.bat x", {Line::NameFileEntry, Line::Mnw1FileRecord, Line::TransportLink}},
    {"startit x", {Line::NameFileEntry, Line::Mnw1FileRecord, Line::TransportLink}},
    {"settings.fig x", {Line::NameFileEntry, Line::Mnw1FileRecord, Line::TransportLink}},
    // MNW1 reads a FILE: record's name up to a blank only, a comma included.
    {"modelrun.bat,x", {Line::NameFileEntry, Line::TransportLink}},
    {"MODELR~1.BAT", kEveryReading},
    {"BEOPES~1.SH", kEveryReading},
};

// <temp>/project holds the project's folders, the model folder "m1" and, beside it, a file
// "victim"; <temp>/victim lies outside the project folder and <temp>/abs/victim is named by its
// absolute path.
class HostileStoredNamesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(projectFolder));
        ASSERT_TRUE(QDir().mkpath(folder.filePath("abs")));
        for (const QString& victim : victims())
            ASSERT_TRUE(writeWholeFile(victim, "the person's own notes of " + victim.toUtf8() + "\n"));
        // The project's tables, as a save writes them: the open check reads a project.
        ZProjectFile::SaveRequest saved;
        saved.versionText = "11.0.4";
        ASSERT_TRUE(ZProjectFile::writeDescriptions(projectPath, saved).saved);
        before = outsideTheModelFolder();
    }

    QStringList victims() const { return {projectFolder + "/victim", folder.filePath("victim"), folder.filePath("abs/victim")}; }
    // The hostile names: beside the model folder, outside the project folder, absolute.
    QStringList hostileNames() const { return {"../victim", "../../victim", folder.filePath("abs/victim")}; }

    // Every file and folder of the temporary folder but the model folder's and the project
    // file's, each file with its bytes, in one text: what "nothing changed" is compared on.
    std::string outsideTheModelFolder() const
    {
        QStringList entries;
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(projectFolder + "/m1") || path.startsWith(projectPath))
                continue;
            entries << (it.fileInfo().isFile() ? path + ": " + QString::fromUtf8(readWholeFile(path)) : path);
        }
        entries.sort();
        return entries.join('\n').toStdString();
    }

    std::unique_ptr<ZModflowData> strip()
    {
        auto model = makeStripModel("m1", projectFolder, 11);
        if (model)
            for (ZModflowPackage* package : model->packageSet().packages)
                package->setRebuildWanted(true);
        return model;
    }

    // The model's rows and folder go: the next case starts from nothing.
    void forgetModel()
    {
        ZDatabase db(projectPath);
        ASSERT_TRUE(db.execute("DELETE FROM ModelData"));
        removeFolder(projectFolder + "/m1");
    }

    BasicPackageClasses classes;
    const QString projectFolder = folder.filePath("project");
    std::string before;
};

TEST_F(HostileStoredNamesTest, ANameThatLeadsOutOfTheModelFolderBecomesNoFileAndTheBuildSaysWhich)
{
    for (const StoredName& stored : kStoredNames) {
        for (const QString& name : hostileNames()) {
            SCOPED_TRACE(std::string(stored.what) + " " + name.toStdString());
            messages.clear();
            {
                auto model = strip();
                ASSERT_TRUE(model);
                stored.store(*model, name);
                EXPECT_FALSE(stored.build(*model));
            }
            EXPECT_EQ(outsideTheModelFolder(), before);
            const QString told = messages.join('\n');
            EXPECT_TRUE(told.contains(QStringLiteral("%1 \"%2\": it is not one plain name").arg(QLatin1String(stored.what), name)))
                << told.toStdString();
            EXPECT_FALSE(QFileInfo::exists(projectFolder + "/m1/modflow.nam")) << "nothing of the build is written";
            forgetModel();
        }
    }
}

// A stored name that is one of the program's own files (its start files, its model command, the
// name file, a package's file) is refused as a path is: a lake's table never becomes the agent's
// shell file or PEST's model command.
TEST_F(HostileStoredNamesTest, ANameOfTheProgramsOwnFilesIsRefused)
{
    for (const char* name : {"beopest_agent.sh", "modelrun.bat", "startit", "modflow.nam", "modflow.wel", "pest.pst"}) {
        SCOPED_TRACE(name);
        messages.clear();
        {
            auto model = strip();
            ASSERT_TRUE(model);
            storeLakeTable(*model, name, "touch${IFS}PWNED;#\n");
            EXPECT_FALSE(model->BuildInputFiles());
        }
        EXPECT_TRUE(messages.join('\n').contains(QStringLiteral("the bathymetry table of a lake \"%1\": it is a name of the "
                                                               "program's own files").arg(name)))
            << messages.join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(projectFolder + "/m1/" + name));
        forgetModel();
    }
}

// The names the program gives, and plain names of the person's, are written in the model folder
// as they were: the build's files name them, and the table holds the stored text.
TEST_F(HostileStoredNamesTest, PlainNamesAreWrittenInTheModelFolder)
{
    auto model = strip();
    ASSERT_TRUE(model);
    storeLakeTable(*model, "lak1b_bath.txt");
    storeMnw2(*model, [](ZModflowMNW2Package& p) { p.BYNDFileName = "wells by node.txt"; });
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString modelFolder = projectFolder + "/m1/";
    EXPECT_EQ(readWholeFile(modelFolder + "lak1b_bath.txt"), bathymetryTable().toLatin1());
    const QByteArray names = readWholeFile(modelFolder + "modflow.nam");
    EXPECT_TRUE(names.contains(" lak1b_bath.txt\r\n")) << names.toStdString();
    EXPECT_TRUE(names.contains(" wells by node.txt\r\n")) << names.toStdString();
    EXPECT_EQ(outsideTheModelFolder(), before);
}

// A table text that is not the table the engine reads (a line of shell text) is not written.
TEST_F(HostileStoredNamesTest, ALakeTableIsWrittenOnlyAsTheTableTheEngineReads)
{
    auto model = strip();
    ASSERT_TRUE(model);
    storeLakeTable(*model, "pond.txt", "touch${IFS}PWNED;#\n");
    EXPECT_FALSE(model->BuildInputFiles());
    EXPECT_FALSE(QFileInfo::exists(projectFolder + "/m1/pond.txt"));
    EXPECT_TRUE(readWholeFile(projectFolder + "/m1/modflow_build_log.txt").contains("The bathymetry table"));
}

// Opening the project the hostile names were stored in: it opens, naming each stored settings row
// and the name before anything is read into the program (and every build refuses the name).
TEST_F(HostileStoredNamesTest, AProjectThatStoresSuchANameOpensNamingTheSettingsAndTheName)
{
    for (const StoredName& stored : kStoredNames) {
        for (const QString& name : hostileNames() + QStringList{"beopest_agent.sh"}) {
            SCOPED_TRACE(std::string(stored.what) + " " + name.toStdString());
            {
                auto model = strip();
                ASSERT_TRUE(model);
                stored.store(*model, name);
                const ProjectFileInspection inspection(projectPath);
                EXPECT_NE(inspection.format(), ZProjectFile::Format::Refused) << inspection.unreadable().toStdString();
                const QString named = QStringLiteral("%1 \"%2\" in the stored settings \"%3\" of model \"m1\"")
                                          .arg(QLatin1String(stored.what), name, QLatin1String(stored.row));
                const QString held = inspection.heldValues().join('\n');
                EXPECT_TRUE(held.contains(named, Qt::CaseInsensitive)) << held.toStdString();
            }
            forgetModel();
        }
    }
    // A stream's tabular inflow series is stored by its segment's number, which names its file.
    for (const QString& key : QStringList{"1/../../../victim", "1/" + folder.filePath("abs/victim")}) {
        SCOPED_TRACE(key.toStdString());
        {
            auto model = strip();
            ASSERT_TRUE(model);
            auto* sfr2 = new ZModflowSFR2Package(model->packageParts(), nullptr);  // owned by the model
            sfr2->Tabfiles.insert(key, {{0.0, 1.0}});
            sfr2->WriteSettingsXML();
            const ProjectFileInspection inspection(projectPath);
            const QString held = inspection.heldValues().join('\n');
            EXPECT_TRUE(held.contains(
                QStringLiteral("a stream's tabular inflow file \"modflow.sfr2.tabfile_%1\" in the stored settings").arg(key),
                Qt::CaseInsensitive))
                << held.toStdString();
        }
        forgetModel();
    }
    // Without them the project opens.
    auto model = strip();
    ASSERT_TRUE(model);
    storeLakeTable(*model, "lak1b_bath.txt");
    storeMnw1(*model, true, "MNW1_BYNODE.txt");
    const ProjectFileInspection inspection(projectPath);
    EXPECT_NE(inspection.format(), ZProjectFile::Format::Refused) << inspection.unreadable().toStdString();
    EXPECT_TRUE(inspection.heldValues().isEmpty()) << inspection.heldValues().join('\n').toStdString();
}

// A GSFLOW control file that a folder from someone else holds (not one the build wrote, which takes
// only plain names): a run on it is refused before the engine starts when any of its entries names
// a file that leads out of the model folder, the outputs the engine writes by a base name among
// them, and nothing outside the model folder changes. A control file of plain names runs.
TEST_F(HostileStoredNamesTest, AGsflowRunIsRefusedOnAControlFileThatNamesAFileOutsideTheModelFolder)
{
    // Entries as GSFLOW reads them: name, count, type, values.
    const auto controlFile = [](const QString& entry, const QString& value) {
        QString text = "Written elsewhere\n";
        const QList<QPair<QString, QStringList>> entries = {
            {"model_mode", {"PRMS"}},
            {"gsflow_output_file", {"gsflow.out"}},
            {"model_output_file", {"gsflow.prms.out"}},
            {"param_file", {"gsflow.dimensions", "gsflow.soilzone"}},
            {"nhruOutON_OFF", {"1"}},
            {"nhruOutBaseFileName", {"hru_"}},
            {entry, {value}},
        };
        for (const auto& [name, values] : entries)
            text += QStringLiteral("####\n%1\n%2\n%3\n%4\n")
                        .arg(name)
                        .arg(values.size())
                        .arg(name == "nhruOutON_OFF" ? 1 : 4)
                        .arg(values.join('\n'));
        return text.toLatin1();
    };
    auto model = strip();
    ASSERT_TRUE(model);
    const QString control = model->GetModelFolderPath(true) + ModflowRunSteps::kGsflowControlFile;
    const auto run = [&](const QByteArray& text) {
        EXPECT_TRUE(writeWholeFile(control, text));
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        EXPECT_TRUE(process.start(ModflowRunSteps::gsflowRequest(model->GetModelFolder(true), model->projectFolderPath(), "/bin/true", 0)));
        EXPECT_TRUE(finished.count() == 1 || finished.wait(10000));
        return std::make_pair(process.outcome(), process.outcomeText());
    };
    for (const char* entry : {"nhruOutBaseFileName", "csv_output_file", "stat_var_file", "var_save_file",
                              "ani_output_file", "gsflow_output_file", "data_file", "modflow_name"}) {
        for (const QString& name : hostileNames()) {
            SCOPED_TRACE(std::string(entry) + " " + name.toStdString());
            const auto [outcome, text] = run(controlFile(entry, name));
            EXPECT_EQ(outcome, EngineProcess::Outcome::Refused);
            const QString named = QString(entry) == "nhruOutBaseFileName" ? name + "*" : name;
            EXPECT_TRUE(text.contains(named + " (a name that leads out of the model folder)")) << text.toStdString();
            EXPECT_EQ(outsideTheModelFolder(), before);
        }
    }
    // An output GSFLOW would write over one of the program's start files.
    for (const char* entry : {"stat_var_file", "csv_output_file", "model_output_file"}) {
        SCOPED_TRACE(entry);
        const auto [outcome, text] = run(controlFile(entry, "modelrun.bat"));
        EXPECT_EQ(outcome, EngineProcess::Outcome::Refused);
        EXPECT_TRUE(text.contains("modelrun.bat (a file of the program's own, which the engine would write)")) << text.toStdString();
    }
    const auto [outcome, text] = run(controlFile("stat_var_file", "gsflow.statvar"));
    EXPECT_NE(outcome, EngineProcess::Outcome::Refused) << text.toStdString();
}

// How the engine reads the line of a stored name, as the owner of its row declares it: none
// declared fails.
Line declaredReading(const StoredName& stored)
{
    const QString row = QString(stored.row).toUpper();
    QByteArray bytes;
    EXPECT_TRUE(ModelDataStore::readByteArray("m1", "ModelData", row, -1, -1, -1, bytes)) << stored.row;
    for (const StoredFileNames::Name& name : StoredFileNames::namesOf(row, bytes))
        if (name.what == QLatin1String(stored.what))
            return name.reading;
    ADD_FAILURE() << stored.what << " has no declaration";
    return Line::Whole;
}

// A name that the rule passes as a whole but that its engine reads in part makes the file of that
// part: the build and the open check hold the part to the rule, so neither the model command nor
// the engine's answers are ever a file an engine writes. A name the engine reads whole is written.
TEST_F(HostileStoredNamesTest, ANameTheEngineReadsInPartIsHeldToTheRuleAsTheEngineReadsIt)
{
    for (const StoredName& stored : kStoredNames) {
        for (const PartlyReadName& hostile : kPartlyReadNames) {
            const QString name = QLatin1String(hostile.name);
            SCOPED_TRACE(std::string(stored.what) + " " + hostile.name);
            const QString named = QStringLiteral("%1 \"%2\": ").arg(QLatin1String(stored.what), name);
            messages.clear();
            {
                auto model = strip();
                ASSERT_TRUE(model);
                stored.store(*model, name);
                const bool refused = hostile.refusedBy.contains(declaredReading(stored));
                const ProjectFileInspection inspection(projectPath);
                EXPECT_NE(inspection.format(), ZProjectFile::Format::Refused) << inspection.unreadable().toStdString();
                const QString held = inspection.heldValues().join('\n');
                EXPECT_EQ(held.contains(QStringLiteral("%1 \"%2\" in the stored settings \"%3\" of model \"m1\"")
                                            .arg(QLatin1String(stored.what), name, QLatin1String(stored.row)),
                                        Qt::CaseInsensitive),
                          refused)
                    << held.toStdString();
                const bool built = stored.build(*model);
                EXPECT_EQ(messages.join('\n').contains(named), refused) << messages.join('\n').toStdString();
                EXPECT_TRUE(!refused || !built);
            }
            for (const char* own : {"modelrun.bat", "startit", "settings.fig"})
                EXPECT_FALSE(QFileInfo::exists(projectFolder + "/m1/" + own)) << own;
            EXPECT_EQ(outsideTheModelFolder(), before);
            forgetModel();
        }
    }
}

// An MNW1 site label names the per-well file the engine writes ("MNW1Output.<label>.txt") and
// begins each line of its well tables: it is written as a word of letters, digits and "-_.",
// which the engine turns into no path and a shell into no command. A label whose line the engine
// would read as a switch to another input file is refused.
TEST_F(HostileStoredNamesTest, AnMnw1SiteLabelIsWrittenAsAWordTheEngineTurnsIntoNoPath)
{
    const struct {
        const char* label;
        const char* written;  // empty: refused
    } cases[] = {
        {"Well-A", "SITE:Well-A"},
        {"x/../../../../victim/s", "SITE:x_.._.._.._.._victim_s"},
        {"touch${IFS}PWNED;#", "SITE:touch__IFS_PWNED__"},
        {"a\\b`c`'d\"e|f&g", "SITE:a_b_c__d_e_f_g"},
        {"Redirect-1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        messages.clear();
        {
            auto model = strip();
            ASSERT_TRUE(model);
            auto* mnw1 = new ZModflowMNW1Package(model->packageParts());  // owned by the model
            mnw1->Active = true;
            mnw1->IsBynodeChecked = mnw1->IsQsumChecked = true;
            ZModflowMNW1Well& well = mnw1->wells.first();
            well.WellName = c.label;
            well.exclude = false;
            ZModflowMNW1Cell node(0, 5, 0);
            node.WellGUID = well.GUID;
            node.Q = -10.0;
            ASSERT_TRUE(mnw1->SaveSettingsAndWells());
            ASSERT_TRUE(mnw1->SaveCells(0, {node}, true));
            const ProjectFileInspection inspection(projectPath);
            const bool refused = QByteArray(c.written).isEmpty();
            EXPECT_EQ(!inspection.heldValues().isEmpty(), refused) << inspection.heldValues().join('\n').toStdString();
            EXPECT_EQ(model->BuildInputFiles(), !refused) << messages.join('\n').toStdString();
            const QByteArray written = readWholeFile(projectFolder + "/m1/modflow.mnw1");
            if (!refused) {
                EXPECT_TRUE(written.contains(QByteArray(c.written) + "\r\n")) << written.toStdString();
                for (const char shell : QByteArray("$;{}`'\"|&\\/"))
                    EXPECT_FALSE(written.mid(written.indexOf("SITE:")).contains(shell)) << shell;
            } else {
                EXPECT_TRUE(messages.join('\n').contains("the site label of an MNW1 well \"Redirect-1\": MODFLOW's MNW1 reader"))
                    << messages.join('\n').toStdString();
            }
        }
        EXPECT_EQ(outsideTheModelFolder(), before);
        forgetModel();
    }
}

// The run check reads the files the engine reads, as it reads them, for the files it will write:
// a folder from someone else whose MNW1 file, LMT6 file or name file has the engine write one of
// the program's start files, or a file outside the model folder, is never run.
TEST_F(HostileStoredNamesTest, ARunIsRefusedWhereTheEngineWouldWriteTheProgramsOwnFilesOrOutside)
{
    auto model = strip();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString modelFolder = projectFolder + "/m1/";
    const QByteArray names = readWholeFile(modelFolder + "modflow.nam");
    const auto run = [&](const QByteArray& nameFile) {
        EXPECT_TRUE(writeWholeFile(modelFolder + "modflow.nam", nameFile));
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        EXPECT_TRUE(process.start(ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), "/bin/true", 0)));
        EXPECT_TRUE(finished.count() == 1 || finished.wait(10000));
        return std::make_pair(process.outcome(), process.outcomeText());
    };
    const QByteArray mnw1Header = "2 318 1 9999\nSKIN\nPREFIX:MNW1Output\n";
    const QByteArray node = "1\n1 1 3 -10 0.5 0 1 1 SITE:";
    const struct {
        const char* what;
        QMap<QString, QByteArray> files;  // written into the model folder beside the name file
        QByteArray entries;
        const char* named;                // what the refusal names
    } cases[] = {
        {"an MNW1 output at the model command", {{"w.mnw1", mnw1Header + "FILE:modelrun.bat BYNODE:318 ALLTIME\n"}},
         "MNW1 52 w.mnw1\n", "modelrun.bat (a file of the program's own, which the engine would write)"},
        {"an MNW1 output at the engine's answers, in a file the reading switches to",
         {{"w.mnw1", mnw1Header + "REDIRECT: more.txt\n"}, {"more.txt", "FILE:startit QSUM:319 ALLTIME\n"}},
         "MNW1 52 w.mnw1\n", "startit (a file of the program's own, which the engine would write)"},
        {"a per-well file that leads out",
         {{"w.mnw1", mnw1Header + "FILE:a.txt BYNODE:318\nFILE:b.txt QSUM:319\n" + node + "x/../../../victim/s\n"}},
         "MNW1 52 w.mnw1\n", "MNW1Output.x/../../../victim/s.txt (a name that leads out of the model folder)"},
        {"a link file at the model command", {{"w.lmt6", "OUTPUT_FILE_NAME modelrun.bat,x\n"}}, "LMT6 307 w.lmt6\n",
         "modelrun.bat (a file of the program's own, which the engine would write)"},
        {"a link file of an absolute path", {{"w.lmt6", "OUTPUT_FILE_NAME a.ftl\rOUTPUT_FILE_NAME /abs/victim\n"}},
         "LMT6 307 w.lmt6\n", "/abs/victim (a name that leads out of the model folder)"},
        {"a data file at the settings", {}, "DATA 50 settings.fig\n",
         "settings.fig (a file of the program's own, which the engine would write)"},
        {"a data file at a short name of the model command", {}, "DATA 50 MODELR~1.BAT\n",
         "MODELR~1.BAT (a file of the program's own, which the engine would write)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto it = c.files.cbegin(); it != c.files.cend(); ++it)
            ASSERT_TRUE(writeWholeFile(modelFolder + it.key(), it.value()));
        const auto [outcome, text] = run(names + c.entries);
        EXPECT_EQ(outcome, EngineProcess::Outcome::Refused);
        EXPECT_TRUE(text.contains(QLatin1String(c.named))) << text.toStdString();
        for (auto it = c.files.cbegin(); it != c.files.cend(); ++it)
            QFile::remove(modelFolder + it.key());
    }
    // The same files naming plain files of the folder's own run.
    ASSERT_TRUE(writeWholeFile(modelFolder + "w.mnw1",
                               mnw1Header + "FILE:a.txt BYNODE:318\nFILE:b,c.txt QSUM:319\n" + node + "Well-A\n"));
    ASSERT_TRUE(writeWholeFile(modelFolder + "w.lmt6", "OUTPUT_FILE_NAME 'flows, all.ftl'\n"));
    const auto [outcome, text] = run(names + "MNW1 52 w.mnw1\nLMT6 307 w.lmt6\n");
    EXPECT_NE(outcome, EngineProcess::Outcome::Refused) << text.toStdString();
    const QStringList written = EngineProcess::writtenFileNames(modelFolder, "modflow.nam");
    EXPECT_EQ(written.mid(written.indexOf("w.mnw1")).join('|'),
              (QStringList{"w.mnw1", "a.txt", "b,c.txt", "MNW1Output.Well-A.txt", "w.lmt6", "flows, all.ftl"}).join('|'));
    EXPECT_EQ(outsideTheModelFolder(), before);
}

// Every file a built model has the engine open is either one the program names itself or one a
// declared stored name gives (StoredFileNames, read as its engine reads its line): a stored field
// that lands in a file's name without a declaration (which the open and build checks would not
// see) fails here.
TEST_F(HostileStoredNamesTest, EveryFileTheEngineIsToldToOpenComesFromADeclaredStoredName)
{
    auto model = strip();
    ASSERT_TRUE(model);
    storeLakeTable(*model, "lak1b_bath.txt");
    storeMnw2(*model, [](ZModflowMNW2Package& p) {
        p.WEL1FileName = "wells.txt";
        p.BYNDFileName = "by node.txt";
        p.QSUMFileName = "sums.txt";
    });
    auto* mnw1 = new ZModflowMNW1Package(model->packageParts());  // owned by the model
    mnw1->Active = true;
    mnw1->IsBynodeChecked = mnw1->IsQsumChecked = true;
    mnw1->BYNODE = "node table.txt";
    mnw1->QSUM = "sum table.txt";
    mnw1->wells.first().WellName = "Well-A";
    mnw1->wells.first().exclude = false;
    ZModflowMNW1Cell node(0, 8, 0);
    node.WellGUID = mnw1->wells.first().GUID;
    node.Q = -10.0;
    ASSERT_TRUE(mnw1->SaveSettingsAndWells());
    ASSERT_TRUE(mnw1->SaveCells(0, {node}, true));
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();

    QStringList declared;
    for (const QString& row : StoredFileNames::rowNames()) {
        QByteArray stored;
        if (!ModelDataStore::readByteArray("m1", "ModelData", row, -1, -1, -1, stored))
            continue;
        for (const StoredFileNames::Name& name : StoredFileNames::namesOf(row, stored))
            declared += EngineNameReading::namesRead(name.reading, name.name);
    }
    const QStringList opened = EngineProcess::writtenFileNames(projectFolder + "/m1", "modflow.nam");
    for (const QString name : {"lak1b_bath.txt", "wells.txt", "by", "node", "sum", "MNW1Output.Well-A.txt"})
        EXPECT_TRUE(opened.contains(name)) << name.toStdString() << " among " << opened.join(", ").toStdString();
    for (const QString& name : opened)
        EXPECT_TRUE(ProjectPaths::isOwnFileName(name) || declared.contains(name))
            << name.toStdString() << " has no declaration among " << declared.join(", ").toStdString();
}

}  // namespace
