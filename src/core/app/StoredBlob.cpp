#include "app/StoredBlob.h"

#include <zlib.h>

namespace StoredBlob {

namespace {

// zlib's deflate expands at most about 1032 times (a run of one byte), so a stream claims at most
// this many bytes per compressed byte, with a little room for its header.
constexpr quint64 kMostExpansion = 1100;
constexpr quint64 kHeaderRoom = 64;

// Below this size the default level costs little: such blobs are compressed as they always were.
constexpr qint64 kSampledSize = 1024 * 1024;
// The sample: this many slices of this many bytes, the first at the start, the last at the end.
constexpr int kSlices = 4;
constexpr qint64 kSliceBytes = 64 * 1024;
constexpr int kDefaultLevel = 6;
constexpr int kMiddleLevel = 2;

// The bytes level 1 makes of the slice.
qint64 levelOneSize(const unsigned char* bytes, qint64 size)
{
    uLongf bound = compressBound(uLong(size));
    QByteArray out(int(bound), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &bound, bytes, uLong(size), 1) != Z_OK)
        return size;
    return qint64(bound);
}

}  // namespace

int chosenLevel(const unsigned char* bytes, qint64 size)
{
    if (size < kSampledSize)
        return kDefaultLevel;
    qint64 sampled = 0;
    qint64 compressed = 0;
    for (int slice = 0; slice < kSlices; ++slice) {
        const qint64 start = (size - kSliceBytes) * slice / (kSlices - 1);
        sampled += kSliceBytes;
        compressed += levelOneSize(bytes + start, kSliceBytes);
    }
    // Level 1 saves less than a fifth: the default level gains little more, at several times
    // level 1's time. Level 1 keeps less than a seventh: the bytes repeat over long runs
    // (constant and patterned arrays), where the default level runs fast and keeps a quarter of
    // what level 1 keeps. In between level 2, as fast as level 1 but closer to the default level.
    if (compressed * 5 > sampled * 4)
        return 0;
    if (compressed * 7 < sampled)
        return kDefaultLevel;
    return kMiddleLevel;
}

QByteArray compress(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QByteArray(4, '\0');  // the count alone, as qCompress stores nothing
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int level = chosenLevel(in, bytes.size());
    uLongf bound = compressBound(uLong(bytes.size()));
    QByteArray out(int(4 + bound), Qt::Uninitialized);
    const quint32 size = quint32(bytes.size());
    out[0] = char(size >> 24);
    out[1] = char(size >> 16);
    out[2] = char(size >> 8);
    out[3] = char(size);
    if (compress2(reinterpret_cast<Bytef*>(out.data()) + 4, &bound, in, uLong(bytes.size()), level) != Z_OK)
        return QByteArray();
    out.resize(int(4 + bound));
    return out;
}

quint64 claimedSize(const unsigned char* bytes)
{
    return (quint64(bytes[0]) << 24) | (quint64(bytes[1]) << 16) | (quint64(bytes[2]) << 8) | quint64(bytes[3]);
}

bool plausible(const unsigned char* bytes, int length)
{
    return bytes && length > 4 && claimedSize(bytes) <= (quint64(length) - 4) * kMostExpansion + kHeaderRoom;
}

QByteArray uncompress(const unsigned char* bytes, int length)
{
    if (!plausible(bytes, length))
        return QByteArray();
    return qUncompress(bytes, length);
}

}  // namespace StoredBlob
