#include "core/storage/DirectDeflate.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>

namespace DirectDeflate {

namespace {

// zlib's header for a 32 KB window and no dictionary, with the flags of its fastest levels (0
// and 1), which is what level 0 writes.
constexpr unsigned char kHeader[] = {0x78, 0x01};

void appendBigEndian(QByteArray& out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char(value >> shift));
}

// Deflate's bits, the first in the lowest bit of each byte; Huffman codes go in from their
// highest bit.
class BitWriter
{
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}

    void bits(quint32 value, int count)
    {
        m_pending |= quint64(value) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_out.append(char(m_pending & 0xff));
            m_pending >>= 8;
            m_count -= 8;
        }
    }
    void code(quint32 code, int length)
    {
        quint32 reversed = 0;
        for (int b = 0; b < length; ++b)
            reversed |= ((code >> b) & 1u) << (length - 1 - b);
        bits(reversed, length);
    }
    // The last byte, its unused bits zero.
    void finish()
    {
        if (m_count > 0)
            m_out.append(char(m_pending & 0xff));
        m_pending = 0;
        m_count = 0;
    }

private:
    QByteArray& m_out;
    quint64 m_pending = 0;
    int m_count = 0;
};

// A canonical Huffman code given its lengths (deflate's rule: by length, then by symbol).
template <size_t N>
std::array<quint32, N> canonicalCodes(const std::array<int, N>& lengths)
{
    constexpr int kLongest = 15;
    int perLength[kLongest + 1] = {};
    for (int length : lengths)
        ++perLength[length];
    perLength[0] = 0;
    quint32 next[kLongest + 2] = {};
    for (int length = 1, code = 0; length <= kLongest; ++length) {
        code = (code + perLength[length - 1]) << 1;
        next[length] = quint32(code);
    }
    std::array<quint32, N> codes{};
    for (size_t symbol = 0; symbol < N; ++symbol)
        if (lengths[symbol] != 0)
            codes[symbol] = next[lengths[symbol]]++;
    return codes;
}

constexpr int kLiteralCount = 286;  // literals, the block's end (256) and the length codes
constexpr int kEndOfBlock = 256;
constexpr int kLongestRepeatCode = 285;
constexpr int kLongestRepeat = 258;
constexpr int kValueBytes = 8;
constexpr int kCountBytes = 4;
constexpr int kLiteralBytes = kCountBytes + kValueBytes;
// A repeat of the eight bytes before: distance code 5 (7 or 8 bytes back) and its extra bit.
constexpr int kDistanceCode = 5;
constexpr int kDistanceCount = kDistanceCode + 1;
constexpr quint32 kDistanceExtra = 8 - 7;

// The code-length codes, sent in this order: 3 bits each for the lengths 0 to 5 and the runs of
// zeros (17: 3 to 10 of them, 18: 11 to 138), which makes a complete code; none for the others.
constexpr int kCodeLengthOrder[] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr int kCodeLengthsSent = 18;  // through the code of length 1
constexpr int kCodeLengthBits = 3;

bool hasCodeLengthCode(int symbol)
{
    return symbol <= 5 || symbol == 17 || symbol == 18;
}

// The literal/length code's lengths: the longest repeat one bit; every other symbol used the same
// number of bits, as few as leave room for all of them, with unused literals filling the rest of
// that room so that the code is complete.
std::array<int, kLiteralCount> literalLengths(const bool (&used)[kLiteralCount])
{
    int others = 0;
    for (int symbol = 0; symbol < kLiteralCount; ++symbol)
        others += used[symbol] && symbol != kLongestRepeatCode;
    int bits = 1;
    while ((1 << (bits - 1)) < others)
        ++bits;
    std::array<int, kLiteralCount> lengths{};
    lengths[kLongestRepeatCode] = 1;
    int room = 1 << (bits - 1);
    for (int symbol = 0; symbol < kLiteralCount; ++symbol)
        if (used[symbol] && symbol != kLongestRepeatCode) {
            lengths[symbol] = bits;
            --room;
        }
    for (int symbol = 0; symbol < kEndOfBlock && room > 0; ++symbol)
        if (lengths[symbol] == 0) {
            lengths[symbol] = bits;
            --room;
        }
    return lengths;
}

// The block's header after its type: the counts of codes, the code-length code, and the lengths
// of both codes with runs of zeros as runs.
template <size_t L, size_t D>
void writeCodeLengths(BitWriter& out, const std::array<int, L>& literals, const std::array<int, D>& distances)
{
    std::array<int, 19> codeLengthLengths{};
    for (int symbol = 0; symbol < 19; ++symbol)
        codeLengthLengths[size_t(symbol)] = hasCodeLengthCode(symbol) ? kCodeLengthBits : 0;
    const std::array<quint32, 19> codeLengthCodes = canonicalCodes(codeLengthLengths);
    out.bits(quint32(L - 257), 5);
    out.bits(quint32(D - 1), 5);
    out.bits(quint32(kCodeLengthsSent - 4), 4);
    for (int i = 0; i < kCodeLengthsSent; ++i)
        out.bits(quint32(codeLengthLengths[size_t(kCodeLengthOrder[i])]), 3);

    int lengths[L + D];
    std::copy(literals.begin(), literals.end(), lengths);
    std::copy(distances.begin(), distances.end(), lengths + L);
    const auto put = [&](int symbol) { out.code(codeLengthCodes[size_t(symbol)], kCodeLengthBits); };
    for (size_t at = 0; at < L + D;) {
        size_t run = 0;
        while (at + run < L + D && lengths[at + run] == 0 && run < 138)
            ++run;
        if (run >= 11) {
            put(18);
            out.bits(quint32(run - 11), 7);
        } else if (run >= 3) {
            put(17);
            out.bits(quint32(run - 3), 3);
        } else {
            run = 1;
            put(lengths[at]);
        }
        at += run;
    }
}

// The checksum of the first four bytes and then of the value's eight bytes `values` times,
// combined by doubling rather than summed over every byte.
uLong constantListChecksum(const unsigned char* bytes, qint64 values)
{
    const uLong none = adler32(0, nullptr, 0);
    uLong piece = adler32(none, bytes + kCountBytes, kValueBytes);
    z_off_t pieceBytes = kValueBytes;
    uLong repeated = none;
    for (qint64 left = values; left > 0; left >>= 1) {
        if (left & 1)
            repeated = adler32_combine(repeated, piece, pieceBytes);
        piece = adler32_combine(piece, piece, pieceBytes);
        pieceBytes *= 2;
    }
    return adler32_combine(adler32(none, bytes, kCountBytes), repeated, z_off_t(values) * kValueBytes);
}

}  // namespace

LengthCode lengthCodeOf(int length)
{
    if (length >= kLongestRepeat)
        return {kLongestRepeatCode, 0, 0};
    if (length <= 10)
        return {254 + length, 0, 0};
    int extraBits = 1;
    int first = 11;
    while (length >= first + (4 << extraBits)) {
        first += 4 << extraBits;
        ++extraBits;
    }
    return {261 + 4 * extraBits + ((length - first) >> extraBits), extraBits, (length - first) & ((1 << extraBits) - 1)};
}

void appendStoredStream(const unsigned char* bytes, qint64 size, QByteArray& out)
{
    const qint64 blocks = size == 0 ? 1 : (size + kStoredBlockBytes - 1) / kStoredBlockBytes;
    out.reserve(int(out.size() + sizeof kHeader + 5 * blocks + size + 4));
    out.append(reinterpret_cast<const char*>(kHeader), sizeof kHeader);
    qint64 at = 0;
    do {
        const quint16 length = quint16(std::min(kStoredBlockBytes, size - at));
        const bool last = at + length == size;
        const quint16 complement = quint16(~length);
        const char head[5] = {char(last ? 1 : 0), char(length & 0xff), char(length >> 8), char(complement & 0xff),
                              char(complement >> 8)};
        out.append(head, sizeof head);
        out.append(reinterpret_cast<const char*>(bytes + at), length);
        at += length;
    } while (at < size);
    appendBigEndian(out, checksumOf(bytes, size));
}

quint32 checksumOf(const unsigned char* bytes, qint64 size, quint32 start)
{
    // The sums' modulus, and the most bytes (zlib's NMAX) after which the second sum, reduced
    // before them, could pass 32 bits.
    constexpr quint64 kModulus = 65521;
    constexpr qint64 kMostUnreduced = 5552;
    quint64 first = start & 0xffff, second = start >> 16;
#if defined(__SSE2__)
    // Each step adds sixteen bytes to the first sum and, to the second, the first sum before them
    // sixteen times and each byte as often as sums follow it in the step (16 for the first, 1 for
    // the last); across a run of steps, each step's bytes 16 times for every later step.
    constexpr qint64 kStep = 16;
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    const auto total = [](__m128i lanes) {
        quint32 lane[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lane), lanes);
        return quint64(lane[0]) + lane[1] + lane[2] + lane[3];
    };
    while (size >= kStep) {
        const qint64 steps = std::min(size, kMostUnreduced) / kStep;
        __m128i sums = zero, earlierSums = zero, weighted = zero;
        for (qint64 step = 0; step < steps; ++step) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + step * kStep));
            earlierSums = _mm_add_epi32(earlierSums, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(v, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
        }
        const qint64 taken = steps * kStep;
        second = (second + quint64(taken) * first + kStep * total(earlierSums) + total(weighted)) % kModulus;
        first = (first + total(sums)) % kModulus;
        bytes += taken;
        size -= taken;
    }
#endif
    while (size > 0) {
        const qint64 run = std::min(size, kMostUnreduced);
        for (qint64 i = 0; i < run; ++i) {
            first += bytes[i];
            second += first;
        }
        first %= kModulus;
        second %= kModulus;
        bytes += run;
        size -= run;
    }
    return quint32(second << 16 | first);
}

bool repeatsFirstValue(const unsigned char* bytes, qint64 size)
{
    // Bytes that equal those eight before them from the second value on repeat the first.
    return size >= kCountBytes + 2 * kValueBytes && (size - kCountBytes) % kValueBytes == 0
           && std::memcmp(bytes + kCountBytes, bytes + kLiteralBytes, size_t(size - kLiteralBytes)) == 0;
}

bool appendConstantListStream(const unsigned char* bytes, qint64 size, QByteArray& out)
{
    if (!repeatsFirstValue(bytes, size))
        return false;
    const qint64 repeated = size - kLiteralBytes;
    const qint64 longRepeats = repeated / kLongestRepeat;
    const int rest = int(repeated % kLongestRepeat);
    // A rest of one or two bytes, too short for a repeat, goes as literals (the value's first).
    const bool restRepeats = rest >= 3;
    const LengthCode restCode = lengthCodeOf(rest);

    bool used[kLiteralCount] = {};
    for (int i = 0; i < kLiteralBytes; ++i)
        used[bytes[i]] = true;
    used[kEndOfBlock] = true;
    used[kLongestRepeatCode] = longRepeats > 0;
    if (restRepeats)
        used[restCode.symbol] = true;
    const std::array<int, kLiteralCount> literals = literalLengths(used);
    // Distance code 5 and, to make the code complete, code 0 (never used): one bit each.
    std::array<int, kDistanceCount> distances{};
    distances[0] = distances[kDistanceCode] = 1;
    const std::array<quint32, kLiteralCount> literalCodes = canonicalCodes(literals);
    const std::array<quint32, kDistanceCount> distanceCodes = canonicalCodes(distances);

    out.reserve(int(out.size() + 64 + longRepeats * 3 / 8 + 4));
    out.append(reinterpret_cast<const char*>(kHeader), sizeof kHeader);
    BitWriter bits(out);
    bits.bits(1 | 2 << 1, 3);  // the last block, codes of its own
    writeCodeLengths(bits, literals, distances);
    const auto literal = [&](int symbol) { bits.code(literalCodes[size_t(symbol)], literals[size_t(symbol)]); };
    const auto repeat = [&](const LengthCode& code) {
        literal(code.symbol);
        bits.bits(quint32(code.extra), code.extraBits);
        bits.code(distanceCodes[kDistanceCode], distances[kDistanceCode]);
        bits.bits(kDistanceExtra, 1);
    };
    for (int i = 0; i < kLiteralBytes; ++i)
        literal(bytes[i]);
    const LengthCode longest = lengthCodeOf(kLongestRepeat);
    for (qint64 r = 0; r < longRepeats; ++r)
        repeat(longest);
    if (restRepeats)
        repeat(restCode);
    else
        for (qint64 at = size - rest; at < size; ++at)
            literal(bytes[at]);
    literal(kEndOfBlock);
    bits.finish();
    appendBigEndian(out, quint32(constantListChecksum(bytes, (size - kCountBytes) / kValueBytes)));
    return true;
}

}  // namespace DirectDeflate
