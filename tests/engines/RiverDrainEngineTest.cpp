// The real engine reads the river and drain files we write: the MODFLOW-2005 models that carry
// a RIV or DRN file get theirs replaced by ours (written from the cells we imported) and
// our free-format basic file where theirs is read in fixed columns; every budget the listing
// prints, and the heads where the model saves them, equal the reference run's.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"
#include "model/ModflowInputFile.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowRIVPackage.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>

#include <cmath>

using namespace testsupport;

namespace {

struct RiverDrainFixture {
    const char* name;
    const char* type;      // "riv" or "drn"
    bool fixedFormat;      // our (FREE) basic file goes beside ours
    const char* term;      // the budget term of the package
    double listedValue;    // one value the reference listing prints for it
};

const RiverDrainFixture kRiverDrainFixtures[] = {
    {"bcf2ss", "riv", true, "RIVER LEAKAGE", 150000.0},
    {"bcf2ss", "riv", true, "RIVER LEAKAGE", 80000.0},
    {"twrip", "drn", true, "DRAINS", 32.4199},
    {"mnw1", "drn", false, "DRAINS", 948872.875},
    {"tc2hufv4", "drn", false, "DRAINS", 1526.0227},
};

// Writes the package's imported periods as our file under the model's file name.
int writeOurFile(ZModflowListPackageBase& package, const QString& folder, const QString& fileName, QString& log)
{
    package.m_qsOutputFileName = fileName;
    package.rebuildInputFile = true;
    QTextStream out(&log);
    return package.WriteInputFile(&out, folder + "/");
}

class RiverDrainEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(RiverDrainEngineTest, OurRiverAndDrainFilesGiveTheReferenceBudgetsAndHeads)
{
    QVector<QPair<QString, QString>> runs;
    QVector<QStringList> headFiles;
    QStringList runNames;
    QSet<QString> prepared;
    for (const RiverDrainFixture& fixture : kRiverDrainFixtures) {
        const QString name = fixture.name;
        if (prepared.contains(name))
            continue;
        prepared.insert(name);
        SCOPED_TRACE(name.toStdString());
        const QString ours = folder.filePath(name);
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, ours));
        auto model = importFixtureModel(nameFileIn(ours), "m_" + name, folder.path());
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        const ModflowInputFile* entry = model->GetInputFileByType(fixture.type);
        ASSERT_TRUE(entry);
        const bool river = QLatin1String(fixture.type) == QLatin1String("riv");
        auto* package =
            dynamic_cast<ZModflowListPackageBase*>(river ? model->GetRIVPackage() : model->GetDRNPackage());
        ASSERT_NE(package, nullptr);
        const QString fileName = QFileInfo(entry->fileName).fileName();
        QString log;
        ASSERT_EQ(writeOurFile(*package, ours, fileName, log), 1) << log.toStdString();
        const QString written = QString::fromLatin1(readWholeFile(entry->fileName));
        EXPECT_TRUE(written.contains(QRegularExpression(river ? "\\r\\n\\d+ 308( NOPRINT)? -- 2\\. MXACTR IRIVCB"
                                                              : "\\r\\n\\d+ 308( NOPRINT)? -- 2\\. MXACTD IDRNCB")));
        if (fixture.fixedFormat) {
            ZModflowPackage* basic = model->packageCreatedOnUse(ZModflowData::PackageKind::Basic);
            basic->m_qsOutputFileName = QFileInfo(model->GetInputFileByType("bas6")->fileName).fileName();
            basic->rebuildInputFile = true;
            ASSERT_EQ(basic->WriteInputFile(nullptr, ours + "/"), 1);
        }

        // Our budget goes to unit 308; the reference outputs go, so that every compared file is
        // one this run wrote; heads are compared where the reference saved them.
        const QString nameFile = nameFileIn(ours);
        const QString reference = fixturesDir() + "/mf2005/" + name;
        QStringList heads;
        for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n')) {
            const QStringList fields = line.simplified().split(' ');
            if (fields.size() >= 3 && fields[0].toUpper() == "DATA(BINARY)" &&
                QFileInfo(reference + "/" + fields[2]).size() > 0 &&
                readWholeFile(reference + "/" + fields[2]).mid(16, 16).trimmed() == "HEAD")
                heads << fields[2];
        }
        const auto entries = nameFileEntries(nameFile);
        for (const QString& output : entries.value("LIST") + entries.value("DATA(BINARY)"))
            QFile::remove(ours + "/" + output);
        QFile names(nameFile);
        ASSERT_TRUE(names.open(QIODevice::Append | QIODevice::Text));
        names.write("\nDATA(BINARY)  308 gv_list.cbc\n");
        names.close();
        runs.append({ours, QFileInfo(nameFile).fileName()});
        headFiles.append(heads);
        runNames << name;
    }

    if (mf2005Path().isEmpty())
        GTEST_SKIP() << "the build has no MODFLOW-2005 program";
    const QVector<EngineRun> results = runMf2005(runs);
    ASSERT_EQ(results.size(), runs.size());
    int comparedHeads = 0;
    for (int i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(runNames[i].toStdString());
        ASSERT_TRUE(results[i].normalTermination()) << results[i].output.right(2000).toStdString();
        EXPECT_TRUE(results[i].output.contains("Normal termination of simulation"));
        const QString reference = fixturesDir() + "/mf2005/" + runNames[i];
        const QString listing = nameFileEntries(reference + "/" + runs[i].second).value("LIST").value(0);
        const auto expected = listingBudgets(reference + "/" + listing);
        const auto actual = listingBudgets(runs[i].first + "/" + listing);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(compareBudgets(expected, actual).toStdString(), "");
        for (const RiverDrainFixture& fixture : kRiverDrainFixtures) {
            if (runNames[i] != QLatin1String(fixture.name))
                continue;
            bool listed = false;
            for (const BudgetEntry& entry : actual)
                listed = listed || (entry.label.endsWith(QStringLiteral("| ") + fixture.term) &&
                                    std::fabs(entry.value - fixture.listedValue) <= 1e-4 * fixture.listedValue);
            EXPECT_TRUE(listed) << fixture.term << " " << fixture.listedValue;
        }
        for (const QString& head : headFiles[i]) {
            ++comparedHeads;
            EXPECT_EQ(compareBinaryOutputs(reference + "/" + head, runs[i].first + "/" + head).toStdString(), "")
                << head.toStdString();
        }
    }
    EXPECT_GE(comparedHeads, 1);
}

}  // namespace
