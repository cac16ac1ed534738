/*
 * Writes and reads a text format for the stage series of reservoirs. After a marker line, a
 * version line and the number of reservoirs, each reservoir has a line with its number and name, a
 * count, and that many lines of time and stage. compose and read have to agree on this order,
 * since the counts alone tell where a block ends. The list of reservoirs and the map of series are
 * joined by m_id, which is not written to the file.
 */
#include "core/packages/res/RESStageFile.h"

#include "core/values/ValueFunctions.h"

#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <limits>

namespace RESStageFile {

// Has to stay in upper case, because read compares it with the upper-cased first line.
const char* const kMarker = "#RESERVOIR_STAGE_SERIES";

namespace {

const double kLargestStageValue = std::numeric_limits<double>::max();

QString stageFileNumber(double value)
{
    // Fifteen significant digits keep 0.1 as "0.1", but a third becomes 0.333333333333333 and does
    // not read back as exactly the same double.
    return QString::number(value, 'G', 15);
}

// A count line: the first field of the next line that holds one, as an integer (0 when it is
// none); the rest of that line is not read.
int readCount(QIODevice& file)
{
    // Blank lines are passed over. At the end of the file the count is 0, so a file cut off here
    // reads as having nothing more.
    while (!file.atEnd()) {
        const QString line = QString::fromLocal8Bit(file.readLine()).simplified();
        if (!line.isEmpty())
            return line.section(QLatin1Char(' '), 0, 0).toInt();
    }
    return 0;
}

QString readLine(QIODevice& file)
{
    return file.atEnd() ? QString() : QString::fromLocal8Bit(file.readLine()).simplified();
}

// An entry line: (time, stage) when its first two fields are numbers.
bool readEntry(const QString& line, QPair<double, double>& entry)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    // Dropping empty parts lets "12.5, 101.3" give two fields although both a comma and a blank
    // separate them.
    const QStringList parts = line.split(separators, Qt::SkipEmptyParts);
    if (parts.size() < 2 || !isValidDouble(parts.at(0), -kLargestStageValue, kLargestStageValue)
        || !isValidDouble(parts.at(1), -kLargestStageValue, kLargestStageValue))
        return false;
    // The C locale fixes the decimal point, as stageFileNumber writes it, whatever the system's
    // language.
    const QLocale c = QLocale::c();
    entry = {c.toDouble(parts.at(0)), c.toDouble(parts.at(1))};
    return true;
}

}  // namespace

QByteArray compose(const QList<Reservoir>& reservoirs, const StageSeriesMap& series)
{
    QString text;
    QTextStream out(&text);
    out << kMarker << "\r\n" << "1.0\r\n" << reservoirs.size() << "\r\n";
    for (const Reservoir& reservoir : reservoirs) {
        out << reservoir.ReservoirNumber << ',' << reservoir.ReservoirName << "\r\n";
        // A reservoir without a series gets an empty list, and so a count of 0 with no entry
        // lines.
        const QList<QPair<double, double>> entries = series.value(reservoir.m_id);
        out << entries.size() << "\r\n";
        for (const auto& entry : entries)
            out << stageFileNumber(entry.first) << ", " << stageFileNumber(entry.second) << "\r\n";
    }
    // The stream buffers its output; without the flush the end of the text could be absent from
    // the string converted next.
    out.flush();
    return text.toLocal8Bit();
}

void splitReservoirLine(const QString& line, QString& number, QString& name)
{
    const QString simplified = line.simplified();
    // The comma is tried first because a name may hold blanks: "2,North Lake" and "2 North Lake"
    // both give "2" and "North Lake". Later commas stay in the name.
    int split = simplified.indexOf(QLatin1Char(','));
    if (split < 0)
        split = simplified.indexOf(QLatin1Char(' '));
    if (split < 0) {
        number = simplified;
        name.clear();
        return;
    }
    number = simplified.left(split).simplified();
    name = simplified.mid(split + 1).simplified();
}

bool read(QIODevice& file, QList<Reservoir>& reservoirs, StageSeriesMap& series)
{
    // This test comes before the clearing, so a file of another kind leaves the caller's data
    // untouched.
    if (QString::fromLocal8Bit(file.readLine()).trimmed().toUpper() != QLatin1String(kMarker))
        return false;
    reservoirs.clear();
    series.clear();
    file.readLine();  // the format version
    const int count = readCount(file);
    for (int i = 0; i < count; ++i) {
        Reservoir reservoir;
        splitReservoirLine(readLine(file), reservoir.ReservoirNumber, reservoir.ReservoirName);
        const int entries = readCount(file);
        QList<QPair<double, double>> stages;
        // The count is of lines, not of valid entries: with 3 announced and one unreadable, two
        // are kept and the next reservoir still starts at the right line. The end-of-file test
        // stops a count larger than the file.
        for (int j = 0; j < entries && !file.atEnd(); ++j) {
            QPair<double, double> entry;
            if (readEntry(readLine(file), entry))
                stages.append(entry);
        }
        reservoirs.append(reservoir);
        series.insert(reservoir.m_id, stages);
    }
    return true;
}

}  // namespace RESStageFile
