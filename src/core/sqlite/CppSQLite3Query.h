#pragma once

#include <memory>

class CppSQLite3StatementCache;
struct sqlite3;
struct sqlite3_stmt;

// Cursor over the rows of one prepared statement, which it owns. The first row (if any) is
// current from the start; column indices are 0-based. Column access checks the statement and the
// index, not that a row is current: test atEnd() first. A statement of the connection's cache
// goes back to it when the query finishes.
class CppSQLite3Query
{
public:
    CppSQLite3Query(sqlite3* db, sqlite3_stmt* vm, bool atEnd,
                    std::weak_ptr<CppSQLite3StatementCache> cache = {});
    CppSQLite3Query(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query(const CppSQLite3Query&) = delete;
    CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
    virtual ~CppSQLite3Query();

    bool atEnd() const;
    int columnCount() const;
    int columnType(int index) const;  // 1 integer, 2 float, 3 text, 4 blob, 5 NULL
    const char* text(int index) const;  // UTF-8; null for NULL
    const char* text(int index, const char* nullValue) const;
    int intValue(int index, int nullValue = 0) const;
    double doubleValue(int index, double nullValue = 0.0) const;
    const unsigned char* blob(int index, int& length) const;
    bool isNull(int index) const;

    void next();
    void finish();

private:
    void checkStatement() const;
    void checkIndex(int index) const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_vm = nullptr;
    bool m_atEnd = true;
    int m_columnCount = 0;
    std::weak_ptr<CppSQLite3StatementCache> m_cache;
};
