#pragma once

#include <QString>

#include <stdexcept>

// A polygon or polyline exchange block or element that cannot be read safely (a negative count,
// or a count that announces more data than there is). The file's reader reports the message.
class ShapeFormatError : public std::runtime_error
{
public:
    explicit ShapeFormatError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};
