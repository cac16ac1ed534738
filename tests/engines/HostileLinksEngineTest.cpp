// MODFLOW-2005 on a model folder from someone else that holds a link at its listing's name: the
// engine, which writes its listing wherever the name leads, is never started there; without the
// link the same folder runs and the listing is the model's own. A second name (a hard link) of an
// outside file at the listing and the heads is made the folder's own file before the engine
// writes them, and a model folder that is itself a link to another model gets nothing written,
// built or run in it.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "files/FileFunctions.h"
#include "runs/EngineProcess.h"
#include "runs/ModflowRunSteps.h"
#include "support/EngineRun.h"
#include "support/ProjectBesideVictim.h"
#include "support/TestSupport.h"
#include "StripModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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
        for (ZModflowPackage* package : model->packages)
            package->rebuildInputFile = true;
        EXPECT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        return model;
    }

    EngineProcess::Outcome run(const ZModflowData& model, QString* text = nullptr)
    {
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        if (!process.start(ModflowRunSteps::modflowRequest(model, mf2005Path(), 0)) ||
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
    for (ZModflowPackage* package : model->packages)
        package->rebuildInputFile = true;
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString listing = model->GetModelFolderPath(false) + "modflow.list";
    ASSERT_TRUE(QFile::link(precious, listing));

    EngineProcess refused;
    ASSERT_TRUE(refused.start(ModflowRunSteps::modflowRequest(*model, mf2005Path(), 0)));
    EXPECT_EQ(refused.outcome(), EngineProcess::Outcome::Refused);
    EXPECT_TRUE(refused.outcomeText().contains("modflow.list (a link to " + precious + ")"))
        << refused.outcomeText().toStdString();
    EXPECT_EQ(folderSnapshot(outside.path()), before);

    ASSERT_TRUE(QFile::remove(listing));
    EngineProcess run;
    QSignalSpy finished(&run, &EngineProcess::finished);
    ASSERT_TRUE(run.start(ModflowRunSteps::modflowRequest(*model, mf2005Path(), 0)));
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

}  // namespace
