/*
 * Checks the table of colour ramps and the two pictures drawn from colour lists. A ramp picture
 * blends between neighbouring stops over segments of whole pixels; a stripe picture gives each
 * colour a block of fixed width. Both leave the top row white, so colours are sampled from row 1
 * down.
 */
#include "core/display/ColorRamps.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include <cstdlib>
#include <memory>

namespace {

// Compares red, green and blue only, allowing for rounding in the blended channels; alpha is
// ignored.
bool withinOneUnit(QRgb actual, const QColor& expected)
{
    return std::abs(qRed(actual) - expected.red()) <= 1 && std::abs(qGreen(actual) - expected.green()) <= 1 &&
           std::abs(qBlue(actual) - expected.blue()) <= 1;
}

}  // namespace

TEST(ColorRamps, TableHasSixtySixRampsAndFallsBackToWhiteOrange)
{
    EXPECT_EQ(colorRampCount(), 66);
    const QList<QColor> fallback = {QColor("#ffffff"), QColor("#ffad00")};
    // 64 lies within the count of 66 and still gives the fallback; the other three lie outside the
    // table.
    for (int ramp : {64, 66, -1, 1000})
        EXPECT_EQ(getColorRamp(ramp), fallback) << "ramp " << ramp;
    EXPECT_EQ(getColorRamp(62), getColorRamp(63));
    const QList<QColor> ramp55 = getColorRamp(55);
    ASSERT_EQ(ramp55.size(), 8);
    EXPECT_EQ(ramp55[0], ramp55[1]);
    EXPECT_EQ(ramp55.last(), QColor("#cd3333"));
    EXPECT_EQ(getColorRamp(46).size(), 7);
}

TEST(ColorRamps, MostOddRampsAreTheEvenOnesReversed)
{
    // Pairs 12/13, 54/55 and 62/63 are the known exceptions of the table.
    for (int even = 0; even < 62; even += 2) {
        if (even == 12 || even == 54)
            continue;
        QList<QColor> reversed = getColorRamp(even);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(getColorRamp(even + 1), reversed) << "ramp " << even;
    }
    QList<QColor> ramp12 = getColorRamp(12);
    std::reverse(ramp12.begin(), ramp12.end());
    // Makes sure that the skipped pair 12/13 really differs from a plain reversal.
    EXPECT_NE(getColorRamp(13), ramp12);
}

TEST(ColorRamps, RampZeroRunsLinearlyAcrossTheWidth)
{
    // A width of 101 puts 100 steps between the first and the last column, so column 50 is exactly
    // half way.
    const QImage image = createColorRampImage(101, 15, getColorRamp(0));
    ASSERT_EQ(image.size(), QSize(101, 15));
    EXPECT_EQ(image.pixel(0, 5), QColor("#ffff7f").rgb());
    EXPECT_TRUE(withinOneUnit(image.pixel(100, 5), QColor("#960000")));
    // Half way: red 255 -> 150, green 255 -> 0, blue 127 -> 0, in 100 steps.
    EXPECT_TRUE(withinOneUnit(image.pixel(50, 7), QColor(202, 127, 63)));
    EXPECT_EQ(image.pixel(40, 0), qRgb(255, 255, 255)) << "row 0 stays white";
    EXPECT_EQ(image.pixel(40, 14), image.pixel(40, 1));
}

TEST(ColorRamps, SegmentsUseWholePixelsAndLeaveTheRestWhite)
{
    // Seven stops make six segments. 100 / 6 gives 16 whole pixels each, so 96 columns are
    // coloured and the last four stay white.
    const QImage image = createColorRampImage(100, 10, getColorRamp(46));
    const QList<QColor> stops = getColorRamp(46);
    for (int segment = 0; segment < 6; ++segment)
        EXPECT_EQ(image.pixel(segment * 16, 3), stops[segment].rgb()) << "segment " << segment;
    for (int x = 96; x < 100; ++x)
        EXPECT_EQ(image.pixel(x, 3), qRgb(255, 255, 255)) << "column " << x;
    EXPECT_NE(image.pixel(95, 3), qRgb(255, 255, 255));
}

TEST(ColorRamps, DegenerateInputsGiveWhitePictures)
{
    // One stop has no neighbour to blend with, so there is no segment and nothing is drawn.
    const QImage single = createColorRampImage(20, 5, {QColor(Qt::red)});
    EXPECT_EQ(single.pixel(10, 3), qRgb(255, 255, 255));
    // One column per segment: each column shows its segment's first stop.
    const QImage narrow = createColorRampImage(2, 4, getColorRamp(2));
    EXPECT_EQ(narrow.pixel(0, 2), QColor("#fee1e1").rgb());
    EXPECT_EQ(narrow.pixel(1, 2), QColor("#ff0000").rgb());

    const QImage ramp = createColorRampImage(30, 15, getColorRamp(22));
    EXPECT_EQ(ramp.size(), QSize(30, 15));
    EXPECT_EQ(ramp.pixel(0, 8), QColor("#0000ff").rgb());
}

TEST(ColorRamps, StripesAreTwentyPixelsEach)
{
    // Two colours at 20 pixels each give the width of 40, with the change between columns 19 and
    // 20.
    const QImage image = createColorStripeImage({Qt::red, Qt::green}, 6);
    ASSERT_EQ(image.size(), QSize(40, 6));
    EXPECT_EQ(image.pixel(19, 3), QColor(Qt::red).rgb());
    EXPECT_EQ(image.pixel(20, 3), QColor(Qt::green).rgb());
    EXPECT_EQ(image.pixel(25, 0), qRgb(255, 255, 255));
}
