#include "app/StoredBlob.h"
#include "app/StoredBlobReader.h"

#include "common/XDataStream.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include <zlib.h>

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

QByteArray zlibFramed(const QByteArray& bytes, int level)
{
    uLongf bound = compressBound(uLong(bytes.size()));
    QByteArray out(int(4 + bound), '\0');
    const quint32 size = quint32(bytes.size());
    for (int b = 0; b < 4; ++b)
        out[b] = char(size >> (24 - 8 * b));
    compress2(reinterpret_cast<Bytef*>(out.data()) + 4, &bound, reinterpret_cast<const Bytef*>(bytes.constData()),
              uLong(bytes.size()), level);
    out.resize(int(4 + bound));
    return out;
}

const unsigned char* blobBytes(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

struct LevelCase
{
    const char* what;
    QByteArray bytes;
    int level;
};

std::vector<LevelCase> levelCases()
{
    return {
        {"a small document", QByteArray("<ObjectData><Header name=\"model\"/></ObjectData>").repeated(200), 6},
        {"a small array of varied reals", storedList(10000, fullPrecision), 6},
        {"a large constant array", storedList(kLargeValues, [](int) { return 10.0; }), 6},
        {"a large array repeating every thousand cells", storedList(kLargeValues, [](int i) { return 1.0 + (i % 1000) / 1000.0; }), 6},
        {"a large array of reals with three decimals", storedList(kLargeValues, threeDecimals), 2},
        {"a large array of full-precision reals", storedList(kLargeValues, fullPrecision), 0},
    };
}

}  // namespace

// Each kind of blob gets its level, in zlib's framing at that level, readable by the reader of
// earlier versions (qUncompress) and by the program's own, and never more than 15% larger than
// the default level made it.
TEST(StoredBlob, ChoosesTheLevelByWhatItBuys)
{
    for (const LevelCase& c : levelCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StoredBlob::chosenLevel(blobBytes(c.bytes), c.bytes.size()), c.level);
        const QByteArray stored = StoredBlob::compress(c.bytes);
        EXPECT_EQ(stored, zlibFramed(c.bytes, c.level));
        EXPECT_EQ(qUncompress(stored), c.bytes);
        EXPECT_EQ(StoredBlob::uncompress(blobBytes(stored), stored.size()), c.bytes);
        const QByteArray before = qCompress(c.bytes);
        if (c.level == 6) {
            EXPECT_EQ(stored, before);  // the bytes earlier versions stored
        }
        EXPECT_LE(double(stored.size()), 1.15 * double(before.size()));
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
