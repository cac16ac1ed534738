/*
 * Answers the database's questions from the application data and turns nested wait requests into a
 * single cursor change.
 */
#include "app/GAppDatabaseHost.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/MessageFunctions.h"

bool GAppDatabaseHost::closeDatabaseAfterAccess() const
{
    // Without application data the connection is closed after each access, as in the base class.
    return !gAppData || gAppData->closeDatabaseAfterAccess;
}

void GAppDatabaseHost::reportError(const QString& text)
{
    showMessageBox(text);
}

void GAppDatabaseHost::beginWait()
{
    // Only the outermost of nested calls sets the cursor, and its result is kept for the matching
    // restore.
    if (m_waitDepth++ == 0)
        m_cursorSet = setWaitCursor();
}

void GAppDatabaseHost::endWait()
{
    // The depth test comes first so that a surplus endWait cannot drive the count below zero.
    if (m_waitDepth > 0 && --m_waitDepth == 0)
        restoreWaitCursor(m_cursorSet);
}
