/*
 * Builds the list of PEST parameters of an array from two stored arrays of equal size, one with a
 * parameter number per cell and one with the values. Each number in use gives one entry of prefix,
 * number and mean value, such as HK_3@3. The fixture makes a new model and package for each test,
 * and the arrays reach the package only through the data store, so they must be stored before the
 * call.
 */
#include "core/model/LeastPackage.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PestArrayParametersTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>();
        // The id is part of the address under which `store` writes, so it is set before any array
        // is stored.
        model->m_id = "project_1";
        model->setProjectFolder(folder.path());
        package = new LeastPackage(model->packageParts(), PackageKind::LPF, "LPF");
    }

    void store(const QString& name, int layer, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", name, layer, period, -1, values));
    }

    std::unique_ptr<ZModflowData> model;
    LeastPackage* package = nullptr;
};

TEST_F(PestArrayParametersTest, MeansPerParameterNumberInAscendingOrder)
{
    struct Case
    {
        const char* what;
        QList<double> numbers;
        QList<double> values;
        QStringList expected;
    };
    // In the first case cells 0 and 2 share number 3, giving (2 + 4) / 2 = 3, and number 1 has the
    // single value 5. Zero means no parameter, 2.7 counts as 2, and numbers below 1 or above 9999
    // are passed over.
    const QList<Case> cases = {
        {"two parameters", {3, 1, 3}, {2, 5, 4}, {"HK_1@5", "HK_3@3"}},
        {"all zero", {0, 0, 0}, {2, 5, 4}, {}},
        {"fractions truncate", {2.7, 2, 0}, {1, 2, 3}, {"HK_2@1.5"}},
        {"sum rounding hidden", {4, 4, 0}, {0.1, 0.2, 9}, {"HK_4@0.15"}},
        {"numbers outside the range", {-1, 10000, 9999}, {1, 2, 3}, {"HK_9999@3"}},
        {"small and large means", {1, 2, 2}, {1e-5, 1e20, 1e20}, {"HK_1@1E-05", "HK_2@1E+20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the arrays of the one before under the same names.
        store("MDT_HK_PN", 0, -1, c.numbers);
        store("MDT_HK", 0, -1, c.values);
        EXPECT_EQ(package->GetArrayPestParameters("MDT_HK", "MDT_HK_PN", "HK", 0, -1, 3), c.expected);
    }
}

TEST_F(PestArrayParametersTest, MissingArraysOrOtherSizesGiveNothing)
{
    // Only the numbers are stored so far, and without values no mean can be made.
    store("MDT_RECH_PN", -1, 2, {1, 1, 2});
    EXPECT_TRUE(package->GetArrayPestParameters("MDT_RECH", "MDT_RECH_PN", "RCH", -1, 2, 3).isEmpty());
    store("MDT_RECH", -1, 2, {1, 2, 3});
    EXPECT_EQ(package->GetArrayPestParameters("MDT_RECH", "MDT_RECH_PN", "RCH", -1, 2, 3),
              (QStringList{"RCH_1@1.5", "RCH_2@3"}));
    // Both arrays have three cells, so a count of 4 fits neither; the next call asks for a period
    // with nothing stored.
    EXPECT_TRUE(package->GetArrayPestParameters("MDT_RECH", "MDT_RECH_PN", "RCH", -1, 2, 4).isEmpty());
    EXPECT_TRUE(package->GetArrayPestParameters("MDT_RECH", "MDT_RECH_PN", "RCH", -1, 3, 3).isEmpty());
    // Now the values are one short of the numbers, and the result is empty, not a mean of the
    // cells that match.
    store("MDT_RECH", -1, 2, {1, 2});
    EXPECT_TRUE(package->GetArrayPestParameters("MDT_RECH", "MDT_RECH_PN", "RCH", -1, 2, 3).isEmpty());
}

}  // namespace
