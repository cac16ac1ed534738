#include "core/display/LegendBoxMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Snaps one side to a fixed edge within a tolerance and records every offer.
struct EdgeAt
{
    int side;
    double edge;
    double tolerance = 0.01;
    std::vector<int> offered{};  // starts empty: the cases name the side and edge only

    LegendEdgeSnap query()
    {
        return [this](int s, double& value) {
            offered.push_back(s);
            if (s != side || std::abs(value - edge) >= tolerance)
                return false;
            value = edge;
            return true;
        };
    }
};

const LegendBox kBox{0.2, 0.2, 0.4, 0.3};

void expectBox(const LegendBox& b, double x0, double y0, double x1, double y1)
{
    EXPECT_NEAR(b.x0, x0, 1e-12);
    EXPECT_NEAR(b.y0, y0, 1e-12);
    EXPECT_NEAR(b.x1, x1, 1e-12);
    EXPECT_NEAR(b.y1, y1, 1e-12);
}

}  // namespace

TEST(LegendBoxMotion, MovingBoxSnapsItsLeftEdgeAndKeepsItsWidth)
{
    EdgeAt other{SideLeft, 0.105};
    const LegendBox b = moveLegendBox(kBox, LegendHandle::Inside, true, true, -0.1, 0.05, other.query());
    expectBox(b, 0.105, 0.25, 0.305, 0.35);
    // Far from every edge it simply follows the pointer.
    EdgeAt far{SideLeft, 0.9};
    expectBox(moveLegendBox(kBox, LegendHandle::Inside, true, true, 0.1, -0.1, far.query()), 0.3, 0.1, 0.5, 0.2);
    // Inside but not moving: nothing changes and nothing is offered.
    EdgeAt none{SideLeft, 0.2};
    expectBox(moveLegendBox(kBox, LegendHandle::Inside, false, true, 0.1, 0.1, none.query()), 0.2, 0.2, 0.4, 0.3);
    EXPECT_TRUE(none.offered.empty());
}

TEST(LegendBoxMotion, MovingBoxSnapsItsTopWhenTheBottomDoesNot)
{
    EdgeAt other{SideTop, 0.5};
    const LegendBox b = moveLegendBox(kBox, LegendHandle::Inside, true, false, 0, 0.195, other.query());
    expectBox(b, 0.2, 0.4, 0.4, 0.5);
    EXPECT_EQ(other.offered, (std::vector<int>{SideLeft, SideRight, SideBottom, SideTop}));
}

TEST(LegendBoxMotion, ProportionalCornerResizeKeepsTheAspectRatio)
{
    // Upper-right corner pulled right: the height follows the width.
    const LegendBox b = moveLegendBox(kBox, LegendHandle::UpperRight, false, true, 0.1, 0.01, LegendEdgeSnap());
    expectBox(b, 0.2, 0.2, 0.5, 0.35);
    EXPECT_NEAR((b.x1 - b.x0) / (b.y1 - b.y0), 2, 1e-12);
}

TEST(LegendBoxMotion, SnappedCornerCorrectsTheOtherAxisByTheCornersRatio)
{
    EdgeAt other{SideRight, 0.505};
    const LegendBox b = moveLegendBox(kBox, LegendHandle::UpperRight, false, true, 0.1, 0.01, other.query());
    EXPECT_NEAR(b.x1, 0.505, 1e-12);
    EXPECT_NEAR((b.x1 - b.x0) / (b.y1 - b.y0), 2, 1e-12);
}

TEST(LegendBoxMotion, CornerSnapWithoutMovementLeavesTheBoxAlone)
{
    // The left edge already lies on another legend's edge and the pointer moved only vertically:
    // the correction would divide by a zero movement.
    EdgeAt other{SideLeft, 0.2};
    const LegendBox b = moveLegendBox(kBox, LegendHandle::LowerLeft, false, false, 0, 0.05, other.query());
    expectBox(b, kBox.x0, kBox.y0, kBox.x1, kBox.y1);
    EXPECT_TRUE(std::isfinite(b.y0));
}

TEST(LegendBoxMotion, EdgeResizeSpreadsTheCrossChangeOverBothSides)
{
    // Dragging the right edge out with proportional resize grows the box about its middle height.
    const LegendBox b = moveLegendBox(kBox, LegendHandle::Right, false, true, 0.1, 0, LegendEdgeSnap());
    expectBox(b, 0.2, 0.175, 0.5, 0.325);
    // Without it only the edge moves.
    expectBox(moveLegendBox(kBox, LegendHandle::Bottom, false, false, 0.3, -0.05, LegendEdgeSnap()), 0.2, 0.15, 0.4,
              0.3);
}

TEST(LegendBoxMotion, CollapsedBoxKeepsItsPreviousPlace)
{
    const LegendBox b = moveLegendBox(kBox, LegendHandle::Left, false, false, 0.3, 0, LegendEdgeSnap());
    expectBox(b, kBox.x0, kBox.y0, kBox.x1, kBox.y1);
}
