#include "common/FileFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

void removeFolder(const QString& path)
{
    const QString folder = path.endsWith('/') ? path : path + '/';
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

bool commitTextFile(QTextStream& out, QSaveFile& file)
{
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError && file.commit();
}

bool writeFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
