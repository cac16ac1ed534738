#include "storage/StoredBlob.h"

#include <zlib.h>

#include <cstring>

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

// A large blob that is one segment's bytes over and over after its first bytes (a constant
// array after its count) is compressed a segment at a time: the segment once, its compressed
// bytes then copied for each repeat. zlib's default level spends as long on such bytes as on
// any others; the copies cost next to nothing and add a few bytes a segment.
constexpr qint64 kSegmentBytes = 256 * 1024;

// Whether the bytes after the first size % kSegmentBytes are the last segment's, repeated.
// Counted from the end, the segments of a list start at a value's first byte whatever its size
// of value (4 or 8 bytes), as its 4-byte count comes first.
bool repeatsOneSegment(const unsigned char* bytes, qint64 size)
{
    if (size < 2 * kSegmentBytes)
        return false;
    const unsigned char* last = bytes + size - kSegmentBytes;
    for (const unsigned char* segment = bytes + size % kSegmentBytes; segment < last; segment += kSegmentBytes)
        if (std::memcmp(segment, last, size_t(kSegmentBytes)) != 0)
            return false;
    return true;
}

// Appends to out what deflate makes of the bytes with this flush: after Z_FULL_FLUSH whole
// blocks that need nothing before them to be inflated.
bool deflateAppended(z_stream& z, const unsigned char* bytes, qint64 size, int flush, QByteArray& out)
{
    z.next_in = const_cast<Bytef*>(bytes);
    z.avail_in = uInt(size);
    for (;;) {
        const int at = out.size();
        const int room = int(deflateBound(&z, uLong(z.avail_in)) + 64);  // a flush adds a few bytes
        out.resize(at + room);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
        z.avail_out = uInt(room);
        const int result = deflate(&z, flush);
        out.resize(at + room - int(z.avail_out));
        if (result == Z_STREAM_ERROR)
            return false;
        if (z.avail_out != 0)
            return z.avail_in == 0 && (flush != Z_FINISH || result == Z_STREAM_END);
    }
}

// The zlib stream of bytes that repeatsOneSegment holds true of, at the level, appended to out:
// zlib's header; the first bytes and one segment deflated (raw) and each fully flushed; the
// segment's compressed bytes again for each further repeat; an empty last block; the checksum
// of all the bytes.
bool compressRepeatedSegment(const unsigned char* bytes, qint64 size, int level, QByteArray& out)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // The header as zlib writes it: deflate with a 32 KB window, the level's flags, check bits.
    const int levelFlags = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    int header = (Z_DEFLATED + ((MAX_WBITS - 8) << 4)) << 8 | levelFlags << 6;
    header += 31 - header % 31;
    out.append(char(header >> 8)).append(char(header));

    const qint64 firstBytes = size % kSegmentBytes;
    const qint64 repeats = size / kSegmentBytes;
    const unsigned char* segment = bytes + firstBytes;
    bool ok = firstBytes == 0 || deflateAppended(z, bytes, firstBytes, Z_FULL_FLUSH, out);
    const int segmentStart = out.size();
    ok = ok && deflateAppended(z, segment, kSegmentBytes, Z_FULL_FLUSH, out);
    const QByteArray compressedSegment = out.mid(segmentStart);
    out.reserve(out.size() + int(repeats - 1) * compressedSegment.size() + 16);
    for (qint64 r = 1; r < repeats; ++r)
        out.append(compressedSegment);
    ok = ok && deflateAppended(z, nullptr, 0, Z_FINISH, out);
    deflateEnd(&z);

    const uLong none = adler32(0, nullptr, 0);
    const uLong segmentSum = adler32(none, segment, uInt(kSegmentBytes));
    uLong sum = adler32(none, bytes, uInt(firstBytes));
    for (qint64 r = 0; r < repeats; ++r)
        sum = adler32_combine(sum, segmentSum, kSegmentBytes);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char(sum >> shift));
    return ok;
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
    // (patterned arrays), where the default level keeps a quarter of what level 1 keeps, at some
    // three times its time. In between level 2, as fast as level 1 but closer to the default level.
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
    const quint32 size = quint32(bytes.size());
    QByteArray out;
    out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    if (repeatsOneSegment(in, bytes.size()))
        return compressRepeatedSegment(in, bytes.size(), kDefaultLevel, out) ? out : QByteArray();
    const int level = chosenLevel(in, bytes.size());
    uLongf bound = compressBound(uLong(bytes.size()));
    out.resize(int(4 + bound));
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
