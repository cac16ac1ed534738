#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PestParameterNames.h"
#include "core/model/StoredRowsKept.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"

#include "core/values/XDataStream.h"
#include "core/formats/StoredArrayValues.h"
#include "core/sqlite/CppSQLite3DB.h"
#include "core/sqlite/CppSQLite3Statement.h"

#include "support/MemoryCappedChild.h"
#include "support/PestParameters.h"
#include <gtest/gtest.h>

#include <QDataStream>
#include <QTemporaryDir>

#include <zlib.h>

#include <cmath>

#include <cstring>
#include <limits>
#include <vector>

namespace {

const QString kTable = "ModelData";

class ModelDataAccess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("access.gvproj");
        { ZDatabase create(path); }
        previous = ZObjectData::environment();
        ZObjectData::Environment env;
        env.projectPath = [this] { return path; };
        ZObjectData::setEnvironment(env);
    }
    void TearDown() override { ZObjectData::setEnvironment(previous); }

    void store(const QString& name, int layer, int period, int species, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", kTable, name, layer, period, species, values));
    }
    QList<double> stored(const QString& name, int layer, int period = -1)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", kTable, name, layer, period, -1, values);
        return values;
    }
    int rows() { return ZDatabase(path).selectString("SELECT COUNT(*) FROM ModelData").toInt(); }

    // A row written behind the program's back, its list compressed at the given zlib level in the
    // project file's framing: level 6 is how every earlier version stored every row.
    void storeAtLevel(const QString& key, const QString& name, int layer, const QList<double>& values, int level)
    {
        const QByteArray list = ModelDataStore::encodeDoubleList(values);
        uLongf bound = compressBound(uLong(list.size()));
        QByteArray blob(int(4 + bound), '\0');
        for (int b = 0; b < 4; ++b)
            blob[b] = char(quint32(list.size()) >> (24 - 8 * b));
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(blob.data()) + 4, &bound,
                            reinterpret_cast<const Bytef*>(list.constData()), uLong(list.size()), level),
                  Z_OK);
        blob.resize(int(4 + bound));
        CppSQLite3DB db;
        db.open(path.toUtf8().constData());
        CppSQLite3Statement insert = db.prepareStatement("INSERT INTO ModelData VALUES(?,'m1','ByteArray',?,-1,?,-1,?)");
        insert.bindText(1, key.toUtf8().constData());
        insert.bindText(2, name.toUtf8().constData());
        insert.bindInt(3, layer);
        insert.bindBlob(4, blob.constData(), blob.size());
        insert.exec();
        insert.finish();
    }
    // The row's stored blob as it lies in the file.
    QByteArray storedBlob(const QString& name, int layer)
    {
        QByteArray blob;
        ModelDataStore::visitStoredBytes("m1", kTable, name, layer, -1, -1, [&](const unsigned char* bytes, int length) {
            blob = QByteArray(reinterpret_cast<const char*>(bytes), length);
        });
        return blob;
    }

    QTemporaryDir folder;
    QString path;
    ZObjectData::Environment previous;
};

}  // namespace

TEST_F(ModelDataAccess, CountingTreatsNegativeIndexesAsAnyAndTheNameAsItIs)
{
    store("MDT_HK", 0, -1, -1, {1});
    store("MDT_HK", 2, -1, -1, {1});
    store("MDT_HK_polygonsXML", 2, 3, -1, {1});
    store("MDTXHK", 1, -1, -1, {1});
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT_HK", -1, -1, -1), 2);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT_HK", 2, -1, -1), 1);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT_HK", -1, 0, -1), 0);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "mdt_hk_polygonsxml", 2, 3, -1), 1);  // any letter case
    // "_" and "%" are no wildcards: each stands for itself.
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT_HK%", 2, 3, -1), 0);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT_H_", -1, -1, -1), 0);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDTXHK", -1, -1, -1), 1);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT?HK", -1, -1, -1), 0);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT_HK", 2, 3, -1, ModelDataStore::NameMatch::Prefix), 1);
    EXPECT_EQ(ModelDataStore::countModelData("m1", "MDT_H", -1, -1, -1, ModelDataStore::NameMatch::Prefix), 3);
    EXPECT_TRUE(ModelDataStore::modelDataExistsById("m1", "mdt_hk", -1, -1, -1));
    EXPECT_FALSE(ModelDataStore::modelDataExistsById("m2", "MDT_HK", -1, -1, -1));

    ZModflowData model;
    model.m_id = "m1";
    EXPECT_TRUE(ModelDataStore::modelDataExists(&model, "MDT_HK", -1, -1, -1));
    QByteArray global;
    EXPECT_FALSE(ModelDataStore::readByteArrayGlobal("m1", kTable, "MDT_HK", global));
    EXPECT_FALSE(ModelDataStore::modelDataExists(nullptr, "MDT_HK", -1, -1, -1));
}

TEST_F(ModelDataAccess, SingleValuesAndTheLastPeriodWithData)
{
    store("MDT_RCH", -1, 0, -1, {1, 2, 3});
    store("MDT_RCH", -1, 3, -1, {4});
    store("MDT_RCH", -1, 7, -1, {5});
    EXPECT_EQ(ModelDataStore::getLastPeriodWithData("m1", kTable, "MDT_RCH", -1, 5, -1), 3);
    EXPECT_EQ(ModelDataStore::getLastPeriodWithData("m1", kTable, "MDT_RCH", -1, 9, -1), 7);
    EXPECT_EQ(ModelDataStore::getLastPeriodWithData("m1", kTable, "MDT_RCH", 0, 5, -1), -1);
    EXPECT_EQ(ModelDataStore::getLastPeriodWithData("m1", kTable, "MDT_EVT", -1, 5, -1), -1);

    EXPECT_EQ(ModelDataStore::readDoubleValue("m1", kTable, "MDT_RCH", 2, -1, 0, -1, -7.0), 3.0);
    EXPECT_EQ(ModelDataStore::readDoubleValue("m1", kTable, "MDT_RCH", 3, -1, 0, -1, -7.0), -7.0);
    EXPECT_EQ(ModelDataStore::readDoubleValue("m1", kTable, "MDT_RCH", 0, -1, 1, -1, -7.0), -7.0);

    EXPECT_TRUE(ModelDataStore::updateDoubleValue("m1", kTable, "MDT_RCH", 1, -1, 0, -1, 20.0));
    EXPECT_EQ(stored("MDT_RCH", -1, 0), (QList<double>{1, 20, 3}));
    EXPECT_FALSE(ModelDataStore::updateDoubleValue("m1", kTable, "MDT_RCH", 3, -1, 0, -1, 20.0));
    EXPECT_FALSE(ModelDataStore::updateDoubleValue("m1", kTable, "MDT_RCH", 0, -1, 1, -1, 20.0));
    EXPECT_EQ(rows(), 3);
}

TEST_F(ModelDataAccess, ListsOfEveryKindRoundTrip)
{
    ASSERT_TRUE(ModelDataStore::writeIntegerList("m1", kTable, "Zones", -1, -1, -1, {3, -1, 7}));
    QList<int> zones;
    ASSERT_TRUE(ModelDataStore::readIntegerListGlobal("m1", kTable, "zones", zones));
    EXPECT_EQ(zones, (QList<int>{3, -1, 7}));

    ASSERT_TRUE(ModelDataStore::writeConstantList("m1", kTable, "Flat", 1, -1, -1, 3, 2.5));
    EXPECT_EQ(stored("Flat", 1), (QList<double>{2.5, 2.5, 2.5}));
    // A constant list's stored bytes are those of the list of its values, whatever the value.
    const std::pair<int, double> constants[] = {{0, 1.0}, {1, -0.0}, {1001, std::numeric_limits<double>::quiet_NaN()}};
    for (const auto& [count, value] : constants) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(ModelDataStore::writeConstantList("m1", kTable, "Flat", 2, -1, -1, count, value));
        QByteArray bytes;
        ASSERT_TRUE(ModelDataStore::readByteArray("m1", kTable, "Flat", 2, -1, -1, bytes));
        QList<double> values;
        for (int i = 0; i < count; ++i)
            values.append(value);
        EXPECT_EQ(bytes, ModelDataStore::encodeDoubleList(values));
    }
    const double raw[] = {1, 2, 3, 4};
    ASSERT_TRUE(ModelDataStore::writeDoubleArray("m1", kTable, "Raw", 0, -1, -1, 2, raw));
    EXPECT_EQ(stored("Raw", 0), (QList<double>{1, 2}));
    ASSERT_TRUE(ModelDataStore::writeDoubleListGlobal("m1", kTable, "Global", {9}));
    QList<double> global;
    ASSERT_TRUE(ModelDataStore::readDoubleListGlobal("m1", kTable, "Global", global));
    EXPECT_EQ(global, QList<double>{9});
}

namespace {

// A list as Qt's own data stream of the stored format writes it, as older versions stored every list.
template <class T>
QByteArray dataStreamBytes(const QList<T>& values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(XDataStream::FormatVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    stream << values;
    return bytes;
}

// A list read value by value through the checked stream, as older versions read every list.
template <class T>
QList<T> dataStreamValues(const QByteArray& bytes)
{
    XDataStream stream(bytes);
    QList<T> values;
    stream >> values;
    return values;
}

// The values' bit patterns, so that NaNs and the zeros' signs compare too.
template <class T>
std::vector<quint64> bitsOf(const QList<T>& values)
{
    std::vector<quint64> bits;
    for (const T& v : values) {
        quint64 word = 0;
        std::memcpy(&word, &v, sizeof v);
        bits.push_back(word);
    }
    return bits;
}

double fromBits(quint64 bits)
{
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Words whose every byte varies (a fixed linear congruential sequence).
std::vector<quint64> mixedWords(int count)
{
    std::vector<quint64> words;
    quint64 x = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < count; ++i) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        words.push_back(x);
    }
    return words;
}

QList<double> mixedDoubles(int count)
{
    QList<double> values;
    for (quint64 word : mixedWords(count))
        values << fromBits(word);
    return values;
}

QList<int> mixedIntegers(int count)
{
    QList<int> values;
    for (quint64 word : mixedWords(count))
        values << int(quint32(word >> 17));
    return values;
}

}  // namespace

TEST(StoredListForm, ListsAreStoredAsTheDataStreamStoresThemAndReadBackBitForBit)
{
    using limits = std::numeric_limits<double>;
    const QList<QList<double>> doubleCases = {
        {},
        {limits::quiet_NaN()},
        {fromBits(0x7ff0000000000001ull), fromBits(0xfff8000000000123ull)},  // signalling, negative with payload
        {limits::infinity(), -limits::infinity()},
        {limits::denorm_min(), -limits::denorm_min(), fromBits(0x000fffffffffffffull)},
        {-0.0, 0.0},
        {limits::max(), limits::lowest(), limits::min(), limits::epsilon(), 1e300, -1e-300, -999999999.0},
        mixedDoubles(3),
        mixedDoubles(7),
        mixedDoubles(1001),
        mixedDoubles(2048),
        mixedDoubles(2049),
        mixedDoubles(6147),
    };
    for (const QList<double>& values : doubleCases) {
        SCOPED_TRACE(values.size());
        const QByteArray bytes = ModelDataStore::encodeDoubleList(values);
        EXPECT_EQ(bytes, dataStreamBytes(values));
        EXPECT_EQ(bitsOf(ModelDataStore::decodeDoubleList(bytes)), bitsOf(values));
        EXPECT_EQ(bitsOf(dataStreamValues<double>(bytes)), bitsOf(values));
    }

    const QList<QList<int>> integerCases = {
        {},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0, 1},
        mixedIntegers(5),
        mixedIntegers(1001),
        mixedIntegers(4099),
    };
    for (const QList<int>& values : integerCases) {
        SCOPED_TRACE(values.size());
        const QByteArray bytes = ModelDataStore::encodeIntegerList(values);
        EXPECT_EQ(bytes, dataStreamBytes(values));
        EXPECT_EQ(ModelDataStore::decodeIntegerList(bytes), values);
        EXPECT_EQ(dataStreamValues<int>(bytes), values);
    }
}

TEST(StoredListForm, DamagedListsReadAsTheDataStreamReadsThem)
{
    const QByteArray doubles = ModelDataStore::encodeDoubleList({1.5, -2.0, 3.25});
    const QByteArray integers = ModelDataStore::encodeIntegerList({4, -5, 6});
    QByteArray overclaimed = doubles;
    overclaimed[0] = 0x7f;  // billions of values claimed
    QByteArray underclaimed = doubles;
    underclaimed[3] = 2;  // the last value is left over
    QByteArray longUnderclaimed = ModelDataStore::encodeDoubleList(mixedDoubles(5000));
    longUnderclaimed[2] = 0x10;  // 4,232 of the 5,000 values
    longUnderclaimed[3] = char(0x88);
    const QList<QByteArray> damaged = {
        {},
        doubles.left(3),           // not even a count
        doubles.left(4),           // a count without its values
        doubles.chopped(1),        // the last value cut short
        doubles.chopped(8),        // the last value missing
        overclaimed,
        underclaimed,
        longUnderclaimed,
        longUnderclaimed.left(4 + 8 * 4231),
        doubles + QByteArray(5, 'x'),  // bytes after the list
        integers.chopped(2),
        integers + QByteArray(3, 'y'),
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(bitsOf(ModelDataStore::decodeDoubleList(bytes)), bitsOf(dataStreamValues<double>(bytes)));
        EXPECT_EQ(ModelDataStore::decodeIntegerList(bytes), dataStreamValues<int>(bytes));
    }
    EXPECT_EQ(ModelDataStore::decodeDoubleList(underclaimed), (QList<double>{1.5, -2.0}));
    EXPECT_TRUE(ModelDataStore::decodeDoubleList(doubles.chopped(1)).isEmpty());
    EXPECT_EQ(bitsOf(ModelDataStore::decodeDoubleList(longUnderclaimed)), bitsOf(mixedDoubles(5000).mid(0, 4232)));
}

TEST_F(ModelDataAccess, SectionsReadDefaultsForMissingLayersAndWriteListedLayersOnce)
{
    // Two columns, two rows, three layers; layer 1 has no array.
    store("MDT_HK", 0, -1, -1, {1, 2, 3, 4});
    store("MDT_HK", 2, -1, -1, {21, 22, 23, 24});
    QList<double> section;
    EXPECT_FALSE(ModelDataStore::readRowSection("m1", kTable, "MDT_HK", 3, 2, 1, -1, -1, section, -5));
    EXPECT_EQ(section, (QList<double>{3, 4, -5, -5, 23, 24}));
    EXPECT_FALSE(ModelDataStore::readColumnSection("m1", kTable, "MDT_HK", 3, 2, 2, 0, -1, -1, section, -5));
    EXPECT_EQ(section, (QList<double>{1, 3, -5, -5, 21, 23}));
    EXPECT_FALSE(ModelDataStore::readRowSection("m1", kTable, "MDT_HK", 3, 2, 0, 4, -1, section, 0));
    EXPECT_EQ(section, QVector<double>(6, 0.0).toList());

    EXPECT_TRUE(ModelDataStore::writeRowSection("m1", kTable, "MDT_HK", 3, 2, 0, -1, -1, {10, 11, 0, 0, 30, 31},
                                                 {2, 2, 0}));
    EXPECT_EQ(stored("MDT_HK", 0), (QList<double>{10, 11, 3, 4}));
    EXPECT_EQ(stored("MDT_HK", 2), (QList<double>{30, 31, 23, 24}));
    // A listed layer without an array fails the write.
    EXPECT_FALSE(ModelDataStore::writeRowSection("m1", kTable, "MDT_HK", 3, 2, 0, -1, -1, {0, 0, 0, 0, 0, 0}, {1}));

    EXPECT_TRUE(ModelDataStore::writeColumnSection("m1", kTable, "MDT_HK", 3, 2, 2, 1, -1, -1,
                                                    {50, 51, 0, 0, 70, 71}, {0}));
    EXPECT_EQ(stored("MDT_HK", 0), (QList<double>{10, 50, 3, 51}));
    EXPECT_FALSE(ModelDataStore::writeColumnSection("m1", kTable, "MDT_HK", 3, 2, 2, 1, -1, -1, {1, 2}, {0}));
    EXPECT_FALSE(ModelDataStore::writeColumnSection("m1", kTable, "MDT_HK", 3, 2, 2, 1, -1, -1,
                                                     {0, 0, 0, 0, 0, 0}, {3}));
}

TEST_F(ModelDataAccess, RowSectionsGiveWhatAWholeDecodeOfEachLayerGives)
{
    // Three layers of 100 columns and 60 rows for period 2 and species 1, other values with no
    // period: the section reads the rows of its period and species.
    constexpr int columns = 100, rows = 60, layers = 3;
    for (int layer = 0; layer < layers; ++layer) {
        QList<double> values, others;
        for (int i = 0; i < columns * rows; ++i) {
            values << layer * 1e6 + i + 0.25;
            others << -1.0;
        }
        store("MDT_HK", layer, 2, 1, values);
        store("MDT_HK", layer, -1, -1, others);
    }
    auto wholeDecode = [&](int row, int period, int species) {
        QList<double> section;
        for (int layer = 0; layer < layers; ++layer) {
            QList<double> values;
            const bool read = ModelDataStore::readDoubleList("m1", kTable, "MDT_HK", layer, period, species, values)
                              && values.size() >= (row + 1) * columns;
            for (int c = 0; c < columns; ++c)
                section << (read ? values.at(row * columns + c) : -5.0);
        }
        return section;
    };
    for (int row : {0, 37, rows - 1}) {
        QList<double> section;
        EXPECT_TRUE(ModelDataStore::readRowSection("m1", kTable, "MDT_HK", layers, columns, row, 2, 1, section, -5));
        EXPECT_EQ(section, wholeDecode(row, 2, 1)) << "row " << row;
        EXPECT_EQ(section.at(columns + 3), 1e6 + row * columns + 3 + 0.25);
    }

    // Damage past the row (the stream's checksum) fails a whole decode of the layer, but not the
    // section, which inflates each list only as far as its row; a list cut short before the row
    // fails its layer. The other layers still read.
    const QList<double> sound = wholeDecode(0, 2, 1);
    {
        ZDatabase db(path);
        ASSERT_TRUE(db.execute(QStringLiteral("UPDATE ModelData SET Data = substr(Data, 1, length(Data) - 1) || CASE "
                                              "WHEN substr(Data, -1) = x'00' THEN x'01' ELSE x'00' END WHERE "
                                              "Layer = 1 AND Period = 2"),
                               {}));
        ASSERT_TRUE(db.execute(QStringLiteral("UPDATE ModelData SET Data = substr(Data, 1, 12) WHERE Layer = 2 AND Period = 2"), {}));
    }
    QList<double> values;
    EXPECT_FALSE(ModelDataStore::readDoubleList("m1", kTable, "MDT_HK", 1, 2, 1, values) && !values.isEmpty());
    QList<double> section;
    EXPECT_FALSE(ModelDataStore::readRowSection("m1", kTable, "MDT_HK", layers, columns, 0, 2, 1, section, -5));
    EXPECT_EQ(section.mid(0, 2 * columns), sound.mid(0, 2 * columns));
    EXPECT_EQ(section.at(columns), 1e6 + 0.25);
    EXPECT_EQ(section.mid(2 * columns), QVector<double>(columns, -5.0).toList());

    // A list shorter than the row, and a list whose count claims more values than its bytes hold.
    store("MDT_VK", 0, -1, -1, QVector<double>(150, 7.0).toList());
    QByteArray overclaimed = ModelDataStore::encodeDoubleList(QVector<double>(120, 8.0).toList());
    overclaimed[0] = 0x7f;  // the big-endian count now says billions
    ASSERT_TRUE(ModelDataStore::writeByteArray("m1", kTable, "MDT_VK", 1, -1, -1, overclaimed));
    EXPECT_FALSE(ModelDataStore::readRowSection("m1", kTable, "MDT_VK", 2, columns, 0, -1, -1, section, -5));
    EXPECT_EQ(section, QVector<double>(columns, 7.0).toList() + QVector<double>(columns, -5.0).toList());
    EXPECT_FALSE(ModelDataStore::readRowSection("m1", kTable, "MDT_VK", 1, columns, 1, -1, -1, section, -5));
    EXPECT_EQ(section, QVector<double>(columns, -5.0).toList());
}

TEST_F(ModelDataAccess, DeletingRowsByNameByPrefixAndByModel)
{
    store("MDT_HK", 0, -1, -1, {1});
    store("MDT_HK", 1, -1, -1, {1});
    store("MDT_HK_polygonsXML", 0, -1, -1, {1});
    store("MDTXHK", 0, -1, -1, {1});
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m2", kTable, "MDT_HK", 0, -1, -1, {1}));

    EXPECT_TRUE(ModelDataStore::deleteModelData("m1", kTable, "mdt_hk", 1, -1, -1));
    EXPECT_EQ(rows(), 4);
    // The prefix is compared letter by letter: "_" is no wildcard.
    EXPECT_TRUE(ModelDataStore::deleteModelDataByPrefix("m1", kTable, "mdt_hk"));
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(stored("MDTXHK", 0), QList<double>{1});
    EXPECT_FALSE(ModelDataStore::deleteModelDataByPrefix("m1", "ModelDataBackup", "MDT"));  // no such table yet

    {
        // While a project is closed or replaced its objects go without their rows.
        const StoredRowsKept kept;
        {
            const StoredRowsKept nested;  // its end leaves the outer scope in effect
        }
        EXPECT_TRUE(ModelDataStore::deleteModelData("m2", kTable, "MDT_HK", 0, -1, -1));
        EXPECT_TRUE(ModelDataStore::deleteAllModelData("m1"));
        EXPECT_EQ(rows(), 2);
    }
    {
        EXPECT_TRUE(ModelDataStore::deleteAllModelData("m1"));
        EXPECT_EQ(rows(), 1);
    }
}

TEST_F(ModelDataAccess, PestEntriesAreKeptOnlyForParametersInUse)
{
    ZModflowData model;
    EXPECT_TRUE(PestParameterNames::filterPestParameters(&model, {"hk_1@2"}).isEmpty());
    setActivePestParameters(model, QStringList{"hk_1", "rch_2", "hk_1"});
    EXPECT_EQ(PestParameterNames::getPestParameterNames(&model), (QStringList{"hk_1", "rch_2"}));
    EXPECT_EQ(PestParameterNames::filterPestParameters(&model, {"rch_2@0.1", "HK_1@3", "hk_1@2", "hk_1", "hk_3@1", "@hk_1"}),
              (QStringList{"rch_2@0.1", "hk_1@2", "hk_1"}));
    EXPECT_TRUE(PestParameterNames::filterPestParameters(nullptr, {"hk_1@2"}).isEmpty());
}

namespace {

// Values of a large layer: a surface with noise down to the last bits, and one that repeats.
QList<double> largeLayer(bool varied)
{
    QList<double> values;
    values.reserve(500 * 500);
    for (int i = 0; i < 500 * 500; ++i) {
        const quint64 noise = (quint64(i) * 0x9E3779B97F4A7C15ull) >> 40;
        values.append(varied ? 50.0 + std::sin(i * 0.001) + double(noise) / double(1 << 24) : 1.0 + (i % 100) / 100.0);
    }
    return values;
}

}  // namespace

// Rows stored at the level earlier versions used, and at the levels the program chooses now,
// read the same through every reader of stored arrays; and what the program stores now the
// reader of earlier versions (qUncompress) reads as well.
TEST_F(ModelDataAccess, LargeRowsReadTheSameWhateverLevelStoredThem)
{
    for (const bool varied : {true, false}) {
        const QList<double> values = largeLayer(varied);
        for (const int level : {6, 2, 1, 0}) {
            SCOPED_TRACE(QStringLiteral("%1 values at level %2").arg(varied ? "varied" : "repeating").arg(level).toStdString());
            const QString name = QStringLiteral("MDT_L%1").arg(level);
            const int layer = varied ? 1 : 0;
            storeAtLevel(QStringLiteral("%1_%2").arg(name).arg(layer), name, layer, values, level);
            EXPECT_EQ(stored(name, layer), values);
            EXPECT_EQ(ModelDataStore::readDoubleValue("m1", kTable, name, 4321, layer, -1, -1, -1.0), values[4321]);
            const QByteArray blob = storedBlob(name, layer);
            StoredArrayValues decoded;
            ASSERT_TRUE(decoded.readBytes(reinterpret_cast<const unsigned char*>(blob.constData()), blob.size(),
                                          values.size()));
            EXPECT_EQ(decoded.at(values.size() - 1), values.last());
        }
        store("MDT_NOW", varied ? 1 : 0, -1, -1, values);
        const QByteArray now = storedBlob("MDT_NOW", varied ? 1 : 0);
        EXPECT_EQ(ModelDataStore::decodeDoubleList(qUncompress(now)), values);
    }
}

// A row of tens of megabytes is decoded as it inflates: the read holds its list and little more,
// where a whole decode held the inflated bytes beside it. Its values, its damage and what stands
// after it read as the whole decode reads them.
TEST_F(ModelDataAccess, ALargeRowIsReadWithinTheMemoryOfItsList)
{
    constexpr int kValues = 9 * 1000 * 1000;  // 72 MB, past the 64 MiB from which rows stream
    QList<double> patterned;
    patterned.reserve(kValues);
    for (int i = 0; i < kValues; ++i)
        patterned.append(double(i % 977) + 0.25);
    store("MDT_PATTERN", 0, -1, -1, patterned);
    EXPECT_EQ(stored("MDT_PATTERN", 0), patterned);
    // Cut short, and with bytes after the list: as the whole decode reads them.
    QByteArray list = ModelDataStore::encodeDoubleList(patterned);
    for (const QByteArray& bytes : {list.chopped(8), list + QByteArray(16, 'x')}) {
        storeAtLevel("odd", "MDT_ODD", 0, {}, 1);
        ASSERT_TRUE(ZDatabase(path).execute(QStringLiteral("UPDATE ModelData SET Data = ? WHERE Name = 'MDT_ODD'"),
                                            {qCompress(bytes, 1)}));
        EXPECT_EQ(stored("MDT_ODD", 0), ModelDataStore::decodeDoubleList(bytes));
        ASSERT_TRUE(ZDatabase(path).execute(QStringLiteral("DELETE FROM ModelData WHERE Name = 'MDT_ODD'"), {}));
    }
    list.clear();
    patterned.clear();

    constexpr int kConstant = 30 * 1000 * 1000;  // a list of 240 MB
    ASSERT_TRUE(ModelDataStore::writeConstantList("m1", kTable, "MDT_HK", 0, -1, -1, kConstant, 2.5));
    constexpr quint64 kMiB = quint64(1) << 20;
    const testsupport::CappedRun run = testsupport::runWithMemoryCap(320 * kMiB, 120, [&] {
        QList<double> values;
        const bool read = ModelDataStore::readDoubleList("m1", kTable, "MDT_HK", 0, -1, -1, values);
        const bool constant = std::all_of(values.begin(), values.end(), [](double v) { return v == 2.5; });
        return QByteArray::number(read) + ' ' + QByteArray::number(values.size()) + ' ' + QByteArray::number(constant);
    });
    ASSERT_TRUE(run.ended) << "the read took more than 320 MiB (status " << run.status << ")";
    EXPECT_EQ(run.output, "1 30000000 1");
    EXPECT_LT(run.peakGrowthBytes, qint64(300 * kMiB));
}
