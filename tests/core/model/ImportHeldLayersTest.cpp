#include "core/model/ModelTestProject.h"
#include "core/model/ImportHeldLayers.h"
#include "core/model/ModelDataStore.h"

#include <gtest/gtest.h>

namespace {

const QString kModel = QStringLiteral("project_1");
const QString kIbound = QStringLiteral("MDT_IBOUND");
const QString kTop = QStringLiteral("MDT_CellTop");

}  // namespace

class ImportHeldLayersTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(kModel, QStringLiteral("ModelData"), kIbound, 0, -1, -1, {1, 0, -1}));
        ASSERT_TRUE(ModelDataStore::writeDoubleList(kModel, QStringLiteral("ModelData"), kIbound, 1, -1, -1, {1, 1, 1}));
    }

    QList<double> read(const ImportHeldLayers& held, const QString& name, int layer)
    {
        QList<double> values{-999};
        if (!held.read(kModel, name, layer, values))
            return {};
        return values;
    }
};

// A held layer reads as held (here other values than its row's, to tell them apart), the same
// name's other layers and other names from their rows, and nothing where neither has them; once
// released, every layer from its row.
TEST_F(ImportHeldLayersTest, HeldLayersReadAsHeldTheOthersFromTheirRows)
{
    ImportHeldLayers held;
    held.hold(kIbound, 0, {1, 0, 5});
    held.hold(kTop, 0, {100, 90, 80});
    EXPECT_EQ(read(held, kIbound, 0), QList<double>({1, 0, 5}));
    EXPECT_EQ(read(held, kIbound, 1), QList<double>({1, 1, 1}));
    EXPECT_EQ(read(held, kTop, 0), QList<double>({100, 90, 80}));
    EXPECT_EQ(read(held, kTop, 1), QList<double>());
    EXPECT_EQ(read(held, QStringLiteral("MDT_HK"), 0), QList<double>());
    held.release();
    EXPECT_FALSE(held.holds(kIbound, 0));
    EXPECT_EQ(read(held, kIbound, 0), QList<double>({1, 0, -1}));
    EXPECT_EQ(read(held, kTop, 0), QList<double>());
}

// Past the most values held a layer is read from its row: one that would pass it is not held,
// and one held before and stored again past it no longer reads as its older values; a layer held
// again replaces its values in the count.
TEST_F(ImportHeldLayersTest, PastTheMostValuesLayersAreReadFromTheirRows)
{
    ImportHeldLayers held(5);
    held.hold(kIbound, 0, {1, 0, 5});
    held.hold(kIbound, 0, {1, 2, 3});  // the same three values' room
    EXPECT_EQ(read(held, kIbound, 0), QList<double>({1, 2, 3}));
    held.hold(kTop, 0, {100, 90, 80});
    EXPECT_FALSE(held.holds(kTop, 0));
    held.hold(kIbound, 1, {7, 7});
    EXPECT_EQ(read(held, kIbound, 1), QList<double>({7, 7}));
    held.hold(kIbound, 0, {1, 2, 3, 4});
    EXPECT_FALSE(held.holds(kIbound, 0));
    EXPECT_EQ(read(held, kIbound, 0), QList<double>({1, 0, -1}));
    held.hold(kTop, 0, {100, 90, 80});  // the room the layer left
    EXPECT_EQ(read(held, kTop, 0), QList<double>({100, 90, 80}));
}
