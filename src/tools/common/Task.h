#pragma once

#include <QObject>
#include <QStringList>

// The worker of one observation tool run. run() does the whole work through execute(); a
// ToolError ends the run with its message on standard error and a non-zero exit code.
// "--run-start <file>" among the arguments names the file the model command made as its run
// started: an engine output the tool reads must then be at least as new as that file, so that a
// run whose engine wrote nothing never hands PEST the outputs of the run before.
class Task : public QObject
{
    Q_OBJECT

public:
    Task(const QStringList& arguments, QObject* parent);

    // The arguments without "--run-start <file>".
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

    // Throws when a run start was given and the engine output is missing or older than it.
    void requireOutputOfThisRun(const QString& fileName) const;

private:
    QStringList m_arguments;
    QString m_runStartFile;
    bool m_runStartWithoutFile = false;
    int m_exitCode = 0;
};
