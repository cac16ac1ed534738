#pragma once

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/MessageFunctions.h"

// The wait cursor for the length of one operation (left alone when an outer one set it).
class WaitCursorScope
{
public:
    WaitCursorScope() : m_set(setWaitCursor()) {}
    ~WaitCursorScope() { restoreWaitCursor(m_set); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    bool m_set;
};

// The application's busy flag of a tree-wide walk, put back however the walk ends. Walks nest
// (a view refresh redraws folders), so the flag returns to what it was, not to false.
class BusyScope
{
public:
    BusyScope() : m_wasBusy(gAppData && gAppData->busy)
    {
        if (gAppData)
            gAppData->busy = true;
    }
    ~BusyScope()
    {
        if (gAppData)
            gAppData->busy = m_wasBusy;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool m_wasBusy;
};
