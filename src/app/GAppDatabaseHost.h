#pragma once

#include "app/ZDatabaseHost.h"

// The project database's host while the program runs: the connection policy of the application
// data, errors in the common message box, the wait cursor around long operations.
class GAppDatabaseHost : public ZDatabaseHost
{
public:
    bool closeDatabaseAfterAccess() const override;
    void reportError(const QString& text) override;
    void beginWait() override;
    void endWait() override;

private:
    int m_waitDepth = 0;
    bool m_cursorSet = false;
};
