#include "core/storage/DirectDeflate.h"
#include "core/storage/StoredBlob.h"
#include "core/storage/StoredBlobReader.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

// zlib's own stream of the bytes at a level, in one call.
QByteArray zlibStream(const QByteArray& bytes, int level)
{
    uLongf bound = compressBound(uLong(bytes.size()));
    QByteArray out(int(bound), '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &bound, bytesOf(bytes), uLong(bytes.size()), level), Z_OK);
    out.resize(int(bound));
    return out;
}

// What zlib's inflate makes of a whole stream that should hold `size` bytes; empty when it
// refuses the stream or the stream holds another count of bytes.
QByteArray inflated(const QByteArray& stream, int size)
{
    QByteArray out(size + 1, '\0');
    uLongf made = uLongf(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &made, bytesOf(stream), uLong(stream.size())) != Z_OK)
        return QByteArray("refused");
    out.resize(int(made));
    return out;
}

QByteArray framed(const QByteArray& stream, int size)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(size), out.data());
    return out + stream;
}

// A stored list (a big-endian count, then big-endian values) of count copies of eight bytes.
QByteArray constantList(int count, const QByteArray& value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(count), bytes.data());
    return bytes + value.repeated(count);
}

QByteArray realBytes(double value)
{
    QByteArray bytes(8, '\0');
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToBigEndian<quint64>(bits, bytes.data());
    return bytes;
}

}  // namespace

// Uncompressed blocks written directly are zlib's level 0 byte for byte, at every size around a
// block's limit of 65,535 bytes and at none, and inflate to the bytes.
TEST(DirectDeflate, StoredBlocksAreZlibsLevelZero)
{
    std::vector<int> sizes = {0, 1, 255, 4096};
    for (int blocks : {1, 2, 3})
        for (int off : {-1, 0, 1})
            sizes.push_back(blocks * 65535 + off);
    sizes.push_back(1000004);
    for (int size : sizes) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            bytes[i] = char((i * 2654435761u) >> 24);
        QByteArray stream("kept");
        DirectDeflate::appendStoredStream(bytesOf(bytes), size, stream);
        ASSERT_TRUE(stream.startsWith("kept"));
        stream.remove(0, 4);
        EXPECT_EQ(stream, zlibStream(bytes, 0));
        EXPECT_EQ(inflated(stream, size), bytes);
    }
}

// The checksum is zlib's: at every length around a step of sixteen bytes and around the most
// bytes summed before the sums are reduced (5,552), for bytes of 255 (the largest sums), of zero
// and varied, from an address off any alignment, and continued from an earlier checksum.
TEST(DirectDeflate, ChecksumIsZlibsAdler32)
{
    std::vector<int> sizes = {0, 1, 2, 15, 16, 17, 31, 32, 33, 255, 4096};
    for (int runs : {1, 2, 3})
        for (int off : {-17, -16, -1, 0, 1, 15, 16})
            sizes.push_back(runs * 5552 + off);
    sizes.push_back(65535);
    sizes.push_back(1000003);
    const auto zlibs = [](const unsigned char* bytes, int size, uLong start) {
        return quint32(adler32(start, bytes, uInt(size)));
    };
    for (const char kind : {'f', '0', 'v'}) {
        for (int size : sizes) {
            SCOPED_TRACE(testing::Message() << kind << " " << size);
            QByteArray buffer(size + 1, Qt::Uninitialized);
            for (int i = 0; i < buffer.size(); ++i)
                buffer[i] = kind == 'f' ? char(0xff) : kind == '0' ? '\0' : char((i * 2654435761u) >> 24);
            const unsigned char* bytes = bytesOf(buffer) + 1;
            EXPECT_EQ(DirectDeflate::checksumOf(bytes, size), zlibs(bytes, size, 1));
            const int half = size / 2 + 3 <= size ? size / 2 + 3 : size;
            const quint32 firstPart = zlibs(bytes, half, 1);
            EXPECT_EQ(DirectDeflate::checksumOf(bytes + half, size - half, firstPart), zlibs(bytes, size, 1));
            EXPECT_EQ(DirectDeflate::checksumOf(bytes, size, 0xfff0fff0u), zlibs(bytes, size, 0xfff0fff0u));
        }
    }
}

// A list whose values are one value is one block of repeats that any inflate reads: whatever
// the rest after the longest repeats (every count of bytes left, from none to 257, in 129
// consecutive counts), the value's bytes (zeros, a real, two whole numbers) and the list's size,
// up to that of the repeated segments. From 32 KB, where compress takes it, it keeps fewer bytes
// than zlib's level 1 did.
TEST(DirectDeflate, AConstantListInflatesToItsBytes)
{
    const QByteArray values[] = {realBytes(0.0), realBytes(90.0), realBytes(-1e-5), QByteArray::fromHex("00000001ffffffff")};
    std::vector<int> counts = {2, 3, 100, 10000, 65535};
    for (int count = 4097; count < 4097 + 129; ++count)
        counts.push_back(count);
    for (const QByteArray& value : values) {
        for (int count : counts) {
            SCOPED_TRACE(QStringLiteral("%1 values of %2").arg(count).arg(QString::fromLatin1(value.toHex())).toStdString());
            const QByteArray bytes = constantList(count, value);
            ASSERT_TRUE(DirectDeflate::repeatsFirstValue(bytesOf(bytes), bytes.size()));
            QByteArray stream;
            ASSERT_TRUE(DirectDeflate::appendConstantListStream(bytesOf(bytes), bytes.size(), stream));
            EXPECT_EQ(inflated(stream, bytes.size()), bytes);
            EXPECT_EQ(qUncompress(framed(stream, bytes.size())), bytes);
            if (bytes.size() >= 32 * 1024) {
                EXPECT_LT(stream.size(), zlibStream(bytes, 1).size());
            }
        }
    }
}

// Only bytes that repeat their first value after the count are taken, and nothing is appended
// for the others: a byte changed anywhere after the count, a count of bytes that is not whole
// values, a single value.
TEST(DirectDeflate, OnlyRepeatsOfTheFirstValueAreTaken)
{
    const QByteArray list = constantList(10000, realBytes(90.0));
    auto changedAt = [&](int at) {
        QByteArray bytes = list;
        bytes[at] = char(bytes.at(at) ^ 1);
        return bytes;
    };
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"the first value's first byte", changedAt(4)},
        {"a byte in the middle", changedAt(40001)},
        {"the last byte", changedAt(list.size() - 1)},
        {"a byte short of whole values", list.left(list.size() - 1)},
        {"a value and a half", constantList(1, realBytes(90.0)) + realBytes(90.0).left(4)},
        {"one value", constantList(1, realBytes(90.0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DirectDeflate::repeatsFirstValue(bytesOf(c.bytes), c.bytes.size()));
        QByteArray out("untouched");
        EXPECT_FALSE(DirectDeflate::appendConstantListStream(bytesOf(c.bytes), c.bytes.size(), out));
        EXPECT_EQ(out, "untouched");
    }
    // A changed count is part of the literal bytes: still one value repeated.
    QByteArray recounted = list;
    recounted[0] = 1;
    EXPECT_TRUE(DirectDeflate::repeatsFirstValue(bytesOf(recounted), recounted.size()));
}

// A constant array of a small model is stored in that form: every reader of stored blobs reads it
// (the one-call reader, the reader in pieces, Qt's), where a list one value larger than the
// repeated segments take, or one below 32 KB, keeps its form.
TEST(DirectDeflate, StoredBlobsTakeItFrom32KilobytesToTheRepeatedSegments)
{
    const QByteArray value = realBytes(1.0);
    for (int count : {4096, 10000, 65535}) {
        SCOPED_TRACE(count);
        const QByteArray bytes = constantList(count, value);
        QByteArray direct;
        ASSERT_TRUE(DirectDeflate::appendConstantListStream(bytesOf(bytes), bytes.size(), direct));
        const QByteArray stored = StoredBlob::compress(bytes);
        EXPECT_EQ(stored, framed(direct, bytes.size()));
        EXPECT_EQ(StoredBlob::uncompress(bytesOf(stored), stored.size()), bytes);
        EXPECT_EQ(qUncompress(stored), bytes);
        StoredBlobReader reader(bytesOf(stored), stored.size());
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
        QByteArray read = reader.read(12345);
        read += reader.readAll();
        EXPECT_EQ(read, bytes);
        EXPECT_TRUE(reader.finish());
    }
    const QByteArray small = constantList(4000, value);
    EXPECT_EQ(StoredBlob::compress(small), framed(zlibStream(small, 6), small.size()));
    const QByteArray segments = constantList(65536, value);
    const QByteArray storedSegments = StoredBlob::compress(segments);
    QByteArray once;
    EXPECT_TRUE(StoredBlob::uncompressRepeatedSegment(bytesOf(storedSegments), storedSegments.size(), once));
    EXPECT_EQ(once, segments);
}
