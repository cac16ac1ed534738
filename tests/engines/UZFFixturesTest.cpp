// The unsaturated-zone flow package against the MODFLOW-2005 models that carry one: every UZF
// file imports to the values the model gives, is written by our writer and re-imports to the same
// settings, arrays, gages and period statuses, and the real engine given our file gives the
// reference heads, budgets and gage files.
#include "PackageFixturesTest.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/gsflow/GsflowCoupledModel.h"
#include "StripModel.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/runs/EngineWarnings.h"
#include "core/results/ZModflowFlowResult.h"
#include "SubstitutionRuns.h"
#include "engines/RunOutputs.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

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
    return model.packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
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
        for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period)
            if (ModelDataStore::readDoubleList(model.m_id, "ModelData", array.key, -1, period, -1, values))
                data.arrays[array.key].insert(period, values);
    }
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period)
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

// The "UZF RECHARGE" rate into the aquifer of the listing's last budget; NaN without one.
double lastUzfRecharge(const QString& listing)
{
    double rate = std::nan("");
    for (const BudgetEntry& entry : listingBudgets(listing))
        if (entry.label.contains("RATES IN") && entry.label.endsWith("UZF RECHARGE"))
            rate = entry.value;
    return rate;
}

// The written file with THTI as the dialog used to leave it in a transient model: CONSTANT 0.
QByteArray withThtiOfZero(const QByteArray& uzf)
{
    QList<QByteArray> lines = uzf.split('\n');
    const auto header = std::find_if(lines.begin(), lines.end(), [](const QByteArray& line) { return line.contains("7. Data THTI"); });
    if (header == lines.end())
        return {};
    auto end = header + 1;
    while (end != lines.end() && !end->contains(" -- "))
        ++end;
    *header = "CONSTANT 0 -- [7. Data THTI(NCOL,NROW)]\r";
    lines.erase(header + 1, end);
    return lines.join('\n');
}

// A new model, transient from its first period, with an unsaturated zone whose THTI is left at 0
// (as the dialog left it): the engine reads THTI, and the program writes each cell's residual
// water content, so the zone recharges the aquifer (the program reading the listing's UZF
// recharge from the budget file); the file with THTI 0 makes every cell inactive, recharges
// nothing, and the run quotes the engine's lines.
TEST_F(UZFFixturesTest, ATransientModelWithoutThtiRechargesTheAquiferAndThtiZeroIsQuoted)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    std::unique_ptr<ZModflowData> model =
        makeStripModel("m_uzf_transient", folder.path(), gsflowcoupled::kColumns, gsflowcoupled::kRows);
    ASSERT_TRUE(model);
    gsflowcoupled::makeDailyTransient(*model);
    gsflowcoupled::addUnsaturatedZone(*model);
    auto* uzf = model->packageSet().packageAs<ZModflowUZFPackage>(PackageKind::UZF);
    ASSERT_NE(uzf, nullptr);
    uzf->IUZFBND = {0, 1, 0, 0, 1, 0};  // the cells between the fixed heads
    uzf->THTI = gsflowcoupled::filledWith(0.0);
    uzf->VKS = gsflowcoupled::filledWith(1.0);
    uzf->FINF = gsflowcoupled::filledWith(0.05);  // m/d: the front reaches the water table 1.5 m down
    ASSERT_TRUE(uzf->SaveData(0, -1, -1));
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString written = model->GetModelFolder(false);
    const QByteArray uzfFile = readWholeFile(written + "/modflow.uzf");
    const int thti = uzfFile.indexOf("7. Data THTI");
    ASSERT_GE(thti, 0) << uzfFile.toStdString();
    // THTS 0.3 less Sy 0.2 where the zone is, its own 0 elsewhere.
    EXPECT_EQ(uzfFile.mid(thti).split('\n').value(1).simplified(), "0 0.1 0") << uzfFile.toStdString();

    const QString zero = folder.filePath("uzf_thti_zero");
    ASSERT_TRUE(QDir().mkpath(zero));
    for (const QFileInfo& file : QDir(written).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), zero + "/" + file.fileName()));
    QFile::remove(zero + "/modflow.uzf");
    ASSERT_TRUE(writeWholeFile(zero + "/modflow.uzf", withThtiOfZero(uzfFile)));

    const QVector<EngineRun> runs =
        runEngine("mf2005", {{written, "modflow.nam"}, {zero, "modflow.nam"}}, kEngineTimeoutMs, NameFileGiven::AtPrompt);
    ASSERT_EQ(runs.size(), 2);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(runs[i].normalTermination()) << (i == 0 ? "ours" : "THTI 0") << runs[i].output.right(300).toStdString();
    const QByteArray ours = readWholeFile(written + "/modflow.list");
    EXPECT_FALSE(ours.contains("TO INACTIVE")) << "no cell of the zone set inactive";
    const double listed = lastUzfRecharge(written + "/modflow.list");
    EXPECT_GT(listed, 0.0);
    // The recharge the program reads from the run's budget file is the listing's.
    bool read = false;
    const std::unique_ptr<float[]> recharge =
        model->results().GetFlowResult()->ReadTermRecord("    UZF RECHARGE", 1, gsflowengine::kDays, read);
    ASSERT_TRUE(read && recharge);
    const double sum = std::accumulate(recharge.get(), recharge.get() + gsflowcoupled::kCells, 0.0);
    EXPECT_NEAR(sum, listed, 1e-5 * listed);

    EXPECT_TRUE(readWholeFile(zero + "/modflow.list").contains("SETTING UNSATURATED FLOW IN CELL TO INACTIVE"));
    EXPECT_EQ(lastUzfRecharge(zero + "/modflow.list"), 0.0) << "THTI 0: every cell inactive";
    QFile listing(zero + "/modflow.list");
    ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
    EngineWarnings warnings;
    warnings.takeReport(listing, "modflow.list");
    EXPECT_TRUE(warnings.text().contains("INITIAL WATER CONTENT FOR CELL AT ROW")) << warnings.text().toStdString();
}

}  // namespace
