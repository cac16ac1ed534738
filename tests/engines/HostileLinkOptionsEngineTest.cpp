// MODFLOW-2005 and MODFLOW-NWT on a model whose imported link-file options (LMT6) hold a line end
// and a second OUTPUT_FILE_NAME: the engine takes the last name it reads and writes its link data
// there, over any file. The program's build refuses the options and leaves the files it built
// before, the writer given them writes only the lines the engine reads as the options, and neither
// run changes a byte of the files beside the model folder, outside the project folder or named by
// their absolute path.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/files/FileFunctions.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "OutsideVictims.h"
#include "StripModel.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class HostileLinkOptionsEngineTest : public ::testing::TestWithParam<const char*>, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        GV_SKIP_WITHOUT_ENGINE(GetParam());
        ASSERT_TRUE(outside.write());
    }

    // The program's own run of the engine on the model folder.
    EngineProcess::Outcome run(const ZModflowData& model, QString* text)
    {
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        if (!process.start(ModflowRunSteps::modflowRequest(model.GetModelFolder(true), model.projectFolderPath(), enginePath(GetParam()), 0)) ||
            !(finished.count() == 1 || finished.wait(kEngineTimeoutMs)))
            return EngineProcess::Outcome::None;
        *text = process.outcomeText();
        return process.outcome();
    }

    BasicPackageClasses classes;
    const OutsideVictims outside{folder.path()};
    const QString projectFolder = outside.projectFolder();
};

TEST_P(HostileLinkOptionsEngineTest, ALineEndInAStoredOptionNeverNamesTheLinkFile)
{
    auto model = makeStripModel("m1", projectFolder, 11);
    ASSERT_TRUE(model);
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_TRUE(oc);
    oc->SaveLinkMT3D = true;
    oc->ImportedLink.formatted = true;  // a text link file: its lines show where the data went
    oc->LinkFromFile = true;
    const auto rebuild = [&model] {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        return model->BuildInputFiles();
    };
    ASSERT_TRUE(rebuild()) << messages.join('\n').toStdString();
    const QString modelFolder = model->GetModelFolderPath(false);
    const QString linkFile = modelFolder + "modflow.linkmt3d";
    QString told;
    ASSERT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
    ASSERT_TRUE(QFileInfo(linkFile).size() > 0) << "the engine writes the link file in the model folder";
    const QByteArray built = readWholeFile(modelFolder + "modflow.lmt");
    const QMap<QString, QByteArray> before = outside.bytes();

    // The engine takes the last name: the lines a writer that took the header as stored would write
    // send the link data into a file of the test's own.
    const QString control = folder.filePath("control");
    ASSERT_TRUE(writeWholeFile(modelFolder + "modflow.lmt",
                               QByteArray(built).replace("OUTPUT_FILE_HEADER EXTENDED",
                                                         "OUTPUT_FILE_HEADER EXTENDED\r\nOUTPUT_FILE_NAME " +
                                                             control.toUtf8())));
    const EngineRun unchecked = runEngine(GetParam(), {{modelFolder, "modflow.nam"}}).value(0);
    EXPECT_TRUE(unchecked.normalTermination()) << unchecked.endLine().toStdString();
    EXPECT_GT(QFileInfo(control).size(), 0) << "the control run wrote its link data where the last name leads";

    const struct {
        const char* keyword;
        void (*set)(TransportLinkOptions&, const QString&);
        QString word;
    } options[] = {
        {"OUTPUT_FILE_HEADER", [](TransportLinkOptions& o, const QString& t) { o.header = t; }, "EXTENDED"},
        {"PACKAGE_FLOWS", [](TransportLinkOptions& o, const QString& t) { o.packageFlows = QStringList{t}; }, "SFR"},
    };
    for (const auto& option : options) {
        for (const QString& name : outside.hostileNames()) {
            const QString text = option.word + "\r\nOUTPUT_FILE_NAME " + name;
            SCOPED_TRACE(text.toStdString());
            oc->ImportedLink = TransportLinkOptions();
            oc->ImportedLink.formatted = true;
            option.set(oc->ImportedLink, text);
            messages.clear();
            ASSERT_TRUE(writeWholeFile(modelFolder + "modflow.lmt", built));
            EXPECT_FALSE(rebuild());
            EXPECT_TRUE(messages.join('\n').contains(QStringLiteral("the link file's %1 \"%2\"").arg(QLatin1String(option.keyword), text)))
                << messages.join('\n').toStdString();
            EXPECT_EQ(readWholeFile(modelFolder + "modflow.lmt"), built) << "the files built before stay";
            EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
            EXPECT_EQ(outside.bytes(), before);

            // What the writer writes of the options, given them directly.
            ASSERT_TRUE(QFile::remove(linkFile));
            const QString written = oc->ImportedLink.text();
            EXPECT_EQ(written.count("OUTPUT_FILE_NAME"), 1) << written.toStdString();
            ASSERT_TRUE(writeWholeFile(modelFolder + "modflow.lmt", written.toUtf8()));
            EXPECT_EQ(run(*model, &told), EngineProcess::Outcome::Normal) << told.toStdString();
            EXPECT_GT(QFileInfo(linkFile).size(), 0) << "the link data in the model folder";
            EXPECT_EQ(outside.bytes(), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, HostileLinkOptionsEngineTest, ::testing::Values("mf2005", "mfnwt"));

}  // namespace
