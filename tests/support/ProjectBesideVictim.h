#pragma once

#include "app/ZObjectData.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

// A project file's place, <temp>/project/Basin.gvproj (the open project for the data objects
// while this lives), beside a folder <temp>/victim/ with a "binary" folder and a file of its own:
// what a project from someone else must never reach.
struct ProjectBesideVictim {
    QTemporaryDir dir;
    QString project = dir.path() + "/project/Basin.gvproj";
    QString victim = dir.path() + "/victim";
    ZObjectData::Environment savedEnvironment = ZObjectData::environment();

    ProjectBesideVictim()
    {
        QDir(dir.path()).mkpath("project");
        QDir(dir.path()).mkpath("victim/binary");
        writeWholeFile(victim + "/binary/keep.txt", "kept");
        ZObjectData::setEnvironment({[this] { return project; }, {}, {}});
    }
    ~ProjectBesideVictim() { ZObjectData::setEnvironment(savedEnvironment); }
    ProjectBesideVictim(const ProjectBesideVictim&) = delete;
    ProjectBesideVictim& operator=(const ProjectBesideVictim&) = delete;
};

}  // namespace testsupport
