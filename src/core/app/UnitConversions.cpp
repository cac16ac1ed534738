#include "core/app/UnitConversions.h"

#include <QStringList>

namespace {

constexpr int kLengthUnits = 3;
constexpr int kTimeUnits = 5;

bool inRange(int code, int count)
{
    return code >= 0 && code < count;
}

QString textFor(int code, const QStringList& texts, const char* otherwise)
{
    return inRange(code, texts.size()) ? texts[code] : QString::fromLatin1(otherwise);
}

}  // namespace

double lengthUnitFactor(int from, int to)
{
    if (!inRange(from, kLengthUnits) || !inRange(to, kLengthUnits))
        return -1.0;
    static const double factors[kLengthUnits][kLengthUnits] = {
        {1.0, 0.3048, 30.48},
        {3.280839895013123, 1.0, 100.0},
        {0.03280839895013123, 0.01, 1.0},
    };
    return factors[from][to];
}

double timeUnitFactor(int from, int to)
{
    if (!inRange(from, kTimeUnits) || !inRange(to, kTimeUnits))
        return -1.0;
    // A year is 365.242199 days; the fractions are the nearest doubles.
    static const double factors[kTimeUnits][kTimeUnits] = {
        {1.0, 1.0 / 60.0, 1.0 / 3600.0, 1.0 / 86400.0, 3.1688764621839535e-8},
        {60.0, 1.0, 1.0 / 60.0, 1.0 / 1440.0, 1.9013258773103718e-6},
        {3600.0, 60.0, 1.0, 1.0 / 24.0, 0.0001140795526386223},
        {86400.0, 1440.0, 24.0, 1.0, 0.0027379092633269355},
        {31556925.9936, 525948.76656, 8765.812776, 365.242199, 1.0},
    };
    return factors[from][to];
}

QString lengthUnitName(int unit)
{
    return textFor(unit, {QStringLiteral("Foot"), QStringLiteral("Meter"), QStringLiteral("Centimeter")},
                   "Undefined");
}

QString lengthUnitAbbreviation(int unit)
{
    return textFor(unit, {QStringLiteral("Ft"), QStringLiteral("M"), QStringLiteral("CM")}, "-");
}

QString timeUnitName(int unit)
{
    return textFor(unit,
                   {QStringLiteral("Second"), QStringLiteral("Minute"), QStringLiteral("Hour"),
                    QStringLiteral("Day"), QStringLiteral("Year")},
                   "Undefined");
}

QString timeUnitAbbreviation(int unit)
{
    return textFor(unit,
                   {QStringLiteral("SEC"), QStringLiteral("MIN"), QStringLiteral("HOUR"),
                    QStringLiteral("DAY"), QStringLiteral("YEAR")},
                   "-");
}
