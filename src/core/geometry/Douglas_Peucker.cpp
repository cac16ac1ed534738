/*
 * Thins a polyline by marking in keep the points that hold its shape within a tolerance. A stack
 * of index ranges stands in for recursion: each range is either accepted, which marks its two
 * ends, or split at its farthest point. The halves share that point, so it may be marked twice.
 */
#include "core/geometry/Douglas_Peucker.h"

#include <algorithm>
#include <cmath>

// Entries are set to 1 but never cleared, so keep must hold zeros on entry; n below 2 leaves it
// untouched.
void Douglas_Peucker::simplify(const double* x, const double* y, int n, int* keep, double tolerance)
{
    if (n < 2)
        return;
    // A negative tolerance would split segments without interior points forever.
    tolerance = std::max(tolerance, 0.0);
    m_stack.clear();
    m_stack.emplace_back(0, n - 1);
    while (!m_stack.empty()) {
        const auto [first, last] = m_stack.back();
        m_stack.pop_back();

        const double span = std::hypot(x[last] - x[first], y[last] - y[first]);
        // Both ends on one point (a closed ring): distances are measured to that point.
        const bool degenerate = span == 0.0;
        const double length = degenerate ? 1e-30 : span;
        const double ux = (x[last] - x[first]) / length;
        const double uy = (y[last] - y[first]) / length;

        int farthest = first + 1;
        double greatest = 0.0;
        for (int k = first + 1; k < last; ++k) {
            const double ax = x[k] - x[first], ay = y[k] - y[first];
            const double bx = x[k] - x[last], by = y[k] - y[last];
            double d;
            if (ax * ux + ay * uy < 0.0) {
                d = std::hypot(ax, ay);
            } else {
                // Past the last end the distance is to that end: for (0,0)-(10,0), point (13,4)
                // gives 5, not the perpendicular 4.
                if (degenerate || bx * ux + by * uy > 0.0)
                    d = std::hypot(bx, by);
                else  // perpendicular distance; the cross product keeps collinear points at 0
                    d = std::fabs(bx * uy - by * ux);
            }
            if (d > greatest) {
                greatest = d;
                farthest = k;
            }
        }
        if (greatest <= tolerance) {
            keep[first] = 1;
            keep[last] = 1;
        } else {
            // A split needs greatest above 0, so farthest is an interior point and both halves are
            // shorter, which ends the loop.
            m_stack.emplace_back(first, farthest);
            m_stack.emplace_back(farthest, last);
        }
    }
}
