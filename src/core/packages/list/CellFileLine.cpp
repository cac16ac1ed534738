#include "core/packages/list/CellFileLine.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Every separator is at or below ',' in the character table: the digits, signs, points and
// exponent letters of numbers are told from it by one comparison.
bool isSeparator(char c)
{
    return static_cast<unsigned char>(c) <= ',' && (c == ',' || isBlank(c));
}

// The number std::from_chars reads from the whole text; false where it stops short or the value
// is out of range.
template <class Number>
bool readWhole(QLatin1String text, Number& value)
{
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Whether a text std::from_chars read whole is a decimal (a digit or '.' first, after an
// optional '-'): its value is then the one QString reads. "inf", "nan" and their like go through
// QString, which reads them otherwise.
bool startsAsDecimal(QLatin1String text)
{
    const char* p = text.data();
    if (*p == '-')
        ++p;
    return (*p >= '0' && *p <= '9') || *p == '.';
}

}  // namespace

CellFileLine::CellFileLine(QLatin1String line)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    while (p != end && isBlank(*p))
        ++p;
    m_header = p == end || *p == '#';
    while (p != end) {
        if (isSeparator(*p)) {
            ++p;
            continue;
        }
        const char* const start = p;
        while (p != end && !isSeparator(*p))
            ++p;
        m_fields.append(QLatin1String(start, int(p - start)));
    }
}

QLatin1String CellFileLine::text(int field) const
{
    return field >= 0 && field < size() ? m_fields[field] : QLatin1String();
}

int CellFileLine::whole(int field) const
{
    // A whole number std::from_chars reads whole is '-' and digits only, as QString reads it.
    int value = 0;
    return readWhole(text(field), value) ? value : QString(text(field)).toInt();
}

double CellFileLine::real(int field) const
{
    const QLatin1String number = text(field);
    double value = 0.0;
    return readWhole(number, value) && startsAsDecimal(number) ? value : QString(number).toDouble();
}

QStringList CellFileLine::texts() const
{
    QStringList list;
    list.reserve(size());
    for (const QLatin1String& field : m_fields)
        list << QString(field);
    return list;
}

QLatin1String CellFileLine::readLine(const QByteArray& text, int& at)
{
    if (at == 0 && text.startsWith("\xEF\xBB\xBF"))
        at = 3;
    const int start = std::min(at, text.size());
    const char* data = text.constData();
    const void* newline = std::memchr(data + start, '\n', size_t(text.size() - start));
    const int end = newline ? int(static_cast<const char*>(newline) - data) : text.size();
    at = end + 1;
    const int length = end - start - (end > start && data[end - 1] == '\r' ? 1 : 0);
    return QLatin1String(data + start, length);
}
