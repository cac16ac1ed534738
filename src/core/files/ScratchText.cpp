/*
 * Holds bytes in memory until a write would take them past the limit, then moves them once into a
 * temporary file that serves the reads and writes after it. Whether m_file is set tells which of
 * the two stores is in use. Reads start at the position QIODevice keeps, while writes go to the
 * end whatever that position is.
 */
#include "core/files/ScratchText.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>

ScratchText::ScratchText(qint64 memoryLimit, const QString& folder) : m_limit(memoryLimit), m_folder(folder) {}

ScratchText::~ScratchText() = default;

bool ScratchText::open(OpenMode mode)
{
    if ((mode & ReadWrite) != ReadWrite) {
        setErrorString(QStringLiteral("Scratch text opens for reading and writing"));
        return false;
    }
    m_bytes.clear();
    m_file.reset();
    m_readingFile = false;
    // With Unbuffered, QIODevice keeps no read-ahead of its own, so readData() is asked for the
    // bytes at pos() itself.
    return QIODevice::open(mode | Unbuffered);
}

void ScratchText::close()
{
    // The base class goes first because it emits aboutToClose, and a listener can still read the
    // text then.
    QIODevice::close();
    m_bytes = QByteArray();
    m_file.reset();
}

qint64 ScratchText::size() const
{
    return m_file ? m_file->size() : m_bytes.size();
}

qint64 ScratchText::readData(char* data, qint64 maxSize)
{
    const qint64 from = pos();
    if (m_file) {
        m_readingFile = true;
        return m_file->seek(from) ? m_file->read(data, maxSize) : -1;
    }
    const qint64 count = std::min(maxSize, qint64(m_bytes.size()) - from);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_bytes.constData() + from, size_t(count));
    return count;
}

qint64 ScratchText::writeData(const char* data, qint64 size)
{
    // With a limit of 10 and 8 bytes held, 2 more stay in memory, as 10 is not past the limit; 3
    // more move the 8 into the file and are then written behind them.
    if (!m_file && m_bytes.size() + size > m_limit && !moveIntoFile())
        return -1;
    if (m_file && m_readingFile) {
        // Reads moved the file's position: writes go on at its end.
        if (!m_file->seek(m_file->size()))
            return -1;
        m_readingFile = false;
    }
    if (m_file)
        return m_file->write(data, size);
    m_bytes.append(data, int(size));
    return size;
}

bool ScratchText::moveIntoFile()
{
    const QString folder = m_folder.isEmpty() ? QDir::tempPath() : m_folder;
    if (folder.isEmpty()) {
        setErrorString(QStringLiteral("No scratch file could be written: there is no temporary folder"));
        return false;
    }
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral("scratch.XXXXXX")));
    if (!file->open() || file->write(m_bytes) != m_bytes.size()) {
        setErrorString(QStringLiteral("No scratch file could be written: %1").arg(file->errorString()));
        return false;
    }
    // Taken over only once the whole copy is written, so a failed move leaves the text in memory.
    // The file's position is now at its end, and the waiting write needs no seek.
    m_file = std::move(file);
    m_bytes = QByteArray();
    return true;
}
