#include "core/gsflow/PrmsValueText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kPrmsSignificantDigits = 6;

// A halfway value has 7 significant digits, so it is exactly m x 2^q with m below 2^53 and,
// for a fraction, q no lower than -10 x log2(10): its significand ends in zero bits unless it is
// a whole number of 7 or more digits. Every other value rounds the same way under both rules.
bool mayBeHalfway(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    const bool fewBits = fraction == 0 || __builtin_ctzll(fraction) >= 52 - 24;
    return fewBits || (std::fabs(value) >= 1e6 && value == std::floor(value));
}

}  // namespace

bool PrmsValueText::isExactly(double value, long long digits, int exponent)
{
    const double magnitude = std::fabs(value);
    if (exponent >= 0) {
        // digits x 10^e = (digits x 5^e) x 2^e, exact when digits x 5^e fits the significand.
        unsigned __int128 odd = static_cast<unsigned __int128>(digits);
        for (int i = 0; i < exponent; ++i) {
            odd *= 5;
            if (odd >> 53)
                return false;
        }
        return magnitude == std::ldexp(double(static_cast<std::uint64_t>(odd)), exponent);
    }
    // digits x 10^-n is a binary fraction only when 5^n divides the digits.
    long long odd = digits;
    for (int i = 0; i < -exponent; ++i) {
        if (odd % 5 != 0)
            return false;
        odd /= 5;
    }
    return magnitude == std::ldexp(double(odd), exponent);
}

char* PrmsValueText::write(char* at, double value)
{
    if (std::isnan(value)) {
        std::memcpy(at, "nan", 3);
        return at + 3;
    }
    if (value == 0.0) {
        *at = '0';
        return at + 1;
    }
    if (std::isfinite(value) && mayBeHalfway(value)) {
        // The 7 digits "d.dddddde+x"; a halfway value ends them in 5 and equals them exactly.
        char seven[32];
        const auto result = std::to_chars(seven, seven + sizeof seven, value, std::chars_format::scientific,
                                          kPrmsSignificantDigits);
        const char* p = seven + (seven[0] == '-' ? 1 : 0);
        if (result.ec == std::errc() && p[7] == '5') {
            long long digits = p[0] - '0';
            for (int i = 2; i <= 7; ++i)
                digits = digits * 10 + (p[i] - '0');
            int exponent = 0;
            std::from_chars(p + 9 + (p[9] == '+' ? 1 : 0), result.ptr, exponent);
            // One step away from zero passes the halfway point and no other rounding point: the
            // next value's correctly rounded text is the away-from-zero one.
            if (isExactly(value, digits, exponent - kPrmsSignificantDigits))
                value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
        }
    }
    return std::to_chars(at, at + kLongest, value, std::chars_format::general, kPrmsSignificantDigits).ptr;
}
