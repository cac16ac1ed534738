/*
 * Lets running copies of the program find each other through one small file per copy in a shared
 * folder. A copy holds an exclusive lock on its file for as long as it is registered, and the
 * system drops that lock when the process ends, even by a crash. Other copies probe the lock: a
 * refused one means a living copy whose title can be read, a granted one means a leftover to
 * delete.
 */
#include "platform/InstanceRegistry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kSuffix = ".instance";
// Limits the whole entry in bytes, display line included, both when writing and when reading.
const qint64 kMaxTitle = 4096;

QByteArray readAll(int fd)
{
    QByteArray bytes;
    char buffer[1024];
    if (lseek(fd, 0, SEEK_SET) < 0)
        return bytes;
    while (bytes.size() < kMaxTitle) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.append(buffer, int(n));
    }
    // Short reads can carry the loop past the limit by part of a buffer, so the excess is cut
    // here.
    return bytes.left(int(kMaxTitle));
}

// An entry holds its display on the first line and the window's title after it.
QByteArray entryText(const QString& display, const QString& title)
{
    return (display + QLatin1Char('\n') + title).toUtf8().left(int(kMaxTitle));
}

}  // namespace

InstanceRegistry::InstanceRegistry(const QString& folder, const QString& display) : m_folder(folder), m_display(display)
{
}

QString InstanceRegistry::currentDisplay()
{
    return displayOf(qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"));
}

// Reduces the display variables to one comparable text, Wayland first. "localhost:10.0" and
// "unix:10" both become ":10", while "host:1.0" becomes "host:1".
QString InstanceRegistry::displayOf(const QString& waylandDisplay, const QString& xDisplay)
{
    if (!waylandDisplay.isEmpty())
        return QStringLiteral("wayland:") + waylandDisplay;
    if (xDisplay.isEmpty())
        return QStringLiteral("none");
    // host:display.screen; a local display may be named with or without "localhost" or "unix".
    QString host = xDisplay.section(QLatin1Char(':'), 0, -2);
    const QString number = xDisplay.section(QLatin1Char(':'), -1).section(QLatin1Char('.'), 0, 0);
    if (host == QLatin1String("localhost") || host == QLatin1String("unix"))
        host.clear();
    return host + QLatin1Char(':') + number;
}

InstanceRegistry::~InstanceRegistry() { unregister(); }

QString InstanceRegistry::defaultFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.cache";
    return base + "/gravale-instances";
}

bool InstanceRegistry::registerSelf(const QString& title)
{
    // Registering again only changes the title; the file and its lock stay.
    if (m_fd >= 0) {
        setTitle(title);
        return true;
    }
    if (!QDir().mkpath(m_folder))
        return false;
    ::chmod(QFile::encodeName(m_folder).constData(), 0700);
    m_path = m_folder + "/" + QString::number(::getpid()) + "-"
             + QUuid::createUuid().toString(QUuid::Id128) + kSuffix;
    // Locked under a name that counting ignores, then renamed, so no count sees it unlocked.
    const QByteArray pending = QFile::encodeName(m_path + ".pending");
    // Close-on-exec keeps a program started from this one from inheriting the descriptor and
    // holding the lock after this copy has ended.
    const int fd = ::open(pending.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The lock belongs to the open file, not to its name, so it survives the rename.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(pending.constData(), QFile::encodeName(m_path).constData()) != 0) {
        ::close(fd);
        ::unlink(pending.constData());
        return false;
    }
    m_fd = fd;
    setTitle(title);
    return true;
}

void InstanceRegistry::setTitle(const QString& title)
{
    if (m_fd < 0)
        return;
    const QByteArray bytes = entryText(m_display, title);
    // Emptied first so that a shorter title leaves no tail of the old one. A reader that comes in
    // between finds no line break and skips the entry.
    if (::ftruncate(m_fd, 0) == 0 && lseek(m_fd, 0, SEEK_SET) == 0)
        (void)::write(m_fd, bytes.constData(), size_t(bytes.size()));
}

// Removes the name while the lock is still held, so others do not find an unlocked entry. Without
// a registration it does nothing, so the destructor may follow an explicit call.
void InstanceRegistry::unregister()
{
    if (m_fd < 0)
        return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

// Although const, this deletes entries left behind by ended copies.
QStringList InstanceRegistry::otherTitles() const
{
    QStringList titles;
    const QStringList entries = QDir(m_folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files);
    for (const QString& entry : entries) {
        const QString path = m_folder + "/" + entry;
        // A second open of the own file would be refused the lock too, and this copy would be
        // listed as another.
        if (path == m_path)
            continue;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
            // Nobody holds it: the copy that made it has ended without cleaning up.
            ::unlink(QFile::encodeName(path).constData());
        } else if (errno == EWOULDBLOCK) {
            const QString text = QString::fromUtf8(readAll(fd));
            // Only the first line break separates: ":0\nNotes" gives display ":0" and title
            // "Notes". An empty title is still added, so the list's length counts the copies on
            // this display.
            const int end = text.indexOf(QLatin1Char('\n'));
            // An entry without its display (a copy of an earlier version) shows on none known.
            if (end >= 0 && text.left(end) == m_display)
                titles << text.mid(end + 1);
        }
        ::close(fd);
    }
    return titles;
}
