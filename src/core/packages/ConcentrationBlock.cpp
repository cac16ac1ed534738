/*
 * Packs a list of doubles into one byte buffer behind its count, and unpacks it again. Both
 * directions take the byte order from the stream, so the bytes match what it would write for
 * 64-bit doubles one by one.
 */
#include "packages/ConcentrationBlock.h"

#include "common/XDataStream.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace ConcentrationBlock {

void write(XDataStream& s, const QList<double>& conc)
{
    s << qint32(conc.size());
    QByteArray block(conc.size() * int(sizeof(double)), Qt::Uninitialized);
    char* p = block.data();
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    for (double c : conc) {
        quint64 bits = 0;
        std::memcpy(&bits, &c, sizeof bits);
        if (big)
            qToBigEndian(bits, p);
        else
            qToLittleEndian(bits, p);
        p += sizeof bits;
    }
    s.writeRawData(block.constData(), block.size());
}

void read(XDataStream& s, QList<double>& conc)
{
    conc.clear();
    qint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok)
        return;
    // Checked before the buffer is allocated, so a damaged count cannot ask for huge memory. The
    // product is 64-bit: a count of 300000000 means 2400000000 bytes, more than an int holds.
    if (count < 0 || qint64(count) * 8 > s.device()->bytesAvailable()) {
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    QByteArray block(count * int(sizeof(double)), Qt::Uninitialized);
    // On a short read conc stays empty, since it was cleared first and is filled only from a
    // complete block.
    if (s.readRawData(block.data(), block.size()) != block.size()) {
        s.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    conc.reserve(count);
    const char* p = block.constData();
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    for (qint32 i = 0; i < count; ++i, p += sizeof(double)) {
        const quint64 bits = big ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
        double c = 0.0;
        std::memcpy(&c, &bits, sizeof c);
        conc.append(c);
    }
}

}  // namespace ConcentrationBlock
