// The frame codec: exact code sequences of the cases whose coding is fixed,
// bit-identical round trips, the raw fallback and damaged streams.
#include "KvfTestFrames.h"

#include <gtest/gtest.h>

#include "kvf_bits.h"

using namespace kvftest;

namespace {

// Spells out the first count bits of the payload in stream order, so that a failed comparison
// shows the code itself.
std::string bits(const Bytes& payload, size_t count)
{
    BitReader r(payload);
    std::string s;
    for (size_t i = 0; i < count; ++i) s += r.take(1) ? '1' : '0';
    return s;
}

TEST(KvfLengthCode, WritesTheDocumentedBitPatterns)
{
    // A value from 2 to 255 with highest bit 2^k is written as k - 1 zeros, a one and the k lower
    // bits: 15 = 8 + 7 gives 00, 1, 111. Values from 256 to 767 take seven zeros and nine bits of
    // value - 256, so 767 ends in nine ones. The table holds both ends of the range and both sides
    // of the change at 256.
    struct Case {
        uint32_t value;
        const char* pattern;
    } cases[] = {
        {2, "10"},           {3, "11"},
        {4, "0100"},         {15, "001111"},
        {255, "00000011111111"},
        {256, "0000000000000000"},
        {767, "0000000111111111"},
    };
    for (const auto& c : cases) {
        // The buffer starts non-zero, so the writer has to store its zero bits itself; the sixteen
        // zeros of 256 would expose leftovers.
        Bytes out(4, 0xAA);
        kvf_bit_writer w;
        kvf_bw_init(&w, out.data());
        kvf_bw_length(&w, c.value);
        size_t n = std::strlen(c.pattern);
        size_t size = kvf_bw_finish(&w);
        EXPECT_EQ(size, (n + 7) / 8) << c.value;
        EXPECT_EQ(bits(out, n), c.pattern) << c.value;
        EXPECT_EQ(kvf_length_bits(c.value), int(n)) << c.value;
        BitReader r(out);
        EXPECT_EQ(r.length(), c.value);
    }
}

// An unchanged 640 x 480 x 3 frame is nothing but skips: 18 of 49,089 bytes and one of the rest.
TEST(KvfCodec, IdenticalFrameCodesAsLongSkips)
{
    const int w = 640, h = 480;
    Bytes frame = sceneFrame(w, h, 24, 0);
    for (int type : {KVF_CODEC_RUN, KVF_CODEC_REF}) {
        Encoded e = encode(frame, &frame, w, h, 24, type);
        ASSERT_EQ(e.usedType, type);
        BitReader r(e.payload);
        std::vector<uint32_t> skips;
        size_t covered = 0;
        while (covered < frame.size()) {
            // A long skip is a code from 448 to 511, in 10 bits for one type and 12 for the other,
            // followed by a length. It covers code + 64 * length - 510 bytes, at most 511 + 64 *
            // 767 - 510 = 49,089. The last skip, 37,998 bytes, comes from code 492 and length 594.
            uint32_t v = type == KVF_CODEC_RUN ? r.take(10) : r.take(12);
            ASSERT_TRUE(v >= 448 && v <= 511) << "not a long skip: " << v;
            uint32_t skip = v + 64 * r.length() - 510;
            skips.push_back(skip);
            covered += skip;
        }
        EXPECT_EQ(covered, frame.size());
        ASSERT_EQ(skips.size(), 19u);
        for (size_t i = 0; i < 18; ++i) EXPECT_EQ(skips[i], 49089u);
        EXPECT_EQ(skips[18], 921600u - 18u * 49089u);
        // Nothing follows the last skip except the padding to a whole byte.
        EXPECT_EQ(e.payload.size(), (r.bitsRead() + 7) / 8);

        Bytes decoded = frame;  // the previous frame, which the skips keep
        ASSERT_EQ(kvf_decode_ex(decoded.data(), e.payload.data(), e.payload.size(), w, h, 24, type), KVF_OK);
        EXPECT_EQ(decoded, frame);
    }
}

// A single-coloured 640 x 480 key frame: 400 fills of 767 pixels and one of 400.
TEST(KvfCodec, SingleColouredKeyFrameCodesAsFills)
{
    const int w = 640, h = 480;
    Bytes frame(frameBytes(w, h, 24));
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = "\x12\x34\x56"[i % 3];
    for (int type : {KVF_CODEC_RUN, KVF_CODEC_REF}) {
        Encoded e = encode(frame, nullptr, w, h, 24, type);
        ASSERT_EQ(e.usedType, type);
        BitReader r(e.payload);
        std::vector<uint32_t> fills;
        size_t pixels = 0;
        while (pixels < size_t(w) * h) {
            // A fill is two or four zero bits, the pixel's bytes in memory order and a length in
            // pixels. 307,200 pixels are 400 * 767 + 400, hence 401 fills.
            ASSERT_EQ(r.take(type == KVF_CODEC_RUN ? 2 : 4), 0u) << "not a fill";
            ASSERT_EQ(r.take(24), 0x123456u);
            fills.push_back(r.length());
            pixels += fills.back();
        }
        ASSERT_EQ(fills.size(), 401u);
        for (size_t i = 0; i < 400; ++i) EXPECT_EQ(fills[i], 767u);
        EXPECT_EQ(fills[400], 400u);
    }
}

// In type 2 a row copy of 2 bytes beats a fill of 2 pixels over the same bytes.
TEST(KvfCodec, RowCopyWinsATieWithAFill)
{
    // The second row starts with the same two 5s as the first. A fill of them takes 2 + 8 + 2 = 12
    // bits, the row copy 9. The first row has no row above it, so there the fill is used.
    Bytes frame = {5, 5, 1, 2, 5, 5, 3, 4};
    Encoded e = encode(frame, nullptr, 4, 2, 8, KVF_CODEC_RUN);
    BitReader r(e.payload);
    EXPECT_EQ(r.take(2), 0u);  // fill of the two 5s in the first row
    EXPECT_EQ(r.take(8), 5u);
    EXPECT_EQ(r.length(), 2u);
    EXPECT_EQ(r.take(9), 0x100u | 1u);  // literals 1, 2
    EXPECT_EQ(r.take(9), 0x100u | 2u);
    EXPECT_EQ(r.take(9), 128u);  // row copy of 2 bytes (v - 126)
    EXPECT_EQ(r.take(9), 0x100u | 3u);
}

TEST(KvfCodec, NoiseFallsBackToRawBytes)
{
    for (int type : {KVF_CODEC_RUN, KVF_CODEC_REF, KVF_CODEC_DELTA}) {
        Bytes frame = noiseFrame(frameBytes(160, 120, 24), 7);
        Encoded e = encode(frame, nullptr, 160, 120, 24, type);
        EXPECT_EQ(e.usedType, KVF_CODEC_RAW);
        EXPECT_EQ(e.payload, frame);
    }
}

// Frames too small for the coded output to be tested in time still stay inside an N-byte destination.
TEST(KvfCodec, SmallNoisyFramesStayInsideTheirDestination)
{
    for (int n = 1; n < 160; ++n)
        for (int type : {KVF_CODEC_RUN, KVF_CODEC_REF, KVF_CODEC_DELTA}) {
            Bytes frame = noiseFrame(size_t(n), unsigned(n));
            Encoded e = encode(frame, nullptr, n, 1, 8, type);
            ASSERT_LE(e.payload.size(), frame.size());
            Bytes padded = e.payload;
            // Unlike kvf_decode_ex, kvf_decode is given no payload size. The four extra zero bytes
            // keep a read just past the payload inside the buffer.
            padded.resize(padded.size() + 4);
            Bytes decoded(frame.size());
            ASSERT_EQ(kvf_decode(decoded.data(), padded.data(), n, 1, 8, e.usedType), KVF_OK);
            ASSERT_EQ(decoded, frame) << n << " type " << type;
        }
}

struct Shape {
    int width, height, bitsPerPixel;
};

class KvfRoundTrip : public ::testing::TestWithParam<Shape> {};

// Key frame and a frame coded against it, for every type; frames of three kinds.
TEST_P(KvfRoundTrip, DecodesBitIdentical)
{
    const Shape s = GetParam();
    const size_t n = frameBytes(s.width, s.height, s.bitsPerPixel);
    std::vector<std::pair<Bytes, Bytes>> pairs = {
        {sceneFrame(s.width, s.height, s.bitsPerPixel, 0), sceneFrame(s.width, s.height, s.bitsPerPixel, 1)},
        {noiseFrame(n, 1), noiseFrame(n, 2)},
    };
    // Each even byte repeats the previous frame and each odd one is fresh noise, so matches with
    // that frame are mostly one byte long.
    Bytes half = noiseFrame(n, 4);  // noise over which half the bytes repeat the previous frame
    for (size_t i = 0; i < n; i += 2) half[i] = pairs[1].first[i];
    pairs.push_back({pairs[1].first, half});

    for (int type = KVF_CODEC_RAW; type <= KVF_CODEC_DELTA; ++type)
        for (const auto& [first, second] : pairs) {
            Encoded key = encode(first, nullptr, s.width, s.height, s.bitsPerPixel, type);
            Encoded next = encode(second, &first, s.width, s.height, s.bitsPerPixel, type);
            // The key frame must overwrite each byte of this filler, since it has no previous
            // frame to lean on.
            Bytes decoded(n, 0x5A);
            ASSERT_EQ(kvf_decode_ex(decoded.data(), key.payload.data(), key.payload.size(), s.width, s.height,
                                    unsigned(s.bitsPerPixel), key.usedType),
                      KVF_OK);
            ASSERT_EQ(decoded, first) << "type " << type;
            // Decoding works in place: decoded still holds the first frame, which the second was
            // coded against. The type passed is the one the encoder reports, because noise may
            // have fallen back to raw.
            ASSERT_EQ(kvf_decode_ex(decoded.data(), next.payload.data(), next.payload.size(), s.width, s.height,
                                    unsigned(s.bitsPerPixel), next.usedType),
                      KVF_OK);
            ASSERT_EQ(decoded, second) << "type " << type;
        }
}

// The shapes cover one to four bytes per pixel, a single pixel, a single column, a single row and
// odd widths.
INSTANTIATE_TEST_SUITE_P(Shapes, KvfRoundTrip,
                         ::testing::Values(Shape{1, 1, 24}, Shape{1, 1080, 24}, Shape{1920, 1, 24},
                                           Shape{7, 5, 8}, Shape{33, 17, 16}, Shape{64, 64, 32},
                                           Shape{320, 240, 8}, Shape{1920, 40, 24}, Shape{1920, 1080, 24}));

// The scene compresses: the codec is not storing everything raw.
TEST(KvfCodec, SceneCodesSmallerThanRaw)
{
    Bytes a = sceneFrame(320, 240, 24, 0), b = sceneFrame(320, 240, 24, 1);
    for (int type : {KVF_CODEC_RUN, KVF_CODEC_REF, KVF_CODEC_DELTA}) {
        EXPECT_LT(encode(a, nullptr, 320, 240, 24, type).payload.size(), a.size() / 4) << type;
        EXPECT_LT(encode(b, &a, 320, 240, 24, type).payload.size(), a.size() / 8) << type;
    }
}

TEST(KvfCodec, TypeFourKeepsTheFirstPixel)
{
    // A frame of one colour: the differences are the first pixel, then zeros.
    const unsigned char colour[3] = {10, 20, 30};
    // 600 pixels keep the 599 zero differences within one fill, whose length ends at 767.
    Bytes wide(600 * 3);
    for (size_t i = 0; i < wide.size(); ++i) wide[i] = colour[i % 3];
    Encoded e = encode(wide, nullptr, 600, 1, 24, KVF_CODEC_DELTA);
    ASSERT_EQ(e.usedType, KVF_CODEC_DELTA);
    BitReader r(e.payload);
    for (unsigned char b : {10, 20, 30}) EXPECT_EQ(r.take(10), 0x300u | b);  // literals of the first pixel
    EXPECT_EQ(r.take(4), 0u);  // then a fill of the zero pixel
    EXPECT_EQ(r.take(24), 0u);
    EXPECT_EQ(r.length(), 599u);
}

// A span repeat after 1,025 back references names slot 0, which now holds the 1,025th span.
TEST(KvfCodec, SpanSlotsWrapAfter1024References)
{
    const int n = 2 + 1024 * 2 + 8 + 8 + 1;
    // The codes take 14,396 bits, or 1,800 bytes, so they fit: two literals, 1,024 references of
    // 12 + 2 bits, one of 12 + 6, the repeat and the last literal.
    Bytes stream(2048, 0);
    kvf_bit_writer w;
    kvf_bw_init(&w, stream.data());
    kvf_bw_put(&w, 0x300 | 'A', 10);
    kvf_bw_put(&w, 0x300 | 'B', 10);
    // Each reference reaches two bytes back and so continues the ABAB pattern. The last one copies
    // 8 bytes from that distance, reading bytes it has itself just written.
    for (int i = 0; i <= 1024; ++i) {
        kvf_bw_put(&w, 1536 + 62, 12);  // two bytes back
        kvf_bw_length(&w, i == 1024 ? 8 : 2);
    }
    // Repeats the span in slot 0. Were the first 2-byte span still there, the output would fall 6
    // bytes short and Z would land too early.
    kvf_bw_put(&w, 512 + 0, 12);
    kvf_bw_put(&w, 0x300 | 'Z', 10);
    stream.resize(kvf_bw_finish(&w));

    Bytes decoded(n);
    ASSERT_EQ(kvf_decode_ex(decoded.data(), stream.data(), stream.size(), n, 1, 8, KVF_CODEC_REF), KVF_OK);
    for (int i = 0; i < n - 1; ++i) ASSERT_EQ(decoded[i], i % 2 ? 'B' : 'A') << i;
    EXPECT_EQ(decoded[n - 1], 'Z');
}

// Damaged streams give an error and never write outside the frame.
TEST(KvfCodec, DamagedStreamsAreRefused)
{
    // The frame has 64 pixels. The lengths {0, 7}, {511, 9} spell 767 and overrun it, and row copy
    // code 130 asks for 130 - 126 = 4 bytes from a row that does not exist.
    struct Case {
        const char* what;
        int type, bitsPerPixel;
        std::vector<std::pair<uint32_t, int>> codes;  // value, bits
    } cases[] = {
        {"fill for 4-byte pixels", KVF_CODEC_RUN, 32, {{0, 2}, {0, 32}, {2, 2}}},
        {"fill past the end", KVF_CODEC_RUN, 8, {{0, 2}, {7, 8}, {0, 7}, {511, 9}}},
        {"row copy in the first row", KVF_CODEC_RUN, 8, {{130, 9}}},
        {"skip past the end", KVF_CODEC_REF, 8, {{448, 12}, {0, 7}, {511, 9}}},
        {"span slot never recorded", KVF_CODEC_REF, 8, {{0x300 | 1, 10}, {512 + 5, 12}}},
        {"back reference before the start", KVF_CODEC_REF, 8, {{0x300 | 1, 10}, {1536 + 0, 12}, {2, 2}}},
        {"row copy above the first row", KVF_CODEC_DELTA, 8, {{256, 12}}},
        {"stream ends early", KVF_CODEC_REF, 8, {{0x300 | 1, 10}}},
    };
    const int width = 16, height = 4;
    for (const auto& c : cases) {
        Bytes stream(64, 0);
        kvf_bit_writer w;
        kvf_bw_init(&w, stream.data());
        for (auto [value, count] : c.codes) {
            // Wide codes are put in two parts that both take the same value, so a code over 24
            // bits has to be 0, as the single 32-bit one here is. The binding is a copy, so the
            // table keeps its count.
            if (count > 24) {
                kvf_bw_put(&w, value, 16);
                count -= 16;
            }
            kvf_bw_put(&w, value, count);
        }
        stream.resize(kvf_bw_finish(&w));
        Bytes decoded(frameBytes(width, height, c.bitsPerPixel));
        EXPECT_EQ(kvf_decode_ex(decoded.data(), stream.data(), stream.size(), width, height,
                                unsigned(c.bitsPerPixel), c.type),
                  KVF_ERR_READ)
            << c.what;
    }
}

TEST(KvfCodec, GarbageNeverEscapesTheFrame)
{
    for (unsigned seed = 0; seed < 300; ++seed)
        for (int type = KVF_CODEC_RUN; type <= KVF_CODEC_DELTA; ++type) {
            // Seeds make each run repeatable, and lengths go from 1 to 97 bytes. Garbage may
            // happen to decode, so both codes are accepted; the output vector has exactly the 273
            // bytes of the frame.
            Bytes garbage = noiseFrame(1 + seed % 97, seed);
            Bytes decoded(frameBytes(13, 7, 24));
            int result = kvf_decode_ex(decoded.data(), garbage.data(), garbage.size(), 13, 7, 24, type);
            EXPECT_TRUE(result == KVF_OK || result == KVF_ERR_READ);
        }
}

}  // namespace
