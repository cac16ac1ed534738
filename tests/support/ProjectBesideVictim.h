#pragma once

#include "core/tree/ZObjectData.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// Every file and folder below `root` with its size and time of change (links as links, with
// where they lead): what "nothing changed" is compared on.
inline QStringList folderSnapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch())
                       .arg(info.symLinkTarget());
    }
    entries.sort();
    return entries;
}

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
        ZObjectData::setEnvironment({[this] { return project; }, {}, {}, {}});
    }
    ~ProjectBesideVictim() { ZObjectData::setEnvironment(savedEnvironment); }
    ProjectBesideVictim(const ProjectBesideVictim&) = delete;
    ProjectBesideVictim& operator=(const ProjectBesideVictim&) = delete;
};

}  // namespace testsupport
