// A project from someone else whose stored names of outputs and tables lead out of the model
// folder or take a name of the program's own files: a build turns none of them into a file, the
// engine is told none of them, and nothing beside the model folder or outside the project folder
// changes. The same project is refused when it is opened, naming the stored settings and the name.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/StoredNamePackages.h"
#include "engines/StripModel.h"
#include "gsflow/GsflowData.h"
#include "gsflow/GsflowOCSettings.h"
#include "model/ZModflowData.h"
#include "packages/ZModflowLAKPackage.h"
#include "packages/ZModflowMNW1Package.h"
#include "packages/ZModflowMNW2Package.h"
#include "packages/ZModflowMNWIPackage.h"
#include "packages/ZModflowSFR2Package.h"
#include "files/FileFunctions.h"
#include "project/ProjectFileInspection.h"
#include "project/ZProjectFile.h"
#include "runs/EngineProcess.h"
#include "runs/ModflowRunSteps.h"
#include "storage/ZDatabase.h"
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

ZModflowMNW2Package& mnw2Of(ZModflowData& model)
{
    auto* mnw2 = model.packageAs<ZModflowMNW2Package>(PackageKind::MNW2);
    if (!mnw2) {
        mnw2 = new ZModflowMNW2Package(&model);  // owned by the model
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
    auto* mnw1 = new ZModflowMNW1Package(&model);  // owned by the model
    mnw1->Active = true;
    (byNode ? mnw1->IsBynodeChecked : mnw1->IsQsumChecked) = true;
    (byNode ? mnw1->BYNODE : mnw1->QSUM) = name;
    ASSERT_TRUE(mnw1->SaveSettingsAndWells());
}

void storeLakeTable(ZModflowData& model, const QString& name, const QString& text = bathymetryTable())
{
    ASSERT_TRUE(lakeWithTable(model, name, text));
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
            for (ZModflowPackage* package : model->packages)
                package->rebuildInputFile = true;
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

// Opening the project the hostile names were stored in: it is refused before anything is read
// into the program, naming each stored settings row and the name.
TEST_F(HostileStoredNamesTest, AProjectThatStoresSuchANameIsRefusedAtOpenNamingTheSettingsAndTheName)
{
    for (const StoredName& stored : kStoredNames) {
        for (const QString& name : hostileNames() + QStringList{"beopest_agent.sh"}) {
            SCOPED_TRACE(std::string(stored.what) + " " + name.toStdString());
            {
                auto model = strip();
                ASSERT_TRUE(model);
                stored.store(*model, name);
                const ProjectFileInspection inspection(projectPath);
                EXPECT_EQ(inspection.format(), ZProjectFile::Format::Refused);
                const QString named = QStringLiteral("%1 \"%2\" in the stored settings \"%3\" of model \"m1\"")
                                          .arg(QLatin1String(stored.what), name, QLatin1String(stored.row));
                EXPECT_TRUE(inspection.unreadable().contains(named, Qt::CaseInsensitive)) << inspection.unreadable().toStdString();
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
            auto* sfr2 = new ZModflowSFR2Package(model.get(), nullptr);  // owned by the model
            sfr2->Tabfiles.insert(key, {{0.0, 1.0}});
            sfr2->WriteSettingsXML();
            const ProjectFileInspection inspection(projectPath);
            EXPECT_TRUE(inspection.unreadable().contains(
                QStringLiteral("a stream's tabular inflow file \"modflow.sfr2.tabfile_%1\" in the stored settings").arg(key),
                Qt::CaseInsensitive))
                << inspection.unreadable().toStdString();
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
        EXPECT_TRUE(process.start(ModflowRunSteps::gsflowRequest(*model, "/bin/true", 0)));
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
    const auto [outcome, text] = run(controlFile("stat_var_file", "gsflow.statvar"));
    EXPECT_NE(outcome, EngineProcess::Outcome::Refused) << text.toStdString();
}

}  // namespace
