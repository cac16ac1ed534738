// The water-table line and the zeta markers of a cross section.
#include "core/contours/SectionOverlayGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace SectionOverlayGeometry;

// Five edges bound four positions of width 10, so position 1 spans 10 to 20 and has its middle at
// 15.
const QList<double> kEdges{0, 10, 20, 30, 40};
constexpr double kDry = -888, kNoFlow = 999;

TEST(SectionOverlayGeometryTest, WaterTableBreaksAtPositionsWithoutHead)
{
    // Two layers, four positions; position 2 is dry in both, position 0 only in the first.
    const std::vector<float> heads{float(kDry), 5, kDry, 6, /* layer 2 */ 3, 4, kNoFlow, 6};
    // The factor 2.0 scales the heads: position 0 falls through to layer 2 and gives 3 * 2 = 6,
    // position 1 takes 5 * 2 = 10 from layer 1. Position 2 has no head in either layer, so the
    // line ends there and position 3 starts a new one at 6 * 2 = 12.
    const QList<QList<QPointF>> lines = waterTable(kEdges, heads.data(), 2, 4, kDry, kNoFlow, 2.0);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], (QList<QPointF>{{0, 6}, {5, 6}, {15, 10}, {20, 10}}))
        << "the second layer's head where the first is dry; ends at the right edge of position 1";
    EXPECT_EQ(lines[1], (QList<QPointF>{{30, 12}, {40, 12}})) << "a lone wet position: one segment across it";

    const std::vector<float> allDry(8, float(kDry));
    EXPECT_TRUE(waterTable(kEdges, allDry.data(), 2, 4, kDry, kNoFlow, 1.0).isEmpty());
    EXPECT_TRUE(waterTable(kEdges, nullptr, 2, 4, kDry, kNoFlow, 1.0).isEmpty());
}

TEST(SectionOverlayGeometryTest, ZetaMarkersWhereTheInterfaceCrossesACell)
{
    // Only the last argument differs between these two calls. A tenth of it halves the radius from
    // 10 to 5, so the radius is not simply proportional to it.
    EXPECT_DOUBLE_EQ(zetaMarkerRadius(30, 100, 0, 10, 5000), 10.0);
    EXPECT_DOUBLE_EQ(zetaMarkerRadius(30, 100, 0, 10, 500), 5.0);

    // Two layers of one position: tops 0 and -10, bottoms -10 and -20.
    const QList<double> x{5, 5}, tops{0, -10}, bottoms{-10, -20};
    auto rings = [&](const QList<double>& values) { return zetaMarkers(x, values, tops, bottoms, 2, 1, 1.0, 1.0); };
    EXPECT_EQ(rings({-5, -15}).size(), 2);
    EXPECT_EQ(rings({0, -10}).size(), 1) << "equal to a lower cell's top: no marker there; the first layer keeps it";
    EXPECT_EQ(rings({5, -25}).size(), 2) << "above the first top and below the last bottom still marked";
    EXPECT_EQ(rings({-1e20, -1e20}).size(), 0) << "no interface value, no marker";
    EXPECT_EQ(rings({1e30, -15}).size(), 1) << "a node without value gets none either";

    // The second value equals the lower cell's top and gets no marker, which leaves the ring
    // around (5, -5). With radius 1 it starts at y = -4, and its tenth point repeats the first.
    const QList<QList<QPointF>> one = rings({-5, -10});
    ASSERT_EQ(one.size(), 1);
    ASSERT_EQ(one[0].size(), 10);
    EXPECT_EQ(one[0].first(), QPointF(5, -4));
    EXPECT_EQ(one[0].last(), QPointF(5, -4)) << "the ring closes";
}

}  // namespace
