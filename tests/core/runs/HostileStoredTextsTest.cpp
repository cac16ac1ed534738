// Texts a project stores that a build writes as words or fields of an engine file's lines: the
// options of an imported model's link file (LMT6), where a line end would give the link file a line
// of its own and MODFLOW takes the last OUTPUT_FILE_NAME it reads, and the units of an imported
// basic transport file. Such a project opens naming the text, its build writes nothing, and
// the writer writes no line the engine would read as another option.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "engines/StripModel.h"
#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/project/ProjectFileInspection.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZDatabase.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The options as the engine reads the text (its lines end at a carriage return too).
TransportLinkOptions readAsTheEngine(QString text)
{
    QTextStream in(&text);
    ModflowInputReader reader(in, "modflow.lmt");
    return TransportLinkOptions::read(reader, "modflow.lmt", nullptr);
}

struct HostileOption {
    const char* keyword;  // as the refusals name it
    const char* word;     // a word the import keeps there
    void (*set)(TransportLinkOptions&, const QString&);
    // What the engine reads of the option.
    QString (*read)(const TransportLinkOptions&);
};

const HostileOption kOptions[] = {
    {"OUTPUT_FILE_HEADER", "EXTENDED", [](TransportLinkOptions& o, const QString& t) { o.header = t; },
     [](const TransportLinkOptions& o) { return o.header; }},
    {"PACKAGE_FLOWS", "SFR", [](TransportLinkOptions& o, const QString& t) { o.packageFlows = QStringList{t}; },
     [](const TransportLinkOptions& o) { return o.packageFlows.join(' '); }},
};

// The word the import kept, then a line end and the name the engine would take for the link file.
QString hostileText(const HostileOption& option, const QString& lineEnd, const QString& name)
{
    return option.word + lineEnd + "OUTPUT_FILE_NAME " + name;
}

TEST(HostileLinkOptionsRulesTest, OnlyTheWordsTheEngineReadsThereAreTakenAndWritten)
{
    const struct {
        const char* text;
        bool header;  // taken as OUTPUT_FILE_HEADER
        bool flows;   // taken as PACKAGE_FLOWS
    } cases[] = {
        {"EXTENDED", true, false},
        {"standard", true, false},
        {"", true, true},
        {"SFR LAK", false, true},
        {"all", false, true},
        {"EXTENDED\r\nOUTPUT_FILE_NAME ../victim", false, false},
        {"SFR\nOUTPUT_FILE_NAME /abs/victim", false, false},
        {"SFR\rOUTPUT_FILE_NAME victim", false, false},
        {"EXTENDED\tx", false, false},
        {"EXTENDED OUTPUT_FILE_NAME", false, false},
        {"EXTENDED,OUTPUT_FILE_NAME", false, false},
        {"SFR,LAK", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TransportLinkOptions::headerProblem(c.text).isEmpty(), c.header);
        EXPECT_EQ(TransportLinkOptions::packageFlowsProblem(c.text).isEmpty(), c.flows);
        // Whatever it is given, the writer writes a file the engine reads with the program's name
        // of the link file and with every option it writes once.
        for (const HostileOption& option : kOptions) {
            TransportLinkOptions options;
            option.set(options, c.text);
            const QString written = options.text();
            EXPECT_EQ(written.count("OUTPUT_FILE_NAME"), 1) << written.toStdString();
            const TransportLinkOptions read = readAsTheEngine(written);
            EXPECT_EQ(read.outputFileName, "modflow.linkmt3d") << written.toStdString();
            const bool taken = &option == &kOptions[0] ? c.header : c.flows;
            EXPECT_EQ(options.problems().isEmpty(), taken) << options.problems().join('\n').toStdString();
            if (taken && *c.text) {
                EXPECT_EQ(option.read(read), QString(c.text).toUpper()) << written.toStdString();
            }
        }
    }
}

// <temp>/project holds the model folder "m1" beside a file "victim"; <temp>/victim lies outside
// the project folder, <temp>/abs/victim is named by its absolute path.
class HostileLinkOptionsTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(folder.filePath("abs")) && QDir().mkpath(projectFolder()));
        for (const QString& victim : victims())
            ASSERT_TRUE(writeWholeFile(victim, "the person's own notes\n"));
        ZProjectFile::SaveRequest saved;
        saved.versionText = "11.0.4";
        ASSERT_TRUE(ZProjectFile::writeDescriptions(projectPath, saved).saved);
    }

    QString projectFolder() const { return folder.filePath("project"); }
    QStringList victims() const { return {projectFolder() + "/victim", folder.filePath("victim"), folder.filePath("abs/victim")}; }
    QStringList hostileNames() const { return {"../victim", "../../victim", folder.filePath("abs/victim")}; }
    QStringList victimTexts() const
    {
        QStringList texts;
        for (const QString& victim : victims())
            texts << QString::fromUtf8(readWholeFile(victim));
        return texts;
    }

    BasicPackageClasses classes;
};

TEST_F(HostileLinkOptionsTest, AStoredOptionThatWouldEndItsLineIsNamedAtOpenAndRefusedByTheBuild)
{
    const QStringList before = victimTexts();
    for (const HostileOption& option : kOptions) {
        for (const QString& lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")}) {
            for (const QString& name : hostileNames()) {
                const QString text = hostileText(option, lineEnd, name);
                SCOPED_TRACE(text.toStdString());
                messages.clear();
                auto model = makeStripModel("m1", projectFolder(), 5);
                ASSERT_TRUE(model);
                auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
                ASSERT_TRUE(oc);
                oc->SaveLinkMT3D = true;
                oc->LinkFromFile = true;
                option.set(oc->ImportedLink, text);
                ASSERT_TRUE(oc->SetBasicSettingsXML());

                const ProjectFileInspection inspection(projectPath);
                EXPECT_NE(inspection.format(), ZProjectFile::Format::Refused) << inspection.unreadable().toStdString();
                const QString held = inspection.heldValues().join('\n');
                const QString named = QStringLiteral("the link file's %1 \"%2\" in the stored settings "
                                                     "\"MDT_MODFLOW_OC_BasicSettingsXML\" of model \"m1\": it holds a "
                                                     "character that ends a line")
                                          .arg(QLatin1String(option.keyword), text);
                EXPECT_TRUE(held.contains(named, Qt::CaseInsensitive)) << held.toStdString();

                for (ZModflowPackage* package : model->packageSet().packages)
                    package->setRebuildWanted(true);
                EXPECT_FALSE(model->BuildInputFiles());
                EXPECT_TRUE(messages.join('\n').contains(QStringLiteral("the link file's %1 \"%2\"")
                                                             .arg(QLatin1String(option.keyword), text)))
                    << messages.join('\n').toStdString();
                EXPECT_FALSE(QFileInfo::exists(model->GetModelFolderPath(false) + "modflow.lmt"));
                EXPECT_EQ(victimTexts(), before);
                removeFolder(model->GetModelFolderPath(false));
                ASSERT_TRUE(ZDatabase(projectPath).execute("DELETE FROM ModelData"));
            }
        }
    }
    // The options an import keeps open and build.
    auto model = makeStripModel("m1", projectFolder(), 5);
    ASSERT_TRUE(model);
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_TRUE(oc);
    oc->LinkFromFile = true;
    oc->ImportedLink.header = "STANDARD";
    oc->ImportedLink.packageFlows = QStringList{"SFR", "LAK"};
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    const ProjectFileInspection inspection(projectPath);
    EXPECT_NE(inspection.format(), ZProjectFile::Format::Refused) << inspection.unreadable().toStdString();
    EXPECT_TRUE(inspection.heldValues().isEmpty()) << inspection.heldValues().join('\n').toStdString();
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    EXPECT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    EXPECT_TRUE(readAsTheEngine(QString::fromUtf8(readWholeFile(model->GetModelFolderPath(false) + "modflow.lmt"))) ==
                oc->ImportedLink);
}

// An imported basic transport file's units, written in fields of four characters of one record.
TEST_F(HostileLinkOptionsTest, AStoredTransportUnitThatWouldLeaveItsFieldIsNamedAtOpen)
{
    const struct {
        const char* key;
        QString ZMt3dData::*unit;
        const char* what;
    } units[] = {
        {"TUNIT", &ZMt3dData::TUNIT, "the transport model's time unit TUNIT"},
        {"LUNIT", &ZMt3dData::LUNIT, "the transport model's length unit LUNIT"},
        {"MUNIT", &ZMt3dData::MUNIT, "the transport model's mass unit MUNIT"},
    };
    for (const auto& unit : units) {
        for (const QString& text : {QStringLiteral("D\r\nX"), QStringLiteral("DAYSX"), QStringLiteral("D")}) {
            SCOPED_TRACE(std::string(unit.key) + " " + text.toStdString());
            {
                auto model = makeStripModel("m1", projectFolder(), 5);
                ASSERT_TRUE(model);
                model->GetMt3dData()->*unit.unit = text;
                ASSERT_TRUE(model->GetMt3dData()->writeXML());
                const ProjectFileInspection inspection(projectPath);
                const bool refused = text != "D";
                EXPECT_NE(inspection.format(), ZProjectFile::Format::Refused) << inspection.unreadable().toStdString();
                const QString held = inspection.heldValues().join('\n');
                EXPECT_EQ(held.contains(
                              QStringLiteral("%1 \"%2\" in the stored settings \"MDT_MT3DControlData_BasicSettingsXML\" of model \"m1\"")
                                  .arg(QLatin1String(unit.what), text),
                              Qt::CaseInsensitive),
                          refused)
                    << held.toStdString();
            }
            ASSERT_TRUE(ZDatabase(projectPath).execute("DELETE FROM ModelData"));
        }
    }
}

}  // namespace
