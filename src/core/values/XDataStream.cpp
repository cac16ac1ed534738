#include "core/values/XDataStream.h"

#include "core/values/BoundedPicture.h"

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstring>

XDataStream::XDataStream(QByteArray* bytes, QIODevice::OpenMode mode) : QDataStream(bytes, mode)
{
    setFormat();
}

XDataStream::XDataStream(const QByteArray& bytes) : QDataStream(bytes)
{
    setFormat();
}

XDataStream::XDataStream(QIODevice* device) : QDataStream(device)
{
    setFormat();
}

namespace {

// The device Qt's readers see on a stream over memory: always at its end.
QBuffer* emptyDevice()
{
    thread_local QByteArray nothing;
    thread_local QBuffer device(&nothing);
    if (!device.isOpen())
        device.open(QIODevice::ReadOnly);
    return &device;
}

}  // namespace

XDataStream::XDataStream(const char* bytes, qint64 size) : QDataStream(emptyDevice()), m_at(bytes), m_end(bytes + size)
{
    setFormat();
    static const char none = 0;
    if (!m_at)
        m_at = m_end = &none;
}

XDataStream::~XDataStream() = default;

const char* XDataStream::failTaking()
{
    m_at = m_end;  // a device gives up what is left, as here
    setStatus(ReadPastEnd);
    return nullptr;
}

void XDataStream::readFromMemory(bool& v)
{
    qint8 byte = 0;
    readFromMemory(byte);
    v = byte != 0;
}

void XDataStream::readFromMemory(float& v)
{
    if (floatingPointPrecision() == SinglePrecision) {
        quint32 bits = 0;
        readFromMemory(bits);
        std::memcpy(&v, &bits, sizeof v);
        return;
    }
    double wide = 0.0;
    readFromMemory(wide);
    v = float(wide);
}

qint64 XDataStream::bytesRemaining() const
{
    if (inMemory())
        return m_end - m_at;
    return device() ? device()->bytesAvailable() : 0;
}

int XDataStream::readRawData(char* data, int length)
{
    if (!inMemory())
        return QDataStream::readRawData(data, length);
    const int taken = int(std::min<qint64>(std::max(length, 0), m_end - m_at));
    if (taken > 0)
        std::memcpy(data, m_at, size_t(taken));
    m_at += taken;
    return taken;
}

bool XDataStream::atEnd() const
{
    return inMemory() ? m_at == m_end : QDataStream::atEnd();
}

void XDataStream::setFormat()
{
    setVersion(FormatVersion);
    setByteOrder(QDataStream::BigEndian);
    setFloatingPointPrecision(QDataStream::DoublePrecision);
}

bool XDataStream::readElementCount(quint32& count)
{
    count = 0;
    *this >> count;
    if (status() != Ok)
        return false;
    const qint64 remaining = bytesRemaining();
    if (qint64(count) > remaining) {
        count = 0;
        setStatus(ReadCorruptData);
        return false;
    }
    return true;
}

XDataStream::StatusKeeper::StatusKeeper(XDataStream& stream)
    : m_stream(stream), m_oldStatus(stream.status())
{
    if (!stream.device() || !stream.device()->isTransactionStarted())
        stream.resetStatus();
}

XDataStream::StatusKeeper::~StatusKeeper()
{
    if (m_oldStatus != Ok) {
        m_stream.resetStatus();
        m_stream.setStatus(m_oldStatus);
    }
}

XDataStream& operator<<(XDataStream& s, const QString& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

void XDataStream::readOtherString(QString& v)
{
    if (!inMemory()) {
        static_cast<QDataStream&>(*this) >> v;
        return;
    }
    v.clear();
    const char* count = takeBytes(4);
    if (!count)
        return;
    const bool big = byteOrder() == QDataStream::BigEndian;
    const quint32 bytes = big ? qFromBigEndian<quint32>(count) : qFromLittleEndian<quint32>(count);
    if (bytes == 0xFFFFFFFFu)
        return;
    if (bytes == 0) {
        v = QLatin1String("");  // empty, not null, as Qt's reader gives it
        return;
    }
    if (bytes & 1u) {
        setStatus(QDataStream::ReadCorruptData);
        return;
    }
    const char* p = takeBytes(bytes);
    if (!p)
        return;
    v.resize(int(bytes / 2));
    ushort* out = reinterpret_cast<ushort*>(v.data());
    for (int i = 0; i < v.size(); ++i, p += 2)
        out[i] = big ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
}

XDataStream& operator<<(XDataStream& s, const QByteArray& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QByteArray& v)
{
    s.readThroughDevice([&v](QDataStream& stream) { stream >> v; });
    return s;
}

XDataStream& operator<<(XDataStream& s, const QColor& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QColor& v)
{
    s.readThroughDevice([&v](QDataStream& stream) { stream >> v; });
    return s;
}

XDataStream& operator<<(XDataStream& s, const QDateTime& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QDateTime& v)
{
    s.readThroughDevice([&v](QDataStream& stream) { stream >> v; });
    return s;
}

XDataStream& operator<<(XDataStream& s, const QImage& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

// As Qt's own reader (a null marker, then a PNG), with the picture's declared size checked first.
XDataStream& operator>>(XDataStream& s, QImage& v)
{
    s.readThroughDevice([&v](QDataStream& stream) {
        qint32 marker = 0;
        stream >> marker;
        v = QImage();
        if (marker == 0 || stream.status() != QDataStream::Ok)
            return;
        v = BoundedPicture::read(*stream.device(), "png", BoundedPicture::kMostStoredPixels);
        if (v.isNull())
            stream.setStatus(QDataStream::ReadPastEnd);
    });
    return s;
}

XDataStream& operator<<(XDataStream& s, const QStringList& v)
{
    return s << static_cast<const QList<QString>&>(v);
}

XDataStream& operator>>(XDataStream& s, QStringList& v)
{
    return s >> static_cast<QList<QString>&>(v);
}
