#include "core/model/StoredRowKeys.h"

#include "core/storage/ZDatabase.h"

#include <QVariantList>

namespace {

// Larger rows are not kept for the comparison, nor more bytes in all: arrays of a large grid
// would stay in memory.
constexpr int kKeptRowLimit = 16 * 1024;
constexpr qint64 kKeptBytesLimit = 4 * 1024 * 1024;

// The key of a table and model's read: a pair sharing the two texts, so that a look-up before
// nearly every row read or written allocates nothing.
QPair<QString, QString> loadedKey(const QString& table, const QString& modelId)
{
    return {table, modelId};
}

}  // namespace

bool StoredRowKeys::RowId::operator==(const RowId& other) const
{
    return layer == other.layer && period == other.period && species == other.species && name == other.name
           && modelId == other.modelId && table == other.table;
}

uint qHash(const StoredRowKeys::RowId& id, uint seed)
{
    const uint indices = uint(id.layer) * 7919u + uint(id.period) * 104729u + uint(id.species);
    return qHash(id.name, seed) ^ qHash(id.modelId, seed) ^ indices ^ qHash(id.table, seed);
}

StoredRowKeys& StoredRowKeys::shared()
{
    static StoredRowKeys keys;
    return keys;
}

bool StoredRowKeys::current(const ZDatabase& db) const
{
    return db.inBatch() && db.path() == m_file && ZDatabase::arrayRowWriteCount() == m_writes;
}

void StoredRowKeys::forget()
{
    m_file.clear();
    m_loaded.clear();
    m_keys.clear();
    m_shared.clear();
    m_unkept.clear();
    m_keptBytes = 0;
}

// Only rows the file's own comparison would find: integer indices and a text name (a row with
// a text "1" as its layer, or a blob as its name, is never any row's match). The model's other
// rows are counted, not kept: while it holds any, a deletion asks the file.
bool StoredRowKeys::load(ZDatabase& db, const QString& table, const QString& modelId)
{
    const quint64 deletions = ZDatabase::rowDeletionCount();
    const QList<QStringList> rows = db.selectRows(
        QStringLiteral("SELECT Name, Layer, Period, Species, ModelDataID, DataType = ? AND typeof(Name) = 'text' "
                       "AND typeof(Layer) = 'integer' AND typeof(Period) = 'integer' "
                       "AND typeof(Species) = 'integer' AND typeof(ModelDataID) = 'text' FROM %1 WHERE ModelID = ?")
            .arg(table),
        6, QVariantList{QStringLiteral("ByteArray"), modelId});
    if (!db.lastError().isEmpty())
        return false;
    const auto loaded = loadedKey(table, modelId);
    for (const QStringList& row : rows) {
        if (row.at(5) != QLatin1String("1")) {
            m_unkept.insert(loaded);
            continue;
        }
        const RowId id{table, modelId, row.at(0), row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt()};
        if (m_keys.contains(id))
            m_shared.insert(id);
        else
            m_keys.insert(id, KeptKey{row.at(4), deletions, QByteArray()});
    }
    m_loaded.insert(loaded);
    return true;
}

bool StoredRowKeys::keptFor(ZDatabase& db, const QString& table, const QString& modelId)
{
    if (!db.inBatch())
        return false;
    if (!current(db)) {
        forget();
        m_file = db.path();
        m_writes = ZDatabase::arrayRowWriteCount();
    }
    return m_loaded.contains(loadedKey(table, modelId)) || load(db, table, modelId);
}

bool StoredRowKeys::keysOfRows(ZDatabase& db, const QString& table, const QString& modelId, const RowMatch& matches,
                               QStringList& keys)
{
    keys.clear();
    if (!keptFor(db, table, modelId) || m_unkept.contains(loadedKey(table, modelId)))
        return false;
    for (auto kept = m_keys.cbegin(); kept != m_keys.cend(); ++kept) {
        const RowId& id = kept.key();
        if (id.table != table || id.modelId != modelId || !matches(id.name, id.layer, id.period, id.species))
            continue;
        if (m_shared.contains(id))
            return false;  // the other rows' keys are not kept
        keys << kept->key;
    }
    return true;
}

bool StoredRowKeys::find(ZDatabase& db, const QString& table, const QString& modelId, const QString& name, int layer,
                         int period, int species, QString& key)
{
    if (!keptFor(db, table, modelId))
        return false;
    const RowId id{table, modelId, name, layer, period, species};
    if (m_shared.contains(id))
        return false;
    key.clear();
    const auto kept = m_keys.find(id);
    if (kept == m_keys.end())
        return true;  // deletions never bring a row back
    bool stored = true;
    if (!stillStored(db, id, kept.value(), stored))
        return false;
    if (stored) {
        key = kept->key;
    } else {
        m_keptBytes -= kept->bytes.size();
        m_keys.erase(kept);
    }
    return true;
}

// Whether a kept key's row is still there: asked of the file once after each deletion.
bool StoredRowKeys::stillStored(ZDatabase& db, const RowId& id, KeptKey& kept, bool& stored)
{
    stored = true;
    const quint64 deletions = ZDatabase::rowDeletionCount();
    if (kept.deletions == deletions)
        return true;
    const QString found = db.selectString(QStringLiteral("SELECT ModelDataID FROM %1 WHERE ModelDataID = ?").arg(id.table),
                                          QVariantList{kept.key});
    if (!db.lastError().isEmpty())
        return false;
    stored = found == kept.key;
    kept.deletions = deletions;
    return true;
}

void StoredRowKeys::written(ZDatabase& db, quint64 writesBefore, bool succeeded, const QString& table,
                            const QString& modelId, const QString& name, int layer, int period, int species,
                            const QString& key, const QByteArray& bytes)
{
    const bool wasCurrent = db.inBatch() && db.path() == m_file && writesBefore == m_writes;
    if (!wasCurrent || !succeeded) {
        forget();
        return;
    }
    // A row of a model or table whose keys were never read leaves those read as they were.
    const RowId id{table, modelId, name, layer, period, species};
    if (m_loaded.contains(loadedKey(table, modelId)) && !m_shared.contains(id)) {
        KeptKey& kept = m_keys[id];
        m_keptBytes -= kept.bytes.size();
        const bool keepBytes = bytes.size() <= kKeptRowLimit && m_keptBytes + bytes.size() <= kKeptBytesLimit;
        kept = KeptKey{key, ZDatabase::rowDeletionCount(), keepBytes ? bytes : QByteArray()};
        m_keptBytes += kept.bytes.size();
    }
    m_writes = ZDatabase::arrayRowWriteCount();
}

bool StoredRowKeys::holds(const ZDatabase& db, const QString& table, const QString& modelId, const QString& name,
                          int layer, int period, int species, const QByteArray& bytes) const
{
    if (!current(db))
        return false;
    const auto kept = m_keys.constFind(RowId{table, modelId, name, layer, period, species});
    return kept != m_keys.cend() && kept->deletions == ZDatabase::rowDeletionCount() && !kept->bytes.isNull()
           && kept->bytes == bytes;
}
