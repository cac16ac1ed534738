#include "core/storage/DirectDeflate.h"
#include "core/storage/StoredBlob.h"
#include "core/storage/StoredBlobReader.h"

#include "support/BombBytes.h"
#include "core/values/XDataStream.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

constexpr int kLargeValues = 1000 * 1000;

// A stored list of doubles (the data stream's form) of count values.
QByteArray storedList(int count, const std::function<double(int)>& value)
{
    QList<double> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(value(i));
    QByteArray bytes;
    XDataStream out(&bytes, QIODevice::WriteOnly);
    out << values;
    return bytes;
}

// A smooth surface with noise in its last bits: every value differs from its neighbours in all
// but the first bits, as computed heads or interpolated fields do.
double fullPrecision(int i)
{
    std::uint64_t x = std::uint64_t(i) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 31;
    const int row = i / 1000, column = i % 1000;
    return 100.0 + 5.0 * std::sin(row * 0.01) * std::cos(column * 0.013) + double(x % 1000003) / 1000003.0;
}

// The same surface as a text file gives it: three decimals.
double threeDecimals(int i)
{
    const int row = i / 1000, column = i % 1000;
    const double v = 100.0 + 5.0 * std::sin(row * 0.01) * std::cos(column * 0.013)
                     + 0.001 * ((row * 7919 + column * 104729) % 1000);
    return std::round(v * 1000.0) / 1000.0;
}

// The memory level a blob is deflated at: the lowest from 6 whose buffer of 2^(level + 6) symbols
// holds one more than the blob's bytes, so that no block ends before the blob does.
int memoryLevelOf(int size)
{
    return size < 4095 ? 6 : size < 8191 ? 7 : 8;
}

// zlib's stream of the bytes at the level and memory level (the blob's own unless given), with a
// 32 KB window, after the four-byte count.
QByteArray zlibFramed(const QByteArray& bytes, int level, int memoryLevel = 0)
{
    const quint32 size = quint32(bytes.size());
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, MAX_WBITS, memoryLevel != 0 ? memoryLevel : memoryLevelOf(int(size)),
                 Z_DEFAULT_STRATEGY);
    QByteArray out(int(4 + deflateBound(&z, size)), '\0');
    for (int b = 0; b < 4; ++b)
        out[b] = char(size >> (24 - 8 * b));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = size;
    z.next_out = reinterpret_cast<Bytef*>(out.data()) + 4;
    z.avail_out = uInt(out.size() - 4);
    const bool whole = deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(whole ? int(4 + z.total_out) : 0);
    deflateEnd(&z);
    return out;
}

// The deflate blocks of a stored blob's stream, or -1 when it does not inflate to its end.
int deflateBlocksOf(const QByteArray& stored)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return -1;
    QByteArray inflated(int(qFromBigEndian<quint32>(stored.constData())) + 1, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stored.constData())) + 4;
    z.avail_in = uInt(stored.size() - 4);
    z.next_out = reinterpret_cast<Bytef*>(inflated.data());
    z.avail_out = uInt(inflated.size());
    // Z_BLOCK stops after the header and after each block.
    int stops = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        result = inflate(&z, Z_BLOCK);
        stops += result == Z_OK && (z.data_type & 128) != 0;
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? stops - 1 : -1;
}

// A settings document of a few kilobytes: one element a layer, its values varied.
QByteArray layerSettings(int layers)
{
    QByteArray document("<ObjectData><Header name=\"lpf\" version=\"1\"/>");
    for (int layer = 0; layer < layers; ++layer)
        document += QStringLiteral("<Layer index=\"%1\" type=\"%2\" chani=\"%3\" layvka=\"0\" wetdry=\"%4\"/>")
                        .arg(layer)
                        .arg(layer % 3)
                        .arg(1.0 + 0.37 * layer, 0, 'g', 6)
                        .arg(-0.01 * (layer * 7919 % 101), 0, 'g', 4)
                        .toUtf8();
    return document + "</ObjectData>";
}

// An element whose attribute holds this many characters of varied printable text (no markup
// character), as a note of random letters and signs would: bytes level 1 saves less than a fifth
// of. With the declaration first, an XML document.
QByteArray variedTextElement(int characters, bool declared)
{
    QByteArray text;
    std::uint32_t x = 2463534242u;
    while (text.size() < characters) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const char c = char(' ' + x % 95);
        if (c != '<' && c != '&' && c != '"')
            text += c;
    }
    const QByteArray element = "<ObjectData><Note text=\"" + text + "\"/></ObjectData>\n";
    return declared ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + element : element;
}

const unsigned char* blobBytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// A period's list of wells as stored: the count, then each well's record (its kind, two empty
// names, layer, row, column and cell numbers, its rate, values unused).
QByteArray wellPeriodList(int wells, const std::function<double(int)>& rate, int unused)
{
    QByteArray list;
    const auto append = [&list](auto value) {
        char bytes[sizeof value];
        qToBigEndian(value, bytes);
        list.append(bytes, int(sizeof value));
    };
    append(quint32(wells));
    for (int well = 1; well <= wells; ++well) {
        append(2.0);
        append(qint32(-1));
        append(qint32(-1));
        for (const quint32 number : {0u, quint32(well), 0u, quint32(well), quint32(well)})
            append(number);
        append(rate(well));
        for (int value = 0; value < unused; ++value)
            append(0.0);
    }
    return list;
}

struct LevelCase
{
    const char* what;
    QByteArray bytes;
    int level;
    // A list of one value from 32 KB: coded directly, not at the level.
    bool constantList = false;
    // How much larger than the default level's stream it may be: near the bound between repeating
    // and in-between bytes level 3 keeps up to a fifth more, at a third of the default level's time.
    double mostOverDefaultLevel = 1.15;
};

// What compress should store of a case: the direct stream of a constant list, else zlib's at
// the level.
QByteArray expectedStored(const LevelCase& c)
{
    if (!c.constantList)
        return zlibFramed(c.bytes, c.level);
    QByteArray stored(4, '\0');
    qToBigEndian<quint32>(quint32(c.bytes.size()), stored.data());
    DirectDeflate::appendConstantListStream(blobBytes(c.bytes), c.bytes.size(), stored);
    return stored;
}

std::vector<LevelCase> levelCases()
{
    return {
        {"a small array of varied reals, its own sample", storedList(400, fullPrecision), 0},
        {"a settings row", QByteArray("<ObjectData><Header name=\"wel\" version=\"1\"/></ObjectData>"), 0},
        {"a settings row of fewer bytes than deflate's least cost buys", storedList(30, [](int i) { return i; }), 0},
        {"a settings document of a few kilobytes", layerSettings(40), 1},
        {"varied text under 4 KB", variedTextElement(3000, false), 0, false, 1.25},
        {"an XML document of varied text under 4 KB: a document there takes level 1, its markup unestimated",
         variedTextElement(3000, true), 1},
        {"an XML document of 4 KB or more is sampled as other blobs are", variedTextElement(6000, true), 0, false, 1.25},
        {"an XML document under 256 bytes, stored raw", variedTextElement(150, true), 0},
        {"a small array of whole numbers", storedList(400, [](int i) { return i % 7; }), 1},
        {"a small document", QByteArray("<ObjectData><Header name=\"model\"/></ObjectData>").repeated(200), 6},
        {"a period's list of wells near the bound, its own sample", wellPeriodList(100, [](int i) { return -0.5 * i; }, 2),
         3, false, 1.2},
        {"a period's list of wells near the bound that level 3 keeps in less than an eighth",
         wellPeriodList(100, [](int i) { return -0.5 * (i / 2); }, 3), 6},
        {"a small array of varied reals", storedList(10000, fullPrecision), 0},
        {"a blob of varied reals that is its own sample", storedList(1500, fullPrecision), 0},
        {"a small array of reals with three decimals", storedList(10000, threeDecimals), 3},
        {"a small array repeating every hundred cells", storedList(10000, [](int i) { return 1.0 + (i % 100) / 100.0; }), 1},
        {"a small constant array", storedList(10000, [](int) { return 90.0; }), 1, true},
        {"a small IBOUND of ones in a ring of constant heads",
         storedList(10000, [](int i) { return i % 100 == 0 || i % 100 == 99 ? -1.0 : 1.0; }), 1},
        {"a larger array repeating every hundred cells, which level 1 keeps in more than a few bytes",
         storedList(200000, [](int i) { return 1.0 + (i % 100) / 100.0; }), 6},
        {"a large array repeating every thousand cells", storedList(kLargeValues, [](int i) { return 1.0 + (i % 1000) / 1000.0; }), 6},
        {"a large array of small steps repeating every thousand cells, varied within a few kilobytes",
         storedList(kLargeValues, [](int i) { return 0.0001 + 1e-7 * (i % 1000); }), 6},
        {"a large array repeating every 5,000 cells, further apart than deflate reaches back",
         storedList(kLargeValues, [](int i) { return fullPrecision(i % 5000 * 200); }), 0},
        {"a large array of reals with three decimals", storedList(kLargeValues, threeDecimals), 2},
        {"a large array of full-precision reals", storedList(kLargeValues, fullPrecision), 0},
    };
}

}  // namespace

// Each kind of blob gets its level, in zlib's framing at that level (a constant list from 32 KB
// coded directly instead), readable by the reader of earlier versions (qUncompress) and by the
// program's own, and never more than 15% larger than the default level made it (a fifth near the
// bound between repeating and in-between bytes), or, at level 1,
// no more than a few kilobytes in all, or, stored raw under 256 bytes, by fewer bytes than that.
TEST(StoredBlob, ChoosesTheLevelByWhatItBuys)
{
    for (const LevelCase& c : levelCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoredBlob::chosenLevel(blobBytes(c.bytes), c.bytes.size()), c.level);
        const QByteArray stored = StoredBlob::compress(c.bytes);
        EXPECT_EQ(stored, expectedStored(c));
        EXPECT_EQ(qUncompress(stored), c.bytes);
        EXPECT_EQ(StoredBlob::uncompress(blobBytes(stored), stored.size()), c.bytes);
        const QByteArray before = qCompress(c.bytes);
        if (c.level == 6 && c.bytes.size() >= 8191) {
            EXPECT_EQ(stored, before);  // the bytes earlier versions stored, at the default memory level
        }
        if (c.level == 1)
            EXPECT_LT(stored.size(), 8 * 1024);
        else if (c.bytes.size() < 256)
            EXPECT_LT(stored.size() - before.size(), 256);  // what deflate could save of so few bytes
        else
            EXPECT_LE(double(stored.size()), c.mostOverDefaultLevel * double(before.size()));
    }
}

// The thread's stream of a level, reset for each blob, makes what a fresh one makes, whatever
// blobs of that level and of others it compressed before (each level's cases after the others',
// the large before the small).
TEST(StoredBlob, ABlobCompressesAsAloneAfterOthers)
{
    std::vector<LevelCase> cases = levelCases();
    for (const LevelCase& c : cases)
        StoredBlob::compress(c.bytes);
    std::reverse(cases.begin(), cases.end());
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoredBlob::compress(c.bytes), expectedStored(c));
    }
}

// Text of 32 letters in which no three bytes repeat (a prefix of a de Bruijn sequence of them):
// deflate finds no repeat, so every byte is a symbol of its own and fills zlib's buffer of
// symbols as fast as any blob can.
QByteArray lettersWithoutRepeats(int size)
{
    constexpr int kLetters = 32, kOrder = 3;
    QByteArray text;
    int a[kOrder + 1] = {};
    // Lyndon words of the letters, in order, whose lengths divide the order.
    std::function<void(int, int)> extend = [&](int t, int p) {
        if (text.size() >= size)
            return;
        if (t > kOrder) {
            if (kOrder % p == 0)
                for (int j = 1; j <= p; ++j)
                    text.append(char('A' + a[j]));
            return;
        }
        a[t] = a[t - p];
        extend(t + 1, p);
        for (int letter = a[t - p] + 1; letter < kLetters; ++letter) {
            a[t] = letter;
            extend(t + 1, t);
        }
    };
    extend(1, 1);
    return text.left(size);
}

// A blob deflated at a memory level below the default one keeps zlib's header and as many
// blocks as the default memory level makes of it: up to each class's last size (a buffer of
// 2^(level + 6) symbols ends a block at its last), one byte past it, and past the default level's
// buffer (two blocks then). Each reads back through every reader.
TEST(StoredBlob, ASmallBlobsStreamEndsItsBlocksWhereTheDefaultMemoryLevelDoes)
{
    for (const int size : {300, 4094, 4095, 4096, 8190, 8191, 16382, 16383, 20000}) {
        SCOPED_TRACE(size);
        const QByteArray bytes = lettersWithoutRepeats(size);
        ASSERT_EQ(bytes.size(), size);
        const int level = StoredBlob::chosenLevel(blobBytes(bytes), size);
        ASSERT_GT(level, 0);
        const QByteArray stored = StoredBlob::compress(bytes);
        const QByteArray defaultMemory = zlibFramed(bytes, level, 8);
        EXPECT_EQ(stored.left(6), defaultMemory.left(6));
        EXPECT_EQ(deflateBlocksOf(stored), deflateBlocksOf(defaultMemory));
        EXPECT_EQ(deflateBlocksOf(stored), size < 16383 ? 1 : 2);
        EXPECT_EQ(stored, zlibFramed(bytes, level));
        EXPECT_EQ(qUncompress(stored), bytes);
        EXPECT_EQ(StoredBlob::uncompress(blobBytes(stored), stored.size()), bytes);
        EXPECT_LE(stored.size(), defaultMemory.size() + 8);
    }
}

// A large blob of one segment repeated after its first bytes is deflated a segment at a time at
// the default level. Whatever the first bytes and the size of the repeated value, its stream
// reads back through qUncompress, the program's one-call reader and its reader in pieces, and is
// no more than 15% larger than zlib's default level made it.
TEST(StoredBlob, RepeatedSegmentsReadAsOneStream)
{
    const int segment = 256 * 1024;
    const QByteArray ints = QByteArray::fromHex("00000001").repeated(3 * segment / 4);
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a constant array of reals", storedList(kLargeValues, [](int) { return 10.0; })},
        {"a constant array of whole numbers as a list of ints", QByteArray::fromHex("000C0000") + ints},
        {"segments alone, no first bytes", QByteArray(4 * segment, 'x')},
        {"two segments after one byte", QByteArray(1, 'h') + QByteArray(2 * segment, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray stored = StoredBlob::compress(c.bytes);
        EXPECT_EQ(qUncompress(stored), c.bytes);
        EXPECT_EQ(StoredBlob::uncompress(blobBytes(stored), stored.size()), c.bytes);
        QByteArray once;
        EXPECT_TRUE(StoredBlob::uncompressRepeatedSegment(blobBytes(stored), stored.size(), once));
        EXPECT_EQ(once, c.bytes);
        StoredBlobReader reader(blobBytes(stored), stored.size());
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
        QByteArray read = reader.read(segment + 7);
        read += reader.readAll();
        EXPECT_EQ(read, c.bytes);
        EXPECT_TRUE(reader.finish());
        EXPECT_LE(double(stored.size()), 1.15 * double(qCompress(c.bytes).size()));
        // Each segment ends in a full flush's marker (an empty stored block).
        EXPECT_GE(stored.count(QByteArray::fromHex("0000ffff")), c.bytes.size() / segment);
    }
}

// A stream in pieces made as compress makes a constant array's (after each piece a full flush's
// marker, an empty last block at the end) whose pieces need the bytes before them: a sync flush
// aligns the blocks but keeps the window.
QByteArray syncFlushedSegments(const QByteArray& bytes, int segment)
{
    z_stream z{};
    deflateInit(&z, 6);
    QByteArray out(4 + int(deflateBound(&z, uLong(bytes.size()))) + 64 * (bytes.size() / segment + 2), '\0');
    for (int b = 0; b < 4; ++b)
        out[b] = char(quint32(bytes.size()) >> (24 - 8 * b));
    z.next_out = reinterpret_cast<Bytef*>(out.data()) + 4;
    z.avail_out = uInt(out.size() - 4);
    for (int at = bytes.size() % segment, start = 0; at <= bytes.size(); start = at, at += segment) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData())) + start;
        z.avail_in = uInt(at - start);
        deflate(&z, Z_SYNC_FLUSH);
    }
    deflate(&z, Z_FINISH);
    out.resize(out.size() - int(z.avail_out));
    deflateEnd(&z);
    return out;
}

// Any bytes that are not a stream of copies of one compressed segment, framed as compress
// frames it, are read by the whole inflate: the shortcut passes them over, and the program reads
// what qUncompress reads (nothing from damaged bytes), but for a stream that holds more than its
// count, which is read as nothing.
TEST(StoredBlob, OnlyAStreamOfCopiesOfOneSegmentIsReadThroughItsSegment)
{
    const int segment = 256 * 1024;
    const QByteArray constant = storedList(kLargeValues, [](int) { return 10.0; });
    const QByteArray stored = StoredBlob::compress(constant);
    const int copies = stored.indexOf(QByteArray::fromHex("0000ffff")) + 4;  // after the first bytes' flush
    auto changed = [&](int at, char byte) {
        QByteArray bytes = stored;
        bytes[at] = byte;
        return bytes;
    };
    auto claiming = [&](quint32 size) {
        QByteArray bytes = stored;
        for (int b = 0; b < 4; ++b)
            bytes[b] = char(size >> (24 - 8 * b));
        return bytes;
    };
    const struct
    {
        const char* what;
        QByteArray bytes;
        bool pastItsCount = false;  // holds more than it records: read as nothing, where Qt reads on
    } cases[] = {
        {"a checksum byte changed", changed(stored.size() - 1, char(stored.at(stored.size() - 1) ^ 1))},
        {"a byte of a later copy changed", changed(stored.size() / 2, char(stored.at(stored.size() / 2) ^ 0x10))},
        {"a byte of the first copy changed", changed(copies + 3, char(stored.at(copies + 3) ^ 0x10))},
        {"a count one byte short", claiming(quint32(constant.size() - 1)), true},
        {"a count one segment over", claiming(quint32(constant.size() + segment))},
        {"a byte after the checksum", stored + '\0'},
        {"the last copy cut short", stored.left(stored.size() - 12) + stored.right(10)},
        {"segments that refer to the bytes before them", syncFlushedSegments(constant, segment)},
        {"a varied array", StoredBlob::compress(storedList(kLargeValues, threeDecimals))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray read("untouched");
        EXPECT_FALSE(StoredBlob::uncompressRepeatedSegment(blobBytes(c.bytes), c.bytes.size(), read));
        EXPECT_EQ(read, "untouched");
        EXPECT_EQ(StoredBlob::uncompress(blobBytes(c.bytes), c.bytes.size()),
                  c.pastItsCount ? QByteArray() : qUncompress(c.bytes));
    }
    // The sync-flushed stream ends as compress's streams end, so only its pieces' need of the
    // bytes before them sets it apart.
    const QByteArray synced = syncFlushedSegments(constant, segment);
    EXPECT_EQ(synced.right(10).left(6), stored.right(10).left(6));
    EXPECT_EQ(qUncompress(synced), constant);
}

// One byte that differs from its segment anywhere after the first bytes (here the first
// 8,000,004 % 256 K = 135,684), and the blob is sampled and compressed in one call as any other.
TEST(StoredBlob, ADifferentByteEndsTheRepeat)
{
    for (const int at : {135684, 1000000, 8000003}) {
        SCOPED_TRACE(at);
        QByteArray bytes = storedList(kLargeValues, [](int) { return 10.0; });
        bytes[at] = char(bytes.at(at) ^ 1);
        const QByteArray stored = StoredBlob::compress(bytes);
        EXPECT_EQ(stored, zlibFramed(bytes, 6));
        EXPECT_EQ(qUncompress(stored), bytes);
    }
}

TEST(StoredBlob, AnEmptyBlobIsTheCountAlone)
{
    const QByteArray stored = StoredBlob::compress(QByteArray());
    EXPECT_EQ(stored, qCompress(QByteArray()));
    EXPECT_EQ(stored, QByteArray(4, '\0'));
}

// A stored (level 0) blob streams through the reader of large rows in pieces as a deflated one does.
TEST(StoredBlob, UncompressedBlocksReadInPieces)
{
    const QByteArray original = storedList(kLargeValues, fullPrecision);
    const QByteArray stored = StoredBlob::compress(original);
    ASSERT_EQ(StoredBlob::chosenLevel(blobBytes(original), original.size()), 0);
    StoredBlobReader reader(blobBytes(stored), stored.size());
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    QByteArray read = reader.read(12345);
    read += reader.readAll();
    EXPECT_EQ(read, original);
    EXPECT_TRUE(reader.finish());
}

namespace {

// The bytes with a record other than their own.
QByteArray recording(QByteArray framed, quint32 recorded)
{
    qToBigEndian<quint32>(recorded, framed.data());
    return framed;
}

}  // namespace

// Whatever zlib's ratio allows, a blob inflates into the size it records and no further, and not
// at all when that size is more than its reader takes; every blob Qt's framing made reads as Qt
// reads it.
TEST(StoredBlob, InflatesNoFurtherThanItsRecordOrItsReadersCap)
{
    using Outcome = BoundedInflate::Outcome;
    const QByteArray text = QByteArray("groundwater ").repeated(5000);
    const QByteArray framed = qCompress(text);
    const struct {
        const char* what;
        QByteArray stored;
        quint64 cap;
        Outcome outcome;
        QByteArray read;
    } cases[] = {
        {"a blob as Qt frames it", framed, BoundedInflate::kMostBytes, Outcome::Inflated, text},
        {"the same at its reader's cap", framed, quint64(text.size()), Outcome::Inflated, text},
        {"the same over its reader's cap", framed, quint64(text.size() - 1), Outcome::BeyondCap, {}},
        {"a record larger than the stream, which reads as the stream",
         recording(framed, quint32(text.size() + 100)), BoundedInflate::kMostBytes, Outcome::Inflated, text},
        {"a record one byte short of the stream", recording(framed, quint32(text.size() - 1)),
         BoundedInflate::kMostBytes, Outcome::BeyondRecord, {}},
        {"a stream cut off", framed.left(framed.size() / 2), BoundedInflate::kMostBytes, Outcome::Damaged, {}},
        {"a gigabyte of zeros that records a kilobyte", testsupport::framedZeros(quint64(1) << 30, 1024),
         BoundedInflate::kMostBytes, Outcome::BeyondRecord, {}},
        {"a gigabyte of zeros over a cap of 256 MiB", testsupport::framedZeros(quint64(1) << 30, 1u << 30), 256u << 20,
         Outcome::BeyondCap, {}},
    };
    for (const auto& c : cases) {
        const BoundedInflate::Result result = StoredBlob::inflate(blobBytes(c.stored), c.stored.size(), c.cap);
        EXPECT_EQ(int(result.outcome), int(c.outcome)) << c.what;
        EXPECT_EQ(result.bytes, c.read) << c.what;
        EXPECT_EQ(StoredBlob::uncompress(blobBytes(c.stored), c.stored.size(), c.cap), c.read) << c.what;
    }
}

TEST(StoredBlob, EveryBlobQtCompressedReadsAsQtReadsIt)
{
    std::uint64_t x = 12345;
    auto next = [&x] { return x = x * 6364136223846793005ull + 1442695040888963407ull; };
    for (int size : {1, 7, 4096, 65537, 1 << 20, 3 << 20}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& b : bytes)
            b = char((next() >> 60) & 3);  // a few letters: compressible, not one run
        for (int level : {0, 1, 6, 9}) {
            const QByteArray stored = qCompress(bytes, level);
            EXPECT_EQ(StoredBlob::uncompress(blobBytes(stored), stored.size()), qUncompress(stored))
                << size << " bytes at level " << level;
        }
    }
}
