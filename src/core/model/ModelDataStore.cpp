#include "core/model/ModelDataStore.h"
#include "core/model/StoredRowsKept.h"

#include "core/app/AppGlobals.h"
#include "core/storage/StoredBlob.h"
#include "core/storage/StoredBlobReader.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "core/values/GuidKey.h"
#include "core/values/QListSlots.h"
#include "core/model/StoredRowKeys.h"
#include "core/model/ZModflowData.h"

#include <QSet>

#include <QVariantList>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

const QString kByteArray = QStringLiteral("ByteArray");

// Table names enter the SQL text, so only the program's own array tables are accepted.
bool isArrayTable(const QString& table)
{
    return table == QLatin1String("ModelData") || table == QLatin1String("ModelDataBackup");
}

const QString kModelData = QStringLiteral("ModelData");

// The model's working files and caches made from these rows are stale now.
void announceRowsChanged(const QString& table, const QString& modelId, const QString& upperName, int layer,
                         bool prefix)
{
    if (table == kModelData)
        ZModflowData::ArrayRowsChanged(modelId, upperName, layer, prefix);
}

}  // namespace

QString ModelDataStore::workingDatabasePath()
{
    const ZObjectData::Environment& env = ZObjectData::environment();
    return env.projectPath ? env.projectPath() : QString();
}

QString ModelDataStore::newRowKey(const QString& modelId)
{
    return modelId + QLatin1Char('.') + createGuidKey();
}

namespace {

QString rowKey(ZDatabase& db, const QString& modelId, const QString& table, const QString& name,
    int layer, int period, int species)
{
    QString key;
    if (StoredRowKeys::shared().find(db, table, modelId, name, layer, period, species, key))
        return key;
    return db.selectString(QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND DataType = ? "
                                          "AND Name = ? AND Layer = ? AND Period = ? AND Species = ?")
                               .arg(table),
        QVariantList{modelId, kByteArray, name, layer, period, species});
}

bool readExactly(QIODevice& device, char* data, qint64 size)
{
    while (size > 0) {
        const qint64 read = device.read(data, size);
        if (read <= 0)
            return false;
        data += read;
        size -= read;
    }
    return true;
}

ModelDataStore::DocumentRowsRecord* g_documentRowsRecord = nullptr;

// A document row (outside the layer, period and species dimensions) into the record, when one lives.
void recordDocumentRow(QStringList ModelDataStore::DocumentRowsRecord::*list, const QString& upperName, int layer,
                       int period, int species)
{
    if (g_documentRowsRecord && layer == -1 && period == -1 && species == -1)
        (g_documentRowsRecord->*list) << upperName;
}

}  // namespace

namespace ModelDataStore {

DocumentRowsRecord::DocumentRowsRecord()
{
    g_documentRowsRecord = this;
}

DocumentRowsRecord::~DocumentRowsRecord()
{
    g_documentRowsRecord = nullptr;
}

bool readByteArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QByteArray& out)
{
    out.clear();
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    recordDocumentRow(&DocumentRowsRecord::read, name.toUpper(), layer, period, species);
    ZDatabase db(path);
    const QString key = rowKey(db, modelId, table, name.toUpper(), layer, period, species);
    if (key.isEmpty())
        return false;
    return db.readModelData(table, key, out);
}

bool visitStoredBytes(const QString& modelId, const QString& table, const QString& name, int layer, int period,
    int species, const StoredBytesUse& use)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    bool found = false;
    ZDatabase db(path);
    const QString upperName = name.toUpper();
    QString sql = QStringLiteral("SELECT Data FROM %1 WHERE ModelID = ? AND DataType = ? AND Name = ? AND Layer = ? "
                                 "AND Period = ? AND Species = ? LIMIT 1");
    QVariantList values{modelId, kByteArray, upperName, layer, period, species};
    // With the row's key at hand its row is found through the key's index, not by a pass over the table.
    QString key;
    if (StoredRowKeys::shared().find(db, table, modelId, upperName, layer, period, species, key)) {
        if (key.isEmpty())
            return false;
        sql = QStringLiteral("SELECT Data FROM %1 WHERE ModelDataID = ?");
        values = QVariantList{key};
    }
    const bool read = db.visitStoredRows(sql.arg(table), values, 0,
        [&](const QStringList&, const unsigned char* bytes, int length) {
            found = true;
            use(bytes, length);
        });
    return read && found;
}

bool visitStoredLayerRows(const QString& modelId, const QString& table, const QStringList& names, int firstLayer,
    int lastLayer, const StoredLayerRowUse& use, int period, int species)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty() || names.isEmpty())
        return false;
    QVariantList values{modelId, kByteArray, firstLayer, lastLayer, period, species};
    QStringList marks;
    for (const QString& name : names) {
        values << name.toUpper();
        marks << QStringLiteral("?");
    }
    return ZDatabase(path).visitStoredRows(
        QStringLiteral("SELECT Name, Layer, Data FROM %1 WHERE ModelID = ? AND DataType = ? AND Layer BETWEEN ? AND ? "
                       "AND Period = ? AND Species = ? AND Name IN (%2)")
            .arg(table, marks.join(QStringLiteral(", "))),
        values, 2, [&](const QStringList& texts, const unsigned char* bytes, int length) {
            use(texts.value(0), texts.value(1).toInt(), bytes, length);
        });
}

bool modelDataExists(const QString& modelId, const QString& table, const QString& name)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    return !db.selectString(QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND Name = ? LIMIT 1").arg(table),
                            QVariantList{modelId, name.toUpper()})
                .isEmpty();
}

bool modelDataExistsForLayer(const QString& modelId, const QString& table, const QString& name, int layer)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    return !db.selectString(
                  QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND Name = ? AND Layer = ? LIMIT 1").arg(table),
                  QVariantList{modelId, name.toUpper(), layer})
                .isEmpty();
}

bool modelDataExistsForPeriod(const QString& modelId, const QString& table, const QString& name, int period)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    return !db.selectString(
                  QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelID = ? AND Name = ? AND Period = ? LIMIT 1").arg(table),
                  QVariantList{modelId, name.toUpper(), period})
                .isEmpty();
}

bool readByteArrayGlobal(const QString& modelId, const QString& table, const QString& name, QByteArray& out)
{
    return readByteArray(modelId, table, name, -1, -1, -1, out);
}

bool writeByteArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QByteArray& data)
{
    const QString path = workingDatabasePath();
    // A row of no model (a package made without one) would be left in the project for good.
    if (!isArrayTable(table) || path.isEmpty() || modelId.isEmpty())
        return false;
    ZDatabase db(path);
    const QString upperName = name.toUpper();
    recordDocumentRow(&DocumentRowsRecord::written, upperName, layer, period, species);
    StoredRowKeys& keys = StoredRowKeys::shared();
    QString key = rowKey(db, modelId, table, upperName, layer, period, species);
    // The same bytes written again (a package's settings stored twice in an import step) change
    // nothing: left out, compressing included.
    if (!key.isEmpty() && keys.holds(db, table, modelId, upperName, layer, period, species, data)) {
        announceRowsChanged(table, modelId, upperName, layer, false);
        return true;
    }
    if (key.isEmpty())
        key = newRowKey(modelId);
    const quint64 writesBefore = ZDatabase::arrayRowWriteCount();
    const bool written = db.replaceModelData(table, modelId, key, kByteArray, upperName, layer, period, species, data);
    keys.written(db, writesBefore, written, table, modelId, upperName, layer, period, species, key, data);
    announceRowsChanged(table, modelId, upperName, layer, false);
    return written;
}

bool writeByteArrayGlobal(const QString& modelId, const QString& table, const QString& name,
    const QByteArray& data)
{
    return writeByteArray(modelId, table, name, -1, -1, -1, data);
}

// A list in its stored form, the data stream's: a big-endian 32-bit count, then every value's
// bytes big-endian. Made and read a block at a time: a stream call per value costs some thirty
// times the byte swap.
template <class T>
struct StoredWord;  // the unsigned integer of a value's bytes
template <>
struct StoredWord<double> { using Type = quint64; };
template <>
struct StoredWord<int> { using Type = quint32; };


// The count's bytes and room for the values'.
template <class T>
QByteArray storedListOfSize(int count)
{
    const qint64 size = 4 + qint64(sizeof(T)) * std::max(count, 0);
    if (size > std::numeric_limits<int>::max())
        qBadAlloc();  // more than a byte array holds, which the stream met as it grew the array
    QByteArray bytes;
    bytes.resize(int(size));
    qToBigEndian<quint32>(quint32(std::max(count, 0)), bytes.data());
    return bytes;
}

template <class T>
QByteArray encodeBlock(const T* values, int count)
{
    QByteArray bytes = storedListOfSize<T>(count);
    if (count > 0)
        qToBigEndian<typename StoredWord<T>::Type>(values, count, bytes.data() + 4);
    return bytes;
}

template <class T>
QByteArray encodeList(const QList<T>& values)
{
    if constexpr (qListValuesSideBySide<T>) {
        return encodeBlock(values.isEmpty() ? nullptr : &values.first(), values.size());
    } else {
        using Word = typename StoredWord<T>::Type;
        QByteArray bytes = storedListOfSize<T>(values.size());
        char* out = bytes.data() + 4;
        for (const T& value : values) {
            Word word;
            std::memcpy(&word, &value, sizeof word);
            qToBigEndian<Word>(word, out);
            out += sizeof(Word);
        }
        return bytes;
    }
}

// Every value of the list from its stored bytes, which hold at least that many.
template <class T>
void decodeInto(QList<T>& list, const char* in)
{
    using Word = typename StoredWord<T>::Type;
    if constexpr (qListValuesSideBySide<T>) {
        if (!list.isEmpty())
            qFromBigEndian<Word>(in, list.size(), &list.first());
    } else {
        for (T& value : list) {
            const Word word = qFromBigEndian<Word>(in);
            std::memcpy(&value, &word, sizeof value);
            in += sizeof(Word);
        }
    }
}

// Values decoded into a list this long stay in the cache until the list is appended (one copy)
// to the result, reserved at its final size: the result's memory is written once.
constexpr int kDecodedBlock = 2048;

// A list whose bytes end before its last value reads as an empty list; bytes after it are left.
template <class T>
QList<T> decodeList(const QByteArray& bytes)
{
    using Word = typename StoredWord<T>::Type;
    if (bytes.size() < 4)
        return {};
    const char* in = bytes.constData();
    const quint32 count = qFromBigEndian<quint32>(in);
    if (qint64(count) * qint64(sizeof(Word)) > bytes.size() - 4)
        return {};
    in += 4;
    QList<T> block = qListOfSize<T>(int(std::min<quint32>(count, kDecodedBlock)));
    if (quint32(block.size()) == count) {
        decodeInto(block, in);
        return block;
    }
    QList<T> values;
    values.reserve(int(count));
    for (int left = int(count); left > 0; left -= block.size()) {
        if (left < block.size())
            block.erase(block.begin() + left, block.end());
        decodeInto(block, in);
        values += block;
        in += sizeof(Word) * size_t(block.size());
    }
    return values;
}

// A row recording at least this much is decoded as it inflates: inflated whole beside its list it
// would take twice the list's memory. A smaller row inflates whole, which is faster (a constant
// array's repeated segments are copied, not inflated).
constexpr quint64 kStreamedListBytes = quint64(64) << 20;

// The list decoded as its stored bytes inflate, a block at a time, so that a row of hundreds of
// megabytes is never held inflated beside its list. False leaves the row to the whole decode:
// where the row is small, the stream damaged, ends before its record or records more than a
// byte array holds, the whole decode says what the row reads as.
template <class T>
bool decodeStreamed(const unsigned char* bytes, int length, QList<T>& out)
{
    using Word = typename StoredWord<T>::Type;
    if (!StoredBlob::plausible(bytes, length) || StoredBlob::claimedSize(bytes) < kStreamedListBytes
        || StoredBlob::claimedSize(bytes) > BoundedInflate::kMostBytes)
        return false;
    StoredBlobReader reader(bytes, length);
    uchar head[4];
    if (!reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !readExactly(reader, reinterpret_cast<char*>(head), sizeof head))
        return false;
    const quint32 count = qFromBigEndian<quint32>(head);
    if (StoredBlob::claimedSize(bytes) < 4 + quint64(sizeof(Word)) * count)
        return false;
    QList<T> values;
    values.reserve(int(count));
    QList<T> block = qListOfSize<T>(int(std::min<quint32>(count, kDecodedBlock)));
    std::vector<char> stored(sizeof(Word) * size_t(block.size()));
    for (qint64 left = count; left > 0; left -= block.size()) {
        if (left < block.size())
            block.erase(block.begin() + int(left), block.end());
        if (!readExactly(reader, stored.data(), qint64(sizeof(Word)) * block.size()))
            return false;
        decodeInto(block, stored.data());
        values += block;
    }
    if (!reader.finish())
        return false;
    out = std::move(values);
    return true;
}

template <class T>
bool readList(const QString& modelId, const QString& table, const QString& name, int layer, int period, int species,
              QList<T>& out)
{
    out.clear();
    bool read = false;
    const bool found = visitStoredBytes(modelId, table, name, layer, period, species,
                                        [&](const unsigned char* bytes, int length) {
                                            read = decodeStreamed(bytes, length, out);
                                            if (read)
                                                return;
                                            const QByteArray inflated = StoredBlob::uncompress(bytes, length);
                                            read = !inflated.isEmpty();  // as readByteArray: no bytes, no row
                                            out = decodeList<T>(inflated);
                                        });
    return found && read;
}

QByteArray encodeDoubleList(const QList<double>& values) { return encodeList(values); }
QList<double> decodeDoubleList(const QByteArray& bytes) { return decodeList<double>(bytes); }
QByteArray encodeIntegerList(const QList<int>& values) { return encodeList(values); }
QList<int> decodeIntegerList(const QByteArray& bytes) { return decodeList<int>(bytes); }

bool readDoubleList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<double>& out)
{
    return readList(modelId, table, name, layer, period, species, out);
}

bool writeDoubleList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QList<double>& values)
{
    return writeByteArray(modelId, table, name, layer, period, species, encodeDoubleList(values));
}

bool readIntegerList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, QList<int>& out)
{
    return readList(modelId, table, name, layer, period, species, out);
}

bool writeIntegerList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, const QList<int>& values)
{
    return writeByteArray(modelId, table, name, layer, period, species, encodeIntegerList(values));
}

bool readDoubleListGlobal(const QString& modelId, const QString& table, const QString& name, QList<double>& out)
{
    return readDoubleList(modelId, table, name, -1, -1, -1, out);
}

bool readIntegerListGlobal(const QString& modelId, const QString& table, const QString& name, QList<int>& out)
{
    return readIntegerList(modelId, table, name, -1, -1, -1, out);
}

bool writeDoubleListGlobal(const QString& modelId, const QString& table, const QString& name,
    const QList<double>& values)
{
    return writeDoubleList(modelId, table, name, -1, -1, -1, values);
}

bool writeConstantList(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, int count, double value)
{
    // The stored form made straight from the value's bytes, without a list of the values.
    QByteArray bytes = storedListOfSize<double>(count);
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    const quint64 word = qToBigEndian(bits);
    for (char* out = bytes.data() + 4; out != bytes.data() + bytes.size(); out += sizeof word)
        std::memcpy(out, &word, sizeof word);
    return writeByteArray(modelId, table, name, layer, period, species, bytes);
}

bool writeDoubleArray(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species, int count, const double* values)
{
    return writeByteArray(modelId, table, name, layer, period, species, encodeBlock(values, count));
}

bool updateDoubleValue(const QString& modelId, const QString& table, const QString& name, int index,
    int layer, int period, int species, double value)
{
    QList<double> values;
    if (index < 0 || !readDoubleList(modelId, table, name, layer, period, species, values) || index >= values.size())
        return false;
    values[index] = value;
    return writeDoubleList(modelId, table, name, layer, period, species, values);
}

int getLastPeriodWithData(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return -1;
    ZDatabase db(path);
    const QString last = db.selectString(
        QStringLiteral("SELECT MAX(Period) FROM %1 WHERE ModelID = ? AND DataType = ? AND Name = ? "
                       "AND Layer = ? AND Species = ? AND Period <= ?")
            .arg(table),
        QVariantList{modelId, kByteArray, name.toUpper(), layer, species, period});
    bool ok = false;
    const int value = last.toInt(&ok);
    return ok ? value : -1;
}

namespace {

// Inside a batch whose kept keys speak for every row of the model, no kept row has this name
// (LIKE's letter case: ASCII letters only) and these indices: then none is stored, as deletions
// never bring a row back. The import of a new model asks so before it stored any such row.
bool noKeptRowMatches(ZDatabase& db, const QString& modelId, const QString& name, int layer, int period, int species,
                      NameMatch match)
{
    const QString wanted = upperAsSqlite(name);
    const auto matches = [&](const QString& stored, int rowLayer, int rowPeriod, int rowSpecies) {
        if ((layer >= 0 && rowLayer != layer) || (period >= 0 && rowPeriod != period) ||
            (species >= 0 && rowSpecies != species))
            return false;
        const QString upper = upperAsSqlite(stored);
        return match == NameMatch::Prefix ? upper.startsWith(wanted) : upper == wanted;
    };
    QStringList keys;
    return StoredRowKeys::shared().keysOfRows(db, kModelData, modelId, matches, keys) && keys.isEmpty();
}

// countModelData on a database at hand.
int countRows(ZDatabase& db, const QString& modelId, const QString& name, int layer, int period, int species,
              NameMatch match)
{
    // LIKE for its letter case only: "_" and "%" in a name are the characters themselves.
    QString pattern = name;
    pattern.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"));
    if (match == NameMatch::Prefix)
        pattern += QLatin1Char('%');
    QString sql = QStringLiteral(
        "SELECT COUNT(*) FROM ModelData WHERE ModelID = ? AND DataType = ? AND Name LIKE ? ESCAPE '\\'");
    QVariantList values{modelId, kByteArray, pattern};
    if (layer >= 0) {
        sql += QLatin1String(" AND Layer = ?");
        values << layer;
    }
    if (period >= 0) {
        sql += QLatin1String(" AND Period = ?");
        values << period;
    }
    if (species >= 0) {
        sql += QLatin1String(" AND Species = ?");
        values << species;
    }
    if (noKeptRowMatches(db, modelId, name, layer, period, species, match))
        return 0;
    return db.selectString(sql, values).toInt();
}

}  // namespace

int countModelData(const QString& modelId, const QString& name, int layer, int period, int species, NameMatch match)
{
    const QString path = workingDatabasePath();
    if (path.isEmpty())
        return 0;
    ZDatabase db(path);
    return countRows(db, modelId, name, layer, period, species, match);
}

bool modelDataExistsById(const QString& modelId, const QString& name, int layer, int period, int species,
                         NameMatch match)
{
    const QString path = workingDatabasePath();
    if (path.isEmpty())
        return false;
    ZDatabase db(path);
    const QString upperName = name.toUpper();
    // A row the batch's kept keys hold under this very name and these indices is one the count
    // would find (a negative index it matches as any, the whole name as its own prefix): the
    // import's looks for rows it has just stored compile and run no count.
    QString key;
    if (StoredRowKeys::shared().find(db, kModelData, modelId, upperName, layer, period, species, key) && !key.isEmpty())
        return true;
    return countRows(db, modelId, upperName, layer, period, species, match) > 0;
}

bool modelDataExists(const ZModflowData* model, const QString& name, int layer, int period, int species,
                     NameMatch match)
{
    return model && modelDataExistsById(model->m_id, name, layer, period, species, match);
}

}  // namespace ModelDataStore

namespace {

enum class ListPart { Read, TooShort, Undecided };
// How far a part's read inflates the list: through to its end and checksum, so that damage
// anywhere in it is found as a whole decode finds it, or only as far as the part's last value.
enum class ListEnd { Checked, Unread };

// Values first ... first + count - 1 of a stored list of doubles (a big-endian count, then
// big-endian doubles) into out, decoding only those. TooShort: the list holds fewer values;
// Undecided: the blob is not a sound list (as far as it was inflated), for the whole decode to
// judge.
ListPart readListPart(const unsigned char* bytes, int length, qint64 first, int count, double* out, ListEnd end)
{
    StoredBlobReader reader(bytes, length);
    uchar head[4];
    if (!reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !readExactly(reader, reinterpret_cast<char*>(head), sizeof head))
        return ListPart::Undecided;
    const quint64 stored = qFromBigEndian<quint32>(head);
    if (stored < quint64(first + count))
        return ListPart::TooShort;
    if (StoredBlob::claimedSize(bytes) < 4 + 8 * stored)
        return ListPart::Undecided;
    std::vector<char> skipped(16384);
    for (qint64 left = 8 * first; left > 0; left -= qint64(skipped.size())) {
        if (!readExactly(reader, skipped.data(), std::min<qint64>(left, qint64(skipped.size()))))
            return ListPart::Undecided;
    }
    std::vector<uchar> wanted(size_t(count) * 8);
    if (!readExactly(reader, reinterpret_cast<char*>(wanted.data()), qint64(wanted.size()))
        || (end == ListEnd::Checked && !reader.finish()))
        return ListPart::Undecided;
    for (int i = 0; i < count; ++i) {
        const quint64 bits = qFromBigEndian<quint64>(wanted.data() + 8 * size_t(i));
        std::memcpy(out + i, &bits, sizeof(double));
    }
    return ListPart::Read;
}

// The same values through a whole decode of the list; false when it holds fewer.
bool decodeListPart(const unsigned char* bytes, int length, qint64 first, int count, double* out)
{
    const QList<double> values = ModelDataStore::decodeDoubleList(StoredBlob::uncompress(bytes, length));
    if (values.size() < first + count)
        return false;
    std::copy(values.begin() + first, values.begin() + first + count, out);
    return true;
}

}  // namespace

namespace ModelDataStore {

double readDoubleValue(const QString& modelId, const QString& table, const QString& name, int index,
    int layer, int period, int species, double defaultValue)
{
    double value = defaultValue;
    if (index >= 0)
        visitStoredBytes(modelId, table, name, layer, period, species, [&](const unsigned char* bytes, int length) {
            const ListPart part = readListPart(bytes, length, index, 1, &value, ListEnd::Checked);
            if (part == ListPart::Undecided && !decodeListPart(bytes, length, index, 1, &value))
                value = defaultValue;
        });
    return value;
}

bool readRowSection(const QString& modelId, const QString& table, const QString& name, int layerCount,
    int columnCount, int row, int period, int species, QList<double>& out, double defaultValue)
{
    QVector<double> section(std::max(layerCount * columnCount, 0), defaultValue);
    // One query for every layer; of several rows of a layer the first is the one readers take.
    std::vector<char> seen(size_t(std::max(layerCount, 0)), 0), read(seen.size(), 0);
    if (row >= 0 && layerCount > 0 && columnCount >= 0)
        visitStoredLayerRows(modelId, table, {name}, 0, layerCount - 1,
            [&](const QString&, int layer, const unsigned char* bytes, int length) {
                if (layer < 0 || layer >= layerCount || seen[size_t(layer)])
                    return;
                seen[size_t(layer)] = 1;
                const qint64 first = qint64(row) * columnCount;
                double* target = section.data() + qint64(layer) * columnCount;
                // A section needs only its row: the rest of each layer's list is not inflated.
                const ListPart part = readListPart(bytes, length, first, columnCount, target, ListEnd::Unread);
                read[size_t(layer)] = part == ListPart::Read
                                      || (part == ListPart::Undecided && decodeListPart(bytes, length, first, columnCount, target));
            },
            period, species);
    out = section.toList();
    return std::all_of(read.begin(), read.end(), [](char r) { return r != 0; });
}

bool readColumnSection(const QString& modelId, const QString& table, const QString& name, int layerCount,
    int rowCount, int columnCount, int column, int period, int species, QList<double>& out,
    double defaultValue)
{
    out.clear();
    for (int i = 0; i < layerCount * rowCount; ++i)
        out.append(defaultValue);
    bool complete = true;
    for (int layer = 0; layer < layerCount; ++layer) {
        QList<double> values;
        if (column < 0 || column >= columnCount
            || !readDoubleList(modelId, table, name, layer, period, species, values)
            || values.size() < rowCount * columnCount) {
            complete = false;
            continue;
        }
        for (int r = 0; r < rowCount; ++r)
            out[layer * rowCount + r] = values.at(column + r * columnCount);
    }
    return complete;
}

bool writeRowSection(const QString& modelId, const QString& table, const QString& name, int /*layerCount*/,
    int columnCount, int row, int period, int species, const QList<double>& section, const QList<int>& layers)
{
    for (int layer : QSet<int>(layers.begin(), layers.end())) {
        QList<double> values;
        if (layer < 0 || row < 0 || !readDoubleList(modelId, table, name, layer, period, species, values)
            || values.size() < (row + 1) * columnCount || section.size() < (layer + 1) * columnCount)
            return false;
        for (int c = 0; c < columnCount; ++c)
            values[row * columnCount + c] = section.at(layer * columnCount + c);
        if (!writeDoubleList(modelId, table, name, layer, period, species, values))
            return false;
    }
    return true;
}

bool writeColumnSection(const QString& modelId, const QString& table, const QString& name, int layerCount,
    int rowCount, int columnCount, int column, int period, int species, const QList<double>& section,
    const QList<int>& layers)
{
    if (section.size() < layerCount * rowCount)
        return false;
    for (int layer : QSet<int>(layers.begin(), layers.end())) {
        QList<double> values;
        if (layer < 0 || layer >= layerCount || column < 0 || column >= columnCount
            || !readDoubleList(modelId, table, name, layer, period, species, values)
            || values.size() < rowCount * columnCount)
            return false;
        for (int r = 0; r < rowCount; ++r)
            values[column + r * columnCount] = section.at(layer * rowCount + r);
        if (!writeDoubleList(modelId, table, name, layer, period, species, values))
            return false;
    }
    return true;
}

bool storedDataRemovedWithObjects()
{
    return !StoredRowsKept::inEffect();
}

bool deleteModelData(const QString& modelId, const QString& table, const QString& name, int layer,
    int period, int species)
{
    if (!storedDataRemovedWithObjects())
        return true;
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    const bool deleted = db.execute(QStringLiteral("DELETE FROM %1 WHERE ModelID = ? AND DataType = ? AND Name = ? "
                                                   "AND Layer = ? AND Period = ? AND Species = ?")
                                        .arg(table),
        QVariantList{modelId, kByteArray, name.toUpper(), layer, period, species});
    announceRowsChanged(table, modelId, name.toUpper(), layer, false);
    return deleted;
}

bool deleteModelDataByPrefix(const QString& modelId, const QString& table, const QString& prefix)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    if (!db.tableExists(table))
        return false;
    const QString upper = prefix.toUpper();
    const bool deleted = db.execute(
        QStringLiteral("DELETE FROM %1 WHERE ModelID = ? AND DataType = ? AND substr(Name, 1, ?) = ?").arg(table),
        QVariantList{modelId, kByteArray, upper.size(), upper});
    announceRowsChanged(table, modelId, upper, -1, true);
    return deleted;
}

int countModelDataByPrefix(const QString& modelId, const QString& table, const QString& prefix)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return 0;
    const QString upper = prefix.toUpper();
    ZDatabase db(path);
    return db.selectString(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ModelID = ? AND DataType = ? AND Layer = -1 "
                                          "AND Period = -1 AND Species = -1 AND length(Name) > ? "
                                          "AND substr(Name, 1, ?) = ?")
                               .arg(table),
                           QVariantList{modelId, kByteArray, upper.size(), upper.size(), upper})
        .toInt();
}

bool deleteAllModelData(const QString& modelId)
{
    if (!storedDataRemovedWithObjects())
        return true;
    const QString path = workingDatabasePath();
    if (path.isEmpty())
        return false;
    ZDatabase db(path);
    const bool deleted = db.execute(QStringLiteral("DELETE FROM ModelData WHERE ModelID = ?"), QVariantList{modelId});
    announceRowsChanged(kModelData, modelId, QString(), -1, true);
    return deleted;
}

namespace {

// SQLite takes at most 999 values a statement in its older releases.
constexpr int kKeysPerDeletion = 500;

bool deleteRowsByKey(ZDatabase& db, const QString& table, const QStringList& keys)
{
    for (int first = 0; first < keys.size(); first += kKeysPerDeletion) {
        const QStringList some = keys.mid(first, kKeysPerDeletion);
        QStringList marks;
        QVariantList values;
        for (const QString& key : some) {
            marks << QStringLiteral("?");
            values << key;
        }
        const QString sql =
            QStringLiteral("DELETE FROM %1 WHERE ModelDataID IN (%2)").arg(table, marks.join(QLatin1Char(',')));
        if (!db.execute(sql, values))
            return false;
    }
    return true;
}

}  // namespace

bool deleteRowsWhere(const QString& modelId, const QString& table, const QString& condition,
    const QVariantList& values, const RowMatch& matches)
{
    const QString path = workingDatabasePath();
    if (!isArrayTable(table) || path.isEmpty())
        return false;
    ZDatabase db(path);
    QStringList keys;
    if (StoredRowKeys::shared().keysOfRows(db, table, modelId, matches, keys))
        return deleteRowsByKey(db, table, keys);
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE ").arg(table) + condition, values);
}

QString upperAsSqlite(const QString& name)
{
    QString upper = name;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return upper;
}

}  // namespace ModelDataStore
