#pragma once

#include <QString>

#include <stdexcept>

// A value of an engine input file that cannot be read: the message names the file, the line and
// what was expected there. Thrown by ModflowInputReader; an import that meets it stores nothing
// of the package it was reading and reports the message.
class ModflowReadError : public std::runtime_error
{
public:
    explicit ModflowReadError(const QString& message)
        : std::runtime_error(message.toUtf8().toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
