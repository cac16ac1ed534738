#include "core/storage/ZProjectBackups.h"

#include "core/storage/ProjectFileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>

namespace {

const char* const kBackupInfix = ".~bak~";
const char* const kStampFormat = "yyyyMMdd-hhmmss";

}  // namespace

QString ZProjectBackups::backupPath(const QString& projectPath, const QDateTime& when)
{
    return projectPath + kBackupInfix + when.toString(kStampFormat);
}

QStringList ZProjectBackups::existingBackups(const QString& projectPath)
{
    const QFileInfo project(projectPath);
    QDir folder = project.absoluteDir();
    // The file name may hold wildcard characters of its own: match by prefix, not by pattern.
    const QString prefix = project.fileName() + kBackupInfix;
    QFileInfoList backups;
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (info.fileName().startsWith(prefix))
            backups.append(info);
    }
    std::stable_sort(backups.begin(), backups.end(), [](const QFileInfo& a, const QFileInfo& b) {
        if (a.lastModified() != b.lastModified())
            return a.lastModified() < b.lastModified();
        return a.fileName() < b.fileName();
    });
    QStringList paths;
    for (const QFileInfo& info : backups)
        paths.append(info.absoluteFilePath());
    return paths;
}

QString ZProjectBackups::rotate(const QString& projectPath, int keep, const Clock& clock)
{
    const Clock now = clock ? clock : [] { return QDateTime::currentDateTime(); };
    QStringList deletable;
    for (const QString& path : existingBackups(projectPath)) {
        if (ProjectFileAccess::isWritableFile(path))
            deletable.append(path);
    }
    while (!deletable.isEmpty() && deletable.size() >= std::max(keep, 1)) {
        QFile::remove(deletable.takeFirst());
    }
    if (keep <= 0)
        return {};

    QString target = backupPath(projectPath, now());
    while (QFileInfo::exists(target)) {
        QThread::msleep(50);
        target = backupPath(projectPath, now());
    }
    return QFile::copy(projectPath, target) ? target : QString();
}
