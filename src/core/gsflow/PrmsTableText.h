#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// The text exchange files of the HRU table editors: a marker line, the version "1.0", count
// lines, then one comma-separated record a line, every line ended by CR LF. Numbers are written
// in the shorter of fixed or exponential notation with 12 significant digits ("1E-05"); a
// record is read by splitting at commas and white space, empty pieces dropped.
class PrmsTableText
{
public:
    static QString number(double value);
    static QStringList tokens(const QString& line);
    // The header lines, then each record's fields joined by commas.
    static QByteArray compose(const QStringList& headerLines, const QList<QStringList>& records);

    // A file of the line form ("#HRUDATA", "#MxNData"): whether its first line begins with the
    // marker (any letter case), the first number of its third line, and the tokens of the record
    // lines its fourth line counts (fewer at the end of the file). A count that is no whole
    // number, or below 0, is refused: refusal names its line and the reason, no records are read.
    struct LineFile
    {
        bool marked = false;
        int valuesPerRecord = 0;
        QList<QStringList> records;
        QString refusal;
    };
    static LineFile readLineFile(QIODevice& file, const QString& marker);

    // A file of the token form ("#CascadeFlowLink"): the first token is the marker alone (any
    // letter case), then the version, the count and that many record tokens, each split at
    // commas. A count that is no whole number, or below 0, is refused as in LineFile.
    struct TokenFile
    {
        bool marked = false;
        QList<QStringList> records;
        QString refusal;
    };
    static TokenFile readTokenFile(QIODevice& file, const QString& marker);
};
