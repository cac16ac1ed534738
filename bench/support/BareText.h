#pragma once

#include <QString>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

// The text of a bare baseline's file: what a plain writer does (numbers formatted with
// std::to_chars, reals with 15 significant digits as "%.15G" gives them, each followed by a
// space), gathered in blocks of a megabyte and written with fwrite.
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
