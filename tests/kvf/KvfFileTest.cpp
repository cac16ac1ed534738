// The kvf container through the C interface: bytes on disk, index chains,
// palettes, audio chunks, seeking, and refusal of bad files and formats.
#include "KvfTestFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace kvftest;

namespace {

// Each test gets its own temporary directory, removed with the fixture, so tests can reuse file
// names without meeting each other's files.
class KvfFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // The result is a temporary: its c_str() is valid just until the end of the call it is passed
    // to, so don't keep the pointer.
    static std::string local(const QString& p) { return p.toStdString(); }

    // Writes frames of the moving scene; returns them.
    std::vector<Bytes> writeScene(const QString& file, int frames, int codec, int width, int height, int interval)
    {
        Handle h;
        // EXPECT is used instead of ASSERT because a fatal assertion returns without a value,
        // which a function returning a vector cannot do.
        EXPECT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_video_set_format(h, codec, width, height, 24, 25.0, interval);
        std::vector<Bytes> written;
        for (int i = 0; i < frames; ++i) {
            written.push_back(sceneFrame(width, height, 24, i));
            EXPECT_EQ(kvf_video_write(h, written.back().data()), KVF_OK);
        }
        EXPECT_EQ(kvf_close(h), KVF_OK);
        return written;
    }

    QTemporaryDir m_dir;
};

TEST_F(KvfFile, EmptyFileIsTheBareHeader)
{
    QString file = path("empty.kvf");
    Handle h;
    ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
    // A format without a frame leaves no trace in the file: the expected header below has zeros in
    // the fields for size, rate and interval.
    kvf_video_set_format(h, KVF_CODEC_REF, 64, 48, 24, 25.0, 10);
    ASSERT_EQ(kvf_close(h), KVF_OK);

    // Numbers are stored with the low byte first. The header length 104 therefore sits in byte 4
    // alone, and the leading 01 of each version lands in the last byte of its field, 11 and 15.
    QByteArray expected(104, '\0');
    expected.replace(0, 4, QByteArray("KVF\0", 4));
    expected[4] = 104;
    expected[11] = 1;  // writer version 0x01000000
    expected[15] = 1;  // reader version 0x01000000
    EXPECT_EQ(readAll(file), expected);
}

TEST_F(KvfFile, HeaderFieldsAndRate)
{
    QString file = path("rate.kvf");
    Bytes frame = sceneFrame(8, 4, 24, 0);
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_video_set_format(h, KVF_CODEC_RUN, 8, 4, 24, 29.97, -1);
        ASSERT_EQ(kvf_video_write(h, frame.data()), KVF_OK);
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    QByteArray b = readAll(file);
    // The rate is stored as a whole part and billionths, cut off and not rounded: the double
    // nearest to 29.97 gives 969,999,999 and not 970,000,000. Reading it back is therefore
    // compared with a tolerance.
    EXPECT_EQ(le32(b, 48), 29u);
    EXPECT_EQ(le32(b, 52), 969999999u);
    EXPECT_EQ(le32(b, 56), 29u);  // interval -1: the whole part of the rate
    EXPECT_EQ(le32(b, 32), 1u);
    EXPECT_EQ(le32(b, 44), 24u);

    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    int count = 0, codec = 0, width = 0, height = 0, bits = 0, interval = 0;
    double rate = 0;
    kvf_video_get_format(r, &count, &codec, &width, &height, &bits, &rate, &interval);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(codec, KVF_CODEC_RUN);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 4);
    EXPECT_EQ(bits, 24);
    EXPECT_NEAR(rate, 29.97, 1e-8);
    EXPECT_EQ(interval, 29);
}

// 65 frames: the 65th places a second block right in front of its chunk, linked from the first.
TEST_F(KvfFile, SixtyFiveFramesChainTwoIndexBlocks)
{
    QString file = path("chain.kvf");
    // An index block has 64 entries of 8 bytes and a link of 8 bytes at offset 512, 520 bytes in
    // all. Frame 65 is the first that needs another block.
    writeScene(file, 65, KVF_CODEC_RUN, 16, 8, 10);
    QByteArray b = readAll(file);
    uint64_t first = le64(b, 16);
    ASSERT_EQ(first, 104u);
    EXPECT_EQ(le64(b, int(first)), first + 520);  // the first chunk follows its block
    for (int k = 0; k < 64; ++k) {
        uint64_t chunk = le64(b, int(first) + 8 * k);
        ASSERT_EQ(b.mid(int(chunk), 4), QByteArray("VID\0", 4)) << k;
    }
    uint64_t second = le64(b, int(first) + 512);
    uint64_t last = le64(b, int(first) + 8 * 63);
    // A video chunk is a 36-byte header, with the payload size at offset 16, and then the payload.
    // Their sum gives the place where the next block must start.
    EXPECT_EQ(second, last + 36 + le32(b, int(last) + 16));  // directly behind the 64th chunk
    EXPECT_EQ(le64(b, int(second)), second + 520);
    // Index 64 is not an entry: 8 * 64 = 512 is the link, and 0 there ends the chain.
    for (int k = 1; k <= 64; ++k) EXPECT_EQ(le64(b, int(second) + 8 * k), 0u) << k;  // unused entries, link 0
}

TEST_F(KvfFile, InterleavedStreamsKeepSeparateChains)
{
    QString file = path("both.kvf");
    // 70 chunks are more than one block holds, so both streams need a second one while their
    // chunks alternate. Each audio write fills exactly one chunk, which makes both chunk counts
    // equal to the number of frames.
    const int frames = 70, chunkFrames = 10;
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_video_set_format(h, KVF_CODEC_RUN, 8, 8, 24, 10.0, 5);
        kvf_audio_set_format(h, 1, 100, 2, 16, chunkFrames);
        std::vector<int16_t> samples(2 * chunkFrames, 7);
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(kvf_video_write(h, sceneFrame(8, 8, 24, i).data()), KVF_OK);
            ASSERT_EQ(kvf_audio_write(h, samples.data(), chunkFrames), KVF_OK);
        }
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    QByteArray b = readAll(file);
    struct Stream {
        int headerField;
        const char* kind;
    } streams[] = {{16, "VID"}, {64, "AUD"}};
    for (const auto& s : streams) {
        uint64_t block = le64(b, s.headerField);
        int chunks = 0;
        // Walks the chain as a reader would: a zero entry ends the block and a zero link ends the
        // chain.
        while (block != 0) {
            uint64_t firstChunk = le64(b, int(block));
            // Even with the other stream's chunks in between, a block stands directly in front of
            // the first chunk it lists.
            EXPECT_EQ(firstChunk, block + 520) << s.kind;
            for (int k = 0; k < 64; ++k) {
                uint64_t chunk = le64(b, int(block) + 8 * k);
                if (chunk == 0) break;
                // The fourth byte compared is the terminating zero of the literal, which is part
                // of the chunk's mark on disk.
                EXPECT_EQ(b.mid(int(chunk), 4), QByteArray(s.kind, 4));
                ++chunks;
            }
            block = le64(b, int(block) + 512);
        }
        EXPECT_EQ(chunks, frames) << s.kind;
    }
}

TEST_F(KvfFile, EveryCodecRoundTripsThroughAFile)
{
    // Twelve frames span several key-frame groups at each of these intervals. The sizes include
    // odd widths, a single column and a frame of two rows.
    struct Case {
        int codec, width, height, interval;
    } cases[] = {{1, 31, 7, 4}, {2, 160, 90, 5}, {3, 160, 90, 7}, {4, 161, 91, 3}, {2, 1, 1080, 2}, {3, 1920, 2, 3}};
    for (const auto& c : cases) {
        // The same name is used for each case, so kvf_create also has to replace an existing file.
        QString file = path("round.kvf");
        std::vector<Bytes> frames = writeScene(file, 12, c.codec, c.width, c.height, c.interval);
        Handle r;
        ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
        Bytes got(frames[0].size());
        for (size_t i = 0; i < frames.size(); ++i) {
            ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK) << c.codec << " frame " << i;
            ASSERT_EQ(got, frames[i]) << c.codec << " frame " << i;
        }
    }
}

// A first frame of constant steps along each row codes smaller as differences: a type-3 file turns into type 4.
TEST_F(KvfFile, TypeThreeFileSwitchesToDifferencesWhenSmaller)
{
    QString file = path("gradient.kvf");
    const int w = 200, h = 100;
    Bytes frame(frameBytes(w, h, 24));
    // In row y each pixel exceeds its left neighbour by y, modulo 256: row 3 starts 0, 3, 6, 9.
    // The differences along a row are thus one repeated pixel, while the pixels themselves keep
    // changing.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int b = 0; b < 3; ++b) frame[(size_t(y) * w + x) * 3 + b] = static_cast<unsigned char>(x * y + 50 * b);
    {
        Handle hd;
        ASSERT_EQ(kvf_create(hd, local(file).c_str()), KVF_OK);
        kvf_video_set_format(hd, KVF_CODEC_REF, w, h, 24, 5.0, 10);
        ASSERT_EQ(kvf_video_write(hd, frame.data()), KVF_OK);
        ASSERT_EQ(kvf_close(hd), KVF_OK);
    }
    QByteArray b = readAll(file);
    // The switch shows in the file header at offset 24 and in the first chunk, which starts at 104
    // + 520 and has its type at offset 20.
    EXPECT_EQ(le32(b, 24), uint32_t(KVF_CODEC_DELTA));
    EXPECT_EQ(le32(b, 104 + 520 + 20), uint32_t(KVF_CODEC_DELTA));
    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    Bytes got(frame.size());
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, frame);
}

TEST_F(KvfFile, RawFallbackIsMarkedInTheChunkOnly)
{
    QString file = path("noise.kvf");
    Bytes frame = noiseFrame(frameBytes(40, 30, 24), 11);
    int bytes = 0;
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_video_set_format(h, KVF_CODEC_RUN, 40, 30, 24, 1.0, 1);
        ASSERT_EQ(kvf_video_write_ex(h, frame.data(), nullptr, &bytes), KVF_OK);
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    // The reported size is the chunk's 36-byte header plus 40 * 30 * 3 = 3,600 raw bytes. The
    // index block that this first write also places is not counted.
    EXPECT_EQ(bytes, int(frame.size()) + 36);
    QByteArray b = readAll(file);
    // The header keeps the type that was asked for; a reader has to take the type of each frame
    // from its chunk, which starts at 104 + 520 = 624.
    EXPECT_EQ(le32(b, 24), uint32_t(KVF_CODEC_RUN));
    EXPECT_EQ(le32(b, 624 + 20), uint32_t(KVF_CODEC_RAW));
    EXPECT_EQ(le32(b, 624 + 16), uint32_t(frame.size()));
}

// Palette changes at frames 10 and 20 (back to the first): PAL chunks behind frames 0, 10 and 20 only.
TEST_F(KvfFile, PalettesFollowTheFramesThatChangeThem)
{
    QString file = path("palette.kvf");
    Bytes paletteA(768), paletteB(768);
    for (int i = 0; i < 768; ++i) {
        paletteA[i] = static_cast<unsigned char>(i);
        paletteB[i] = static_cast<unsigned char>(255 - i / 3);
    }
    // The third section returns to the first palette. It still gets a chunk, because what counts
    // is the change from the frame before and not whether the palette was stored earlier.
    auto paletteOf = [&](int frame) { return frame >= 10 && frame < 20 ? paletteB : paletteA; };
    std::vector<Bytes> frames;
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_video_set_format(h, KVF_CODEC_REF, 33, 21, 8, 10.0, 10);
        for (int i = 0; i < 30; ++i) {
            frames.push_back(sceneFrame(33, 21, 8, i));
            int bytes = 0;
            ASSERT_EQ(kvf_video_write_ex(h, frames.back().data(), paletteOf(i).data(), &bytes), KVF_OK);
            bool carriesPalette = i == 0 || i == 10 || i == 20;
            // A frame here has 33 * 21 = 693 bytes, so even stored raw its chunk is 729 bytes and
            // stays below 792. Exceeding that takes the 24 + 768 bytes of a palette chunk as well.
            EXPECT_EQ(bytes > 24 + 768, carriesPalette) << i;
        }
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    QByteArray b = readAll(file);
    std::vector<int> withPalette;
    uint64_t lastPal = 0;
    for (int i = 0; i < 30; ++i) {
        // Thirty frames fit into the first index block, so the entries can be read straight from
        // offset 104 without following a link.
        uint64_t chunk = le64(b, 104 + 8 * i);
        uint32_t flag = le32(b, int(chunk) + 24);
        uint64_t palOffset = le64(b, int(chunk) + 28);
        if (flag) {
            withPalette.push_back(i);
            // A set flag means that the palette chunk lies directly behind this frame's payload.
            lastPal = chunk + 36 + le32(b, int(chunk) + 16);
            EXPECT_EQ(b.mid(int(lastPal), 4), QByteArray("PAL\0", 4));
        }
        // Frames without a palette of their own point to the latest one, so a reader that lands on
        // any of them finds its colours without searching backwards.
        EXPECT_EQ(palOffset, lastPal) << i;
    }
    EXPECT_EQ(withPalette, (std::vector<int>{0, 10, 20}));

    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    Bytes got(frames[0].size()), palette(768);
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
        ASSERT_EQ(got, frames[i]);
        // Starts at a value the call never has to report, so a flag left unwritten fails the
        // comparison.
        int changed = -1;
        ASSERT_EQ(kvf_video_get_palette(r, palette.data(), &changed), 1);
        EXPECT_EQ(changed, (i == 0 || i == 10 || i == 20) ? 1 : 0) << i;
        EXPECT_EQ(palette, paletteOf(i)) << i;
    }
}

TEST_F(KvfFile, TwoAndAHalfChunksOfAudioReadBackAsThree)
{
    QString file = path("audio.kvf");
    const int perChunk = 100, channels = 2;
    std::vector<int16_t> samples(250 * channels);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(i * 37 - 4000);
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_audio_set_format(h, 3, 8000, channels, 16, perChunk);
        int bytes = -1;
        // A sample frame is 2 channels of 2 bytes. Of these 120, one chunk of 100 is written, 28 +
        // 400 bytes, and 20 wait in the handle.
        ASSERT_EQ(kvf_audio_write_ex(h, samples.data(), 120, &bytes), KVF_OK);
        EXPECT_EQ(bytes, 28 + perChunk * 4);
        // The 20 waiting sample frames and these 130 make 150: again one full chunk goes out, and
        // the remaining 50 reach the file when it is closed. The source pointer counts samples, so
        // 120 sample frames are 240.
        ASSERT_EQ(kvf_audio_write_ex(h, samples.data() + 240, 130, &bytes), KVF_OK);
        EXPECT_EQ(bytes, 28 + perChunk * 4);
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    QByteArray b = readAll(file);
    uint64_t block = le64(b, 64);
    std::vector<uint32_t> payloads;
    for (int k = 0; k < 64 && le64(b, int(block) + 8 * k) != 0; ++k)
        payloads.push_back(le32(b, int(le64(b, int(block) + 8 * k)) + 16));
    EXPECT_EQ(payloads, (std::vector<uint32_t>{400, 400, 200}));

    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    int count = 0, format = 0, rate = 0, ch = 0, bits = 0;
    kvf_audio_get_format(r, &count, &format, &rate, &ch, &bits);
    EXPECT_EQ(count, 250);
    EXPECT_EQ(format, 3);
    // The steps below ask for 30 + 170 + 90 = 290 sample frames, 40 more than the file has. The
    // last read delivers 50, and the buffer has room for 300.
    std::vector<int16_t> got(300 * channels, 0);
    int read = 0, total = 0;
    for (int step : {30, 170, 90}) {  // reads across chunk borders
        ASSERT_EQ(kvf_audio_read(r, got.data() + total * channels, step, &read), KVF_OK);
        total += read;
    }
    EXPECT_EQ(total, 250);
    got.resize(samples.size());
    EXPECT_EQ(got, samples);

    // seeks: into the middle of a chunk, and beyond the end onto the last chunk's last sample frame
    EXPECT_EQ(kvf_audio_seek(r, 150), 1u);
    int16_t two[4];
    ASSERT_EQ(kvf_audio_read(r, two, 2, &read), KVF_OK);
    EXPECT_EQ(read, 2);
    // Sample frame 150 is number 50 of the second chunk; with two channels its first sample has
    // index 300.
    EXPECT_EQ(two[0], samples[300]);
    // The position stops at sample frame 99 of the last chunk, byte 396, although that chunk is
    // half full. The read that follows succeeds with nothing delivered.
    EXPECT_EQ(kvf_audio_seek(r, 1000), unsigned(99 * 4));
    ASSERT_EQ(kvf_audio_read(r, two, 2, &read), KVF_OK);
    EXPECT_EQ(read, 0);  // the last chunk holds only 50 sample frames
}

TEST_F(KvfFile, SeekingGoesThroughTheKeyFrame)
{
    QString file = path("seek.kvf");
    std::vector<Bytes> frames = writeScene(file, 30, KVF_CODEC_REF, 48, 32, 10);
    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    Bytes got(frames[0].size());
    // The seek answers with the frame count, 30, when the requested frame is the next one anyway.
    // Otherwise it gives the number of the key frame it starts from: 13 / 10 = 1, 20 / 10 = 2.
    EXPECT_EQ(kvf_video_seek(r, 0), 30u);  // frame 0 is next anyway
    EXPECT_EQ(kvf_video_seek(r, 13), 1u);
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, frames[13]);
    // Reading frame 13 has left 14 as the next frame, so nothing has to be sought.
    EXPECT_EQ(kvf_video_seek(r, 14), 30u);
    EXPECT_EQ(kvf_video_seek(r, 20), 2u);
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, frames[20]);
    // The target is cut to frame 29, whose group starts at key frame 20, hence 2 again.
    EXPECT_EQ(kvf_video_seek(r, 500), 2u);  // beyond the end: the last frame
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, frames[29]);
    EXPECT_EQ(kvf_video_seek(r, 5), 0u);  // backwards
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, frames[5]);
}

// Frames before the requested one in its group are decoded on the way: damage in frame 11
// spoils a seek to 13 but not one to 20.
TEST_F(KvfFile, SeekDecodesTheGroupUpToTheFrame)
{
    QString file = path("damaged.kvf");
    std::vector<Bytes> frames = writeScene(file, 30, KVF_CODEC_RUN, 48, 32, 10);
    QByteArray b = readAll(file);
    // Overwrites the first byte of the chunk's mark, found through entry 11 of the first index
    // block. Frame 11 cannot be read any more, while the index and the other chunks stay intact.
    b[int(le64(b, 104 + 8 * 11))] = 'X';
    ASSERT_TRUE(writeAll(file, b));
    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    Bytes got(frames[0].size());
    // The group of frame 13 starts at key frame 10, so the way there leads through 11. The return
    // value is left aside; the failure is checked at the read.
    kvf_video_seek(r, 13);
    EXPECT_EQ(kvf_video_read(r, got.data()), KVF_ERR_READ);
    // Frame 20 is a key frame and needs none of the frames before it. The handle also has to
    // recover from the error of the previous read.
    kvf_video_seek(r, 20);
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, frames[20]);
}

TEST_F(KvfFile, ReadingPastTheLastFrameFails)
{
    QString file = path("short.kvf");
    std::vector<Bytes> frames = writeScene(file, 3, KVF_CODEC_RUN, 8, 8, 2);
    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    Bytes got(frames[0].size());
    for (int i = 0; i < 3; ++i) ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(kvf_video_read(r, got.data()), KVF_ERR_READ);
    // The failed read leaves the caller's buffer as it was, with the last good frame.
    EXPECT_EQ(got, frames[2]);
}

TEST_F(KvfFile, BadFormatsAreRefusedAtTheFirstWrite)
{
    struct Case {
        const char* what;
        int codec, width, height, interval;
        double rate;
    } cases[] = {
        {"interval 0", 2, 8, 8, 0, 25.0},
        {"interval -1 below one frame a second", 2, 8, 8, -1, 0.5},
        {"codec 0", 0, 8, 8, 1, 25.0},
        {"codec 5", 5, 8, 8, 1, 25.0},
        {"no width", 2, 0, 8, 1, 25.0},
        {"negative height", 2, 8, -3, 1, 25.0},
    };
    for (const auto& c : cases) {
        QString file = path("bad.kvf");
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        // Setting a format reports nothing, so a bad one shows at the first write. Interval -1
        // stands for the whole part of the rate, and for 0.5 that is 0, which is refused like an
        // explicit 0.
        kvf_video_set_format(h, c.codec, c.width, c.height, 24, c.rate, c.interval);
        Bytes frame(64 * 3);
        EXPECT_EQ(kvf_video_write(h, frame.data()), KVF_ERR_ARGUMENT) << c.what;
        ASSERT_EQ(kvf_close(h), KVF_OK);
        // The refused write adds neither an index block nor a chunk: the closed file is the bare
        // header.
        EXPECT_EQ(readAll(file).size(), 104) << c.what;
    }
}

TEST_F(KvfFile, OpeningRefusesForeignAndNewerFiles)
{
    QString file = path("good.kvf");
    writeScene(file, 2, KVF_CODEC_RUN, 8, 8, 1);
    QByteArray good = readAll(file);
    // A case either overwrites bytes at an offset or cuts the file; an empty array and -1 mean
    // that the step is left out. Versions have their low byte first, so 01 00 00 01 is 0x01000001,
    // one above the supported reader version. The block offset case gives 0x10000000, far beyond
    // this small file.
    struct Case {
        const char* what;
        int offset;
        QByteArray bytes;
        int truncateTo;
        int expected;
    } cases[] = {
        {"newer reader version", 12, QByteArray("\x01\x00\x00\x01", 4), -1, KVF_ERR_VERSION},
        {"any writer version", 8, QByteArray("\x07\x00\x00\x09", 4), -1, KVF_OK},
        {"longer header of a later version", 4, QByteArray("\xC8\x00\x00\x00", 4), -1, KVF_OK},
        {"header shorter than its fields", 4, QByteArray("\x08\x00\x00\x00", 4), -1, KVF_OK},
        {"wrong magic", 0, QByteArray("KVG"), -1, KVF_ERR_MAGIC},
        {"magic without its zero", 3, QByteArray("X"), -1, KVF_ERR_MAGIC},
        {"cut inside the magic", 0, QByteArray(), 3, KVF_ERR_READ},
        {"cut inside the header", 0, QByteArray(), 60, KVF_ERR_READ},
        {"first index block beyond the end", 16, QByteArray("\x00\x00\x00\x10", 4), -1, KVF_ERR_READ},
    };
    for (const auto& c : cases) {
        QByteArray b = good;
        if (!c.bytes.isEmpty()) b.replace(c.offset, c.bytes.size(), c.bytes);
        if (c.truncateTo >= 0) b.truncate(c.truncateTo);
        QString bad = path("variant.kvf");
        ASSERT_TRUE(writeAll(bad, b));
        Handle r;
        EXPECT_EQ(kvf_open(r, local(bad).c_str()), c.expected) << c.what;
    }
    Handle r;
    EXPECT_EQ(kvf_open(r, local(path("missing.kvf")).c_str()), KVF_ERR_OPEN);
}

TEST_F(KvfFile, StreamsThatAreAbsentAnswerWithCodeFour)
{
    QString file = path("video-only.kvf");
    writeScene(file, 2, KVF_CODEC_RUN, 8, 8, 1);
    QString audioFile = path("audio-only.kvf");
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(audioFile).c_str()), KVF_OK);
        // Chunks of 5 samples split the 7 written below into a full chunk and one of 2, so the
        // later read of 10 crosses a border and ends at 7.
        kvf_audio_set_format(h, 1, 10, 1, 8, 5);
        unsigned char samples[7] = {1, 2, 3, 4, 5, 6, 7};
        ASSERT_EQ(kvf_audio_write(h, samples, 7), KVF_OK);
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    Handle video, audio;
    ASSERT_EQ(kvf_open(video, local(file).c_str()), KVF_OK);
    ASSERT_EQ(kvf_open(audio, local(audioFile).c_str()), KVF_OK);
    unsigned char buffer[256];
    // Both start at -1 so that the zeros expected below must come from the calls, which set them
    // even when the stream or the palette is absent.
    int read = -1, changed = -1;
    EXPECT_EQ(kvf_audio_read(video, buffer, 4, &read), KVF_ERR_ARGUMENT);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(kvf_video_get_palette(video, buffer, &changed), 0);  // a 24-bit file has no palette
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(kvf_video_read(audio, buffer), KVF_ERR_ARGUMENT);
    ASSERT_EQ(kvf_audio_read(audio, buffer, 10, &read), KVF_OK);
    EXPECT_EQ(read, 7);
    EXPECT_EQ(buffer[6], 7);
    EXPECT_EQ(kvf_close(nullptr), KVF_ERR_ARGUMENT);
    EXPECT_EQ(kvf_video_write(nullptr, buffer), KVF_ERR_ARGUMENT);
}

TEST_F(KvfFile, ClosingAReaderLeavesTheFileAlone)
{
    QString file = path("keep.kvf");
    writeScene(file, 3, KVF_CODEC_REF, 8, 8, 2);
    // Compared byte by byte after the close: a handle opened for reading must not write the header
    // or pending data the way a writing one does.
    QByteArray before = readAll(file);
    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    Bytes got(8 * 8 * 3);
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(kvf_close(r), KVF_OK);
    EXPECT_EQ(readAll(file), before);
    // the handle serves another file after closing
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    EXPECT_EQ(kvf_video_read(r, got.data()), KVF_OK);
}

// Every cut of a file with video, palette and audio, and every single damaged byte of its
// chunks and index: the reader answers with codes and stays inside its buffers.
TEST_F(KvfFile, TruncatedAndDamagedFilesGiveCodes)
{
    QString file = path("whole.kvf");
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_video_set_format(h, KVF_CODEC_REF, 12, 6, 8, 5.0, 3);
        kvf_audio_set_format(h, 1, 50, 1, 16, 8);
        Bytes palette(768, 9);
        int16_t samples[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (int i = 0; i < 5; ++i) {
            // i / 2 gives 0, 0, 1, 1, 2, so frames 0, 2 and 4 bring a new palette and the file
            // holds all kinds of chunks.
            palette[0] = static_cast<unsigned char>(i / 2);
            ASSERT_EQ(kvf_video_write_ex(h, sceneFrame(12, 6, 8, i).data(), palette.data(), nullptr), KVF_OK);
            // Writes of 12 samples into chunks of 8 do not line up: 60 samples become seven full
            // chunks and a last one of 4, written on closing.
            ASSERT_EQ(kvf_audio_write(h, samples, 12), KVF_OK);
        }
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    const QByteArray whole = readAll(file);
    // Runs every read; returns the first failure, and checks each answer is a result code.
    auto readEverything = [&](const QByteArray& bytes) {
        QString variant = path("variant.kvf");
        if (!writeAll(variant, bytes)) return -1;
        Handle r;
        int first = KVF_OK;
        auto note = [&first](int code) {
            // Result codes form one unbroken range from KVF_OK to KVF_ERR_READ, so anything
            // outside it is not an answer of the library.
            EXPECT_TRUE(code >= KVF_OK && code <= KVF_ERR_READ) << code;
            if (first == KVF_OK) first = code;
        };
        note(kvf_open(r, local(variant).c_str()));
        if (first != KVF_OK) return first;
        Bytes frame(12 * 6), palette(768);
        std::vector<int16_t> audio(64);
        int read = 0, changed = 0;
        for (int i = 0; i < 5; ++i) {
            note(kvf_video_read(r, frame.data()));
            kvf_video_get_palette(r, palette.data(), &changed);
        }
        // All five frames have been read by now, so this goes backwards, to key frame 3 of the
        // interval of 3.
        kvf_video_seek(r, 3);
        note(kvf_video_read(r, frame.data()));
        // Four reads of 17 cover the 60 samples as 17, 17, 17 and 9, so the last one also runs
        // into the end of the stream.
        for (int i = 0; i < 4; ++i) note(kvf_audio_read(r, audio.data(), 17, &read));
        kvf_audio_seek(r, 30);
        note(kvf_audio_read(r, audio.data(), 64, &read));
        return first;
    };
    ASSERT_EQ(readEverything(whole), KVF_OK);
    // The reads above touch the whole file up to its last audio chunk, so each shortened copy has
    // to fail somewhere, below 104 bytes already on opening.
    for (int cut = 0; cut < whole.size(); cut += 7) EXPECT_NE(readEverything(whole.left(cut)), KVF_OK) << cut;
    // Starts behind the header. The result is ignored, because a changed audio sample, for
    // instance, is still valid data; what counts are the checks inside the lambda. XOR with a
    // non-zero value changes the byte whatever it was.
    for (int at = 104; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0xA5);
        readEverything(damaged);
    }
}

// A file whose header claims a key-frame interval of 0 still seeks without dividing by it.
TEST_F(KvfFile, ZeroIntervalInAFileDoesNotBreakSeeking)
{
    QString file = path("zero.kvf");
    std::vector<Bytes> frames = writeScene(file, 6, KVF_CODEC_RUN, 8, 8, 1);
    QByteArray b = readAll(file);
    // Offset 56 is the interval field. The file was written with interval 1, so each frame is a
    // key frame and frame 4 can be decoded without the others.
    b.replace(56, 4, QByteArray(4, '\0'));
    ASSERT_TRUE(writeAll(file, b));
    Handle r;
    ASSERT_EQ(kvf_open(r, local(file).c_str()), KVF_OK);
    kvf_video_seek(r, 4);
    Bytes got(frames[0].size());
    ASSERT_EQ(kvf_video_read(r, got.data()), KVF_OK);
    EXPECT_EQ(got, frames[4]);
}

// Headers that declare frames no recording of map views has, or more frames and audio
// than the file holds chunks for, are refused when the file is opened.
TEST_F(KvfFile, HeadersBeyondWhatTheFileHoldsAreRefused)
{
    QString file = path("both.kvf");
    {
        Handle h;
        ASSERT_EQ(kvf_create(h, local(file).c_str()), KVF_OK);
        kvf_video_set_format(h, KVF_CODEC_RUN, 8, 8, 24, 10.0, 5);
        kvf_audio_set_format(h, 1, 100, 1, 16, 8);
        int16_t samples[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(kvf_video_write(h, sceneFrame(8, 8, 24, i).data()), KVF_OK);
            ASSERT_EQ(kvf_audio_write(h, samples, 10), KVF_OK);
        }
        ASSERT_EQ(kvf_close(h), KVF_OK);
    }
    const QByteArray good = readAll(file);
    // Offsets of 32-bit fields in the file header, used as the first half of the pairs below.
    enum { FRAMES = 32, WIDTH = 36, HEIGHT = 40, BITS = 44, SAMPLE_FRAMES = 80 };
    // Limits are tested from both sides: 8192 by 4320 passes in either orientation, one more row
    // or a side of 8193 does not. The narrow cases with a side of 1 show that the sides are
    // limited on their own and not just the number of pixels.
    struct Case {
        const char* what;
        std::vector<std::pair<int, uint32_t>> fields;
        int expected;
    } cases[] = {
        {"as written", {}, KVF_OK},
        {"8K frames at 4 bytes per pixel", {{WIDTH, 8192}, {HEIGHT, 4320}, {BITS, 32}}, KVF_OK},
        {"8K frames upright", {{WIDTH, 4320}, {HEIGHT, 8192}}, KVF_OK},
        {"width beyond 8192", {{WIDTH, 8193}, {HEIGHT, 1}}, KVF_ERR_READ},
        {"height beyond 8192", {{WIDTH, 1}, {HEIGHT, 8193}}, KVF_ERR_READ},
        {"more pixels than 8K", {{WIDTH, 8192}, {HEIGHT, 4321}}, KVF_ERR_READ},
        {"zero width", {{WIDTH, 0}}, KVF_ERR_READ},
        {"zero bits per pixel", {{BITS, 0}}, KVF_ERR_READ},
        {"5 bytes per pixel", {{BITS, 40}}, KVF_ERR_READ},
        {"a billion frames", {{FRAMES, 1000000000}}, KVF_ERR_READ},
        {"a billion sample frames", {{SAMPLE_FRAMES, 1000000000}}, KVF_ERR_READ},
    };
    for (const auto& c : cases) {
        QByteArray b = good;
        for (const auto& field : c.fields) {
            // Stores the value with its low byte first, as the file does.
            for (int k = 0; k < 4; ++k) b[field.first + k] = static_cast<char>(field.second >> (8 * k));
        }
        QString variant = path("variant.kvf");
        ASSERT_TRUE(writeAll(variant, b));
        Handle r;
        // The accepted 8K cases change the header alone, while the chunks still hold 8 x 8 frames.
        // They show what opening admits, so nothing is read here.
        EXPECT_EQ(kvf_open(r, local(variant).c_str()), c.expected) << c.what;
    }
}

// Index blocks follow one another through the file; a link back is damage, not a loop to
// walk round.
TEST_F(KvfFile, IndexLinksThatPointBackAreRefused)
{
    QString file = path("chain.kvf");
    // 130 frames take three index blocks, with 64, 64 and 2 entries. Frame 100 is thus reached
    // through the first block's link and frame 129 through the second's as well.
    std::vector<Bytes> frames = writeScene(file, 130, KVF_CODEC_RUN, 2, 2, 1);
    const QByteArray good = readAll(file);
    const uint64_t first = le64(good, 16);
    const uint64_t second = le64(good, int(first) + 512);
    const uint64_t third = le64(good, int(second) + 512);
    struct Case {
        const char* what;
        uint64_t block;
        uint64_t link;
        unsigned frame;
        int expected;
    } cases[] = {
        {"as written", second, third, 129, KVF_OK},
        {"first block to itself", first, first, 100, KVF_ERR_READ},
        {"second block to the first", second, first, 129, KVF_ERR_READ},
    };
    for (const auto& c : cases) {
        QByteArray b = good;
        // Rewrites the 8-byte link behind the 64 entries. The first case puts back the value
        // already there, which shows that the patching itself does no harm.
        for (int k = 0; k < 8; ++k) b[int(c.block) + 512 + k] = static_cast<char>(c.link >> (8 * k));
        QString variant = path("variant.kvf");
        ASSERT_TRUE(writeAll(variant, b));
        Handle r;
        // Opening still succeeds in all three cases; a bad link comes to light when a frame behind
        // it is wanted, so the code is expected from the read.
        ASSERT_EQ(kvf_open(r, local(variant).c_str()), KVF_OK) << c.what;
        kvf_video_seek(r, c.frame);
        Bytes got(frames[c.frame].size());
        ASSERT_EQ(kvf_video_read(r, got.data()), c.expected) << c.what;
        if (c.expected == KVF_OK) {
            EXPECT_EQ(got, frames[c.frame]);
        }
    }
}

// Files the fuzzer found: a few kilobytes declaring over a billion frames behind an
// index chain that loops. Opening them must refuse at once instead of walking it.
TEST_F(KvfFile, TinyFilesDeclaringBillionsOfFramesAreRefused)
{
    for (const char* name : {"billion-frames-16x12.kvf", "billion-frames-zero-width.kvf"}) {
        // KVF_TEST_DATA has to name the directory with the fixture files. A missing fixture would
        // not pass unnoticed, as kvf_open answers that with KVF_ERR_OPEN.
        std::string fixture = std::string(KVF_TEST_DATA) + "/" + name;
        Handle r;
        EXPECT_EQ(kvf_open(r, fixture.c_str()), KVF_ERR_READ) << name;
    }
}

}  // namespace
