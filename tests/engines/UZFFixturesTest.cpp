// The unsaturated-zone flow package against the MODFLOW-2005 models that carry one: every UZF
// file imports to the values the model gives, is written by our writer and re-imports to the same
// settings, arrays, gages and period statuses, and the real engine given our file gives the
// reference heads, budgets and gage files.
#include "PackageFixturesTest.h"
#include "core/packages/FixtureImport.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowUZFPackage.h"
#include "SubstitutionRuns.h"
#include "engines/RunOutputs.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace testsupport;

namespace {

// What the package holds after an import: its settings, its arrays (period -1 for those of the
// whole run) and the periods without data of their own.
struct UzfData {
    QList<double> settings;
    QMap<QString, QMap<int, QList<double>>> arrays;
    QList<int> withoutData;
    QList<ZModflowUZFPackage::Gage> gages;
    bool operator==(const UzfData& other) const
    {
        return settings == other.settings && arrays == other.arrays && withoutData == other.withoutData &&
               gages == other.gages;
    }
};

ZModflowUZFPackage* uzfOf(ZModflowData& model)
{
    return model.packageSet.packageAs<ZModflowUZFPackage>(PackageKind::UZF);
}

UzfData uzfDataOf(ZModflowData& model)
{
    UzfData data;
    ZModflowUZFPackage* package = uzfOf(model);
    if (!package)
        return data;
    package->ReadSettings();
    data.settings = {double(package->NUZTOP), double(package->IUZFOPT), double(package->IRUNFLG),
                     double(package->IETFLG), double(package->NTRAIL2), double(package->NSETS2),
                     double(package->NOSURFLEAK), double(package->SPECIFYTHTR), double(package->SPECIFYTHTI),
                     package->SURFDEP, double(package->fileIUZFOPT), double(package->fileIUZFCB1)};
    data.gages = package->gages;
    for (const ZModflowArealPackage::ArealArray& array : package->arealArrays()) {
        QList<double> values;
        if (array.wholeRun) {
            if (ModelDataStore::readDoubleList(model.m_id, "ModelData", array.key, -1, -1, -1, values))
                data.arrays[array.key].insert(-1, values);
            continue;
        }
        for (int period = 0; period < model.grid.GetNumberOfStressPeriods(); ++period)
            if (ModelDataStore::readDoubleList(model.m_id, "ModelData", array.key, -1, period, -1, values))
                data.arrays[array.key].insert(period, values);
    }
    for (int period = 0; period < model.grid.GetNumberOfStressPeriods(); ++period)
        if (!package->HasPeriodData(period))
            data.withoutData << period;
    return data;
}

// The value of a budget term of one step in a listing (-1 when it is not printed).
double budgetValue(const QVector<BudgetEntry>& entries, const QString& label)
{
    for (const BudgetEntry& entry : entries)
        if (entry.label == label)
            return entry.value;
    return -1.0;
}

class UZFFixturesTest : public PackageFixturesTest
{
};

TEST_F(UZFFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    SubstitutionRuns runs;
    QStringList listings;
    const QStringList names = fixtureModelsWith("UZF");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        FixtureCopies copies;
        auto* package = importedPackage<ZModflowUZFPackage>(copies, name, PackageKind::UZF);
        ASSERT_NE(package, nullptr);
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData>& model = copies.model;
        const UzfData data = uzfDataOf(*model);
        EXPECT_TRUE(data.arrays.contains("MDT_UZF_BND"));
        EXPECT_TRUE(data.arrays.contains("MDT_UZF_FINF"));
        if (name == "UZFtest2") {
            // 1 1 1 1 0 61 25 20 4 1.0; (20I4) integer arrays, a 1e-6 multiplier on VKS.
            EXPECT_EQ(data.settings, (QList<double>{0, 1, 1, 1, 25, 20, 0, 0, 0, 1.0, 0, 0}));
            EXPECT_EQ(package->fileIUZFCB2, 61);
            EXPECT_EQ(data.gages, (QList<ZModflowUZFPackage::Gage>{{3, 6, 65, 1}, {6, 3, 66, 2}, {10, 5, 67, 3}, {0, 0, 68, 4}}));
            const int ncol = model->GetNumberOfColumns();
            EXPECT_EQ(data.arrays["MDT_UZF_IRUNBND"][-1].value(1 * ncol + 5), 3.0);
            EXPECT_FLOAT_EQ(float(data.arrays["MDT_UZF_VKS"][-1].value(0)), 1.0e-6f);
            EXPECT_FLOAT_EQ(float(data.arrays["MDT_UZF_EPS"][-1].value(7)), 3.5f);
            EXPECT_FLOAT_EQ(float(data.arrays["MDT_UZF_FINF"][1].value(0)), 8.0e-9f);
            EXPECT_EQ(data.arrays["MDT_UZF_EXTDP"][1], data.arrays["MDT_UZF_EXTDP"][0]) << "NUZF3 -1 in period 2";
            EXPECT_FALSE(data.arrays.contains("MDT_UZF_THTI")) << "a steady first period";
        }

        auto again = writtenAndImportedAgain(copies, *package, "uzf", name);
        ASSERT_TRUE(again);
        EXPECT_TRUE(uzfDataOf(*again) == data) << "our file reads back to the original's values";

        // Our file writes its gages on the original's units (those up to 100 stay) and its
        // budget to our unit, not to the original's 61.
        ASSERT_TRUE(runs.add(name, original, ours, "DATA(BINARY)  508 gv_uzf.cbc", 61));
        listings << ours + "/" + listingNameIn(ours);
    }
    ASSERT_FALSE(names.isEmpty()) << "UZFtest2 carries UZF";

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] != "UZFtest2")
            continue;
        const QVector<BudgetEntry> budgets = listingBudgets(listings[i]);
        ASSERT_FALSE(budgets.isEmpty());
        EXPECT_NEAR(budgetValue(budgets, "step 1 period 1 | RATES IN | UZF RECHARGE"), 8.4750, 1e-4 * 8.4750);
        const QString lastStep = budgets.last().label.section(" | ", 0, 0);
        EXPECT_NEAR(budgetValue(budgets, lastStep + " | RATES OUT | GW ET"), 19.6313, 1e-4 * 19.6313);
        // The engine's gage files from our file, against those of the fixture's run.
        const QString ours = QFileInfo(listings[i]).absolutePath();
        for (const char* gage : {"UZFtest2.uzf1", "UZFtest2.uzf2", "UZFtest2.uzf3", "UZFtest2.uzf4"}) {
            const QString difference = runoutputs::compareTextOutputs(
                fixturesDir() + "/mf2005/UZFtest2/" + QLatin1String(gage), ours + "/" + QLatin1String(gage), 1e-4, 1e-3);
            EXPECT_TRUE(difference.isEmpty()) << gage << ": " << difference.toStdString();
        }
    }
}

}  // namespace
