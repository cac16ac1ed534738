/*
 * Tests whether a file can be written and copies one file over another through QSaveFile, so that
 * target changes only at the final commit.
 */
#include "core/storage/ProjectFileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ProjectFileAccess {

bool isWritableFile(const QString& path)
{
    const QFileInfo info(path);
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // A missing path or a directory gives false.
    return info.isFile() && info.isWritable() && (info.permissions() & writeBits);
}

bool copyOver(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    qint64 copied = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk before the end means the read failed; without that test the loop would
        // never advance.
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
        copied += chunk.size();
    }
    if (copied != in.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace ProjectFileAccess
