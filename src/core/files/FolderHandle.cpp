/*
 * Works on the files of one folder through its open descriptor, so a rename on the path does not
 * change which folder is meant. The constructor checks the folder's real place against `within` or
 * the live Inside scopes; when that fails the descriptor stays -1, and later calls find nothing or
 * report failure. Descriptors of files pass through regularOrClosed, and openAsChecked then ties a
 * QFile to the same file by device and inode. The scopes share one global list and must end in the
 * reverse order of their start.
 */
#include "core/files/FolderHandle.h"

#include "core/files/ProjectPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

// The folders of the Inside scopes that live, outermost first.
QStringList g_inside;

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

// Where the opened folder really is, whatever its path was.
QString realPathOf(int descriptor, const QString& path)
{
#ifdef Q_OS_LINUX
    char target[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(descriptor);
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    // readlink cuts a long target without an error, so a length that fills the buffer is not
    // trusted and the path is resolved instead.
    if (length > 0 && size_t(length) < sizeof target)
        return QFile::decodeName(QByteArray(target, int(length)));
#else
    Q_UNUSED(descriptor)
#endif
    return QFileInfo(path).canonicalFilePath();
}

bool isTheFolderOrInside(const QString& folder, const QString& real)
{
    // The base is empty when the scope's folder does not exist; nothing counts as inside it then.
    const QString base = QFileInfo(folder).canonicalFilePath();
    return !base.isEmpty() && (real == base || ProjectPaths::liesInside(base, real));
}

// Nothing in a folder the program works in may make it wait or become its terminal.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Hands the descriptor on when it holds a regular file and closes it otherwise, so callers have
// nothing to clean up. The tests read the open file, not its name, so a change of the name cannot
// make them speak of another file.
int regularOrClosed(int descriptor, bool onlyName = false)
{
    struct stat status {};
    if (descriptor < 0)
        return -1;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || (onlyName && status.st_nlink != 1)) {
        ::close(descriptor);
        // Set after the close, which may change errno itself.
        errno = EINVAL;
        return -1;
    }
    // Non-blocking mode matters for the opening, where a pipe without a writer would wait; a
    // regular file goes on in normal blocking mode.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Only "*" and "?" are wildcards, as in the engines' file names the runs look for: "[" and the
// rest stand for themselves.
// Kept by the thread once made: each build lists its folder with the same patterns, and making
// and compiling the expression again cost more than the listing.
QRegularExpression wildcardExpression(const QString& pattern)
{
    thread_local QHash<QString, QRegularExpression> made;
    const auto kept = made.constFind(pattern);
    if (kept != made.constEnd())
        return kept.value();
    // Everything is escaped first, then the two wildcards are turned back: "run*.b?" ends as
    // "run.*\.b.", where the dot of the name matches only a dot.
    QString expression = QRegularExpression::escape(pattern);
    expression.replace(QLatin1String("\\*"), QLatin1String(".*")).replace(QLatin1String("\\?"), QLatin1String("."));
    const QRegularExpression wildcard(QRegularExpression::anchoredPattern(expression), QRegularExpression::CaseInsensitiveOption);
    // The limit bounds what each thread keeps; a new pattern after the 64th still works but is
    // compiled at every call.
    if (made.size() < 64)
        made.insert(pattern, wildcard);
    return wildcard;
}

}  // namespace

FolderHandle::Inside::Inside(const QString& folder)
{
    g_inside.append(folder);
}

FolderHandle::Inside::~Inside()
{
    // Takes off the last folder whichever scope ends, which is why scopes must be strictly nested,
    // as local variables are.
    g_inside.removeLast();
}

FolderHandle::FolderHandle(const QString& folder, const QString& within) : m_path(folder)
{
    // O_NOFOLLOW is left out because the folder may be reached through a link; its real place is
    // checked on the open descriptor afterwards.
    const int descriptor = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // A given `within` stands in for the live scopes and is not added to them. With neither, the
    // list is empty and no place is checked.
    const QStringList inside = within.isEmpty() ? g_inside : QStringList{within};
    const QString real = inside.isEmpty() ? QString() : realPathOf(descriptor, folder);
    for (const QString& scope : inside)
        if (!isTheFolderOrInside(scope, real)) {
            ::close(descriptor);
            return;
        }
    m_descriptor = descriptor;
}

FolderHandle::~FolderHandle()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FolderHandle::Entry FolderHandle::entry(const QString& name) const
{
    struct stat status {};
    if (m_descriptor < 0 || ::fstatat(m_descriptor, encoded(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    if (S_ISLNK(status.st_mode))
        return {Kind::Link, 1};
    // On many file systems a folder's link count grows with its subfolders and tells nothing of
    // other names, so 1 is given.
    if (S_ISDIR(status.st_mode))
        return {Kind::Folder, 1};
    if (S_ISREG(status.st_mode))
        return {Kind::File, qint64(status.st_nlink)};
    return {Kind::Other, qint64(status.st_nlink)};
}

int FolderHandle::openForReading(const QString& path)
{
    return regularOrClosed(::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
}

bool FolderHandle::openAsChecked(QFile& file, int descriptor, QIODevice::OpenMode mode)
{
    if (descriptor < 0)
        return false;
    struct stat checked {};
    const bool known = ::fstat(descriptor, &checked) == 0;
    ::close(descriptor);
    // The file already exists by now, so NewOnly would fail, and Truncate could empty another file
    // that has taken the name before the comparison below finds out.
    QIODevice::OpenMode byName = mode & ~QIODevice::OpenMode(QIODevice::Truncate | QIODevice::NewOnly);
    if (byName & QIODevice::WriteOnly)
        byName |= QIODevice::ReadWrite | QIODevice::ExistingOnly;  // WriteOnly alone would truncate
    // Qualified: a QFile subclass's own open (GeneratedFile's) is what calls this.
    if (!known || !file.QFile::open(byName))
        return false;
    struct stat opened {};
    // Device and inode together identify a file, so an equal pair shows that the name still leads
    // to the file that was checked.
    if (::fstat(file.handle(), &opened) == 0 && opened.st_dev == checked.st_dev && opened.st_ino == checked.st_ino)
        return true;
    file.close();
    return false;
}

int FolderHandle::openFile(const QString& name, int access, bool onlyName) const
{
    if (m_descriptor < 0)
        return -1;
    return regularOrClosed(::openat(m_descriptor, encoded(name).constData(), access | kOpenFlags), onlyName);
}

int FolderHandle::createFile(const QString& name, int access) const
{
    if (m_descriptor < 0)
        return -1;
    // O_EXCL refuses a taken name, even one held by a dangling link. The rights 0666 are narrowed
    // by the process's umask.
    return regularOrClosed(::openat(m_descriptor, encoded(name).constData(), access | O_CREAT | O_EXCL | kOpenFlags, 0666));
}

bool FolderHandle::remove(const QString& name) const
{
    if (m_descriptor < 0)
        return false;
    // Without AT_REMOVEDIR unlinkat does not remove a folder. A name that is already gone counts
    // as removed.
    return ::unlinkat(m_descriptor, encoded(name).constData(), 0) == 0 || errno == ENOENT;
}

bool FolderHandle::rename(const QString& from, const QString& to) const
{
    // Both names are taken in this folder, and a file standing at `to` is replaced in one step.
    return m_descriptor >= 0 &&
           ::renameat(m_descriptor, encoded(from).constData(), m_descriptor, encoded(to).constData()) == 0;
}

QStringList FolderHandle::names(const QStringList& patterns) const
{
    QStringList found;
    if (m_descriptor < 0)
        return found;
    // A pattern without a wildcard is a name, looked up; the others are matched.
    QSet<QString> plainNames;
    QVector<QRegularExpression> expressions;
    for (const QString& pattern : patterns) {
        if (pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?')))
            expressions << wildcardExpression(pattern);
        else
            plainNames.insert(pattern.toCaseFolded());
    }
    // closedir also closes the descriptor it was given, so a duplicate is handed over and
    // m_descriptor stays open. The duplicate shares its read position, hence the rewind: a second
    // listing would otherwise start where the first ended.
    const int listing = ::dup(m_descriptor);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        return found;
    }
    ::rewinddir(dir);
    while (const dirent* item = ::readdir(dir)) {
        const QString name = QFile::decodeName(item->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if (plainNames.contains(name.toCaseFolded()))
            found << name;
        else if (std::any_of(expressions.cbegin(), expressions.cend(),
                             [&name](const QRegularExpression& e) { return e.match(name).hasMatch(); }))
            found << name;
    }
    ::closedir(dir);
    // readdir promises no order, so sorting gives callers the same sequence for the same entries.
    found.sort();
    return found;
}
