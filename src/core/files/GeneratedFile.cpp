#include "core/files/GeneratedFile.h"

#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/ProjectPaths.h"
#include "core/files/ReplacedLinks.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The handle of the innermost FolderScope, if one lives.
std::shared_ptr<FolderHandle> g_scopeFolder;
// The innermost Record, if one lives.
GeneratedFile::Record* g_record = nullptr;

std::shared_ptr<FolderHandle> folderHandleFor(const QString& folder)
{
    if (g_scopeFolder && g_scopeFolder->isOpen() && QDir::cleanPath(folder) == g_scopeFolder->path())
        return g_scopeFolder;
    return std::make_shared<FolderHandle>(folder);
}

// The last change of the open file, to the millisecond as QFileInfo::lastModified gives it; null
// when it cannot be read.
QDateTime modificationTimeOf(int descriptor)
{
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
        return {};
    const qint64 milliseconds = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

// Adds the execute bits to the read bits the new file has (the user's default mode).
bool makeRunnable(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && ::fchmod(descriptor, (status.st_mode | ((status.st_mode & 0444) >> 2)) & 07777) == 0;
}

// The part file's name begins with the target's, shortened to its last whole character where
// the suffix (".<8 hex digits>.part") would take it past what a file system takes of a name: a
// target of the longest name is still written.
QString partNameStem(const QString& name)
{
    constexpr int kSuffixBytes = 14;
    QString stem = name;
    while (stem.size() > 1 && stem.toUtf8().size() + kSuffixBytes > ProjectPaths::kMostNameBytes)
        stem.chop(stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    return stem;
}

}  // namespace

GeneratedFile::FolderScope::FolderScope(const QString& folder) : m_previous(g_scopeFolder)
{
    g_scopeFolder = std::make_shared<FolderHandle>(QDir::cleanPath(folder));
}

GeneratedFile::FolderScope::~FolderScope()
{
    g_scopeFolder = m_previous;
}

GeneratedFile::Record::Record() : m_outer(g_record)
{
    g_record = this;
}

GeneratedFile::Record::~Record()
{
    g_record = m_outer;
    if (m_outer)
        m_outer->m_targets += m_targets;
}

GeneratedFile::GeneratedFile(const QString& target) : m_target(target) {}

GeneratedFile::~GeneratedFile()
{
    cancelWriting();
}

bool GeneratedFile::open(OpenMode mode)
{
    if (m_writing || !(mode & WriteOnly) || (mode & ReadOnly)) {
        setErrorString(QStringLiteral("A generated file opens once, for writing only"));
        return false;
    }
    const QFileInfo target(m_target);
    m_folder = folderHandleFor(target.path());
    if (!m_folder->isOpen()) {
        setErrorString(QStringLiteral("The folder of %1 cannot be written").arg(m_target));
        return false;
    }
    // A link is replaced whatever it leads to, so only a file of the target's own is looked at.
    const FolderHandle::Kind existing = m_folder->entry(target.fileName()).kind;
    const bool ownFile = existing == FolderHandle::Kind::File;
    if (existing == FolderHandle::Kind::Folder || (ownFile && !target.isWritable())) {
        setErrorString(QStringLiteral("%1 is not writable").arg(m_target));
        return false;
    }
    m_modified = QDateTime();
    const OpenMode writing = mode & ~OpenMode(Append | Truncate | NewOnly | ExistingOnly);
    for (int attempt = 0; attempt < 8; ++attempt) {
        m_partName = QStringLiteral("%1.%2.part").arg(partNameStem(target.fileName())).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                              QLatin1Char('0'));
        const int descriptor = m_folder->createFile(m_partName, O_WRONLY);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;  // a name already taken: try another
            setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        // Written through the descriptor just made in the checked folder: no second open by the
        // path, which would walk the folder's path again.
        if (!QFile::open(descriptor, writing, AutoCloseHandle)) {
            ::close(descriptor);
            m_folder->remove(m_partName);
            return false;
        }
        m_writing = true;
        return true;
    }
    return false;
}

bool GeneratedFile::commit()
{
    if (!m_writing)
        return false;
    const bool flushed = flush() && error() == NoError && (!m_executable || makeRunnable(handle()));
    m_modified = modificationTimeOf(handle());
    close();
    if (!flushed || error() != NoError) {
        cancelWriting();
        return false;
    }
    const QString name = QFileInfo(m_target).fileName();
    if (m_folder->entry(name).kind == FolderHandle::Kind::Link)
        ReplacedLinks::note(m_target);
    if (!m_folder->rename(m_partName, name)) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        cancelWriting();
        return false;
    }
    m_writing = false;
    if (g_record)
        g_record->m_targets << m_target;
    return true;
}

void GeneratedFile::cancelWriting()
{
    if (!m_writing)
        return;
    m_writing = false;
    close();
    m_folder->remove(m_partName);
}

int GeneratedFile::removeUnfinishedWrites(const QString& folder)
{
    static const QRegularExpression unfinished(QStringLiteral("^.+\\.[0-9a-f]{8}\\.part$"));
    return removeMatchingFiles(folder, {QStringLiteral("*.part")}, [](const QFileInfo& entry) {
        return entry.isFile() && !entry.isSymLink() && unfinished.match(entry.fileName()).hasMatch();
    });
}
