#pragma once

#include <string>

// The one failure of the SQLite wrapper: a SQLite result code, or WrapperError for what the
// wrapper itself detects, with the message "<code name>[<code>]: <detail>".
class CppSQLite3Exception
{
public:
    static constexpr int WrapperError = 1000;

    CppSQLite3Exception(int code, const char* detail);
    CppSQLite3Exception(const CppSQLite3Exception&) = default;
    CppSQLite3Exception& operator=(const CppSQLite3Exception&) = default;
    virtual ~CppSQLite3Exception() = default;

    int code() const { return m_code; }
    const char* message() const { return m_message.c_str(); }

    // "SQLITE_OK" ... "SQLITE_RANGE" for 0 to 25, "SQLITE_ROW", "SQLITE_DONE", "CPPSQLITE_ERROR"
    // for 1000, "UNKNOWN_ERROR" for anything else.
    static const char* errorName(int code);

private:
    int m_code;
    std::string m_message;
};

// Runs `action` and drops a CppSQLite3Exception it raises: for destructors and clean-up paths,
// which must not throw.
template <typename Action>
void ignoreSqliteFailure(Action action)
{
    try {
        action();
    } catch (const CppSQLite3Exception&) {
    }
}
