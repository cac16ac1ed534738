#pragma once

#include "core/sqlite/CppSQLite3Query.h"
#include "core/sqlite/CppSQLite3Statement.h"

#include <memory>

class CppSQLite3StatementCache;
struct sqlite3;

// One connection to an SQLite database file. Every failure throws a CppSQLite3Exception; the
// busy time-out lets SQLite wait up to a minute for another connection's lock.
class CppSQLite3DB
{
public:
    CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
    virtual ~CppSQLite3DB();

    void open(const char* utf8Path);  // opens or creates the file
    // Opens an existing file for reading only: nothing done through this connection can change it.
    void openReadOnly(const char* utf8Path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // True while a transaction is open; false once it is committed, rolled back, or ended by
    // SQLite itself after an error.
    bool inTransaction() const;

    // One or more statements; returns the rows changed by the last one.
    int exec(const char* sql);
    CppSQLite3Query query(const char* sql);
    CppSQLite3Statement prepareStatement(const char* sql);
    // The same, compiled once while the connection stays open: the statement goes back to the
    // connection's cache when it (or its query) finishes, and is taken again for the same text.
    CppSQLite3Statement keptStatement(const char* sql);
    // One statement that yields no rows (a savepoint, its release, a commit) run as a kept
    // statement; returns the rows it changed.
    int execKept(const char* sql);
    // Every compiled statement of the connection, kept or running (none once it closed).
    int statementCount() const;
    // SQLite's page cache of the connection, in pages; set once however often it is asked for.
    void setCacheSize(int pages);
    // Column 0 of the first row, or nullValue when that value is NULL.
    int queryInt(const char* sql, int nullValue = 0);
    bool tableExists(const char* name);  // the name is bound, not pasted into the statement

    int busyTimeoutMs() const { return m_busyTimeoutMs; }

private:
    void openWithFlags(const char* utf8Path, int flags);
    void checkDatabase() const;
    sqlite3_stmt* compile(const char* sql);

    sqlite3* m_db = nullptr;
    int m_busyTimeoutMs = 60000;
    int m_cacheSizePages = 0;  // 0: SQLite's default
    std::shared_ptr<CppSQLite3StatementCache> m_keptStatements;
};
