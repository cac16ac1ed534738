#pragma once

#include "core/sqlite/CppSQLite3Query.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement with bound parameters (1-based, as SQLite counts them), run once or
// again after new bindings. Bound texts and blobs are copied at binding, but for a blob bound in
// place. A statement of the connection's cache goes back to it when finished (or with the query
// it hands its run to), its bindings cleared.
class CppSQLite3Statement
{
public:
    CppSQLite3Statement(sqlite3* db, sqlite3_stmt* vm, std::weak_ptr<CppSQLite3StatementCache> cache = {});
    CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement& operator=(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
    virtual ~CppSQLite3Statement();

    void bindInt(int index, int value);
    void bindInt64(int index, long long value);
    void bindDouble(int index, double value);
    void bindText(int index, const char* value);  // UTF-8, NUL-terminated
    void bindBlob(int index, const void* bytes, int length);
    // Binds the bytes themselves, not a copy: they must stay as they are until the statement is
    // finished, cleared or bound anew (a stored row's megabytes are not copied once more).
    void bindBlobInPlace(int index, const void* bytes, int length);
    void bindNull(int index);
    // Releases the bound values (a copied blob is freed; one bound in place is no longer referred
    // to) and binds NULL to every parameter.
    void clearBindings();

    // Runs a statement that returns no rows; returns the number of rows changed and leaves the
    // statement reset for new bindings. A statement that yields a row is a failure.
    int exec();

    // Runs a select with the current bindings. The query takes over the compiled statement, so
    // this statement is finished afterwards.
    CppSQLite3Query execQuery();

    void finish();

private:
    void checkDatabase() const;
    void checkStatement() const;
    void checkBinding(int result, const char* detail) const;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_vm = nullptr;
    std::weak_ptr<CppSQLite3StatementCache> m_cache;
};
