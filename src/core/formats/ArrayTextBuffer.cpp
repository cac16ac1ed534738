#include "core/formats/ArrayTextBuffer.h"

#include <QIODevice>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr std::size_t kBlockSize = std::size_t(1) << 20;
constexpr std::size_t kLongestNumber = 48;  // a real or whole number with its space
constexpr std::size_t kSmallestBlock = 64;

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

char* generalFifteen(char* at, double value)
{
    const auto general = std::to_chars(at, at + 31, value, std::chars_format::general, kSignificantDigits);
    return upperExponent(at, general.ptr);
}

// The value's shortest round-trip digits d1 d2 ... dk (no trailing zeros) and decimal exponent.
struct ShortestDigits
{
    bool negative = false;
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// From std::to_chars' shortest scientific text "[-]d[.ddd]e(+|-)dd[d]".
bool readShortestDigits(double value, ShortestDigits& out)
{
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    if (result.ec != std::errc())
        return false;
    const char* p = text;
    out.negative = *p == '-';
    if (out.negative)
        ++p;
    if (*p < '0' || *p > '9')
        return false;
    out.count = 0;
    out.digits[out.count++] = *p++;
    if (*p == '.')
        for (++p; *p >= '0' && *p <= '9'; ++p) {
            if (out.count == 20)
                return false;
            out.digits[out.count++] = *p;
        }
    if (*p++ != 'e')
        return false;
    const bool negativeExponent = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    int exponent = 0;
    if (p == result.ptr)
        return false;
    for (; p != result.ptr; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        exponent = exponent * 10 + (*p - '0');
    }
    out.exponent = negativeExponent ? -exponent : exponent;
    if (out.count == 1 && out.digits[0] == '0')
        out.exponent = 0;
    return true;
}

// Rounds the shortest digits to 15 significant ones as the exact value rounds. The shortest form
// S lies within half a unit in the last place of the exact value x; a 15-digit rounding boundary
// B (16 digits, the last a five) strictly between them would round-trip too and be shorter than
// S or as long and nearer, so S and x round alike unless S is B itself. Then only the exact
// value tells (false: take the general path).
bool roundToFifteen(ShortestDigits& d)
{
    if (d.count <= kSignificantDigits)
        return true;
    const char next = d.digits[kSignificantDigits];
    if (d.count == kSignificantDigits + 1 && next == '5')
        return false;
    d.count = kSignificantDigits;
    if (next >= '5') {
        int i = kSignificantDigits - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits[0] = '1';
            d.count = 1;
            ++d.exponent;
            return true;
        }
        ++d.digits[i];
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return true;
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
    if (std::isnormal(value) || value == 0.0) {
        ShortestDigits shortest;
        if (readShortestDigits(value, shortest) && roundToFifteen(shortest))
            return layOutG15(at, shortest.negative, shortest.digits, shortest.count, shortest.exponent);
    }
    return generalFifteen(at, value);
}

ArrayTextBuffer::ArrayTextBuffer(QTextStream& out) : ArrayTextBuffer(out, kBlockSize) {}

ArrayTextBuffer::ArrayTextBuffer(QTextStream& out, std::size_t blockSize)
    : m_out(out), m_blockSize(std::max(blockSize, kSmallestBlock)), m_text(new char[m_blockSize])
{
}

ArrayTextBuffer::~ArrayTextBuffer()
{
    flush();
}

void ArrayTextBuffer::makeRoom(std::size_t length)
{
    if (m_used + length > m_blockSize)
        flush();
}

void ArrayTextBuffer::putReal(double value)
{
    char* at = m_text.get() + m_used;
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (m_hasLast && bits == m_lastBits) {
        std::memcpy(at, m_text.get() + m_lastAt, m_lastLength);
        m_used += m_lastLength;
        return;
    }
    m_lastAt = m_used;
    m_lastLength = std::size_t(writeReal(at, value) - at);
    m_lastBits = bits;
    m_hasLast = true;
    m_used += m_lastLength;
}

void ArrayTextBuffer::appendReal(double value)
{
    makeRoom(kLongestNumber);
    putReal(value);
    m_text[m_used++] = ' ';
}

void ArrayTextBuffer::appendRealText(double value)
{
    makeRoom(kLongestNumber);
    putReal(value);
}

void ArrayTextBuffer::appendInteger(long long value)
{
    appendIntegerText(value);
    m_text[m_used++] = ' ';
}

void ArrayTextBuffer::appendIntegerText(long long value)
{
    makeRoom(kLongestNumber);
    char* at = m_text.get() + m_used;
    m_used += std::size_t(std::to_chars(at, at + kLongestNumber - 1, value).ptr - at);
}

void ArrayTextBuffer::appendBlank()
{
    makeRoom(1);
    m_text[m_used++] = ' ';
}

void ArrayTextBuffer::appendLineEnd()
{
    append("\r\n", 2);
}

void ArrayTextBuffer::append(const char* text)
{
    append(text, std::strlen(text));
}

void ArrayTextBuffer::append(const char* text, std::size_t length)
{
    if (length > m_blockSize) {
        flush();
        m_out << QLatin1String(text, int(length));
        return;
    }
    makeRoom(length);
    std::memcpy(m_text.get() + m_used, text, length);
    m_used += length;
}

void ArrayTextBuffer::append(const QString& text)
{
    const std::size_t length = std::size_t(text.size());
    const QChar* units = text.constData();
    if (length > m_blockSize || std::any_of(units, units + length, [](QChar c) { return c.unicode() >= 0x80; })) {
        flush();
        m_out << text;
        return;
    }
    makeRoom(length);
    char* at = m_text.get() + m_used;
    for (std::size_t i = 0; i < length; ++i)
        at[i] = char(units[i].unicode());
    m_used += length;
}

void ArrayTextBuffer::flush()
{
    if (m_used == 0)
        return;
    const qint64 size = qint64(m_used);
    m_used = 0;
    m_hasLast = false;  // its text leaves with the block
    if (QString* text = m_out.string()) {
        text->append(QLatin1String(m_text.get(), int(size)));
        return;
    }
    m_out.flush();
    QIODevice* device = m_out.device();
    if (!device || device->write(m_text.get(), size) != size)
        m_out.setStatus(QTextStream::WriteFailed);
}
