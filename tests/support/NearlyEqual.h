#pragma once

#include <algorithm>
#include <cmath>

namespace testsupport {

// Whether two numbers agree within `relative` of the larger magnitude plus `absolute` (equal
// numbers, infinities included, always agree).
inline bool nearlyEqual(double a, double b, double relative, double absolute = 0.0)
{
    return a == b || std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + absolute;
}

}  // namespace testsupport
