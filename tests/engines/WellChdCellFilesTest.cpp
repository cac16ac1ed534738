// The well and CHD data tools against the MODFLOW-2005 models that carry those packages: every
// period goes out as a cell file and back into an emptied list, and the engine run on the file
// written from that gives the reference budgets and heads; a bulk change and a well-file import
// show up in the engine's budget.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/FixtureCopies.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <limits>

using namespace testsupport;

namespace {

// One row of the table that drives the first test. A type of "wel" selects the well package;
// anything else takes the CHD branch, so a third package type needs a branch of its own there.
struct CellFileFixture {
    const char* name;
    const char* type;  // "wel" or "chd"
};

const CellFileFixture kCellFileFixtures[] = {
    {"UZFtest2", "wel"}, {"bcf2ss", "wel"},  {"swi2ex4sww", "wel"}, {"swtex4", "wel"}, {"tc2hufv4", "wel"},
    {"test1tr", "wel"},  {"tr2k_s3", "wel"}, {"twrip", "wel"},      {"mnw1", "chd"},
};

// A period's records as the cell files carry them: cell and the written values.
struct CellFileRow {
    int layer, row, column;
    QList<double> values;
};

// Order counts: row i is compared with row i, so a list that came back merely reordered is
// reported as different. Cell indices must match exactly, values only within a tolerance.
bool sameRows(const QList<CellFileRow>& a, const QList<CellFileRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].layer != b[i].layer || a[i].row != b[i].row || a[i].column != b[i].column)
            return false;
        // The tolerance is relative above a magnitude of 1 and absolute below it: 50000 may differ
        // by 5e-10, 0.002 by 1e-14. That leaves room for the last digits lost in the passage
        // through text.
        for (int v = 0; v < a[i].values.size(); ++v)
            if (std::fabs(a[i].values[v] - b[i].values.value(v)) > 1e-14 * std::max(1.0, std::fabs(a[i].values[v])))
                return false;
    }
    return true;
}

// Works for the well and the CHD package alike, since it needs only m_Cells and cellFileValues.
// Values are parsed back from their cell file text, so the comparison is made on what a file
// carries; text that is no number counts as 0.
template <class Package>
QList<CellFileRow> rowsOf(Package& package)
{
    QList<CellFileRow> rows;
    for (const auto& record : package.m_Cells) {
        CellFileRow row{record.Layer, record.Row, record.Column, {}};
        for (const QString& value : package.cellFileValues(record))
            row.values << value.toDouble();
        rows << row;
    }
    return rows;
}

// Every used period out through a cell file and back into an emptied list, stored again.
template <class Package>
::testing::AssertionResult passPeriodsThroughCellFiles(Package& package, ZModflowData& model, const QString& folder)
{
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period) {
        if (!package.PeriodInUse(period))
            continue;
        // The loaded list has to go into m_Cells, because rowsOf reads the records there. The
        // found flag only satisfies the call.
        bool found = false;
        package.m_Cells = package.LoadCells(period, found);
        // Taken before the list is cleared, as the reference for the imported rows.
        const QList<CellFileRow> before = rowsOf(package);
        const QString file = QStringLiteral("%1/period%2.%3Cells").arg(folder).arg(period + 1).arg(package.fileType());
        if (!package.exportToFile(file, 100, 0, {}))
            return ::testing::AssertionFailure() << "period " << period + 1 << " not exported";
        package.m_Cells.clear();
        // With m_Cells just emptied, the rows compared next cannot be leftovers of the loaded
        // ones.
        if (!package.ImportCellFile(file, 100))
            return ::testing::AssertionFailure() << "period " << period + 1 << " not imported";
        if (!sameRows(rowsOf(package), before))
            return ::testing::AssertionFailure() << "period " << period + 1 << " differs after the cell file";
        // Stores the imported records in place of the loaded ones, so the package file written
        // later rests on values that went through the cell file.
        if (!package.SaveCells(period, package.m_Cells, true))
            return ::testing::AssertionFailure() << "period " << period + 1 << " not stored";
    }
    return ::testing::AssertionSuccess();
}

// The last "WELLS =" rate of the OUT part of a period's first budget in a listing; -1 without.
double wellsOutRate(const QString& listing, int period)
{
    const QString text = QString::fromLatin1(readWholeFile(listing));
    // The period counts from 1 here, as the listing prints it, unlike the loops above that count
    // from 0. The closing word boundary keeps period 1 from matching period 10.
    const int budget = text.indexOf(QRegularExpression(QStringLiteral("VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME "
                                                                      "STEP +\\d+, STRESS PERIOD +%1\\b")
                                                           .arg(period)));
    if (budget < 0)
        return -1;
    // Searching on from "OUT:" passes over the WELLS line of the IN part, which comes first in
    // each budget.
    const int out = text.indexOf(QStringLiteral("OUT:"), budget);
    // A budget line holds the cumulative volume on the left and the rate of the time step on the
    // right; the capture takes the second, the rate. The listing prints outflow as a positive
    // number.
    const QRegularExpression wells(QStringLiteral("WELLS =\\s+\\S+\\s+WELLS =\\s+(\\S+)"));
    const QRegularExpressionMatch match = wells.match(text, out);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

class WellChdCellFiles : public ::testing::Test, protected ModelTestProject
{
protected:
    // No test names this member: it is constructed after the project base, destroyed before it,
    // and so exists for the whole of each test.
    BasicPackageClasses classes;
};

TEST_F(WellChdCellFiles, PeriodsThroughCellFilesRunAsTheOriginals)
{
    // Collects one pair of folders per fixture; the engine runs once, after the loop, on all of
    // them.
    SubstitutionRuns runs;
    for (const CellFileFixture& fixture : kCellFileFixtures) {
        const QString name = fixture.name;
        const QString type = fixture.type;
        SCOPED_TRACE(name.toStdString());
        // Has to outlive the rest of the loop body, because original and ours are references into
        // it; only the model is moved out.
        FixtureCopies copies = importFixtureCopies(name, folder.path());
        ASSERT_TRUE(copies.model) << messages.join('\n').toStdString();
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData> model = std::move(copies.model);
        // The cell file passage needs the concrete package type, the writer only the common base.
        // The model owns the package, so this pointer is good for one pass of the loop.
        ZModflowListPackageBase* package = nullptr;
        if (type == "wel") {
            auto* wel = model->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
            ASSERT_NE(wel, nullptr);
            ASSERT_TRUE(passPeriodsThroughCellFiles(*wel, *model, ours));
            package = wel;
        } else {
            auto* chd = model->packageSet().packageAs<ZModflowCHDPackage>(PackageKind::CHD);
            ASSERT_NE(chd, nullptr);
            ASSERT_TRUE(passPeriodsThroughCellFiles(*chd, *model, ours));
            package = chd;
        }
        ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *package, type, ours));
        // Wells pass a name file entry for binary output on unit 508; CHD passes a null string.
        ASSERT_TRUE(runs.add(name, original, ours, type == "wel" ? "DATA(BINARY)  508 gv_wel.cbc" : QString()));
    }
    // The cell file checks in the loop have already run by now, so they count even where the
    // engine is absent.
    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    // Keeps the test from passing without a single head file having been compared.
    EXPECT_GE(runs.comparedHeadFiles(), 1);
}

TEST_F(WellChdCellFiles, HalvedRatesAndAnAppendedWellReachTheBudget)
{
    const QString halved = folder.filePath("bcf2ss");
    // The package file is later written in place, so the test works on a copy and leaves the
    // fixture untouched.
    ASSERT_TRUE(copyFixtureFolder("mf2005/bcf2ss", halved));
    auto bcf = importFixtureModel(nameFileIn(halved), "m_bcf2ss", folder.path());
    ASSERT_TRUE(bcf) << messages.join('\n').toStdString();
    auto* wells = bcf->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
    ASSERT_NE(wells, nullptr);
    wells->LoadData(0, 0, -1, true, true);  // the data tools work on the shown package
    // The factor is 0.5, and the limits span the whole range of a double, so no finite rate falls
    // outside them.
    wells->ModifyData(QStringLiteral("Q"), ZModflowWELPackage::Rate, 3, QStringLiteral("all"), 0.5,
                      -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0, 0, -1, true, true);
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*bcf, *wells, "wel", halved));

    // A well at the centre of row 8, column 8 of twrip, screened from 200 down to -450.
    const QString appended = folder.filePath("twrip");
    ASSERT_TRUE(copyFixtureFolder("mf2005/twrip", appended));
    auto twrip = importFixtureModel(nameFileIn(appended), "m_twrip", folder.path());
    ASSERT_TRUE(twrip) << messages.join('\n').toStdString();
    auto* twripWells = twrip->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
    ASSERT_NE(twripWells, nullptr);
    double x = 0, y = 0;
    // Indices count from 0, so 7, 7 is row 8, column 8.
    ASSERT_TRUE(twrip->grid().discretization->GetCellCenter(7, 7, x, y));
    const QString wellFile = folder.filePath("twrip.csv");
    QFile file(wellFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The well line gives y before x. Seventeen significant digits bring a double back unchanged,
    // so the well stays exactly at the cell centre.
    file.write(QStringLiteral("#WELLFILE\nW8, %1, %2, 200, -450\n#PERIOD\n1, -10\n").arg(y, 0, 'g', 17).arg(x, 0, 'g', 17).toLatin1());
    // Closing flushes the buffered text; the import opens the file by its path and could otherwise
    // find it incomplete.
    file.close();
    ASSERT_TRUE(twripWells->ImportWellFile(wellFile));
    bool found = false;
    QList<double> added;
    // Reads the period back through LoadCells, and picks the new well out by name from those the
    // model already had.
    for (const ZModflowWELCell& well : twripWells->LoadCells(0, found))
        if (well.name == QStringLiteral("W8"))
            added << well.Q;
    // The rate of -10 is split over three layers in shares of 35, 1 and 2 out of 38: -10 * 35 / 38
    // = -9.2105. The three add up to -10 again.
    const QList<double> expected = {-9.21052631578947, -0.263157894736842, -0.526315789473684};
    // Fatal, because the loop below indexes three entries.
    ASSERT_EQ(added.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(added[i], expected[i], 1e-13) << "layer " << i + 1;
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*twrip, *twripWells, "wel", appended));

    // Placed after the data checks, so that those run without the engine too.
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QVector<EngineRun> results = runMf2005({{halved, QFileInfo(nameFileIn(halved)).fileName()},
                                                  {appended, QFileInfo(nameFileIn(appended)).fileName()}});
    ASSERT_EQ(results.size(), 2);
    ASSERT_TRUE(results[0].normalTermination()) << results[0].output.right(2000).toStdString();
    ASSERT_TRUE(results[1].normalTermination()) << results[1].output.right(2000).toStdString();
    const QString bcfListing = halved + "/" + listingNameIn(halved);
    const QString twripListing = appended + "/" + listingNameIn(appended);
    // Half of the 70000 the wells draw in period 2 before the change.
    EXPECT_DOUBLE_EQ(wellsOutRate(bcfListing, 2), 35000.0);
    // The added well's 10 on top of the 75 drawn by the wells already there.
    EXPECT_DOUBLE_EQ(wellsOutRate(twripListing, 1), 85.0);
}

}  // namespace
