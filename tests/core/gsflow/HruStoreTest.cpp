// The HRU value lists and tables of the project store: blocks of 200,000 entries found by their
// literal names, replaced in one transaction.
#include "core/gsflow/GsflowTestModel.h"
#include "core/model/ModelDataStore.h"

namespace {

GsflowData::ValueList numberedValues(int count, int offset = 0)
{
    GsflowData::ValueList values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(qMakePair(QString::number(i + offset), QVariant(double(i + offset) / 2)));
    return values;
}

class HruStore : public GsflowTestModel
{
protected:
    void SetUp() override { makeModel(2, 2); }
};

TEST_F(HruStore, LongListsAreCutIntoBlocksAndReadBackInOrder)
{
    const GsflowData::ValueList values = numberedValues(200001);
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), values, "MDT_GSFLOW_hru_psta"));
    EXPECT_EQ(storedRowNames("MDT_GSFLOW_HRU_PSTA"),
              (QStringList{"MDT_GSFLOW_HRU_PSTA_BIN_0", "MDT_GSFLOW_HRU_PSTA_BIN_1"}));

    for (const QString& name : {QStringLiteral("MDT_GSFLOW_hru_psta"), QStringLiteral("mdt_gsflow_hru_psta")}) {
        GsflowData::ValueList back{{"stale", 1}};
        ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), back, name)) << name.toStdString();
        ASSERT_EQ(back.size(), values.size());
        EXPECT_EQ(back.first(), values.first());
        EXPECT_EQ(back.at(199999), values.at(199999));
        EXPECT_EQ(back.last(), values.last());
    }

    // A short list over the long one leaves no block of it behind.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), numberedValues(3, 7), "MDT_GSFLOW_hru_psta"));
    EXPECT_EQ(storedRowNames("MDT_GSFLOW_HRU_PSTA"), QStringList{"MDT_GSFLOW_HRU_PSTA_BIN_0"});
    GsflowData::ValueList back;
    ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), back, "MDT_GSFLOW_hru_psta"));
    EXPECT_EQ(back, numberedValues(3, 7));

    // An empty list leaves no rows, and reading it gives false and nothing.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {}, "MDT_GSFLOW_hru_psta"));
    EXPECT_TRUE(storedRowNames("MDT_GSFLOW_HRU_PSTA").isEmpty());
    back = numberedValues(2);
    EXPECT_FALSE(GsflowData::getHRUValuesFromDB(hruOf(*model), back, "MDT_GSFLOW_hru_psta"));
    EXPECT_TRUE(back.isEmpty());
}

TEST_F(HruStore, TableRowsKeepTheirOwnLengths)
{
    const GsflowData::TableRows rows{{"101", {1, 2.5, "text"}}, {"102", {4}}, {"103", {}}};
    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), rows, "MDT_GSFLOW_psta_mon"));
    GsflowData::TableRows back;
    ASSERT_TRUE(GsflowData::getHRUTableFromDB(hruOf(*model), back, "MDT_GSFLOW_psta_mon"));
    EXPECT_EQ(back, rows);
    EXPECT_FALSE(GsflowData::getHRUTableFromDB(hruOf(*model), back, "MDT_GSFLOW_psta_nuse"));
}

// Names are literal: "_" of one list does not match another letter, a block name must end in
// digits, and the rows of other models are never touched.
TEST_F(HruStore, OnlyTheListsOwnBlocksMatch)
{
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), numberedValues(2), "T_1"));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), numberedValues(3, 10), "TX1"));
    ASSERT_TRUE(ModelDataStore::writeByteArray(model->m_id, "ModelData", "T_1_BIN_0_OLD", -1, -1, -1, "x"));
    ASSERT_TRUE(ModelDataStore::writeByteArray("other model", "ModelData", "T_1_BIN_1", -1, -1, -1, "x"));

    GsflowData::ValueList back;
    ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), back, "T_1"));
    EXPECT_EQ(back, numberedValues(2));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {}, "T_1"));
    EXPECT_EQ(storedRowNames("T"), (QStringList{"TX1_BIN_0", "T_1_BIN_0_OLD"}));
    QByteArray otherModels;
    EXPECT_TRUE(ModelDataStore::readByteArray("other model", "ModelData", "T_1_BIN_1", -1, -1, -1, otherModels));
}

// A store that refuses a block leaves the list as it was and says so.
TEST_F(HruStore, ARefusedBlockRollsTheWholeSaveBack)
{
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), numberedValues(200001), "MDT_GSFLOW_hru_tsta"));
    refuseRowsNamed("MDT_GSFLOW_HRU_TSTA_BIN_1");
    EXPECT_FALSE(GsflowData::saveHRUValuesToDB(hruOf(*model), numberedValues(200002, 5), "MDT_GSFLOW_hru_tsta"));
    GsflowData::ValueList back;
    ASSERT_TRUE(GsflowData::getHRUValuesFromDB(hruOf(*model), back, "MDT_GSFLOW_hru_tsta"));
    EXPECT_EQ(back, numberedValues(200001));
}

}  // namespace
