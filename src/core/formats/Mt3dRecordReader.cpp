/*
 * Turns the lines of a transport input file into checked integers and reals, with one
 * ModflowInputReader supplying the lines and raising the refusals. A caller takes a line and
 * passes it back to the fixed-field conversions, or passes the list from freeRecord to the
 * free-field ones. Refusals carry only the problem text, and m_reader supplies the position, so
 * convert a line's fields before reading the next.
 */
#include "core/formats/Mt3dRecordReader.h"

#include <algorithm>

#include <QIODevice>
#include <QRegularExpression>
#include <QTextStream>

Mt3dRecordReader::Mt3dRecordReader(QTextStream& in, const QString& fileName) : m_reader(in, fileName)
{
}

QString Mt3dRecordReader::record(const QString& expected)
{
    return m_reader.required(expected);
}

QString Mt3dRecordReader::dataRecord(const QString& expected)
{
    return m_reader.requiredData(expected);
}

bool Mt3dRecordReader::next(QString& line)
{
    return m_reader.next(line);
}

int Mt3dRecordReader::integer(const QString& line, int index, const QString& what, int width) const
{
    // Index 2 at width 10 takes characters 20 to 29; past the end of the line mid() gives an empty
    // string, which counts as blank.
    const QString field = line.mid(index * width, width);
    if (ModflowInputReader::isBlankField(field))
        return 0;
    // The engine's I edit descriptor converts digits with a sign only ("1.0" stops it); blanks
    // inside the field it passes over.
    int value = 0;
    const QString digits = ModflowInputReader::fixedFieldText(field);
    // Both tests must pass; the message quotes the field as it stood in the line, not the text
    // prepared for conversion.
    if (!ModflowInputReader::toInteger(digits, value) || !ModflowInputReader::isWholeNumberText(digits))
        refuse(ModflowInputReader::wholeNumberProblem(field, what));
    return value;
}

double Mt3dRecordReader::real(const QString& line, int index, const QString& what, int width) const
{
    const QString field = line.mid(index * width, width);
    if (ModflowInputReader::isBlankField(field))
        return 0.0;
    double value = 0.0;
    if (!ModflowInputReader::toReal(field, value))
        refuse(ModflowInputReader::notANumber(field, what));
    return value;
}

bool Mt3dRecordReader::holdsNumber(const QString& line, int index, int width)
{
    const QString field = line.mid(index * width, width);
    double value = 0.0;
    // The converted value is dropped: this probes a field without throwing.
    return ModflowInputReader::isBlankField(field) || ModflowInputReader::toReal(field, value);
}

QStringList Mt3dRecordReader::freeRecord(const QString& expected)
{
    // Neighbouring separators act as one, so "1, 2,,3" gives three fields; a blank line gives
    // none.
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return record(expected).split(separators, Qt::SkipEmptyParts);
}

int Mt3dRecordReader::freeInteger(const QStringList& fields, int index, const QString& what) const
{
    int value = 0;
    if (index >= fields.size())
        refuse(QStringLiteral("the record ends before %1").arg(what));
    // A list-directed integer read stops on "1.0" as well.
    if (!ModflowInputReader::toInteger(fields.at(index), value) || !ModflowInputReader::isWholeNumberText(fields.at(index)))
        refuse(ModflowInputReader::wholeNumberProblem(fields.at(index), what));
    return value;
}

double Mt3dRecordReader::freeReal(const QStringList& fields, int index, const QString& what) const
{
    double value = 0.0;
    // Must precede at(), which needs a valid index; refuse does not return.
    if (index >= fields.size())
        refuse(QStringLiteral("the record ends before %1").arg(what));
    if (!ModflowInputReader::toReal(fields.at(index), value))
        refuse(ModflowInputReader::notANumber(fields.at(index), what));
    return value;
}

void Mt3dRecordReader::requireCount(qint64 count, const QString& what, qint64 least, qint64 bytesEach) const
{
    if (count < least)
        refuse(QStringLiteral("%1 is %2; it must be at least %3").arg(what).arg(count).arg(least));
    QIODevice* device = m_reader.stream().device();
    // Dividing the size avoids the overflow that count * bytesEach could cause: 1000 bytes at 20
    // each admit 50 records and refuse 51. The max keeps the divisor above zero, and a stream
    // without a device skips this limit.
    if (device && count > 0 && count > device->size() / std::max<qint64>(1, bytesEach))
        refuse(QStringLiteral("%1 is %2, more than the file can hold").arg(what).arg(count));
}
