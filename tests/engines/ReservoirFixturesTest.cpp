// The reservoir package against the MODFLOW-2005 model restest: its RES1 file imports to the
// cells, reservoir and stages the file holds, is written by our writer and re-imports to the
// same, and the engine given our file gives the reference heads and budgets.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

using namespace testsupport;

namespace {

using StageSeries = QList<QPair<double, double>>;

struct ImportedReservoirs {
    int option = -1;
    QList<ZModflowRESCell> cells;
    QList<StageSeries> series;
};

ImportedReservoirs reservoirsOf(ZModflowData& model)
{
    ImportedReservoirs imported;
    auto* res = model.packageSet().packageAs<ZModflowRESPackage>(PackageKind::RES);
    if (!res || !res->LoadCellsFromDatabase())
        return imported;
    imported.option = res->NRESOP;
    imported.cells = res->m_cells;
    for (const Reservoir& reservoir : res->m_reservoirs)
        imported.series << res->TimeSeries.value(reservoir.m_id);
    return imported;
}

bool sameCells(const QList<ZModflowRESCell>& a, const QList<ZModflowRESCell>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ZModflowRESCell& x, const ZModflowRESCell& y) {
        return x.Row == y.Row && x.Column == y.Column && x.IRES == y.IRES && x.BRES == y.BRES && x.HCRES == y.HCRES &&
               x.RBTHCK == y.RBTHCK;
    });
}

class ReservoirFixturesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(ReservoirFixturesTest, RestestImportsWritesReimportsAndRunsTheSame)
{
    const QString original = folder.filePath("restest/original");
    const QString ours = folder.filePath("restest/ours");
    ASSERT_TRUE(copyFixtureFolder("mf2005/restest", original));
    ASSERT_TRUE(copyFixtureFolder("mf2005/restest", ours));
    auto model = importFixtureModel(nameFileIn(original), "m_restest", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* res = model->packageSet().packageAs<ZModflowRESPackage>(PackageKind::RES);
    ASSERT_NE(res, nullptr);
    const ImportedReservoirs imported = reservoirsOf(*model);

    // What the file holds: one reservoir over 48 cells, the land surface rising from 6 to 10
    // with one cell of 21, a bed of conductivity 1 and thickness 2.
    EXPECT_EQ(imported.option, 0) << "MODFLOW's NRESOP 1: the top layer";
    ASSERT_EQ(imported.cells.size(), 48);
    EXPECT_TRUE(std::all_of(imported.cells.begin(), imported.cells.end(), [](const ZModflowRESCell& c) {
        return c.IRES == 1 && c.HCRES == 1 && c.RBTHCK == 2 && c.Layer == 0;
    }));
    const auto highest = std::max_element(imported.cells.begin(), imported.cells.end(),
                                          [](const ZModflowRESCell& a, const ZModflowRESCell& b) { return a.BRES < b.BRES; });
    EXPECT_EQ(highest->BRES, 21);
    EXPECT_EQ(highest->Row, 5);
    EXPECT_EQ(highest->Column, 10);
    EXPECT_EQ(std::min_element(imported.cells.begin(), imported.cells.end(),
                               [](const ZModflowRESCell& a, const ZModflowRESCell& b) { return a.BRES < b.BRES; })
                  ->BRES,
              6);
    ASSERT_EQ(imported.series.size(), 1);
    EXPECT_EQ(imported.series.at(0), StageSeries({{0, 4}, {2, 12}, {4, 14}, {9, 4}}));
    const QString listing = QString::fromLatin1(readWholeFile(original + "/restest.lst"));
    EXPECT_TRUE(listing.contains("RESERV. LEAKAGE")) << "the reservoir's budget term is compared below";

    // Our file in place of the model's, read back to the same arrays and stage lines.
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *res, "res", ours));
    const QStringList written = QString::fromLatin1(readWholeFile(ours + "/restest.res")).split("\r\n");
    EXPECT_TRUE(written.value(0).startsWith("         1       508         1")) << written.value(0).toStdString();
    EXPECT_TRUE(written.value(0).endsWith("        15 --1. NRES IRESCB NRESOP IRESPT NPTS (5I10)"));
    EXPECT_EQ(written.mid(written.size() - 4),
              QStringList({"         4        12", "        12        14", "        14         4", ""}));
    auto again = importFixtureModel(nameFileIn(ours), "again_restest", folder.path());
    ASSERT_TRUE(again);
    const ImportedReservoirs reimported = reservoirsOf(*again);
    EXPECT_EQ(reimported.option, imported.option);
    EXPECT_TRUE(sameCells(reimported.cells, imported.cells));
    EXPECT_EQ(reimported.series, imported.series);

    SubstitutionRuns runs;
    ASSERT_TRUE(runs.add("restest", original, ours, "DATA(BINARY)  508 gv_res.cbc", 508));
    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    // The last budget's cumulative reservoir leakage, in and out, as the reference prints it.
    const QStringList leakage = QString::fromLatin1(readWholeFile(ours + "/restest.lst"))
                                    .split('\n')
                                    .filter("RESERV. LEAKAGE =");
    ASSERT_GE(leakage.size(), 2);
    EXPECT_TRUE(leakage.at(leakage.size() - 2).contains("RESERV. LEAKAGE =     3088022.5000"));
    EXPECT_TRUE(leakage.last().contains("RESERV. LEAKAGE =       35687.6602"));
}

}  // namespace
