/*
 * Checks the characters of one field against the accepted forms and rebuilds them as a text for
 * strtod. Whole numbers take their own path; for the others, implied decimals and scale are folded
 * into the exponent. Words such as "inf" and hexadecimal numbers are refused before strtod, which
 * would accept them.
 */
#include "core/formats/FortranField.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    // std::isdigit is undefined for a negative char, which a byte above 127 is where char is
    // signed, hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool isExponentLetter(char c)
{
    return c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
}

// The digits of text from pos, appended to out; false when there are none.
bool takeDigits(const std::string& text, size_t& pos, std::string& out)
{
    const size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        out += text[pos++];
    return pos > start;
}

bool convertInteger(const std::string& text, double& value)
{
    size_t pos = 0;
    std::string digits;
    if (text[pos] == '+' || text[pos] == '-')
        digits += text[pos++];
    if (!takeDigits(text, pos, digits) || pos != text.size())
        return false;
    value = std::strtod(digits.c_str(), nullptr);
    // A double takes even a very long run of digits, so a value beyond int is refused here instead
    // of wrapping.
    return std::fabs(value) <= 2147483647.0;
}

}  // namespace

bool FortranField::convert(const char* begin, const char* end, double& value) const
{
    std::string text;
    for (const char* c = begin; c != end; ++c)
        if (!isBlank(*c))
            text += *c;
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    if (integer)
        return convertInteger(text, value);

    size_t pos = 0;
    std::string mantissa;
    if (text[pos] == '+' || text[pos] == '-')
        mantissa += text[pos++];
    const bool integerPart = takeDigits(text, pos, mantissa);
    bool point = false;
    bool fraction = false;
    if (pos < text.size() && text[pos] == '.') {
        point = true;
        mantissa += text[pos++];
        fraction = takeDigits(text, pos, mantissa);
    }
    // "5." and ".5" pass, "." or a lone sign does not.
    if (!integerPart && !fraction)
        return false;
    long exponent = 0;
    bool hasExponent = false;
    if (pos < text.size()) {
        if (isExponentLetter(text[pos]))
            ++pos;
        else if (text[pos] != '+' && text[pos] != '-')
            return false;
        std::string digits;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            digits += text[pos++];
        // At most nine characters, sign included, keep strtol within a 32-bit long.
        if (!takeDigits(text, pos, digits) || pos != text.size() || digits.size() > 9)
            return false;
        exponent = std::strtol(digits.c_str(), nullptr, 10);
        hasExponent = true;
    }
    // Holds with a written exponent too: "12E1" with 2 decimals becomes 12e-1, which is 1.2.
    if (!point)
        exponent -= decimals;
    if (!hasExponent)
        exponent -= scale;
    value = std::strtod((mantissa + "e" + std::to_string(exponent)).c_str(), nullptr);
    return std::isfinite(value);
}
