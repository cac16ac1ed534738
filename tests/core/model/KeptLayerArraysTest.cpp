// Kept layer arrays follow their stored rows: a refresh without any write in between keeps what
// it has; every write, and a transaction rolled back, is seen by the next refresh.
#include "core/model/ModelTestProject.h"
#include "core/model/KeptLayerArrays.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

namespace {

class KeptLayerArraysTest : public ::testing::Test, protected ModelTestProject
{
protected:
    static constexpr int kCount = 4;

    void store(int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeConstantList("kept", "ModelData", "MDT_IBOUND", layer, -1, -1, kCount, value));
    }
    double first(int layer)
    {
        EXPECT_TRUE(arrays.refresh("kept", {"MDT_IBOUND"}, 0, 1, kCount));
        const auto values = arrays.values("MDT_IBOUND", layer);
        return values ? values->front() : -1.0;
    }

    KeptLayerArrays arrays{1000};
};

TEST_F(KeptLayerArraysTest, RefreshesSeeEveryWriteAndRollback)
{
    store(0, 1.0);
    store(1, 2.0);
    EXPECT_EQ(first(0), 1.0);
    EXPECT_EQ(first(1), 2.0);  // asked again unchanged: the kept values

    store(1, 3.0);
    EXPECT_EQ(first(1), 3.0);
    {
        ZDatabase::Batch batch(projectPath);
        ASSERT_TRUE(batch.isOpen());
        store(0, 5.0);
        EXPECT_EQ(first(0), 5.0);  // the batch's own connection sees its write
    }
    EXPECT_EQ(first(0), 1.0);  // rolled back
    ASSERT_TRUE(ModelDataStore::deleteModelData("kept", "ModelData", "MDT_IBOUND", 1, -1, -1));
    EXPECT_EQ(first(1), -1.0);
}

}  // namespace
