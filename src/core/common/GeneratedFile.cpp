#include "common/GeneratedFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {

// The file a link leads to, however many links deep (at most 128, as QSaveFile follows them).
QString resolvedTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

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
    m_target = resolvedTarget(m_target);
    const QFileInfo existing(m_target);
    if (existing.exists() && (existing.isDir() || !existing.isWritable())) {
        setErrorString(QStringLiteral("%1 is not writable").arg(m_target));
        return false;
    }
    const OpenMode writing = (mode & ~OpenMode(Append)) | Truncate | NewOnly;
    for (int attempt = 0; attempt < 8; ++attempt) {
        setFileName(QStringLiteral("%1.%2.part").arg(m_target).arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                    QLatin1Char('0')));
        if (QFile::open(writing)) {
            m_writing = true;
            if (existing.exists())
                setPermissions(existing.permissions());
            return true;
        }
        if (QFileInfo::exists(fileName()))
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
