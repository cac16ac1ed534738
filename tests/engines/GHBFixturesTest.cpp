// The GHB package against the MODFLOW-2005 models that carry one: every file imports to the
// entries its reference listing echoes, is written by our writer and re-imports to the same
// entries, and the real engine given our file gives the reference heads and budgets.
#include "PackageFixturesTest.h"
#include "core/formats/ModflowInputFile.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/FixtureCopies.h"
#include "support/NearlyEqual.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>

using namespace testsupport;

namespace {

// One row of the table that drives the test. The count is compared with the first key of the
// imported map, which is the lowest period in use, since a QMap is sorted by key.
struct GhbFixture {
    const char* name;
    int firstPeriodEntries;
};

const GhbFixture kGhbFixtures[] = {
    {"UZFtest2", 2}, {"restest", 24},  {"swi2ex4sww", 2040}, {"tc2hufv4", 5},
    {"test1ss", 2},  {"test1tr", 2},   {"testsfr2", 7},      {"testsfr2_tab", 7},
};

// What a listing says of the GHB cells of each stress period in order: the echoed entries
// (layer, row, column, stage, conductance), or none for a period that reuses the previous one.
struct ListedPeriod {
    // When true, entries stays empty: the period has no table of its own.
    bool reused = false;
    // Layer, row and column are kept as printed, counted from 1.
    QList<QList<double>> entries;
};

// Scans the listing once and adds one item per reuse message or table header, so an item's index
// is its stress period counted from 0.
QList<ListedPeriod> listedGhbPeriods(const QString& listing)
{
    QList<ListedPeriod> periods;
    const QStringList lines = listing.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (line.contains("REUSING NON-PARAMETER GHB CELLS FROM LAST STRESS PERIOD")) {
            ListedPeriod reused;
            reused.reused = true;
            periods << reused;
            continue;
        }
        // All three words must stand on one line, so that other packages' tables with only some of
        // them are passed over.
        if (!(line.contains("BOUND. NO.") && line.contains("STAGE") && line.contains("CONDUCTANCE")))
            continue;
        ListedPeriod listed;
        for (i += 2; i < lines.size(); ++i) {
            const QStringList fields = lines.at(i).simplified().split(' ', Qt::SkipEmptyParts);
            // A row is the entry number, which is dropped, and the five values kept; a line with
            // any other field count ends the table.
            if (fields.size() != 6)
                break;
            listed.entries << QList<double>{fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(),
                                            fields[4].toDouble(), fields[5].toDouble()};
        }
        periods << listed;
    }
    return periods;
}

// A period that is not in use gets no key, which the test reads as reuse of the previous one.
// Without a GHB package the map is empty.
QMap<int, QVector<ZModflowGHBCell>> ghbPeriods(ZModflowData& model)
{
    QMap<int, QVector<ZModflowGHBCell>> periods;
    auto* ghb = model.packageSet().packageAs<ZModflowGHBPackage>(PackageKind::GHB);
    if (!ghb)
        return periods;
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period) {
        if (!ghb->PeriodInUse(period))
            continue;
        bool found = false;
        periods.insert(period, ghb->LoadCells(period, found));
    }
    return periods;
}

// Order counts and the doubles must match exactly, so a writer that rounds a head or conductance
// fails here.
bool sameEntries(const QVector<ZModflowGHBCell>& a, const QVector<ZModflowGHBCell>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].Layer != b[i].Layer || a[i].Row != b[i].Row || a[i].Column != b[i].Column || a[i].BHead != b[i].BHead
            || a[i].Cond != b[i].Cond)
            return false;
    return true;
}

class GHBFixturesTest : public PackageFixturesTest
{
};

TEST_F(GHBFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    // Gathers a pair of folders per model, so the engine comparison comes once, after the loop. A
    // failed ASSERT in the loop ends the test for the remaining models too.
    SubstitutionRuns runs;
    for (const GhbFixture& fixture : kGhbFixtures) {
        const QString name = fixture.name;
        SCOPED_TRACE(name.toStdString());
        FixtureCopies copies;
        auto* ghb = importedPackage<ZModflowGHBPackage>(copies, name, PackageKind::GHB);
        ASSERT_NE(ghb, nullptr);
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData>& model = copies.model;
        const auto imported = ghbPeriods(*model);
        ASSERT_FALSE(imported.isEmpty());
        EXPECT_EQ(imported.first().size(), fixture.firstPeriodEntries);

        // The reference listing's echo, period by period.
        const QString listingName = listingNameIn(original);
        const QList<ListedPeriod> listed =
            listedGhbPeriods(QString::fromLatin1(readWholeFile(original + "/" + listingName)));
        // Must hold before the loop below, which uses the index in this list as the period number.
        ASSERT_EQ(listed.size(), model->grid().GetNumberOfStressPeriods());
        for (int period = 0; period < listed.size(); ++period) {
            EXPECT_EQ(listed[period].reused, !imported.contains(period)) << "period " << period + 1;
            if (listed[period].reused)
                continue;
            const QVector<ZModflowGHBCell>& cells = imported[period];
            // If the import lacks this period, the const map yields an empty vector, and this
            // stops the test before any cell is indexed.
            ASSERT_EQ(cells.size(), listed[period].entries.size()) << "period " << period + 1;
            for (int i = 0; i < cells.size(); ++i) {
                const QList<double>& echo = listed[period].entries[i];
                // The listing counts from 1 and the cells from 0: an echoed layer 1 is Layer 0.
                ASSERT_EQ(echo[0], cells[i].Layer + 1);
                ASSERT_EQ(echo[1], cells[i].Row + 1);
                ASSERT_EQ(echo[2], cells[i].Column + 1);
                // The listing prints four or five significant digits.
                ASSERT_TRUE(nearlyEqual(echo[3], cells[i].BHead, 1e-3, 1e-9)) << echo[3] << " / " << cells[i].BHead;
                ASSERT_TRUE(nearlyEqual(echo[4], cells[i].Cond, 1e-3, 1e-9)) << echo[4] << " / " << cells[i].Cond;
            }
        }
        if (name == "tc2hufv4")
            for (const ZModflowGHBCell& c : imported.first()) {
                EXPECT_EQ(c.parameterNumber, 1);
                // With a multiplier of 1.0 the conductance must equal its factor exactly.
                EXPECT_EQ(c.Cond, c.Condfact * 1.0);
            }

        // Our file in place of the model's.
        auto again = writtenAndImportedAgain(copies, *ghb, "ghb", name);
        ASSERT_TRUE(again);
        const auto reimported = ghbPeriods(*again);
        // Equal keys mean that reused periods stayed reused in our file instead of being written
        // out again.
        ASSERT_EQ(reimported.keys(), imported.keys());
        for (int period : imported.keys())
            EXPECT_TRUE(sameEntries(reimported[period], imported[period])) << "period " << period + 1;

        ASSERT_TRUE(runs.add(name, original, ours));
    }

    // Skipping only here lets the import and rewrite checks run without an engine; a failure they
    // recorded still fails the test.
    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
}

}  // namespace
