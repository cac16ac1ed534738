#pragma once

#include <QObject>
#include <QStringList>

// The worker of one observation tool run. run() does the whole work through execute(); a
// ToolError ends the run with its message on standard error and a non-zero exit code.
class Task : public QObject
{
    Q_OBJECT

public:
    Task(const QStringList& arguments, QObject* parent);

    const QStringList& arguments() const { return m_arguments; }
    int exitCode() const { return m_exitCode; }

public slots:
    void run();

signals:
    void finished();

protected:
    virtual void execute() = 0;

    // Writes one line to standard error; the run goes on.
    static void warn(const QString& message);

    // Throws a usage error when fewer than count arguments were given.
    void requireArguments(int count, const QString& usage) const;

private:
    QStringList m_arguments;
    int m_exitCode = 0;
};
