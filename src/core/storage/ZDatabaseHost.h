#pragma once

#include <QString>

// What the project database needs of the application around it: whether to close the file after
// every operation (always, unless a host installed for a batch of operations says otherwise), where to show
// an error and the wait cursor around long reads and writes (both through the installed user
// interaction). Tests install their own host with ZDatabase::setHost.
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
