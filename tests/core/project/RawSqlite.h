#pragma once

#include <QString>
#include <sqlite3.h>

// Bare SQLite on a file, as another program would use it: for tests that prepare or damage a
// project file behind the program's back, or look into one.
namespace rawsqlite {

inline bool exec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    const bool ran = opened && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ran;
}

// Column 0 of the first row as an integer; -1 when there is no row.
inline int integer(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// Sets the Data column of the rows `where` selects to `data`; false when no row changed.
inline bool setData(const QString& path, const QString& table, const QString& where, const QByteArray& data)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = ("UPDATE " + table + " SET Data = ? WHERE " + where).toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    sqlite3_bind_blob(statement, 1, data.constData(), data.size(), SQLITE_TRANSIENT);
    const bool changed = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) > 0;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return changed;
}

}  // namespace rawsqlite
