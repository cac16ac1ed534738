#pragma once

#include "core/formats/ModflowInputReader.h"

#include <QString>
#include <QStringList>

class QTextStream;

// Reads the records of a transport engine's input file (MT3D, SEAWAT) under the rules of the one
// input reader: a record the file ends before, a field that is no number, NaN, infinity or an
// overflow, and a count beyond what the file can hold are refused with a ModflowReadError
// naming the file, the line and what was expected. Fixed fields are ten columns wide; a blank
// field, or one the line does not reach, reads 0, as the engine reads it.
class Mt3dRecordReader
{
public:
    explicit Mt3dRecordReader(QTextStream& in, const QString& fileName = QString());

    // The next record; the end of the file is refused, naming what was expected.
    QString record(const QString& expected);
    // The next record that is neither blank nor a "#" comment; the end of the file is refused.
    QString dataRecord(const QString& expected);
    // The next record split into its free fields (at commas and white space); the end of the
    // file is refused, naming what was expected.
    QStringList freeRecord(const QString& expected);
    // The next record, false at the end of the file.
    bool next(QString& line);

    // Fixed field `index` of the line read last.
    int integer(const QString& line, int index, const QString& what, int width = 10) const;
    double real(const QString& line, int index, const QString& what, int width = 10) const;
    // Whether fixed field `index` is blank or a finite number.
    static bool holdsNumber(const QString& line, int index, int width = 10);
    // Free field `index` (split at commas and white space); a missing one is refused.
    int freeInteger(const QStringList& fields, int index, const QString& what) const;
    double freeReal(const QStringList& fields, int index, const QString& what) const;

    // Refuses a count below `least` or one whose records (at least `bytesEach` each) the rest of
    // the file cannot hold, before anything is allocated or looped for it.
    void requireCount(qint64 count, const QString& what, qint64 least = 0, qint64 bytesEach = 1) const;

    [[noreturn]] void refuse(const QString& problem) const { m_reader.refuse(problem); }
    QTextStream& stream() { return m_reader.stream(); }
    // The line reader under the records, for a record read list-directed (ListDirectedRecord).
    ModflowInputReader& lineReader() { return m_reader; }

private:
    mutable ModflowInputReader m_reader;  // its stream is read for the file size in const checks
};
