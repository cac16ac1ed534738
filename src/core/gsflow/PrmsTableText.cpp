#include "gsflow/PrmsTableText.h"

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

PrmsTableText::LineFile PrmsTableText::readLineFile(QIODevice& file, const QString& marker)
{
    LineFile read;
    QTextStream in(&file);
    if (!in.readLine().startsWith(marker, Qt::CaseInsensitive))
        return read;
    read.marked = true;
    in.readLine();  // the format version
    read.valuesPerRecord = tokens(in.readLine()).value(0).toInt();
    const int count = tokens(in.readLine()).value(0).toInt();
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
    const int count = words.value(2).toInt();
    for (int i = 0; i < count && 3 + i < words.size(); ++i)
        read.records << tokens(words.at(3 + i));
    return read;
}
