#include "sqlite/CppSQLite3StatementCache.h"

#include <sqlite3.h>

CppSQLite3StatementCache::~CppSQLite3StatementCache()
{
    clear();
}

sqlite3_stmt* CppSQLite3StatementCache::take(const char* sql)
{
    const auto found = m_idle.find(sql);
    if (found == m_idle.end())
        return nullptr;
    sqlite3_stmt* vm = found->second;
    m_idle.erase(found);
    return vm;
}

int CppSQLite3StatementCache::release(CppSQLite3StatementCache* cache, sqlite3_stmt* vm)
{
    if (!vm)
        return SQLITE_OK;
    if (!cache || cache->m_idle.size() >= kKept)
        return sqlite3_finalize(vm);
    const int code = sqlite3_reset(vm);
    sqlite3_clear_bindings(vm);
    const char* sql = sqlite3_sql(vm);
    if (code != SQLITE_OK || !sql) {
        sqlite3_finalize(vm);
        return code;
    }
    cache->m_idle.emplace(sql, vm);
    return SQLITE_OK;
}

void CppSQLite3StatementCache::clear()
{
    for (const auto& entry : m_idle)
        sqlite3_finalize(entry.second);
    m_idle.clear();
}
