#include "files/FileFunctions.h"

#include "files/GeneratedFile.h"
#include "files/ReplacedLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The path without separators at its end: "model/" names the link "model" itself, where the
// file system would take it for the folder the link leads to.
QString withoutEndSeparators(const QString& path)
{
    QString trimmed = QDir::fromNativeSeparators(path);
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    return trimmed;
}

}  // namespace

bool isLinkAt(const QString& path)
{
    return QFileInfo(withoutEndSeparators(path)).isSymLink();
}

bool removeFolder(const QString& path)
{
    const QString trimmed = withoutEndSeparators(path);
    if (QFileInfo(trimmed).isSymLink())
        return QFile::remove(trimmed);
    const QString folder = trimmed + '/';
    QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A link is removed itself, never followed into what it points at.
        if (entry.isDir() && !entry.isSymLink())
            removeFolder(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    dir.rmdir(folder);
    const QFileInfo left(trimmed);
    return !left.exists() && !left.isSymLink();
}

bool removeLinkAt(const QString& path)
{
    const QString link = withoutEndSeparators(path);
    if (!QFileInfo(link).isSymLink())
        return true;
    ReplacedLinks::note(link);
    return QFile::remove(link);
}

bool openAtOwnName(QFile& file, QIODevice::OpenMode mode)
{
    return removeLinkAt(file.fileName()) && file.open(mode);
}

bool makeOwnFolder(const QString& path)
{
    const QString trimmed = withoutEndSeparators(path);
    const QFileInfo info(trimmed);
    if (info.isDir() && !info.isSymLink())
        return true;
    return removeLinkAt(trimmed) && makePath(trimmed);
}

int removeMatchingFiles(const QString& folder, const QStringList& patterns,
                        const std::function<bool(const QFileInfo&)>& accepts)
{
    if (isLinkAt(folder))
        return 0;
    QDir dir(folder);
    int removed = 0;
    for (const QFileInfo& entry : dir.entryInfoList(patterns, QDir::Files | QDir::System | QDir::Hidden))
        if ((entry.isSymLink() || !entry.isDir()) && (!accepts || accepts(entry)) && dir.remove(entry.fileName()))
            ++removed;
    return removed;
}

QString findFileIgnoringCase(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (dir.exists(fileName))
        return dir.absoluteFilePath(fileName);
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return QString();
}

namespace {

bool isPrivateFolderOfUser(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return false;
#ifdef Q_OS_UNIX
    if (info.ownerId() != uint(::getuid()))
        return false;
#endif
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (info.permissions() & others) == 0;
}

bool makePrivateFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
#else
    return QDir().mkdir(path) && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner);
#endif
}

}  // namespace

QString privateUserFolder(const QString& parent, const QString& name)
{
#ifdef Q_OS_UNIX
    const QString user = QString::number(::getuid());
#else
    const QString user = qEnvironmentVariable("USERNAME");
#endif
    const QString path = parent + QLatin1Char('/') + name + QLatin1Char('-') + user;
    if ((makePrivateFolder(path) || QFileInfo(path).isDir()) && isPrivateFolderOfUser(path))
        return path;
    // Someone else holds the name: a fresh one that nobody could have prepared.
    QTemporaryDir fresh(path + QStringLiteral("-XXXXXX"));
    if (!fresh.isValid())
        return QString();
    fresh.setAutoRemove(false);
    return fresh.path();
}

bool makePath(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    QString trimmed = QDir::fromNativeSeparators(path);
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    const int separator = trimmed.lastIndexOf('/');
    if (separator > 0) {
        const QString parent = trimmed.left(separator);
        if (!QFileInfo(parent).isDir() && !makePath(parent))
            return false;
    }
    return QDir().mkdir(trimmed);
}

bool isFileWritable(const QString& path)
{
    return QFileInfo(path).isWritable();
}

QByteArray fileChecksum(const QString& path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(algorithm);
    const qint64 blockSize = 10240000;
    while (!file.atEnd()) {
        const QByteArray block = file.read(blockSize);
        if (block.isEmpty())
            break;
        hash.addData(block);
    }
    return hash.result();
}

bool commitTextFile(QTextStream& out, GeneratedFile& file)
{
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError && file.commit();
}

bool writeFileWhole(const QString& path, const QByteArray& bytes)
{
    GeneratedFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
