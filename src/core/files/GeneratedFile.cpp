#include "files/GeneratedFile.h"

#include "files/FileFunctions.h"
#include "files/ReplacedLinks.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace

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
    // A link is replaced whatever it leads to, so only a file of the target's own is looked at.
    const QFileInfo existing(m_target);
    const bool ownFile = existing.exists() && !existing.isSymLink();
    if (ownFile && (existing.isDir() || !existing.isWritable())) {
        setErrorString(QStringLiteral("%1 is not writable").arg(m_target));
        return false;
    }
    const OpenMode writing = (mode & ~OpenMode(Append)) | Truncate | NewOnly;
    for (int attempt = 0; attempt < 8; ++attempt) {
        setFileName(QStringLiteral("%1.%2.part").arg(m_target).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                    QLatin1Char('0')));
        if (QFile::open(writing)) {
            m_writing = true;
            if (ownFile)
                setPermissions(existing.permissions());
            return true;
        }
        if (QFileInfo::exists(fileName()) || QFileInfo(fileName()).isSymLink())
            continue;  // a name already taken: try another
        return false;
    }
    return false;
}

bool GeneratedFile::commit()
{
    if (!m_writing)
        return false;
    const bool flushed = flush() && error() == NoError;
    close();
    if (!flushed || error() != NoError) {
        cancelWriting();
        return false;
    }
    if (QFileInfo(m_target).isSymLink())
        ReplacedLinks::note(m_target);
    std::error_code failure;
    std::filesystem::rename(nativePath(fileName()), nativePath(m_target), failure);
    if (failure) {
        setErrorString(QString::fromStdString(failure.message()));
        cancelWriting();
        return false;
    }
    m_writing = false;
    return true;
}

void GeneratedFile::cancelWriting()
{
    if (!m_writing)
        return;
    m_writing = false;
    close();
    QFile::remove(fileName());
}

int GeneratedFile::removeUnfinishedWrites(const QString& folder)
{
    static const QRegularExpression unfinished(QStringLiteral("^.+\\.[0-9a-f]{8}\\.part$"));
    return removeMatchingFiles(folder, {QStringLiteral("*.part")}, [](const QFileInfo& entry) {
        return entry.isFile() && !entry.isSymLink() && unfinished.match(entry.fileName()).hasMatch();
    });
}
