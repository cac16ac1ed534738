/*
 * Checks how a raster picture gets its place on the map: from a world file beside it, from a
 * projection file that carries its corners into the map's system, and through size limits for
 * storing and dragging. Corners run lower-left, upper-left, upper-right, lower-right throughout.
 * The tests write small files into a temporary directory and compare the results with numbers
 * worked out by hand, except for the projection, where an external program supplies them. That
 * test also sets the global map reference, which has to be in place before corners are projected.
 */
#include "core/app/AppGlobals.h"
#include "core/maps/RasterMapPlacement.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

class RasterMapPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeText(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir dir;
};

namespace {

void expectCorners(const QList<ZPoint2D>& actual, const QList<ZPoint2D>& expected)
{
    // This stops only the helper, not the calling test, and keeps the loop from reading past a
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x) << "corner " << i;
        EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y) << "corner " << i;
    }
}

}  // namespace

TEST_F(RasterMapPlacementTest, WorldFileNameFollowsTheSuffixInAnyCase)
{
    // Only the last suffix is replaced, so "b.c.tiff" keeps its inner dot. A suffix without a
    // known world file, such as gif, is dropped and nothing takes its place.
    const struct {
        const char* picture;
        const char* world;
    } cases[] = {
        {"/maps/a.png", "/maps/a.pgw"},  {"/maps/a.JPG", "/maps/a.jgw"}, {"/maps/a.bmp", "/maps/a.bpw"},
        {"/maps/scan.TIF", "/maps/scan.tfw"}, {"/maps/b.c.tiff", "/maps/b.c.tfw"}, {"/maps/a.gif", "/maps/a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RasterMapPlacement::worldFileName(c.picture), c.world) << c.picture;
    EXPECT_EQ(RasterMapPlacement::projectionFileName("/maps/scan.TIF"), "/maps/scan.prj");
}

TEST_F(RasterMapPlacementTest, WorldFileGivesThePixelEdgesNotTheCentres)
{
    // Pixels are 2 units wide and high, and the last two lines give the centre of the upper-left
    // one. Half a pixel outwards makes left 101 - 1 = 100 and top 199 + 1 = 200; 100 pixels reach
    // 300 on the right and 50 pixels reach 100 at the bottom.
    writeText("site.pgw", "2.0\n0\n0\n-2.0\n101.0\n199.0\n");
    QList<ZPoint2D> corners;
    ASSERT_TRUE(RasterMapPlacement::cornersFromWorldFile(path("site.pgw"), QSize(100, 50), corners));
    expectCorners(corners, {{100, 100}, {100, 200}, {300, 200}, {300, 100}});
}

TEST_F(RasterMapPlacementTest, WorldFileTakesTheFirstTokenAndZeroForEmptyLines)
{
    // Commas and tabs separate tokens; a line without a number and missing lines count as 0.
    writeText("site.tfw", "1.5, trailing words\n\t7\n\n-0.5\t9\n10,20\n");
    QList<ZPoint2D> corners;
    // The six values read are 1.5, 7, 0, -0.5, 10 and, for the missing last line, 0. The 7 is a
    // rotation term and leaves the corners unturned. The picture is 10 * 1.5 = 15 wide and 4 * 0.5
    // = 2 high.
    ASSERT_TRUE(RasterMapPlacement::cornersFromWorldFile(path("site.tfw"), QSize(10, 4), corners));
    // left = 10 - 0.75, top = 0 + 0.25
    expectCorners(corners, {{9.25, 0.25 - 2}, {9.25, 0.25}, {9.25 + 15, 0.25}, {9.25 + 15, 0.25 - 2}});
    EXPECT_FALSE(RasterMapPlacement::cornersFromWorldFile(path("missing.tfw"), QSize(10, 4), corners));
}

TEST_F(RasterMapPlacementTest, StoredSizeKeepsAtMostTheLimitByScalingEachSideByTheRootOfTheRatio)
{
    const struct {
        QSize in;
        // The limit counts millions of pixels. For 2000 x 2000 and 3 the ratio is 3/4 with root
        // 0.866, giving 1732 per side; 4000 x 3000 has ratio 1/4 and is halved. Exactly 3 million
        // pixels stay as they are.
        int limit;
        QSize out;
    } cases[] = {
        {{2000, 2000}, 3, {1732, 1732}},
        {{1000, 3000}, 3, {1000, 3000}},
        {{4000, 3000}, 3, {2000, 1500}},
        {{8000, 6000}, 3, {2000, 1500}},
        {{3000, 1000}, 1, {1732, 577}},
    };
    for (const auto& c : cases) {
        const QSize out = RasterMapPlacement::limitedSize(c.in, c.limit);
        EXPECT_EQ(out, c.out) << c.in.width() << "x" << c.in.height();
        EXPECT_LE(double(out.width()) * out.height(), c.limit * 1e6);
    }
}

TEST_F(RasterMapPlacementTest, DraggedPictureIsReducedOnlyAboveAQuarterMillionPixels)
{
    EXPECT_EQ(RasterMapPlacement::draggingSize(QSize(500, 500)), QSize(500, 500));
    // The area counts and not the longer side: 250000 x 1 is just at the limit, and one more pixel
    // brings a reduction.
    EXPECT_EQ(RasterMapPlacement::draggingSize(QSize(250000, 1)), QSize(250000, 1));
    const QSize reduced = RasterMapPlacement::draggingSize(QSize(250001, 1));
    EXPECT_LT(reduced.width(), 250001);
    EXPECT_EQ(RasterMapPlacement::draggingSize(QSize(1000, 1000)), QSize(500, 500));

    QImage big(1000, 500, QImage::Format_ARGB32);
    big.fill(Qt::red);
    const QImage small = RasterMapPlacement::reducedForDragging(big);
    // Half a million pixels are twice the limit, so each side shrinks by 0.7071 to 707.1 and
    // 353.55. Both are cut off, not rounded, or the height would be 354.
    EXPECT_EQ(small.size(), QSize(707, 353));
    EXPECT_EQ(small.pixelColor(10, 10), QColor(Qt::red));
}

// A skewed picture is fine as long as left stays left of right and bottom stays below top. Four
// equal points or four points on a line pass no such crossing but enclose nothing, so they need a
// check of their own.
TEST_F(RasterMapPlacementTest, CornersMustNotCrossAndMustEncloseAnArea)
{
    const QList<ZPoint2D> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const struct {
        QList<ZPoint2D> corners;
        bool valid;
        const char* what;
    } cases[] = {
        {square, true, "axis-aligned"},
        {{{0, 0}, {2, 10}, {12, 11}, {10, 1}}, true, "skewed"},
        {{{0, 0}, {0, 10}, {10, 10}, {-5, 0}}, false, "lower-right left of the left edge"},
        {{{0, 0}, {0, 10}, {10, -3}, {10, 0}}, false, "upper-right below the bottom edge"},
        {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, false, "all at the origin"},
        {{{0, 0}, {0, 5}, {0, 10}, {0, 20}}, false, "on one line"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RasterMapPlacement::cornersAreValid(c.corners), c.valid) << c.what;
}

TEST_F(RasterMapPlacementTest, ProjectionFileCarriesUtmCornersWhereCs2csPutsThem)
{
    mapSpatialReferenceValid = mapSpatialReference().SetFromUserInput("ESRI:54004") == OGRERR_NONE;
    // Keeps x before y. Otherwise the library may follow the axis order of the definition and swap
    // the two values.
    mapSpatialReference().SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    ASSERT_TRUE(mapSpatialReferenceValid);
    OGRSpatialReference utm;
    ASSERT_EQ(utm.importFromEPSG(32610), OGRERR_NONE);
    // Rewrites the definition in the dialect that .prj files use, so the test reads what such a
    // file would hold.
    ASSERT_EQ(utm.morphToESRI(), OGRERR_NONE);
    char* wkt = nullptr;
    ASSERT_EQ(utm.exportToWkt(&wkt), OGRERR_NONE);
    writeText("air.prj", QByteArray(wkt));
    // The text was allocated by the library and has to be released with its own function; the byte
    // array passed above holds a copy.
    CPLFree(wkt);

    QProcess cs2cs;
    cs2cs.start("cs2cs", {"-f", "%.6f", "EPSG:32610", "ESRI:54004"});
    // Starting is asynchronous, so a missing program shows only here.
    ASSERT_TRUE(cs2cs.waitForStarted()) << "cs2cs (proj-bin) is needed";
    cs2cs.write("500000 4000000\n612345.5 4123456.25\n");
    // The end of input makes the program finish. Left open, it would go on waiting for more points
    // and the wait below would time out.
    cs2cs.closeWriteChannel();
    ASSERT_TRUE(cs2cs.waitForFinished());
    const QStringList lines = QString::fromLatin1(cs2cs.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The loop below indexes both lines.
    ASSERT_EQ(lines.size(), 2);

    QList<ZPoint2D> corners{{500000, 4000000}, {612345.5, 4123456.25}};
    ASSERT_TRUE(RasterMapPlacement::projectCorners(path("air.prj"), corners));
    for (int i = 0; i < 2; ++i) {
        // The program separates its columns by tabs and blanks and adds a height as the third,
        // which is not compared.
        const QStringList expected = lines[i].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        EXPECT_NEAR(corners[i].x, expected[0].toDouble(), 1e-3);
        EXPECT_NEAR(corners[i].y, expected[1].toDouble(), 1e-3);
    }

    writeText("broken.prj", "not a projection");
    // A failed projection must leave the caller's corners as they were, so that the picture can
    // still be placed without it.
    QList<ZPoint2D> kept{{1, 2}};
    EXPECT_FALSE(RasterMapPlacement::projectCorners(path("broken.prj"), kept));
    EXPECT_EQ(kept[0].x, 1);
    EXPECT_FALSE(RasterMapPlacement::projectCorners(path("missing.prj"), kept));
}
