/*
 * Renames an earlier run's result files out of the way and later deletes them or renames them
 * back. The constructor records in m_moved just the paths whose rename succeeded. drop, putBack
 * and putBackUnwritten work from that list and empty it, so a run is settled by one of the three.
 */
#include "core/runs/ResultFilesAside.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A link whose target is missing fails exists(), so isSymLink() is asked too.
bool standsAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Removes what stands at the path, a link itself and never what it leads to.
bool removeAt(const QString& path)
{
    return !standsAt(path) || QFile::remove(path);
}

}  // namespace

ResultFilesAside::ResultFilesAside(const QStringList& paths) : m_paths(paths)
{
    for (const QString& path : paths) {
        if (!standsAt(path))
            continue;
        const QString aside = asideName(path);
        if (removeAt(aside) && QFile::rename(path, aside))
            m_moved << path;
    }
}

bool ResultFilesAside::anyWritten(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists() && info.size() > 0)
            return true;
    }
    return false;
}

void ResultFilesAside::drop()
{
    for (const QString& path : qAsConst(m_moved))
        removeAt(asideName(path));
    m_moved.clear();
}

bool ResultFilesAside::putBack()
{
    bool back = true;
    // The names are cleared first because QFile::rename does not overwrite; removeAt stands before
    // && so that one failure does not skip the rest.
    for (const QString& path : qAsConst(m_paths))
        back = removeAt(path) && back;
    for (const QString& path : qAsConst(m_moved))
        back = QFile::rename(asideName(path), path) && back;
    m_moved.clear();
    return back;
}

QStringList ResultFilesAside::putBackUnwritten(QStringList& written)
{
    written.clear();
    QStringList back;
    for (const QString& path : qAsConst(m_paths)) {
        // A path with an empty new file and no earlier version lands in neither list, and the
        // empty file stays.
        if (anyWritten({path})) {
            written << path;
            if (m_moved.contains(path))
                removeAt(asideName(path));
        } else if (m_moved.contains(path) && removeAt(path) && QFile::rename(asideName(path), path)) {
            back << path;
        }
    }
    m_moved.clear();
    return back;
}
