#include "core/storage/ZDatabase.h"

#include "core/sqlite/CppSQLite3DB.h"
#include "core/sqlite/CppSQLite3Exception.h"
#include "core/storage/ProjectFileAccess.h"
#include "core/storage/StoredBlob.h"
#include "core/storage/ZDatabaseHost.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSet>

#include <algorithm>
#include <atomic>

const QString ZDatabase::VersionControlTable = QStringLiteral("VersionControl");
const QString ZDatabase::ObjectsTable = QStringLiteral("Objects");
const QString ZDatabase::ModelDataTable = QStringLiteral("ModelData");

namespace {

const char* const kObjectLayout = "(GuidKey varchar(100) primary key, DataType TEXT, Data BLOB);";
const char* const kVersionLayout = "(GuidKey varchar(100) primary key, Data TEXT);";
const char* const kModelDataLayout =
    "(ModelDataID varchar(100) primary key, ModelID varchar(100), DataType varchar(30) default "
    "'ByteArray', Name varchar(100), Period int Default -1, Layer int Default -1, Species int "
    "Default -1, Data BLOB);";

const char* const kModelRowsIndex = "CREATE INDEX IF NOT EXISTS ModelDataByModel ON ModelData (ModelID);";

ZDatabaseHost* g_host = nullptr;

// Operations that may have changed a file (any file): see ZDatabase::writeCount.
std::atomic<quint64> g_writes{0};
// The writes that may have changed the array tables' rows: see ZDatabase::arrayRowWriteCount.
std::atomic<quint64> g_arrayRowWrites{0};
std::atomic<quint64> g_rowDeletions{0};

bool startsWithWord(const QString& statement, const char* word)
{
    return statement.startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// The open batch: its file and the connection every ZDatabase on that file shares meanwhile.
struct OpenBatch {
    QString file;
    std::shared_ptr<CppSQLite3DB> connection;
    bool standardTablesFound = false;  // by a ZDatabase on the connection, since it was shared
    // The absolute path the batch was opened with (empty for a relative one): nearly every
    // database of the batch is opened with the same text, which then names the file without
    // the path's resolution that the key takes.
    QString openedAs;
};
OpenBatch g_batch;
// The file and connection of the outermost open read scope, shared as the batch's is.
OpenBatch g_readScope;

QString batchFileKey(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

OpenBatch keptConnectionOf(const QString& path, std::shared_ptr<CppSQLite3DB> connection)
{
    return {batchFileKey(path), std::move(connection), false, QDir::isAbsolutePath(path) ? path : QString()};
}


// One statement that begins, ends or marks a transaction: a batch runs the same few around each
// package's rows, so the connection keeps them compiled.
bool isTransactionControl(const QString& sql)
{
    QString statement = sql.trimmed();
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    if (statement.contains(QLatin1Char(';')))
        return false;
    for (const char* word : {"SAVEPOINT ", "RELEASE ", "ROLLBACK", "BEGIN", "COMMIT"})
        if (startsWithWord(statement, word))
            return true;
    return false;
}

// The batch or read scope whose connection this is, if any.
OpenBatch* keptSharing(const std::shared_ptr<CppSQLite3DB>& connection)
{
    if (g_batch.connection && connection == g_batch.connection)
        return &g_batch;
    if (g_readScope.connection && connection == g_readScope.connection)
        return &g_readScope;
    return nullptr;
}

std::shared_ptr<CppSQLite3DB> connectionFor(const QString& path)
{
    if (!g_batch.connection && !g_readScope.connection)
        return std::make_shared<CppSQLite3DB>();
    for (const OpenBatch* kept : {&g_batch, &g_readScope})
        if (kept->connection && !kept->openedAs.isEmpty() && path == kept->openedAs)
            return kept->connection;
    const QString file = batchFileKey(path);
    for (const OpenBatch* kept : {&g_batch, &g_readScope})
        if (kept->connection && file == kept->file)
            return kept->connection;
    return std::make_shared<CppSQLite3DB>();
}

bool isPlainIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && (i == 0 || c < '0' || c > '9'))
            return false;
    }
    return true;
}

// Table and column names are pasted into statements, so only plain identifiers pass (checked by
// hand: a pattern's "$" would also let a name end in a line break).
const QString& checkedName(const QString& name)
{
    if (!isPlainIdentifier(name)) {
        const QByteArray detail = "Invalid table or column name \"" + name.toUtf8() + "\"";
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError, detail.constData());
    }
    return name;
}

// The statement that replaces a row of `columns` values in the table, made once a table and
// width and kept, so that a row's write builds no text and checks no name. Only tables whose
// name passed the check are kept; a program uses a few.
QByteArray replacingStatement(const QString& table, int columns)
{
    thread_local QHash<QPair<QString, int>, QByteArray> kept;
    const QPair<QString, int> shape{table, columns};
    const auto found = kept.constFind(shape);
    if (found != kept.cend())
        return *found;
    QByteArray sql = "Replace into " + checkedName(table).toUtf8() + " VALUES(?";
    for (int column = 1; column < columns; ++column)
        sql += ",?";
    sql += ");";
    if (kept.size() >= 32)
        kept.clear();
    kept.insert(shape, sql);
    return sql;
}

QString textOf(const CppSQLite3Query& q, int column)
{
    return QString::fromUtf8(q.text(column, ""));
}

void bindValues(CppSQLite3Statement& statement, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values[i];
        const int index = i + 1;
        switch (value.userType()) {
        case QMetaType::Int:
        case QMetaType::Bool:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            statement.bindInt64(index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            statement.bindDouble(index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            statement.bindBlob(index, bytes.constData(), bytes.size());
            break;
        }
        default:
            if (value.isNull())
                statement.bindNull(index);
            else
                statement.bindText(index, value.toString().toUtf8().constData());
        }
    }
}

// The database host's wait cursor for a scope.
class HostWaitScope
{
public:
    HostWaitScope() { ZDatabase::host().beginWait(); }
    ~HostWaitScope() { ZDatabase::host().endWait(); }
    HostWaitScope(const HostWaitScope&) = delete;
    HostWaitScope& operator=(const HostWaitScope&) = delete;
};

}  // namespace

ZDatabaseHost* ZDatabase::setHost(ZDatabaseHost* host)
{
    ZDatabaseHost* replaced = g_host;
    g_host = host;
    return replaced;
}

ZDatabaseHost& ZDatabase::host()
{
    static ZDatabaseHost defaultHost;
    return g_host ? *g_host : defaultHost;
}

ZDatabase::ZDatabase(const QString& path)
    : m_path(path), m_connection(connectionFor(path))
{
    const std::pair<const QString*, const char*> standardTables[] = {
        {&VersionControlTable, kVersionLayout},
        {&ObjectsTable, kObjectLayout},
        {&ModelDataTable, kModelDataLayout},
    };
    // One look at the schema for all three: each access may open the file and read its schema
    // anew, and a database is made for nearly every stored value. A file that is not a database
    // thus reports its error once. On a kept connection one look serves all.
    OpenBatch* kept = keptSharing(m_connection);
    if (kept && kept->standardTablesFound)
        return;
    QStringList names;
    for (const auto& table : standardTables)
        names << QLatin1Char('\'') + *table.first + QLatin1Char('\'');
    const QString sql = QStringLiteral("select name from sqlite_master where type='table' and name in (%1)")
                            .arg(names.join(QLatin1Char(',')));
    QSet<QString> present;
    if (!access(OnError::Show, [&] {
            CppSQLite3Query q = m_connection->keptStatement(sql.toUtf8().constData()).execQuery();
            for (; !q.atEnd(); q.next())
                present.insert(textOf(q, 0));
            q.finish();
        }, Effect::Reads))
        return;
    std::vector<std::pair<const QString*, const char*>> missing;
    for (const auto& table : standardTables) {
        if (!present.contains(*table.first))
            missing.push_back(table);
    }
    if (!missing.empty() && !createStandardTables(missing))
        return;
    kept = keptSharing(m_connection);
    if (kept)
        kept->standardTablesFound = true;
}

ZDatabase::~ZDatabase() = default;

ZDatabase::Batch::Batch(const QString& path)
{
    if (g_batch.connection) {
        m_database = std::make_unique<ZDatabase>(path);
        return;
    }
    // Registered before the first access, the standard tables' check: the connection it opens
    // stays open for the begin, and the check it makes is the batch's (unregistered, the check
    // opened the file, read its schema and closed it, and the next database checked again).
    g_batch = keptConnectionOf(path, connectionFor(path));
    m_registered = true;
    m_database = std::make_unique<ZDatabase>(path);
    if (!m_database->execute(QStringLiteral("BEGIN TRANSACTION;"))) {
        g_batch = {};
        m_registered = false;
        return;
    }
    m_database->indexRowsByModel();
}

// A model's array rows are found through an index on their model rather than by a pass over
// every model's rows, so that a model's work costs what it costs in a project of that model
// alone. An index on the model alone keeps the rows of one model in the order of the table
// itself (by row id), the order every query without ORDER BY has always answered in. Made with a
// new file's tables, and by the first batch on a file of an older version, inside the batch's
// transaction (it changes no row); a file where it cannot be made (read-only, or another program
// writing it) is read as before, by passes.
void ZDatabase::indexRowsByModel()
{
    access(OnError::Silent, [&] {
        m_connection->exec(kModelRowsIndex);
    }, Effect::LeavesArrayRows);
}

ZDatabase::Batch::~Batch()
{
    if (!m_registered)
        return;
    if (m_database->m_connection->inTransaction()) {
        ignoreSqliteFailure([&] { m_database->m_connection->exec("ROLLBACK TRANSACTION;"); });
        // Rolled back: rows written in the batch are gone, and kept knowledge of them is stale.
        ++g_writes;
        ++g_arrayRowWrites;
    }
    g_batch = {};
}

bool ZDatabase::Batch::isOpen() const
{
    return m_registered && m_database->m_connection->inTransaction();
}

bool ZDatabase::Batch::commit()
{
    return isOpen() && m_database->execute(QStringLiteral("COMMIT TRANSACTION;"));
}

bool ZDatabase::sharesBatchConnection() const
{
    return g_batch.connection && m_connection == g_batch.connection;
}

bool ZDatabase::inBatch() const
{
    return sharesBatchConnection() && m_connection->inTransaction();
}

void ZDatabase::forgetStandardTables()
{
    if (OpenBatch* kept = keptSharing(m_connection))
        kept->standardTablesFound = false;
}

bool ZDatabase::sharesKeptConnection() const
{
    return sharesBatchConnection() || (g_readScope.connection && m_connection == g_readScope.connection);
}

ZDatabase::ReadScope::ReadScope(const QString& path)
{
    if (path.isEmpty() || g_readScope.connection)
        return;
    const QString file = batchFileKey(path);
    if (g_batch.connection && file == g_batch.file)
        return;
    // Registered before the first access, so that the standard tables' check leaves it open.
    g_readScope = keptConnectionOf(path, std::make_shared<CppSQLite3DB>());
    m_registered = true;
    m_database = std::make_unique<ZDatabase>(path);
}

ZDatabase::ReadScope::~ReadScope()
{
    // The connection closes with its last user (a batch begun inside the scope keeps it).
    if (m_registered)
        g_readScope = {};
}

// Savepoints begun or released change no row (rolling back to one does); one DELETE statement
// (the tables have no triggers) only takes rows away.
ZDatabase::Effect ZDatabase::effectOf(const QString& sql)
{
    QString statement = sql.trimmed();
    if (statement.endsWith(QLatin1Char(';')))
        statement.chop(1);
    if (statement.contains(QLatin1Char(';')))
        return Effect::Writes;
    if (startsWithWord(statement, "SAVEPOINT ") || startsWithWord(statement, "RELEASE "))
        return Effect::LeavesArrayRows;
    if (startsWithWord(statement, "DELETE "))
        return Effect::DeletesRows;
    return Effect::Writes;
}

quint64 ZDatabase::writeCount()
{
    return g_writes.load();
}

quint64 ZDatabase::arrayRowWriteCount()
{
    return g_arrayRowWrites.load();
}

quint64 ZDatabase::rowDeletionCount()
{
    return g_rowDeletions.load();
}

bool ZDatabase::isOpen() const
{
    return m_connection->isOpen();
}

void ZDatabase::closeQuietly()
{
    try {
        m_connection->close();
    } catch (const CppSQLite3Exception& e) {
        qWarning() << "Closing" << m_path << "failed:" << e.message();
    }
}

// A failure inside the transaction rolls it back, so that the connection is never left inside an
// open transaction (nor a rename left with its target dropped). Inside a batch the work is a
// savepoint of the batch's transaction: a failure undoes only this work.
void ZDatabase::inTransaction(const std::function<void()>& work)
{
    const bool nested = m_connection->inTransaction();
    m_connection->exec(nested ? "savepoint zdatabase_work;" : "begin transaction;");
    try {
        work();
        m_connection->exec(nested ? "release zdatabase_work;" : "commit transaction;");
    } catch (const CppSQLite3Exception&) {
        ignoreSqliteFailure([&] {
            m_connection->exec(nested ? "rollback to zdatabase_work; release zdatabase_work;"
                                      : "rollback transaction;");
        });
        throw;
    }
}

bool ZDatabase::access(OnError onError, const std::function<void()>& body, Effect effect)
{
    m_lastError.clear();
    const bool reads = effect == Effect::Reads;
    const bool writesArrayRows = effect == Effect::Writes;
    // Counted before and after: a reader that looks in between sees a changed count either way.
    if (!reads)
        ++g_writes;
    if (writesArrayRows)
        ++g_arrayRowWrites;
    if (effect == Effect::DeletesRows)
        ++g_rowDeletions;
    bool succeeded = true;
    try {
        if (!m_connection->isOpen())
            m_connection->open(m_path.toUtf8().constData());
        body();
    } catch (const CppSQLite3Exception& e) {
        succeeded = false;
        m_lastError = QString::fromUtf8(e.message());
    }
    if (!reads)
        ++g_writes;
    if (writesArrayRows)
        ++g_arrayRowWrites;
    if (effect == Effect::DeletesRows)
        ++g_rowDeletions;
    const bool closing =
        host().closeDatabaseAfterAccess() || (!succeeded && onError == OnError::SilentAndClose);
    if (closing && !sharesKeptConnection())
        closeQuietly();
    if (!succeeded) {
        if (onError == OnError::Show)
            host().reportError(QStringLiteral("Error:\n%1").arg(m_lastError));
        else if (onError == OnError::DebugLog)
            qDebug().noquote() << m_lastError;
    }
    return succeeded;
}

CppSQLite3Query ZDatabase::boundQuery(const QString& sql, const QVariantList& values)
{
    CppSQLite3Statement statement = m_connection->keptStatement(sql.toUtf8().constData());
    bindValues(statement, values);
    return statement.execQuery();
}

bool ZDatabase::tableExistsChecked(const QString& name, bool& exists)
{
    exists = false;
    return access(OnError::Show, [&] {
        exists = m_connection->tableExists(name.toUtf8().constData());
    }, Effect::Reads);
}

bool ZDatabase::tableExists(const QString& name)
{
    bool exists = false;
    tableExistsChecked(name, exists);
    return exists;
}

bool ZDatabase::execute(const QString& sql, const QVariantList& values)
{
    if (sql.contains(QLatin1String("TABLE"), Qt::CaseInsensitive))
        forgetStandardTables();
    const Effect effect = effectOf(sql);
    return access(OnError::Show, [&] {
        if (values.isEmpty()) {
            if (isTransactionControl(sql))
                m_connection->execKept(sql.toUtf8().constData());
            else
                m_connection->exec(sql.toUtf8().constData());
            return;
        }
        CppSQLite3Statement statement = m_connection->prepareStatement(sql.toUtf8().constData());
        bindValues(statement, values);
        statement.exec();
        statement.finish();
    }, effect);
}

bool ZDatabase::createTable(const QString& name, const char* layout)
{
    return access(OnError::Show, [&] {
        const QString sql = QStringLiteral("CREATE TABLE ") + checkedName(name) + QLatin1String(layout);
        m_connection->exec(sql.toUtf8().constData());
    });
}

// In one transaction, so that a new file is written (and synced) once, never left with some of
// them; a new array table comes with its index on the model (indexRowsByModel).
bool ZDatabase::createStandardTables(const std::vector<std::pair<const QString*, const char*>>& missing)
{
    return access(OnError::Show, [&] {
        m_connection->exec("SAVEPOINT standardTables;");
        try {
            for (const auto& table : missing) {
                const QString sql = QStringLiteral("CREATE TABLE ") + checkedName(*table.first) + QLatin1String(table.second);
                m_connection->exec(sql.toUtf8().constData());
            }
            const bool arrays = std::any_of(missing.begin(), missing.end(),
                                            [](const auto& table) { return table.first == &ModelDataTable; });
            if (arrays)
                m_connection->exec(kModelRowsIndex);
            m_connection->exec("RELEASE standardTables;");
        } catch (const CppSQLite3Exception&) {
            ignoreSqliteFailure([&] {
                m_connection->exec("ROLLBACK TO standardTables;");
                m_connection->exec("RELEASE standardTables;");
            });
            throw;
        }
    });
}

bool ZDatabase::createObjectTable(const QString& name)
{
    return createTable(name, kObjectLayout);
}

bool ZDatabase::createVersionTable(const QString& name)
{
    return createTable(name, kVersionLayout);
}

bool ZDatabase::createModelDataTable(const QString& name)
{
    return createTable(name, kModelDataLayout);
}

bool ZDatabase::dropTable(const QString& name)
{
    bool exists = false;
    if (!tableExistsChecked(name, exists))
        return false;
    if (!exists)
        return true;
    forgetStandardTables();
    return access(OnError::Show, [&] {
        m_connection->exec(("DROP TABLE " + checkedName(name) + ";").toUtf8().constData());
    });
}

bool ZDatabase::renameTable(const QString& from, const QString& to)
{
    if (!ProjectFileAccess::isWritableFile(m_path) || !tableExists(from))
        return false;
    const bool replacing = tableExists(to);
    forgetStandardTables();
    return access(OnError::Show, [&] {
        QString sql;
        if (replacing)
            sql = "DROP TABLE " + checkedName(to) + "; ";
        sql += "ALTER TABLE " + checkedName(from) + " RENAME TO " + checkedName(to);
        inTransaction([&] { m_connection->exec(sql.toUtf8().constData()); });
    });
}

bool ZDatabase::readBlob(QByteArray& out, const QString& key, const QString& table,
                         const QString& keyColumn, quint64 mostBytes)
{
    const bool succeeded = access(OnError::Silent, [&] {
        m_connection->setCacheSize(100000);
        const QString sql =
            "SELECT Data FROM " + checkedName(table) + " WHERE " + keyColumn + " = ?";
        CppSQLite3Statement statement = m_connection->keptStatement(sql.toUtf8().constData());
        statement.bindText(1, key.toUtf8().constData());
        CppSQLite3Query q = statement.execQuery();
        for (; !q.atEnd(); q.next()) {
            int length = 0;
            const unsigned char* bytes = q.blob(0, length);
            out = StoredBlob::uncompress(bytes, length, mostBytes);
        }
        q.finish();
    }, Effect::Reads);
    return succeeded && !out.isEmpty();
}

bool ZDatabase::readObjectData(QByteArray& out, const QString& key, const QString& table)
{
    return readBlob(out, key, table, QStringLiteral("GuidKey"), StoredBlob::kMostDocumentBytes);
}

bool ZDatabase::readModelData(const QString& table, const QString& key, QByteArray& out)
{
    HostWaitScope wait;
    return readBlob(out, key, table, QStringLiteral("ModelDataID"), BoundedInflate::kMostBytes);
}

bool ZDatabase::visitStoredRows(const QString& sql, const QVariantList& values, int textColumns,
                                const StoredRowUse& use)
{
    HostWaitScope wait;
    return access(OnError::Silent, [&] {
        CppSQLite3Query q = boundQuery(sql, values);
        QStringList texts;
        for (; !q.atEnd(); q.next()) {
            texts.clear();
            for (int column = 0; column < textColumns; ++column)
                texts.append(textOf(q, column));
            int length = 0;
            const unsigned char* bytes = q.blob(textColumns, length);
            use(texts, bytes, length);
        }
        q.finish();
    }, Effect::Reads);
}

void ZDatabase::replaceRow(const QByteArray& sql, const std::function<void(CppSQLite3Statement&)>& bind)
{
    CppSQLite3Statement statement = m_connection->keptStatement(sql.constData());
    bind(statement);
    statement.exec();
    // Back to the connection's cache with its bindings cleared: the row's bytes, bound in place
    // by the callers (who keep them past this call), are not referred to after it.
    statement.finish();
}

bool ZDatabase::replaceObjectData(const QString& key, const QString& type,
                                  const QByteArray& bytes, const QString& table)
{
    const QByteArray compressed = StoredBlob::compress(bytes);
    return access(OnError::Show, [&] {
        replaceRow(replacingStatement(table, 3), [&](CppSQLite3Statement& s) {
            s.bindText(1, key.toUtf8().constData());
            s.bindText(2, type.toUtf8().constData());
            s.bindBlobInPlace(3, compressed.constData(), compressed.size());
        });
    }, Effect::LeavesArrayRows);
}

bool ZDatabase::replaceModelData(const QString& table, const QString& modelId,
                                 const QString& key, const QString& type, const QString& name,
                                 int layer, int period, int species, const QByteArray& bytes)
{
    std::unique_ptr<HostWaitScope> wait = std::make_unique<HostWaitScope>();
    const QByteArray compressed = StoredBlob::compress(bytes);
    bool succeeded = access(OnError::Silent, [&] {
        replaceRow(replacingStatement(table, 8), [&](CppSQLite3Statement& s) {
            s.bindText(1, key.toUtf8().constData());
            s.bindText(2, modelId.toUtf8().constData());
            s.bindText(3, type.toUtf8().constData());
            s.bindText(4, name.toUtf8().constData());
            s.bindInt(5, period);
            s.bindInt(6, layer);
            s.bindInt(7, species);
            s.bindBlobInPlace(8, compressed.constData(), compressed.size());
        });
    });
    wait.reset();  // the cursor comes back before the message shows
    if (!succeeded)
        host().reportError(QStringLiteral("Error:\n%1").arg(m_lastError));
    return succeeded;
}

bool ZDatabase::selectValue(const QString& table, const QString& key, const QString& column,
                            QString& out)
{
    return access(OnError::Show, [&] {
        const QString sql = "SELECT " + checkedName(column) + " FROM " + checkedName(table)
                            + " WHERE GuidKey = ?";
        CppSQLite3Statement statement = m_connection->keptStatement(sql.toUtf8().constData());
        statement.bindText(1, key.toUtf8().constData());
        CppSQLite3Query q = statement.execQuery();
        for (; !q.atEnd(); q.next())
            out = textOf(q, 0);
        q.finish();
    }, Effect::Reads);
}

bool ZDatabase::writeTextValue(const QString& table, const QString& key, const QString& value)
{
    return access(OnError::Show, [&] {
        const QString sql = "INSERT OR REPLACE INTO " + checkedName(table) + " VALUES(?,?);";
        CppSQLite3Statement statement = m_connection->prepareStatement(sql.toUtf8().constData());
        statement.bindText(1, key.toUtf8().constData());
        statement.bindText(2, value.toUtf8().constData());
        statement.exec();
        statement.finish();
    }, Effect::LeavesArrayRows);
}

QStringList ZDatabase::selectColumn(const QString& column, const QString& table)
{
    QStringList values;
    access(OnError::Show, [&] {
        const QString sql = QStringLiteral("Select %1 from %2").arg(checkedName(column), checkedName(table));
        CppSQLite3Query q = m_connection->query(sql.toUtf8().constData());
        for (; !q.atEnd(); q.next())
            values.append(textOf(q, 0));
        q.finish();
    }, Effect::Reads);
    return values;
}

QList<QStringList> ZDatabase::selectRows(const QString& sql, int columnCount,
                                         const QVariantList& values)
{
    QList<QStringList> rows;
    access(OnError::DebugLog, [&] {
        CppSQLite3Query q = boundQuery(sql, values);
        for (; !q.atEnd(); q.next()) {
            QStringList row;
            for (int column = 0; column < columnCount; ++column)
                row.append(textOf(q, column));
            rows.append(row);
        }
        q.finish();
    }, Effect::Reads);
    return rows;
}

QString ZDatabase::selectString(const QString& sql, const QVariantList& values)
{
    QString result;
    const bool succeeded = access(OnError::DebugLog, [&] {
        CppSQLite3Query q = boundQuery(sql, values);
        if (!q.atEnd())
            result = textOf(q, 0);
        q.finish();
    }, Effect::Reads);
    return succeeded ? result : QString();
}

int ZDatabase::countRows(const QString& key, const QString& table)
{
    int count = 0;
    access(OnError::SilentAndClose, [&] {
        QString sql = "SELECT count(*) FROM " + checkedName(table);
        if (!key.isEmpty())
            sql += " WHERE GuidKey = ?";
        CppSQLite3Statement statement = m_connection->keptStatement(sql.toUtf8().constData());
        if (!key.isEmpty())
            statement.bindText(1, key.toUtf8().constData());
        CppSQLite3Query q = statement.execQuery();
        count = q.atEnd() ? 0 : q.intValue(0, 0);
        q.finish();
    }, Effect::Reads);
    return count;
}

bool ZDatabase::keepLastRows(const QString& table, int count)
{
    if (countRows(QString(), table) <= count)
        return false;
    HostWaitScope wait;
    int deleted = 0;
    const bool succeeded = access(OnError::Silent, [&] {
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE ROWID IN (SELECT ROWID FROM %1 "
                                           "ORDER BY ROWID DESC LIMIT -1 OFFSET %2)")
                                .arg(checkedName(table))
                                .arg(count);
        deleted = m_connection->exec(sql.toUtf8().constData());
        CppSQLite3Query q = m_connection->query("PRAGMA auto_vacuum");
        const int autoVacuum = q.atEnd() ? 0 : q.intValue(0, 0);
        q.finish();
        if (autoVacuum == 0)
            m_connection->exec("PRAGMA auto_vacuum = 1; VACUUM");
    });
    return succeeded && deleted > 0;
}
