#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs a built observation tool in a temporary model folder and keeps what it left behind.
class ToolRun
{
public:
    explicit ToolRun(const QString& program);

    bool isValid() const { return m_folder.isValid(); }
    QString path(const QString& name) const;

    // Writes an input file into the model folder.
    void write(const QString& name, const QByteArray& bytes) const;
    // Copies a file of the shared engine fixtures into the model folder.
    bool copyFixture(const QString& relativePath, const QString& name) const;

    // Bytes the next run reads from its standard input (a pipe), closed after them.
    void setStandardInput(const QByteArray& bytes) { m_standardInput = bytes; }

    // Runs the program with the given arguments in the model folder; false when it did not end.
    bool run(const QStringList& arguments);

    int exitCode() const { return m_exitCode; }
    const QByteArray& standardOutput() const { return m_standardOutput; }
    const QByteArray& standardError() const { return m_standardError; }
    bool exists(const QString& name) const;
    QByteArray read(const QString& name) const;

private:
    QString m_program;
    QTemporaryDir m_folder;
    QByteArray m_standardInput;
    int m_exitCode = -1;
    QByteArray m_standardOutput;
    QByteArray m_standardError;
};

// Paths of the built programs.
QString reachprobeProgram();
QString poolprobeProgram();
QString tierblendProgram();

// Runs program on the given input files (written into a fresh model folder) with the output file
// name as the last argument, expects a clean exit and returns the output file's bytes.
QByteArray outputOf(const QString& program, const QStringList& inputNames, const QList<QByteArray>& contents,
                    const QString& outputName);
