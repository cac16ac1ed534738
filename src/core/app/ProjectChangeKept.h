#pragma once

#include "app/ZAppContext.h"

// Puts the project's change mark back as it was when it ends: for work that redraws or fills in
// what the project already holds, which is no change of its data.
class ProjectChangeKept
{
public:
    ProjectChangeKept() : m_changed(isProjectChanged()) {}
    ~ProjectChangeKept() { setProjectChanged(m_changed); }
    ProjectChangeKept(const ProjectChangeKept&) = delete;
    ProjectChangeKept& operator=(const ProjectChangeKept&) = delete;

private:
    bool m_changed;
};
