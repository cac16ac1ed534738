// The real engine reads the river and drain files we write: the MODFLOW-2005 models that carry
// a RIV or DRN file get theirs replaced by ours (written from the cells we imported) and
// our free-format basic file where theirs is read in fixed columns; every budget the listing
// prints, and the heads where the model saves them, equal the reference run's.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"
#include "formats/ModflowInputFile.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowRIVPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QSet>

#include <cmath>

using namespace testsupport;

namespace {

struct RiverDrainFixture {
    const char* name;
    const char* type;      // "riv" or "drn"
    const char* term;      // the budget term of the package
    double listedValue;    // one value the reference listing prints for it
};

const RiverDrainFixture kRiverDrainFixtures[] = {
    {"bcf2ss", "riv", "RIVER LEAKAGE", 150000.0},
    {"bcf2ss", "riv", "RIVER LEAKAGE", 80000.0},
    {"twrip", "drn", "DRAINS", 32.4199},
    {"mnw1", "drn", "DRAINS", 948872.875},
    {"tc2hufv4", "drn", "DRAINS", 1526.0227},
};

class RiverDrainEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(RiverDrainEngineTest, OurRiverAndDrainFilesGiveTheReferenceBudgetsAndHeads)
{
    SubstitutionRuns runs;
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
            dynamic_cast<ZModflowListPackageBase*>(river ? model->typedPackage(ZModflowData::PackageKind::RIV) : model->typedPackage(ZModflowData::PackageKind::DRN));
        ASSERT_NE(package, nullptr);
        ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *package, fixture.type, ours));
        const QString written = QString::fromLatin1(readWholeFile(entry->fileName));
        EXPECT_TRUE(written.contains(QRegularExpression(river ? "\\r\\n\\d+ 308( NOPRINT)? -- 2\\. MXACTR IRIVCB"
                                                              : "\\r\\n\\d+ 308( NOPRINT)? -- 2\\. MXACTD IDRNCB")));
        // Our budget goes to unit 308.
        ASSERT_TRUE(runs.add(name, fixturesDir() + "/mf2005/" + name, ours, "DATA(BINARY)  308 gv_list.cbc"));
    }

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    EXPECT_GE(runs.comparedHeadFiles(), 1);
    // The package's own budget term, as the reference listing prints it.
    for (const RiverDrainFixture& fixture : kRiverDrainFixtures) {
        const QString ours = folder.filePath(fixture.name);
        const QString listing = nameFileEntries(nameFileIn(ours)).value("LIST").value(0);
        bool listed = false;
        for (const BudgetEntry& entry : listingBudgets(ours + "/" + listing))
            listed = listed || (entry.label.endsWith(QStringLiteral("| ") + fixture.term) &&
                                std::fabs(entry.value - fixture.listedValue) <= 1e-4 * fixture.listedValue);
        EXPECT_TRUE(listed) << fixture.name << " " << fixture.term << " " << fixture.listedValue;
    }
}

}  // namespace
