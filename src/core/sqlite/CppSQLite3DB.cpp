/*
 * Opens, sets up and closes one SQLite connection and hands out statements on it. exec() passes
 * its text straight to SQLite, query() and prepareStatement() compile anew, and keptStatement()
 * tries the cache before compiling. The connection holds the cache, while statements and queries
 * refer to it weakly, so one that finishes after close() has dropped the cache is finalised
 * instead of kept.
 */
#include "core/sqlite/CppSQLite3DB.h"

#include "core/sqlite/CppSQLite3Exception.h"
#include "core/sqlite/CppSQLite3StatementCache.h"

#include <sqlite3.h>

#include <string>

CppSQLite3DB::CppSQLite3DB() = default;

CppSQLite3DB::~CppSQLite3DB()
{
    ignoreSqliteFailure([&] { close(); });
}

void CppSQLite3DB::checkDatabase() const
{
    if (!m_db)
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError, "Database not open");
}

void CppSQLite3DB::open(const char* utf8Path)
{
    openWithFlags(utf8Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void CppSQLite3DB::openReadOnly(const char* utf8Path)
{
    openWithFlags(utf8Path, SQLITE_OPEN_READONLY);
}

void CppSQLite3DB::openWithFlags(const char* utf8Path, int flags)
{
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(utf8Path, &db, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite can hand back a connection even when opening fails. Its message belongs to that
        // connection, so it is copied into the exception before the connection is closed.
        const CppSQLite3Exception failure(result, db ? sqlite3_errmsg(db) : nullptr);
        sqlite3_close(db);
        throw failure;
    }
    m_db = db;
    m_cacheSizePages = 0;
    m_keptStatements = std::make_shared<CppSQLite3StatementCache>();
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    // A project file comes from anyone: its schema may not change the file behind the program's
    // back (no writes to the schema or the pages), and no function or virtual table of the
    // schema's own runs while the program reads.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

void CppSQLite3DB::close()
{
    if (!m_db)
        return;
    m_keptStatements.reset();  // finalised first: a connection with statements does not close
    // Refused while a statement or query is still in use elsewhere. m_db then stays set, so the
    // connection is still open and close() can be called again.
    if (sqlite3_close(m_db) != SQLITE_OK)
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError, "Unable to close database");
    m_db = nullptr;
}

bool CppSQLite3DB::inTransaction() const
{
    // SQLite switches autocommit off for as long as a transaction is open.
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

int CppSQLite3DB::exec(const char* sql)
{
    checkDatabase();
    char* error = nullptr;
    const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        // The exception copies the text, which SQLite allocated and which is freed next.
        const CppSQLite3Exception failure(result, error ? error : "");
        sqlite3_free(error);
        throw failure;
    }
    return sqlite3_changes(m_db);
}

sqlite3_stmt* CppSQLite3DB::compile(const char* sql)
{
    checkDatabase();
    sqlite3_stmt* vm = nullptr;
    // Compiles the first statement of the text and ignores the rest. Empty text succeeds with a
    // null statement, which throws once it is bound or run.
    const int result = sqlite3_prepare_v2(m_db, sql, -1, &vm, nullptr);
    if (result != SQLITE_OK)
        throw CppSQLite3Exception(result, sqlite3_errmsg(m_db));
    return vm;
}

CppSQLite3Query CppSQLite3DB::query(const char* sql)
{
    // The query takes the compiled statement over, so the temporary has nothing left to release
    // when it is destroyed.
    return CppSQLite3Statement(m_db, compile(sql)).execQuery();
}

CppSQLite3Statement CppSQLite3DB::prepareStatement(const char* sql)
{
    return CppSQLite3Statement(m_db, compile(sql));
}

CppSQLite3Statement CppSQLite3DB::keptStatement(const char* sql)
{
    checkDatabase();
    if (!m_keptStatements)  // a close that failed dropped it
        m_keptStatements = std::make_shared<CppSQLite3StatementCache>();
    // Null when this text has no idle statement, also when its statement is in use: two users of
    // one text at once get one each.
    sqlite3_stmt* kept = m_keptStatements->take(sql);
    return CppSQLite3Statement(m_db, kept ? kept : compile(sql), m_keptStatements);
}

int CppSQLite3DB::execKept(const char* sql)
{
    CppSQLite3Statement statement = keptStatement(sql);
    const int changes = statement.exec();
    // Called here so that a failure is thrown; the destructor would drop it.
    statement.finish();
    return changes;
}

int CppSQLite3DB::statementCount() const
{
    int count = 0;
    if (m_db) {
        for (sqlite3_stmt* s = sqlite3_next_stmt(m_db, nullptr); s; s = sqlite3_next_stmt(m_db, s))
            ++count;
    }
    return count;
}

void CppSQLite3DB::setCacheSize(int pages)
{
    if (pages == m_cacheSizePages)
        return;
    exec(("PRAGMA cache_size = " + std::to_string(pages) + ";").c_str());
    m_cacheSizePages = pages;
}

namespace {
int scalar(CppSQLite3Query& q, int nullValue)
{
    // A query without rows throws; nullValue stands in only for a NULL in an existing row.
    if (q.atEnd() || q.columnCount() < 1)
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError, "Invalid scalar query");
    return q.intValue(0, nullValue);
}
}  // namespace

int CppSQLite3DB::queryInt(const char* sql, int nullValue)
{
    CppSQLite3Query q = query(sql);
    return scalar(q, nullValue);
}

bool CppSQLite3DB::tableExists(const char* name)
{
    // count(*) yields one row even for an unknown name, so a missing table gives 0 and no
    // exception. Views are not counted, and the comparison is case-sensitive.
    CppSQLite3Statement statement =
        keptStatement("select count(*) from sqlite_master where type='table' and name=?");
    statement.bindText(1, name);
    CppSQLite3Query q = statement.execQuery();
    return scalar(q, 0) > 0;
}
