/*
 * Writes a one-stream AVI front to back as header, frame chunks and index, then goes back to byte
 * 0 to overwrite the header with the real totals. Opening lays down the 224-byte header, each
 * frame is encoded, wrapped in a chunk and noted in m_index, and closing writes that index and the
 * final counts. Between calls the file position must stay at the end of the data, because the next
 * chunk or the index is written wherever it stands.
 */
#include "platform/AviWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>

#include <cmath>

namespace {

// Set in the flags of the main header; the equal value below belongs to a different field, the
// flags of an index entry.
constexpr quint32 kHasIndex = 0x10;
constexpr quint32 kKeyFrame = 0x10;
// Made up of 12 bytes of RIFF start, 8 + 192 for the "hdrl" list and 12 for the start of "movi". A
// field added to headerBytes changes this sum and the list sizes written there.
constexpr int kAviHeaderSize = 224;  // up to and including the "movi" list's type field
constexpr qint64 kRiffLimit = 0xFFFFFFF0LL;

class LittleEndianBytes
{
public:
    LittleEndianBytes() : m_stream(&m_bytes, QIODevice::WriteOnly) { m_stream.setByteOrder(QDataStream::LittleEndian); }
    LittleEndianBytes& fourcc(const char* code)
    {
        // Written raw, without a length or terminator; code must hold at least four characters,
        // which is why "AVI " and "DIB " end in a space.
        m_stream.writeRawData(code, 4);
        return *this;
    }
    LittleEndianBytes& u32(quint32 value)
    {
        m_stream << value;
        return *this;
    }
    LittleEndianBytes& u16(quint16 value)
    {
        m_stream << value;
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    // Must stay declared before m_stream, which is constructed on its address.
    QByteArray m_bytes;
    QDataStream m_stream;
};

struct StreamCounts {
    int width;
    int height;
    quint32 microsecondsPerFrame;
    quint32 rate;
    quint32 scale;
    quint32 frames;
    quint32 largestFrame;
    quint32 moviSize;
    quint32 riffSize;
};

QByteArray headerBytes(const StreamCounts& c, bool mjpeg)
{
    // Rows are padded to a multiple of four bytes: 3 pixels take 9 bytes and are stored as 12.
    const quint32 imageBytes = quint32(((c.width * 3 + 3) & ~3) * c.height);
    LittleEndianBytes h;
    h.fourcc("RIFF").u32(c.riffSize).fourcc("AVI ");
    h.fourcc("LIST").u32(192).fourcc("hdrl");
    h.fourcc("avih").u32(56);
    // The second value is the peak byte rate, the largest frame times frames per second: at rate
    // 25000 and scale 1000 that is 25 times its size.
    h.u32(c.microsecondsPerFrame).u32(quint32(c.largestFrame * (c.rate / double(c.scale)))).u32(0).u32(kHasIndex);
    h.u32(c.frames).u32(0).u32(1).u32(c.largestFrame).u32(quint32(c.width)).u32(quint32(c.height));
    h.u32(0).u32(0).u32(0).u32(0);
    h.fourcc("LIST").u32(116).fourcc("strl");
    h.fourcc("strh").u32(56).fourcc("vids").fourcc(mjpeg ? "MJPG" : "DIB ");
    h.u32(0).u16(0).u16(0).u32(0).u32(c.scale).u32(c.rate).u32(0).u32(c.frames).u32(c.largestFrame);
    h.u32(0xFFFFFFFFu).u32(0).u16(0).u16(0).u16(quint16(c.width)).u16(quint16(c.height));
    h.fourcc("strf").u32(40);
    // A positive height declares the rows bottom-up, which is the order bottomUpBgr produces.
    h.u32(40).u32(quint32(c.width)).u32(quint32(c.height)).u16(1).u16(24);
    if (mjpeg)
        h.fourcc("MJPG");
    else
        h.u32(0);
    h.u32(mjpeg ? quint32(c.width * c.height * 3) : imageBytes).u32(0).u32(0).u32(0).u32(0);
    h.fourcc("LIST").u32(c.moviSize).fourcc("movi");
    return h.bytes();
}

QByteArray bottomUpBgr(const QImage& frame)
{
    const QImage bgr = frame.convertToFormat(QImage::Format_BGR888);
    const int rowBytes = bgr.width() * 3;
    const int stride = (rowBytes + 3) & ~3;
    QByteArray bytes(stride * bgr.height(), '\0');
    // The top row goes last: in a 3 x 2 frame with stride 12, row 0 lands at byte 12. Only
    // rowBytes are copied, so the padding keeps its zeros.
    for (int y = 0; y < bgr.height(); ++y)
        memcpy(bytes.data() + qsizetype(stride) * (bgr.height() - 1 - y), bgr.constScanLine(y), size_t(rowBytes));
    return bytes;
}

QByteArray jpeg(const QImage& frame)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(95);
    // Failure is reported as an empty array, which writePayload refuses with an error.
    if (!writer.write(frame.convertToFormat(QImage::Format_RGB888)))
        return QByteArray();
    return bytes;
}

}  // namespace

// Completes a file left open, but the result is lost here; a caller that needs to know whether the
// file is whole calls close() itself.
AviWriter::~AviWriter()
{
    if (m_file.isOpen())
        close();
}

bool AviWriter::fail(const QString& message)
{
    m_error = message;
    return false;
}

// Names the chunks and their index entries alike, so the two agree as long as m_codec is unchanged
// while the file is open.
QByteArray AviWriter::chunkId() const { return m_codec == Codec::Mjpeg ? "00dc" : "00db"; }

bool AviWriter::open(const QString& path, int width, int height, double framesPerSecond, Codec codec)
{
    if (m_file.isOpen())
        return fail(QStringLiteral("a file is open already"));
    // The stream header stores width and height in 16 bits, hence 65535. The negated comparison
    // also refuses a NaN rate.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || !(framesPerSecond > 0))
        return fail(QStringLiteral("frames of %1 x %2 at %3 per second cannot be stored")
                        .arg(width).arg(height).arg(framesPerSecond));
    m_codec = codec;
    m_width = width;
    m_height = height;
    m_framesPerSecond = framesPerSecond;
    m_largestFrame = 0;
    // Has to be empty before writeHeaders runs, which takes the frame count from it.
    m_index.clear();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(m_file.errorString());
    m_moviTypePosition = kAviHeaderSize - 4;
    if (!writeHeaders(kAviHeaderSize, kAviHeaderSize)) {
        // Leaves isOpen() false, so open() can be tried again.
        m_file.close();
        return false;
    }
    return true;
}

bool AviWriter::writeHeaders(qint64 moviEnd, qint64 end)
{
    StreamCounts counts;
    counts.width = m_width;
    counts.height = m_height;
    counts.scale = 1000;
    // A rate of 29.97 is stored as 29970 over 1000, with 33367 microseconds per frame.
    counts.rate = quint32(std::lround(m_framesPerSecond * 1000));
    counts.microsecondsPerFrame = quint32(std::lround(1e6 / m_framesPerSecond));
    counts.frames = quint32(m_index.size());
    counts.largestFrame = m_largestFrame;
    // Counted from the type field at byte 220, so a list without frames has size 4. The RIFF size
    // below leaves out its own first 8 bytes.
    counts.moviSize = quint32(moviEnd - (kAviHeaderSize - 4));
    counts.riffSize = quint32(end - 8);
    const QByteArray header = headerBytes(counts, m_codec == Codec::Mjpeg);
    Q_ASSERT(header.size() == kAviHeaderSize);
    if (!m_file.seek(0) || m_file.write(header) != header.size())
        return fail(m_file.errorString());
    return m_file.seek(end) || fail(m_file.errorString());
}

QByteArray AviWriter::encodeFrame(const QImage& frame) const
{
    return m_codec == Codec::Mjpeg ? jpeg(frame) : bottomUpBgr(frame);
}

bool AviWriter::writeFrame(const QImage& frame)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("no file is open"));
    if (frame.width() != m_width || frame.height() != m_height)
        return fail(QStringLiteral("a frame of %1 x %2 does not fit a video of %3 x %4")
                        .arg(frame.width()).arg(frame.height()).arg(m_width).arg(m_height));
    return writePayload(encodeFrame(frame));
}

bool AviWriter::writePayload(const QByteArray& payload)
{
    if (!m_file.isOpen())
        return fail(QStringLiteral("no file is open"));
    if (payload.isEmpty())
        return fail(QStringLiteral("the frame could not be encoded"));
    const qint64 position = m_file.pos();
    // The index and the final sizes must still fit the 32-bit counts of the file.
    if (position + payload.size() + 16 * (m_index.size() + 2) + 16 > kRiffLimit)
        return fail(QStringLiteral("the file has reached the largest size an AVI file can have"));
    LittleEndianBytes chunk;
    chunk.fourcc(chunkId().constData()).u32(quint32(payload.size()));
    QByteArray bytes = chunk.bytes() + payload;
    // Chunks start at even offsets. A 5-byte payload takes 8 + 5 + 1 bytes, yet the chunk and the
    // index both give its size as 5.
    if (payload.size() % 2)
        bytes.append('\0');
    if (m_file.write(bytes) != bytes.size())
        return fail(m_file.errorString());
    // Added only after the whole chunk was written. The first frame starts at byte 224 and gets
    // offset 4.
    m_index.append({quint32(position - m_moviTypePosition), quint32(payload.size())});
    m_largestFrame = std::max(m_largestFrame, quint32(payload.size()));
    return true;
}

bool AviWriter::close()
{
    if (!m_file.isOpen())
        return true;
    LittleEndianBytes index;
    index.fourcc("idx1").u32(quint32(16 * m_index.size()));
    for (const IndexEntry& entry : m_index)
        index.fourcc(chunkId().constData()).u32(kKeyFrame).u32(entry.offset).u32(entry.size);
    const qint64 moviEnd = m_file.pos();
    bool ok = m_file.write(index.bytes()) == index.bytes().size();
    if (!ok)
        fail(m_file.errorString());
    // The "movi" list ends before the index, the RIFF list with it.
    if (ok)
        ok = writeHeaders(moviEnd, m_file.pos()) && (m_file.flush() || fail(m_file.errorString()));
    // Reached after a failed write too, so the object can open another file. m_index is kept, and
    // frameCount() still answers afterwards.
    m_file.close();
    if (ok && m_file.error() != QFileDevice::NoError)
        ok = fail(m_file.errorString());
    return ok;
}
