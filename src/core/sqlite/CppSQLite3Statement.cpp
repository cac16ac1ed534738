/*
 * Binds values to a compiled statement and runs it in one of two ways. exec() steps once, resets
 * and keeps the statement for another run; execQuery() hands it to a query, which releases it
 * later. A null m_vm marks a statement that was finished, handed over or moved from, and binding
 * or running it throws.
 */
#include "core/sqlite/CppSQLite3Statement.h"

#include "core/sqlite/CppSQLite3Exception.h"
#include "core/sqlite/CppSQLite3StatementCache.h"

#include <sqlite3.h>

#include <utility>

CppSQLite3Statement::CppSQLite3Statement(sqlite3* db, sqlite3_stmt* vm,
                                         std::weak_ptr<CppSQLite3StatementCache> cache)
    : m_db(db), m_vm(vm), m_cache(std::move(cache))
{
}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
    : m_db(other.m_db), m_vm(std::exchange(other.m_vm, nullptr)), m_cache(std::move(other.m_cache))
{
}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) noexcept
{
    if (this != &other) {
        // The old statement is released before its pointer is overwritten; a failure is dropped
        // because this operator must not throw.
        ignoreSqliteFailure([&] { finish(); });
        m_db = other.m_db;
        m_vm = std::exchange(other.m_vm, nullptr);
        m_cache = std::move(other.m_cache);
    }
    return *this;
}

CppSQLite3Statement::~CppSQLite3Statement()
{
    ignoreSqliteFailure([&] { finish(); });
}

void CppSQLite3Statement::checkDatabase() const
{
    if (!m_db)
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError, "Database not open");
}

void CppSQLite3Statement::checkStatement() const
{
    if (!m_vm)
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError, "Null Virtual Machine pointer");
}

void CppSQLite3Statement::checkBinding(int result, const char* detail) const
{
    // The detail names the kind of value and the code gives the reason: an integer bound to
    // parameter 0 yields "SQLITE_RANGE[25]: Error binding int param".
    if (result != SQLITE_OK)
        throw CppSQLite3Exception(result, detail);
}

void CppSQLite3Statement::bindInt(int index, int value)
{
    checkStatement();
    checkBinding(sqlite3_bind_int(m_vm, index, value), "Error binding int param");
}

void CppSQLite3Statement::bindInt64(int index, long long value)
{
    checkStatement();
    checkBinding(sqlite3_bind_int64(m_vm, index, value), "Error binding int64 param");
}

void CppSQLite3Statement::bindDouble(int index, double value)
{
    checkStatement();
    checkBinding(sqlite3_bind_double(m_vm, index, value), "Error binding double param");
}

void CppSQLite3Statement::bindText(int index, const char* value)
{
    checkStatement();
    // SQLite reads up to the NUL and copies before returning, so the caller may free the text at
    // once. A null pointer binds NULL.
    checkBinding(sqlite3_bind_text(m_vm, index, value, -1, SQLITE_TRANSIENT),
                 "Error binding string param");
}

void CppSQLite3Statement::bindBlob(int index, const void* bytes, int length)
{
    checkStatement();
    // Null bytes bind NULL whatever the length; an empty blob needs a non-null pointer with length
    // 0.
    checkBinding(sqlite3_bind_blob(m_vm, index, bytes, length, SQLITE_TRANSIENT),
                 "Error binding blob param");
}

void CppSQLite3Statement::bindBlobInPlace(int index, const void* bytes, int length)
{
    checkStatement();
    checkBinding(sqlite3_bind_blob(m_vm, index, bytes, length, SQLITE_STATIC), "Error binding blob param");
}

void CppSQLite3Statement::bindNull(int index)
{
    checkStatement();
    checkBinding(sqlite3_bind_null(m_vm, index), "Error binding null param");
}

void CppSQLite3Statement::clearBindings()
{
    checkStatement();
    // A reset alone keeps the bindings, so after exec() the old values would serve the next run
    // too.
    sqlite3_clear_bindings(m_vm);
}

int CppSQLite3Statement::exec()
{
    checkDatabase();
    checkStatement();
    const int result = sqlite3_step(m_vm);
    // Taken only after a completed run; otherwise SQLite's count would be that of an earlier
    // statement.
    const int changes = result == SQLITE_DONE ? sqlite3_changes(m_db) : 0;
    // Needed after failures too: SQLite refuses new bindings on a statement in mid-run. The reset
    // also returns the error of a failed step, which is the code thrown below.
    const int resetCode = sqlite3_reset(m_vm);
    if (result == SQLITE_DONE && resetCode == SQLITE_OK)
        return changes;
    throw CppSQLite3Exception(resetCode, sqlite3_errmsg(m_db));
}

CppSQLite3Query CppSQLite3Statement::execQuery()
{
    checkDatabase();
    checkStatement();
    // Given up before the first step, so this object is finished even if the run fails.
    sqlite3_stmt* vm = std::exchange(m_vm, nullptr);
    const int result = sqlite3_step(vm);
    // SQLITE_DONE on the first step means no rows, so the query starts at its end; SQLITE_ROW
    // makes the first row current.
    if (result == SQLITE_DONE || result == SQLITE_ROW)
        return CppSQLite3Query(m_db, vm, result == SQLITE_DONE, m_cache);
    // A failed statement is finalised, not kept, and finalising repeats the step's error code.
    const int code = sqlite3_finalize(vm);
    throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
}

void CppSQLite3Statement::finish()
{
    if (!m_vm)
        return;
    const int code = CppSQLite3StatementCache::release(m_cache, m_vm);
    m_vm = nullptr;
    if (code != SQLITE_OK)
        throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
}
