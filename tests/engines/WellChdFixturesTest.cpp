// The well and specified-head packages against the MODFLOW-2005 models that carry them: each
// file imports to the counts and rates its reference listing prints, is written by our writer
// and re-imports to the same records, and the real engine given our file in place of the
// model's gives the reference heads and budgets.
#include "PackageFixturesTest.h"
#include "core/formats/ModflowInputFile.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/FixtureCopies.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <optional>

using namespace testsupport;

namespace {

// What a fixture's reference listing says of one stress period of its well or CHD file.
struct ListFixture {
    const char* name;
    const char* type;         // "wel" or "chd"
    int period;               // 0-based period checked against the listing; -1 none
    const char* listedCount;  // the listing's line for that period, e.g. "15 WELLS"
    int count;
    double in;                // sum of the positive rates (WEL) or the largest start head (CHD)
    double out;               // sum of the negative rates' magnitudes (WEL) or the smallest start head (CHD)
};

const ListFixture kListFixtures[] = {
    {"UZFtest2", "wel", -1, "", 0, 0, 0},
    {"bcf2ss", "wel", 1, "2 WELLS", 2, 0, 70000},
    {"swi2ex4sww", "wel", -1, "", 0, 0, 0},
    {"swtex4", "wel", 0, "18 WELLS", 18, 39600, 0},
    {"tc2hufv4", "wel", 0, "3 WELLS", 3, 0, 450},
    {"test1tr", "wel", -1, "", 0, 0, 0},
    {"tr2k_s3", "wel", 0, "10 WELLS", 10, 30000, 0},
    {"twrip", "wel", 0, "15 WELLS", 15, 0, 75},
    {"mnw1", "chd", 0, "21 TIME-VARIANT SPECIFIED-HEAD CELLS", 21, 139, 119},
};

// A period's records as compared between the import and the re-import: cell and values.
struct Row {
    int layer, row, column;
    double a, b;
    bool operator==(const Row& o) const
    {
        return layer == o.layer && row == o.row && column == o.column && a == o.a && b == o.b;
    }
};

// Per period the records, or nothing for a period that reuses an earlier one.
QList<std::optional<QList<Row>>> recordsOf(ZModflowData& model, const QString& type)
{
    QList<std::optional<QList<Row>>> periods;
    auto* wel = model.packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL);
    auto* chd = model.packageSet().packageAs<ZModflowCHDPackage>(PackageKind::CHD);
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period) {
        QList<Row> rows;
        bool found = false;
        if (type == "wel" && wel && wel->PeriodInUse(period)) {
            for (const ZModflowWELCell& w : wel->LoadCells(period, found))
                rows.append({w.Layer, w.Row, w.Column, w.Q, w.density});
        } else if (type == "chd" && chd && chd->PeriodInUse(period)) {
            for (const ZModflowCHDCell& c : chd->LoadCells(period, found))
                rows.append({c.Layer, c.Row, c.Column, c.Shead, c.Ehead});
        } else {
            periods.append(std::nullopt);
            continue;
        }
        periods.append(rows);
    }
    return periods;
}

class WellChdFixturesTest : public PackageFixturesTest
{
};

TEST_F(WellChdFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    SubstitutionRuns runs;
    for (const ListFixture& fixture : kListFixtures) {
        const QString name = fixture.name;
        const QString type = fixture.type;
        SCOPED_TRACE(name.toStdString());
        FixtureCopies copies;
        auto* package = importedPackage<ZModflowListPackageBase>(copies, name,
                                                                 type == "wel" ? PackageKind::WEL : PackageKind::CHD);
        ASSERT_NE(package, nullptr);
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData>& model = copies.model;
        const auto imported = recordsOf(*model, type);
        ASSERT_EQ(imported.size(), model->grid().GetNumberOfStressPeriods());
        ASSERT_TRUE(imported.value(0).has_value());

        // The numbers of the reference listing.
        const QString listingName = listingNameIn(original);
        const QString listing = QString::fromLatin1(readWholeFile(original + "/" + listingName)).simplified();
        if (fixture.period >= 0) {
            EXPECT_TRUE(listing.contains(fixture.listedCount));
            std::optional<QList<Row>> rows;
            for (int p = fixture.period; p >= 0 && !rows; --p)
                rows = imported.value(p);
            ASSERT_TRUE(rows.has_value());
            EXPECT_EQ(rows->size(), fixture.count);
            double in = 0.0, out = 0.0;
            if (type == "wel") {
                for (const Row& r : *rows)
                    (r.a > 0 ? in : out) += std::fabs(r.a);
            } else {
                in = -1e30;
                out = 1e30;
                for (const Row& r : *rows) {
                    in = std::max(in, r.a);
                    out = std::min(out, r.a);
                }
            }
            EXPECT_NEAR(in, fixture.in, 1e-6 * std::max(1.0, fixture.in));
            EXPECT_NEAR(out, fixture.out, 1e-6 * std::max(1.0, fixture.out));
        }

        // Our file in place of the model's.
        auto again = writtenAndImportedAgain(copies, *package, type, name);
        ASSERT_TRUE(again);
        EXPECT_TRUE(recordsOf(*again, type) == imported);

        // The well budget goes to unit 508 where the name file has no such unit.
        ASSERT_TRUE(runs.add(name, original, ours, type == "wel" ? "DATA(BINARY)  508 gv_wel.cbc" : QString()));
    }

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    EXPECT_GE(runs.comparedHeadFiles(), 1);
}

}  // namespace
