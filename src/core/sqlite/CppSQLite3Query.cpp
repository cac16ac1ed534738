/*
 * Steps through the rows of a statement that was already stepped once before it came here, which
 * is why the end flag is passed in. next() moves on, and finish() gives the statement back to its
 * cache or finalises it. A null m_vm marks a query that is finished, failed or moved from: access
 * to it throws, while finish() does nothing.
 */
#include "core/sqlite/CppSQLite3Query.h"

#include "core/sqlite/CppSQLite3Exception.h"
#include "core/sqlite/CppSQLite3StatementCache.h"

#include <sqlite3.h>

#include <utility>

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* vm, bool atEnd,
                                 std::weak_ptr<CppSQLite3StatementCache> cache)
    : m_db(db), m_vm(vm), m_atEnd(atEnd), m_columnCount(vm ? sqlite3_column_count(vm) : 0),
      m_cache(std::move(cache))
{
}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : m_db(other.m_db),
      m_vm(std::exchange(other.m_vm, nullptr)),
      m_atEnd(std::exchange(other.m_atEnd, true)),
      m_columnCount(std::exchange(other.m_columnCount, 0)),
      m_cache(std::move(other.m_cache))
{
}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept
{
    // Assigning a query to itself must not release the statement it is to keep.
    if (this != &other) {
        ignoreSqliteFailure([&] { finish(); });
        m_db = other.m_db;
        m_vm = std::exchange(other.m_vm, nullptr);
        m_atEnd = std::exchange(other.m_atEnd, true);
        m_columnCount = std::exchange(other.m_columnCount, 0);
        m_cache = std::move(other.m_cache);
    }
    return *this;
}

CppSQLite3Query::~CppSQLite3Query()
{
    ignoreSqliteFailure([&] { finish(); });
}

void CppSQLite3Query::checkStatement() const
{
    if (!m_vm)
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError, "Null Virtual Machine pointer");
}

void CppSQLite3Query::checkIndex(int index) const
{
    checkStatement();
    if (index < 0 || index >= m_columnCount)
        throw CppSQLite3Exception(CppSQLite3Exception::WrapperError,
                                  "Invalid field index requested");
}

bool CppSQLite3Query::atEnd() const
{
    checkStatement();
    return m_atEnd;
}

int CppSQLite3Query::columnCount() const
{
    checkStatement();
    return m_columnCount;
}

int CppSQLite3Query::columnType(int index) const
{
    checkIndex(index);
    // Ask for the type before reading the value: once text() has converted a number, SQLite no
    // longer defines the type it reports.
    return sqlite3_column_type(m_vm, index);
}

bool CppSQLite3Query::isNull(int index) const
{
    return columnType(index) == SQLITE_NULL;
}

const char* CppSQLite3Query::text(int index) const
{
    checkIndex(index);
    // The text belongs to SQLite and lasts until the next step, the end of the query or a
    // conversion of the same column; copy it to keep it longer.
    return reinterpret_cast<const char*>(sqlite3_column_text(m_vm, index));
}

const char* CppSQLite3Query::text(int index, const char* nullValue) const
{
    return isNull(index) ? nullValue : text(index);
}

int CppSQLite3Query::intValue(int index, int nullValue) const
{
    // Larger integers lose their upper bits: 4294967297 comes back as 1.
    return isNull(index) ? nullValue : sqlite3_column_int(m_vm, index);
}

double CppSQLite3Query::doubleValue(int index, double nullValue) const
{
    return isNull(index) ? nullValue : sqlite3_column_double(m_vm, index);
}

const unsigned char* CppSQLite3Query::blob(int index, int& length) const
{
    checkIndex(index);
    // The bytes are fetched before their length, so that the length fits the form just returned.
    // An empty blob gives a null pointer and length 0.
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(m_vm, index));
    length = sqlite3_column_bytes(m_vm, index);
    return bytes;
}

void CppSQLite3Query::next()
{
    checkStatement();
    const int result = sqlite3_step(m_vm);
    if (result == SQLITE_DONE) {
        m_atEnd = true;
    } else if (result == SQLITE_ROW) {
        m_atEnd = false;
    } else {
        // Finalising returns the error of the failed step. The statement is not given back to the
        // cache, and m_vm is cleared so that finish() does not release it again.
        const int code = sqlite3_finalize(m_vm);
        m_vm = nullptr;
        m_atEnd = true;
        throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
    }
}

void CppSQLite3Query::finish()
{
    if (!m_vm)
        return;
    const int code = CppSQLite3StatementCache::release(m_cache, m_vm);
    // The statement is gone from here even when release() reports an error, so the pointer is
    // cleared before the throw.
    m_vm = nullptr;
    m_atEnd = true;
    if (code != SQLITE_OK)
        throw CppSQLite3Exception(code, sqlite3_errmsg(m_db));
}
