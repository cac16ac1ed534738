// Recharge made of array parameters that meet in cells: MODFLOW-2005 adds them in the order the
// stress period names them, each sum rounded to single precision. The fixture twrip_rchsum names
// its four parameters out of their order of definition, so that in 86 cells the other order gives
// another float; its budget file holds the engine's recharge of every cell.
#include "core/model/ModelDataStore.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class RechargeParameterOrderTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

// The values of the budget file's first record: MODFLOW-2005 writes its binary files as streams,
// the record's KSTP, KPER, TEXT, NCOL, NROW and NLAY (36 bytes), then its array.
QVector<float> firstBudgetArray(const QByteArray& file, int cells)
{
    const int header = 36;
    if (file.size() < header + cells * 4)
        return {};
    QVector<float> values(cells);
    std::memcpy(values.data(), file.constData() + header, size_t(cells) * 4);
    return values;
}

TEST_F(RechargeParameterOrderTest, ParametersAreSummedInTheOrderThePeriodNamesThem)
{
    const QString copy = folder.filePath("twrip_rchsum");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/twrip_rchsum", copy));
    auto model = importRegisteredModel(copy + "/twrip_rchsum.nam", "twrip_rchsum", folder.path());
    ASSERT_TRUE(model);
    QList<double> recharge;
    ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_RCH_RECH", -1, 0, -1, recharge));
    const int cells = 15 * 15;
    ASSERT_EQ(recharge.size(), cells);
    // The engine's flow of each cell of layer 1: its recharge times the cell's area (5000 x 5000),
    // in single precision.
    const QVector<float> engine =
        firstBudgetArray(testsupport::readWholeFile(copy + "/twrip_rchsum.cbc"), cells);
    ASSERT_EQ(engine.size(), cells);
    // The engine's budget gives no recharge to the constant heads of column 1.
    int differing = 0, constantHeads = 0;
    for (int cell = 0; cell < cells; ++cell) {
        if (cell % 15 == 0) {
            constantHeads += engine.at(cell) == 0.0f;
            continue;
        }
        const float flow = float(recharge.at(cell)) * 5000.0f * 5000.0f;
        if (flow != engine.at(cell))
            ++differing;
    }
    EXPECT_EQ(constantHeads, 15);
    EXPECT_EQ(differing, 0) << "cells whose recharge is not the engine's";
}

}  // namespace
