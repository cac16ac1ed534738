#pragma once

#include <QByteArray>
#include <QList>

// One value of an observation series: its time (model time since the start, in the model's time
// unit), the observed value, its weight and the calculated value there. -99999 marks a value that
// does not exist.
struct TimeValue
{
    static constexpr double kMissing = -99999.0;

    double DataVersion = 1.0;
    bool active = true;
    double elapsedTime = 0.0;
    double observedValue = kMissing;
    double weight = 1.0;
    double calculatedValue = kMissing;

    // The stored form of a series: a 32-bit count, then per value its version, active flag, time,
    // observed value, weight and calculated value (41 bytes each).
    static QByteArray encodeSeries(const QList<TimeValue>& values);
    // The series of a stored form; empty when the bytes are damaged or cut short.
    static QList<TimeValue> decodeSeries(const QByteArray& bytes);
    // Whether some value of the series is observed (not -99999).
    static bool holdsObservedValue(const QList<TimeValue>& values);
};

// The value of an observation point in one layer at one output time, gathered while calculated
// values are formed.
struct PointValue
{
    double DataVersion = 1.0;
    bool active = true;
    int layer = 0;
    double elapsedTime = 0.0;
    double value = 0.0;
};
