#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

class QTemporaryFile;

// Room for text written once and then read back from its start (a file's body made before the
// header that counts it). It is kept in memory up to a limit and moved into a temporary file
// when it grows past it, so that a small model's build makes no scratch file and a large one does
// not hold gigabytes of text in memory. Writes always append; reading starts after seek().
// Opened ReadWrite (unbuffered). The file lies in `folder`, the system's temporary folder when
// none is given; without one (QDir::tempPath is empty when TMPDIR names no folder) the write that
// needed it fails rather than make the file anywhere else.
class ScratchText : public QIODevice
{
public:
    // A small model's lists stay far below it; a large one's move early, before copying what
    // memory held costs anything beside the file's own writes.
    static constexpr qint64 kDefaultMemoryLimit = qint64(1) << 20;

    explicit ScratchText(qint64 memoryLimit = kDefaultMemoryLimit, const QString& folder = QString());
    ~ScratchText() override;
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;

    // Whether the text has been moved into a temporary file.
    bool inFile() const { return m_file != nullptr; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool moveIntoFile();

    qint64 m_limit;
    QString m_folder;
    QByteArray m_bytes;
    std::unique_ptr<QTemporaryFile> m_file;
    bool m_readingFile = false;
};
