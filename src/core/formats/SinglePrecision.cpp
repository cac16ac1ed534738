#include "core/formats/SinglePrecision.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool isWholeSinglePrecisionOperand(double value)
{
    return std::isfinite(value) && std::trunc(value) == value;
}

}  // namespace

double SinglePrecision::held(float value)
{
    if (!std::isfinite(value))
        return double(value);
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value)
            return std::strtod(text, nullptr);
    }
    return double(value);
}

double SinglePrecision::product(double value, double multiplier)
{
    if (multiplier == 1.0 || (isWholeSinglePrecisionOperand(value) && isWholeSinglePrecisionOperand(multiplier)))
        return value * multiplier;
    const float result = float(value) * float(multiplier);
    if (!std::isfinite(result))
        return value * multiplier;
    return held(result);
}

double SinglePrecision::addedProduct(double sum, double value, double factor)
{
    const float term = float(value) * float(factor);
    return held(float(sum) + term);
}

double SinglePrecision::added(double sum, double value)
{
    return held(float(sum) + float(value));
}
