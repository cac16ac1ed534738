#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class ZDatabase;

// The keys of a model's array rows, read with one query while a batch holds the project file and
// then found in memory, instead of one query before each row read or written. Inside the
// batch's transaction no other connection writes the file, and every write of this process
// counts in ZDatabase's counts of writes: the keys are kept while no write but the ones noted
// through `written` has added or changed rows since they were read. Deletions only take rows
// away: a row known to be missing stays missing, and a key kept is looked for by its key (the
// primary key's index) once after each deletion. A name, layer, period and species that more
// than one row holds is left to the file, which answers with its first row. The bytes last
// written to a small row are kept with its key, so that writing the same bytes again can be left
// out.
class StoredRowKeys
{
public:
    static StoredRowKeys& shared();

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
    QSet<QString> m_loaded;  // table and model of each read, as "table/model"
    QHash<RowId, KeptKey> m_keys;
    QSet<RowId> m_shared;    // held by more than one row
    qint64 m_keptBytes = 0;  // of the rows' bytes kept
};
