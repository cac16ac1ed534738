#pragma once

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <vector>

// The text of a bare baseline's file: what a plain writer does (numbers formatted with
// std::to_chars, reals with 15 significant digits as "%.15G" gives them, each followed by a
// space), gathered in blocks of a megabyte and written with fwrite. `real` asks to_chars for the
// 15 digits; `realFromShortest` gives the same text the fast way a writer near the limit takes.
class BareText
{
public:
    explicit BareText(const QString& path) : m_file(std::fopen(path.toLocal8Bit().constData(), "wb")), m_text(1 << 20) {}
    ~BareText() { close(); }
    bool close()
    {
        if (!m_file)
            return false;
        flush();
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        return closed;
    }
    void text(const char* t)
    {
        const size_t n = std::strlen(t);
        room(n);
        std::memcpy(m_text.data() + m_used, t, n);
        m_used += n;
    }
    void real(double v)
    {
        room(40);
        char* at = m_text.data() + m_used;
        char* end = std::to_chars(at, at + 39, v, std::chars_format::general, 15).ptr;
        for (char* p = at; p != end; ++p)
            if (*p == 'e')
                *p = 'E';
        *end++ = ' ';
        m_used = size_t(end - m_text.data());
    }
    // The same text laid out from to_chars' shortest digits: a normal value (or zero) whose
    // shortest form has at most 15 digits rounds to those digits at 15 (half an ulp is below
    // half a unit of the 15th digit), so only "G"'s layout is left to do; any other value
    // takes the precision path.
    void realFromShortest(double v)
    {
        char shortest[40];
        const char* end = std::to_chars(shortest, shortest + sizeof shortest, v, std::chars_format::scientific).ptr;
        const char* p = shortest;
        const bool negative = *p == '-';
        p += negative;
        char digits[20];
        int count = 0;
        for (; p != end && *p != 'e' && count < 17; ++p)
            if (*p != '.')
                digits[count++] = *p;
        int exponent = 0;
        if (p == end || count > 15 || (!std::isnormal(v) && v != 0.0)
            || std::from_chars(p + 1 + (p[1] == '+'), end, exponent).ec != std::errc()) {
            real(v);
            return;
        }
        room(40);
        char* at = m_text.data() + m_used;
        if (negative)
            *at++ = '-';
        if (exponent < -4 || exponent >= 15) {
            *at++ = digits[0];
            if (count > 1)
                *at++ = '.';
            at = std::copy(digits + 1, digits + count, at);
            *at++ = 'E';
            *at++ = exponent < 0 ? '-' : '+';
            if (std::abs(exponent) < 10)
                *at++ = '0';
            at = std::to_chars(at, at + 4, std::abs(exponent)).ptr;
        } else if (exponent < 0) {
            at = std::copy_n("0.0000", 1 - exponent, at);
            at = std::copy(digits, digits + count, at);
        } else {
            for (int i = 0; i <= std::max(exponent, count - 1); ++i) {
                if (i == exponent + 1)
                    *at++ = '.';
                *at++ = i < count ? digits[i] : '0';
            }
        }
        *at++ = ' ';
        m_used = size_t(at - m_text.data());
    }
    void integer(long long v)
    {
        room(24);
        char* at = m_text.data() + m_used;
        char* end = std::to_chars(at, at + 23, v).ptr;
        *end++ = ' ';
        m_used = size_t(end - m_text.data());
    }

    // An array as a plain writer prints it: its INTERNAL line, then 20 values a line and a line
    // end after each grid row.
    void internalArray(const std::vector<double>& values, size_t columns, bool integers)
    {
        text("INTERNAL 1 (FREE) -1 -- array\r\n");
        for (size_t i = 0; i < values.size(); ++i) {
            integers ? integer((long long)values[i]) : real(values[i]);
            if ((i + 1) % 20 == 0 || (i + 1) % columns == 0)
                text("\r\n");
        }
    }

private:
    void room(size_t n)
    {
        if (m_used + n > m_text.size())
            flush();
    }
    void flush()
    {
        std::fwrite(m_text.data(), 1, m_used, m_file);
        m_used = 0;
    }
    FILE* m_file;
    std::vector<char> m_text;
    size_t m_used = 0;
};
