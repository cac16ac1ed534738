#pragma once

#include "core/project/ProjectSession.h"

// Puts a session's change mark back as it was when it ends: for work that redraws or fills in
// what the project already holds, which is no change of its data. Nothing without a session.
// While it lives the session says so (keepsChangeMark), for what must not be put back.
class ProjectChangeKept
{
public:
    explicit ProjectChangeKept(ProjectSession* session)
        : m_session(session), m_changed(session && session->isChanged())
    {
        if (m_session)
            m_session->beginKeepingChangeMark();
    }
    ~ProjectChangeKept()
    {
        if (m_session)
            m_session->endKeepingChangeMark(m_changed);
    }
    ProjectChangeKept(const ProjectChangeKept&) = delete;
    ProjectChangeKept& operator=(const ProjectChangeKept&) = delete;

private:
    ProjectSession* m_session;
    bool m_changed;
};
