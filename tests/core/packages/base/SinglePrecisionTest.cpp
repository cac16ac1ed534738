#include "core/formats/SinglePrecision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The digits the written files have always carried: the fewest significant digits, rounded as
// printf rounds them, that read back to the float.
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

float floatOfBits(std::uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void expectSameBits(double expected, double actual, std::uint32_t floatBits)
{
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, &expected, sizeof a);
    std::memcpy(&b, &actual, sizeof b);
    EXPECT_EQ(a, b) << "float bits " << std::hex << floatBits << ": expected " << expected << ", held " << actual;
}

}  // namespace

TEST(SinglePrecision, HeldValuesAreTheFewestRoundedDigitsThatReadBack)
{
    struct Case {
        float value;
        double held;
    };
    const Case cases[] = {
        {0.1f, 0.1},
        {1.0f / 3.0f, 0.33333334},
        {67156872.0f, 67156870.0},      // a whole float past 2^24 keeps its rounded digits, not all of them
        {134217728.0f, 134217730.0},    // 2^27
        {1.26217745e-29f, 1.26217745e-29},  // 2^-96: the shorter 1.2621775e-29 above it also reads back
        {-2.5e-7f, -2.5e-7},
        {0.0f, 0.0},
        {std::numeric_limits<float>::denorm_min(), 1e-45},
        {std::numeric_limits<float>::max(), 3.4028235e38},
    };
    for (const Case& c : cases) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &c.value, sizeof bits);
        expectSameBits(c.held, SinglePrecision::held(c.value), bits);
    }
    EXPECT_TRUE(std::isnan(SinglePrecision::held(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(SinglePrecision::held(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
}

// Every power of two and its neighbours, and a spread of floats over every exponent: the held
// value is the one the files have always carried.
TEST(SinglePrecision, HeldValuesKeepTheDigitsOfEveryExponent)
{
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent)
        for (std::uint32_t sign : {0u, 1u})
            for (int offset = -2; offset <= 2; ++offset) {
                const std::uint32_t bits = (sign << 31 | exponent << 23) + std::uint32_t(offset);
                const float value = floatOfBits(bits);
                if (std::isfinite(value))
                    expectSameBits(fewestRoundedDigits(value), SinglePrecision::held(value), bits);
            }
    for (std::uint64_t bits = 0; bits < 0x7f800000u; bits += 4099)
        expectSameBits(fewestRoundedDigits(floatOfBits(std::uint32_t(bits))),
                       SinglePrecision::held(floatOfBits(std::uint32_t(bits))), std::uint32_t(bits));
}
