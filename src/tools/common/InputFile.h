#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// A required input file of an observation tool, read line by line. Every problem is thrown as a
// ToolError that names the file and, for a line that does not parse, its line number.
class InputFile
{
public:
    // Opens the file read-only; a missing, unreadable or folder path is an error.
    explicit InputFile(const QString& name);

    const QString& name() const { return m_name; }
    int lineNumber() const { return m_lineNumber; }

    // Reads the next line (UTF-8, line end kept); false at the end of the file. A pipe or a
    // device is read to its end. A line holding a NUL byte is an error: no text value has one.
    bool nextLine(QString& line);

    // The tokens of the next line that holds any (commas and white space separate them); false at
    // the end of the file. Blank lines and lines whose first token starts with '#' are passed over.
    bool nextRecord(QStringList& tokens);

    // Hands each record to handle after checking that it holds at least minimumTokens tokens.
    void forEachRecord(int minimumTokens, const std::function<void(const QStringList& tokens)>& handle);

    [[noreturn]] void fail(const QString& problem) const;
    void requireTokens(const QStringList& tokens, int count) const;
    qint32 integerAt(const QStringList& tokens, int index) const;
    double realAt(const QStringList& tokens, int index) const;

private:
    QString m_name;
    QFile m_file;
    int m_lineNumber = 0;
};
