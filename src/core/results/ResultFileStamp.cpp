/*
 * Reads a file's existence, size and change time and compares two such stamps.
 */
#include "core/results/ResultFileStamp.h"

#include <QDateTime>
#include <QFileInfo>

ResultFileStamp ResultFileStamp::of(const QString& path)
{
    ResultFileStamp stamp;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return stamp;
    stamp.m_exists = true;
    stamp.m_size = info.size();
    stamp.m_modified = info.lastModified().toMSecsSinceEpoch();
    return stamp;
}

bool ResultFileStamp::unchangedSince(const ResultFileStamp& read) const
{
    // Testing both m_exists flags keeps two default stamps, equal in every field, from matching.
    return m_exists && read.m_exists && m_size == read.m_size && m_modified == read.m_modified;
}
