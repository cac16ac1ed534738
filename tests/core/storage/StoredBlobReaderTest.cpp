/*
 * Compresses known bytes with qCompress and reads them back through StoredBlobReader, a sequential
 * run of open, reads and finish. Opening judges the recorded count, reads deliver the bytes, and
 * finish tells whether the stream ended whole with a matching checksum. Damage can therefore show
 * at any of the three stages, and a caller has to check finish even after reads that looked
 * complete.
 */
#include "core/storage/StoredBlob.h"
#include "core/storage/StoredBlobReader.h"

#include "core/values/XDataStream.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

QByteArray varied(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7919) % 251);
    return bytes;
}

const unsigned char* data(const QByteArray& bytes)
{
    // Points into the array's own buffer, so the array must outlive the pointer and stay
    // unmodified.
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

}  // namespace

TEST(StoredBlobReader, ReadsInPiecesWhatUncompressGivesWhole)
{
    const QByteArray original = varied(300000);
    const QByteArray stored = qCompress(original);
    StoredBlobReader reader(data(stored), stored.size());
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    EXPECT_EQ(reader.bytesAvailable(), original.size());
    QByteArray read;
    // The pieces add up to 104,104 bytes, which leaves 195,896 for readAll.
    for (int piece : {1, 7, 4096, 100000}) {
        read += reader.read(piece);
        EXPECT_EQ(reader.bytesAvailable(), original.size() - read.size());
    }
    read += reader.readAll();
    EXPECT_EQ(read, original);
    EXPECT_EQ(read, StoredBlob::uncompress(data(stored), stored.size()));
    EXPECT_TRUE(reader.finish());
    EXPECT_EQ(reader.bytesAvailable(), 0);
}

TEST(StoredBlobReader, ADataStreamReadsRecordsStraightFromIt)
{
    QByteArray original;
    {
        XDataStream out(&original, QIODevice::WriteOnly);
        out << QList<double>{1.5, -2.0, 1e300} << QString("name") << qint32(-7);
    }
    const QByteArray stored = qCompress(original);
    StoredBlobReader reader(data(stored), stored.size());
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    XDataStream in(&reader);
    QList<double> values;
    QString name;
    qint32 number = 0;
    in >> values >> name >> number;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(values, (QList<double>{1.5, -2.0, 1e300}));
    EXPECT_EQ(name, QStringLiteral("name"));
    EXPECT_EQ(number, -7);
    EXPECT_TRUE(reader.finish());
}

// Damaged stored bytes fail the read (or the opening) instead of giving wrong bytes.
TEST(StoredBlobReader, DamagedBytesFail)
{
    const QByteArray original = varied(50000);
    const QByteArray stored = qCompress(original);

    // The count at the front survives the cut, so opening succeeds and the loss shows only in
    // reading.
    const QByteArray cut = stored.left(stored.size() / 2);
    StoredBlobReader truncated(data(cut), cut.size());
    ASSERT_TRUE(truncated.open(QIODevice::ReadOnly));
    EXPECT_LT(truncated.readAll().size(), original.size());
    EXPECT_FALSE(truncated.finish());

    QByteArray overclaimed = stored;
    // The first byte is the highest of a big-endian count: 50,000 becomes 2,130,756,432. Writing
    // to the copy detaches it, so stored stays intact for the later cases.
    overclaimed[0] = char(0x7f);  // far more than zlib could reach from these bytes
    StoredBlobReader refused(data(overclaimed), overclaimed.size());
    EXPECT_FALSE(refused.open(QIODevice::ReadOnly));

    QByteArray garbled = stored;
    // Starts past the four count bytes and zlib's two header bytes, so opening still succeeds and
    // the compressed data itself is hit.
    for (int i = 10; i < 40; ++i)
        garbled[i] = char(0xff);
    StoredBlobReader broken(data(garbled), garbled.size());
    ASSERT_TRUE(broken.open(QIODevice::ReadOnly));
    const QByteArray garbledRead = broken.readAll();
    EXPECT_FALSE(broken.finish());
    EXPECT_NE(garbledRead, original);

    QByteArray badChecksum = stored;
    // A zlib stream ends in its Adler-32, so the last byte belongs to the checksum and not to the
    // data.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.at(badChecksum.size() - 1) ^ 1);
    StoredBlobReader unchecked(data(badChecksum), badChecksum.size());
    ASSERT_TRUE(unchecked.open(QIODevice::ReadOnly));
    unchecked.readAll();  // the damage lies in the checksum alone: the values may all come out
    EXPECT_FALSE(unchecked.finish());

    // The length is given because the literal would otherwise end at its first zero; three bytes
    // cannot hold the four-byte count.
    const QByteArray tooShort("\x00\x00\x00", 3);
    StoredBlobReader empty(data(tooShort), tooShort.size());
    EXPECT_FALSE(empty.open(QIODevice::ReadOnly));
}
