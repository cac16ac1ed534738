#pragma once

#include <string>
#include <unordered_map>

struct sqlite3_stmt;

// The compiled statements of one connection that are not in use, kept by their SQL text for the
// next statement of the same text: a project's rows are read and written through a few statements
// run many times, and compiling one costs more than running it. A statement comes back reset with
// its bindings cleared (a bound blob is not kept alive), and at most a few dozen are kept.
class CppSQLite3StatementCache
{
public:
    CppSQLite3StatementCache() = default;
    CppSQLite3StatementCache(const CppSQLite3StatementCache&) = delete;
    CppSQLite3StatementCache& operator=(const CppSQLite3StatementCache&) = delete;
    ~CppSQLite3StatementCache();

    // An idle statement of that text, now the caller's; null when none is kept.
    sqlite3_stmt* take(const char* sql);
    // Ends the caller's use of a statement, with the result sqlite3_finalize would give: reset
    // and kept when that result is success, finalized otherwise. A null cache finalizes.
    static int release(CppSQLite3StatementCache* cache, sqlite3_stmt* vm);
    void clear();  // finalizes every kept statement (before the connection closes)

private:
    static constexpr std::size_t kKept = 48;
    std::unordered_multimap<std::string, sqlite3_stmt*> m_idle;
};
