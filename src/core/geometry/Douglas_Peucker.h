#pragma once

#include <utility>
#include <vector>

// Douglas-Peucker polyline simplification: marks the points to keep so that no dropped point lies
// farther than the tolerance from the simplified line.
class Douglas_Peucker
{
public:
    Douglas_Peucker() = default;
    virtual ~Douglas_Peucker() = default;

    // keep must hold n zeros; kept points are set to 1. A negative tolerance counts as 0.
    void simplify(const double* x, const double* y, int n, int* keep, double tolerance);

private:
    std::vector<std::pair<int, int>> m_stack;
};
