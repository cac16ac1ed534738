#pragma once

#include <QVector>

// One sample of a gage's simulated time series, in the order the engine wrote it.
struct SeriesPoint
{
    double time = 0.0;
    double value = 0.0;
};

// A sample or a look-up result without a value.
constexpr double kNoDataValue = -99999.0;

// Finds the value at time in series: a sample at that time (relative tolerance 1e-5) or the
// linear interpolation in the first pair of samples that brackets it, scanning in list order and
// passing over samples without a value. Never extrapolates. Sets value to kNoDataValue and
// returns false when nothing is found.
bool interpolateAtTime(const QVector<SeriesPoint>& series, double time, double& value);
