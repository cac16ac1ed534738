#include "core/storage/StoredBlob.h"

#include "core/storage/DirectDeflate.h"
#include "core/values/BoundedInflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

namespace StoredBlob {

namespace {

// Below this size deflate's own cost (its code tables, some 5 µs a blob) buys a few tens of bytes
// at most: such blobs (a settings row, an empty list) are stored raw.
constexpr qint64 kSmallestCompressed = 256;
// Below this size a blob is its own sample, and it takes level 1 or none: the default level
// keeps a few bytes fewer of a settings document at some one and a half times level 1's time.
constexpr qint64 kSmallestSampled = 4 * 1024;
// The sample: this many slices, the first at the start, the last at the end, each a sixty-fourth
// of the blob within these bounds; a blob of no more than the slices' bytes is its own sample.
// The share sampled is thus a quarter of a 64 KB blob, a sixteenth from 256 KB to 4 MB and less
// above. Under 4 KB a slice misjudges repeats longer than a few hundred bytes (a row of a
// patterned array).
constexpr int kSlices = 4;
constexpr qint64 kSliceShare = 64;
// Fewer slices where four would sample more than a sixteenth of the blob (under 256 KB): a
// 80 KB array (a layer of 10^4 cells) had a fifth of it sampled, which cost its import a cell
// several times what a large array's sampling does.
constexpr qint64 kMostSampledShare = 16;
constexpr qint64 kSmallestSlice = 4 * 1024;
constexpr qint64 kLargestSlice = 64 * 1024;
// Before the sample a probe of the same slices, each a sixteenth as long (1 KB at least), judges
// constant or nearly constant arrays and documents alone: they read the same in 1 KB as in 64.
// Everything else is sampled in full.
constexpr qint64 kProbeShare = 16;
constexpr qint64 kSmallestProbe = 1024;
constexpr int kDefaultLevel = 6;
constexpr int kFastestLevel = 1;
// A blob of at least kLevelOneFrom bytes that level 1 is expected to keep in fewer than kFewBytes
// takes level 1 even when its bytes repeat: the default level could save no more than those few
// bytes, at some four times level 1's time (a small model's IBOUND, tops and bottoms). Smaller
// blobs (documents) keep the default level, which costs them next to nothing.
constexpr qint64 kLevelOneFrom = 32 * 1024;
constexpr qint64 kFewBytes = 8 * 1024;
constexpr int kMiddleLevel = 2;
// Below a megabyte the fast levels find shorter matches (level 2 kept a sixth more than the
// default level of a 80 KB array of three-decimal reals); level 3 keeps within a tenth of it, at a
// third of its time.
constexpr qint64 kSmallBlob = 1024 * 1024;
constexpr int kSmallMiddleLevel = 3;

// zlib's memory level sets both its buffer of symbols (2^(level + 6), a block ending where it
// fills) and its hash of positions (2^(level + 7) heads, all cleared at every reset: 64 KB at the
// default level 8, which cost a small model's 804-byte array more than deflating it). A blob the
// buffer of a lower level holds takes the lowest such level from 6: the same blocks, and a reset
// that clears a quarter of the default level's hash. Below 6 the hash mixes a position's bytes
// less and level 1's short chains missed repeats of reals (75 bytes against 38 for a small
// model's 804-byte array). The window stays 32 KB: its size is in the stream's header (the two
// bytes every earlier version wrote) and a reset does not clear it.
constexpr int kLowestMemoryLevel = 6;
constexpr int kDefaultMemoryLevel = 8;
constexpr int kMemoryLevels = kDefaultMemoryLevel - kLowestMemoryLevel + 1;

int memoryLevelFor(quint32 size)
{
    int memoryLevel = kLowestMemoryLevel;
    // The buffer holds one symbol fewer than its size before it ends a block.
    while (memoryLevel < kDefaultMemoryLevel && (quint32(1) << (memoryLevel + 6)) - 1 <= size)
        ++memoryLevel;
    return memoryLevel;
}

// A deflate stream of one level and memory level, reset for each input it compresses whole: the
// bytes deflateInit2 and deflate make at those levels, without allocating and clearing zlib's
// state for every input.
class DeflateStream
{
public:
    DeflateStream(int level, int memoryLevel)
    {
        m_ready = deflateInit2(&m_stream, level, Z_DEFLATED, MAX_WBITS, memoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~DeflateStream()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;

    // The whole stream of the bytes into out, which holds outSize bytes, then the bytes made:
    // false when zlib failed or out was too small.
    bool deflateWhole(const unsigned char* bytes, uLong size, Bytef* out, uLongf& outSize)
    {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return false;
        m_stream.next_in = const_cast<Bytef*>(bytes);
        m_stream.avail_in = uInt(size);
        m_stream.next_out = out;
        m_stream.avail_out = uInt(outSize);
        const bool whole = deflate(&m_stream, Z_FINISH) == Z_STREAM_END;
        outSize = m_stream.total_out;
        return whole;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

// log2 of a positive count to within a ten-thousandth: its exponent and a polynomial of its
// mantissa, cheaper than std::log2 for the few hundred counts of an estimate.
double approximateLog2(double x)
{
    int exponent = 0;
    const double m = 2.0 * std::frexp(x, &exponent);  // in [1, 2)
    return double(exponent - 1) - 1.7417939 + (2.8212026 + (-1.4699568 + (0.44717955 - 0.056570851 * m) * m) * m) * m;
}

// The bits of the counts coded by how often each occurs: what a Huffman code of them comes to.
double codedBits(const quint32* counts, int symbols)
{
    quint64 total = 0;
    double sum = 0.0;
    for (int s = 0; s < symbols; ++s) {
        if (counts[s] != 0) {
            total += counts[s];
            sum += counts[s] * approximateLog2(counts[s]);
        }
    }
    return total == 0 ? 0.0 : double(total) * approximateLog2(double(total)) - sum;
}

// What zlib's level 1 keeps of some bytes, estimated without its coding: a greedy scan for
// repeats of three bytes or more (a hash of each position that starts no repeat, as level 1
// keeps it), the bytes that start none and the repeats' lengths and distances in deflate's codes,
// each code's bits by how often it occurs, its extra bits as they are, and the code tables. A
// whole stream also pays its header and checksum, or takes fixed codes. Within a few percent of
// level 1's bytes from 1 KB up, at a sixth of its time.
class LevelOneEstimate
{
public:
    enum class Part { WholeStream, Slice };

    qint64 keptOf(const unsigned char* bytes, qint64 size, Part part)
    {
        std::fill(std::begin(m_head), std::end(m_head), quint16(0));
        quint32 literalsAndLengths[kLengthCodesEnd] = {};
        quint32 distances[kDistanceCodes] = {};
        qint64 literals = 0, repeats = 0, extraBits = 0, at = 0;
        while (at + kShortestRepeat <= size) {
            const quint32 three = quint32(bytes[at]) | quint32(bytes[at + 1]) << 8 | quint32(bytes[at + 2]) << 16;
            quint16& head = m_head[(three * 2654435761u) >> (32 - kHashBits)];
            const qint64 earlier = qint64(head) - 1;
            head = quint16(at + 1);
            if (earlier >= 0 && at - earlier <= kWindowBytes && std::memcmp(bytes + earlier, bytes + at, kShortestRepeat) == 0) {
                const qint64 length = repeatLength(bytes + earlier, bytes + at, std::min(kLongestRepeat, size - at));
                const LengthCode& lengthCode = lengthCodes()[size_t(length)];
                const Code distanceCode = distanceCodeOf(quint32(at - earlier));
                ++literalsAndLengths[lengthCode.symbol];
                ++distances[distanceCode.symbol];
                extraBits += lengthCode.extraBits + distanceCode.extraBits;
                ++repeats;
                at += length;
            } else {
                ++literalsAndLengths[bytes[at++]];
                ++literals;
            }
        }
        for (; at < size; ++at, ++literals)
            ++literalsAndLengths[bytes[at]];
        const double coded = (codedBits(literalsAndLengths, kLengthCodesEnd) + codedBits(distances, kDistanceCodes)
                              + double(extraBits)) / 8.0 + kCodeTableBytes;
        if (part == Part::Slice)
            return qint64(std::ceil(coded));
        const double fixedCodes = (8.5 * double(literals) + 20.0 * double(repeats)) / 8.0;
        return qint64(std::ceil(std::min(coded, fixedCodes))) + kStreamBytes;
    }

private:
    struct Code
    {
        int symbol;
        int extraBits;
    };

    static constexpr qint64 kShortestRepeat = 3;
    static constexpr qint64 kWindowBytes = 32 * 1024;  // the farthest back deflate refers
    static constexpr qint64 kLongestRepeat = 258;
    static constexpr int kLengthCodesEnd = 286;
    static constexpr int kDistanceCodes = 30;
    static constexpr int kHashBits = 12;
    static constexpr double kCodeTableBytes = 36.0;
    static constexpr qint64 kStreamBytes = 6;  // zlib's header and checksum

    using LengthCode = Code;

    // Deflate's distance codes: 0 to 3 for 1 to 4 bytes, then two codes for each count of extra
    // bits, up to 29 for 32 KB.
    static Code distanceCodeOf(quint32 distance)
    {
        if (distance <= 4)
            return {int(distance) - 1, 0};
        const int highest = 31 - __builtin_clz(distance - 1);  // the highest bit set, from 2
        return {2 * highest + int(((distance - 1) >> (highest - 1)) & 1), highest - 1};
    }

    // The length codes (DirectDeflate::lengthCodeOf) of every length of a repeat, by its length.
    static const std::array<LengthCode, kLongestRepeat + 1>& lengthCodes()
    {
        static const std::array<LengthCode, kLongestRepeat + 1> codes = [] {
            std::array<LengthCode, kLongestRepeat + 1> made{};
            for (int length = int(kShortestRepeat); length <= int(kLongestRepeat); ++length) {
                const DirectDeflate::LengthCode code = DirectDeflate::lengthCodeOf(length);
                made[size_t(length)] = {code.symbol, code.extraBits};
            }
            return made;
        }();
        return codes;
    }

    // How many of the first `most` bytes at `later` equal those at `earlier`, from the first
    // kShortestRepeat (which do), compared eight at a time.
    static qint64 repeatLength(const unsigned char* earlier, const unsigned char* later, qint64 most)
    {
        qint64 length = kShortestRepeat;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        for (; length + 8 <= most; length += 8) {
            quint64 a, b;
            std::memcpy(&a, earlier + length, sizeof a);
            std::memcpy(&b, later + length, sizeof b);
            if (a != b)
                return length + (__builtin_ctzll(a ^ b) >> 3);  // the first differing byte is the lowest
        }
#endif
        while (length < most && earlier[length] == later[length])
            ++length;
        return length;
    }

    // Positions a slice's repeats are looked for at (plus one, 0 for none): slices are at most
    // 64 KB, so a position fits in 16 bits.
    quint16 m_head[1 << kHashBits];
};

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

// A part of a raw deflate stream inflated on its own, from in into exactly `size` bytes at out.
// Flushed: the part ends at a byte boundary after the end of a block that is not the last (as
// a full flush leaves it); Last: it ends with the last block. Returns the input bytes the part
// took, or -1 when it does not end so, or refers to bytes before its own output (which a
// stream inflated from its start would hold). A part that needs nothing before it inflates to
// the same bytes wherever such a boundary puts it in a stream.
enum class PartEnd { Flushed, Last };
qint64 inflatePart(const unsigned char* in, qint64 available, unsigned char* out, qint64 size, PartEnd end)
{
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return -1;
    unsigned char none = 0;
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = uInt(available);
    z.next_out = size > 0 ? out : &none;
    z.avail_out = uInt(size);
    qint64 taken = -1;
    for (;;) {
        const uInt inBefore = z.avail_in, outBefore = z.avail_out;
        const int result = inflate(&z, Z_BLOCK);
        if (end == PartEnd::Last && result == Z_STREAM_END) {
            if (z.avail_out == 0)
                taken = available - qint64(z.avail_in);
            break;
        }
        if (result != Z_OK && result != Z_BUF_ERROR)
            break;
        const bool atFlushedBlockEnd = (z.data_type & 128) != 0 && (z.data_type & 64) == 0 && (z.data_type & 7) == 0;
        if (end == PartEnd::Flushed && z.avail_out == 0 && atFlushedBlockEnd) {
            taken = available - qint64(z.avail_in);
            break;
        }
        if (z.avail_in == inBefore && z.avail_out == outBefore)
            break;
    }
    inflateEnd(&z);
    return taken;
}

}  // namespace

// A run of copies of the segment's compressed bytes gives the bytes of one copy as often (each
// needs nothing before it and starts where a block ended), and the checksum holds them to the
// stream's.
bool uncompressRepeatedSegment(const unsigned char* bytes, int length, QByteArray& out)
{
    // zlib's header for its 32 KB window and no dictionary; at the end a full flush's marker, an
    // empty last block and the checksum.
    static const unsigned char streamEnd[] = {0x00, 0x00, 0xff, 0xff, 0x03, 0x00};
    if (!bytes || length < 16)
        return false;
    const quint64 size = claimedSize(bytes);
    if (size < quint64(2 * kSegmentBytes) || size > quint64(std::numeric_limits<int>::max() - 64) || bytes[4] != 0x78 || (bytes[4] << 8 | bytes[5]) % 31 != 0 || (bytes[5] & 0x20) != 0
        || std::memcmp(bytes + length - 10, streamEnd, sizeof streamEnd) != 0)
        return false;
    const qint64 firstBytes = qint64(size) % kSegmentBytes;
    const qint64 repeats = qint64(size) / kSegmentBytes;
    const unsigned char* in = bytes + 6;
    const unsigned char* const end = bytes + length - 4;
    QByteArray inflated(int(size), Qt::Uninitialized);
    auto* to = reinterpret_cast<unsigned char*>(inflated.data());
    if (firstBytes > 0) {
        const qint64 taken = inflatePart(in, end - in, to, firstBytes, PartEnd::Flushed);
        if (taken < 0)
            return false;
        in += taken;
    }
    unsigned char* const segment = to + firstBytes;
    const qint64 compressed = inflatePart(in, end - in, segment, kSegmentBytes, PartEnd::Flushed);
    if (compressed <= 0 || end - in < repeats * compressed)
        return false;
    for (qint64 r = 1; r < repeats; ++r)
        if (std::memcmp(in + r * compressed, in, size_t(compressed)) != 0)
            return false;
    const unsigned char* const tail = in + repeats * compressed;
    if (inflatePart(tail, end - tail, nullptr, 0, PartEnd::Last) != end - tail)
        return false;
    const uLong none = adler32(0, nullptr, 0);
    const uLong segmentSum = adler32(none, segment, uInt(kSegmentBytes));
    uLong sum = adler32(none, to, uInt(firstBytes));
    for (qint64 r = 0; r < repeats; ++r)
        sum = adler32_combine(sum, segmentSum, kSegmentBytes);
    const uLong stored = uLong(end[0]) << 24 | uLong(end[1]) << 16 | uLong(end[2]) << 8 | uLong(end[3]);
    if (sum != stored)
        return false;
    for (qint64 r = 1; r < repeats; ++r)
        std::memcpy(segment + r * kSegmentBytes, segment, size_t(kSegmentBytes));
    out = inflated;
    return true;
}

namespace {

// A blob at a level through the stream of that level and of its size's memory level, kept by the
// thread: a small blob (a settings document, a small model's array) cost more in setting up
// zlib's state (some 270 KB at the default level) than in its deflating.
bool deflateAtLevel(int level, const unsigned char* bytes, quint32 size, Bytef* out, uLongf& outSize)
{
    thread_local std::unique_ptr<DeflateStream> kept[Z_BEST_COMPRESSION + 1][kMemoryLevels];
    if (level < 0 || level > Z_BEST_COMPRESSION)
        return compress2(out, &outSize, bytes, size, level) == Z_OK;
    const int memoryLevel = memoryLevelFor(size);
    std::unique_ptr<DeflateStream>& stream = kept[level][memoryLevel - kLowestMemoryLevel];
    if (!stream)
        stream = std::make_unique<DeflateStream>(level, memoryLevel);
    return stream->deflateWhole(bytes, size, out, outSize);
}

// Where a blob is sampled: this many slices of this many bytes (none: the blob whole).
struct SampleShape
{
    int slices = 0;
    qint64 sliceBytes = 0;
};

SampleShape sampleShape(qint64 size)
{
    const qint64 sliceBytes = std::clamp(size / kSliceShare, kSmallestSlice, kLargestSlice);
    if (size <= kSlices * sliceBytes)
        return {};
    return {int(std::clamp<qint64>(size / kMostSampledShare / sliceBytes, 1, kSlices)), sliceBytes};
}

// The probe of a sample: its slices, each a kProbeShare-th as long, or a slice in the middle of a
// blob sampled whole; none (the shape's own) when that would be no shorter than the sample.
SampleShape probeShape(const SampleShape& sample, qint64 size)
{
    const SampleShape probe{std::max(sample.slices, 1), std::max(kSmallestProbe, sample.sliceBytes / kProbeShare)};
    const qint64 sampled = sample.slices == 0 ? size : sample.slices * sample.sliceBytes;
    return probe.slices * probe.sliceBytes < sampled ? probe : sample;
}

// What level 1 is expected to keep of the blob, from the sample of that shape, against the bytes
// sampled.
struct Kept
{
    qint64 sampled = 0;
    qint64 kept = 0;
};

// What keptOf(bytes, size) says of each part of the sample of that shape (the blob whole, or its
// slices: one in the middle; more spanning the blob from its start to its end), summed.
template <class KeptOf>
Kept keptBySample(const unsigned char* bytes, qint64 size, const SampleShape& shape, KeptOf keptOf)
{
    if (shape.slices == 0)
        return {size, keptOf(bytes, size, true)};
    Kept sample;
    for (int slice = 0; slice < shape.slices; ++slice) {
        const qint64 span = size - shape.sliceBytes;
        const qint64 start = shape.slices == 1 ? span / 2 : span * slice / (shape.slices - 1);
        sample.sampled += shape.sliceBytes;
        sample.kept += keptOf(bytes + start, shape.sliceBytes, false);
    }
    return sample;
}

Kept estimatedBySample(const unsigned char* bytes, qint64 size, const SampleShape& shape)
{
    LevelOneEstimate estimate;
    return keptBySample(bytes, size, shape, [&](const unsigned char* part, qint64 partSize, bool whole) {
        return estimate.keptOf(part, partSize, whole ? LevelOneEstimate::Part::WholeStream : LevelOneEstimate::Part::Slice);
    });
}

// What level 1 itself keeps of the sample, each part compressed on its own.
Kept levelOneBySample(const unsigned char* bytes, qint64 size, const SampleShape& shape)
{
    QByteArray out;
    return keptBySample(bytes, size, shape, [&](const unsigned char* part, qint64 partSize, bool) {
        uLongf kept = compressBound(uLong(partSize));
        out.resize(int(kept));
        if (!deflateAtLevel(kFastestLevel, part, quint32(partSize), reinterpret_cast<Bytef*>(out.data()), kept))
            return partSize;
        return qint64(kept);
    });
}

enum class Content { Varied, Between, Repeating };

// Level 1 saves less than a fifth: the default level gains little more, at several times level
// 1's time. Level 1 keeps less than a seventh: the bytes repeat over long runs (patterned arrays).
Content contentOf(const Kept& sample)
{
    if (sample.kept * 5 > sample.sampled * 4)
        return Content::Varied;
    if (sample.kept * 7 < sample.sampled)
        return Content::Repeating;
    return Content::Between;
}

// Where the estimate of a sample lies this near the bound between repeating and in-between bytes
// (keeping a ninth to a sixth of them), zlib decides: the estimate keeps up to a tenth fewer
// bytes of record lists than level 1 does, and the default level keeps them a third smaller than
// levels 2 and 3 at three times their time, so that a misjudged list costs either. Level 1 judges
// a sliced sample; a blob sampled whole is deflated at the level it may take (deflatedNearTheBound).
bool nearTheRepeatingBound(const Kept& sample)
{
    return sample.kept * 9 >= sample.sampled && sample.kept * 6 <= sample.sampled;
}

// A probe's word is final only for bytes that repeat well past the bound (keeping less than a
// tenth): its repeats are the blob's, where bytes that look varied in a probe may repeat at a
// longer distance (a patterned array of small steps, every thousand values), and the sample decides.
bool probeRepeats(const Kept& probe)
{
    return probe.kept * 10 < probe.sampled;
}

// Appends the blob's zlib stream at the level to out; false when zlib failed.
bool appendDeflated(int level, const unsigned char* bytes, qint64 size, QByteArray& out)
{
    const int at = out.size();
    uLongf made = compressBound(uLong(size));
    out.resize(at + int(made));
    if (!deflateAtLevel(level, bytes, quint32(size), reinterpret_cast<Bytef*>(out.data()) + at, made)) {
        out.resize(at);
        return false;
    }
    out.resize(at + int(made));
    return true;
}

int middleLevelFor(qint64 size)
{
    return size < kSmallBlob ? kSmallMiddleLevel : kMiddleLevel;
}

// The level of bytes whose sample keeps so much; in between level 2, as fast as level 1 but
// closer to the default level (level 3 for a small blob).
int levelOf(Content content, const Kept& sample, qint64 size)
{
    // Repeating bytes: the default level keeps a quarter of what level 1 keeps, at some three
    // times its time, unless what level 1 keeps is a few bytes anyway.
    if (content == Content::Varied)
        return 0;
    if (content == Content::Repeating)
        return size >= kLevelOneFrom && sample.kept * size < kFewBytes * sample.sampled ? kFastestLevel : kDefaultLevel;
    return middleLevelFor(size);
}

// A blob sampled whole that the estimate puts near the bound (a period's list, an object's
// document of some 10 KB) is deflated at the middle level, whose stream is kept unless it keeps
// less than an eighth of the blob: there the bytes repeat past the bound and take the default
// level. Level 1 judging such a blob first cost a deflate of it thrown away; level 3 keeps 1 to
// 30% less than level 1 of lists near the bound, the default level 2 to 16% less than level 3 at
// three times its time.
constexpr qint64 kRepeatingAtTheMiddleLevel = 8;

struct LevelChoice
{
    int level = 0;
    bool deflated = false;  // the blob's stream at that level is appended to the output
};

LevelChoice deflatedNearTheBound(const unsigned char* bytes, qint64 size, QByteArray& out)
{
    const int at = out.size();
    const int level = middleLevelFor(size);
    if (!appendDeflated(level, bytes, size, out))
        return {level, false};
    if ((out.size() - at) * kRepeatingAtTheMiddleLevel < size) {
        out.resize(at);
        return {kDefaultLevel, false};
    }
    return {level, true};
}

// Whether the bytes are an XML document (its declaration first, as every document the program
// writes has it). Under 4 KB a document is not estimated: its markup repeats (names of attributes
// and elements, the base64 texts of default values), and level 1 keeps a fifth to three fifths of
// every document of the fixture models' imports, well within what the estimate takes level 1 for.
bool isDocument(const unsigned char* bytes, qint64 size)
{
    static const char kDeclaration[] = "<?xml ";
    constexpr qint64 kDeclarationBytes = sizeof kDeclaration - 1;
    return size >= kDeclarationBytes && std::memcmp(bytes, kDeclaration, size_t(kDeclarationBytes)) == 0;
}

// The level for the bytes; where judging them took deflating them whole at it, their stream is
// appended to out.
LevelChoice chooseLevel(const unsigned char* bytes, qint64 size, QByteArray& out)
{
    if (size < kSmallestCompressed)
        return {};
    if (size < kSmallestSampled) {
        const bool varied = !isDocument(bytes, size) && contentOf(estimatedBySample(bytes, size, {})) == Content::Varied;
        return {varied ? 0 : kFastestLevel};
    }
    const SampleShape shape = sampleShape(size);
    const SampleShape probe = probeShape(shape, size);
    Kept sample = estimatedBySample(bytes, size, probe);
    if (probe.sliceBytes != shape.sliceBytes && !probeRepeats(sample))
        sample = estimatedBySample(bytes, size, shape);
    if (nearTheRepeatingBound(sample)) {
        if (shape.slices == 0)
            return deflatedNearTheBound(bytes, size, out);
        sample = levelOneBySample(bytes, size, shape);
    }
    return {levelOf(contentOf(sample), sample, size)};
}

}  // namespace

int chosenLevel(const unsigned char* bytes, qint64 size)
{
    QByteArray stream;
    return chooseLevel(bytes, size, stream).level;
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
    if (bytes.size() >= kLevelOneFrom && DirectDeflate::appendConstantListStream(in, bytes.size(), out))
        return out;
    const LevelChoice choice = chooseLevel(in, bytes.size(), out);
    if (choice.deflated)
        return out;
    if (choice.level == 0) {
        DirectDeflate::appendStoredStream(in, bytes.size(), out);
        return out;
    }
    return appendDeflated(choice.level, in, bytes.size(), out) ? out : QByteArray();
}

quint64 claimedSize(const unsigned char* bytes)
{
    return BoundedInflate::recordedSize(bytes);
}

bool plausible(const unsigned char* bytes, int length)
{
    return BoundedInflate::plausible(bytes, length);
}

BoundedInflate::Result inflate(const unsigned char* bytes, int length, quint64 mostBytes)
{
    if (!plausible(bytes, length))
        return {};
    if (claimedSize(bytes) > std::min(mostBytes, BoundedInflate::kMostBytes))
        return {QByteArray(), BoundedInflate::Outcome::BeyondCap};
    BoundedInflate::Result repeated{QByteArray(), BoundedInflate::Outcome::Inflated};
    if (uncompressRepeatedSegment(bytes, length, repeated.bytes))
        return repeated;
    return BoundedInflate::inflate(bytes, length, mostBytes);
}

QByteArray uncompress(const unsigned char* bytes, int length, quint64 mostBytes)
{
    return inflate(bytes, length, mostBytes).bytes;
}

}  // namespace StoredBlob
