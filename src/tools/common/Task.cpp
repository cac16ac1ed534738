/*
 * Takes the run-start option out of the arguments, runs execute() and turns its outcome into an
 * exit code. The constructor only records a missing option value; requireArguments reports it
 * later, inside run(), where the error is caught. Whatever standard exception execute() throws,
 * finished() is still emitted, and the exit code is set before that.
 */
#include "tools/common/Task.h"

#include "tools/common/ToolError.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <algorithm>
#include <new>

namespace {

const QString kRunStartOption = QStringLiteral("--run-start");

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
    const int option = m_arguments.indexOf(kRunStartOption);
    if (option < 0)
        return;
    m_runStartWithoutFile = option + 1 >= m_arguments.size();
    m_runStartFile = m_arguments.value(option + 1);
    // For a, --run-start, s, b this leaves a, b. When the option comes last, std::min stops the
    // erase at the end of the list.
    m_arguments.erase(m_arguments.begin() + option, m_arguments.begin() + std::min(option + 2, int(m_arguments.size())));
}

void Task::run()
{
    m_exitCode = 0;
    try {
        // ToolError and bad_alloc both derive from std::exception, so their handlers must come
        // first; otherwise a usage error would lose its own exit code.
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
    if (m_runStartWithoutFile)
        throw ToolError(QStringLiteral("Usage: ") + kRunStartOption + QStringLiteral(" takes the file made as the run started"),
                        ToolError::UsageFailure);
    if (m_arguments.size() < count)
        throw ToolError(QStringLiteral("Usage: ") + usage, ToolError::UsageFailure);
}

void Task::requireOutputOfThisRun(const QString& fileName) const
{
    if (m_runStartFile.isEmpty())
        return;
    // Without a readable start time the age of the output cannot be judged, so a missing start
    // file ends the run instead of skipping the check.
    const QFileInfo start(m_runStartFile);
    if (!start.isFile())
        throw ToolError(QStringLiteral("The run's start file ") + m_runStartFile + QStringLiteral(" is missing"));
    const QFileInfo output(fileName);
    if (!output.exists())
        throw ToolError(fileName + QStringLiteral(" is missing: the model run wrote no output"));
    // Equal times pass, since a quick run may write its output within one tick of the file
    // system's clock.
    if (output.lastModified() < start.lastModified())
        throw ToolError(fileName + QStringLiteral(" is older than this model run: it holds the output of a run before"));
}
