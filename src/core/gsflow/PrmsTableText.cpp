#include "core/gsflow/PrmsTableText.h"

#include "core/formats/ModflowInputReader.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QTextStream>

QString PrmsTableText::number(double value)
{
    return QString::number(value, 'G', 12);
}

QStringList PrmsTableText::tokens(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

QByteArray PrmsTableText::compose(const QStringList& headerLines, const QList<QStringList>& records)
{
    QByteArray text;
    for (const QString& line : headerLines)
        text += line.toUtf8() + "\r\n";
    for (const QStringList& record : records)
        text += record.join(QLatin1Char(',')).toUtf8() + "\r\n";
    return text;
}

namespace {

// A count of the file: a whole number not below 0. Anything else leaves refusal naming where it
// stands and why (nothing of the file is then taken), never a count of 0.
bool readCount(const QString& field, const QString& where, const char* what, int& count, QString& refusal)
{
    if (!ModflowInputReader::toInteger(field, count))
        refusal = where + QStringLiteral(": ") + ModflowInputReader::notANumber(field, QLatin1String(what));
    else if (count < 0)
        refusal = QStringLiteral("%1: %2 is %3; it must not be negative").arg(where, QLatin1String(what)).arg(count);
    else
        return true;
    count = 0;
    return false;
}

}  // namespace

PrmsTableText::LineFile PrmsTableText::readLineFile(QIODevice& file, const QString& marker)
{
    LineFile read;
    QTextStream in(&file);
    if (!in.readLine().startsWith(marker, Qt::CaseInsensitive))
        return read;
    read.marked = true;
    in.readLine();  // the format version
    int count = 0;
    if (!readCount(tokens(in.readLine()).value(0), QStringLiteral("line 3"), "the number of values per record",
                   read.valuesPerRecord, read.refusal)
        || !readCount(tokens(in.readLine()).value(0), QStringLiteral("line 4"), "the number of records", count,
                      read.refusal))
        return read;
    for (int i = 0; i < count && !in.atEnd(); ++i)
        read.records << tokens(in.readLine());
    return read;
}

PrmsTableText::TokenFile PrmsTableText::readTokenFile(QIODevice& file, const QString& marker)
{
    TokenFile read;
    const QStringList words =
        QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (words.value(0).toUpper() != marker.toUpper())
        return read;
    read.marked = true;
    int count = 0;
    if (!readCount(words.value(2), QStringLiteral("the third word"), "the number of records", count, read.refusal))
        return read;
    for (int i = 0; i < count && 3 + i < words.size(); ++i)
        read.records << tokens(words.at(3 + i));
    return read;
}
