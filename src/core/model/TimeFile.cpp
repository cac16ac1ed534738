/*
 * Writes stress periods as a text file and reads them back from either of two layouts. The marker
 * in the first line picks the reader, which continues from the second line: the current layout has
 * one line per period, the legacy one is a plain run of numbers. Both readers check the period
 * count and time unit first and collect into a local list, so a failed read leaves the caller's
 * periods and unit as they were.
 */
#include "core/model/TimeFile.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

const char* const kMarker = "#TemporalDiscretization";
const char* const kLegacyMarker = "KELVO_TIME_FILE";

// Empty parts are dropped, so "1, 2" gives two fields, but "1,,3" also gives two and the 3 moves
// up to index 1.
QStringList fieldsOf(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

// A missing field and one that is not an integer both give 0.
int intField(const QStringList& fields, int i)
{
    return i < fields.size() ? fields[i].toInt() : 0;
}

double realField(const QStringList& fields, int i)
{
    return i < fields.size() ? fields[i].toDouble() : 0.0;
}

bool isTimeUnit(int unit)
{
    return unit >= 0 && unit <= 4;
}

}  // namespace

// The field order must match the indices in readCurrent, which takes the first nine fields; start
// and end are written after them and not read back.
QByteArray TimeFile::compose(const QList<Row>& rows, int timeUnit)
{
    QString text;
    QTextStream out(&text);
    out << kMarker << "\r\n" << "1\r\n" << rows.size() << ' ' << timeUnit << "\r\n";
    for (const Row& row : rows) {
        out << (row.steady ? 1 : 0) << ' ' << row.length << ' ' << row.nTimeSteps << ' '
            << row.timeStepMultiplier << ' ' << row.transportStepSize << ' ' << row.maxTransportSteps << ' '
            << row.transportMultiplier << ' ' << row.maxTransportStepSize << ' ' << (row.ssFlag ? 1 : 0) << ' '
            << row.start << ' ' << row.end << "\r\n";
    }
    out.flush();
    return text.toLatin1();
}

TimeFile::Status TimeFile::read(QIODevice& device, QList<StressPeriod>& periods, int& timeUnit)
{
    const QString first = QString::fromLatin1(device.readLine());
    if (first.contains(QLatin1String(kMarker), Qt::CaseInsensitive))
        return readCurrent(device, periods, timeUnit);
    if (first.contains(QLatin1String(kLegacyMarker), Qt::CaseInsensitive))
        return readLegacy(device, periods, timeUnit);
    return NotATimeFile;
}

TimeFile::Status TimeFile::readCurrent(QIODevice& device, QList<StressPeriod>& periods, int& timeUnit)
{
    device.readLine();  // the layout's version
    const QStringList header = fieldsOf(QString::fromLatin1(device.readLine()));
    const int count = intField(header, 0);
    const int unit = intField(header, 1);
    if (count > kMaxPeriods)
        return TooManyPeriods;
    if (!isTimeUnit(unit))
        return UnknownTimeUnit;

    QList<StressPeriod> read;
    for (int i = 0; i < count; ++i) {
        const QStringList f = fieldsOf(QString::fromLatin1(device.readLine()));
        StressPeriod period;
        // A shorter line, or none at the end of the data, still adds a period with default values,
        // so the list keeps the header's count.
        if (f.size() >= 9) {
            period.isSteady = intField(f, 0) != 0;
            period.Length = realField(f, 1);
            period.nTimeSteps = intField(f, 2);
            period.TimeStepMultiplier = realField(f, 3);
            period.TransportStepSize = realField(f, 4);
            period.MaxNumberOfTransportSteps = intField(f, 5);
            period.TransportMultipiler = realField(f, 6);
            period.MaxTransportStepSize = realField(f, 7);
            period.SSFlag = intField(f, 8) != 0;
        }
        read.append(period);
    }
    periods = read;
    timeUnit = unit;
    return Ok;
}

TimeFile::Status TimeFile::readLegacy(QIODevice& device, QList<StressPeriod>& periods, int& timeUnit)
{
    // Line breaks carry no meaning in this layout: a value is found just by its place in the run.
    // The order of the integer() and real() calls below is therefore the file's order.
    const QStringList numbers = QString::fromLatin1(device.readAll()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    int next = 0;
    auto integer = [&] { return intField(numbers, next++); };
    auto real = [&] { return realField(numbers, next++); };

    const int count = integer();
    // Legacy units count from 1: 1 becomes 0 and 5 becomes 4, while 6 becomes 5 and is refused. A
    // 0 is raised to 0 from -1.
    const int unit = std::max(integer() - 1, 0);
    if (count > kMaxPeriods)
        return TooManyPeriods;
    if (!isTimeUnit(unit))
        return UnknownTimeUnit;
    // With the two numbers above, the first record starts at index 14. Each record takes 14
    // numbers, 8 read and 6 passed over, so the second starts at 28.
    next += 12;

    QList<StressPeriod> read;
    for (int i = 0; i < count; ++i) {
        StressPeriod period;
        const int active = integer();
        period.Length = real();
        period.nTimeSteps = integer();
        period.TimeStepMultiplier = real();
        period.TransportStepSize = real();
        period.MaxNumberOfTransportSteps = integer();
        period.TransportMultipiler = real();
        // The flag is the reverse of the current layout's: here 0 means steady.
        period.isSteady = integer() == 0;
        next += 6;
        // An inactive record is left out only after all its numbers are consumed, which keeps the
        // next record aligned. The result can thus be shorter than count.
        if (active != 0)
            read.append(period);
    }
    periods = read;
    timeUnit = unit;
    return Ok;
}

QString TimeFile::message(Status status)
{
    switch (status) {
    case NotATimeFile:
        return QStringLiteral("The selected file does not contain\ntime parameter data!");
    case TooManyPeriods:
        return QStringLiteral("The selected file holds more stress periods than a model may hold (at most %1).")
            .arg(kMaxPeriods);
    case UnknownTimeUnit:
        return QStringLiteral("The selected file holds an unknown time unit.");
    case Ok:
        break;
    }
    // Reached for Ok, which has no message.
    return QString();
}
