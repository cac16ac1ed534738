#include "formats/ArrayTextBuffer.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kBlockSize = std::size_t(1) << 20;
constexpr std::size_t kLongestNumber = 48;  // a real or whole number with its space

constexpr int kSignificantDigits = 15;

char* upperExponent(char* begin, char* end)
{
    for (char* p = begin; p != end; ++p)
        if (*p == 'e')
            *p = 'E';
    return end;
}

// "%.15G" from the value's shortest digits d1 d2 ... dk (k <= 15) and decimal exponent: a value
// that round-trips with k <= 15 digits rounds to those digits at 15, so only the layout of "G"
// (fixed for exponents -4 to 14, else scientific; no trailing zeros) is left to do.
char* layOutG15(char* at, bool negative, const char* digits, int count, int exponent)
{
    if (negative)
        *at++ = '-';
    if (exponent < -4 || exponent >= kSignificantDigits) {
        *at++ = digits[0];
        if (count > 1) {
            *at++ = '.';
            std::memcpy(at, digits + 1, std::size_t(count - 1));
            at += count - 1;
        }
        *at++ = 'E';
        *at++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *at++ = '0';
        return std::to_chars(at, at + 4, magnitude).ptr;
    }
    if (exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        for (int i = -1; i > exponent; --i)
            *at++ = '0';
        std::memcpy(at, digits, std::size_t(count));
        return at + count;
    }
    const int whole = exponent + 1;
    if (count <= whole) {
        std::memcpy(at, digits, std::size_t(count));
        at += count;
        for (int i = count; i < whole; ++i)
            *at++ = '0';
        return at;
    }
    std::memcpy(at, digits, std::size_t(whole));
    at += whole;
    *at++ = '.';
    std::memcpy(at, digits + whole, std::size_t(count - whole));
    return at + (count - whole);
}

// Whether a value whose shortest digits d1 ... dk (k of 16 or 17) run past 15 rounds up at the
// 15th. The shortest digits lie within half an ulp of the value, less than 0.12 of a unit of the
// 15th digit: a tail clear of the midpoint rounds as the value does. Near it the value is compared
// with the midpoint itself, read as the double nearest it; a value equal to that double is left
// undecided (false with `decided` false).
bool roundsUpAtFifteen(double magnitude, const char* digits, int count, int exponent, bool& decided)
{
    decided = true;
    const int tail = (digits[15] - '0') * 10 + (count > 16 ? digits[16] - '0' : 0);
    if (tail < 38)
        return false;
    if (tail > 62)
        return true;
    char midpoint[32];
    std::memcpy(midpoint, digits, kSignificantDigits);
    midpoint[kSignificantDigits] = '5';
    midpoint[kSignificantDigits + 1] = 'e';
    const char* end = std::to_chars(midpoint + kSignificantDigits + 2, midpoint + sizeof midpoint, exponent - kSignificantDigits).ptr;
    double nearest = 0.0;
    if (std::from_chars(midpoint, end, nearest).ec != std::errc() || nearest == magnitude) {
        decided = false;
        return false;
    }
    return magnitude > nearest;
}

// The first 15 of more shortest digits rounded (up when `up`), without trailing zeros; a carry
// out of the first digit moves the exponent up. Returns the digit count left.
int roundToFifteen(char* digits, bool up, int& exponent)
{
    int count = kSignificantDigits;
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;
    return count;
}

// A whole number below 10^15 in magnitude: "%.15G" writes it as its digits.
bool smallWholeNumber(double value)
{
    return value > -1e15 && value < 1e15 && value != 0.0 && value == double(static_cast<long long>(value));
}

}  // namespace

char* ArrayTextBuffer::writeReal(char* at, double value)
{
    if (smallWholeNumber(value))
        return std::to_chars(at, at + 31, static_cast<long long>(value)).ptr;
    // Subnormal values carry fewer than 15 digits of precision: their shortest digits are not
    // the 15-digit rounding.
    if (!(std::isnormal(value) || value == 0.0)) {
        const auto general = std::to_chars(at, at + 31, value, std::chars_format::general, kSignificantDigits);
        return upperExponent(at, general.ptr);
    }
    char shortest[40];
    const auto result = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    // "[-]d[.ddd]e(+|-)dd[d]"; more than 15 digits are rounded from these, but for a value too
    // near the midpoint of its 15-digit neighbours, which takes the general path.
    const char* p = shortest;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[24];
    int count = 0;
    if (result.ec == std::errc() && *p >= '0' && *p <= '9') {
        digits[count++] = *p++;
        if (*p == '.')
            for (++p; *p >= '0' && *p <= '9' && count < 20; ++p)
                digits[count++] = *p;
        int exponent = 0;
        if (count <= 17 && *p == 'e' && std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent).ptr == result.ptr) {
            if (count == 1 && digits[0] == '0')
                exponent = 0;
            if (count <= kSignificantDigits)
                return layOutG15(at, negative, digits, count, exponent);
            bool decided = false;
            const bool up = roundsUpAtFifteen(std::fabs(value), digits, count, exponent, decided);
            if (decided) {
                count = roundToFifteen(digits, up, exponent);
                return layOutG15(at, negative, digits, count, exponent);
            }
        }
    }
    const auto general = std::to_chars(at, at + 31, value, std::chars_format::general, kSignificantDigits);
    return upperExponent(at, general.ptr);
}

ArrayTextBuffer::ArrayTextBuffer(QTextStream& out) : m_out(out), m_text(new char[kBlockSize]) {}

ArrayTextBuffer::~ArrayTextBuffer()
{
    flush();
}

void ArrayTextBuffer::makeRoom(std::size_t length)
{
    if (m_used + length > kBlockSize)
        flush();
}

void ArrayTextBuffer::appendReal(double value)
{
    makeRoom(kLongestNumber);
    char* at = m_text.get() + m_used;
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (m_hasLast && bits == m_lastBits) {
        std::memcpy(at, m_lastText, std::size_t(m_lastLength));
        m_used += std::size_t(m_lastLength);
        return;
    }
    char* end = writeReal(at, value);
    *end = ' ';
    const int length = int(end + 1 - at);
    std::memcpy(m_lastText, at, std::size_t(length));
    m_lastLength = length;
    m_lastBits = bits;
    m_hasLast = true;
    m_used += std::size_t(length);
}

void ArrayTextBuffer::appendInteger(long long value)
{
    makeRoom(kLongestNumber);
    char* at = m_text.get() + m_used;
    const auto result = std::to_chars(at, at + kLongestNumber - 1, value);
    *result.ptr = ' ';
    m_used += std::size_t(result.ptr + 1 - at);
}

void ArrayTextBuffer::appendLineEnd()
{
    append("\r\n", 2);
}

void ArrayTextBuffer::append(const char* text, std::size_t length)
{
    if (length > kBlockSize) {
        flush();
        m_out << QLatin1String(text, int(length));
        return;
    }
    makeRoom(length);
    std::memcpy(m_text.get() + m_used, text, length);
    m_used += length;
}

void ArrayTextBuffer::flush()
{
    if (m_used == 0)
        return;
    const qint64 size = qint64(m_used);
    m_used = 0;
    if (QString* text = m_out.string()) {
        text->append(QLatin1String(m_text.get(), int(size)));
        return;
    }
    m_out.flush();
    QIODevice* device = m_out.device();
    if (!device || device->write(m_text.get(), size) != size)
        m_out.setStatus(QTextStream::WriteFailed);
}
