#pragma once

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cstring>

// The binary form of every stored value: a data stream of format version 17 (big-endian, floats
// written as doubles) on an in-memory byte array.
//
// Containers read through an XDataStream never trust a stored count: a count larger than the
// bytes that remain marks the stream corrupt and leaves the container empty. The primitive
// operators are redeclared here so that a chain such as `s >> count >> list` keeps using the
// checked container readers below rather than the base class's.
class XDataStream : public QDataStream
{
public:
    static constexpr int FormatVersion = 17;

    XDataStream(QByteArray* bytes, QIODevice::OpenMode mode);
    explicit XDataStream(const QByteArray& bytes);  // read-only
    explicit XDataStream(QIODevice* device);         // an open device, not owned
    // Read-only over bytes in memory that outlive the stream: the reads below copy straight from
    // them, without a device call per value. Qt's own readers on the base class see an empty
    // device there, so a value read past these functions fails rather than misreads.
    XDataStream(const char* bytes, qint64 size);
    virtual ~XDataStream();

    // Bytes left to read (on a device, what it has available).
    qint64 bytesRemaining() const;
    // As QDataStream's, also over bytes in memory.
    int readRawData(char* data, int length);
    bool atEnd() const;

    XDataStream& operator>>(qint8& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(quint8& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(qint16& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(quint16& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(qint32& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(quint32& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(qint64& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(quint64& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(bool& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(float& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }
    XDataStream& operator>>(double& v) { if (m_at) readFromMemory(v); else QDataStream::operator>>(v); return *this; }

    XDataStream& operator<<(qint8 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(quint8 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(qint16 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(quint16 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(qint32 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(quint32 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(qint64 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(quint64 v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(bool v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(float v) { QDataStream::operator<<(v); return *this; }
    XDataStream& operator<<(double v) { QDataStream::operator<<(v); return *this; }

    // Reads a container's element count. Returns false, and marks the stream corrupt, when the
    // count cannot be read or more elements are claimed than bytes remain (every element takes
    // at least one byte).
    bool readElementCount(quint32& count);

    // Keeps the status that a container read finds, so that a failure inside the container
    // does not hide an earlier one (and the earlier one does not stop the read).
    class StatusKeeper
    {
    public:
        explicit StatusKeeper(XDataStream& stream);
        ~StatusKeeper();

    private:
        XDataStream& m_stream;
        Status m_oldStatus;
    };

    // The reads of a value that has no reader over memory of its own: Qt's reader run on the
    // bytes that remain, which then advance by what it took.
    template <class Read>
    void readThroughDevice(Read&& read);
    bool inMemory() const { return m_at != nullptr; }
    // Takes `size` bytes from memory, or marks the stream as read past its end.
    const char* takeBytes(qint64 size)
    {
        if (m_end - m_at < size)
            return failTaking();
        const char* p = m_at;
        m_at += size;
        return p;
    }

    // In memory, takes the next `size` bytes when they are `bytes`; false otherwise (and on a
    // device), with nothing taken.
    bool takeIfNext(const char* bytes, qint64 size)
    {
        if (m_end - m_at < size || std::memcmp(m_at, bytes, size_t(size)) != 0)
            return false;
        m_at += size;
        return true;
    }
    // A string as QDataStream stores it; a null one, which most stored records hold, without a
    // call.
    void readString(QString& v)
    {
        static constexpr char kNull[4] = {'\xFF', '\xFF', '\xFF', '\xFF'};
        if (takeIfNext(kNull, 4)) {
            v.clear();
            return;
        }
        readOtherString(v);
    }

private:
    const char* failTaking();
    void readOtherString(QString& v);
    void setFormat();
    template <class T>
    void readFromMemory(T& v);
    void readFromMemory(bool& v);
    void readFromMemory(float& v);
    void readFromMemory(double& v)
    {
        quint64 bits = 0;
        readFromMemory(bits);
        std::memcpy(&v, &bits, sizeof v);
    }

    const char* m_at = nullptr;
    const char* m_end = nullptr;
};

template <class T>
void XDataStream::readFromMemory(T& v)
{
    const char* p = takeBytes(sizeof(T));
    if (!p)
        v = T(0);
    else
        v = byteOrder() == BigEndian ? qFromBigEndian<T>(p) : qFromLittleEndian<T>(p);
}

template <class Read>
void XDataStream::readThroughDevice(Read&& read)
{
    if (!inMemory()) {
        read(static_cast<QDataStream&>(*this));
        return;
    }
    QByteArray rest = QByteArray::fromRawData(m_at, int(m_end - m_at));
    QDataStream stream(rest);
    stream.setVersion(version());
    stream.setByteOrder(byteOrder());
    stream.setFloatingPointPrecision(floatingPointPrecision());
    read(stream);
    m_at += stream.device()->pos();
    if (stream.status() != Ok)
        setStatus(stream.status());
}

XDataStream& operator<<(XDataStream& s, const QString& v);
inline XDataStream& operator>>(XDataStream& s, QString& v)
{
    s.readString(v);
    return s;
}
XDataStream& operator<<(XDataStream& s, const QByteArray& v);
XDataStream& operator>>(XDataStream& s, QByteArray& v);
XDataStream& operator<<(XDataStream& s, const QColor& v);
XDataStream& operator>>(XDataStream& s, QColor& v);
XDataStream& operator<<(XDataStream& s, const QDateTime& v);
XDataStream& operator>>(XDataStream& s, QDateTime& v);
XDataStream& operator<<(XDataStream& s, const QImage& v);
XDataStream& operator>>(XDataStream& s, QImage& v);
XDataStream& operator<<(XDataStream& s, const QStringList& v);
XDataStream& operator>>(XDataStream& s, QStringList& v);

template <typename A, typename B>
XDataStream& operator<<(XDataStream& s, const QPair<A, B>& pair)
{
    s << pair.first;
    s << pair.second;
    return s;
}

template <typename A, typename B>
XDataStream& operator>>(XDataStream& s, QPair<A, B>& pair)
{
    s >> pair.first;
    s >> pair.second;
    return s;
}

template <typename T>
XDataStream& operator<<(XDataStream& s, const QList<T>& list)
{
    s << quint32(list.size());
    for (const T& element : list)
        s << element;
    return s;
}

// Elements start from their default construction, so fields that older data lack keep defaults.
template <typename T>
XDataStream& operator>>(XDataStream& s, QList<T>& list)
{
    XDataStream::StatusKeeper keeper(s);
    list.clear();
    quint32 count = 0;
    if (!s.readElementCount(count))
        return s;
    list.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        T element;
        s >> element;
        if (s.status() != QDataStream::Ok) {
            list.clear();
            break;
        }
        list.append(element);
    }
    return s;
}

// Reads a list as operator>> does and appends its elements to `list` in place, so that lists
// read in parts are not copied again; a list that fails to read leaves `list` as it was.
template <typename T>
XDataStream& readAppending(XDataStream& s, QList<T>& list)
{
    XDataStream::StatusKeeper keeper(s);
    quint32 count = 0;
    if (!s.readElementCount(count))
        return s;
    const int before = list.size();
    list.reserve(before + int(count));
    for (quint32 i = 0; i < count; ++i) {
        T element;
        s >> element;
        if (s.status() != QDataStream::Ok) {
            list.erase(list.begin() + before, list.end());
            break;
        }
        list.append(element);
    }
    return s;
}

// Entries go out from the largest key down, so that reading them back keeps their order.
template <typename K, typename V>
XDataStream& operator<<(XDataStream& s, const QMap<K, V>& map)
{
    s << quint32(map.size());
    auto it = map.constEnd();
    while (it != map.constBegin()) {
        --it;
        s << it.key();
        s << it.value();
    }
    return s;
}

// Equal keys are all kept, as they were written.
template <typename K, typename V>
XDataStream& operator>>(XDataStream& s, QMap<K, V>& map)
{
    XDataStream::StatusKeeper keeper(s);
    map.clear();
    quint32 count = 0;
    if (!s.readElementCount(count))
        return s;
    for (quint32 i = 0; i < count; ++i) {
        K key;
        V value;
        s >> key;
        s >> value;
        if (s.status() != QDataStream::Ok) {
            map.clear();
            break;
        }
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        map.insertMulti(key, value);
        QT_WARNING_POP
    }
    return s;
}
