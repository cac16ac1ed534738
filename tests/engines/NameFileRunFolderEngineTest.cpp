// A name file whose entries name its files from a folder far above its own, where its engine is
// started (here four folders up): MODFLOW-2005 run there reads it, and the import, which looks for
// that folder however far up it lies, takes the model and writes files that run to the same
// budget. Every file lies in the name file's folder: nothing is asked.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/FixtureImport.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

using namespace testsupport;

namespace {

class NameFileRunFolderEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(NameFileRunFolderEngineTest, AModelRunFromFourFoldersUpRunsTheSameFromTheProgramsFiles)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString run = folder.filePath("run"), below = QStringLiteral("a/b/c/d");
    const QString modflow = run + "/" + below;
    ASSERT_TRUE(copyFixtureFolder("mf2005/twrip", modflow));
    QString text = QString::fromLatin1(readWholeFile(modflow + "/twrip.nam"));
    text.replace(QRegularExpression("(\\d+) twrip\\."), "\\1 " + below + "/twrip.");
    ASSERT_TRUE(writeWholeFile(modflow + "/twrip.nam", text.toLatin1()));
    const QString listing = nameFileEntries(modflow + "/twrip.nam").value("LIST").value(0);
    ASSERT_TRUE(listing.startsWith(below + "/")) << listing.toStdString();

    auto model = importFixtureModel(modflow + "/twrip.nam", "far_up", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    EXPECT_TRUE(recorder.questions.isEmpty()) << recorder.questions.join('\n').toStdString();
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();

    const QVector<EngineRun> runs = runEngine("mf2005", {{run, below + "/twrip.nam"}, {model->GetModelFolder(false), "modflow.nam"}},
                                              kEngineTimeoutMs, NameFileGiven::AsArgument);
    ASSERT_EQ(runs.size(), 2);
    ASSERT_TRUE(runs[0].normalTermination()) << "theirs:\n" << runs[0].output.right(1500).toStdString();
    ASSERT_TRUE(runs[1].normalTermination()) << "ours:\n" << runs[1].output.right(1500).toStdString();
    const QString difference = compareBudgets(listingBudgets(run + "/" + listing),
                                              listingBudgets(model->GetModelFolder(false) + "/modflow.list"), 1e-3, 1e-3);
    EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
    std::printf("[ run folder ] twrip run from four folders up: both runs end normally, to the same budget\n");
}

}  // namespace
