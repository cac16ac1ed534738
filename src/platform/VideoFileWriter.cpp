/*
 * Writes images as a video in one of two containers, chosen by the path's suffix, and starts a new
 * numbered file when the next frame would take the current one past the splitting size. The first
 * frame opens the first part and fixes the frame size; later frames are scaled to it. Once the
 * video is closed, or its first file fails to open, further frames are refused. Failures detected
 * here pass through one method that keeps the message and the file concerned.
 */
#include "platform/VideoFileWriter.h"

#include "platform/AviWriter.h"

#include "kvf.h"

#include <QDir>
#include <QFileInfo>

VideoFileWriter::VideoFileWriter() = default;

VideoFileWriter::~VideoFileWriter()
{
    close();
}

bool VideoFileWriter::isSupported(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("avi") || suffix == QLatin1String("kvf");
}

bool VideoFileWriter::fail(const QString& message)
{
    m_failedFile = currentFile();
    m_error = message;
    return false;
}

// The first part keeps the given name; part 2 of run.avi is run_2.avi in the same folder.
QString VideoFileWriter::currentFile() const
{
    if (m_part <= 1)
        return m_path;
    const QFileInfo info(m_path);
    return info.dir().filePath(QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(m_part).arg(info.suffix()));
}

qint64 VideoFileWriter::partBytes() const
{
    if (m_avi)
        return m_avi->bytesWritten();
    return m_kvfBytes;
}

bool VideoFileWriter::openPart()
{
    // Raised first, as the new part's name depends on it. It stays raised after a failure, which
    // is how writeFrame tells an ended video from one not yet begun.
    ++m_part;
    const QString path = currentFile();
    const QString suffix = QFileInfo(m_path).suffix().toLower();
    if (suffix == QLatin1String("avi")) {
        m_container = Container::Avi;
        m_avi = std::make_unique<AviWriter>();
        if (!m_avi->open(path, m_frameSize.width(), m_frameSize.height(), m_framesPerSecond, AviWriter::Codec::Mjpeg))
            return fail(m_avi->errorString());
        return true;
    }
    if (suffix == QLatin1String("kvf")) {
        m_container = Container::Kvf;
        m_kvf = kvf_handle_alloc();
        if (!m_kvf)
            return fail(QStringLiteral("out of memory"));
        m_kvfBytes = 0;
        if (kvf_create(m_kvf, path.toUtf8().constData()) != KVF_OK)
            return fail(QStringLiteral("the file cannot be created"));
        kvf_video_set_format(m_kvf, KVF_CODEC_DELTA, m_frameSize.width(), m_frameSize.height(), 32,
                             m_framesPerSecond, -1);
        return true;
    }
    return fail(QStringLiteral("video files of this type cannot be written"));
}

bool VideoFileWriter::closePart()
{
    bool ok = true;
    if (m_avi) {
        // The message is fetched before the writer that holds it goes.
        ok = m_avi->close() || fail(m_avi->errorString());
        m_avi.reset();
    }
    if (m_kvf) {
        if (kvf_close(m_kvf) != KVF_OK)
            ok = fail(QStringLiteral("the file could not be completed"));
        kvf_handle_free(m_kvf);
        m_kvf = nullptr;
    }
    m_container = Container::None;
    return ok;
}

bool VideoFileWriter::writeToPart(const QImage& frame)
{
    if (m_avi) {
        const QByteArray payload = m_avi->encodeFrame(frame);
        // The frame is encoded first, so its real size decides. With a limit of 1000000 and 999000
        // written, a payload of 900 stays (999964 with the 64 added) and one of 940 starts a new
        // part (1000004). A part's first frame goes in whatever its size.
        if (m_splitting > 0 && m_avi->frameCount() > 0 && partBytes() + payload.size() + 64 > m_splitting) {
            if (!closePart() || !openPart())
                return false;
        }
        return m_avi->writePayload(payload) || fail(m_avi->errorString());
    }
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    const qint64 rawBytes = qint64(argb.width()) * argb.height() * 4;
    // What a frame takes is known only after it is written, so its raw size is used: 640 x 480
    // counts as 1228800 bytes, and a part may end short of the limit.
    if (m_splitting > 0 && m_kvfBytes > 0 && m_kvfBytes + rawBytes > m_splitting) {
        if (!closePart() || !openPart())
            return false;
    }
    QByteArray rows;
    rows.reserve(int(rawBytes));
    for (int y = 0; y < argb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(argb.constScanLine(y)), argb.width() * 4);
    int written = 0;
    if (kvf_video_write_ex(m_kvf, reinterpret_cast<const unsigned char*>(rows.constData()), nullptr, &written) != KVF_OK)
        return fail(QStringLiteral("the frame could not be written"));
    m_kvfBytes += written;
    return true;
}

bool VideoFileWriter::writeFrame(const QImage& frame)
{
    if (frame.isNull())
        return fail(QStringLiteral("the frame is empty"));
    if (m_container == Container::None) {
        if (m_part > 0)
            return fail(QStringLiteral("the file is closed"));
        m_frameSize = frame.size();
        if (!openPart()) {
            closePart();
            return false;
        }
    }
    const QImage sized = frame.size() == m_frameSize
                             ? frame
                             : frame.scaled(m_frameSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return writeToPart(sized);
}

bool VideoFileWriter::close()
{
    return closePart();
}
