#include "core/storage/ZDatabaseHost.h"

#include "core/interaction/UserInteraction.h"

ZDatabaseHost::~ZDatabaseHost() = default;

bool ZDatabaseHost::closeDatabaseAfterAccess() const
{
    return true;
}

void ZDatabaseHost::reportError(const QString& text)
{
    UserInteraction::error(text);
}

void ZDatabaseHost::beginWait()
{
    UserInteraction::current().beginWait();
}

void ZDatabaseHost::endWait()
{
    UserInteraction::current().endWait();
}
