/*
 * Composes and reads text files of numbers that begin with a marker word, a version and a count.
 * Both readers take the whole device at once and refuse it when the first word does not match.
 * read() then goes line by line and passes over the count, while readValues() treats everything as
 * words and lets the count limit them. Numbers are written and read in the C locale, so the
 * decimal sign of the user's system has no effect.
 */
#include "core/files/TimeSeriesFile.h"

#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

const QLatin1String kMarker("#SERIES");
const char* const kLineEnd = "\r\n";

// The position after the next run of non-blank characters from `position`, the run in `token`.
int nextToken(const QString& text, int position, QString& token)
{
    while (position < text.size() && text.at(position).isSpace())
        ++position;
    const int start = position;
    while (position < text.size() && !text.at(position).isSpace())
        ++position;
    // At the end of the text the token is empty and the position stays at text.size(), so read()
    // can ask for all three header words even of a file that ends early.
    token = text.mid(start, position - start);
    return position;
}

bool isSkippedWithoutNotice(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith('#');
}

// The pair of a data line; false when it has fewer than two parts or they are not numbers.
bool readPair(const QString& line, QPair<double, double>& pair)
{
    // Each comma or blank splits by itself and the empty parts are dropped: "1.5, 20" splits into
    // "1.5", "" and "20", which leaves two parts. Parts after the second are ignored.
    static const QRegularExpression separators("[,\\s]");
    const QStringList parts = line.split(separators, Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    const QLocale c = QLocale::c();
    bool timeOk = false, valueOk = false;
    pair.first = c.toDouble(parts.at(0), &timeOk);
    pair.second = c.toDouble(parts.at(1), &valueOk);
    return timeOk && valueOk;
}

}  // namespace

QString TimeSeriesFile::formatNumber(double value)
{
    // Fifteen digits drop the last bits of a double: 0.1 + 0.2 is written as 0.3, so a value need
    // not read back bit for bit.
    return QString("%1").arg(value, 0, 'G', 15);
}

QByteArray TimeSeriesFile::compose(const TimeSeries& series)
{
    QString text = kMarker + kLineEnd;
    text += QLatin1String("1.0") + kLineEnd;
    text += QString::number(series.size()) + kLineEnd;
    for (const auto& pair : series)
        text += formatNumber(pair.first) + ", " + formatNumber(pair.second) + kLineEnd;
    return text.toLocal8Bit();
}

QByteArray TimeSeriesFile::composeValues(const QList<double>& values)
{
    QString text = kMarker + kLineEnd;
    text += QLatin1String("1.0") + kLineEnd;
    text += QString::number(values.size()) + kLineEnd;
    for (double value : values)
        text += formatNumber(value) + kLineEnd;
    return text.toLocal8Bit();
}

TimeSeriesFile::ValuesResult TimeSeriesFile::readValues(QIODevice& device, Marker marker)
{
    ValuesResult result;
    const QStringList words =
        QString::fromLocal8Bit(device.readAll()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    const QString first = words.value(0);
    // "x#series" passes as Contained but not as Equal. An empty file gives an empty first word,
    // which fails both.
    const bool named = marker == Marker::Equal ? first.compare(kMarker, Qt::CaseInsensitive) == 0
                                               : first.contains(kMarker, Qt::CaseInsensitive);
    if (!named) {
        result.status = NotASeriesFile;
        return result;
    }
    // The smaller bound wins: a count of 5 with only 3 words after the header gives min(5, 6 - 3)
    // = 3. A count that is missing or no whole number reads as 0, and a header cut short makes the
    // second bound 0 or less, so the loop does not run.
    const int count = std::min(QLocale::c().toInt(words.value(2)), int(words.size()) - 3);
    for (int i = 0; i < count; ++i)
        result.values << QLocale::c().toDouble(words.at(3 + i));
    return result;
}

TimeSeriesFile::ReadResult TimeSeriesFile::read(QIODevice& device)
{
    ReadResult result;
    const QString text = QString::fromLocal8Bit(device.readAll());
    QString token;
    int position = nextToken(text, 0, token);
    if (!token.contains(kMarker, Qt::CaseInsensitive)) {
        result.status = NotASeriesFile;
        return result;
    }
    position = nextToken(text, position, token);  // format version
    position = nextToken(text, position, token);  // number of pairs
    // The text begins right behind the count, so the first piece is the rest of the count's own
    // line. It is normally empty and skipped, but a pair standing there is read like the others.
    const QStringList lines = text.mid(position).split(QRegularExpression("\r\n|\n|\r"));
    for (const QString& line : lines) {
        if (isSkippedWithoutNotice(line))
            continue;
        QPair<double, double> pair;
        if (readPair(line, pair))
            result.series.append(pair);
        else
            ++result.skippedLines;
    }
    return result;
}
