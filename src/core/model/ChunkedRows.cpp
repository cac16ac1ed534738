/*
 * Stores a long list as numbered rows and finds them again by comparing the start of each stored
 * name with the prefix. What follows the prefix is turned into a chunk number, and rows that give
 * none are passed over. Reading and replacing both go through the sorted result of stored(), while
 * visitEveryRow skips the numbering and hands over each row that shares the prefix. Without a
 * working database, lookups come back empty and changes return false.
 */
#include "core/model/ChunkedRows.h"

#include "core/storage/StoredBlob.h"
#include "core/storage/ZDatabase.h"
#include "core/model/ModelDataStore.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kRowsTable = QStringLiteral("ModelData");

// "12" gives 12 and "007" gives 7; an empty rest or "1A" gives -1, which keeps lists with longer
// names that share the prefix out of this one.
int decimalChunk(const QString& rest)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(rest).hasMatch() ? rest.toInt() : -1;
}

}  // namespace

ChunkedRows::ChunkedRows(const QString& modelId, const QString& prefix) : m_modelId(modelId), m_prefix(prefix.toUpper())
{
}

QString ChunkedRows::chunkName(int chunk) const
{
    return m_prefix + QString::number(chunk);
}

QList<ChunkedRows::StoredChunk> ChunkedRows::stored() const
{
    return stored(decimalChunk);
}

QList<ChunkedRows::StoredChunk> ChunkedRows::stored(const ChunkOfRest& chunkOf) const
{
    QList<StoredChunk> chunks;
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return chunks;
    ZDatabase db(path);
    // The prefix length is bound along with the prefix, so substr compares exactly that many
    // leading characters.
    const QList<QStringList> rows = db.selectRows(
        QStringLiteral("SELECT Name FROM ModelData WHERE ModelID = ? AND DataType = 'ByteArray' AND Period = -1 "
                       "AND Layer = -1 AND Species = -1 AND substr(Name, 1, ?) = ?"),
        1, QVariantList{m_modelId, m_prefix.size(), m_prefix});
    for (const QStringList& row : rows) {
        const QString name = row.value(0);
        const int chunk = chunkOf(name.mid(m_prefix.size()));
        if (chunk >= 0)
            chunks.append({chunk, name});
    }
    std::sort(chunks.begin(), chunks.end(), [](const StoredChunk& a, const StoredChunk& b) {
        // Two names can stand for the same number, such as 7 and 07; the name then decides, which
        // keeps the order repeatable.
        return a.chunk < b.chunk || (a.chunk == b.chunk && a.name < b.name);
    });
    return chunks;
}

QSet<QString> ChunkedRows::listsWithChunks(const QString& modelId, const QString& separator)
{
    QSet<QString> lists;
    const QString path = ModelDataStore::workingDatabasePath();
    const QString upperSeparator = separator.toUpper();
    if (path.isEmpty() || upperSeparator.isEmpty())
        return lists;
    ZDatabase db(path);
    const QList<QStringList> rows = db.selectRows(
        QStringLiteral("SELECT Name FROM ModelData WHERE ModelID = ? AND DataType = 'ByteArray' AND Period = -1 "
                       "AND Layer = -1 AND Species = -1 AND instr(Name, ?) > 0"),
        1, QVariantList{modelId, upperSeparator});
    for (const QStringList& row : rows) {
        const QString name = row.value(0);
        // Digits hold no separator: a chunk's own list ends at the last one.
        const int at = name.lastIndexOf(upperSeparator);
        // The last separator counts because a list name may contain it too: with "_", the row
        // "A_B_12" belongs to list "A_B". Names without digits after it are dropped, and the set
        // merges the many chunks of one list.
        if (at >= 0 && decimalChunk(name.mid(at + upperSeparator.size())) >= 0)
            lists.insert(name.left(at));
    }
    return lists;
}

QList<QByteArray> ChunkedRows::read() const
{
    QList<QByteArray> chunks;
    for (const StoredChunk& chunk : stored()) {
        QByteArray bytes;
        if (ModelDataStore::readByteArray(m_modelId, kRowsTable, chunk.name, -1, -1, -1, bytes))
            chunks.append(bytes);
    }
    return chunks;
}

bool ChunkedRows::visitEveryRow(const RowUse& use) const
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    // The query has no ORDER BY, so use must not rely on chunk order; the rest it receives tells
    // the rows apart.
    return ZDatabase(path).visitStoredRows(
        QStringLiteral("SELECT Name, Data FROM ModelData WHERE ModelID = ? AND DataType = 'ByteArray' AND Period = -1 "
                       "AND Layer = -1 AND Species = -1 AND substr(Name, 1, ?) = ?"),
        QVariantList{m_modelId, m_prefix.size(), m_prefix}, 1,
        [&](const QStringList& texts, const unsigned char* bytes, int length) {
            const QByteArray data = StoredBlob::uncompress(bytes, length);
            if (!data.isEmpty())
                use(texts.value(0).mid(m_prefix.size()), data);
        });
}

bool ChunkedRows::remove(const QList<StoredChunk>& rows) const
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    ZDatabase db(path);
    // The first failed delete ends the loop with earlier deletes already carried out, so undoing
    // them depends on a transaction around the call, such as the one replace opens.
    for (const StoredChunk& row : rows)
        if (!db.execute(QStringLiteral("DELETE FROM ModelData WHERE ModelID = ? AND DataType = 'ByteArray' AND "
                                       "Name = ? AND Period = -1 AND Layer = -1 AND Species = -1"),
                        QVariantList{m_modelId, row.name}))
            return false;
    return true;
}

bool ChunkedRows::replace(const QList<QByteArray>& chunks) const
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return false;
    // The batch must exist before the first delete, so that deletes and writes stand or fall
    // together.
    ZDatabase::Batch batch(path);
    // All old chunks go first: if a list shrinks from five chunks to two, rows 2 to 4 would
    // otherwise remain and read() would append them to the new data.
    if (!remove(stored()))
        return false;
    for (int chunk = 0; chunk < chunks.size(); ++chunk)
        if (!ModelDataStore::writeByteArray(m_modelId, kRowsTable, chunkName(chunk), -1, -1, -1, chunks[chunk]))
            return false;
    // A batch that is not open has nothing of its own to commit, which counts as success.
    return !batch.isOpen() || batch.commit();
}
