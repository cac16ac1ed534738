#pragma once

#include "common/XDataStream.h"

#include <QByteArray>
#include <QString>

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

inline QString base64Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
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

template <typename T>
T decode(const QString& text, const T& defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    return valueFromBytes(decodedBytes(text), defaultValue);
}

}  // namespace base64bytes
