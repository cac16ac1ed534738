// The seawater-intrusion package against swi2ex4sww: its SWI2 file imports to the values the
// model gives, our file re-imports to the same, and the real engine given our file gives the
// heads, the budgets (the SWI zone budgets included) and the zeta surfaces of the original run.
#include "core/contours/ContourModelParts.h"
#include "PackageFixturesTest.h"
#include "core/packages/base/FixtureImport.h"
#include "core/contours/ZModflowSWI2Contour.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowSWI2Result.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>

using namespace testsupport;

namespace {

using Swi = ZModflowSWI2Package;

// The settings and stored arrays of the model's SWI2 package.
struct SwiData {
    QList<double> settings;
    QList<double> nu;
    QList<QList<double>> arrays;  // per layer: zeta of each surface, porosity, ISOURCE
    bool operator==(const SwiData& other) const
    {
        return settings == other.settings && nu == other.nu && arrays == other.arrays;
    }
};

SwiData swiDataOf(ZModflowData& model)
{
    SwiData data;
    auto* swi = model.packageSet().packageAs<Swi>(PackageKind::SWI2);
    if (!swi)
        return data;
    swi->LoadSettingsXML();
    data.settings = {double(swi->NSRF), double(swi->ISTRAT),  double(swi->NSOLVER), double(swi->IPRSOL),
                     double(swi->MUTSOL), swi->TOESLOPE,      swi->TIPSLOPE,        swi->ALPHA,
                     swi->BETA,          double(swi->adaptive)};
    data.nu = swi->NU;
    for (int layer = 0; layer < model.grid().GetNumberOfLayers(); ++layer) {
        QStringList names;
        for (int surface = 0; surface < swi->NSRF; ++surface)
            names << Swi::zetaName(surface);
        names << "MDT_Porosity" << Swi::isourceName();
        for (const QString& name : names) {
            QList<double> values;
            ModelDataStore::readDoubleList(model.m_id, "ModelData", name, layer, -1, -1, values);
            data.arrays << values;
        }
    }
    return data;
}

// A zeta file's first record of the label read without the program's readers: the step, the
// period and every value (KSTP, KPER, a 16-character text, NCOL, NROW, NLAY, the values).
struct ZetaRecord {
    int step = 0;
    int period = 0;
    QVector<float> values;
};

ZetaRecord firstZetaRecord(const QString& path, const QByteArray& label)
{
    QFile file(path);
    ZetaRecord found;
    if (!file.open(QIODevice::ReadOnly))
        return found;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    while (!in.atEnd()) {
        qint32 step = 0, period = 0, ncol = 0, nrow = 0, nlay = 0;
        QByteArray text(16, ' ');
        in >> step >> period;
        in.readRawData(text.data(), 16);
        in >> ncol >> nrow >> nlay;
        QVector<float> values(ncol * nrow * nlay);
        for (float& value : values)
            in >> value;
        if (in.status() != QDataStream::Ok)
            break;
        if (text == label)
            return {step, period, values};
    }
    return found;
}

class SeawaterIntrusionFixturesTest : public PackageFixturesTest
{
};

TEST_F(SeawaterIntrusionFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    const QString name = "swi2ex4sww";
    const QString original = folder.filePath("original");
    const QString ours = folder.filePath("ours");
    ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, original));
    ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, ours));
    auto model = importFixtureModel(nameFileIn(original), "m_swi", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* swi = model->packageSet().packageAs<Swi>(PackageKind::SWI2);
    ASSERT_NE(swi, nullptr);
    const SwiData data = swiDataOf(*model);
    // "1 1 0 55 0 0", "1 0 3", "5.000000e-03  5.000000e-03", NU "0 0.025", zeta -10 and -11,
    // SSZ 0.2, ISOURCE -2 with a block of 1.
    EXPECT_EQ(data.settings, (QList<double>{1, 1, 0, 999, 3, 0.005, 0.005, 0.1, 0.1, 0}));
    EXPECT_EQ(data.nu, (QList<double>{0, 0.025}));
    ASSERT_EQ(data.arrays.size(), 6);
    for (const int zeta : {0, 3}) {
        EXPECT_EQ(data.arrays[zeta].count(-10.0), 2040) << zeta;
        EXPECT_EQ(data.arrays[zeta].count(-11.0), 1681) << zeta;
    }
    EXPECT_EQ(data.arrays[1], filled(61 * 61, 0.2));
    EXPECT_EQ(data.arrays[4], filled(61 * 61, 0.2));
    const QList<double> isource = data.arrays[2] + data.arrays[5];
    for (const double zone : {0.0, 1.0, 2.0, -2.0})
        EXPECT_TRUE(isource.contains(zone)) << zone;
    EXPECT_EQ(data.arrays[2].value(0), -2.0);
    EXPECT_EQ(data.arrays[2].value(10 * 61 + 10), 1.0);

    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *swi, "swi2", ours));
    QStringList lines;
    ASSERT_TRUE(readCrLfLines(ours + "/swi2ex4sww.swi", lines));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1], "1 1 0 512 508 0  -- 1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS [OPTIONS]");
    EXPECT_EQ(lines[2], "1 999 3 -- 2a. NSOLVER IPRSOL MUTSOL");
    EXPECT_EQ(lines[3], "0.005 0.005 0.1 0.1 -- 3a. TOESLOPE TIPSLOPE [ALPHA] [BETA]");
    auto again = importFixtureModel(nameFileIn(ours), "again_swi", folder.path());
    ASSERT_TRUE(again);
    // The second layer's zeta lies above the layer (top -30): our file gives it the engine's own
    // start, the cell top.
    SwiData within = data;
    within.arrays[3] = filled(61 * 61, -30);
    EXPECT_TRUE(swiDataOf(*again) == within) << "our file reads back to the original's values";

    // Our file saves the zeta surfaces on the unit the program's name file declares.
    QFile nameFile(nameFileIn(ours));
    ASSERT_TRUE(nameFile.open(QIODevice::Append | QIODevice::Text));
    nameFile.write("\nDATA(BINARY) 512 modflow.swi2zeta\n");
    nameFile.close();
    SubstitutionRuns runs;
    ASSERT_TRUE(runs.add(name, original, ours, "DATA(BINARY)  508 gv_swi.cbc"));
    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();

    const QVector<BudgetEntry> budgets = listingBudgets(ours + "/swi2ex4sww.lst");
    bool tipToe = false;
    for (const BudgetEntry& entry : budgets)
        if (entry.label == "SWI zone 1 step 1 period 1 | CUMULATIVE IN | ZONE CHG TIP/TOE") {
            tipToe = true;
            EXPECT_NEAR(entry.value, 1024.9844, 1e-4);
        }
    EXPECT_TRUE(tipToe) << "the zone budgets are compared";

    // The fixture keeps no binary outputs: its own run gives the heads and the zeta records.
    SubstitutionRuns::removeOutputs(original, "swi2ex4sww.nam");
    const QVector<EngineRun> reference = runMf2005({{original, "swi2ex4sww.nam"}});
    ASSERT_TRUE(reference[0].normalTermination()) << reference[0].output.right(1500).toStdString();
    EXPECT_EQ(compareBinaryOutputs(original + "/swi2ex4sww.hds", ours + "/swi2ex4sww.hds").toStdString(), "");
    ASSERT_GT(QFileInfo(ours + "/modflow.swi2zeta").size(), 0);
    EXPECT_EQ(compareBinaryOutputs(original + "/swi2ex4sww.zta", ours + "/modflow.swi2zeta").toStdString(), "");

    // The surface-1 map of the engine's zeta file, layer by layer, is the record as written.
    const QString zetaFile = model->GetModelFolderPath(true) + model->results().zetaFileName;
    QFile::remove(zetaFile);
    ASSERT_TRUE(QFile::copy(ours + "/modflow.swi2zeta", zetaFile));
    const QString label = ZModflowSWI2Result::surfaceLabel(1);
    const ZetaRecord record = firstZetaRecord(zetaFile, label.toLatin1());
    ASSERT_EQ(record.values.size(), 61 * 61 * 2);
    ZModflowSWI2Contour map(ContourModelParts::of(model.get()), nullptr, label, "Zeta Surface [L] (SWI2)",
                            model->results().resultFiles());
    map.m_currentDateTime = model->grid().discretization->GetTimeStepEndDateTime(record.period - 1, record.step - 1);
    for (int layer : {0, 1}) {
        map.layer = layer;
        QList<double> shown;
        map.GetLayerValues(shown);
        ASSERT_EQ(map.Result2D.size(), 61 * 61) << layer;
        for (int i = 0; i < 61 * 61; ++i)
            ASSERT_EQ(map.Result2D[i], double(record.values[layer * 61 * 61 + i])) << "layer " << layer << ", cell " << i;
    }
}

}  // namespace
