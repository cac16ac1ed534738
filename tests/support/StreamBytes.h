#pragma once

#include "core/values/Base64ValueBytes.h"
#include "core/values/XDataStream.h"

#include <QByteArray>

namespace testsupport {

// A value's stored form through the program's data stream.
template <typename T>
QByteArray bytesOf(const T& value)
{
    return base64bytes::streamBytes(value);
}

// A value read back from its stored form; the stream's status in *status when asked.
template <typename T>
T readBack(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    T value;
    XDataStream stream(bytes);
    stream >> value;
    if (status)
        *status = stream.status();
    return value;
}

}  // namespace testsupport
