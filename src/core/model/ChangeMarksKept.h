#pragma once

#include "app/ZAppContext.h"
#include "model/ZModflowPackage.h"

// Puts a package's and the project's change marks back as they were when it ends: what is stored
// meanwhile (the defaults an edit starts from) is no change; only what is done with the data is.
class ChangeMarksKept
{
public:
    explicit ChangeMarksKept(ZModflowPackage& package)
        : m_package(package), m_packageChanged(package.modified),
          m_projectChanged(appContext() && appContext()->modified)
    {
    }
    ~ChangeMarksKept()
    {
        m_package.modified = m_packageChanged;
        if (appContext())
            appContext()->modified = m_projectChanged;
    }
    ChangeMarksKept(const ChangeMarksKept&) = delete;
    ChangeMarksKept& operator=(const ChangeMarksKept&) = delete;

private:
    ZModflowPackage& m_package;
    bool m_packageChanged;
    bool m_projectChanged;
};
