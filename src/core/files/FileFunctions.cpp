/*
 * Makes, opens, replaces and removes files and folders while acting on a link itself, not on what
 * it leads to, wherever something is written or removed. Where a FolderHandle is used, the parent
 * folder is opened first, the entry at the name is looked at, and the action then goes through
 * that same handle. Descriptors gained this way pass through FolderHandle::openAsChecked before a
 * QFile works with them. Whole files are written through GeneratedFile and replace the old one at
 * commit. removeLinkAt and openAtOwnName note a link in ReplacedLinks before it goes.
 */
#include "core/files/FileFunctions.h"

#include "core/files/FolderHandle.h"
#include "core/files/GeneratedFile.h"
#include "core/files/ProjectPaths.h"
#include "core/files/ReplacedLinks.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The path without separators at its end: "model/" names the link "model" itself, where the
// file system would take it for the folder the link leads to.
QString withoutEndSeparators(const QString& path)
{
    QString trimmed = QDir::fromNativeSeparators(path);
    // The size test keeps the root "/" from being cut to nothing; "a//" becomes "a".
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
    // Tested before the separator is added: with it the path would lead into the linked folder,
    // and that folder's contents would be deleted.
    if (QFileInfo(trimmed).isSymLink())
        return QFile::remove(trimmed);
    const QString folder = trimmed + '/';
    QDir dir(folder);
    // Hidden and System bring in dot files, pipes and dangling links; an entry left out of the
    // list would stay behind and make the rmdir below fail.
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
    // Failures of single removals are not tallied, since whatever stays keeps the folder standing
    // and shows here. exists() follows links and is false for a dangling one, hence the second
    // test.
    const QFileInfo left(trimmed);
    return !left.exists() && !left.isSymLink();
}

bool removeLinkAt(const QString& path)
{
    const QString link = withoutEndSeparators(path);
    // A real file or folder at the path is left alone and counts as success, as no link is there.
    if (!QFileInfo(link).isSymLink())
        return true;
    ReplacedLinks::note(link);
    return QFile::remove(link);
}

namespace {

int accessFlags(QIODevice::OpenMode mode)
{
    // ReadWrite is made of the two bits ReadOnly and WriteOnly, so the whole value is compared; a
    // test for any set bit would take ReadOnly for it.
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        return O_RDWR;
    return (mode & QIODevice::WriteOnly) ? O_WRONLY : O_RDONLY;
}

}  // namespace

bool openAtOwnName(QFile& file, QIODevice::OpenMode mode, const QString& within)
{
    const QFileInfo info(withoutEndSeparators(file.fileName()));
    const FolderHandle folder(info.path(), within);
    const QString name = info.fileName();
    const FolderHandle::Entry at = folder.entry(name);
    // A handle that did not open reports its entries as Missing, which would look like a free
    // name, so isOpen is asked as well.
    if (!folder.isOpen() || at.kind == FolderHandle::Kind::Folder)
        return false;
    // Append may be given without WriteOnly, and accessFlags would then choose O_RDONLY.
    const int access = accessFlags(mode | QIODevice::WriteOnly);
    // The one case that keeps the existing file. The last argument of openFile has the number of
    // names tested again on the opened file, as the entry may have changed since it was looked at.
    if ((mode & QIODevice::Append) && at.kind == FolderHandle::Kind::File && at.names == 1)
        return FolderHandle::openAsChecked(file, folder.openFile(name, access | O_APPEND, true), mode);
    if (at.kind == FolderHandle::Kind::Link)
        ReplacedLinks::note(info.filePath());
    if (at.kind != FolderHandle::Kind::Missing && !folder.remove(name))
        return false;
    // The creation is exclusive: if something takes the name again after the removal, this fails
    // instead of opening it.
    return FolderHandle::openAsChecked(file, folder.createFile(name, access | ((mode & QIODevice::Append) ? O_APPEND : 0)), mode);
}

bool openOwnFile(QFile& file, QIODevice::OpenMode mode, const QString& within)
{
    const QFileInfo info(file.fileName());
    const FolderHandle folder(info.path(), within);
    return FolderHandle::openAsChecked(file, folder.openFile(info.fileName(), accessFlags(mode), true), mode);
}

bool openRegularFile(QFile& file, QIODevice::OpenMode mode)
{
    // Taking out the WriteOnly bit turns ReadWrite into ReadOnly, so nothing can be written
    // through a path whose links were followed.
    return FolderHandle::openAsChecked(file, FolderHandle::openForReading(file.fileName()), mode & ~QIODevice::OpenMode(QIODevice::WriteOnly));
}

bool readRegularFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    const int descriptor = FolderHandle::openForReading(path);
    if (descriptor < 0)
        return false;
    char buffer[16384];
    ssize_t got = 0;
    // read gives 0 at the end of the file and -1 on an error, so the last value tells a whole file
    // from a partial one.
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, int(got));
    ::close(descriptor);
    return got == 0;
}

bool removeOwnFile(const QString& path, const QString& within)
{
    const QFileInfo info(withoutEndSeparators(path));
    // Without a parent folder there is no file, which counts as removed. A folder outside `within`
    // does exist, so it goes on to the closed handle below, whose remove fails.
    if (!QFileInfo::exists(info.path()))
        return true;
    const FolderHandle folder(info.path(), within);
    return folder.entry(info.fileName()).kind != FolderHandle::Kind::Folder && folder.remove(info.fileName());
}

namespace {

// The bytes of the opened source written as a new file at the path, put in place of what stood
// there by the rename.
bool copyInPlace(QFile& source, const QString& path)
{
    // The copy is written beside the path until commit, so the source can be the very file that
    // stands there and is still read whole.
    GeneratedFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        // atEnd was false just before, so an empty block means a failed read. Leaving without
        // commit keeps the old file in place.
        if (block.isEmpty() || copy.write(block) != block.size())
            return false;
    }
    return copy.commit();
}

// The file's bytes written again as a file of this name only.
bool copyToOwnFile(const FolderHandle& folder, const QString& name)
{
    QFile source(folder.path() + QLatin1Char('/') + name);
    // The test for a single name is left off here, because the file to copy is one that has
    // several.
    if (!FolderHandle::openAsChecked(source, folder.openFile(name, O_RDONLY), QIODevice::ReadOnly))
        return false;
    return copyInPlace(source, source.fileName());
}

}  // namespace

QString sharedFileAt(const QString& path)
{
    const QFileInfo info(path);
    const FolderHandle::Entry at = FolderHandle(info.path()).entry(info.fileName());
    if (at.kind == FolderHandle::Kind::Link)
        return QStringLiteral("a symbolic link to %1").arg(info.symLinkTarget());
    // The count includes this name, so 1 means the file is not shared.
    if (at.kind == FolderHandle::Kind::File && at.names > 1)
        return QStringLiteral("one of %1 names of one file (hard links)").arg(at.names);
    return QString();
}

bool makeOwnCopy(const QString& path)
{
    QFile source(path);
    // The source is opened with links followed, while the copy is put at the path itself: the link
    // or this one name is replaced and the bytes it led to stay untouched.
    return openRegularFile(source) && copyInPlace(source, path);
}

QStringList makeOwnFiles(const QString& folder, const QStringList& names)
{
    QStringList refused;
    // The names by the folder they lie in, in their order: each folder is opened and listed once,
    // and a file that several names match is looked at once.
    QStringList folders;
    QHash<QString, QStringList> namesIn;
    for (const QString& name : names) {
        // A name of the folder's files never reaches a file elsewhere, which is not the folder's.
        if (ProjectPaths::leadsOutOfFolder(name)) {
            refused << QStringLiteral("%1 (a name that leads out of the folder)").arg(name);
            continue;
        }
        const QFileInfo named(folder + QLatin1Char('/') + QDir::fromNativeSeparators(name));
        // The reference points into the hash and is done with before the next lookup, which may
        // move the entries. An empty list marks a folder met for the first time, so "a.dat",
        // "sub/b.dat" and "*.txt" give two folders, the first with two names.
        QStringList& inFolder = namesIn[named.path()];
        if (inFolder.isEmpty())
            folders << named.path();
        inFolder << named.fileName();
    }
    for (const QString& path : qAsConst(folders)) {
        const FolderHandle handle(path);
        for (const QString& match : handle.names(namesIn.value(path))) {
            // Looked up at its turn, not beforehand: when two matches are the only names of one
            // file, copying the first leaves the second with a count of 1, and it needs no copy.
            // Links and folders pass unchanged.
            const FolderHandle::Entry at = handle.entry(match);
            if (at.kind == FolderHandle::Kind::File && at.names > 1 && !copyToOwnFile(handle, match))
                refused << QStringLiteral("%1 (a file with other names)").arg(match);
            else if (at.kind == FolderHandle::Kind::Other && !handle.remove(match))
                refused << QStringLiteral("%1 (not a file)").arg(match);
        }
    }
    refused.removeDuplicates();
    return refused;
}

bool makeOwnFolder(const QString& path)
{
    const QString trimmed = withoutEndSeparators(path);
    const QFileInfo info(trimmed);
    // isDir follows links and is true for a link to a folder, so links are ruled out separately
    // and replaced below.
    if (info.isDir() && !info.isSymLink())
        return true;
    return removeLinkAt(trimmed) && makePath(trimmed);
}

int removeMatchingFiles(const QString& folder, const QStringList& patterns,
                        const std::function<bool(const QFileInfo&)>& accepts, const QString& within)
{
    // One look: nothing to open where no folder is (a package's import asks for its binary
    // folder's files whether or not the model has one), and a link is never followed into.
    struct stat status {};
    // lstat looks at the link itself, but only without a separator at the end: "bin/" would be
    // resolved to the folder it leads to.
    if (::lstat(QFile::encodeName(withoutEndSeparators(folder)).constData(), &status) != 0 || S_ISLNK(status.st_mode))
        return 0;
    const FolderHandle handle(folder, within);
    int removed = 0;
    for (const QString& name : handle.names(patterns)) {
        const FolderHandle::Kind kind = handle.entry(name).kind;
        if (kind == FolderHandle::Kind::Missing || kind == FolderHandle::Kind::Folder)
            continue;
        // `accepts` is asked while the file still stands and can be looked at; a file it turns
        // down is neither removed nor counted.
        if ((!accepts || accepts(QFileInfo(handle.path() + QLatin1Char('/') + name))) && handle.remove(name))
            ++removed;
    }
    return removed;
}

QString findFileIgnoringCase(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    // The exact name wins, so where "A.dat" and "a.dat" both exist, asking for "a.dat" does not
    // give the other.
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
    // A single right for the group or others is enough to refuse: 0700 passes, 0750 does not.
    return (info.permissions() & others) == 0;
}

bool makePrivateFolder(const QString& path)
{
#ifdef Q_OS_UNIX
    // The rights are given with the creation, so there is no moment at which others could enter.
    // mkdir fails when anything holds the name, a link included.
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
    // Creation fails for a folder kept from an earlier run, so an existing one is let through to
    // the same check of owner, rights and link that a new one gets.
    if ((makePrivateFolder(path) || QFileInfo(path).isDir()) && isPrivateFolderOfUser(path))
        return path;
    // Someone else holds the name: a fresh one that nobody could have prepared.
    QTemporaryDir fresh(path + QStringLiteral("-XXXXXX"));
    if (!fresh.isValid())
        return QString();
    // Otherwise QTemporaryDir would delete the folder on return, before the caller could use its
    // path.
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
    // Parents are made first by recursion: for "/a/b/c" where only "/a" exists, "/a/b" is made and
    // then "c" in it. Position 0 (a folder of the root) and -1 (a bare name) have no parent to
    // make.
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
    // Reading in blocks keeps a large file from being held in memory whole.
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
    // The stream buffers its text, so a failed write shows in the status and the file's error only
    // after the flush. Any failure skips commit.
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError && file.commit();
}

bool writeFileWhole(const QString& path, const QByteArray& bytes)
{
    GeneratedFile file(path);
    // The order counts: commit is reached only when the file opened and took every byte.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
