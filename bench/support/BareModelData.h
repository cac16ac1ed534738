#pragma once

#include "core/values/ModflowCell.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Big-endian numbers appended to or taken from a byte buffer, as the data stream lays them out.
namespace bare_bytes {

// The buffer grows once a number, not once a byte.
inline void putBigEndian(std::vector<unsigned char>& out, quint64 bits, int bytes)
{
    const size_t at = out.size();
    out.resize(at + size_t(bytes));
    unsigned char* p = out.data() + at;
    for (int b = bytes - 1; b >= 0; --b)
        *p++ = static_cast<unsigned char>(bits >> (8 * b));
}

inline void putDouble(std::vector<unsigned char>& out, double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    putBigEndian(out, bits, 8);
}

// A list of doubles appended as their big-endian bytes, eight at a time.
inline void putDoubles(std::vector<unsigned char>& out, const double* values, size_t count)
{
    const size_t at = out.size();
    out.resize(at + 8 * count);
    unsigned char* p = out.data() + at;
    for (size_t i = 0; i < count; ++i, p += 8) {
        quint64 bits = 0;
        std::memcpy(&bits, values + i, sizeof bits);
        qToBigEndian(bits, p);
    }
}

inline quint64 takeBigEndian(const unsigned char*& p, int bytes)
{
    quint64 v = 0;
    for (int b = 0; b < bytes; ++b)
        v = v << 8 | *p++;
    return v;
}

inline double takeDouble(const unsigned char*& p)
{
    const quint64 bits = takeBigEndian(p, 8);
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

}  // namespace bare_bytes

// The bits of counts coded by how often each occurs (a Huffman code's length, near enough).
inline double bareCodedBits(const size_t* counts, size_t symbols)
{
    size_t total = 0;
    double sum = 0.0;
    for (size_t s = 0; s < symbols; ++s)
        if (counts[s] != 0) {
            total += counts[s];
            sum += double(counts[s]) * std::log2(double(counts[s]));
        }
    return total == 0 ? 0.0 : double(total) * std::log2(double(total)) - sum;
}

// What zlib's level 1 would keep of some bytes, estimated as the program estimates it: a greedy
// scan for repeats of three bytes or more, the other bytes and the repeats' deflate length and
// distance codes coded by how often each occurs, their extra bits and 36 bytes of code tables; a
// whole stream also pays its header and checksum, or takes fixed codes.
inline double bareLevelOneKept(const unsigned char* data, size_t size, bool wholeStream)
{
    std::vector<unsigned short> head(4096, 0);
    size_t literalsAndLengths[286] = {}, distances[30] = {};
    size_t literals = 0, repeats = 0, extraBits = 0, at = 0;
    while (at + 3 <= size) {
        const unsigned three = unsigned(data[at]) | unsigned(data[at + 1]) << 8 | unsigned(data[at + 2]) << 16;
        unsigned short& slot = head[(three * 2654435761u) >> 20];
        const long earlier = long(slot) - 1;
        slot = static_cast<unsigned short>(at + 1);
        if (earlier < 0 || at - size_t(earlier) > 32 * 1024 || std::memcmp(data + earlier, data + at, 3) != 0) {
            ++literalsAndLengths[data[at++]];
            ++literals;
            continue;
        }
        size_t length = 3;
        while (length < 258 && at + length < size && data[size_t(earlier) + length] == data[at + length])
            ++length;
        size_t lengthCode = 285, lengthExtra = 0;
        if (length <= 10) {
            lengthCode = 254 + length;
        } else if (length < 258) {
            size_t first = 11;
            lengthExtra = 1;
            for (; length >= first + (4u << lengthExtra); ++lengthExtra)
                first += 4u << lengthExtra;
            lengthCode = 261 + 4 * lengthExtra + (length - first) / (size_t(1) << lengthExtra);
        }
        const size_t distance = at - size_t(earlier);
        size_t distanceCode = distance - 1, distanceExtra = 0;
        if (distance > 4) {
            size_t highest = 0;
            for (size_t d = distance - 1; d > 1; d >>= 1)
                ++highest;
            distanceCode = 2 * highest + (((distance - 1) >> (highest - 1)) & 1);
            distanceExtra = highest - 1;
        }
        ++literalsAndLengths[lengthCode];
        ++distances[distanceCode];
        extraBits += lengthExtra + distanceExtra;
        ++repeats;
        at += length;
    }
    for (; at < size; ++at, ++literals)
        ++literalsAndLengths[data[at]];
    const double coded =
        (bareCodedBits(literalsAndLengths, 286) + bareCodedBits(distances, 30) + double(extraBits)) / 8.0 + 36.0;
    if (!wholeStream)
        return std::ceil(coded);
    return std::ceil(std::min(coded, (8.5 * double(literals) + 20.0 * double(repeats)) / 8.0)) + 6.0;
}

// The zlib level the program stores a blob at, chosen as the program chooses it: under 256 bytes
// none; under 4 KB level 1, or none when level 1 would save less than a fifth of it; else what
// level 1 would keep of a probe (the slices below, each a sixteenth as long, 1 KB at least; 1 KB
// in the middle of a blob sampled whole) and, unless the probe keeps less than a tenth, of the
// whole blob (up to 16 KB) or of slices of a sixty-fourth of it (4 to
// 64 KB; four, the first at its start, the last at its end, as many as a sixteenth of it holds,
// at least one, in its middle), or of the same slices at level 1 where the estimate keeps a ninth
// to a sixth of them: saving less than a fifth of their bytes, stored (level 0); keeping less than a seventh, the
// default level, or level 1 when it would keep a blob of 32 KB or more in under 8 KB; else level
// 3 under a megabyte, level 2 above. A blob sampled whole whose estimate keeps a ninth to a sixth
// of it is deflated at level 3: kNearTheBoundWhole, for bareStoredForm to decide on that stream.
constexpr int kNearTheBoundWhole = -1;

inline int bareStoredLevel(const unsigned char* data, size_t size)
{
    if (size < 256)
        return 0;
    const auto varied = [](double kept, double sampled) { return kept * 5 > sampled * 4; };
    const auto repeating = [](double kept, double sampled) { return kept * 7 < sampled; };
    if (size < 4 * 1024)
        return varied(bareLevelOneKept(data, size, true), double(size)) ? 0 : 1;
    const size_t slice = std::clamp<size_t>(size / 64, 4 * 1024, 64 * 1024);
    const size_t slices = size <= 4 * slice ? 0 : std::clamp<size_t>(size / 16 / slice, 1, 4);
    const auto keptOfSlices = [&](size_t count, size_t bytes, double& sampled) {
        double kept = 0.0;
        sampled = 0.0;
        for (size_t i = 0; i < count; ++i) {
            const size_t start = count == 1 ? (size - bytes) / 2 : (size - bytes) * i / (count - 1);
            kept += bareLevelOneKept(data + start, bytes, false);
            sampled += double(bytes);
        }
        return kept;
    };
    double sampled = 0.0;
    const size_t probeSlices = std::max<size_t>(slices, 1);
    const size_t probeBytes = std::max<size_t>(1024, slices == 0 ? 0 : slice / 16);
    double kept = 0.0;
    if (probeSlices * probeBytes < (slices == 0 ? size : slices * slice))
        kept = keptOfSlices(probeSlices, probeBytes, sampled);
    // The probe's word is final only when it keeps less than a tenth.
    if (sampled == 0.0 || kept * 10 >= sampled) {
        if (slices == 0) {
            kept = bareLevelOneKept(data, size, true);
            sampled = double(size);
        } else {
            kept = keptOfSlices(slices, slice, sampled);
        }
    }
    // Keeping a ninth to a sixth of the sample: a blob sampled whole is deflated at level 3 and
    // judged by that stream, slices by level 1 itself over the same slices.
    if (kept * 9 >= sampled && kept * 6 <= sampled && slices == 0)
        return kNearTheBoundWhole;
    if (kept * 9 >= sampled && kept * 6 <= sampled) {
        std::vector<unsigned char> out(compressBound(uLong(std::max(size, slice))));
        const auto levelOneKept = [&](const unsigned char* from, size_t bytes) {
            uLongf length = uLongf(out.size());
            compress2(out.data(), &length, from, uLong(bytes), 1);
            return double(length);
        };
        kept = 0.0;
        for (size_t i = 0; i < slices; ++i)
            kept += levelOneKept(data + (slices == 1 ? (size - slice) / 2 : (size - slice) * i / (slices - 1)), slice);
    }
    if (varied(kept, sampled))
        return 0;
    if (repeating(kept, sampled))
        return size >= 32 * 1024 && kept * double(size) < 8.0 * 1024 * sampled ? 1 : 6;
    return size < 1024 * 1024 ? 3 : 2;
}

// A blob's zlib stream at a level (compress2's bytes) into out, of outSize bytes, the size made
// on return: through one stream a level kept by the thread and reset for each blob, as an import
// storing many rows would keep it, rather than zlib's state made and cleared for each.
inline bool bareDeflate(int level, const unsigned char* data, size_t size, unsigned char* out, uLongf& outSize)
{
    struct KeptStream
    {
        z_stream z{};
        bool ready = false;
        ~KeptStream()
        {
            if (ready)
                deflateEnd(&z);
        }
    };
    thread_local KeptStream kept[Z_BEST_COMPRESSION + 1];
    if (level < 0 || level > Z_BEST_COMPRESSION)
        return false;
    KeptStream& k = kept[level];
    if (!k.ready && deflateInit(&k.z, level) != Z_OK)
        return false;
    k.ready = true;
    if (deflateReset(&k.z) != Z_OK)
        return false;
    k.z.next_in = const_cast<Bytef*>(data);
    k.z.avail_in = uInt(size);
    k.z.next_out = out;
    k.z.avail_out = uInt(outSize);
    if (deflate(&k.z, Z_FINISH) != Z_STREAM_END)
        return false;
    outSize = uLongf(k.z.total_out);
    return true;
}

// The stored form of a blob (the four-byte big-endian length, then the zlib stream at the given
// level) into out; false when zlib fails.
inline bool bareStoredBlob(const unsigned char* data, size_t size, int level, std::vector<unsigned char>& out)
{
    uLongf bound = compressBound(uLong(size));
    out.resize(4 + bound);
    for (int b = 0; b < 4; ++b)
        out[size_t(b)] = static_cast<unsigned char>(size >> (24 - 8 * b));
    if (!bareDeflate(level, data, size, out.data() + 4, bound))
        return false;
    out.resize(4 + bound);
    return true;
}

constexpr size_t kBareSegment = 256 * 1024;

// Whether a blob of at least two segments is, after its first size % kBareSegment bytes, one
// segment's bytes again and again (a constant array after its count).
inline bool bareRepeatsOneSegment(const unsigned char* data, size_t size)
{
    if (size < 2 * kBareSegment)
        return false;
    const unsigned char* last = data + size - kBareSegment;
    for (const unsigned char* segment = data + size % kBareSegment; segment < last; segment += kBareSegment)
        if (std::memcmp(segment, last, kBareSegment) != 0)
            return false;
    return true;
}

// The stored form of such a blob of size bytes, given its first size % kBareSegment bytes and
// one segment, with zlib alone at the default level, as the program stores it: deflated (raw),
// the first bytes and one segment each fully flushed, that segment's compressed bytes copied for
// every further repeat, an empty last block; zlib's header before and the checksum of all the
// bytes after. False when zlib fails.
inline bool bareRepeatedSegmentBlob(const unsigned char* firstBytes, const unsigned char* segment, size_t size,
                                    std::vector<unsigned char>& out)
{
    const size_t first = size % kBareSegment;
    const size_t repeats = size / kBareSegment;
    out.assign({static_cast<unsigned char>(size >> 24), static_cast<unsigned char>(size >> 16),
                static_cast<unsigned char>(size >> 8), static_cast<unsigned char>(size), 0x78, 0x9C});
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    auto deflated = [&](const unsigned char* in, size_t n, int flush) {
        const size_t at = out.size();
        out.resize(at + deflateBound(&z, uLong(n)) + 64);
        z.next_in = const_cast<unsigned char*>(in);
        z.avail_in = uInt(n);
        z.next_out = out.data() + at;
        z.avail_out = uInt(out.size() - at);
        const int result = deflate(&z, flush);
        out.resize(out.size() - z.avail_out);
        return z.avail_in == 0 && z.avail_out > 0 && (result == Z_OK || result == Z_STREAM_END);
    };
    bool ok = first == 0 || deflated(firstBytes, first, Z_FULL_FLUSH);
    const size_t segmentStart = out.size();
    ok = ok && deflated(segment, kBareSegment, Z_FULL_FLUSH);
    const std::vector<unsigned char> compressed(out.begin() + long(segmentStart), out.end());
    for (size_t r = 1; r < repeats; ++r)
        out.insert(out.end(), compressed.begin(), compressed.end());
    ok = ok && deflated(nullptr, 0, Z_FINISH);
    deflateEnd(&z);
    const uLong none = adler32(0, nullptr, 0);
    uLong sum = adler32(none, firstBytes, uInt(first));
    const uLong segmentSum = adler32(none, segment, uInt(kBareSegment));
    for (size_t r = 0; r < repeats; ++r)
        sum = adler32_combine(sum, segmentSum, z_off_t(kBareSegment));
    bare_bytes::putBigEndian(out, sum, 4);
    return ok;
}

// Whether a blob's bytes after its first four (a list's count) are its first eight-byte value
// again and again, at least twice.
inline bool bareRepeatsFirstValue(const unsigned char* data, size_t size)
{
    return size >= 20 && (size - 4) % 8 == 0 && std::memcmp(data + 4, data + 12, size - 12) == 0;
}

// The stored form of such a blob from 32 KB (below the repeated segments), as the program writes
// it without deflate: zlib's header; one last block with codes of its own, its first twelve bytes
// as literals, then repeats of the eight bytes before (258 bytes each, the rest in one shorter
// repeat or, one or two bytes, as literals), the block's end; the checksum. The codes: the
// longest repeat one bit, every other symbol used as many bits as leave room for all (unused
// literals, lowest first, fill the rest); distance codes 0 and 5 one bit each; the code-length
// code three bits for the lengths 0 to 5 and the runs of zeros (17, 18), runs of three zeros
// or more sent as runs.
inline void bareConstantListStream(const unsigned char* data, size_t size, std::vector<unsigned char>& out)
{
    quint64 pending = 0;
    int count = 0;
    const auto put = [&](quint32 value, int bits) {
        pending |= quint64(value) << count;
        for (count += bits; count >= 8; count -= 8, pending >>= 8)
            out.push_back(static_cast<unsigned char>(pending));
    };
    const auto putCode = [&](quint32 code, int bits) {
        quint32 reversed = 0;
        for (int b = 0; b < bits; ++b)
            reversed |= ((code >> b) & 1u) << (bits - 1 - b);
        put(reversed, bits);
    };
    const auto canonical = [](const int* lengths, int symbols, quint32* codes) {
        int perLength[16] = {};
        for (int s = 0; s < symbols; ++s)
            perLength[lengths[s]] += lengths[s] != 0;
        quint32 next[16] = {};
        for (int bits = 1, code = 0; bits < 16; ++bits)
            next[bits] = quint32(code = (code + perLength[bits - 1]) << 1);
        for (int s = 0; s < symbols; ++s)
            codes[s] = lengths[s] != 0 ? next[lengths[s]]++ : 0;
    };
    const size_t repeated = size - 12;
    const size_t longRepeats = repeated / 258;
    const int rest = int(repeated % 258);
    int restSymbol = 254 + rest, restExtraBits = 0, restExtra = 0;
    if (rest > 10) {
        int first = 11;
        for (restExtraBits = 1; rest >= first + (4 << restExtraBits); ++restExtraBits)
            first += 4 << restExtraBits;
        restSymbol = 261 + 4 * restExtraBits + ((rest - first) >> restExtraBits);
        restExtra = (rest - first) & ((1 << restExtraBits) - 1);
    }
    int lengths[286 + 6] = {};
    bool used[286] = {};
    for (size_t i = 0; i < 12; ++i)
        used[data[i]] = true;
    used[256] = true;
    if (rest >= 3)
        used[restSymbol] = true;
    int others = 0;
    for (int s = 0; s < 285; ++s)
        others += used[s];
    int bits = 1;
    while ((1 << (bits - 1)) < others)
        ++bits;
    lengths[285] = 1;
    int room = 1 << (bits - 1);
    for (int s = 0; s < 285; ++s)
        if (used[s]) {
            lengths[s] = bits;
            --room;
        }
    for (int s = 0; s < 256 && room > 0; ++s)
        if (lengths[s] == 0) {
            lengths[s] = bits;
            --room;
        }
    lengths[286] = lengths[286 + 5] = 1;
    quint32 literalCodes[286], distanceCodes[6], lengthCodes[19];
    canonical(lengths, 286, literalCodes);
    canonical(lengths + 286, 6, distanceCodes);
    int lengthLengths[19] = {3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3};
    canonical(lengthLengths, 19, lengthCodes);

    out.push_back(0x78);
    out.push_back(0x01);
    put(1 | 2 << 1, 3);
    put(286 - 257, 5);
    put(6 - 1, 5);
    put(18 - 4, 4);
    for (int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1})
        put(quint32(lengthLengths[symbol]), 3);
    for (int at = 0; at < 286 + 6;) {
        int zeros = 0;
        while (at + zeros < 286 + 6 && lengths[at + zeros] == 0 && zeros < 138)
            ++zeros;
        if (zeros >= 11) {
            putCode(lengthCodes[18], 3);
            put(quint32(zeros - 11), 7);
        } else if (zeros >= 3) {
            putCode(lengthCodes[17], 3);
            put(quint32(zeros - 3), 3);
        } else {
            zeros = 1;
            putCode(lengthCodes[lengths[at]], 3);
        }
        at += zeros;
    }
    const auto literal = [&](int symbol) { putCode(literalCodes[symbol], lengths[symbol]); };
    const auto repeat = [&](int symbol, int extraBits, int extra) {
        literal(symbol);
        put(quint32(extra), extraBits);
        putCode(distanceCodes[5], 1);
        put(1, 1);  // eight bytes back: code 5's base of 7 and one
    };
    for (size_t i = 0; i < 12; ++i)
        literal(data[i]);
    for (size_t r = 0; r < longRepeats; ++r)
        repeat(285, 0, 0);
    if (rest >= 3)
        repeat(restSymbol, restExtraBits, restExtra);
    else
        for (size_t at = size - size_t(rest); at < size; ++at)
            literal(data[at]);
    literal(256);
    if (count > 0)
        out.push_back(static_cast<unsigned char>(pending));
    bare_bytes::putBigEndian(out, adler32(adler32(0, nullptr, 0), data, uInt(size)), 4);
}

// The stored form of any blob as the program chooses it: a repeated segment as above, a list of
// one value from 32 KB as bareConstantListStream writes it, else the level bareStoredLevel
// chooses.
inline bool bareStoredForm(const unsigned char* data, size_t size, std::vector<unsigned char>& out)
{
    if (bareRepeatsOneSegment(data, size))
        return bareRepeatedSegmentBlob(data, data + size - kBareSegment, size, out);
    if (size >= 32 * 1024 && bareRepeatsFirstValue(data, size)) {
        out.clear();
        bare_bytes::putBigEndian(out, size, 4);
        bareConstantListStream(data, size, out);
        return true;
    }
    const int level = bareStoredLevel(data, size);
    if (level != kNearTheBoundWhole)
        return bareStoredBlob(data, size, level, out);
    // Level 3's stream is kept unless it keeps less than an eighth of the blob: the bytes then
    // repeat past the bound, and take the default level.
    if (!bareStoredBlob(data, size, 3, out))
        return false;
    return (out.size() - 4) * 8 >= size || bareStoredBlob(data, size, 6, out);
}

// The stored form of a list of count copies of one value (a constant array: the big-endian count,
// then the value's eight bytes again and again) into out, as the program stores it
// (bareRepeatedSegmentBlob from the first bytes and one segment; a shorter list as bareStoredForm
// stores its bytes). False when zlib fails.
inline bool bareConstantListBlob(quint32 count, double value, std::vector<unsigned char>& out)
{
    const size_t size = 4 + 8 * size_t(count);
    // The count and a segment's worth of values (all of them in a short list): the first bytes
    // (the count and some values) are their start, and the values after the count a segment.
    std::vector<unsigned char> bytes;
    bytes.reserve(4 + kBareSegment);
    bare_bytes::putBigEndian(bytes, count, 4);
    for (size_t v = 0; v < std::min<size_t>(count, kBareSegment / 8); ++v)
        bare_bytes::putDouble(bytes, value);
    if (size < 2 * kBareSegment) {
        for (size_t v = kBareSegment / 8; v < count; ++v)
            bare_bytes::putDouble(bytes, value);
        return bareStoredForm(bytes.data(), size, out);
    }
    return bareRepeatedSegmentBlob(bytes.data(), bytes.data() + 4, size, out);
}

// How a bare side compresses the rows it writes: as the program chooses (bareStoredForm), or as
// one of the two limits a choice is measured against: raw rows (zlib's uncompressed blocks, level
// 0, which every reader inflates alike) and zlib's fastest level (1).
enum class BareCompression { programChoice, raw, fastest };

// The stored form of a blob compressed as the choice says into out; false when zlib fails.
inline bool bareCompressedAs(BareCompression compression, const unsigned char* data, size_t size,
                             std::vector<unsigned char>& out)
{
    if (compression == BareCompression::raw)
        return bareStoredBlob(data, size, 0, out);
    if (compression == BareCompression::fastest)
        return bareStoredBlob(data, size, 1, out);
    return bareStoredForm(data, size, out);
}

// One raw-deflate piece inflated on its own (no dictionary) into out with one call.
struct BareRawInflate
{
    BareRawInflate(const unsigned char* in, size_t length, unsigned char* out, size_t capacity, int flush)
    {
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return;
        z.next_in = const_cast<unsigned char*>(in);
        z.avail_in = uInt(length);
        z.next_out = out;
        z.avail_out = uInt(capacity);
        result = inflate(&z, flush);
        allRead = z.avail_in == 0;
        written = z.total_out;
        inflateEnd(&z);
    }
    int result = Z_STREAM_ERROR;
    bool allRead = false;
    size_t written = 0;
};

// A stored blob of the repeated-segment form read as a reader that knows the form reads it: the
// first bytes and one segment inflated, the segment's compressed bytes checked against each
// further copy and the segment copied; the segment must inflate on its own (no reference to the
// bytes before it), the stream end after the copies, and the checksum agree. False when the
// stream is not of that form (it is then to be inflated whole).
inline bool bareReadRepeatedSegment(const unsigned char* stream, size_t length, size_t size,
                                    std::vector<unsigned char>& out)
{
    if (size < 2 * kBareSegment || length < 10 || stream[0] != 0x78)
        return false;
    const size_t first = size % kBareSegment;
    const size_t repeats = size / kBareSegment;
    const unsigned char* deflated = stream + 2;
    const size_t deflatedLength = length - 6;
    out.resize(size);
    // Inflates block by block, noting where the input stands at the byte-aligned block ends
    // after the first bytes and after one segment.
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = const_cast<unsigned char*>(deflated);
    z.avail_in = uInt(deflatedLength);
    z.next_out = out.data();
    z.avail_out = uInt(size);
    size_t segmentStart = 0;
    size_t segmentEnd = 0;
    while (z.total_out <= first + kBareSegment) {
        if (inflate(&z, Z_BLOCK) != Z_OK)
            break;
        if ((z.data_type & 128) && (z.data_type & 7) == 0) {
            if (z.total_out == first)
                segmentStart = z.total_in;
            else if (z.total_out == first + kBareSegment)
                segmentEnd = z.total_in;
        }
    }
    inflateEnd(&z);
    const size_t pieceLength = segmentEnd - segmentStart;
    if (segmentEnd <= segmentStart || (first > 0 && segmentStart == 0)
        || segmentStart + repeats * pieceLength > deflatedLength)
        return false;
    const unsigned char* piece = deflated + segmentStart;
    for (size_t r = 1; r < repeats; ++r)
        if (std::memcmp(piece + r * pieceLength, piece, pieceLength) != 0)
            return false;
    // The segment alone, and the stream's end after the last copy.
    std::vector<unsigned char> alone(kBareSegment);
    const BareRawInflate segmentAlone(piece, pieceLength, alone.data(), kBareSegment, Z_SYNC_FLUSH);
    if (!(segmentAlone.result == Z_OK || segmentAlone.result == Z_BUF_ERROR) || !segmentAlone.allRead
        || segmentAlone.written != kBareSegment || std::memcmp(alone.data(), out.data() + first, kBareSegment) != 0)
        return false;
    const size_t tailStart = segmentStart + repeats * pieceLength;
    unsigned char none = 0;
    const BareRawInflate tail(deflated + tailStart, deflatedLength - tailStart, &none, 1, Z_FINISH);
    if (tail.result != Z_STREAM_END || tail.written != 0 || !tail.allRead)
        return false;
    for (size_t r = 1; r < repeats; ++r)
        std::memcpy(out.data() + first + r * kBareSegment, out.data() + first, kBareSegment);
    const uLong segmentSum = adler32(adler32(0, nullptr, 0), out.data() + first, uInt(kBareSegment));
    uLong sum = adler32(adler32(0, nullptr, 0), out.data(), uInt(first));
    for (size_t r = 0; r < repeats; ++r)
        sum = adler32_combine(sum, segmentSum, z_off_t(kBareSegment));
    const unsigned char* stored = stream + length - 4;
    return sum == (uLong(stored[0]) << 24 | uLong(stored[1]) << 16 | uLong(stored[2]) << 8 | stored[3]);
}

// A stored row's bytes (the four-byte big-endian length, then the zlib stream) inflated into out:
// a repeated-segment stream by its pieces, any other whole. False when zlib refuses it.
inline bool bareInflateStored(const unsigned char* blob, size_t length, std::vector<unsigned char>& out)
{
    if (length <= 4)
        return false;
    uLongf size = uLongf(blob[0]) << 24 | uLongf(blob[1]) << 16 | uLongf(blob[2]) << 8 | blob[3];
    if (bareReadRepeatedSegment(blob + 4, length - 4, size, out))
        return true;
    out.resize(size);
    return uncompress(out.data(), &size, blob + 4, uLong(length - 4)) == Z_OK && size == out.size();
}

// The project file's ModelData rows read and written with nothing of the program: sqlite3
// statements, zlib (the rows hold a four-byte big-endian length and then the zlib stream) and
// byte decoding by hand. The baseline of what the program's storage adds.
class BareModelData
{
public:
    explicit BareModelData(const QString& projectPath, BareCompression compression = BareCompression::programChoice)
        : m_compression(compression)
    {
        sqlite3_open_v2(projectPath.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_prepare_v2(m_db,
                           "SELECT Data FROM ModelData WHERE ModelID = ? AND Name = ? AND Layer = ? AND Period = ? "
                           "AND Species = ?",
                           -1, &m_select, nullptr);
        sqlite3_prepare_v2(m_db, "REPLACE INTO ModelData VALUES(?,?,'ByteArray',?,?,?,?,?)", -1, &m_replace, nullptr);
    }
    ~BareModelData()
    {
        sqlite3_finalize(m_select);
        sqlite3_finalize(m_replace);
        sqlite3_close(m_db);
    }
    BareModelData(const BareModelData&) = delete;
    BareModelData& operator=(const BareModelData&) = delete;

    // One statement of its own (BEGIN, COMMIT); true when it ran.
    bool execute(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // The row's stored bytes (the four-byte length and the zlib stream) handed to
    // use(bytes, length), which returns whether they read; false without the row.
    template <class Use>
    bool visitStored(const char* modelId, const char* name, int layer, int period, int species, Use&& use)
    {
        sqlite3_bind_text(m_select, 1, modelId, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_select, 2, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(m_select, 3, layer);
        sqlite3_bind_int(m_select, 4, period);
        sqlite3_bind_int(m_select, 5, species);
        bool read = false;
        if (sqlite3_step(m_select) == SQLITE_ROW)
            read = use(static_cast<const unsigned char*>(sqlite3_column_blob(m_select, 0)),
                       sqlite3_column_bytes(m_select, 0));
        sqlite3_reset(m_select);
        return read;
    }

    // The row's uncompressed bytes (name in upper case, as the program stores it).
    bool readBytes(const char* modelId, const char* name, int layer, int period, int species,
                   std::vector<unsigned char>& out)
    {
        return visitStored(modelId, name, layer, period, species, [&](const unsigned char* blob, int length) {
            return bareInflateStored(blob, size_t(length), out);
        });
    }

    // A stored list of doubles: a big-endian count, then big-endian doubles.
    bool readDoubles(const char* modelId, const char* name, int layer, int period, int species,
                     std::vector<double>& out)
    {
        if (!readBytes(modelId, name, layer, period, species, m_bytes) || m_bytes.size() < 4)
            return false;
        const unsigned char* p = m_bytes.data();
        const size_t count = size_t(p[0]) << 24 | size_t(p[1]) << 16 | size_t(p[2]) << 8 | p[3];
        if (m_bytes.size() < 4 + 8 * count)
            return false;
        out.resize(count);
        p += 4;
        for (size_t i = 0; i < count; ++i, p += 8) {
            quint64 bits = 0;
            for (int b = 0; b < 8; ++b)
                bits = bits << 8 | p[b];
            std::memcpy(&out[i], &bits, sizeof(double));
        }
        return true;
    }

    BareCompression compression() const { return m_compression; }

    // Compresses the bytes as the connection's choice says (by default as the program chooses,
    // bareStoredForm; behind the four-byte length) into one row.
    bool writeBytes(const char* key, const char* modelId, const char* name, int layer, int period, int species,
                    const unsigned char* data, size_t size)
    {
        return bareCompressedAs(m_compression, data, size, m_compressed)
               && writeStored(key, modelId, name, layer, period, species, m_compressed);
    }

    // Bytes already in their stored form (bareStoredBlob's) into one row.
    bool writeStored(const char* key, const char* modelId, const char* name, int layer, int period, int species,
                     const std::vector<unsigned char>& stored)
    {
        sqlite3_bind_text(m_replace, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_replace, 2, modelId, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_replace, 3, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(m_replace, 4, period);  // the columns hold the period before the layer
        sqlite3_bind_int(m_replace, 5, layer);
        sqlite3_bind_int(m_replace, 6, species);
        sqlite3_bind_blob(m_replace, 7, stored.data(), int(stored.size()), SQLITE_STATIC);
        const bool written = sqlite3_step(m_replace) == SQLITE_DONE;
        sqlite3_reset(m_replace);
        return written;
    }

    // The default concentration list as the stream stores it (MaximumSpecies big-endian NoValue
    // doubles): bare decoders recognise it as the program does, without decoding each value.
    static const std::vector<unsigned char>& defaultConcentrationBlock()
    {
        static const std::vector<unsigned char> block = [] {
            std::vector<unsigned char> bytes(size_t(ModflowCell::MaximumSpecies) * 8);
            quint64 bits = 0;
            const double none = ModflowCell::NoValue;
            std::memcpy(&bits, &none, sizeof bits);
            for (size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<unsigned char>(bits >> (56 - 8 * (i % 8)));
            return bytes;
        }();
        return block;
    }

private:
    BareCompression m_compression;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_select = nullptr;
    sqlite3_stmt* m_replace = nullptr;
    std::vector<unsigned char> m_bytes;
    std::vector<unsigned char> m_compressed;
};
