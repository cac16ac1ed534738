/*
 * Default host behaviour that needs no user interface: errors become log warnings and wait calls
 * do nothing.
 */
#include "app/ZDatabaseHost.h"

#include <QDebug>

ZDatabaseHost::~ZDatabaseHost() = default;

bool ZDatabaseHost::closeDatabaseAfterAccess() const
{
    return true;
}

void ZDatabaseHost::reportError(const QString& text)
{
    // noquote stops QDebug from wrapping the text in quotes and escaping its characters.
    qWarning().noquote() << text;
}

void ZDatabaseHost::beginWait() {}

void ZDatabaseHost::endWait() {}
