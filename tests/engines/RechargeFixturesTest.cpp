// The recharge package against the MODFLOW-2005 models that carry one: every file imports to the
// numbers its reference listing prints, is written by our writer and re-imports to the same
// arrays and option, and the real engine given our file gives the reference heads and budgets.
#include "PackageFixturesTest.h"
#include "core/packages/base/FixtureImport.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

using namespace testsupport;

namespace {


// What the reference listing says of a model's recharge: the option as the file carries it,
// the flux of every cell per period (constant, or the listing's printed array) and the periods
// that reuse the previous one.
struct RechargeFixture {
    const char* name;
    int nrchop;
    QList<double> constants;  // per period with data; empty: the listing's RECHARGE array
    QList<int> reused;        // 0-based periods without data of their own
};

const RechargeFixture kFixtures[] = {
    {"bcf2ss", 3, {0.004}, {1}},
    {"twrip", 1, {3.0e-8}, {}},
    {"mnw1", 1, {0.0016, 0.0016, 0.000457, 0.0, 0.0028}, {}},
    {"l1a2k", 3, {0.0116}, {}},
    {"l1b2k_bath", 3, {0.0116}, {}},
    {"test1ss", 1, {}, {}},
    {"test1tr", 1, {}, {1}},
    {"tc2hufv4", 1, {}, {}},
};

// The first RECHARGE array a listing prints: NROW rows of NCOL values, each row's first line
// led by its row number.
QList<double> listedRechargeArray(const QString& listing, int ncol, int nrow)
{
    QStringList lines = listing.split('\n');
    int at = 0;
    while (at < lines.size() && lines[at].trimmed() != "RECHARGE")
        ++at;
    while (at < lines.size() && !lines[at].trimmed().startsWith("....."))
        ++at;
    QList<double> values;
    for (int row = 0; row < nrow && ++at < lines.size(); ++row) {
        QStringList fields = lines[at].simplified().split(' ');
        fields.removeFirst();
        while (fields.size() < ncol && ++at < lines.size())
            fields += lines[at].simplified().split(' ');
        for (const QString& field : fields)
            values << field.toDouble();
    }
    return values;
}

struct RechargeData {
    int nrchop = -1;
    QMap<int, QList<double>> rech, irch;  // by period with data
    QList<int> withoutData;
};

RechargeData rechargeOf(ZModflowData& model)
{
    RechargeData data;
    auto* rch = model.packageSet().packageAs<ZModflowRCHPackage>(PackageKind::RCH);
    if (!rch)
        return data;
    rch->ReadSettings();
    data.nrchop = rch->NRCHOP;
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period) {
        if (!rch->HasPeriodData(period)) {
            data.withoutData << period;
            continue;
        }
        QList<double> values;
        ModelDataStore::readDoubleList(model.m_id, "ModelData", "MDT_RCH_RECH", -1, period, -1, values);
        data.rech.insert(period, values);
        values.clear();
        if (ModelDataStore::readDoubleList(model.m_id, "ModelData", "MDT_RCH_IRCH", -1, period, -1, values))
            data.irch.insert(period, values);
    }
    return data;
}

bool closeTo(double expected, double actual, double relative)
{
    return std::fabs(expected - actual) <= relative * std::fabs(expected) + 1e-30;
}

class RechargeFixturesTest : public PackageFixturesTest
{
};

TEST_F(RechargeFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    SubstitutionRuns runs;
    for (const RechargeFixture& fixture : kFixtures) {
        const QString name = fixture.name;
        SCOPED_TRACE(name.toStdString());
        FixtureCopies copies;
        auto* rch = importedPackage<ZModflowRCHPackage>(copies, name, PackageKind::RCH);
        ASSERT_NE(rch, nullptr);
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData>& model = copies.model;
        const RechargeData imported = rechargeOf(*model);

        // The numbers of the reference listing.
        const int ncol = model->GetNumberOfColumns(), nrow = model->GetNumberOfRows();
        const QString listingName = listingNameIn(original);
        const QString listing = QString::fromLatin1(readWholeFile(original + "/" + listingName));
        EXPECT_EQ(imported.nrchop + 1, fixture.nrchop);
        EXPECT_TRUE(listing.contains(QString("OPTION %1 -- RECHARGE").arg(fixture.nrchop)));
        EXPECT_EQ(imported.withoutData, fixture.reused);
        const QList<double> listed = fixture.constants.isEmpty() ? listedRechargeArray(listing, ncol, nrow) : QList<double>();
        int periodWithData = 0;
        for (auto it = imported.rech.cbegin(); it != imported.rech.cend(); ++it, ++periodWithData) {
            ASSERT_EQ(it.value().size(), ncol * nrow) << "period " << it.key() + 1;
            for (int i = 0; i < ncol * nrow; ++i) {
                const double expected =
                    fixture.constants.isEmpty() ? listed.value(i) : fixture.constants.value(periodWithData);
                ASSERT_TRUE(closeTo(expected, it.value()[i], 1e-4))
                    << "period " << it.key() + 1 << " cell " << i << ": " << it.value()[i] << " / " << expected;
            }
        }
        if (name == "test1ss") {
            EXPECT_FLOAT_EQ(float(imported.rech.value(0).value(0)), 2.5e-10f);
        }
        if (name == "bcf2ss") {
            EXPECT_TRUE(listing.contains("RECHARGE =  4.000000E-03"));
        }

        // Our file in place of the model's.
        auto again = writtenAndImportedAgain(copies, *rch, "rch", name);
        ASSERT_TRUE(again);
        const RechargeData reimported = rechargeOf(*again);
        EXPECT_EQ(reimported.nrchop, imported.nrchop);
        EXPECT_EQ(reimported.withoutData, imported.withoutData);
        EXPECT_EQ(reimported.rech, imported.rech);
        if (imported.nrchop == 1) {
            EXPECT_EQ(reimported.irch, imported.irch);
        }

        // The recharge budget goes to unit 508.
        ASSERT_TRUE(runs.add(name, original, ours, "DATA(BINARY)  508 gv_rch.cbc", rch->IRCHCB));
    }

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    EXPECT_GE(runs.comparedHeadFiles(), 1);
}

}  // namespace
