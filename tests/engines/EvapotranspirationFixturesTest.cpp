// The evapotranspiration packages against the MODFLOW-2005 models that carry one: every EVT or ETS
// file imports to the values the model gives, is written by our writer and re-imports to the same
// arrays, option and period statuses, and the real engine given our file gives the reference heads
// and budgets. The segments package, given EVT's arrays on EVT's straight line, removes as much.
#include "PackageFixturesTest.h"
#include "core/packages/base/FixtureImport.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cmath>

using namespace testsupport;

namespace {

using Kind = PackageKind;

// What the package holds after an import: its option (0-based), its arrays per period with data
// and the periods without data of their own.
struct ArealData {
    int option = -1;
    QMap<QString, QMap<int, QList<double>>> arrays;
    QList<int> withoutData;
    bool operator==(const ArealData& other) const
    {
        return option == other.option && arrays == other.arrays && withoutData == other.withoutData;
    }
};

ZModflowArealPackage* evapotranspirationOf(ZModflowData& model, const QString& type)
{
    return dynamic_cast<ZModflowArealPackage*>(type == "ETS" ? model.packageSet().typedPackage(PackageKind::ETS) : model.packageSet().typedPackage(PackageKind::EVT));
}

ArealData dataOf(ZModflowData& model, const QString& type)
{
    ArealData data;
    ZModflowArealPackage* package = evapotranspirationOf(model, type);
    if (!package)
        return data;
    package->ReadSettings();
    if (auto* evt = dynamic_cast<ZModflowEVTPackage*>(package))
        data.option = evt->NEVTOP;
    if (auto* ets = dynamic_cast<ZModflowETSPackage*>(package))
        data.option = ets->NETSOP * 100 + ets->NETSEG;
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period) {
        if (!package->HasPeriodData(period)) {
            data.withoutData << period;
            continue;
        }
        for (const ZModflowArealPackage::ArealArray& array : package->arealArrays()) {
            QList<double> values;
            if (ModelDataStore::readDoubleList(model.m_id, "ModelData", array.key, -1, period, -1, values))
                data.arrays[array.key].insert(period, values);
        }
    }
    return data;
}

// The fixture models whose name file lists the file type.
// The single-precision value the engine reads for a number of the file.
float asRead(double value)
{
    return float(value);
}

class EvapotranspirationFixturesTest : public PackageFixturesTest
{
};

// Values the fixtures' files give, checked on the import.
void expectFixtureValues(const QString& name, const ArealData& data, int ncol)
{
    const auto at = [&](const char* key, int row, int column) {
        return asRead(data.arrays.value(key).value(0).value(row * ncol + column));
    };
    if (name == "l1a2k" || name == "l1b2k_bath") {
        EXPECT_EQ(data.option, 2);
        EXPECT_EQ(at("MDT_EVT_SURFACE", 0, 0), 160.0f);
        EXPECT_EQ(at("MDT_EVT_SURFACE", 6, 6), 105.0f);
        EXPECT_EQ(at("MDT_EVT_SURFACE", 7, 7), 95.0f);
        EXPECT_EQ(at("MDT_EVT_RATE", 3, 4), 0.0141f);
        EXPECT_EQ(at("MDT_EVT_DEPTH", 2, 2), 15.0f);
    } else if (name == "test1ss" || name == "test1tr") {
        EXPECT_EQ(at("MDT_EVT_RATE", 0, 0), 9.5e-08f);
        EXPECT_EQ(at("MDT_EVT_DEPTH", 0, 0), 15.0f);
        if (name == "test1tr") {
            EXPECT_EQ(data.withoutData, (QList<int>{1}));
        }
    } else if (name == "tc2hufv4") {
        const QList<double> rate = data.arrays.value("MDT_EVT_RATE").value(0);
        ASSERT_FALSE(rate.isEmpty());
        EXPECT_TRUE(std::all_of(rate.begin(), rate.end(), [](double v) { return v == 0.0 || asRead(v) == 4.0e-4f; }));
        EXPECT_TRUE(std::any_of(rate.begin(), rate.end(), [](double v) { return v == 0.0; }));
        EXPECT_TRUE(std::any_of(rate.begin(), rate.end(), [](double v) { return v != 0.0; }));
        EXPECT_EQ(at("MDT_EVT_SURFACE", 0, 0), 1000.0f);
        EXPECT_EQ(at("MDT_EVT_DEPTH", 0, 0), 950.0f);
    }
}

TEST_F(EvapotranspirationFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    SubstitutionRuns runs;
    int imported = 0;
    for (const QString& type : {QString("EVT"), QString("ETS")}) {
        for (const QString& name : fixtureModelsWith(type)) {
            SCOPED_TRACE((name + " " + type).toStdString());
            FixtureCopies copies;
            auto* package = importedPackage<ZModflowArealPackage>(copies, name,
                                                                  type == "ETS" ? PackageKind::ETS : PackageKind::EVT);
            ASSERT_NE(package, nullptr);
            const QString& original = copies.original;
            const QString& ours = copies.ours;
            std::unique_ptr<ZModflowData>& model = copies.model;
            const ArealData data = dataOf(*model, type);
            EXPECT_FALSE(data.arrays.isEmpty());
            expectFixtureValues(name, data, model->GetNumberOfColumns());
            ++imported;

            auto again = writtenAndImportedAgain(copies, *package, type.toLower(), name);
            ASSERT_TRUE(again);
            EXPECT_TRUE(dataOf(*again, type) == data) << "our file reads back to the original's values";

            ASSERT_TRUE(runs.add(name, original, ours, "DATA(BINARY)  508 gv_et.cbc"));
        }
    }
    EXPECT_GE(imported, 5) << "l1a2k, l1b2k_bath, test1ss, test1tr and tc2hufv4 carry EVT";

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
}

// The budget entries of a listing in the order of their labels, the segment package's term named
// as EVT's (the listing places it among the terms in another order). The residual IN - OUT is left
// out: the two formulations converge to the same heads with different round-off.
QVector<BudgetEntry> byLabelWithEtSegmentsAsEt(QVector<BudgetEntry> entries)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const BudgetEntry& entry) { return entry.label.endsWith("| IN - OUT"); }),
                  entries.end());
    for (BudgetEntry& entry : entries)
        if (entry.label.endsWith("| ET SEGMENTS"))
            entry.label.chop(QString(" SEGMENTS").size());
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BudgetEntry& a, const BudgetEntry& b) { return a.label < b.label; });
    return entries;
}

// The ET rate out of the last step the listing prints.
double finalEtOut(const QVector<BudgetEntry>& entries, const QVector<BudgetEntry>& inListingOrder)
{
    const QString lastStep = inListingOrder.isEmpty() ? QString() : inListingOrder.last().label.section(" | ", 0, 0);
    for (const BudgetEntry& entry : entries)
        if (entry.label == lastStep + " | RATES OUT | ET")
            return entry.value;
    return -1.0;
}

// A copy of l1a2k that reads our ETS file, made of its EVT arrays with two segments meeting at
// half the depth and the given share of the rate, in place of its EVT file.
::testing::AssertionResult writeSegmentsCopy(ZModflowData& model, const QString& copy, double petm)
{
    auto* evt = model.packageSet().packageAs<ZModflowEVTPackage>(PackageKind::EVT);
    if (!evt)
        return ::testing::AssertionFailure() << "no EVT package";
    auto* ets = new ZModflowETSPackage(model.packageParts(), nullptr);
    evt->ReadSettings();
    ets->NETSOP = evt->NEVTOP;
    ets->NETSEG = 2;
    const QString id = model.m_id;
    const QStringList evtKeys = {"MDT_EVT_RATE", "MDT_EVT_SURFACE", "MDT_EVT_DEPTH", "MDT_EVT_IEVT"};
    const QStringList etsKeys = {"MDT_ETS_RATE", "MDT_ETS_SURFACE", "MDT_ETS_DEPTH", "MDT_ETS_IETS"};
    const int count = model.GetNumberOfColumns() * model.GetNumberOfRows();
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period) {
        if (!evt->HasPeriodData(period)) {
            ets->SetPeriodStatus(period, 0, 0);
            continue;
        }
        for (int i = 0; i < evtKeys.size(); ++i) {
            QList<double> values;
            if (ModelDataStore::readDoubleList(id, "ModelData", evtKeys[i], -1, period, -1, values))
                ModelDataStore::writeDoubleList(id, "ModelData", etsKeys[i], -1, period, -1, values);
        }
        ModelDataStore::writeDoubleList(id, "ModelData", ZModflowETSPackage::pxdpKey(0), -1, period, -1,
                                         filled(count, 0.5));
        ModelDataStore::writeDoubleList(id, "ModelData", ZModflowETSPackage::petmKey(0), -1, period, -1,
                                         filled(count, petm));
        ets->SetPeriodStatus(period, 1, 1);
    }
    ets->WriteSettings();
    ets->setRebuildWanted(true);
    if (ets->WriteInputFile(nullptr, copy + "/") != 1)
        return ::testing::AssertionFailure() << "modflow.ets not written";
    // The name file lists our ETS file where it listed the EVT file.
    const QString nameFile = nameFileIn(copy);
    QStringList lines;
    for (const QString& line : QString::fromLatin1(readWholeFile(nameFile)).split('\n'))
        lines << (line.simplified().section(' ', 0, 0).toUpper() == "EVT" ? QString("ETS 109 modflow.ets") : line);
    writeWholeFile(nameFile, lines.join('\n').toLatin1());
    delete ets;
    return ::testing::AssertionSuccess();
}

// Without a lake the straight line of two segments removes what EVT removes; l1a2k's lake makes
// the two packages differ (MODFLOW's EVT leaves the cells beneath a lake alone, ETS does not).
TEST_F(EvapotranspirationFixturesTest, SegmentsOnTheStraightLineRemoveWhatEvtRemoves)
{
    struct Case {
        const char* name;
        double finalEt;  // the original listing's last "ET" rate out
        bool sameAsEvt;
    };
    const Case cases[] = {{"test1ss", 35.8332, true}, {"l1a2k", 1905480.125, false}};
    struct Trip {
        QString reference, straight, lower, listing;
    };
    QVector<Trip> trips;
    QVector<QPair<QString, QString>> folders;
    for (const Case& c : cases) {
        const QString name = c.name;
        SCOPED_TRACE(c.name);
        const QString original = folder.filePath("ets_original_" + name);
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, original));
        auto model = importFixtureModel(nameFileIn(original), "ets_" + name, folder.path());
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        auto* evt = model->packageSet().packageAs<ZModflowEVTPackage>(PackageKind::EVT);
        ASSERT_NE(evt, nullptr);
        Trip trip;
        for (double petm : {0.5, 0.1}) {
            const QString copy = folder.filePath(QString("ets_%1_%2").arg(name).arg(petm));
            ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, copy));
            // Our EVT file first: a model read in fixed columns gets our FREE basic file with it.
            ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *evt, "evt", copy));
            ASSERT_TRUE(writeSegmentsCopy(*model, copy, petm));
            SubstitutionRuns::removeOutputs(copy, QFileInfo(nameFileIn(copy)).fileName());
            (petm == 0.5 ? trip.straight : trip.lower) = copy;
            // Engine-free: the file carries two segments and the shares of the straight line.
            const QString ets = QString::fromLatin1(readWholeFile(copy + "/modflow.ets"));
            EXPECT_TRUE(ets.contains(QString(" 508 0 2\r\n"))) << ets.left(300).toStdString();
            EXPECT_TRUE(ets.contains(QString("CONSTANT   %1 -- 11. [PETM(NCOL,NROW)] for Segment #1. Stress Period 1 ")
                                         .arg(petm)));
        }
        ASSERT_TRUE(SubstitutionRuns::makeFreeReference(name, trip.straight, trip.reference));
        if (trip.reference.isEmpty()) {
            trip.reference = folder.filePath("ets_reference_" + name);
            ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, trip.reference));
            SubstitutionRuns::removeOutputs(trip.reference, QFileInfo(nameFileIn(trip.reference)).fileName());
        }
        trip.listing = listingNameIn(trip.reference);
        for (const QString& run : {trip.reference, trip.straight, trip.lower})
            folders.append({run, QFileInfo(nameFileIn(run)).fileName()});
        trips.append(trip);
    }

    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QVector<EngineRun> results = runMf2005(folders);
    for (const EngineRun& run : results)
        ASSERT_TRUE(run.normalTermination()) << run.output.right(2000).toStdString();
    for (int i = 0; i < trips.size(); ++i) {
        const Trip& trip = trips[i];
        SCOPED_TRACE(cases[i].name);
        const auto listed = listingBudgets(trip.reference + "/" + trip.listing);
        const auto expected = byLabelWithEtSegmentsAsEt(listed);
        const auto straight = byLabelWithEtSegmentsAsEt(listingBudgets(trip.straight + "/" + trip.listing));
        const auto lower = byLabelWithEtSegmentsAsEt(listingBudgets(trip.lower + "/" + trip.listing));
        ASSERT_FALSE(expected.isEmpty());
        const double evtRate = finalEtOut(expected, listed);
        EXPECT_NEAR(evtRate, cases[i].finalEt, 1e-4 * cases[i].finalEt) << "the ET of the original's listing";
        EXPECT_LT(finalEtOut(lower, listed), finalEtOut(straight, listed)) << "PETM 0.1 at half the depth removes less";
        if (!cases[i].sameAsEvt)
            continue;
        EXPECT_EQ(compareBudgets(expected, straight).toStdString(), "");
        EXPECT_NEAR(finalEtOut(straight, listed), evtRate, 1e-4 * evtRate);
    }
}

}  // namespace
