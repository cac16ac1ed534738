#pragma once

#include "core/project/ProjectSession.h"

// A session's busy flag over a tree-wide walk, put back however the walk ends. Walks nest (a
// view refresh redraws folders), so the flag returns to what it was, not to false. Nothing
// without a session.
class BusyScope
{
public:
    explicit BusyScope(ProjectSession* session) : m_session(session), m_wasBusy(session && session->busy)
    {
        if (m_session)
            m_session->busy = true;
    }
    ~BusyScope()
    {
        if (m_session)
            m_session->busy = m_wasBusy;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ProjectSession* m_session;
    bool m_wasBusy;
};
