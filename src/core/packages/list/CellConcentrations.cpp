/*
 * Moves lists of doubles to and from an XDataStream as a count and one raw block, with a shortcut
 * for the default list. Both write functions go through writeBlock and both read functions through
 * readBlock; a flag decides whether the count 0 stands for the default list or an empty one. The
 * shortcut rests on implicit sharing: lists copied from none() keep its data block, so a pointer
 * comparison recognises them, and reading hands out that same block again.
 */
#include "core/packages/list/CellConcentrations.h"

#include "core/values/ModflowCell.h"
#include "core/values/XDataStream.h"

#include <QStringList>
#include <QVector>
#include <QtEndian>

#include <array>
#include <cstring>

namespace CellConcentrations {

const QList<double>& none()
{
    // Built once and never changed, since isSharedWith() tests elsewhere compare against this very
    // data block. A copy that has detached is still handled correctly, only by the slower byte
    // comparison.
    static const QList<double> values = QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList();
    return values;
}

namespace {

// p must have room for 8 bytes per value; raw writes bypass the stream's own byte swapping, so it
// happens here.
void encode(const QList<double>& conc, bool bigEndian, char* p)
{
    for (double c : conc) {
        quint64 bits = 0;
        std::memcpy(&bits, &c, sizeof bits);
        if (bigEndian)
            qToBigEndian(bits, p);
        else
            qToLittleEndian(bits, p);
        p += sizeof bits;
    }
}

// The stored values of none() in the stream's byte order: most records carry exactly these, and
// they are written and recognised without touching each value.
const QByteArray& noneBlock(bool bigEndian)
{
    static const std::array<QByteArray, 2> blocks = [] {
        QByteArray little(none().size() * int(sizeof(double)), Qt::Uninitialized);
        QByteArray big(little.size(), Qt::Uninitialized);
        encode(none(), false, little.data());
        encode(none(), true, big.data());
        return std::array<QByteArray, 2>{little, big};
    }();
    return blocks[bigEndian ? 1 : 0];
}

}  // namespace

QString text(const QList<double>& conc, char format, int precision)
{
    QStringList values;
    values.reserve(conc.size());
    for (double c : conc)
        values << QString::number(c == ModflowCell::NoValue ? 0.0 : c, format, precision);
    return values.join(QStringLiteral(", "));
}

namespace {

void writeBlock(XDataStream& s, const QList<double>& values, bool defaultAsCount0)
{
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    if (values.isSharedWith(none())) {
        if (defaultAsCount0) {
            s << qint32(0);
            return;
        }
        const QByteArray& block = noneBlock(big);
        s << qint32(values.size());
        s.writeRawData(block.constData(), block.size());
        return;
    }
    QByteArray block(values.size() * int(sizeof(double)), Qt::Uninitialized);
    encode(values, big, block.data());
    // Catches lists equal to the default but not sharing its data. The comparison is bitwise, so
    // -0.0 does not match 0.0.
    if (defaultAsCount0 && block == noneBlock(big)) {
        s << qint32(0);
        return;
    }
    s << qint32(values.size());
    s.writeRawData(block.constData(), block.size());
}

// The stored count and values; an empty list reads as none() when defaultAtCount0.
void readBlock(XDataStream& s, QList<double>& values, bool defaultAtCount0)
{
    qint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok) {
        values.clear();
        return;
    }
    // Widening before the multiplication matters: a count of 536870912 times 8 is 2^32, which does
    // not fit 32 bits. Checking here also keeps a corrupt count from causing a huge allocation.
    if (count < 0 || qint64(count) * 8 > s.bytesRemaining()) {
        values.clear();
        s.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (count == 0 && defaultAtCount0) {
        // Most records hold the default slots already (a copy of a default record).
        if (!values.isSharedWith(none()))
            values = none();
        return;
    }
    values.clear();
    if (count == 0)
        return;
    const int size = count * int(sizeof(double));
    // Up to MaximumSpecies values fit on the stack, so only longer lists allocate a read buffer.
    char local[ModflowCell::MaximumSpecies * sizeof(double)];
    QByteArray heap;
    char* data = local;
    if (size > int(sizeof local)) {
        heap.resize(size);
        data = heap.data();
    }
    if (s.readRawData(data, size) != size) {
        s.setStatus(QDataStream::ReadPastEnd);
        return;
    }
    const bool big = s.byteOrder() == QDataStream::BigEndian;
    const QByteArray& standard = noneBlock(big);
    // A default list stored in full becomes shared again, so writing it later takes the fast path.
    if (size == standard.size() && std::memcmp(data, standard.constData(), size) == 0) {
        values = none();
        return;
    }
    values.reserve(count);
    const char* p = data;
    for (qint32 i = 0; i < count; ++i, p += sizeof(double)) {
        const quint64 bits = big ? qFromBigEndian<quint64>(p) : qFromLittleEndian<quint64>(p);
        double c = 0.0;
        std::memcpy(&c, &bits, sizeof c);
        values.append(c);
    }
}

}  // namespace

// An empty list is also stored as the count 0, so read() returns it as none().
void write(XDataStream& s, const QList<double>& conc)
{
    writeBlock(s, conc, true);
}

void read(XDataStream& s, QList<double>& conc)
{
    // Most records hold the default slots, stored as the count 0 alone.
    static constexpr char kNoCount[4] = {0, 0, 0, 0};
    static const QList<double>& standard = none();
    // Four zero bytes are the count 0 in either byte order. A stream that has already failed goes
    // to readBlock, which clears the list.
    if (s.status() == QDataStream::Ok && s.takeIfNext(kNoCount, 4)) {
        if (!conc.isSharedWith(standard))
            conc = standard;
        return;
    }
    readBlock(s, conc, true);
}

void writeValues(XDataStream& s, const QList<double>& values)
{
    writeBlock(s, values, false);
}

void readValues(XDataStream& s, QList<double>& values)
{
    readBlock(s, values, false);
}

}  // namespace CellConcentrations
