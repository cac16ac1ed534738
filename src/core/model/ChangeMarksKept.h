#pragma once

#include "core/project/ProjectChangeKept.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowPackage.h"

// Puts a package's and its model's session's change marks back as they were when it ends: what is stored
// meanwhile (the defaults an edit starts from) is no change; only what is done with the data is.
class ChangeMarksKept
{
public:
    explicit ChangeMarksKept(ZModflowPackage& package)
        : m_package(package), m_packageChanged(package.isModified()),
          m_projectMark(package.sessionLink() ? package.sessionLink()->session() : nullptr)
    {
    }
    ~ChangeMarksKept() { m_package.setModified(m_packageChanged); }
    ChangeMarksKept(const ChangeMarksKept&) = delete;
    ChangeMarksKept& operator=(const ChangeMarksKept&) = delete;

private:
    ZModflowPackage& m_package;
    bool m_packageChanged;
    ProjectChangeKept m_projectMark;
};
