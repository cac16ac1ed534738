#pragma once

#include <QFile>
#include <QImage>
#include <QList>
#include <QString>

// A RIFF AVI 1.0 file of one video stream, written frame by frame: every frame is stored either
// as an uncompressed 24-bit bitmap (rows bottom-up, as bitmaps are) or as a JPEG picture
// (Motion-JPEG). The headers are written with placeholder counts when the file is opened and
// completed, with the index, when it is closed. Every frame must have the opened size.
class AviWriter
{
public:
    enum class Codec { Uncompressed, Mjpeg };

    AviWriter() = default;
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    bool open(const QString& path, int width, int height, double framesPerSecond, Codec codec);
    bool writeFrame(const QImage& frame);
    // Stores a payload made by encodeFrame.
    bool writePayload(const QByteArray& payload);
    // Writes the index and the final counts; false when any of it could not be written.
    bool close();

    bool isOpen() const { return m_file.isOpen(); }
    int frameCount() const { return m_index.size(); }
    qint64 bytesWritten() const { return m_file.isOpen() ? m_file.pos() : 0; }
    // The payload a frame would get, for callers that must know its size before writing it.
    QByteArray encodeFrame(const QImage& frame) const;
    QString errorString() const { return m_error; }

private:
    struct IndexEntry {
        quint32 offset;  // from the "movi" list's type field
        quint32 size;
    };

    // Writes the headers at the start of the file for a "movi" list ending at moviEnd and a
    // file ending at end, then goes back to end.
    bool writeHeaders(qint64 moviEnd, qint64 end);
    bool fail(const QString& message);
    QByteArray chunkId() const;

    QFile m_file;
    Codec m_codec = Codec::Mjpeg;
    int m_width = 0;
    int m_height = 0;
    double m_framesPerSecond = 0;
    quint32 m_largestFrame = 0;
    qint64 m_moviTypePosition = 0;
    QList<IndexEntry> m_index;
    QString m_error;
};
