// SEAWAT's own models through the program: each model of the fixture set's "seawat" folder is
// imported as the window imports it (its name file may start with GLOBAL, on unit 6), written
// again as SEAWAT's files, and run by SEAWAT beside the original: every concentration of every
// saved time, and the heads, the listing's and the cells' flow budgets, the mass budgets and the
// observation points' concentrations the same.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "engines/Mt3dOutputs.h"
#include "engines/RunOutputs.h"
#include "core/model/ModelResultFiles.h"
#include "core/model/ZModflowData.h"
#include "core/model/TransportFileTable.h"
#include "core/model/ZMt3dData.h"
#include "support/EngineRun.h"
#include "support/FixtureImportOutcome.h"
#include "support/TestSupport.h"
#include "support/TextEdits.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

using namespace testsupport;

namespace {

class SeawatRoundTripTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // Imports the copy's SEAWAT name file as the window does; what came of it.
    FixtureImportOutcome importModel(const QString& name, const QString& copy)
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "ours_" + name;
        model->setProjectFolder(folder.path());
        model->OpenImportLog(model->GetModelFolder(true));
        const QString nameFile = copy + "/seawat.nam";
        if (!model->ImportBasicFiles(nameFile, model->importLog()))
            return FixtureImportOutcome::refused(model->importFailure(), copy);
        const ImportOutcome outcome = model->ImportModelFromNameFile();
        if (!outcome)
            return FixtureImportOutcome::refused(model->importFailure() + messages.join(' ').simplified(), copy);
        // The flow import's log names the transport entries it leaves to the SEAWAT import.
        const QStringList seawatTypes = TransportFileTable::typesReadBy(TransportFileTable::Seawat);
        QStringList passedOver;
        for (const QString& type :
             FixtureImportOutcome::passedOverIn(model->GetModelFolder(false) + "/modflow_import_log.txt"))
            if (!seawatTypes.contains(type, Qt::CaseInsensitive))
                passedOver << type;
        for (const QString& file : model->GetMt3dData()->passedOverFiles)
            passedOver << file.section(' ', 0, 0).toUpper();
        return FixtureImportOutcome::passingOver(passedOver);
    }

    // Writes every flow and transport file of the imported model again; its folder, empty when a
    // build failed.
    QString writtenAgain()
    {
        for (ZModflowPackage* package : model->packageSet().packages)
            package->rebuildInputFile = true;
        for (ZModflowPackage* package : model->GetMt3dData()->packages)
            package->rebuildInputFile = true;
        if (!model->BuildInputFiles() || !model->GetMt3dData()->buildInputFiles())
            return {};
        return model->GetModelFolder(false);
    }

    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
};

void expectTheSameConcentrationRecords(const QString& expectedFile, const QString& actualFile)
{
    const QList<ConcentrationRecord> expected = concentrationRecords(expectedFile);
    const QList<ConcentrationRecord> actual = concentrationRecords(actualFile);
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_EQ(actual.size(), expected.size());
    float largest = 0.0f;
    for (const ConcentrationRecord& record : expected)
        for (float c : record.values)
            largest = std::max(largest, std::fabs(c));
    for (int r = 0; r < expected.size(); ++r) {
        EXPECT_FLOAT_EQ(actual[r].time, expected[r].time) << "record " << r;
        ASSERT_EQ(actual[r].values.size(), expected[r].values.size()) << "record " << r;
        for (int i = 0; i < expected[r].values.size(); ++i)
            ASSERT_LE(std::fabs(actual[r].values[i] - expected[r].values[i]), 1e-6 * largest)
                << "record " << r << ", cell " << i << ": " << actual[r].values[i] << ", expected " << expected[r].values[i];
    }
}

// What SEAWAT wrote from the original's files and from the program's: the listing's flow budgets,
// the heads and cell budgets where the original saves them, and every species' concentrations (of
// the sorbed or immobile phase too, where saved), mass budget and observation points. Returns what was compared.
QString expectTheSameSeawatOutputs(const QString& original, const QString& written)
{
    QStringList compared;
    const QMap<QString, QStringList> theirs = nameFileEntries(original + "/seawat.nam");
    const QMap<QString, QStringList> ours = nameFileEntries(written + "/seawat.nam");
    const QVector<BudgetEntry> budgets = listingBudgets(original + "/" + theirs.value("LIST").value(0));
    EXPECT_FALSE(budgets.isEmpty());
    const QString budgetDifference = compareBudgets(budgets, listingBudgets(written + "/" + ours.value("LIST").value(0)));
    EXPECT_TRUE(budgetDifference.isEmpty()) << "listing budgets: " << budgetDifference.toStdString();
    compared << "flow budgets";
    for (const QString& file : theirs.value("DATA(BINARY)")) {
        if (file.endsWith(QLatin1String(".hds"), Qt::CaseInsensitive)) {
            const QString heads = compareHeadFiles(original + "/" + file, written + "/" + ModelResultFiles::headName, 1e-5, 1e-5);
            EXPECT_TRUE(heads.isEmpty()) << file.toStdString() << ": " << heads.toStdString();
            compared << "heads";
        } else if (file.endsWith(QLatin1String(".cbb"), Qt::CaseInsensitive)) {
            const QString cells = compareBinaryOutputs(original + "/" + file, written + "/" + ModelResultFiles::budgetName);
            EXPECT_TRUE(cells.isEmpty()) << file.toStdString() << ": " << cells.toStdString();
            compared << "cell budgets";
        }
    }
    const QStringList species =
        QDir(original).entryList({"MT3D0*.UCN"}, QDir::Files, QDir::Name).filter(QRegularExpression("^MT3D\\d{3}\\.UCN$"));
    EXPECT_FALSE(species.isEmpty());
    int sorbedFiles = 0;
    for (const QString& ucn : species) {
        SCOPED_TRACE(ucn.toStdString());
        expectTheSameConcentrationRecords(original + "/" + ucn, written + "/" + ucn);
        // The sorbed or immobile phase's concentrations where the run saves them (MT3D001S.UCN).
        const QString sorbed = QString(ucn).replace(".UCN", "S.UCN");
        if (QFile::exists(original + "/" + sorbed)) {
            SCOPED_TRACE(sorbed.toStdString());
            expectTheSameConcentrationRecords(original + "/" + sorbed, written + "/" + sorbed);
            ++sorbedFiles;
        }
        const QString mas = QString(ucn).replace(".UCN", ".MAS");
        const QString massBudget = massBudgetDifference(original + "/" + mas, written + "/" + mas);
        EXPECT_TRUE(massBudget.isEmpty()) << mas.toStdString() << ": " << massBudget.toStdString();
        const QString obs = QString(ucn).replace(".UCN", ".OBS");
        if (QFile::exists(original + "/" + obs)) {
            const QString observed = runoutputs::compareTextOutputs(original + "/" + obs, written + "/" + obs, 1e-5, 1e-6);
            EXPECT_TRUE(observed.isEmpty()) << obs.toStdString() << ": " << observed.toStdString();
        }
    }
    compared << QString("concentrations%1, mass budgets and observations of %2 species")
                    .arg(sorbedFiles > 0 ? " (their sorbed or immobile phase too)" : "")
                    .arg(species.size());
    return compared.join(", ");
}

TEST_F(SeawatRoundTripTest, EverySeawatFixtureRunsTheSameFromTheProgramsFiles)
{
    const QStringList names = QDir(fixturesDir() + "/seawat").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString original = folder.filePath("original_" + name);
        ASSERT_TRUE(copyFixtureFolder("seawat/" + name, original));
        const FixtureImportOutcome outcome = importModel(name, original);
        EXPECT_TRUE(outcome.isExpectedOf("seawat/" + name));
        if (outcome.isRefused()) {
            std::printf("[ round trip ] seawat/%s: %s\n", qPrintable(name), qPrintable(outcome.text()));
            continue;
        }
        ZMt3dData& transport = *model->GetMt3dData();
        ASSERT_EQ(transport.TransportModel, int(ZMt3dData::SEAWAT))
            << "kept as the SEAWAT model it is\n"
            << QString::fromLatin1(readWholeFile(model->GetModelFolder(false) + "/seawat_import_log.txt")).right(3000).toStdString();
        const QString written = writtenAgain();
        ASSERT_FALSE(written.isEmpty()) << messages.join('\n').toStdString();
        if (enginePath("swt_v4").isEmpty()) {
            std::printf("[ round trip ] seawat/%s: imported and written; SEAWAT not found: set GV_ENGINE_DIR\n",
                        qPrintable(name));
            continue;
        }
        for (const QString& output : QDir(original).entryList({"MT3D0*"}, QDir::Files))
            QFile::remove(original + "/" + output);
        const QVector<EngineRun> runs =
            runEngine("swt_v4", {{original, "seawat.nam"}, {written, "seawat.nam"}}, kEngineTimeoutMs, NameFileGiven::AsArgument);
        ASSERT_EQ(runs.size(), 2);
        for (const EngineRun& run : runs)
            ASSERT_TRUE(run.started && run.exitCode == 0) << run.output.right(2000).toStdString();
        EXPECT_TRUE(runs[1].output.contains("Normal termination of SEAWAT")) << runs[1].output.right(2000).toStdString();
        const QString compared = expectTheSameSeawatOutputs(original, written);
        std::printf("[ round trip ] seawat/%s | swt_v4 | the same %s\n", qPrintable(name), qPrintable(compared));
    }
}

// The fixtures' outputs are SEAWAT's own: the engine run again in a copy writes the same heads and
// concentrations.
TEST_F(SeawatRoundTripTest, EverySeawatFixtureHoldsTheEnginesOwnOutputs)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    const QStringList names = QDir(fixturesDir() + "/seawat").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = folder.filePath("again_" + name);
        ASSERT_TRUE(copyFixtureFolder("seawat/" + name, copy));
        const QString fixture = fixturesDir() + "/seawat/" + name;
        const QStringList heads = nameFileEntries(copy + "/seawat.nam").value("DATA(BINARY)").filter(".hds", Qt::CaseInsensitive);
        for (const QString& output : QDir(copy).entryList({"MT3D0*"}, QDir::Files) + heads)
            QFile::remove(copy + "/" + output);
        const QVector<EngineRun> runs = runEngine("swt_v4", {{copy, "seawat.nam"}});
        ASSERT_TRUE(runs.value(0).started && runs.value(0).exitCode == 0) << runs.value(0).output.right(2000).toStdString();
        for (const QString& file : heads) {
            const QString difference = compareHeadFiles(fixture + "/" + file, copy + "/" + file, 1e-6, 1e-6);
            EXPECT_TRUE(difference.isEmpty()) << file.toStdString() << ": " << difference.toStdString();
        }
        // A model of density without transport saves no concentrations.
        if (QFile::exists(fixture + "/MT3D001.UCN"))
            expectTheSameConcentrationRecords(fixture + "/MT3D001.UCN", copy + "/MT3D001.UCN");
    }
}

// SEAWAT closes a unit's file before it opens an entry's there: a name file giving its VDF or
// VSC line twice, or GLOBAL and LIST both on unit 6, runs in SEAWAT as the model it names once.
// The import takes each, and the files it writes run to the same outputs.
TEST_F(SeawatRoundTripTest, NameFilesOpeningAUnitAgainRunTheSameFromTheProgramsFiles)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    const struct
    {
        const char* what;
        const char* fixture;
        Edit edit;
    } cases[] = {
        {"VdfLineTwice", "henry1", duplicateLine(6)},
        {"VscLineTwice", "coastal6", duplicateLine(7)},
        {"GlobalAndListOnUnitSix", "henry1", replaceLine(3, "LIST 6 henry.lst")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString copy = folder.filePath(QLatin1String(c.what));
        ASSERT_TRUE(copyFixtureFolder(QStringLiteral("seawat/") + c.fixture, copy));
        ASSERT_TRUE(writeWholeFile(copy + "/seawat.nam", c.edit(readWholeFile(copy + "/seawat.nam"))));
        for (const QString& output : QDir(copy).entryList({"MT3D0*"}, QDir::Files))
            QFile::remove(copy + "/" + output);
        const FixtureImportOutcome outcome = importModel(QLatin1String(c.what), copy);
        ASSERT_FALSE(outcome.isRefused()) << outcome.text().toStdString();
        ZMt3dData& transport = *model->GetMt3dData();
        ASSERT_EQ(transport.TransportModel, int(ZMt3dData::SEAWAT));
        const QString written = writtenAgain();
        ASSERT_FALSE(written.isEmpty()) << messages.join('\n').toStdString();
        const QVector<EngineRun> runs =
            runEngine("swt_v4", {{copy, "seawat.nam"}, {written, "seawat.nam"}}, kEngineTimeoutMs, NameFileGiven::AsArgument);
        ASSERT_EQ(runs.size(), 2);
        for (const EngineRun& run : runs)
            ASSERT_TRUE(run.started && run.exitCode == 0) << run.output.right(2000).toStdString();
        // A model whose global listing is on unit 6 has SEAWAT's screen output written there; its
        // last words, after that file is closed, go to the run-time's file of unit 6.
        const QString theirEnd = runs[0].output + QString::fromLatin1(readWholeFile(copy + "/fort.6"));
        EXPECT_TRUE(theirEnd.contains("Normal termination of SEAWAT")) << theirEnd.right(2000).toStdString();
        EXPECT_TRUE(runs[1].output.contains("Normal termination of SEAWAT")) << runs[1].output.right(2000).toStdString();
        const QString compared = expectTheSameSeawatOutputs(copy, written);
        std::printf("[ name file ] seawat/%s, %s: SEAWAT runs it; the import takes it; the same %s\n", c.fixture, c.what,
                    qPrintable(compared));
    }
}

}  // namespace
