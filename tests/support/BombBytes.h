#pragma once

#include <QByteArray>
#include <QtEndian>

#include <zlib.h>

namespace testsupport {

// Qt's compressed framing of `prefix` and then `zeros` zero bytes that records `recorded` bytes,
// made without holding the zeros: one 1 MiB segment deflated and fully flushed (so that it needs
// nothing before it), its compressed bytes repeated, an empty last block and the checksum of all
// of them. Some 1,000 zeros per compressed byte, as the most zlib makes of a run.
inline QByteArray framedZeros(quint64 zeros, quint32 recorded, const QByteArray& prefix = QByteArray())
{
    constexpr quint64 kSegment = 1 << 20;
    const QByteArray segment(int(kSegment), '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    auto deflated = [&z](const QByteArray& in, int flush) {
        QByteArray out(int(deflateBound(&z, uLong(in.size())) + 64), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, flush);
        out.resize(out.size() - int(z.avail_out));
        return out;
    };
    const QByteArray first = deflated(prefix, Z_FULL_FLUSH);
    const QByteArray whole = deflated(segment, Z_FULL_FLUSH);
    const QByteArray rest = deflated(segment.left(int(zeros % kSegment)), Z_FULL_FLUSH);
    const QByteArray end = deflated(QByteArray(), Z_FINISH);
    deflateEnd(&z);

    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(recorded, framed.data());
    framed.append(char(0x78)).append(char(0xda)).append(first);
    const uLong none = adler32(0, nullptr, 0);
    uLong sum = adler32(none, reinterpret_cast<const Bytef*>(prefix.constData()), uInt(prefix.size()));
    const uLong segmentSum = adler32(none, reinterpret_cast<const Bytef*>(segment.constData()), uInt(kSegment));
    for (quint64 i = 0; i < zeros / kSegment; ++i) {
        framed.append(whole);
        sum = adler32_combine(sum, segmentSum, kSegment);
    }
    framed.append(rest).append(end);
    sum = adler32_combine(sum, adler32(none, reinterpret_cast<const Bytef*>(segment.constData()), uInt(zeros % kSegment)),
                          z_off_t(zeros % kSegment));
    QByteArray checksum(4, '\0');
    qToBigEndian<quint32>(quint32(sum), checksum.data());
    return framed + checksum;
}

// A PNG whose header declares width × height pixels of eight-bit RGBA: a decoder that believes it
// makes room for width × height × 4 bytes. With `whole` its data holds every (transparent) pixel,
// some 4,000 pixels per byte, and it decodes; without, only its first rows (a few hundred bytes).
// With `textBytes` a text chunk of that many bytes lies between its header and its data, as a
// picture's comments and densities do.
inline QByteArray pngDeclaring(quint32 width, quint32 height, bool whole = false, int textBytes = 0)
{
    auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray bytes(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), bytes.data());
        const QByteArray typed = QByteArray(type, 4) + data;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))),
                              crc.data());
        return bytes + typed + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 6;  // RGBA
    const QByteArray rows = whole ? framedZeros(quint64(height) * (1 + 4 * quint64(width)), 0).mid(4)
                                  : qCompress(QByteArray(64 * 1024, '\0')).mid(4);
    const QByteArray text = textBytes > 0 ? chunk("tEXt", QByteArray("Comment\0", 8) + QByteArray(textBytes, 'x')) : QByteArray();
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + text + chunk("IDAT", rows) + chunk("IEND", {});
}

}  // namespace testsupport
