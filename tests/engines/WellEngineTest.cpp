// The real engine reads the well file we write: a three-period model gets wells in periods 1
// and 3 (period 2 reuses those of period 1) with the density column on, and every budget the
// listing prints shows the effective period's injection and extraction as the WELLS rates.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/FixtureImport.h"
#include "core/formats/ModflowInputFile.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/EngineRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

using namespace testsupport;

namespace {

// Fixture for one run from written file to engine listing: the test saves wells into an imported
// model, has the package write them, lists the file in the name file, and checks the engine's
// printed rates against sums taken from the same well lists.
class WellEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

ZModflowWELCell well(int layer, int row, int column, double rate, double density)
{
    return ZModflowWELCell(layer, row, column, rate, density);
}

// Both totals are magnitudes, so extraction is held as a positive number in `out`, the form it is
// compared in.
struct Sums {
    double in = 0.0;
    double out = 0.0;
};

// Splits the rates by sign: the first list below gives in = 75.25 + 10 = 85.25 and out = 250.5 +
// 120 = 370.5. A zero rate falls to `out` and adds nothing.
Sums sumsOf(const QVector<ZModflowWELCell>& wells)
{
    Sums sums;
    for (const ZModflowWELCell& w : wells)
        (w.Q > 0 ? sums.in : sums.out) += std::fabs(w.Q);
    return sums;
}

// The tolerance is relative, with a floor of 1e-6 for expected values below 1; for 370.5 it is
// about 0.00037.
bool close(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-6 * std::max(1.0, std::fabs(expected));
}

TEST_F(WellEngineTest, TheEngineTakesTheWrittenWellsOfEveryPeriod)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString run = folder.filePath("run_ibs2k");
    ASSERT_TRUE(copyFixtureFolder("mf2005/ibs2k", run));
    const QString nameFile = nameFileIn(run);
    auto model = importFixtureModel(nameFile, "model_wells", folder.path());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->grid().GetNumberOfStressPeriods(), 3);

    // Our basic file declares free format, which the well file needs.
    const ModflowInputFile* basic = model->GetInputFileByType("bas6");
    ASSERT_TRUE(basic);
    ZModflowPackage* basicPackage = model->packageCreatedOnUse(PackageKind::Basic);
    basicPackage->setRebuildWanted(true);
    const QString built = model->GetModelFolderPath(true);
    ASSERT_EQ(basicPackage->WriteInputFile(nullptr, built), 1);
    // QFile::copy does not overwrite an existing file, so the fixture's basic file has to go
    // first.
    QFile::remove(basic->fileName);
    ASSERT_TRUE(QFile::copy(built + basicPackage->m_qsOutputFileName, basic->fileName));

    auto* wel = new ZModflowWELPackage(model->packageParts());  // owned by the model
    model->GetMt3dData()->WELDENS = 1;
    // Two layers of 10 rows and 12 columns; the first and last columns hold constant heads.
    const QVector<ZModflowWELCell> first{well(0, 4, 5, -250.5, 1000), well(1, 4, 5, -120, 1000), well(0, 2, 8, 75.25, 1025),
                                    well(0, 2, 8, 10, 1025)};
    const QVector<ZModflowWELCell> third{well(1, 7, 3, -333.125, 1000), well(0, 5, 9, 44, 1010)};
    ASSERT_TRUE(wel->SaveCells(0, first, true));
    // Periods are numbered from 0 here. Nothing is saved for index 1, which leaves the second
    // period to reuse the first one's wells.
    ASSERT_TRUE(wel->SaveCells(2, third, true));
    wel->setRebuildWanted(true);
    ASSERT_EQ(wel->WriteInputFile(nullptr, run + "/"), 1);
    const QString wellFile = QString::fromLatin1(readWholeFile(run + "/modflow.wel"));
    // The 4 is the larger of the two well counts (4 and 2), and 508 is the unit that the
    // DATA(BINARY) line below opens.
    EXPECT_TRUE(wellFile.contains("4 508 AUX WELDENS"));

    QFile names(nameFile);
    ASSERT_TRUE(names.open(QIODevice::Append));
    names.write(wel->GetNameFileEntry().toLatin1());
    names.write("DATA(BINARY) 508 wells.cbc\r\n");
    names.close();
    const auto entries = nameFileEntries(nameFile);
    const QString listing = run + "/" + entries.value("LIST").value(0);
    // With any earlier listing gone, the budgets read below can only come from this run.
    QFile::remove(listing);

    const QVector<EngineRun> results = runMf2005({{run, QFileInfo(nameFile).fileName()}});
    ASSERT_EQ(results.size(), 1);
    ASSERT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();
    EXPECT_TRUE(results[0].output.contains("Normal termination of simulation"));

    const Sums effective[] = {sumsOf(first), sumsOf(first), sumsOf(third)};
    const QRegularExpression stepLabel("^step \\d+ period (\\d+) \\| RATES (IN|OUT) \\| WELLS$");
    int compared = 0;
    QSet<int> periodsSeen;
    for (const BudgetEntry& entry : listingBudgets(listing)) {
        const auto match = stepLabel.match(entry.label);
        if (!match.hasMatch())
            continue;
        const int period = match.captured(1).toInt();
        // Guards the array index on the next line, since the listing counts periods from 1.
        ASSERT_TRUE(period >= 1 && period <= 3) << entry.label.toStdString();
        const Sums& sums = effective[period - 1];
        const double expected = match.captured(2) == "IN" ? sums.in : sums.out;
        EXPECT_TRUE(close(entry.value, expected)) << entry.label.toStdString() << ": " << entry.value << " vs " << expected;
        periodsSeen.insert(period);
        ++compared;
    }
    // Six matches alone could come from a single period with several steps, so the periods are
    // counted separately; three periods with an IN and an OUT each give the minimum of 6.
    EXPECT_EQ(periodsSeen.size(), 3);
    EXPECT_GE(compared, 6);
}

}  // namespace
