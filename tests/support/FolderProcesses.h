#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QThread>

namespace testsupport {

// The processes (ids) that work in the folder or below it, by their working folders in /proc.
inline QList<qint64> processesWorkingIn(const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    QList<qint64> found;
    if (root.isEmpty())
        return found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(entry)).canonicalFilePath();
        if (cwd == root || cwd.startsWith(root + QLatin1Char('/')))
            found << pid;
    }
    return found;
}

// Waits (at most limitMs) until no process works in the folder; the ones left.
inline QList<qint64> processesLeftIn(const QString& folder, int limitMs)
{
    QDeadlineTimer deadline(limitMs);
    QList<qint64> left = processesWorkingIn(folder);
    while (!left.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(50);
        left = processesWorkingIn(folder);
    }
    return left;
}

}  // namespace testsupport
