/*
 * Checks inverse distance interpolation on small point sets whose results can be worked out by
 * hand or bounded. Two tests query the origin with the data laid along the x axis, so a data
 * point's distance is simply the number given for it. The data goes in as raw pointers, so the
 * sample vectors stay alive until interpolate has returned.
 */
#include "core/geometry/inverseDistance.h"

#include "core/interaction/UserInteraction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Samples
{
    std::vector<double> x, y, v;
};

double interpolateAt(const Samples& s, double qx, double qy, double radius, int n)
{
    inverseDistance idw(int(s.x.size()), s.x.data(), s.y.data(), s.v.data());
    // A start value far from any expected result, so an output that interpolate leaves unwritten
    // fails the comparison.
    double out = -12345;
    idw.interpolate(1, &qx, &qy, &out, radius, n);
    return out;
}

// Data points on the x axis at the given distances from the origin.
Samples alongAxis(const std::vector<double>& distances, const std::vector<double>& values)
{
    Samples s;
    for (size_t i = 0; i < distances.size(); ++i) {
        // Alternating signs put points on both sides of the origin without changing their
        // distance: {1, 2, 3, 12} becomes x = 1, -2, 3, -12.
        s.x.push_back(i % 2 ? -distances[i] : distances[i]);
        s.y.push_back(0);
        s.v.push_back(values[i]);
    }
    return s;
}

}  // namespace

TEST(InverseDistance, ShepardWeightsInsideRadius)
{
    const double a = 3, b = 7, c = -2, d = 100;
    const Samples s = alongAxis({1, 2, 3, 12}, {a, b, c, d});
    // The weights are 1/d²: 1, 1/4 and 1/9 give (163/36) / (49/36) = 163/49, about 3.33. The point
    // at 12 is outside radius 9 and also the fourth nearest with n = 3, so its 100 must not show.
    EXPECT_DOUBLE_EQ(interpolateAt(s, 0, 0, 9, 3), (a + b / 4 + c / 9) / (1 + 1.0 / 4 + 1.0 / 9));
}

TEST(InverseDistance, FallsBackToNearestWhenNoWeight)
{
    struct Case
    {
        const char* what;
        std::vector<double> distances;
        double radius;
        int n;
        double expected;
    };
    const Case cases[] = {
        {"one inside, n = 3: the second nearest weighs 0", {1, 5, 6}, 2, 3, 10},
        {"n = 2: the second of two weighs 0", {1, 5, 6}, 100, 2, 10},
        {"n = 1: the only neighbour lies at the edge", {4, 5, 9}, 100, 1, 10},
    };
    for (const Case& c : cases) {
        const Samples s = alongAxis(c.distances, {10, 20, 30});
        EXPECT_DOUBLE_EQ(interpolateAt(s, 0, 0, c.radius, c.n), c.expected) << c.what;
    }
}

TEST(InverseDistance, QueryOnDataPointTakesItsValue)
{
    Samples s{{0, 10, 20, 0, 10}, {0, 0, 0, 10, 10}, {1.5, 2.5, 3.5, 4.5, 5.5}};
    inverseDistance idw(5, s.x.data(), s.y.data(), s.v.data());
    std::vector<double> out(5);
    // The queries are the data points themselves, where 1/d² has no finite value. The results must
    // equal the data exactly, hence no tolerance.
    idw.interpolate(5, s.x.data(), s.y.data(), out.data(), 50, 4);
    EXPECT_EQ(out, s.v);
}

// The interpolation shows the wait cursor once and takes it away again.
TEST(InverseDistance, WaitCursorIsBalanced)
{
    struct WaitCounter : UserInteraction
    {
        void beginWait() override { ++begins; }
        void endWait() override { ++ends; }
        int begins = 0;
        int ends = 0;
    } counter;
    UserInteraction* previous = UserInteraction::install(&counter);
    Samples s{{0, 10, 20, 0, 10}, {0, 0, 0, 10, 10}, {1.5, 2.5, 3.5, 4.5, 5.5}};
    inverseDistance idw(5, s.x.data(), s.y.data(), s.v.data());
    std::vector<double> out(5);
    idw.interpolate(5, s.x.data(), s.y.data(), out.data(), 50, 4);
    // Put back before counter goes out of scope, or the installed pointer would dangle in later
    // tests.
    UserInteraction::install(previous);
    EXPECT_EQ(counter.begins, 1);
    EXPECT_EQ(counter.ends, 1);
}

TEST(InverseDistance, ConstantFieldStaysConstantAndBetweenValues)
{
    Samples s;
    for (int i = 0; i < 40; ++i) {
        // 101 and 97 are primes above 40, so no x and no y repeats, and the scatter is the same in
        // every run.
        s.x.push_back((i * 37) % 101);
        s.y.push_back((i * 53) % 97);
        s.v.push_back(i % 2 ? 4.0 : 8.0);
    }
    Samples constant = s;
    std::fill(constant.v.begin(), constant.v.end(), 2.5);
    for (double q : {3.3, 47.1, 88.8}) {
        EXPECT_NEAR(interpolateAt(constant, q, 100 - q, 30, 8), 2.5, 1e-12);
        const double v = interpolateAt(s, q, 100 - q, 30, 8);
        // Weights that are not negative and add up to 1 keep the result between the smallest and
        // largest data value.
        EXPECT_GE(v, 4.0);
        EXPECT_LE(v, 8.0);
    }
}
