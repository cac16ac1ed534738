#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// The data lines of a solver's input file: comment lines ("#") and blank lines before the first
// data line are passed over; after it every line counts, whatever it holds. A line's values are
// its tokens (free format: split at commas and white space) or its 10-character columns (fixed
// format: as far as the line reaches, see ModflowInputReader::fixedLineFields). Lines are read with
// ModflowInputReader's length limit, and at most kMostLines of them (a solver needs a few).
class SolverInputLines
{
public:
    static constexpr int kMostLines = 10000;

    SolverInputLines(QIODevice& file, bool freeFormat);

    // Moves to the first data line; false when the file holds none.
    bool findFirstDataLine();
    // The values of the current data line, then moves on; empty once the file has ended.
    QStringList takeValues();
    // The same, refusing the end of the file (a ModflowReadError naming what was expected).
    QStringList requireValues(const QString& expected);
    // "<file>, line <n>" of the line taken last (the first data line before any).
    QString location() const;
    // The current data line as it stands (upper case), then moves on.
    QString takeLine();
    bool atEnd() const { return m_next >= m_lines.size(); }

    // Values by position. A missing value leaves the field as it is; a value that is not a
    // finite number is refused with a ModflowReadError (without a place: the solver import adds
    // location()). The absolute forms drop the sign.
    static void readInt(const QStringList& values, int index, int& field);
    static void readDouble(const QStringList& values, int index, double& field);
    static void readAbsInt(const QStringList& values, int index, int& field);
    static void readAbsDouble(const QStringList& values, int index, double& field);
    static double toNumber(const QString& text);

private:
    QString m_fileName;
    QStringList m_lines;
    int m_next = 0;
    bool m_freeFormat;
};
