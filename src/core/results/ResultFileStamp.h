#pragma once

#include <QString>
#include <QtGlobal>

// What a reader knows of the file it last read: that it existed, its size and the time of its
// last change (to the millisecond). A reader reads its file again only when the file's stamp now
// differs from the one taken before it read it, or when it forgot that stamp (a run rewrote the
// file: within one millisecond of the last read and to the same size it would look unchanged).
class ResultFileStamp
{
public:
    // The stamp of no file read: no file is unchanged since it.
    ResultFileStamp() = default;
    // The stamp of the file at path now; one of no file when there is none.
    static ResultFileStamp of(const QString& path);

    bool exists() const { return m_exists; }
    // Whether this stamp of a file that exists is the one taken when it was read.
    bool unchangedSince(const ResultFileStamp& read) const;

private:
    bool m_exists = false;
    qint64 m_size = -1;
    qint64 m_modified = 0;
};
