// The subsidence package against the MODFLOW-2005 models that carry one: every SUB file imports to
// the values the model gives, is written by our writer and re-imports to the same settings and
// arrays, and the real engine given our file gives the reference heads, budgets and subsidence.
#include "PackageFixturesTest.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include <array>
#include <cmath>

using namespace testsupport;

namespace {

using Sub = ZModflowSUBPackage;

// What the package holds after an import, read back from the project.
struct SubData {
    QList<double> settings;
    QList<int> LN, LDN;
    QMap<int, QList<double>> DP;
    std::array<QMap<int, QList<double>>, Sub::kArrayKindCount> arrays;
    bool operator==(const SubData& other) const
    {
        return settings == other.settings && LN == other.LN && LDN == other.LDN && DP == other.DP
               && arrays == other.arrays;
    }
};

SubData subDataOf(ZModflowData& model)
{
    SubData data;
    auto* package = model.packageSet().packageAs<Sub>(PackageKind::SUB);
    if (!package || !package->LoadData(-1, -1, -1, true, false))
        return data;
    data.settings = {double(package->NNDB), double(package->NDB), double(package->NMZ), double(package->NN),
                     package->AC1,         package->AC2,         double(package->ITMIN)};
    data.LN = package->LN;
    data.LDN = package->LDN;
    data.DP = package->DP;
    for (const Sub::ArrayKindInfo& info : Sub::arrayKinds())
        data.arrays[info.kind] = package->arrays(info.kind);
    return data;
}

// The values of the binary array record of a period and step (single precision, no record
// markers); empty when the file has none.
QVector<double> recordValues(const QString& path, int period, int step)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    auto word = [&](int at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
    for (int at = 0; at + 44 <= bytes.size();) {
        const int count = word(at + 32) * word(at + 36);
        if (count <= 0 || at + 44 + 4 * count > bytes.size())
            return {};
        if (word(at) == step && word(at + 4) == period) {
            QVector<double> values;
            for (int i = 0; i < count; ++i)
                values << double(qFromLittleEndian<float>(bytes.constData() + at + 44 + 4 * i));
            return values;
        }
        at += 44 + 4 * count;
    }
    return {};
}

double budgetTerm(const QVector<BudgetEntry>& entries, const QString& label)
{
    for (const BudgetEntry& entry : entries)
        if (entry.label.endsWith(label))
            return entry.value;
    return -1.0;
}

class SubsidenceFixturesTest : public PackageFixturesTest
{
};

TEST_F(SubsidenceFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    SubstitutionRuns runs;
    QStringList oursFolders;
    const QStringList names = fixtureModelsWith("SUB");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        FixtureCopies copies;
        auto* package = importedPackage<Sub>(copies, name, PackageKind::SUB);
        ASSERT_NE(package, nullptr);
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData>& model = copies.model;
        const SubData data = subDataOf(*model);
        if (name == "tr2k_s3") {
            // "0 1 3 2 1 20 0.0 0.2 5 -1 -1"; "19 1.(10F7.0)" records read from the file itself.
            EXPECT_EQ(data.settings, (QList<double>{3, 2, 1, 20, 0, 0.2, 5}));
            EXPECT_EQ(data.LN, (QList<int>{1, 2, 3}));
            EXPECT_EQ(data.LDN, (QList<int>{1, 3}));
            EXPECT_EQ(data.arrays[Sub::RNB].value(0), filled(100, 7.635));
            EXPECT_EQ(data.arrays[Sub::RNB].value(1), filled(100, 17.718));
            EXPECT_EQ(data.DP.value(0), (QList<double>{1e-6, 6e-6, 6e-4}));
            EXPECT_EQ(data.arrays[Sub::DZ].value(1), filled(100, 5.08));
            EXPECT_DOUBLE_EQ(data.arrays[Sub::Sfv].value(1).value(11), 1.5e-2);
            EXPECT_DOUBLE_EQ(data.arrays[Sub::Dstart].value(0).value(0), 22.659);
        }

        auto again = writtenAndImportedAgain(copies, *package, "sub", name);
        ASSERT_TRUE(again);
        EXPECT_TRUE(subDataOf(*again) == data) << "our file reads back to the original's values";

        // Our file keeps the original's output control: its results go to the units the
        // original's name file declares (tr2k_s3.sbs on 41), not the fixture's copy of it.
        QFile::remove(ours + "/tr2k_s3.sbs");
        ASSERT_TRUE(runs.add(name, original, ours, "DATA(BINARY)  508 gv_sub.cbc"));
        oursFolders << ours;
    }
    ASSERT_FALSE(names.isEmpty()) << "tr2k_s3 carries SUB";

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i] != "tr2k_s3")
            continue;
        const QString listing = oursFolders[i] + "/tr2k_s3.lst";
        const QVector<BudgetEntry> budgets = listingBudgets(listing);
        // The listing's "INST. IB STORAGE" reads as "IB STORAGE" (the budget reader takes names from
        // their first capital after a full stop).
        EXPECT_GE(budgetTerm(budgets, "| IB STORAGE"), 0.0) << "the term is printed";
        EXPECT_GE(budgetTerm(budgets, "| DELAY IB STORAGE"), 0.0) << "the term is printed";
        const QVector<double> expected = recordValues(fixturesDir() + "/mf2005/tr2k_s3/tr2k_s3.sbs", 31, 6);
        const QVector<double> subsidence = recordValues(oursFolders[i] + "/tr2k_s3.sbs", 31, 6);
        ASSERT_EQ(expected.size(), 100);
        ASSERT_EQ(subsidence.size(), expected.size());
        EXPECT_NEAR(expected[0], 1.4152379, 1e-6);
        for (int cell = 0; cell < expected.size(); ++cell)
            EXPECT_NEAR(subsidence[cell], expected[cell], 1e-4) << cell;
    }
}

}  // namespace
