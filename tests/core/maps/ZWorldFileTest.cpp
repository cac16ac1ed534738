/*
 * Checks the six numbers that place an exported picture on the map, for plain, magnified and
 * rotated views, and the text and file names they are written under. The view helper supplies the
 * display-to-map function from which fromView derives the numbers. The expected positions are then
 * worked out apart from it, by hand or through that same function.
 */
#include "core/maps/ZWorldFile.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>

namespace {

// A view whose display pixels map to map coordinates through a similarity transform:
// `metresPerPixel`, rotated by `degrees`, display origin at (x0, y0).
ZWorldFile::DisplayToMap view(double metresPerPixel, double degrees, double x0, double y0)
{
    // QTransform applies the last call first, so a point is scaled, then rotated, then moved. In
    // another order the origin would not land at (x0, y0).
    QTransform t;
    t.translate(x0, y0);
    t.rotate(degrees);
    t.scale(metresPerPixel, metresPerPixel);
    return [t](double x, double y) { return t.map(QPointF(x, y)); };
}

TEST(ZWorldFile, UnrotatedViewGivesPixelSizesAndTopLeftCentre)
{
    struct Case {
        int magnification;
    } cases[] = {{1}, {2}, {3}};
    for (const Case& c : cases) {
        const int m = c.magnification;
        const ZWorldFile w = ZWorldFile::fromView(1000, 800, 1000 * m, 800 * m, view(2.0, 0, 5000, 7000));
        const QStringList lines = w.lines();
        ASSERT_EQ(lines.size(), 6);
        EXPECT_DOUBLE_EQ(lines[0].toDouble(), 2.0 / m);
        EXPECT_EQ(lines[1], "0");
        EXPECT_EQ(lines[2], "0");
        // Picture rows run down while map y runs up, so the row step is negative.
        EXPECT_TRUE(lines[3].startsWith("-"));
        EXPECT_DOUBLE_EQ(lines[3].toDouble(), -2.0 / m);
        // The position is the centre of the top left pixel, half a pixel in from the corner (5000,
        // 7000 + 800 × 2). For m = 2 a pixel measures 1, giving 5000.5 and 8599.5.
        EXPECT_DOUBLE_EQ(lines[4].toDouble(), 5000 + 1.0 / m);
        EXPECT_DOUBLE_EQ(lines[5].toDouble(), 7000 + 1600 - 1.0 / m);
    }
}

TEST(ZWorldFile, RotatedViewPutsEveryPixelWhereTheMapIs)
{
    const auto displayToMap = view(1.5, 30, 400000, 5000000);
    const ZWorldFile w = ZWorldFile::fromView(640, 480, 1280, 960, displayToMap);
    EXPECT_NE(w.rotationX(), 0.0);
    EXPECT_NE(w.rotationY(), 0.0);
    // Picture pixel (col,row), magnification 2, sits at display (col/2, 480 - row/2) for its centre.
    for (auto [col, row] : {std::pair{0, 0}, {1279, 0}, {0, 959}, {1279, 959}, {640, 300}}) {
        // Display y counts from the bottom, hence the subtraction from 480. Pixel (0, 0) has its
        // centre at (0.25, 479.75).
        const QPointF expected = displayToMap((col + 0.5) / 2, 480 - (row + 0.5) / 2);
        const QPointF placed = w.pixelCentre(col, row);
        EXPECT_NEAR(placed.x(), expected.x(), 1e-6) << col << "," << row;
        EXPECT_NEAR(placed.y(), expected.y(), 1e-6) << col << "," << row;
    }
    // The written text carries the same numbers.
    const QStringList lines = w.lines();
    // The y rotation is written before the x rotation; swapping the two lines would shear the
    // picture.
    EXPECT_NEAR(lines[1].toDouble(), w.rotationY(), 1e-9);
    EXPECT_NEAR(lines[2].toDouble(), w.rotationX(), 1e-9);
}

TEST(ZWorldFile, FormatsCompanionNamesAndFileText)
{
    struct Case {
        QString filter, format, suffix;
    } cases[] = {{"PNG Files (*.png)", "PNG", ".pgw"},
                 {"JPEG Files (*.jpg)", "JPEG", ".jgw"},
                 {"TIFF Files (*.tif)", "TIFF", ".tfw"},
                 {"", "TIFF", ".tfw"}};
    for (const Case& c : cases) {
        // An empty filter falls back to TIFF.
        const auto f = ZWorldFile::formatForFilter(c.filter);
        EXPECT_EQ(f.format, c.format);
        EXPECT_EQ(f.worldFileSuffix, c.suffix);
        EXPECT_EQ(f.quality, 95);
    }
    // The name is cut at its first dot, so ".v2" goes as well.
    EXPECT_EQ(ZWorldFile::companionPath("/maps/site.v2.png", ".pgw"), "/maps/site.pgw");

    QTemporaryDir dir;
    const QString path = dir.path() + "/a.pgw";
    ASSERT_TRUE(ZWorldFile(0.5, 0, 0, -0.25, 1234567.125, 0.000012345).write(path));
    // Lines end in CR LF, the last one included. Whole numbers have no decimal point, and small
    // ones use an exponent of two digits.
    EXPECT_EQ(testsupport::readWholeFile(path), "0.5\r\n0\r\n0\r\n-0.25\r\n1234567.125\r\n1.2345E-05\r\n");
}

}  // namespace
