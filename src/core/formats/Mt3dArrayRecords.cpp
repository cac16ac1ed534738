#include "core/formats/Mt3dArrayRecords.h"

#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QTextStream>
#include <QVector>

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace Mt3dArrayRecords {

namespace {

constexpr int kBlockRecord = 101;       // IREAD 101: values given block by block
constexpr int kZoneRecord = 102;       // IREAD 102: zone numbers and a value per zone
constexpr int kFreeValues = 103;       // IREAD 103: free-format values follow
constexpr int kControlRecordWidth = 50;  // the characters of (I10,F10.0,A20,I10)

// %g-style text with `digits` significant digits, the exponent letter as given.
QString generalWithExponent(double value, int digits, char exponentLetter)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (exponentLetter != 'e')
        text.replace(QLatin1Char('e'), QLatin1Char(exponentLetter));
    return text;
}

// The most significant digits that fit the field: a field the engine reads as F10.0 keeps
// 214748364 whole, where six digits would round it.
QString fittedReal(double value, int width, char exponentLetter)
{
    QString text;
    for (int digits = 17; digits >= 1; --digits) {
        text = generalWithExponent(value, digits, exponentLetter);
        if (text.size() <= width)
            break;
    }
    return text.rightJustified(width);
}

// "%1%2%3%4  %5\r\n": IREAD, CNSTNT, 20 blanks for FMTIN, IPRN, two blanks and the comment.
void writeControlRecord(QTextStream& out, int iread, const QString& constant, bool print, const QString& comment)
{
    out << integerField(iread) << constant.rightJustified(10) << QString(20, QLatin1Char(' '))
        << integerField(print ? 0 : -1) << QLatin1String("  ") << comment << QLatin1String("\r\n");
}

bool isConstant(const QList<double>& values, int count)
{
    for (int i = 1; i < count; ++i)
        if (values.at(i) != values.at(0))
            return false;
    return true;
}

QString realValue(double value)
{
    return generalWithExponent(value, 15, 'E');
}

QString integerValue(double value)
{
    return QString::number(static_cast<long long>(std::trunc(value)));
}

// Writes `count` values as rows of `rowLength`, each row starting on a new line and broken after
// every perLine-th value of the row.
template <typename Format>
void writeValueRows(QTextStream& out, const QList<double>& values, int count, int rowLength, int perLine,
                    Format format)
{
    bool justBroken = true;
    for (int i = 0; i < count; ++i) {
        const int inRow = i % rowLength;
        out << format(values.at(i)) << QLatin1Char(' ');
        justBroken = (perLine > 0 && (inRow + 1) % perLine == 0) || inRow + 1 == rowLength;
        if (justBroken)
            out << QLatin1String("\r\n");
    }
    if (!justBroken)
        out << QLatin1String("\r\n");
}

void writeRealRecords(const ModflowFileModel& model, QTextStream& out, int count, int rowLength,
                      const QList<double>& values, bool print, const QString& comment)
{
    if (count <= 0 || values.size() < count)
        return;
    if (isConstant(values, count)) {
        writeControlRecord(out, 0, realField(values.at(0)), print, comment);
        return;
    }
    writeControlRecord(out, kFreeValues, QStringLiteral("1"), print, comment);
    writeValueRows(out, values, count, rowLength, model.GetValuesPerLine(), realValue);
}

[[noreturn]] void refuse(QTextStream& in, const QString& problem)
{
    ModflowInputReader::refuseAt(in, problem);
}

QString requiredLine(QTextStream& in, const QString& expected)
{
    QString line;
    if (!ModflowInputReader::nextLine(in, line))
        refuse(in, QStringLiteral("the file ends before %1").arg(expected));
    return line;
}

int requiredCount(QTextStream& in, const QString& field, const QString& what, int maximum)
{
    const int count = ModflowInputReader::integerAt(in, field, what);
    if (count < 0 || count > maximum)
        refuse(in, QStringLiteral("%1 is %2, outside 0 to %3").arg(what).arg(count).arg(maximum));
    return count;
}

// Reads `count` free-format reals that may run over several lines.
std::vector<double> freeReals(QTextStream& in, int count, const QString& what)
{
    std::vector<double> values;
    values.reserve(size_t(count));
    while (int(values.size()) < count) {
        const QString line = requiredLine(in, what);
        for (const QString& field : ModflowInputReader::freeFields(line)) {
            if (int(values.size()) == count)
                break;
            values.push_back(ModflowInputReader::realAt(in, field, what));
        }
    }
    return values;
}

// IREAD 101: NBLOCK, then NBLOCK lines "I1 I2 J1 J2 VALUE" (rows I1 to I2, columns J1 to J2).
void readBlocks(QTextStream& in, int ncol, int nrow, std::vector<double>& values)
{
    const QStringList head = ModflowInputReader::freeFields(requiredLine(in, QStringLiteral("NBLOCK")));
    const int blocks = requiredCount(in, head.value(0), QStringLiteral("NBLOCK"), ncol * nrow);
    for (int b = 0; b < blocks; ++b) {
        const QStringList fields = ModflowInputReader::freeFields(requiredLine(in, QStringLiteral("a block")));
        if (fields.size() < 5)
            refuse(in, QStringLiteral("block %1 needs I1, I2, J1, J2 and a value").arg(b + 1));
        const int i1 = ModflowInputReader::integerAt(in, fields.at(0), QStringLiteral("I1"));
        const int i2 = ModflowInputReader::integerAt(in, fields.at(1), QStringLiteral("I2"));
        const int j1 = ModflowInputReader::integerAt(in, fields.at(2), QStringLiteral("J1"));
        const int j2 = ModflowInputReader::integerAt(in, fields.at(3), QStringLiteral("J2"));
        const double value = ModflowInputReader::realAt(in, fields.at(4), QStringLiteral("the block's value"));
        if (i1 < 1 || i2 < i1 || i2 > nrow || j1 < 1 || j2 < j1 || j2 > ncol)
            refuse(in, QStringLiteral("block %1 (rows %2-%3, columns %4-%5) lies outside the grid")
                           .arg(b + 1).arg(i1).arg(i2).arg(j1).arg(j2));
        for (int row = i1 - 1; row < i2; ++row)
            for (int col = j1 - 1; col < j2; ++col)
                values[size_t(row * ncol + col)] = value;
    }
}

// IREAD 102: NZONE, the NZONE zone values, then the zone number of every cell.
void readZones(QTextStream& in, int count, const QString& format, std::vector<double>& values)
{
    const QStringList head = ModflowInputReader::freeFields(requiredLine(in, QStringLiteral("NZONE")));
    const int zoneCount = requiredCount(in, head.value(0), QStringLiteral("NZONE"), 1000000);
    const std::vector<double> zoneValues = freeReals(in, zoneCount, QStringLiteral("the zone values"));
    std::vector<double> zones(size_t(count), 0.0);
    const QString zoneFormat = format.trimmed().isEmpty() ? QStringLiteral("(FREE)") : format;
    if (const QString problem = FortranFormat::problem(zoneFormat, FortranFormat::Values::Either); !problem.isEmpty())
        refuse(in, QStringLiteral("the format %1 of the zone numbers stops the engine: %2").arg(zoneFormat.trimmed(), problem));
    if (!ZModflowUtility::readArrayValues(in, zones.data(), zoneFormat, count, 1.0, true))
        refuse(in, QStringLiteral("the zone numbers of the array cannot be read"));
    for (int i = 0; i < count; ++i) {
        const double zone = std::trunc(zones[size_t(i)]);
        if (zone > zoneCount)
            refuse(in, QStringLiteral("cell %1 names zone %2 of %3").arg(i + 1).arg(zone).arg(zoneCount));
        values[size_t(i)] = zone >= 1 ? zoneValues[size_t(zone) - 1] : 0.0;
    }
}

}  // namespace

QString generalText(double value, int significantDigits)
{
    return generalWithExponent(value, significantDigits, 'E');
}

QString realField(double value, int width)
{
    return fittedReal(value, width, 'E');
}

QString realFieldLowerExponent(double value, int width)
{
    return fittedReal(value, width, 'e');
}

QString integerField(long long value, int width)
{
    return QString::number(value).rightJustified(width);
}

QString textField(const QString& text, int width)
{
    return text.rightJustified(width);
}

void writeVector(const ModflowFileModel& model, QTextStream& out, int count, const QList<double>& values, bool print,
                 const QString& comment)
{
    writeRealRecords(model, out, count, count, values, print, comment);
}

void writeArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow, const QList<double>& values,
                bool print, const QString& comment)
{
    writeRealRecords(model, out, ncol * nrow, ncol, values, print, comment);
}

void writeIntegerArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow,
                       const QList<double>& values, bool print, const QString& comment)
{
    const int count = ncol * nrow;
    if (count <= 0 || values.size() < count)
        return;
    if (isConstant(values, count)) {
        writeControlRecord(out, 0, integerValue(values.at(0)), print, comment);
        return;
    }
    writeControlRecord(out, kFreeValues, QStringLiteral("1"), print, comment);
    writeValueRows(out, values, count, ncol, model.GetValuesPerLine(), integerValue);
}

void writeArrayFromModelData(const ModflowFileModel& model, QTextStream& out, const QString& name, int layer,
                             int period, int species, int ncol, int nrow, double defaultValue,
                             const QString& comment)
{
    QList<double> values;
    const int count = ncol * nrow;
    if (!model.readStoredReals(name, layer, period, species, values) || values.size() != count)
        values = QVector<double>(count, defaultValue).toList();
    writeArray(model, out, ncol, nrow, values, false, comment);
}

QString fixedField(const QString& line, int index, int width)
{
    return ModflowInputReader::fixedColumns(line, index * width + 1, (index + 1) * width);
}

namespace {

// The control record in the form the engine reads the file's arrays (ModflowFileModel::
// readingTransportArrays): without MODFLOWSTYLEARRAYS the engine reads MODFLOW's words
// (CONSTANT, INTERNAL, ...) as MT3D's fixed record and stops; with it, MODFLOW's fixed record
// takes MT3D's codes 100 to 103 as the unit of the values.
void requireTheEnginesForm(const ModflowInputReader& reader, const ModflowFileModel& model, int unit,
                           const QString& record, std::optional<int> iread, const QString& what)
{
    static const QStringList modflowWords{QStringLiteral("CONSTANT"), QStringLiteral("INTERNAL"),
                                          QStringLiteral("EXTERNAL"), QStringLiteral("OPEN/CLOSE")};
    const QString first = ModflowInputReader::freeFields(record).value(0).toUpper();
    if (model.readingTransportArrays() == ModflowFileModel::TransportArrays::Mt3d && modflowWords.contains(first))
        reader.refuse(QStringLiteral("\"%1\" is a MODFLOW array control record, and the basic transport file does not "
                                     "say MODFLOWSTYLEARRAYS: the engine reads it as MT3D's (I10,F10.0,A20,I10) record "
                                     "of %2 and stops")
                          .arg(record.left(60), what));
    if (model.readingTransportArrays() == ModflowFileModel::TransportArrays::Modflow && iread && *iread >= 100 &&
        *iread <= 103 && *iread != unit)
        reader.refuse(QStringLiteral("IREAD %1 of %2 is an MT3D array code, and the basic transport file says "
                                     "MODFLOWSTYLEARRAYS: the engine reads the record as MODFLOW's, and %1 as the unit "
                                     "of the values")
                          .arg(*iread)
                          .arg(what));
}

}  // namespace

QList<double> requireArray(ModflowFileModel& model, int unit, QTextStream& in, int ncol, int nrow,
                           const QString& what, QTextStream* log)
{
    const int count = ncol * nrow;
    // The control record is the next line, which goes back for the MODFLOW array reader when it
    // is of another form.
    ModflowInputReader reader(in, ModflowInputReader::fileNameAt(in));
    // The engine reads the record whole or with its format, which a carriage return alone ends
    // where the format reaches it (below).
    reader.setCarriageReturnEndsLines(true);
    QString line;
    const bool read = reader.next(line);
    if (read)
        ZModflowUtility::noteArrayControlRecord(in);
    const QString trimmed = line.trimmed();
    // The engine reads a "#" line as the record, (I10,F10.0,A20,I10) or its words, and stops.
    if (read && trimmed.startsWith(QLatin1Char('#')))
        reader.refuse(QStringLiteral("\"%1\" is no array control record; the engine reads the line as the control "
                                     "record of %2 and stops (\"Bad value during integer read\")")
                          .arg(trimmed.left(60), what));
    // A blank line reads as IREAD 0 and CNSTNT 0: an array of 0s.
    if (read && trimmed.isEmpty() && count > 0) {
        if (log)
            reader.warn(*log, QStringLiteral("the line is blank where the control record of %1 stands; the engine "
                                             "reads it as one, IREAD 0 and CNSTNT 0, and so %1 is kept as 0 in "
                                             "every cell")
                                  .arg(what));
        return QVector<double>(count, 0.0).toList();
    }
    bool isNumber = false;
    const int iread = line.left(10).trimmed().toInt(&isNumber);
    requireTheEnginesForm(reader, model, unit, trimmed, isNumber ? std::optional<int>(iread) : std::nullopt, what);
    // The engine reads the record with its format, (I10,F10.0,A20,I10), which the run-time ends
    // at a carriage return alone only where the format reaches it.
    if (isNumber && reader.lastLineEndedAtCarriageReturn() && line.size() >= kControlRecordWidth)
        reader.refuse(ModflowInputReader::formatEndsBeforeCarriageReturn(kControlRecordWidth));
    if (!isNumber || (iread != kBlockRecord && iread != kZoneRecord)) {
        if (read)
            reader.pushBack(line, reader.lastLineEndedAtCarriageReturn());
        return ZModflowUtility::requireArray(model, unit, in, count, what, FortranFormat::Values::Either, ncol,
                                             ZModflowUtility::FixedRecordRead::FromTheFile);
    }
    if (count <= 0)
        refuse(in, QStringLiteral("an array of %1 values cannot be read (%2)").arg(count).arg(what));
    double multiplier = ModflowInputReader::realAt(in, line.mid(10, 10), QStringLiteral("CNSTNT"));
    if (multiplier == 0.0)
        multiplier = 1.0;
    std::vector<double> values(size_t(count), 0.0);
    try {
        if (iread == kBlockRecord)
            readBlocks(in, ncol, nrow, values);
        else
            readZones(in, count, line.mid(20, 20), values);
    } catch (const ModflowReadError& error) {
        throw ModflowReadError(error.message() + QStringLiteral(" (reading %1)").arg(what));
    }
    QList<double> out;
    out.reserve(count);
    for (double value : values)
        out.append(value * multiplier);
    return out;
}

}  // namespace Mt3dArrayRecords
