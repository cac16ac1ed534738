#include "core/formats/SinglePrecision.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>

namespace {

bool isWholeSinglePrecisionOperand(double value)
{
    return std::isfinite(value) && std::trunc(value) == value;
}

// The fewest significant digits, rounded as printf rounds them, that read back to `value`.
double fewestRoundedDigits(float value)
{
    char text[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value)
            return std::strtod(text, nullptr);
    }
    return double(value);
}

bool isPowerOfTwo(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x7fffffu) == 0;
}

}  // namespace

double SinglePrecision::held(float value)
{
    if (!std::isfinite(value))
        return double(value);
    // Below a power of two the floats lie twice as close as above it, so the shortest digits
    // that read back may lie above the value where its rounded digits of that length do not:
    // there the rounded digits are kept, as every value stored and written so far holds them.
    // Elsewhere the shortest digits are the rounded ones, found in one conversion.
    if (isPowerOfTwo(value))
        return fewestRoundedDigits(value);
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    double result = double(value);
    std::from_chars(text, written.ptr, result);
    return result;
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
