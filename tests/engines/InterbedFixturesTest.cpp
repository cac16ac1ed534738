// The interbed storage package against the MODFLOW-2005 models that carry one: every IBS file
// imports to the values the model gives, is written by our writer and re-imports to the same
// flags and arrays, and the real engine given our file gives the reference heads and budgets and
// saves the subsidence the reference listing prints.
#include "PackageFixturesTest.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/results/ZModflowIBSResult.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/model/ModelResultFiles.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace testsupport;

namespace {

using Ibs = ZModflowIBSPackage;

// The layer flags and every flagged layer's four arrays, read back from the project.
struct IbsData {
    QList<int> flags;
    QMap<int, QList<QList<double>>> arrays;
    bool operator==(const IbsData& other) const { return flags == other.flags && arrays == other.arrays; }
};

IbsData ibsDataOf(ZModflowData& model)
{
    IbsData data;
    for (int layer = 0; layer < model.grid().GetNumberOfLayers(); ++layer) {
        data.flags << model.grid().discretization->layers.at(layer).LAY_IBS1;
        if (!data.flags.last())
            continue;
        for (const int field : {Ibs::HC, Ibs::Sfe, Ibs::Sfv, Ibs::Com}) {
            QList<double> values;
            ModelDataStore::readDoubleList(model.m_id, "ModelData", Ibs::fieldName(field), layer, -1, -1, values);
            data.arrays[layer] << values;
        }
    }
    return data;
}

class InterbedFixturesTest : public PackageFixturesTest
{
};

TEST_F(InterbedFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    SubstitutionRuns runs;
    QString ibs2kFolder;
    std::unique_ptr<ZModflowData> ibs2k;
    const QStringList names = fixtureModelsWith("IBS");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        FixtureCopies copies;
        auto* package = importedPackage<Ibs>(copies, name, PackageKind::IBS);
        ASSERT_NE(package, nullptr);
        const QString& original = copies.original;
        const QString& ours = copies.ours;
        std::unique_ptr<ZModflowData>& model = copies.model;
        const IbsData data = ibsDataOf(*model);
        if (name == "ibs2k") {
            // "0 0", IBQ " 1 0", HC "13 1.(12F3.0)" of rows 5 ... 16, Sfe ".0001", Sfv ".001", Com "0.0".
            EXPECT_EQ(data.flags, (QList<int>{1, 0}));
            const QList<QList<double>> arrays = data.arrays.value(0);
            ASSERT_EQ(arrays.size(), 4);
            QList<double> hc;
            for (int row = 0; row < 10; ++row)
                for (int column = 0; column < 12; ++column)
                    hc << 5 + column;
            EXPECT_EQ(arrays[0], hc);
            EXPECT_EQ(arrays[1], filled(120, 1e-4));
            EXPECT_EQ(arrays[2], filled(120, 1e-3));
            EXPECT_EQ(arrays[3], filled(120, 0));
            EXPECT_EQ(package->cellBudgetUnit, 0);
        }

        auto again = writtenAndImportedAgain(copies, *package, "ibs", name);
        ASSERT_TRUE(again);
        EXPECT_TRUE(ibsDataOf(*again) == data) << "our file reads back to the original's values";

        // Our file saves its results on the unit the program's name file declares.
        QFile nameFile(nameFileIn(ours));
        ASSERT_TRUE(nameFile.open(QIODevice::Append | QIODevice::Text));
        nameFile.write("\nDATA(BINARY) 511 modflow.interbed\n");
        nameFile.close();
        ASSERT_TRUE(runs.add(name, original, ours, "DATA(BINARY)  508 gv_ibs.cbc"));
        if (name == "ibs2k") {
            ibs2kFolder = ours;
            ibs2k = std::move(model);
        }
    }
    ASSERT_TRUE(ibs2k) << "ibs2k carries IBS";

    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    double stored = -1;
    for (const BudgetEntry& entry : listingBudgets(ibs2kFolder + "/ibs2k.lst"))
        if (entry.label.startsWith("step 10 period 1 |") && entry.label.contains("CUMULATIVE")
            && entry.label.endsWith("IN | INTERBED STORAGE")) {
            stored = entry.value;
            break;
        }
    EXPECT_NEAR(stored, 549999.8125, 1e-4 * 549999.8125);

    ZModflowIBSResult result(&ibs2k->grid(), &ibs2k->runSettings(), &ibs2k->results(), ModelResultFiles(ibs2kFolder).path(ModelResultFiles::interbedName));
    ASSERT_TRUE(result.ScanFile("      SUBSIDENCE")) << result.messages().join('\n').toStdString();
    const std::unique_ptr<float[]> subsidence = result.ReadRecord("      SUBSIDENCE", 1, 10, 1);
    EXPECT_EQ(subsidence[0], 0.0f);
    EXPECT_NEAR(subsidence[1], 5.5e-3, 1e-7);
    EXPECT_NEAR(subsidence[10], 5.5e-3, 1e-7);
    EXPECT_EQ(subsidence[11], 0.0f);
}

}  // namespace
