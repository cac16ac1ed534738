/*
 * Turns a result code into its name and builds the message once, at construction, so that it
 * outlives the connection it came from.
 */
#include "core/sqlite/CppSQLite3Exception.h"

#include <iterator>

CppSQLite3Exception::CppSQLite3Exception(int code, const char* detail) : m_code(code)
{
    // Code 5 with the detail "locked" gives "SQLITE_BUSY[5]: locked"; a null detail leaves nothing
    // after the colon and space.
    m_message = std::string(errorName(code)) + "[" + std::to_string(code) + "]: "
                + (detail ? detail : "");
}

const char* CppSQLite3Exception::errorName(int code)
{
    // The position is the code, so the order must stay as it is.
    static const char* const primaryNames[] = {
        "SQLITE_OK",       "SQLITE_ERROR",    "SQLITE_INTERNAL", "SQLITE_PERM",
        "SQLITE_ABORT",    "SQLITE_BUSY",     "SQLITE_LOCKED",   "SQLITE_NOMEM",
        "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR",   "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",     "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",
        "SQLITE_EMPTY",    "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE",   "SQLITE_NOLFS",    "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE"};
    // Extended codes, such as 2067, lie outside the table and end as UNKNOWN_ERROR.
    if (code >= 0 && code < int(std::size(primaryNames)))
        return primaryNames[code];
    switch (code) {
    case 100:
        return "SQLITE_ROW";
    case 101:
        return "SQLITE_DONE";
    case WrapperError:
        return "CPPSQLITE_ERROR";
    default:
        return "UNKNOWN_ERROR";
    }
}
