#include "core/storage/ZProjectLock.h"

#include "core/app/ApplicationInfo.h"
#include "core/files/FileFunctions.h"
#include "core/files/ReplacedLinks.h"
#include "platform/SystemInfo.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const char* const kHeader = "#GV_Lockfile";
const char* const kFormatVersion = "1.0";

QStringList splitFields(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

void takeFirstField(const QString& line, QString& target)
{
    const QStringList fields = splitFields(line);
    if (!fields.isEmpty())
        target = fields.first();
}

}  // namespace

const ZProjectLock::Identity& ZProjectLock::ownIdentity()
{
    static const Identity self{SystemInfo::machineId(), SystemInfo::hostName(), SystemInfo::userName(),
                               SystemInfo::systemMachineId()};
    return self;
}

QString ZProjectLock::lockPath(const QString& projectPath)
{
    return projectPath + QStringLiteral(".~lock~");
}

void ZProjectLock::writeLockFile(const QString& projectPath, const Identity& self)
{
    // Written whole or not at all, so another copy never reads half a lock; a link at the lock's
    // name is replaced, never written through, and the person told.
    const ReplacedLinks told;
    const QStringList lines{kHeader,
                            kFormatVersion,
                            QDateTime::currentDateTime().toString(Qt::ISODate),
                            self.machineId,
                            self.hostName,
                            self.userName};
    writeFileWhole(lockPath(projectPath), (lines.join("\r\n") + "\r\n").toLocal8Bit());
}

bool ZProjectLock::removeLockFile(const QString& projectPath)
{
    return QFile::remove(lockPath(projectPath));
}

bool ZProjectLock::projectOpenElsewhere(const QStringList& titles, const QString& fileName)
{
    // The main window's title: "<program> - [<project file>]".
    const QString marker = ApplicationInfo::applicationName() + QStringLiteral(" - [");
    for (const QString& title : titles) {
        if (title.contains(marker, Qt::CaseSensitive) &&
            title.contains(fileName, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool ZProjectLock::isLockedByOther(const QString& projectPath, const QString& openProjectPath,
                                   const Identity& self, const WindowTitles& windowTitles,
                                   Holder& holder)
{
    if (projectPath.compare(openProjectPath, Qt::CaseInsensitive) == 0)
        return false;
    const QString fileName = QFileInfo(projectPath).fileName();
    const QFileInfo lock(lockPath(projectPath));
    // The program writes its lock as a plain file. No file, a link, or a pipe or device whose
    // reading would never end, is no lock of a copy of the program: writing the lock replaces it.
    if (lock.isSymLink() || !lock.isFile())
        return false;
    QFile file(lock.filePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;
    QTextStream in(&file);

    bool headerSeen = false;
    QString line;
    while (line.simplified().isEmpty() || line.simplified().startsWith('#')) {
        if (in.atEnd())
            return headerSeen;  // a header without its lines: held, by a copy we cannot name
        line = in.readLine();
        if (line.contains(kHeader, Qt::CaseInsensitive))
            headerSeen = true;
    }
    if (!headerSeen)
        return false;

    // The first non-comment line is the format version, which no reader needs yet.
    takeFirstField(in.readLine(), holder.since);
    takeFirstField(in.readLine(), holder.machineId);
    holder.computer = in.readLine().simplified();
    holder.user = in.readLine().simplified();

    const bool thisComputer = holder.machineId == self.machineId
                              || (!self.earlierMachineId.isEmpty() && holder.machineId == self.earlierMachineId);
    if (thisComputer && holder.user == self.userName)
        return windowTitles && projectOpenElsewhere(windowTitles(), fileName);
    return true;
}
