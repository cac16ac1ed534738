/*
 * Checks raster maps in three respects: the conversion between four corners and eight vertices,
 * the round trip through the XML document, and the limits on the pictures they take in. Size
 * limits must act on the dimensions a picture's header declares, before its pixels are decoded. To
 * show this, the larger cases run in a child process with capped memory, which returns its result
 * as text and has its memory growth measured. The remaining tests work on objects in the test
 * process itself.
 */
#include "core/maps/ZRasterMapData.h"
#include "core/maps/RasterMapPlacement.h"

#include "support/BombBytes.h"
#include "support/MemoryCappedChild.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/BoundedPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The corners go round a 20 by 10 rectangle. Their order matters, as neighbours in the list, and
// the last with the first, form the edges whose midpoints the eight-vertex form adds.
const QList<ZPoint2D> kCorners{{0, 0}, {0, 10}, {20, 10}, {20, 0}};

// Width and height differ, so swapped axes would show, and every other pixel is half transparent,
// so a lost alpha channel would show as well.
QImage checkerPicture()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? QColor(10, 20, 30, 255) : QColor(200, 100, 0, 128));
    return image;
}

}  // namespace

TEST(ZRasterMapDataTest, DefaultCornersAndTypeOfANewRasterMap)
{
    ZRasterMapData data(nullptr, kCorners, 123.5);
    EXPECT_EQ(data.m_qsObjectType, "RasterMap");
    EXPECT_EQ(data.m_qsDisplayName, "RasterMap");
    EXPECT_EQ(data.polygons.points, kCorners);
    EXPECT_EQ(data.polygons.partStarts, QList<int>{0});
    EXPECT_EQ(data.zoomScale, 123.5);
    EXPECT_EQ(data.GeoreferenceOptions, ZRasterMapData::TwoVertices);
}

TEST(ZRasterMapDataTest, FourAndEightPointsConvertBothWays)
{
    ZRasterMapData data(nullptr, kCorners);
    data.GeoreferenceOptions = ZRasterMapData::FourVertices;
    data.ApplyGeoreferenceOptions();
    EXPECT_EQ(data.polygons.points, kCorners) << "two to four vertices keeps the points";

    data.GeoreferenceOptions = ZRasterMapData::EightVertices;
    data.ApplyGeoreferenceOptions();
    // Each corner is followed by the midpoint of the edge to the next one: (0, 0) and (0, 10) give
    // (0, 5). The last midpoint, (10, 0), lies on the edge from (20, 0) back to the start. Corners
    // therefore stand at the even indexes.
    const QList<ZPoint2D> eight{{0, 0}, {0, 5}, {0, 10}, {10, 10}, {20, 10}, {20, 5}, {20, 0}, {10, 0}};
    EXPECT_EQ(data.polygons.points, eight);
    EXPECT_EQ(data.corners(), kCorners);

    // Index 1 is a midpoint, so going back to four vertices discards the move and returns the
    // corners unchanged. Moving an even index would have changed a corner.
    data.polygons.points[1] = ZPoint2D(-3, 5);  // a midpoint moved by hand
    data.GeoreferenceOptions = ZRasterMapData::FourVertices;
    data.ApplyGeoreferenceOptions();
    EXPECT_EQ(data.polygons.points, kCorners);
    EXPECT_EQ(data.polygons.partStarts, QList<int>{0});
}

TEST(ZRasterMapDataTest, DocumentKeepsPictureAndSettings)
{
    ZRasterMapData data(nullptr, kCorners);
    data.Name = "scan";
    data.comments = "air photo 1962";
    data.ShowVertices = 0;
    data.polygonColor = QColor(1, 2, 3, 4);
    data.GeoreferenceOptions = ZRasterMapData::EightVertices;
    data.ApplyGeoreferenceOptions();
    data.image = checkerPicture();
    data.m_Layer = 7;
    data.m_fOpacity = 40;

    // The receiving object starts without corners, so the points compared below can come only from
    // the document. ShowPolygon was not touched and must come back as 1.
    ZRasterMapData back;
    QString error;
    ASSERT_TRUE(back.readDocument(data.composeXML(), &error)) << error.toStdString();
    EXPECT_EQ(back.Name, "scan");
    EXPECT_EQ(back.comments, "air photo 1962");
    EXPECT_EQ(back.ShowVertices, 0);
    EXPECT_EQ(back.ShowPolygon, 1);
    EXPECT_EQ(back.polygonColor, QColor(1, 2, 3, 4));
    EXPECT_EQ(back.GeoreferenceOptions, ZRasterMapData::EightVertices);
    EXPECT_EQ(back.polygons, data.polygons);
    // QImage equality also compares the pixel format, and a decoded picture may come back in
    // another one, so it is converted first.
    EXPECT_EQ(back.image.convertToFormat(QImage::Format_ARGB32), data.image);
    EXPECT_EQ(back.m_Layer, 7);
    EXPECT_EQ(back.m_fOpacity, 40);
}

TEST(ZRasterMapDataTest, EightStoredPointsWithoutTheOptionReadAsEightVertices)
{
    ZRasterMapData data(nullptr, kCorners);
    data.GeoreferenceOptions = ZRasterMapData::EightVertices;
    data.ApplyGeoreferenceOptions();
    QByteArray document = data.composeXML();
    // The searched text is 22 characters long, so at + 22 is the first character of the value and
    // the next quote closes it. Removing end - at + 1 characters takes the attribute with its
    // leading space and leaves well-formed XML.
    const int at = document.indexOf(" GeoreferenceOptions=\"");
    ASSERT_GT(at, 0);
    const int end = document.indexOf('"', at + 22);
    document.remove(at, end - at + 1);

    ZRasterMapData back(nullptr, kCorners);
    ASSERT_TRUE(back.readDocument(document, nullptr));
    // With the option gone, the number of stored points decides: eight of them select
    // EightVertices, although this object was built with four corners.
    EXPECT_EQ(back.GeoreferenceOptions, ZRasterMapData::EightVertices);
    EXPECT_EQ(back.polygons.points.size(), 8);
}

TEST(ZRasterMapDataTest, MissingAttributesClearTheCornersAndKeepTheFlags)
{
    ZRasterMapData back(nullptr, kCorners);
    back.ShowPolygon = 0;
    back.polygonColor = Qt::red;
    // A document without these attributes does not leave the object as it was: the points are
    // emptied and the colour returns to white, while ShowPolygon keeps the 0 set before reading.
    const QByteArray document = "<?xml version=\"1.0\"?><ObjectData><Details/></ObjectData>";
    ASSERT_TRUE(back.readDocument(document, nullptr));
    EXPECT_TRUE(back.polygons.points.isEmpty());
    EXPECT_EQ(back.polygonColor, QColor(Qt::white));
    EXPECT_EQ(back.ShowPolygon, 0);

    QString error;
    // Malformed XML makes the read return false, with a message that begins with the method's
    // name.
    EXPECT_FALSE(back.readDocument("<ObjectData><Details", &error));
    EXPECT_TRUE(error.startsWith("ZRasterMapData::readXML: ")) << error.toStdString();
}

TEST(ZRasterMapDataTest, EightVerticesTakeNewCornersWithTheirEdgeMidpoints)
{
    ZRasterMapData data(nullptr, kCorners);
    data.GeoreferenceOptions = ZRasterMapData::EightVertices;
    data.ApplyGeoreferenceOptions();
    EXPECT_EQ(data.corners(), kCorners);
    // New corners replace all eight points, so no old midpoint survives: (1, 1) and (1, 3) give
    // (1, 2), and the closing edge from (5, 1) gives (3, 1).
    data.setCorners({{1, 1}, {1, 3}, {5, 3}, {5, 1}});
    EXPECT_EQ(data.polygons.points,
              (QList<ZPoint2D>{{1, 1}, {1, 2}, {1, 3}, {3, 3}, {5, 3}, {5, 2}, {5, 1}, {3, 1}}));
}

// A stored picture is decoded only when the size its header declares fits a stored picture: a
// few megabytes of PNG may declare gigabytes of pixels.
TEST(ZRasterMapDataTest, AStoredPictureLargerThanAnyStoredOneIsNotDecoded)
{
    const qint64 kMiB = 1 << 20;
    const struct {
        const char* what;
        QByteArray png;
        bool decoded;
    } cases[] = {
        {"a picture of 4 × 3 pixels", QByteArray(), true},
        {"a whole picture just over the stored pictures' size (8200 × 8200)", testsupport::pngDeclaring(8200, 8200, true),
         false},
        {"a small PNG declaring 40000 × 40000 pixels", testsupport::pngDeclaring(40000, 40000), false},
    };
    for (const auto& c : cases) {
        ZRasterMapData data(nullptr, kCorners);
        data.image = checkerPicture();
        QByteArray document = data.composeXML();
        // An empty entry leaves the checker picture in place. That control case shows that an
        // ordinary picture is still decoded, so a reader that refused everything would fail.
        if (!c.png.isEmpty()) {
            const QByteArray stored = toBase64Value(data.image).toLatin1();
            // If the stored text were not found, the replacement would do nothing and the small
            // picture would be tested instead.
            ASSERT_TRUE(document.contains(stored));
            // The explicit length of 4 is needed because the literal starts with zero bytes, at
            // which a plain C string would end.
            document.replace(stored, (QByteArray("\0\0\0\1", 4) + c.png).toBase64());
        }
        // Read in a child of 1 GiB of room, which could decode the picture just over the cap.
        const testsupport::CappedRun run = testsupport::runWithMemoryCap(1024 * kMiB, 60, [&] {
            // Objects made in the child do not reach this process, so the picture's size travels
            // back as text. A picture that was not decoded is null and reads "0x0".
            ZRasterMapData back;
            back.readDocument(document, nullptr);
            return QByteArray::number(back.image.width()) + "x" + QByteArray::number(back.image.height());
        });
        ASSERT_TRUE(run.ended) << c.what;
        EXPECT_EQ(run.output, c.decoded ? "4x3" : "0x0") << c.what;
        // The cap alone would not expose the middle case: 8200 × 8200 pixels at four bytes each
        // are about 257 MiB, which fits into 1 GiB. The growth limit of 200 MiB does expose it.
        EXPECT_LT(run.peakGrowthBytes, 200 * kMiB) << c.what;
    }
}

TEST(ZRasterMapDataTest, APicturesDeclaredSizeIsReadWithoutDecodingIt)
{
    EXPECT_EQ(BoundedPicture::declaredSize(testsupport::pngDeclaring(40000, 30000)), QSize(40000, 30000));
    // The second argument is a number of pixels, and the limit itself is allowed: 300 × 200 =
    // 60000 passes at 60000 and is refused at 59999.
    EXPECT_TRUE(BoundedPicture::fromBytes(testsupport::pngDeclaring(300, 200, true), 300 * 200).size() == QSize(300, 200));
    EXPECT_TRUE(BoundedPicture::fromBytes(testsupport::pngDeclaring(300, 200, true), 300 * 200 - 1).isNull());
    EXPECT_TRUE(BoundedPicture::fromBytes("not a picture", 1000).isNull());
}

// A picture the person picks has its size read from its header before it is decoded: one its
// reader decodes at a smaller size (a JPEG) is decoded at the size kept, any other is decoded
// whole only within the pixels of a stored picture, and past them refused by name, whatever
// memory decoding it would have found.
TEST(ZRasterMapDataTest, APickedPictureIsDecodedOnlyWithinItsDeclaredSize)
{
    const qint64 kMiB = 1 << 20;
    QTemporaryDir folder;
    {
        // At four bytes a pixel this picture takes about 309 MiB. The enclosing block frees it
        // before the children are started.
        QImage photo(9000, 9000, QImage::Format_RGB32);  // 81 million pixels
        photo.fill(QColor(90, 120, 60));
        ASSERT_TRUE(photo.save(folder.filePath("photo.jpg"), "JPEG", 80));
    }
    // A failure comes in two kinds: a picture with too many pixels gives a refusal text, while a
    // file that is no picture fails with an empty one. The JPEG has as many pixels as whole.png
    // but is kept, at the reduced size.
    const struct {
        const char* file;
        QByteArray bytes;    // empty: the file made above
        QSize kept;          // invalid: refused
        QString refusal;
    } cases[] = {
        {"small.png", testsupport::pngDeclaring(300, 200, true), {300, 200}, {}},
        {"whole.png", testsupport::pngDeclaring(9000, 9000, true), {},
         "The picture \"whole.png\" has 9000 × 9000 pixels, more than the 67 million a picture may have."},
        {"bomb.png", testsupport::pngDeclaring(40000, 40000), {},
         "The picture \"bomb.png\" has 40000 × 40000 pixels, more than the 67 million a picture may have."},
        {"photo.jpg", {}, RasterMapPlacement::limitedSize({9000, 9000}, 3), {}},
        {"notes.png", "not a picture", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = folder.filePath(c.file);
        if (!c.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        // In a child of 1 GiB of room, which could decode every one of them whole.
        const testsupport::CappedRun run = testsupport::runWithMemoryCap(1024 * kMiB, 60, [&] {
            ZRasterMapData map(nullptr, kCorners);
            QString refusal;
            const bool loaded = map.loadPicture(path, 3, false, &refusal);
            return QByteArray::number(loaded) + ' ' + QByteArray::number(map.image.width()) + 'x' +
                   QByteArray::number(map.image.height()) + '\n' + refusal.toUtf8();
        });
        ASSERT_TRUE(run.ended) << "status " << run.status;
        EXPECT_LT(run.peakGrowthBytes, 200 * kMiB);
        // An invalid QSize has sides of -1, whereas a null image reports 0, hence the substitution
        // for refused files.
        const QByteArray expected = QByteArray::number(c.kept.isValid()) + ' ' +
                                    QByteArray::number(c.kept.isValid() ? c.kept.width() : 0) + 'x' +
                                    QByteArray::number(c.kept.isValid() ? c.kept.height() : 0) + '\n' +
                                    c.refusal.toUtf8();
        EXPECT_EQ(run.output, expected);
    }
}

// The pictures of a project together may take BoundedPicture::kMostStoredPixelsInAll: a picture
// that would take them past it is refused before it is decoded, naming the sums; one that just
// fits is kept.
TEST(ZRasterMapDataTest, APicturePastWhatTheProjectsPicturesMayTakeIsRefused)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("site.png");
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path, "PNG"));
    // With this much held, the 60000 pixels of the file reach the total exactly, which is still
    // allowed; one more pixel held and it is refused.
    const qint64 room = BoundedPicture::kMostStoredPixelsInAll - 300 * 200;
    const struct {
        qint64 held;
        bool kept;
    } cases[] = {{0, true}, {room, true}, {room + 1, false}, {BoundedPicture::kMostStoredPixelsInAll, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        ZRasterMapData map(nullptr, kCorners);
        QString refusal;
        EXPECT_EQ(map.loadPicture(path, 3, false, &refusal, c.held), c.kept);
        EXPECT_EQ(map.image.isNull(), !c.kept);
        // The helper returns an empty text when the sum fits, so this one comparison covers kept
        // and refused pictures. On refusal the map must also hold no picture and count no pixels.
        EXPECT_EQ(refusal, BoundedPicture::refusalBeyondTheSum(path, QSize(300, 200), c.held));
        EXPECT_EQ(refusal.isEmpty(), c.kept) << refusal.toStdString();
        EXPECT_EQ(map.keptPicturePixels(), c.kept ? 300 * 200 : 0);
    }
    // Sizes are worked out at four bytes a pixel: 30,000,000 pixels are 114.4 MiB, the eight held
    // ones 915.5 MiB and all nine 1030.0 MiB. The message names the file without its folder.
    EXPECT_EQ(BoundedPicture::refusalBeyondTheSum("/x/nine.tif", QSize(6000, 5000), 8LL * 30000000).toStdString(),
              "The picture \"nine.tif\" (6000 × 5000 pixels, 114.4 MiB decoded) is not added: with the project's other "
              "pictures (915.5 MiB) it would take 1030.0 MiB, more than the 1024.0 MiB a project's pictures may take, "
              "and the project would not open again.");
}
