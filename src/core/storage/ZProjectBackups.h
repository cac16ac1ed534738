#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Time-stamped copies of a project file kept beside it: "<project path>.~bak~yyyyMMdd-hhmmss".
class ZProjectBackups
{
public:
    using Clock = std::function<QDateTime()>;

    static QString backupPath(const QString& projectPath, const QDateTime& when);

    // Backups of the project that exist now, oldest first (by modification time, then name).
    static QStringList existingBackups(const QString& projectPath);

    // Makes room and takes a new backup so that at most `keep` backups remain: deletes the
    // oldest deletable ones until fewer than `keep` are left (read-only ones stay and do not
    // count), then copies the project under the current time's name, waiting for the next
    // second when that name is taken. keep = 0 deletes every deletable backup and takes none.
    // Returns the new backup's path, or the empty text when none was made.
    static QString rotate(const QString& projectPath, int keep, const Clock& clock = {});
};
