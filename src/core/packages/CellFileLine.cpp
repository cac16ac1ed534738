#include "packages/CellFileLine.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isSeparator(char c)
{
    return c == ',' || isBlank(c);
}

// Whether std::from_chars reads the text as QString reads it: a plain decimal with no sign but
// '-'. Anything else (a '+', "inf", a hexadecimal, an out-of-range value) goes through QString.
bool plainDecimal(QLatin1String text)
{
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return false;
    return true;
}

// The number of a plain decimal that std::from_chars reads whole; false for any other text.
template <class Number>
bool readPlain(QLatin1String text, Number& value)
{
    if (!plainDecimal(text))
        return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

CellFileLine::CellFileLine(QLatin1String line)
{
    const char* data = line.data();
    const int size = line.size();
    int first = 0;
    while (first < size && isBlank(data[first]))
        ++first;
    m_header = first == size || data[first] == '#';
    int start = -1;
    for (int i = first; i <= size; ++i) {
        const bool separator = i == size || isSeparator(data[i]);
        if (!separator && start < 0)
            start = i;
        else if (separator && start >= 0) {
            m_fields.append(QLatin1String(data + start, i - start));
            start = -1;
        }
    }
}

QLatin1String CellFileLine::text(int field) const
{
    return field >= 0 && field < size() ? m_fields[field] : QLatin1String();
}

int CellFileLine::whole(int field) const
{
    int value = 0;
    return readPlain(text(field), value) ? value : QString(text(field)).toInt();
}

double CellFileLine::real(int field) const
{
    double value = 0.0;
    return readPlain(text(field), value) ? value : QString(text(field)).toDouble();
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
