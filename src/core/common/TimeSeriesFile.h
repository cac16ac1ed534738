#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class QIODevice;

// A series of (time, value) pairs, in the order of entry or of the file.
using TimeSeries = QList<QPair<double, double>>;

// The series file: "#SERIES", the format version "1.0", the number of pairs, then one
// "time, value" pair a line, every line ending in CR LF.
class TimeSeriesFile
{
public:
    enum Status { Ok, NotASeriesFile };

    struct ReadResult
    {
        Status status = Ok;
        TimeSeries series;
        // Data lines that gave no pair: fewer than two parts, or a part that is not a number.
        int skippedLines = 0;
    };

    // The whole file in the system's 8-bit code page.
    static QByteArray compose(const TimeSeries& series);

    // Reads the pairs from the lines after the count; the count itself is not trusted, the
    // pairs are those the file holds.
    static ReadResult read(QIODevice& device);

    // A number as the file writes it: up to 15 significant digits, exponent form with "E".
    static QString formatNumber(double value);
};
