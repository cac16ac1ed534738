#include "tools/common/SeriesPoint.h"

#include <cmath>

namespace {

// The larger magnitude sets the tolerance: 86400 and 86400.5 match, as 0.5 is below 0.864. Zero
// matches only zero.
bool equalWithinTolerance(double a, double b)
{
    constexpr double kRelativeTolerance = 1e-5;
    if (a == b)
        return true;
    const double difference = std::fabs(a - b);
    return difference <= std::fabs(b) * kRelativeTolerance
        || difference <= std::fabs(a) * kRelativeTolerance;
}

bool hasValue(const SeriesPoint& point)
{
    return point.value != kNoDataValue;
}

}  // namespace

// Only neighbouring samples are joined, so one without a value leaves a gap that is not bridged.
// With samples (10, 2) and (20, 6), time 15 gives 2 + 5 / 10 * 4 = 4.
bool interpolateAtTime(const QVector<SeriesPoint>& series, double time, double& value)
{
    value = kNoDataValue;
    for (int i = 0; i < series.size(); ++i) {
        const SeriesPoint& point = series[i];
        if (hasValue(point) && equalWithinTolerance(point.time, time)) {
            value = point.value;
            return true;
        }
        // The last sample has no successor and can match only by its own time.
        if (i + 1 == series.size())
            break;
        const SeriesPoint& next = series[i + 1];
        if (point.time <= time && time <= next.time && hasValue(point) && hasValue(next)) {
            if (equalWithinTolerance(point.time, next.time))
                return false;
            value = point.value + (time - point.time) / (next.time - point.time) * (next.value - point.value);
            return true;
        }
    }
    return false;
}
