#pragma once

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class ZDatabase;

// The keys of a model's array rows, read with one query while a batch holds the project file and
// then found in memory, instead of one query before each row read or written. Inside the
// batch's transaction no other connection writes the file, and every write of this process
// counts in ZDatabase's counts of writes: the keys are kept while no write but the ones noted
// through `written` has added or changed rows since they were read. A batch's begin is such a
// write, so the keys never outlive the batch they were read in: another connection (another
// program) may write the file between two batches, and the next batch reads the keys again.
// That is why one set serves the process: it is the open batch's, and there is one batch at a
// time. Deletions only take rows
// away: a row known to be missing stays missing, and a key kept is looked for by its key (the
// primary key's index) once after each deletion. A name, layer, period and species that more
// than one row holds is left to the file, which answers with its first row. The bytes last
// written to a small row are kept with its key, so that writing the same bytes again can be left
// out.
class StoredRowKeys
{
public:
    static StoredRowKeys& shared();

    // Whether a deletion takes the row of this name (as stored), layer, period and species.
    using RowMatch = std::function<bool(const QString& name, int layer, int period, int species)>;

    // The row's key (empty: no such row) as the batch's connection would answer; false when
    // the keys are not kept for this database now (no batch, or a query failed): ask the file.
    bool find(ZDatabase& db, const QString& table, const QString& modelId, const QString& name, int layer,
              int period, int species, QString& key);
    // After a row was written under `key` through db (writesBefore: ZDatabase::arrayRowWriteCount
    // before the write): kept from now on when the keys were current before the write and it
    // succeeded; otherwise every key is read again.
    void written(ZDatabase& db, quint64 writesBefore, bool succeeded, const QString& table, const QString& modelId,
                 const QString& name, int layer, int period, int species, const QString& key,
                 const QByteArray& bytes);
    // Whether the row holds these bytes, as this batch wrote them (and nothing wrote the row or
    // a row of another connection since); call after `find` gave the row's key.
    bool holds(const ZDatabase& db, const QString& table, const QString& modelId, const QString& name, int layer,
               int period, int species, const QByteArray& bytes) const;
    // The keys of the model's rows of the table that `matches` takes, as the batch's connection
    // would find them (a key of a row deleted since may be among them: deleting it again deletes
    // nothing); false when the keys are not kept for this database now, or the model holds a row
    // they do not speak for (not a byte array, an index or name of another type, a place two rows
    // share): ask the file.
    bool keysOfRows(ZDatabase& db, const QString& table, const QString& modelId, const RowMatch& matches,
                    QStringList& keys);

private:
    struct RowId
    {
        QString table;
        QString modelId;
        QString name;
        int layer;
        int period;
        int species;
        bool operator==(const RowId& other) const;
    };
    friend uint qHash(const RowId& id, uint seed);

    bool current(const ZDatabase& db) const;
    // Whether the keys are kept for this database now, the model's read if they were not.
    bool keptFor(ZDatabase& db, const QString& table, const QString& modelId);
    bool load(ZDatabase& db, const QString& table, const QString& modelId);
    struct KeptKey
    {
        QString key;
        quint64 deletions;  // ZDatabase::rowDeletionCount when the row was last known to be there
        QByteArray bytes;   // as written by this batch, when small; null when not known
    };
    bool stillStored(ZDatabase& db, const RowId& id, KeptKey& kept, bool& stored);
    void forget();

    QString m_file;
    quint64 m_writes = 0;    // ZDatabase::arrayRowWriteCount when the keys were last right
    QSet<QPair<QString, QString>> m_loaded;  // table and model of each read
    QHash<RowId, KeptKey> m_keys;
    QSet<RowId> m_shared;    // held by more than one row
    QSet<QPair<QString, QString>> m_unkept;  // table and model of each read that met a row it did not keep
    qint64 m_keptBytes = 0;  // of the rows' bytes kept
};
