/*
 * Fixes one encoding on top of QDataStream, applied by each constructor before any data moves, and
 * forwards Qt's value types to the base class operators. readElementCount checks a count before
 * its elements are read, and StatusKeeper sets an earlier error aside for its lifetime.
 */
#include "common/XDataStream.h"

#include <QIODevice>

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

XDataStream::~XDataStream() = default;

void XDataStream::setFormat()
{
    // Writer and reader must agree on all three settings; changing one makes existing data
    // unreadable.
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
    const qint64 remaining = device() ? device()->bytesAvailable() : 0;
    // An element is taken to need at least one byte, so a count of 1000 with 40 bytes left is
    // refused and handed back as 0. Without a device only a count of 0 passes.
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
    // Within a transaction the earlier error stays visible, so that it still decides the outcome.
    if (!stream.device() || !stream.device()->isTransactionStarted())
        stream.resetStatus();
}

XDataStream::StatusKeeper::~StatusKeeper()
{
    // The earlier error wins over a newer one. setStatus does nothing unless the status is Ok,
    // hence the reset first. If the old status was Ok, a new error is left standing.
    if (m_oldStatus != Ok) {
        m_stream.resetStatus();
        m_stream.setStatus(m_oldStatus);
    }
}

XDataStream& operator<<(XDataStream& s, const QString& v)
{
    // Without the cast this call would pick this same overload and recurse without end.
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QString& v)
{
    static_cast<QDataStream&>(s) >> v;
    return s;
}

XDataStream& operator<<(XDataStream& s, const QByteArray& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QByteArray& v)
{
    static_cast<QDataStream&>(s) >> v;
    return s;
}

XDataStream& operator<<(XDataStream& s, const QColor& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QColor& v)
{
    static_cast<QDataStream&>(s) >> v;
    return s;
}

XDataStream& operator<<(XDataStream& s, const QDateTime& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QDateTime& v)
{
    static_cast<QDataStream&>(s) >> v;
    return s;
}

XDataStream& operator<<(XDataStream& s, const QImage& v)
{
    static_cast<QDataStream&>(s) << v;
    return s;
}

XDataStream& operator>>(XDataStream& s, QImage& v)
{
    static_cast<QDataStream&>(s) >> v;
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
