#pragma once

#include "core/runs/EngineProcess.h"

#include <QFile>
#include <QString>

#include <unistd.h>

#include <functional>
#include <vector>

namespace testsupport {

// A file an engine writes at a name made by a link from someone else's folder, and what a run
// then comes to: a symbolic link refuses it, a hard link is made the folder's own file first.
struct UnitFileLink
{
    const char* what;
    std::function<bool()> make;
    EngineProcess::Outcome outcome;
};

inline std::vector<UnitFileLink> unitFileLinks(const QString& victim, const QString& unit)
{
    return {
        {"a symbolic link", [=] { return QFile::link(victim, unit); }, EngineProcess::Outcome::Refused},
        {"a hard link",
         [=] { return ::link(QFile::encodeName(victim).constData(), QFile::encodeName(unit).constData()) == 0; },
         EngineProcess::Outcome::Normal},
    };
}

}  // namespace testsupport
