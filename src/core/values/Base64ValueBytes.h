#pragma once

#include "core/values/XDataStream.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtEndian>

// The stored form of one value: its stream bytes (XDataStream) as Base64 text. Shared by the
// codec of every value type and by the small one of plain texts, which the project file's
// inspection uses on its own.
namespace base64bytes {

template <typename T>
QByteArray streamBytes(const T& value)
{
    QByteArray bytes;
    {
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << value;
    }
    return bytes;
}

constexpr char kStandardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrlSafeAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The base64 text of `size` bytes in the alphabet, its last group padded with "=" or cut where
// it is short, made in the text itself: a settings document holds dozens of values, each a few
// bytes, and every stored row has a key.
inline QString base64Text(const char* bytes, int size, const char* alphabet, bool padded)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    const int rest = size % 3;
    QString text(size / 3 * 4 + (rest == 0 ? 0 : padded ? 4 : rest + 1), Qt::Uninitialized);
    QChar* out = text.data();
    int i = 0;
    for (; i + 3 <= size; i += 3) {
        const unsigned group = unsigned(in[i]) << 16 | unsigned(in[i + 1]) << 8 | in[i + 2];
        *out++ = QLatin1Char(alphabet[group >> 18]);
        *out++ = QLatin1Char(alphabet[group >> 12 & 63]);
        *out++ = QLatin1Char(alphabet[group >> 6 & 63]);
        *out++ = QLatin1Char(alphabet[group & 63]);
    }
    if (rest != 0) {
        const bool two = rest == 2;
        const unsigned group = unsigned(in[i]) << 16 | (two ? unsigned(in[i + 1]) << 8 : 0u);
        *out++ = QLatin1Char(alphabet[group >> 18]);
        *out++ = QLatin1Char(alphabet[group >> 12 & 63]);
        if (two)
            *out++ = QLatin1Char(alphabet[group >> 6 & 63]);
        else if (padded)
            *out++ = QLatin1Char('=');
        if (padded)
            *out++ = QLatin1Char('=');
    }
    return text;
}

// As QByteArray::toBase64 writes them: the standard alphabet, padded.
inline QString base64Text(const char* bytes, int size)
{
    return base64Text(bytes, size, kStandardAlphabet, true);
}

inline QString base64Text(const QByteArray& bytes)
{
    return base64Text(bytes.constData(), bytes.size());
}

inline QByteArray decodedBytes(const QString& text)
{
    return QByteArray::fromBase64(text.toUtf8());
}

template <typename T>
T valueFromBytes(const QByteArray& bytes, T result)
{
    XDataStream stream(bytes);
    stream >> result;
    return result;
}

// The value of one base64 character, -1 for a character outside the alphabet.
inline int sextet(ushort c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The first bytes (at most `capacity`) of base64 text into `out`, as QByteArray::fromBase64
// decodes them: a character outside the alphabet, the padding among them, is passed over.
// Returns how many were decoded. An attribute's value is read so from its text in place,
// without the copies of the text in UTF-16 and UTF-8 and of its bytes.
inline int decodeInto(QStringView text, unsigned char* out, int capacity)
{
    unsigned bits = 0;
    int held = 0, made = 0;
    for (const QChar c : text) {
        if (made == capacity)
            break;
        const int digit = sextet(c.unicode());
        if (digit < 0)
            continue;
        bits = bits << 6 | unsigned(digit);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out[made++] = static_cast<unsigned char>(bits >> held);
            bits &= (1u << held) - 1;
        }
    }
    return made;
}

// The big-endian number in the first bytes of the text's bytes; 0 when there are fewer, as a
// data stream reads a number past its end.
template <typename T>
T numberOfText(QStringView text)
{
    unsigned char bytes[sizeof(T)];
    if (decodeInto(text, bytes, int(sizeof bytes)) < int(sizeof bytes))
        return T(0);
    return qFromBigEndian<T>(bytes);
}

// The base64 text of a number's big-endian bytes, as a data stream writes them.
template <typename T>
QString numberText(T number)
{
    char bytes[sizeof(T)];
    qToBigEndian(number, bytes);
    return base64Text(bytes, int(sizeof bytes));
}

template <typename T>
T decode(const QString& text, const T& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    return valueFromBytes(decodedBytes(text), defaultValue);
}

}  // namespace base64bytes
