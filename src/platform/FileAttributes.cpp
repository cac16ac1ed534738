/*
 * Both helpers demand an existing path; write permission is added to the present permissions, then
 * judged by asking the file system again.
 */
#include "platform/FileAttributes.h"

#include <QFile>
#include <QFileInfo>

namespace FileAttributes {

bool makeWritable(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return QFileInfo(path).isWritable();
}

bool setHidden(const QString& path) { return QFileInfo::exists(path); }

}  // namespace FileAttributes
