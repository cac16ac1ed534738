/*
 * Holds idle compiled statements by their SQL text. take() removes one and giveBack() returns it,
 * so a statement is never in the cache and in use at once.
 */
#include "core/sqlite/CppSQLite3StatementCache.h"

#include <sqlite3.h>

CppSQLite3StatementCache::~CppSQLite3StatementCache()
{
    for (auto& entry : m_kept) {
        for (sqlite3_stmt* statement : entry.second)
            sqlite3_finalize(statement);
    }
}

sqlite3_stmt* CppSQLite3StatementCache::take(const char* sql)
{
    const auto found = m_kept.find(sql);
    if (found == m_kept.end() || found->second.empty())
        return nullptr;
    sqlite3_stmt* statement = found->second.back();
    found->second.pop_back();
    --m_keptCount;
    return statement;
}

int CppSQLite3StatementCache::release(const std::weak_ptr<CppSQLite3StatementCache>& cache,
                                      sqlite3_stmt* statement)
{
    // Locking keeps the cache alive during the return; without a cache the statement is finalised.
    if (const std::shared_ptr<CppSQLite3StatementCache> kept = cache.lock())
        return kept->giveBack(statement);
    return sqlite3_finalize(statement);
}

int CppSQLite3StatementCache::giveBack(sqlite3_stmt* statement)
{
    // The reset repeats the error of a failed last run; such a statement is not kept.
    const int code = sqlite3_reset(statement);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        return code;
    }
    // The limit counts statements of all texts together.
    if (m_keptCount >= kMostKept)
        return sqlite3_finalize(statement);
    // Frees bound copies while the statement lies idle.
    sqlite3_clear_bindings(statement);
    m_kept[sqlite3_sql(statement)].push_back(statement);
    ++m_keptCount;
    return SQLITE_OK;
}
