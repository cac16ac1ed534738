#pragma once

#include <cmath>

// The contour benchmarks' surface at column i and row j of a side x side grid: smooth, with
// ridges and saddles enough that 20 levels make many lines.
inline double contourSurface(int i, int j, int side)
{
    const double x = i / double(side), y = j / double(side);
    return 50 * std::sin(6 * x + 2 * y) * std::cos(5 * y - x) + 20 * std::sin(17 * x * y) + 30 * x;
}
