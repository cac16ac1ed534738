/*
 * Reads and writes the line-based text of the exchange blocks. Structured lines are split into
 * tokens and picked by index, so labels behind the numbers are ignored; a count line tells how
 * many numbers or entries follow it. Every read moves the shared stream forward, so calls must
 * follow the order of the lines. A negative count or data that run out end in a ShapeFormatError.
 */
#include "core/shapes/ShapeTextFunctions.h"

#include "core/geometry/MapCoordinates.h"
#include "core/shapes/ShapeFormatError.h"

#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace ShapeText {

QStringList tokens(const QString& line)
{
    // Built once and kept; in "3, 255" the comma and the blank both split, and the empty part
    // between them is dropped.
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

QStringList readTokens(QTextStream& in)
{
    return tokens(in.readLine());
}

int intToken(const QStringList& tokens, int index, int defaultValue)
{
    if (index >= tokens.size())
        return defaultValue;
    return tokens.at(index).toInt(nullptr, 10);
}

double realToken(const QStringList& tokens, int index, double defaultValue)
{
    if (index >= tokens.size())
        return defaultValue;
    return tokens.at(index).toDouble();
}

int readCount(QTextStream& in, const QString& label)
{
    // An empty line or one that starts with a word gives 0, so only a negative number is refused.
    const int count = intToken(readTokens(in), 0, 0);
    if (count < 0)
        throw ShapeFormatError(QStringLiteral("Invalid count %1 on the \"%2\" line.").arg(count).arg(label));
    return count;
}

void readNumberRun(QTextStream& in, int count, QList<double>& into, const QString& label)
{
    // No line is consumed here, which matches writeCountedLine: it writes no value line for an
    // empty list.
    if (count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        double value = 0.0;
        in >> value;
        if (in.status() != QTextStream::Ok) {
            // The stream keeps its error state until reset, so it is cleared before the exception
            // leaves and later reads start from a good status.
            in.resetStatus();
            throw ShapeFormatError(QStringLiteral("The \"%1\" line announces %2 numbers, but only %3 follow.")
                                       .arg(label)
                                       .arg(count)
                                       .arg(i));
        }
        into.append(value);
    }
    in.readLine();
}

void requireMoreData(QTextStream& in, int entry, int count, const QString& label)
{
    if (in.atEnd())
        throw ShapeFormatError(QStringLiteral("The \"%1\" line announces %2 entries, but the data end after %3.")
                                   .arg(label)
                                   .arg(count)
                                   .arg(entry));
}

void skipLegacyNamedLists(QTextStream& in)
{
    const int lists = readCount(in, QStringLiteral("named lists"));
    for (int i = 0; i < lists; ++i) {
        requireMoreData(in, i, lists, QStringLiteral("named lists"));
        in.readLine();  // the list's name
        QList<double> dropped;
        readNumberRun(in, readCount(in, QStringLiteral("named list")), dropped, QStringLiteral("named list"));
    }
}

QString g15(double value)
{
    return QString::number(value, 'g', 15);
}

QString G12(double value)
{
    return QString::number(value, 'G', 12);
}

void writeCountedLine(QTextStream& out, const QList<double>& values, const char* label)
{
    out << values.size() << "  --" << label << "\r\n";
    if (values.isEmpty())
        return;
    for (double v : values)
        out << g15(v) << ' ';
    out << "\r\n";
}

void mapToLongitudeLatitude(const ZPoint2D& point, double& longitude, double& latitude)
{
    const QString wgs84 = QStringLiteral("WGE");
    // The conversion takes latitude before longitude, the reverse of this function's parameters;
    // swapped arguments would still compile.
    mercatorToGeodetic(point.x, point.y, wgs84, &latitude, &longitude, wgs84);
}

ZPoint2D longitudeLatitudeToMap(double longitude, double latitude)
{
    const QString wgs84 = QStringLiteral("WGE");
    ZPoint2D point;
    geodeticToMercator(latitude, longitude, wgs84, &point.x, &point.y, wgs84);
    return point;
}

QString lineStyleText(int width, const QColor& colour)
{
    return QStringLiteral("%1, %2, %3, %4  --lineWidth, Red, Green, Blue\r\n")
        .arg(width)
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

void readLineStyle(QTextStream& in, int& width, QColor& colour)
{
    const QStringList line = readTokens(in);
    // Clamped because QColor accepts 0 to 255 only: "3, 300, -5" gives width 3, red 255, green 0
    // and, for the missing token, blue 255.
    auto channel = [&line](int index) { return std::clamp(intToken(line, index, 255), 0, 255); };
    width = intToken(line, 0, 2);
    colour = QColor(channel(1), channel(2), channel(3), 255);
}

void padList(QList<double>& list, int length, double value)
{
    while (list.size() < length)
        list.append(value);
}

}  // namespace ShapeText
