#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

// The compiled statements one connection keeps between their runs, by their SQL text, so that a
// read run again and again is compiled once. A statement is out of the cache while it runs: a
// query nested inside another of the same text compiles one of its own, and the outer one's
// cursor is never reset under it. A statement comes back reset with its bindings cleared. The
// connection drops its cache before it closes, which finalises every statement kept; a statement
// still running then finalises itself when it finishes.
class CppSQLite3StatementCache
{
public:
    CppSQLite3StatementCache() = default;
    ~CppSQLite3StatementCache();  // finalises every kept statement
    CppSQLite3StatementCache(const CppSQLite3StatementCache&) = delete;
    CppSQLite3StatementCache& operator=(const CppSQLite3StatementCache&) = delete;

    // A kept statement of this text, taken out of the cache; null when none is kept.
    sqlite3_stmt* take(const char* sql);
    // Ends a statement's run: back into the cache while it lives and has room, and the run did
    // not fail, finalised otherwise. Returns SQLite's code of the run (SQLITE_OK, or the
    // failure of its last step).
    static int release(const std::weak_ptr<CppSQLite3StatementCache>& cache, sqlite3_stmt* statement);

    int keptCount() const { return m_keptCount; }

    // More distinct statements than a connection's reads use; past it a statement is finalised.
    static constexpr int kMostKept = 64;

private:
    int giveBack(sqlite3_stmt* statement);

    std::unordered_map<std::string, std::vector<sqlite3_stmt*>> m_kept;
    int m_keptCount = 0;
};
