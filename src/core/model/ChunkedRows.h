#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

// A long stored list cut into numbered rows of the model's ModelData table (layer, period and
// species -1): the rows are named by one prefix followed by the chunk number. Rows are found by
// their literal names, never by a LIKE pattern, so a name holding "_" or "%" reaches only its own
// rows. The observed series and the watershed tables keep their lists so.
class ChunkedRows
{
public:
    static constexpr int kChunkSize = 200000;  // entries per row

    struct StoredChunk
    {
        int chunk = 0;
        QString name;
    };
    // The chunk number a stored name's rest (the part after the prefix) stands for; -1 for a
    // row that is not one of the list's chunks.
    using ChunkOfRest = std::function<int(const QString& rest)>;

    // The prefix is stored upper-cased, as the row helpers store every name.
    ChunkedRows(const QString& modelId, const QString& prefix);

    QString chunkName(int chunk) const;
    // The rows named prefix + decimal digits, by chunk number.
    QList<StoredChunk> stored() const;
    // The rows whose rest chunkOf accepts, by chunk number.
    QList<StoredChunk> stored(const ChunkOfRest& chunkOf) const;
    // The lists of a model kept as chunks named <list><separator><decimal digits>, in one query:
    // their names (upper case, as stored). ChunkedRows(modelId, list + separator).stored() is
    // empty exactly for the lists not among them.
    static QSet<QString> listsWithChunks(const QString& modelId, const QString& separator);
    // The bytes of the stored chunks in chunk order; a row that cannot be read is left out.
    QList<QByteArray> read() const;
    // Every row whose name begins with the prefix, read in one query: its rest (the name after
    // the prefix) and its bytes, handed to use(rest, bytes); a row that cannot be read is left out.
    using RowUse = std::function<void(const QString& rest, const QByteArray& bytes)>;
    bool visitEveryRow(const RowUse& use) const;
    // Replaces the stored chunks by these in one transaction: false, with the stored rows as they
    // were, when a row cannot be deleted or written. Inside a batch that is already open (a
    // project save) the rows go into its transaction.
    bool replace(const QList<QByteArray>& chunks) const;
    bool remove(const QList<StoredChunk>& rows) const;

private:
    QString m_modelId;
    QString m_prefix;
};
