#include "tools/common/Task.h"

#include "tools/common/ToolError.h"

#include <cstdio>
#include <new>

namespace {

void writeError(const QString& message)
{
    const QByteArray bytes = (message + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

Task::Task(const QStringList& arguments, QObject* parent)
    : QObject(parent), m_arguments(arguments)
{
}

void Task::run()
{
    m_exitCode = 0;
    try {
        execute();
    } catch (const ToolError& error) {
        writeError(error.message());
        m_exitCode = error.exitCode();
    } catch (const std::bad_alloc&) {
        writeError(QStringLiteral("Not enough memory to read the input files"));
        m_exitCode = ToolError::InputFailure;
    } catch (const std::exception& error) {
        writeError(QString::fromLocal8Bit(error.what()));
        m_exitCode = ToolError::InputFailure;
    }
    emit finished();
}

void Task::warn(const QString& message)
{
    writeError(message);
}

void Task::requireArguments(int count, const QString& usage) const
{
    if (m_arguments.size() < count)
        throw ToolError(QStringLiteral("Usage: ") + usage, ToolError::UsageFailure);
}
