/*
 * Checks how plan vectors become arrow glyphs: a scale is taken from a list of vectors, from
 * thresholds or from both, and each glyph is then made against that scale and measured from tail
 * to head. Even type numbers are checked for lengths proportional to magnitude, odd ones for
 * lengths that follow the decimal logarithm. The last test covers the threshold and stride filters
 * and the captions.
 */
#include "core/results/FlowVectorGlyphs.h"

#include <QList>

#include <cmath>

#include <gtest/gtest.h>

namespace {

FlowVector planVector(double vx, double vy)
{
    FlowVector v;
    v.vx = vx;
    v.vy = vy;
    v.vm = std::hypot(vx, vy);
    return v;
}

// Handed to flowGlyphScale as its measure of length, so the scale sees vx and vy alone.
double planLength(const FlowVector& v)
{
    return std::hypot(v.vx, v.vy);
}

double glyphLength(const FlowGlyph& g)
{
    return std::hypot(g.head[0] - g.tail[0], g.head[1] - g.tail[1]);
}

TEST(FlowVectorGlyphTest, LinearTypesScaleByTheLargestLength)
{
    const QList<FlowVector> vectors{planVector(3, 4), planVector(1, 0)};
    // With both thresholds at 0 the longest vector sets nmax: hypot(3, 4) = 5. At size 10 the
    // arrow for (3, 4) has components 6 and 8, the numbers in the barb checks below; (1, 0) gets
    // 10 x 1 / 5 = 2.
    const FlowGlyphScale scale = flowGlyphScale(vectors, planLength, true, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(scale.nmax, 5.0);
    FlowGlyph g;
    ASSERT_TRUE(flowGlyph(3, 4, 100, 200, 0, 10.0, scale, g));
    EXPECT_DOUBLE_EQ(glyphLength(g), 10.0);
    // Centred on the position, a third of its length for the head, a sixth on each side.
    EXPECT_DOUBLE_EQ((g.head[0] + g.tail[0]) / 2, 100.0);
    EXPECT_DOUBLE_EQ((g.head[1] + g.tail[1]) / 2, 200.0);
    EXPECT_DOUBLE_EQ(g.barb1[0], g.head[0] - 6.0 / 3 - 8.0 / 6);
    EXPECT_DOUBLE_EQ(g.barb1[1], g.head[1] - 8.0 / 3 + 6.0 / 6);
    EXPECT_DOUBLE_EQ(g.barb2[0], g.head[0] - 6.0 / 3 + 8.0 / 6);
    ASSERT_TRUE(flowGlyph(1, 0, 0, 0, 2, 10.0, scale, g));
    EXPECT_DOUBLE_EQ(glyphLength(g), 2.0);
    EXPECT_FALSE(flowGlyph(0, 0, 0, 0, 4, 10.0, scale, g)) << "no length, nothing drawn";
}

TEST(FlowVectorGlyphTest, LogarithmicTypesSpanTheRangeAndEqualBoundsDrawFullSize)
{
    const QList<FlowVector> vectors{planVector(0.01, 0), planVector(1, 0), planVector(100, 0), planVector(0, 0)};
    // The zero vector has no logarithm and stays out of the range, which runs from log10(0.01) to
    // log10(100). Magnitude 1 lies halfway: (0 + 2) / 4 x 8 = 4.
    const FlowGlyphScale scale = flowGlyphScale(vectors, planLength, true, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(scale.lmin, -2.0);
    EXPECT_DOUBLE_EQ(scale.lmax, 2.0);
    FlowGlyph g;
    EXPECT_FALSE(flowGlyph(0.01, 0, 0, 0, 1, 8.0, scale, g)) << "the smallest magnitude gets length 0";
    ASSERT_TRUE(flowGlyph(1, 0, 0, 0, 3, 8.0, scale, g));
    EXPECT_DOUBLE_EQ(glyphLength(g), 4.0);
    ASSERT_TRUE(flowGlyph(100, 0, 0, 0, 5, 8.0, scale, g));
    EXPECT_DOUBLE_EQ(glyphLength(g), 8.0);

    // A lower threshold below the smallest magnitude lets it show.
    const FlowGlyphScale below = flowGlyphScale(vectors, planLength, true, 0.001, 0.0);
    // The lower bound is now log10(0.001) = -3, so 0.01 gets (-2 + 3) / 5 of the size.
    ASSERT_TRUE(flowGlyph(0.01, 0, 0, 0, 1, 8.0, below, g));
    EXPECT_NEAR(glyphLength(g), 8.0 / 5.0, 1e-12);

    // One magnitude only, or equal thresholds: every arrow at the full size.
    const FlowGlyphScale single = flowGlyphScale({planVector(2, 0), planVector(0, 2)}, planLength, true, 0.0, 0.0);
    ASSERT_TRUE(flowGlyph(0, 2, 0, 0, 1, 8.0, single, g));
    EXPECT_DOUBLE_EQ(glyphLength(g), 8.0);
    const FlowGlyphScale equal = flowGlyphScale(vectors, planLength, false, 3.0, 3.0);
    ASSERT_TRUE(flowGlyph(3, 0, 0, 0, 1, 8.0, equal, g));
    EXPECT_DOUBLE_EQ(glyphLength(g), 8.0);
    // Nothing scanned and no threshold: no scale, nothing drawn.
    EXPECT_FALSE(flowGlyph(3, 0, 0, 0, 1, 8.0, flowGlyphScale(vectors, planLength, false, 0.0, 0.0), g));
}

TEST(FlowVectorGlyphTest, ThresholdsAtZeroOrBelowAreOffAndStridesStartAtTheStart)
{
    struct Case {
        double magnitude, lower, upper;
        bool shown;
    };
    // Both bounds are inclusive, as 4 in 1..4 shows, and switching one off leaves the other in
    // force.
    for (const Case& c : {Case{5, 0, 0, true}, Case{5, -1, -1, true}, Case{5, 1, 4, false}, Case{0.5, 1, 0, false},
                          Case{0.5, 0, 1, true}, Case{4, 1, 4, true}}) {
        EXPECT_EQ(isWithinFlowThresholds(c.magnitude, c.lower, c.upper), c.shown)
            << c.magnitude << " in " << c.lower << ".." << c.upper;
    }
    QList<int> drawn;
    for (int column = 0; column < 12; ++column)
        if (isOnFlowStride(column, 1, 10, 3))
            drawn << column;
    EXPECT_EQ(drawn, (QList<int>{1, 4, 7, 10}));
    // A stride of 0 still accepts the start itself.
    EXPECT_TRUE(isOnFlowStride(4, 4, 4, 0));
    EXPECT_EQ(flowVectorTypeLabel(3), "Darcy Velocity [L/T]");
    EXPECT_EQ(flowVectorTypeLabel(6), "");
}

}  // namespace
