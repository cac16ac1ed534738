#pragma once

#include <QImage>
#include <QString>

#include <memory>

class AviWriter;
struct kvf_handle;

// The writer behind the video-recording calls: frames go into the container that the file
// name's suffix names, ".avi" (Motion-JPEG) or ".kvf" (lossless, 32 bits per pixel, top row
// first in the bytes of a 32-bit ARGB image). The file is created with the first frame, whose
// size every later frame takes (a frame of another size is scaled to it). When the next frame
// would take a file past the splitting size, the file is closed and the frames go on in
// "<name>_2<suffix>", "<name>_3<suffix>", ...
class VideoFileWriter
{
public:
    VideoFileWriter();
    ~VideoFileWriter();
    VideoFileWriter(const VideoFileWriter&) = delete;
    VideoFileWriter& operator=(const VideoFileWriter&) = delete;

    void setSplitting(double bytes) { m_splitting = bytes; }
    void setFileName(const QString& path) { m_path = path; }
    void setFrameRate(double framesPerSecond) { m_framesPerSecond = framesPerSecond; }

    bool writeFrame(const QImage& frame);
    bool close();

    // The file that the last failure concerns, and what went wrong.
    QString failedFile() const { return m_failedFile; }
    QString errorString() const { return m_error; }
    QString currentFile() const;

    static bool isSupported(const QString& path);

private:
    enum class Container { None, Avi, Kvf };

    bool openPart();
    bool closePart();
    bool writeToPart(const QImage& frame);
    qint64 partBytes() const;
    bool fail(const QString& message);

    QString m_path;
    double m_splitting = 0;
    double m_framesPerSecond = 5;
    Container m_container = Container::None;
    QSize m_frameSize;
    int m_part = 0;
    qint64 m_kvfBytes = 0;
    std::unique_ptr<AviWriter> m_avi;
    kvf_handle* m_kvf = nullptr;
    QString m_failedFile;
    QString m_error;
};
