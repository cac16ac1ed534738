#pragma once

#include <QString>

// What the project database needs of the application around it, kept free of widgets: whether
// to close the file after every operation, where to show an error, and the wait cursor around
// long reads and writes. The application installs its own host with ZDatabase::setHost; this
// base serves tests and tools: close after access, errors to the warning log, no cursor.
class ZDatabaseHost
{
public:
    ZDatabaseHost() = default;
    ZDatabaseHost(const ZDatabaseHost&) = delete;
    ZDatabaseHost& operator=(const ZDatabaseHost&) = delete;
    virtual ~ZDatabaseHost();

    // While true, every operation closes the connection when it ends. Batches (project open
    // and save) clear it so that the file stays open for the whole batch.
    virtual bool closeDatabaseAfterAccess() const;
    // Shows "Error:\n<message>" to the user.
    virtual void reportError(const QString& text);
    virtual void beginWait();
    virtual void endWait();
};
