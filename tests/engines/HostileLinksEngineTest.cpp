// MODFLOW-2005 on a model folder from someone else that holds a link at its listing's name: the
// engine, which writes its listing wherever the name leads, is never started there; without the
// link the same folder runs and the listing is the model's own.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "runs/EngineProcess.h"
#include "runs/ModflowRunSteps.h"
#include "support/EngineRun.h"
#include "support/ProjectBesideVictim.h"
#include "support/TestSupport.h"
#include "StripModel.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class HostileLinksEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override { GV_SKIP_WITHOUT_ENGINE("mf2005"); }

    BasicPackageClasses classes;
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

}  // namespace
