/*
 * Computes angles in degrees and linear interpolation from plain coordinates, with special cases
 * where a division would break down.
 */
#include "common/PlaneGeometry.h"

#include <cmath>

namespace {
constexpr double kDegreesPerRadian = 180.0 / M_PI;
}

double directionAngle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A vertical vector is settled first, because dy / dx would divide by zero. Identical points
    // also end here and give 270.
    if (dx == 0.0)
        return dy > 0.0 ? 90.0 : 270.0;
    const double angle = std::atan(dy / dx) * kDegreesPerRadian;
    // atan covers only the right half plane, so leftward vectors are turned by 180: (0, 0) to (-1,
    // 1) gives -45 + 180 = 135.
    return dx < 0.0 ? angle + 180.0 : angle;
}

double angleBetweenVectors(double ax, double ay, double bx, double by)
{
    // Negating both arguments turns the result by half a circle, and adding 180 undoes that while
    // moving the range to start at 0. For a = (1, 0) and b = (0, 1), atan2 gives -90 and the
    // result is 90.
    return std::atan2(-(ax * by - ay * bx), -(ax * bx + ay * by)) * kDegreesPerRadian + 180.0;
}

double interpolateLinear(double x0, double x1, double y0, double y1, double x)
{
    const double tolerance = 1e-5;
    // The tolerance is relative: near x0 = 1000 a gap of about 0.01 or less counts as coincident.
    if (x0 == x1 || std::fabs(x1 - x0) <= tolerance * std::fabs(x0)
        || std::fabs(x1 - x0) <= tolerance * std::fabs(x1))
        return 0.5 * (y0 + y1);
    // x is not clamped, so values outside the interval extrapolate: (0, 0) and (10, 20) give 30 at
    // x = 15.
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}
