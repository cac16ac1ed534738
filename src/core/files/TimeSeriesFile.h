#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

class QIODevice;

// A series of (time, value) pairs, in the order of entry or of the file.
using TimeSeries = QList<QPair<double, double>>;

// The series file: "#SERIES", the format version "1.0", the number of pairs, then one
// "time, value" pair a line, every line ending in CR LF. Its one-value form holds one value a
// line after the count (a boundary's values on its time list, zone densities).
class TimeSeriesFile
{
public:
    enum Status { Ok, NotASeriesFile };
    // How the first word must name the marker: hold it, or be it (any letter case in both).
    enum class Marker { Contained, Equal };

    struct ValuesResult
    {
        Status status = Ok;
        QList<double> values;
    };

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

    // The one-value form, in the system's 8-bit code page.
    static QByteArray composeValues(const QList<double>& values);
    // The words of the one-value form, separated by white space wherever the lines end: the
    // marker, the version, the count n and up to n values (those the file holds); a value that
    // is no number reads as 0.
    static ValuesResult readValues(QIODevice& device, Marker marker);

    // A number as the file writes it: up to 15 significant digits, exponent form with "E".
    static QString formatNumber(double value);
};
