#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// A chain of folders below `parent` whose full path is longer than any path the system takes
// (made one level at a time, each relative to the one above): nothing that names files by their
// full path can remove it, whoever runs the program. The name of its first folder.
inline QString makeTooDeepFolder(const QString& parent, int levels = 24)
{
    const QByteArray name(200, 'd');
    int fd = ::open(QFile::encodeName(parent).constData(), O_DIRECTORY | O_RDONLY);
    for (int level = 0; level < levels && fd >= 0; ++level) {
        ::mkdirat(fd, name.constData(), 0755);
        const int next = ::openat(fd, name.constData(), O_DIRECTORY | O_RDONLY | O_NOFOLLOW);
        ::close(fd);
        fd = next;
    }
    if (fd >= 0)
        ::close(fd);
    return QString::fromLatin1(name);
}

// Removes such a chain level by level from the bottom, so that the test leaves nothing behind.
inline void removeTooDeepFolder(int parentFd, const QByteArray& name)
{
    const int fd = ::openat(parentFd, name.constData(), O_DIRECTORY | O_RDONLY | O_NOFOLLOW);
    if (fd >= 0) {
        removeTooDeepFolder(fd, name);
        ::close(fd);
    }
    ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
}

inline void removeTooDeepFolder(const QString& parent, const QString& name)
{
    const int fd = ::open(QFile::encodeName(parent).constData(), O_DIRECTORY | O_RDONLY);
    if (fd < 0)
        return;
    removeTooDeepFolder(fd, name.toLatin1());
    ::close(fd);
}

}  // namespace testsupport
