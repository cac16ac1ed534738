/*
 * Stores number lists, raw bytes and shapes in the ModelData table of a temporary project file and
 * reads them back. The fixture points the ZObjectData environment at that file, through which the
 * store functions find it without being given a path, and puts the former environment back
 * afterwards. The tests settle what makes a key, what a failed read leaves in its output and which
 * table names are accepted.
 */
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class ModelDataRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("rows.gvproj");
        // The environment is shared state, and the lambda below holds this fixture's address.
        // TearDown must therefore restore the old one before the fixture is gone.
        previous = ZObjectData::environment();
        ZObjectData::Environment env;
        env.projectPath = [this] { return path; };
        ZObjectData::setEnvironment(env);
        { ZDatabase create(path); }
    }
    void TearDown() override { ZObjectData::setEnvironment(previous); }

    int rowCount() { return ZDatabase(path).selectString("SELECT COUNT(*) FROM ModelData").toInt(); }

    QTemporaryDir folder;
    QString path;
    ZObjectData::Environment previous;
};

TEST_F(ModelDataRows, NamesMatchInAnyCaseAndOneRowPerKey)
{
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellTop", 2, -1, -1, {1.0, 2.0}));
    // The same key in other letter case, so this replaces the first list instead of adding a row.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "mdt_celltop", 2, -1, -1, {3.0}));
    QList<double> values;
    ASSERT_TRUE(ModelDataStore::readDoubleList("m1", "ModelData", "MDT_CELLTOP", 2, -1, -1, values));
    EXPECT_EQ(values, QList<double>{3.0});
    EXPECT_EQ(rowCount(), 1);
    EXPECT_FALSE(ModelDataStore::readDoubleList("m1", "ModelData", "MDT_CellTop", 1, -1, -1, values));
    // A failed read empties the output, which still held 3.0 from the read before.
    EXPECT_TRUE(values.isEmpty());
    EXPECT_FALSE(ModelDataStore::readDoubleList("m2", "ModelData", "MDT_CellTop", 2, -1, -1, values));
}

TEST_F(ModelDataRows, ListThatEndsEarlyReadsEmptyButPresent)
{
    QByteArray bytes = ModelDataStore::encodeDoubleList({1.0, 2.0, 3.0});
    // Cuts into the last number, so the bytes no longer hold the three values in full.
    bytes.chop(4);
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "ColumnWidth", bytes));
    QList<double> values{9.0};
    // True means that the row exists, not that its list could be decoded. The 9.0 put in before
    // must be gone as well.
    EXPECT_TRUE(ModelDataStore::readDoubleList("m1", "ModelData", "ColumnWidth", -1, -1, -1, values));
    EXPECT_TRUE(values.isEmpty());
}

TEST_F(ModelDataRows, OnlyTheArrayTablesAreAddressed)
{
    // A table name cannot be bound as an SQL parameter, so an unknown one has to be refused before
    // any statement is built from it.
    const QString hostile = "ModelData; DROP TABLE Objects; --";
    EXPECT_FALSE(ModelDataStore::writeByteArrayGlobal("m1", hostile, "X", "data"));
    QByteArray out;
    EXPECT_FALSE(ModelDataStore::readByteArrayGlobal("m1", hostile, "X", out));
    EXPECT_TRUE(ZDatabase(path).tableExists("Objects"));
    EXPECT_EQ(rowCount(), 0);
    // Quotes in names and ids are values, not SQL.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m'1", "ModelData", "a' OR '1'='1", "data"));
    // Were the quote to end the string, the OR condition would match the stored row and this read
    // would succeed.
    EXPECT_FALSE(ModelDataStore::readByteArrayGlobal("m'1", "ModelData", "b' OR '1'='1", out));
    EXPECT_TRUE(ModelDataStore::readByteArrayGlobal("m'1", "ModelData", "A' OR '1'='1", out));
    EXPECT_EQ(out, QByteArray("data"));
}

TEST_F(ModelDataRows, ShapesOfOneLayerAndPeriodRoundTripAndStayApart)
{
    QList<ZPolygon2D> polygons{ZPolygon2D(QRectF(0, 0, 10, 10), 5.0, 1), ZPolygon2D(QRectF(20, 0, 5, 5), 7.0, 1)};
    ASSERT_TRUE(ZModflowUtility::savePolygonsToDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 2, 0, -1, polygons));
    ASSERT_TRUE(ZModflowUtility::savePolylinesToDBXML("m1", "ModelData", "MDT_HK_polylinesXML", 2, 0, -1,
                                                      {ZBaseline2D(1)}));

    // Starts with one polygon, so a size of 2 below shows that reading replaces the list and does
    // not append to it.
    QList<ZPolygon2D> read{ZPolygon2D()};
    ASSERT_TRUE(ZModflowUtility::getPolygonsFromDBXML("m1", "ModelData", "MDT_HK_POLYGONSXML", 2, 0, -1, read));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[1].m_id, polygons[1].m_id);
    EXPECT_EQ(read[1].points, polygons[1].points);
    EXPECT_FALSE(ZModflowUtility::getPolygonsFromDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 1, 0, -1, read));
    EXPECT_TRUE(read.isEmpty());

    QList<ZBaseline2D> lines;
    // The last argument decides nValues of the lines read, here 3 for a line that was created with
    // 1.
    ASSERT_TRUE(ZModflowUtility::getPolylinesFromDBXML("m1", "ModelData", "MDT_HK_polylinesXML", 2, 0, -1, lines, 3));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].nValues, 3);
}

}  // namespace
