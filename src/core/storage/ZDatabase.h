#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CppSQLite3DB;
class CppSQLite3Query;
class CppSQLite3Statement;
class ZDatabaseHost;

// The program's only road to SQL: one SQLite file (a project or the tile cache), opened on the
// first operation and, while the host says so, closed again when each operation ends. SQL errors
// never leave as exceptions: they become a false or empty result, and most are shown through the
// host as "Error:\n<message>".
//
// Values always travel as bound parameters; table and column names come from the program's own
// constants and must be plain identifiers. Texts go to SQLite and come back as UTF-8. Blobs in the
// "Data" columns are stored compressed (Qt's qCompress framing); bytes that do not uncompress read
// as empty. The reads and the rows' replace are compiled once while a connection stays open (a
// batch's, a read scope's) and run again with new bindings (CppSQLite3StatementCache).
class ZDatabase
{
public:
    explicit ZDatabase(const QString& path);  // creates the three standard tables when missing
    ZDatabase(const ZDatabase&) = delete;
    ZDatabase& operator=(const ZDatabase&) = delete;
    ~ZDatabase();

    // While a batch lives, every ZDatabase opened on its file shares the batch's connection and
    // writes inside the batch's one transaction, so a long run of writes pays one disk sync
    // instead of one each. The connection stays open whatever the host says. Nothing is kept
    // unless commit() succeeds; one batch at a time (a second one never opens).
    class Batch
    {
    public:
        explicit Batch(const QString& path);
        ~Batch();  // rolls back what was not committed
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        // False when the batch never began or SQLite ended its transaction after an error:
        // whatever was written since then was not written inside it.
        bool isOpen() const;
        bool commit();

    private:
        std::unique_ptr<ZDatabase> m_database;
        bool m_registered = false;
    };

    // While a scope lives, every ZDatabase opened on its file shares one connection that stays
    // open between operations (no transaction: each statement reads or writes as it would
    // alone), so that a run of reads opens the file, reads its schema and fills SQLite's page
    // cache once instead of once per operation. One scope at a time: another one, or one on the
    // file of the open batch, adds nothing.
    class ReadScope
    {
    public:
        explicit ReadScope(const QString& path);
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        std::unique_ptr<ZDatabase> m_database;
        bool m_registered = false;
    };

    // Installs the host; null puts back the default host. Returns the host it replaces (null for
    // the default), for a host installed for a while to put back.
    static ZDatabaseHost* setHost(ZDatabaseHost* host);
    // How many operations that may change a file (any statement but the reading ones, a batch
    // rolled back) have run in this process, on any file: while it stays the same, nothing this
    // process stores has changed. It counts up before and after each such operation.
    static quint64 writeCount();
    // The same count without the writes that leave the rows of every table but the object and
    // version tables as they were (object rows, version texts, savepoints begun or released) and
    // without the deletions: while it stays the same, no array row of any file was added or
    // changed, and rows were at most deleted (see rowDeletionCount). A transaction's begin and
    // end count: what is known of the rows holds within one transaction, while no other
    // connection writes the file (StoredRowKeys).
    static quint64 arrayRowWriteCount();
    // How many DELETE statements have run, on any file.
    static quint64 rowDeletionCount();
    static ZDatabaseHost& host();

    QString path() const { return m_path; }
    bool isOpen() const;
    // Whether this database works inside the open batch's transaction.
    bool inBatch() const;
    // Message of the last operation that failed; emptied when an operation starts.
    QString lastError() const { return m_lastError; }

    bool tableExists(const QString& name);
    bool execute(const QString& sql, const QVariantList& values = QVariantList());
    bool createObjectTable(const QString& name);
    bool createVersionTable(const QString& name);
    bool createModelDataTable(const QString& name);
    bool dropTable(const QString& name);
    bool renameTable(const QString& from, const QString& to);

    // An object's document, read only when it inflates to no more than a document may
    // (StoredBlob::kMostDocumentBytes).
    bool readObjectData(QByteArray& out, const QString& key, const QString& table);
    bool replaceObjectData(const QString& key, const QString& type, const QByteArray& bytes,
                           const QString& table);

    bool readModelData(const QString& table, const QString& key, QByteArray& out);
    // Every row a query selects: its first textColumns columns as texts and the next one as
    // stored (the "Data" columns hold compressed bytes, see StoredBlob), handed to `use` while
    // the row is read, without a copy. False when the query fails.
    using StoredRowUse = std::function<void(const QStringList& texts, const unsigned char* bytes, int length)>;
    bool visitStoredRows(const QString& sql, const QVariantList& values, int textColumns, const StoredRowUse& use);
    // Note the argument order: layer before period (the columns hold period before layer).
    bool replaceModelData(const QString& table, const QString& modelId, const QString& key,
                          const QString& type, const QString& name, int layer, int period,
                          int species, const QByteArray& bytes);

    bool selectValue(const QString& table, const QString& key, const QString& column,
                     QString& out);
    bool writeTextValue(const QString& table, const QString& key, const QString& value);
    QStringList selectColumn(const QString& column, const QString& table);
    QList<QStringList> selectRows(const QString& sql, int columnCount,
                                  const QVariantList& values = QVariantList());
    QString selectString(const QString& sql, const QVariantList& values = QVariantList());
    int countRows(const QString& key, const QString& table);

    // Keeps the `count` rows of highest row id; the first trimming of a file also switches it to
    // automatic vacuuming and compacts it. True when rows were deleted.
    bool keepLastRows(const QString& table, int count);

    static const QString VersionControlTable;
    static const QString ObjectsTable;
    static const QString ModelDataTable;

private:
    enum class OnError { Show, Silent, DebugLog, SilentAndClose };

    // What a body does to the file, for the counts of writes: writes in general, only reads,
    // writes that leave the array tables' rows as they were (object rows, version texts,
    // savepoints), or one DELETE statement.
    enum class Effect { Writes, Reads, LeavesArrayRows, DeletesRows };
    bool access(OnError onError, const std::function<void()>& body, Effect effect = Effect::Writes);
    static Effect effectOf(const QString& sql);
    CppSQLite3Query boundQuery(const QString& sql, const QVariantList& values);
    void inTransaction(const std::function<void()>& work);
    bool readBlob(QByteArray& out, const QString& key, const QString& table,
                  const QString& keyColumn, quint64 mostBytes);
    // Runs the one statement that replaces a row with the bound values. One statement needs no
    // transaction of its own: SQLite undoes a failed statement's changes, inside a batch's
    // transaction as outside one. It is compiled once while the connection stays open.
    void replaceRow(const QByteArray& sql, const std::function<void(CppSQLite3Statement&)>& bind);
    bool createTable(const QString& name, const char* layout);
    bool createStandardTables(const std::vector<std::pair<const QString*, const char*>>& missing);
    void indexRowsByModel();
    bool tableExistsChecked(const QString& name, bool& exists);
    void closeQuietly();
    bool sharesBatchConnection() const;
    bool sharesKeptConnection() const;
    void forgetStandardTables();  // a table dropped or renamed: the next ZDatabase looks again

    QString m_path;
    std::shared_ptr<CppSQLite3DB> m_connection;
    QString m_lastError;
};
