#pragma once

#include <QString>

#include <stdexcept>

// A failure that ends an observation tool's run: the message goes to standard error and the
// exit code tells the caller that no output was written.
class ToolError : public std::runtime_error
{
public:
    enum ExitCode { InputFailure = 1, UsageFailure = 2 };

    explicit ToolError(const QString& message, int exitCode = InputFailure)
        : std::runtime_error(message.toStdString()), m_message(message), m_exitCode(exitCode)
    {
    }

    const QString& message() const { return m_message; }
    int exitCode() const { return m_exitCode; }

private:
    QString m_message;
    int m_exitCode;
};
