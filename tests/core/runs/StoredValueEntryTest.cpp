// Every name and text a project stores that the open check holds to a rule (StoredFileNames) is
// held to the same rule where it enters: the owner's entry that the dialogs and imports take it
// through refuses every value the open check would name, stores none of them, and takes a value
// the check passes. A declaration without an entry here fails.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/StoredNamePackages.h"
#include "engines/StripModel.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZMt3dData.h"
#include "core/observations/ZObservation.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/project/ProjectFileInspection.h"
#include "core/project/StoredFileNames.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZDatabase.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>

using namespace testsupport;

namespace {

// Values of every kind the open check names: paths, the program's and the engines' own files,
// names the engine reads in part, line ends, and texts PEST or MT3D would not read.
const QStringList kRefusedAtOpen = {
    "../victim",
    "/abs/victim",
    "modelrun.bat",
    "modelrun.bat x",
    "modflow.nam",
    "MT3D001.UCN",
    "gsflow_hru",
    "a\r\nb",
    "Redirect-1",
    "DAYSX",
    "HK_123456789012",
    "pi_label_of_22_chars_x 1.0 * HK_1 = 1 1 regul",
    "EXTENDED X",
    "SFR FOO",
    "1/../../victim",
};

class StoredValueEntryTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(projectFolder));
        ZProjectFile::SaveRequest saved;
        saved.versionText = "11.0.4";
        ASSERT_TRUE(ZProjectFile::writeDescriptions(projectPath, saved).saved);
    }

    std::unique_ptr<ZModflowData> strip() { return makeStripModel("m1", projectFolder, 11); }

    void forgetModel()
    {
        ASSERT_TRUE(ZDatabase(projectPath).execute("DELETE FROM ModelData"));
    }

    BasicPackageClasses classes;
    const QString projectFolder = folder.filePath("project");
};

// How a value enters one declared field: through the entry of its owner that the dialog or the
// import uses, the owner's settings stored afterwards as the dialog's OK or the import stores them.
struct Entry {
    const char* row;
    const char* key;
    // The value a person or a file would give, which the rule passes.
    const char* accepted;
    // Enters the value; why it was not taken, empty when it was.
    std::function<QString(ZModflowData&, const QString&, const QString& folder)> enter;
    // The stored name a value becomes (the file a stream's segment key names).
    std::function<QString(const QString&)> storedAs = [](const QString& value) { return value; };
};

QString enterMnw1Files(ZModflowData& model, const QString& byNode, const QString& qsum)
{
    auto* mnw1 = new ZModflowMNW1Package(model.packageParts());  // owned by the model
    mnw1->Active = true;
    const QString refused = mnw1->enterOutputFiles(byNode, qsum);
    EXPECT_TRUE(mnw1->SaveSettingsAndWells());
    return refused;
}

ZModflowMNW2Package& mnw2Of(ZModflowData& model)
{
    auto* mnw2 = new ZModflowMNW2Package(model.packageParts());  // owned by the model
    mnw2->Active = true;
    mnw2->mnwi()->Active = true;
    mnw2->wells = {pumpingWellOfOneNode(5)};
    return *mnw2;
}

QString enterMnwiFiles(ZModflowData& model, int which, const QString& name)
{
    ZModflowMNW2Package& mnw2 = mnw2Of(model);
    QStringList names = {mnw2.WEL1FileName, mnw2.BYNDFileName, mnw2.QSUMFileName};
    names[which] = name;
    const QString refused = mnw2.enterOutputFiles(names[0], names[1], names[2]);
    EXPECT_TRUE(mnw2.SaveData(-1, -1, -1));
    return refused;
}

// The LMT6 file of an imported model, read by the output control's import as a name file gives it:
// the value given on the keyword's line is refused (the import fails) or not kept as given (the
// import's note, or the engine's own reading of the line, kept).
QString importLinkLine(ZModflowData& model, const QString& folder, const char* keyword, const QString& value)
{
    const QString line = QString(keyword) + " " + (QString(keyword) == "OUTPUT_FILE_NAME" ? "'" + value + "'" : value);
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model.packageCreatedOnUse(PackageKind::OC));
    const QString ocFile = folder + "/imported.oc", lmtFile = folder + "/imported.lmt";
    writeWholeFile(ocFile, "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n SAVE HEAD\n");
    writeWholeFile(lmtFile, line.toUtf8() + "\n");
    model.ClearInputFiles();
    model.AddInputFile("oc", ocFile, "22");
    model.AddInputFile("lmt6", lmtFile, "23");
    QString log;
    QTextStream logStream(&log);
    const bool imported = oc->ImportFromModflowFile(&logStream);
    logStream.flush();
    EXPECT_TRUE(oc->SetBasicSettingsXML());
    if (!imported)
        return model.importFailure();
    const TransportLinkOptions* kept = oc->importedLinkOptions();
    const QString stored = !kept ? QString()
                           : QString(keyword) == "OUTPUT_FILE_NAME"   ? kept->outputFileName
                           : QString(keyword) == "OUTPUT_FILE_HEADER" ? kept->header
                                                                        : kept->packageFlows.join(' ');
    return stored == value ? QString() : QStringLiteral("kept as \"%1\": %2").arg(stored, log);
}

// A unit of the basic transport file, as its import takes it.
auto unitEntry(const char* key)
{
    return [key](ZModflowData& m, const QString& v, const QString&) {
        const QString refused = m.GetMt3dData()->enterUnit(key, v);
        EXPECT_TRUE(m.GetMt3dData()->writeXML());
        return refused;
    };
}

const Entry kEntries[] = {
    {"MDT_MT3DControlData_BasicSettingsXML", "TUNIT", "D", unitEntry("TUNIT")},
    {"MDT_MT3DControlData_BasicSettingsXML", "LUNIT", "M", unitEntry("LUNIT")},
    {"MDT_MT3DControlData_BasicSettingsXML", "MUNIT", "KG", unitEntry("MUNIT")},
    {"MDT_PestPriorInformation_BasicSettingsXML", "Equation", "pi1 1.0 * HK_1 = 1 1 regul",
     [](ZModflowData& m, const QString& v, const QString&) {
         PestData& pest = *m.GetPestData();
         const QString refused = pest.priorInformation->enterEquation(0, v);
         EXPECT_TRUE(pest.writeXML());
         return refused;
     }},
    {"MDT_PestParameter_BasicSettingsXML", "PARNME", "HK_1",
     [](ZModflowData& m, const QString& v, const QString&) {
         PestData& pest = *m.GetPestData();
         const QString refused = pest.parameters->enterFoundParameter(v, 1.0);
         EXPECT_TRUE(pest.writeXML());
         return refused;
     }},
    {"MDT_PestParameter_BasicSettingsXML", "PARTIED", "HK_2",
     [](ZModflowData& m, const QString& v, const QString&) {
         PestData& pest = *m.GetPestData();
         EXPECT_EQ(pest.parameters->enterFoundParameter("HK_1", 1.0), QString());
         const QString refused = pest.parameters->enterTie(0, v);
         EXPECT_TRUE(pest.writeXML());
         return refused;
     }},
    {"MDT_ObservationPoint_BasicSettingsXML", "name", "Well 1",
     [](ZModflowData& m, const QString& v, const QString&) {
         ZObservation observations(&m);
         ObservationPoint point;
         point.id = "a1";
         point.name = "P1";
         observations.points.insert(point.id, point);
         const QString refused = observations.enterPointName("a1", v);
         EXPECT_TRUE(observations.SaveBasicSettingsXML());
         return refused;
     }},
    {"MDT_LAK_SettingsXML", "TableFileName", "lak1b_bath.txt",
     [](ZModflowData& m, const QString& v, const QString&) {
         QString log;
         QTextStream logStream(&log);
         const QString kept = ZModflowLAKPackage::keptTableFileName(v, 40, logStream);
         QString table;
         for (int row = 0; row < 151; ++row)
             table += QStringLiteral("%1 %2 %3\n").arg(row * 0.1).arg(row * 10.0).arg(row * 100.0);
         EXPECT_NE(lakeWithTable(m, kept, table), nullptr);
         logStream.flush();
         return kept == v ? QString() : log;
     }},
    {"MDT_MNW1_SettingsXML", "BYNODE", "wells by node.txt",
     [](ZModflowData& m, const QString& v, const QString&) { return enterMnw1Files(m, v, "MNW1_QSUM.txt"); }},
    {"MDT_MNW1_SettingsXML", "QSUM", "MNW1_QSUM.txt",
     [](ZModflowData& m, const QString& v, const QString&) { return enterMnw1Files(m, "MNW1_BYNODE.txt", v); }},
    {"MDT_MNW1_SettingsXML", "WellName", "Well-A",
     [](ZModflowData& m, const QString& v, const QString&) {
         auto* mnw1 = new ZModflowMNW1Package(m.packageParts());  // owned by the model
         const QString refused = ZModflowMNW1Package::siteLabelProblem(v);
         if (refused.isEmpty())
             mnw1->wells.first().WellName = v;  // as the wells dialog takes a name it passed
         EXPECT_TRUE(mnw1->SaveSettingsAndWells());
         return refused;
     }},
    {"MDT_SFR2_SettingsXML", "Tabfiles", "4",
     [](ZModflowData& m, const QString& v, const QString&) {
         auto* sfr2 = new ZModflowSFR2Package(m.packageParts(), nullptr);  // owned by the model
         const QString refused = sfr2->enterTabSeries(v, {{0.0, 1.0}});
         sfr2->WriteSettingsXML();
         return refused;
     },
     [](const QString& key) { return ZModflowSFR2Package::tabFileName(key); }},
    {"MDT_MNW2_Settings", "WEL1", "wells.txt", [](ZModflowData& m, const QString& v, const QString&) { return enterMnwiFiles(m, 0, v); }},
    {"MDT_MNW2_Settings", "BYNODE", "nodes.txt", [](ZModflowData& m, const QString& v, const QString&) { return enterMnwiFiles(m, 1, v); }},
    {"MDT_MNW2_Settings", "QSUM", "flows.txt", [](ZModflowData& m, const QString& v, const QString&) { return enterMnwiFiles(m, 2, v); }},
    {"MDT_MNW2_Settings", "observation well file", "well W1.txt",
     [](ZModflowData& m, const QString& v, const QString&) {
         ZModflowMNW2Package& mnw2 = mnw2Of(m);
         const QString refused = ZModflowMNW2Package::observationFileProblem(v);
         if (refused.isEmpty()) {  // as the wells dialog takes a file it passed
             MNWIObservation observation;
             observation.wellKey = mnw2.wells.first().GUID;
             observation.fileName = v;
             mnw2.observations = {observation};
         }
         EXPECT_TRUE(mnw2.SaveData(-1, -1, -1));
         return refused;
     }},
    {"MDT_MODFLOW_OC_BasicSettingsXML", "LinkFileName", "mt3d_link.ftl",
     [](ZModflowData& m, const QString& v, const QString& folder) {
         return importLinkLine(m, folder, "OUTPUT_FILE_NAME", v);
     }},
    {"MDT_MODFLOW_OC_BasicSettingsXML", "LinkFileHeader", "STANDARD",
     [](ZModflowData& m, const QString& v, const QString& folder) {
         return importLinkLine(m, folder, "OUTPUT_FILE_HEADER", v);
     }},
    {"MDT_MODFLOW_OC_BasicSettingsXML", "LinkPackageFlows", "SFR LAK",
     [](ZModflowData& m, const QString& v, const QString& folder) {
         return importLinkLine(m, folder, "PACKAGE_FLOWS", v);
     }},
    {"MDT_GSFLOW_OC_Settings_BasicSettingsXML", "nhruOutBaseFileName", "hru_",
     [](ZModflowData& m, const QString& v, const QString&) {
         GsflowOCSettings& oc = *m.GetGsflowData()->GetOCSettings();
         const QString refused = oc.enterHruOutputBase(v);
         EXPECT_TRUE(oc.writeXML());
         return refused;
     }},
    {"MDT_MT3DRCT_BasicSettingsXML", "Rec_Filename", "reactions.dat",
     [](ZModflowData& m, const QString& v, const QString&) {
         Mt3dRCTPackage& rct = *m.GetMt3dData()->rct;
         const QString refused = rct.enterReactionFile(v);
         EXPECT_TRUE(rct.SetBasicSettingsXML());
         return refused;
     }},
};

const Entry* entryOf(const StoredFileNames::Declared& declared)
{
    for (const Entry& entry : kEntries)
        if (declared.row == QString(entry.row).toUpper() && qstrcmp(declared.field.key, entry.key) == 0)
            return &entry;
    return nullptr;
}

// The stored values of the declared field in the model's rows, each with why the open check
// would name it (empty where it passes).
QMap<QString, QString> storedValues(const StoredFileNames::Declared& declared)
{
    QMap<QString, QString> values;
    QByteArray row;
    if (!ModelDataStore::readByteArray("m1", "ModelData", declared.row, -1, -1, -1, row))
        return values;
    for (const StoredFileNames::Name& name : StoredFileNames::namesOf(declared.row, row))
        if (name.key == QLatin1String(declared.field.key))
            values.insert(name.name, StoredFileNames::problemOf(name));
    return values;
}

TEST_F(StoredValueEntryTest, EveryDeclaredValueTheOpenCheckWouldNameIsRefusedWhereItEnters)
{
    const QList<StoredFileNames::Declared> declared = StoredFileNames::declared();
    ASSERT_GE(declared.size(), int(std::size(kEntries)));
    for (const StoredFileNames::Declared& field : declared) {
        SCOPED_TRACE(field.row.toStdString() + " " + field.field.key);
        const Entry* entry = entryOf(field);
        ASSERT_NE(entry, nullptr) << "a declared field without its way in";
        int refusedValues = 0;
        for (const QString& value : kRefusedAtOpen) {
            if (StoredFileNames::entryProblem(field.row, field.field.key, entry->storedAs(value)).isEmpty())
                continue;  // not a value the open check names for this field
            SCOPED_TRACE(value.toStdString());
            ++refusedValues;
            {
                ZDatabase::Batch batch(projectPath);  // one disk sync for the case's writes
                auto model = strip();
                ASSERT_TRUE(model);
                EXPECT_FALSE(entry->enter(*model, value, folder.path()).isEmpty()) << "taken";
                ASSERT_TRUE(batch.commit());
                const QMap<QString, QString> stored = storedValues(field);
                EXPECT_FALSE(stored.contains(entry->storedAs(value)));
                for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                    EXPECT_EQ(it.value(), QString()) << it.key().toStdString();
                const ProjectFileInspection inspection(projectPath);
                EXPECT_TRUE(inspection.heldValues().isEmpty()) << inspection.heldValues().join('\n').toStdString();
            }
            forgetModel();
        }
        EXPECT_GT(refusedValues, 0) << "no value the open check names was tried";
        // A value the rule passes is taken and stored.
        {
            ZDatabase::Batch batch(projectPath);
            auto model = strip();
            ASSERT_TRUE(model);
            const QString accepted = QLatin1String(entry->accepted);
            ASSERT_EQ(StoredFileNames::entryProblem(field.row, field.field.key, entry->storedAs(accepted)), QString());
            EXPECT_EQ(entry->enter(*model, accepted, folder.path()), QString());
            EXPECT_TRUE(storedValues(field).contains(entry->storedAs(accepted)))
                << QStringList(storedValues(field).keys()).join('|').toStdString();
        }
        forgetModel();
    }
}

}  // namespace
