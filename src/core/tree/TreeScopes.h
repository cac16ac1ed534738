#pragma once

#include "app/ZAppContext.h"

// The application's busy flag of a tree-wide walk, put back however the walk ends. Walks nest
// (a view refresh redraws folders), so the flag returns to what it was, not to false.
class BusyScope
{
public:
    BusyScope() : m_wasBusy(appContext() && appContext()->busy)
    {
        if (appContext())
            appContext()->busy = true;
    }
    ~BusyScope()
    {
        if (appContext())
            appContext()->busy = m_wasBusy;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool m_wasBusy;
};
