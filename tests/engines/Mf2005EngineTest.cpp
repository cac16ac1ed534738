// The MODFLOW-2005 program the build compiles must reproduce the reference runs of the engine
// fixtures: every model terminates normally, prints the same volumetric budgets and writes the
// same binary heads, drawdowns and budgets.
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

struct FixtureModel {
    QString name;       // folder below mf2005/
    QString nameFile;   // the model's name file
};

QVector<FixtureModel> fixtureModels()
{
    QVector<FixtureModel> models;
    const QDir root(fixturesDir() + "/mf2005");
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QStringList nameFiles = QDir(root.filePath(folder)).entryList({"*.nam"}, QDir::Files);
        if (nameFiles.size() == 1)
            models.append({folder, nameFiles.first()});
    }
    return models;
}

TEST(Mf2005Engine, reproducesEveryFixtureRun)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QVector<FixtureModel> models = fixtureModels();
    ASSERT_FALSE(models.isEmpty()) << "no models in " << fixturesDir().toStdString();

    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QVector<QPair<QString, QString>> runs;
    for (const FixtureModel& model : models) {
        const QString folder = work.filePath(model.name);
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + model.name, folder)) << model.name.toStdString();
        // Remove the reference outputs so that every compared file is one this run wrote.
        const auto entries = nameFileEntries(folder + "/" + model.nameFile);
        for (const QString& file : entries.value("LIST") + entries.value("DATA(BINARY)"))
            QFile::remove(folder + "/" + file);
        runs.append({folder, model.nameFile});
    }

    const QVector<EngineRun> results = runMf2005(runs);
    for (int i = 0; i < models.size(); ++i) {
        const FixtureModel& model = models[i];
        SCOPED_TRACE(model.name.toStdString());
        ASSERT_TRUE(results[i].normalTermination()) << results[i].output.right(2000).toStdString();

        const QString reference = fixturesDir() + "/mf2005/" + model.name;
        const auto entries = nameFileEntries(reference + "/" + model.nameFile);
        const QString listing = entries.value("LIST").value(0);
        const auto expectedBudgets = listingBudgets(reference + "/" + listing);
        EXPECT_FALSE(expectedBudgets.isEmpty());
        EXPECT_EQ(compareBudgets(expectedBudgets, listingBudgets(runs[i].first + "/" + listing)), "");

        for (const QString& output : entries.value("DATA(BINARY)")) {
            const QString expected = reference + "/" + output;
            if (!QFileInfo::exists(expected))
                continue;  // left out of the fixtures for its size
            EXPECT_EQ(compareBinaryOutputs(expected, runs[i].first + "/" + output), "") << output.toStdString();
        }
    }
}

}  // namespace
