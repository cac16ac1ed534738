/*
 * Runs the line simplification on short lines and compares the marks it sets, 1 for a point to
 * keep and 0 for one to drop.
 */
#include "core/geometry/Douglas_Peucker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> kept(const std::vector<double>& x, const std::vector<double>& y, double tolerance)
{
    // Starts at 0, so a 1 can only come from simplify.
    std::vector<int> keep(x.size(), 0);
    Douglas_Peucker().simplify(x.data(), y.data(), int(x.size()), keep.data(), tolerance);
    return keep;
}

}  // namespace

TEST(DouglasPeucker, MarksPointsToKeep)
{
    struct Case
    {
        const char* what;
        std::vector<double> x, y;
        double tolerance;
        std::vector<int> keep;
    };
    // A point must lie farther off than the tolerance to stay. In the ties row points 1 and 2 are
    // both 1 away; the split at 1 leaves point 2 about 0.45 from the new line, under 0.5, so it
    // goes.
    const Case cases[] = {
        {"collinear, tolerance 0", {0, 1, 2}, {0, 1, 2}, 0, {1, 0, 1}},
        {"zig-zag peaks at the tolerance", {0, 1, 2, 3, 4}, {0, 0.5, -0.5, 0.5, 0}, 0.5, {1, 0, 0, 0, 1}},
        {"zig-zag above the tolerance", {0, 1, 2, 3, 4}, {0, 0.5, -0.5, 0.5, 0}, 0.4, {1, 1, 1, 1, 1}},
        {"ties split at the smallest index", {0, 1, 2, 3}, {0, 1, 1, 0}, 0.5, {1, 1, 0, 1}},
        {"point before the start measured to the start", {0, -3, 10}, {0, 0.1, 0}, 2, {1, 1, 1}},
        {"closed ring splits at the farthest point", {0, 4, 5, 4, 0}, {0, 1, 0, -1, 0}, 2, {1, 0, 1, 0, 1}},
        {"negative tolerance counts as 0", {0, 1, 2}, {0, 0, 0}, -1, {1, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kept(c.x, c.y, c.tolerance), c.keep) << c.what;
}

TEST(DouglasPeucker, TooFewPointsLeavesMarksUntouched)
{
    // Stays 0 although end points are otherwise kept.
    std::vector<int> keep{0};
    const double x = 1, y = 2;
    Douglas_Peucker().simplify(&x, &y, 1, keep.data(), 1);
    EXPECT_EQ(keep[0], 0);
}
