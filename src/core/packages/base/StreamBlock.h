#pragma once

#include <QtEndian>
#include <QtGlobal>

#include <cstring>

// The fixed-size run of integers and doubles inside a stored record, packed and unpacked in one
// piece in the stream's byte order (each as XDataStream writes it) so that a record costs one
// device access for its numbers instead of one per field.
class StreamBlock
{
public:
    StreamBlock(char* data, bool bigEndian) : m_p(data), m_in(data), m_big(bigEndian) {}
    // A block that is only read, such as the stored bytes themselves.
    StreamBlock(const char* data, bool bigEndian) : m_in(data), m_big(bigEndian) {}

    void put(qint32 v)
    {
        if (m_big)
            qToBigEndian(v, m_p);
        else
            qToLittleEndian(v, m_p);
        m_p += sizeof v;
    }
    void put(double v)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        if (m_big)
            qToBigEndian(bits, m_p);
        else
            qToLittleEndian(bits, m_p);
        m_p += sizeof bits;
    }
    qint32 takeInt()
    {
        const qint32 v = m_big ? qFromBigEndian<qint32>(m_in) : qFromLittleEndian<qint32>(m_in);
        m_in += sizeof v;
        return v;
    }
    double takeDouble()
    {
        const quint64 bits = m_big ? qFromBigEndian<quint64>(m_in) : qFromLittleEndian<quint64>(m_in);
        m_in += sizeof bits;
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

private:
    char* m_p = nullptr;       // where put writes
    const char* m_in;          // where take reads
    bool m_big;
};
