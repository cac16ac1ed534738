#include "core/sqlite/CppSQLite3DB.h"
#include "core/sqlite/CppSQLite3Exception.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class CppSQLite3Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db.open(m_dir.filePath(QStringLiteral("w.db")).toUtf8().constData());
        m_db.exec("create table t (a int, b text);"
                  "insert into t values (1, 'one'); insert into t values (NULL, NULL);");
    }

    // Runs `action` and returns the failure it raised.
    static CppSQLite3Exception failureOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const CppSQLite3Exception& e) {
            return e;
        }
        ADD_FAILURE() << "no failure raised";
        return CppSQLite3Exception(0, "");
    }

    QTemporaryDir m_dir;
    CppSQLite3DB m_db;
};

TEST(CppSQLite3Exception, CodeNamesAndMessageForm)
{
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {{0, "SQLITE_OK"},       {1, "SQLITE_ERROR"}, {8, "SQLITE_READONLY"},
                          {25, "SQLITE_RANGE"},   {26, "UNKNOWN_ERROR"}, {100, "SQLITE_ROW"},
                          {101, "SQLITE_DONE"},   {1000, "CPPSQLITE_ERROR"}, {-1, "UNKNOWN_ERROR"}};
    for (const Case& c : cases)
        EXPECT_STREQ(CppSQLite3Exception::errorName(c.code), c.name) << c.code;
    EXPECT_STREQ(CppSQLite3Exception(26, "x").message(), "UNKNOWN_ERROR[26]: x");
    EXPECT_STREQ(CppSQLite3Exception(5, nullptr).message(), "SQLITE_BUSY[5]: ");
}

TEST_F(CppSQLite3Test, FailuresCarryCodeAndDetail)
{
    CppSQLite3Exception e = failureOf([&] { m_db.query("select * from missing"); });
    EXPECT_EQ(e.code(), 1);
    EXPECT_STREQ(e.message(), "SQLITE_ERROR[1]: no such table: missing");

    e = failureOf([&] { m_db.exec("insert into missing values (1)"); });
    EXPECT_EQ(e.code(), 1);
    EXPECT_NE(std::string(e.message()).find("no such table: missing"), std::string::npos);

    e = failureOf([&] { m_db.queryInt("select a from t where a = 42"); });
    EXPECT_STREQ(e.message(), "CPPSQLITE_ERROR[1000]: Invalid scalar query");

    CppSQLite3DB closed;
    e = failureOf([&] { closed.exec("select 1"); });
    EXPECT_STREQ(e.message(), "CPPSQLITE_ERROR[1000]: Database not open");
}

TEST_F(CppSQLite3Test, QueryCursorAndFinishedQuery)
{
    CppSQLite3Query empty = m_db.query("select a from t where a = 42");
    EXPECT_TRUE(empty.atEnd());
    EXPECT_NO_THROW(empty.finish());
    EXPECT_NO_THROW(empty.finish());
    for (const auto& access : std::initializer_list<std::function<void()>>{
             [&] { empty.atEnd(); }, [&] { empty.next(); }, [&] { empty.intValue(0, 0); }}) {
        EXPECT_STREQ(failureOf(access).message(),
                     "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
    }

    CppSQLite3Query rows = m_db.query("select a, b from t order by rowid");
    ASSERT_FALSE(rows.atEnd());
    EXPECT_EQ(rows.intValue(0, -1), 1);
    EXPECT_STREQ(rows.text(1), "one");
    EXPECT_STREQ(failureOf([&] { rows.columnType(2); }).message(),
                 "CPPSQLITE_ERROR[1000]: Invalid field index requested");
    rows.next();
    ASSERT_FALSE(rows.atEnd());
    EXPECT_EQ(rows.columnType(0), 5);
    EXPECT_EQ(rows.intValue(0, -1), -1);
    EXPECT_EQ(rows.text(1), nullptr);
    EXPECT_STREQ(rows.text(1, "none"), "none");
    EXPECT_EQ(rows.doubleValue(0, 2.5), 2.5);
    rows.next();
    EXPECT_TRUE(rows.atEnd());
}

TEST_F(CppSQLite3Test, TableExistsBindsTheName)
{
    EXPECT_TRUE(m_db.tableExists("t"));
    EXPECT_FALSE(m_db.tableExists("u"));
    EXPECT_FALSE(m_db.tableExists("u' or '1'='1"));
    const std::string longName(400, 'x');
    EXPECT_FALSE(m_db.tableExists(longName.c_str()));
}

TEST_F(CppSQLite3Test, StatementBindsCopiesAndRunsAgain)
{
    CppSQLite3Statement insert = m_db.prepareStatement("insert into t values (?, ?)");
    for (int i = 10; i < 13; ++i) {
        char* buffer = new char[16];
        std::snprintf(buffer, 16, "row %d", i);
        insert.bindInt(1, i);
        insert.bindText(2, buffer);
        delete[] buffer;  // the statement holds its own copy
        EXPECT_EQ(insert.exec(), 1);
    }
    insert.finish();
    EXPECT_EQ(m_db.queryInt("select count(*) from t where b like 'row 1%'"), 3);
    CppSQLite3Query q = m_db.query("select b from t where a = 12");
    EXPECT_STREQ(q.text(0), "row 12");

    CppSQLite3Statement select = m_db.prepareStatement("select a from t");
    EXPECT_EQ(failureOf([&] { select.exec(); }).code(), 0);  // a row is not a completed write

    CppSQLite3Statement bad = m_db.prepareStatement("insert into t values (?, ?)");
    const CppSQLite3Exception e = failureOf([&] { bad.bindInt(3, 1); });
    EXPECT_EQ(e.code(), 25);
    EXPECT_STREQ(e.message(), "SQLITE_RANGE[25]: Error binding int param");
}

// Column 0 of every row of a kept statement's run with one int bound (none when `bound` is null).
std::vector<std::string> keptRows(CppSQLite3DB& db, const char* sql, const int* bound = nullptr)
{
    CppSQLite3Statement statement = db.keptStatement(sql);
    if (bound)
        statement.bindInt(1, *bound);
    std::vector<std::string> rows;
    for (CppSQLite3Query q = statement.execQuery(); !q.atEnd(); q.next())
        rows.push_back(q.text(0, "NULL"));
    return rows;
}

// A kept statement is compiled once and run again with new bindings; what one run bound does
// not reach the next (a run that binds nothing reads NULL), and a failed run leaves the text
// usable.
TEST_F(CppSQLite3Test, KeptStatementRunsAgainWithItsOwnBindings)
{
    const char* const byA = "select b from t where a is ?";
    struct Case {
        const int* bound;
        std::vector<std::string> rows;
    };
    const int one = 1, two = 2;
    const Case cases[] = {{&one, {"one"}}, {&two, {}}, {nullptr, {"NULL"}}, {&one, {"one"}}};
    for (int repeat = 0; repeat < 3; ++repeat) {
        for (const Case& c : cases)
            EXPECT_EQ(keptRows(m_db, byA, c.bound), c.rows) << (c.bound ? *c.bound : -1);
    }
    EXPECT_EQ(m_db.statementCount(), 1);

    m_db.exec("create table u (k int primary key)");
    const char* const insert = "insert into u values (?)";
    for (int k : {1, 1, 2}) {
        CppSQLite3Statement statement = m_db.keptStatement(insert);
        statement.bindInt(1, k);
        try {
            statement.exec();
        } catch (const CppSQLite3Exception&) {
        }
    }
    EXPECT_EQ(m_db.queryInt("select count(*) from u"), 2);
    EXPECT_EQ(m_db.statementCount(), 2);
}

// A blob bound in place is stored as it was at the run, and the kept statement it goes back to
// no longer refers to it: its next run, bound to nothing, stores NULL, not the buffer's bytes.
TEST_F(CppSQLite3Test, BlobBoundInPlaceIsStoredAtTheRunAndNotKeptPastIt)
{
    m_db.exec("create table blobs (k int, v blob)");
    const char* const insert = "insert into blobs values (?, ?)";
    std::vector<char> buffer{'a', 'b', '\0', 'c'};
    {
        CppSQLite3Statement statement = m_db.keptStatement(insert);
        statement.bindInt(1, 1);
        statement.bindBlobInPlace(2, buffer.data(), int(buffer.size()));
        EXPECT_EQ(statement.exec(), 1);
    }
    buffer.assign(buffer.size(), 'x');
    {
        CppSQLite3Statement statement = m_db.keptStatement(insert);
        statement.bindInt(1, 2);
        EXPECT_EQ(statement.exec(), 1);
    }
    EXPECT_EQ(m_db.statementCount(), 1) << "the same kept statement ran twice";
    CppSQLite3Query q = m_db.query("select k, v from blobs order by k");
    ASSERT_FALSE(q.atEnd());
    int length = 0;
    const unsigned char* stored = q.blob(1, length);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stored), size_t(length)), std::string("ab\0c", 4));
    q.next();
    ASSERT_FALSE(q.atEnd());
    EXPECT_TRUE(q.isNull(1));
}

// A statement is out of the cache while it runs: a run of the same text nested in it compiles
// its own, and the outer cursor goes on over its own rows.
TEST_F(CppSQLite3Test, NestedRunOfTheSameTextDoesNotResetTheOuterOne)
{
    m_db.exec("insert into t values (3, 'three')");
    const char* const all = "select a from t where a is not null order by a";
    std::vector<std::string> outer, inner;
    {
        CppSQLite3Statement statement = m_db.keptStatement(all);
        for (CppSQLite3Query q = statement.execQuery(); !q.atEnd(); q.next()) {
            outer.push_back(q.text(0));
            for (const std::string& row : keptRows(m_db, all))
                inner.push_back(row);
            EXPECT_EQ(m_db.statementCount(), 2);
        }
    }
    EXPECT_EQ(outer, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(inner, (std::vector<std::string>{"1", "3", "1", "3"}));
    EXPECT_EQ(keptRows(m_db, all), (std::vector<std::string>{"1", "3"}));
}

// Closing finalises the kept statements (a connection with statements does not close), and the
// same text run on the file opened again reads it as it now is. A statement still running when
// the connection closes keeps it open, and finalises itself when it ends.
TEST_F(CppSQLite3Test, CloseFinalisesKeptStatementsAndOpenAgainReadsAfresh)
{
    const std::string path = m_dir.filePath(QStringLiteral("w.db")).toStdString();
    const char* const names = "select b from t where b is not null order by b";
    EXPECT_EQ(keptRows(m_db, names), (std::vector<std::string>{"one"}));
    EXPECT_TRUE(m_db.tableExists("t"));
    EXPECT_EQ(m_db.statementCount(), 2);
    EXPECT_NO_THROW(m_db.close());
    EXPECT_EQ(m_db.statementCount(), 0);
    {
        CppSQLite3DB other;
        other.open(path.c_str());
        other.exec("drop table t; create table t (b text, a int); insert into t values ('two', 2)");
    }
    m_db.open(path.c_str());
    EXPECT_EQ(keptRows(m_db, names), (std::vector<std::string>{"two"}));

    CppSQLite3Statement running = m_db.keptStatement(names);
    CppSQLite3Query q = running.execQuery();
    ASSERT_FALSE(q.atEnd());
    EXPECT_THROW(m_db.close(), CppSQLite3Exception);
    EXPECT_STREQ(q.text(0), "two");
    q.finish();
    EXPECT_NO_THROW(m_db.close());
    EXPECT_FALSE(m_db.isOpen());
}

// Savepoints run as kept statements mark and undo as sqlite3_exec's do, each text compiled once
// however often it runs; a release of no savepoint fails and leaves its text usable.
TEST_F(CppSQLite3Test, KeptSavepointsUndoTheirOwnWorkAndCompileOnce)
{
    m_db.exec("begin transaction");
    for (int round = 0; round < 3; ++round) {
        m_db.execKept("savepoint work");
        m_db.exec(("insert into t values (" + std::to_string(10 + round) + ", 'kept')").c_str());
        m_db.execKept("release work");
        m_db.execKept("savepoint work");
        m_db.exec("insert into t values (99, 'undone')");
        m_db.execKept("rollback to work");
        m_db.execKept("release work");
    }
    EXPECT_EQ(m_db.statementCount(), 3);
    EXPECT_EQ(failureOf([&] { m_db.execKept("release work"); }).code(), 1);
    m_db.execKept("savepoint work");
    m_db.execKept("release work");
    m_db.exec("commit");
    EXPECT_EQ(m_db.queryInt("select count(*) from t where b = 'kept'"), 3);
    EXPECT_EQ(m_db.queryInt("select count(*) from t where b = 'undone'"), 0);
    EXPECT_FALSE(m_db.inTransaction());
}

TEST_F(CppSQLite3Test, QueryIntReturnsNullValueForNull)
{
    EXPECT_EQ(m_db.queryInt("select a from t where b is null", -7), -7);
    EXPECT_EQ(m_db.queryInt("select count(*) from t"), 2);
}

}  // namespace
