#include "core/formats/ZModflowParameterFiles.h"

#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/SinglePrecision.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace ZModflowUtility {

namespace {

void logParameterFile(QTextStream* log, const QString& text)
{
    if (log)
        *log << text;
}

void logParameterFileException(ModflowFileModel& model, QTextStream* log)
{
    try {
        throw;
    } catch (const ModflowReadError& error) {
        logParameterFile(log, QStringLiteral("....Failed: %1\r\n").arg(error.message()));
        model.noteImportFailure(error.message());
    } catch (const std::runtime_error& error) {
        logParameterFile(log, QStringLiteral("Runtime error: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        logParameterFile(log, QStringLiteral("Error occurred: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        logParameterFile(log, QStringLiteral("Unknown failure occurred. Possible memory corruption\r\n"));
    }
}

// The count in the first field of the file's first data line; refused when it is missing, not
// a whole number or negative.
int firstCount(ModflowInputReader& reader, const QString& what)
{
    const QString line = reader.requiredData(what);
    const int count = reader.integer(ParameterCluster::splitFields(line).value(0), what);
    if (count < 0)
        reader.refuse(QStringLiteral("%1 is %2; it must not be negative").arg(what).arg(count));
    return count;
}

int gridCellCount(const ModflowFileModel& model)
{
    const int ncol = model.GetNumberOfColumns();
    const int nrow = model.GetNumberOfRows();
    return ncol > 0 && nrow > 0 ? ncol * nrow : 0;
}

bool storedMultiplierExists(const ModflowFileModel& model, const QString& storedName)
{
    return model.storedRowExists(storedName, -1, -1, -1);
}

QList<double> storedMultiplier(const ModflowFileModel& model, const QString& name)
{
    QList<double> values;
    model.readStoredReals(multiplierArrayName(name), -1, -1, -1, values);
    return values;
}

// One step of a FUNCTION multiplier, in the engine's single precision.
double combineMultipliers(double accumulated, const QString& op, double operand)
{
    const float left = float(accumulated);
    const float right = float(operand);
    if (op == QLatin1String("+"))
        return SinglePrecision::held(left + right);
    if (op == QLatin1String("-"))
        return SinglePrecision::held(left - right);
    if (op == QLatin1String("*"))
        return SinglePrecision::held(left * right);
    if (op == QLatin1String("/"))
        return SinglePrecision::held(left / right);
    return accumulated;
}

bool isMultiplierOperator(const QString& word)
{
    return word == QLatin1String("+") || word == QLatin1String("-") || word == QLatin1String("*") ||
           word == QLatin1String("/");
}

// The engine reads a FUNCTION line into 200 characters and blanks the last one before it looks
// for words in it: what stands past the 199th character is never read.
constexpr int kFunctionLineRead = 199;

// The next word of a line as the engine's word reader (URWORD) finds it: after blanks, commas
// and tabs, up to the next of them; a word that starts with a quote runs to the next quote (or
// the line's end) and is taken without them. Empty where the line holds no more words, as the
// engine's blank word.
QString nextEngineWord(const QString& line, int& at)
{
    const auto separator = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\t'); };
    while (at < line.size() && separator(line.at(at)))
        ++at;
    if (at >= line.size())
        return {};
    int end = at;
    int start = at;
    if (line.at(at) == QLatin1Char('\'')) {
        start = ++end;
        while (end < line.size() && line.at(end) != QLatin1Char('\''))
            ++end;
        at = end + 1;
    } else {
        while (end < line.size() && !separator(line.at(end)))
            ++end;
        at = end + 1;
    }
    return line.mid(start, end - start);
}

// The operands and operators of a FUNCTION line as the engine reads them: the first operand,
// then an operator and an operand for as long as the next word is one of + - * /. The engine
// stops at the first word that is no operator (it reads it as the print code), so a comment after
// the expression is no part of it. An operand the line does not give is empty (the engine's
// blank word).
QStringList functionTerms(const QString& expression)
{
    const QString line = expression.left(kFunctionLineRead);
    int at = 0;
    QStringList terms{nextEngineWord(line, at)};
    for (QString word = nextEngineWord(line, at); isMultiplierOperator(word); word = nextEngineWord(line, at))
        terms << word << nextEngineWord(line, at);
    return terms;
}

// Builds a FUNCTION multiplier array from the expression, the line the reader read last. An
// operand that is no array defined before (a blank one too: a blank line, an operator at the
// line's end, a name cut at its 199th character) stops the engine, and so is refused, as is a
// quotient that is no finite number (a division by a multiplier of 0): the engine's run on it
// fails.
bool multiplierFromFunction(ModflowFileModel& model, const ModflowInputReader& reader, const QString& name,
                            const QString& expression, int arrayNumber, QTextStream* log)
{
    const QStringList fields = functionTerms(expression);
    logParameterFile(log, QStringLiteral("....Read 4. [MLTNAM1 [op1 MLTNAM2] [op2 MLTNAM3] [op3 MLTNAM4] for array "
                                         "#%1\r\n      %2\r\n")
                              .arg(arrayNumber)
                              .arg(expression));
    int words = 0;
    for (int at = 0; !nextEngineWord(expression, at).isEmpty();)
        ++words;
    if (words > fields.size())
        logParameterFile(log, QStringLiteral("      The engine reads \"%1\" of the line and stops at the first word "
                                             "that is no operator; the rest is not read\r\n")
                                  .arg(fields.join(QLatin1Char(' '))));
    for (int i = 0; i < fields.size(); i += 2) {
        const QString stored = multiplierArrayName(fields.at(i));
        logParameterFile(log, QStringLiteral("      Find the array %1..").arg(stored));
        if (fields.at(i).isEmpty() || !storedMultiplierExists(model, stored)) {
            logParameterFile(log, QStringLiteral("[Failed] the array does not exist.\r\n"));
            const QString operand = fields.at(i).isEmpty() ? QStringLiteral("a blank operand")
                                                           : QStringLiteral("the operand \"%1\"").arg(fields.at(i));
            reader.refuse(QStringLiteral("the FUNCTION of multiplier array %1 names %2, which is no multiplier array "
                                         "defined before it; the engine stops: \"ARRAY OPERAND HAS NOT BEEN "
                                         "PREVIOUSLY DEFINED:%3\"")
                              .arg(name, operand, fields.at(i)));
        }
        logParameterFile(log, QStringLiteral("[OK]\r\n"));
    }
    logParameterFile(log, QStringLiteral("      Read and aggregate the array(s).."));
    QList<double> result = fields.isEmpty() ? QList<double>() : storedMultiplier(model, fields.first());
    for (int i = 1; i + 1 < fields.size(); i += 2) {
        const QList<double> operand = storedMultiplier(model, fields.at(i + 1));
        for (int cell = 0; cell < result.size() && cell < operand.size(); ++cell)
            result[cell] = combineMultipliers(result.at(cell), fields.at(i), operand.at(cell));
    }
    const auto notFinite = std::find_if(result.cbegin(), result.cend(), [](double value) { return !std::isfinite(value); });
    if (notFinite != result.cend()) {
        const int ncol = std::max(1, model.GetNumberOfColumns());
        const int cell = int(notFinite - result.cbegin());
        reader.refuse(QStringLiteral("the FUNCTION of multiplier array %1 gives no finite number at row %2, column %3 "
                                     "(%4 cells in all; a division by a multiplier of 0); the engine computes on "
                                     "with it and its run fails")
                          .arg(name)
                          .arg(cell / ncol + 1)
                          .arg(cell % ncol + 1)
                          .arg(std::count_if(result.cbegin(), result.cend(), [](double value) { return !std::isfinite(value); })));
    }
    const bool stored = model.writeStoredReals(multiplierArrayName(name), -1, -1, -1, result);
    logParameterFile(log, stored ? QStringLiteral("[OK]\r\n") : QStringLiteral("[Failed]\r\n"));
    return stored;
}

// The engine allocates the file's arrays, a value of 4 bytes for each cell of a layer, at once.
void requireArraysRoom(const ModflowInputReader& reader, const QString& name, int arrays, int cells,
                       const QString& values)
{
    const QString room = ModflowInputReader::roomProblem(QStringLiteral("%1 x the %2 cells of a layer").arg(name).arg(cells),
                                                         qint64(std::max(arrays, 0)) * cells, QStringLiteral("array values"),
                                                         4, values);
    if (!room.isEmpty())
        reader.refuse(room);
}

bool readZoneArrays(ModflowFileModel& model, QTextStream& in, int unit, QTextStream* log)
{
    ModflowInputReader reader(in);
    // The engine reads the file's lines whole, where a carriage return alone ends a line.
    reader.setCarriageReturnEndsLines(true);
    logParameterFile(log, QStringLiteral("....Read 1. NML\r\n"));
    const int nml = firstCount(reader, QStringLiteral("NZN, the number of zone arrays"));
    const int count = gridCellCount(model);
    requireArraysRoom(reader, QStringLiteral("NZN"), nml, count, QStringLiteral("IZON's whole numbers"));
    for (int i = 1; i <= nml; ++i) {
        logParameterFile(log, QStringLiteral("....Read 2. ZONNAM for array %1..").arg(i));
        const QString what = QStringLiteral("the name of zone array %1").arg(i);
        const QStringList fields = ParameterCluster::splitFields(reader.required(what));
        if (fields.isEmpty())
            reader.refuse(QStringLiteral("the line holds no %1").arg(what));
        logParameterFile(log, QStringLiteral("[OK]\r\n"));
        logParameterFile(log, QStringLiteral("....Read 3. IZON(NCOL,NROW) for array %1..").arg(i));
        const QList<int> zones =
            requireIntegerArray(model, unit, in, count, QStringLiteral("zone array %1").arg(fields.first()));
        const bool ok = count > 0 &&
                        model.writeStoredIntegers(zoneArrayName(fields.first()), -1, -1, -1, zones);
        logParameterFile(log, ok ? QStringLiteral("[OK]\r\n") : QStringLiteral("[Failed]\r\n"));
        if (!ok)
            return false;
    }
    return true;
}

bool readMultiplierArrays(ModflowFileModel& model, QTextStream& in, int unit, QTextStream* log)
{
    ModflowInputReader reader(in);
    // The engine reads the file's lines whole, where a carriage return alone ends a line.
    reader.setCarriageReturnEndsLines(true);
    logParameterFile(log, QStringLiteral("....Read 1. NML\r\n"));
    const int nml = firstCount(reader, QStringLiteral("NML, the number of multiplier arrays"));
    const int count = gridCellCount(model);
    requireArraysRoom(reader, QStringLiteral("NML"), nml, count, QStringLiteral("RMLT's values"));
    bool result = true;
    for (int i = 1; i <= nml; ++i) {
        const QString what = QStringLiteral("the name of multiplier array %1").arg(i);
        const QStringList fields = ParameterCluster::splitFields(reader.required(what));
        logParameterFile(log, QStringLiteral("....Read 2. MLTNAM [FUNCTION] [FUNCTION] for array %1..").arg(i));
        if (fields.isEmpty())
            reader.refuse(QStringLiteral("the line holds no %1").arg(what));
        const QString name = fields.first().toUpper();
        const QStringList options = fields.mid(1);
        if (options.contains(QStringLiteral("EXPRESSION"), Qt::CaseInsensitive)) {
            logParameterFile(log, QStringLiteral("....[Failed] The key word EXPRESSION is not supported\r\n"));
            result = false;
        }
        logParameterFile(log, QStringLiteral("[OK]\r\n"));
        // The engine takes the array for a function only where FUNCTION is the word after the name.
        if (options.value(0).toUpper() == QLatin1String("FUNCTION")) {
            if (!multiplierFromFunction(model, reader, name, reader.required(QStringLiteral("the function of %1").arg(name)),
                                        i, log))
                return false;
            continue;
        }
        logParameterFile(log, QStringLiteral("....Read 3. [RMLT(NCOL,NROW)] for array %1..").arg(i));
        const QList<double> values =
            requireRealArray(model, unit, in, count, QStringLiteral("multiplier array %1").arg(name));
        const bool ok = count > 0 && model.writeStoredReals(multiplierArrayName(name), -1, -1, -1, values);
        logParameterFile(log, ok ? QStringLiteral("[OK]\r\n") : QStringLiteral("[Failed]\r\n"));
        if (!ok)
            return false;
    }
    return result;
}

// NPVAL as the engine reads it: from the first line without a "#" in its first column (URDCOM),
// its first word converted as a whole number, a line without one read as 0 (URWORD).
int readParameterValueCount(ModflowInputReader& reader)
{
    const QString what = QStringLiteral("NPVAL, the number of parameter values");
    QString line;
    do
        line = reader.required(what);
    while (line.startsWith(QLatin1Char('#')));
    const QString word = ParameterCluster::splitFields(line).value(0);
    const int count = word.isEmpty() ? 0 : reader.integer(word, QStringLiteral("NPVAL"));
    if (count <= 0)
        reader.refuse(QStringLiteral("NPVAL is %1; the engine requires more than 0 (\"NPVAL IN PARAMETER INPUT FILE MUST "
                                     "BE > 0\")")
                          .arg(count));
    if (count > kMostParameters)
        reader.refuse(QStringLiteral("NPVAL is %1, more parameters than the engine's %2 (MXPAR); it stops (\"PARAMETER "
                                     "FILE CONTAINS %1 VALUES, BUT THE MAXIMUM NUMBER OF PARAMETERS IS %2\")")
                          .arg(count)
                          .arg(kMostParameters));
    return count;
}

// A list-directed record whose last line a carriage return alone ends runs on, to the run-time,
// to the next line feed: the lines up to it are passed over, said in the log where they hold
// data. Before a parameter still to read (`next`, from 1, of `count`), the end of the file there
// stops the engine ("End of file").
void passOverToLineFeed(ModflowInputReader& reader, int next, int count, QTextStream* log)
{
    if (!reader.lastLineEndedAtCarriageReturn() || next > count)
        return;
    const qint64 recordLine = reader.lineNumber();
    qint64 firstData = 0;
    QString firstText;
    QString line;
    // The file's last line may end at its end rather than at a line feed: there, too, the
    // engine's next record finds the end of the file.
    while (reader.lastLineEndedAtCarriageReturn() || reader.atEnd()) {
        if (!reader.next(line))
            throw ModflowReadError(ModflowInputReader::location(reader.fileName(), recordLine) +
                                   QStringLiteral(": the line ends in a carriage return that no line feed follows; the "
                                                  "engine reads the parameter's record on past it to the next line "
                                                  "feed, past the end of the file, and stops before parameter %1 of %2 "
                                                  "(\"End of file\")")
                                       .arg(next)
                                       .arg(count));
        if (firstData == 0 && !line.trimmed().isEmpty()) {
            firstData = reader.lineNumber();
            firstText = line.simplified();
        }
    }
    if (firstData > 0 && log)
        reader.warn(*log,
                    QStringLiteral("the line ends in a carriage return that no line feed follows; the engine reads the "
                                   "parameter's record on past it to the next line feed, and so lines %1 to %2 (the "
                                   "first \"%3\") are not read, by the engine or the import")
                        .arg(recordLine + 1)
                        .arg(reader.lineNumber())
                        .arg(firstText.left(60)),
                    recordLine);
}

// The engine reads each parameter's name and value by READ(IU,*): one list-directed record from
// a new line, over as many lines as it needs.
void readPvalLines(QTextStream& in, QMap<QString, double>& values, QHash<QString, int>& listedOn, QTextStream* log)
{
    ModflowInputReader reader(in);
    // The engine reads NPVAL's line whole, where a carriage return alone ends a line, and each
    // record list-directed, where one is a blank (passOverToLineFeed).
    reader.setCarriageReturnEndsLines(true);
    const int np = readParameterValueCount(reader);
    logParameterFile(log, QStringLiteral("....Read 1. NP = %1\r\n").arg(np));
    logParameterFile(log, QStringLiteral("....Read 2. PARNAM Parval\r\n"));
    for (int i = 0; i < np; ++i) {
        const QString what = QStringLiteral("PARNAM and Parval of parameter %1 of %2").arg(i + 1).arg(np);
        const ListDirectedRecord record = ListDirectedRecord::read(reader, reader.required(what), 2, what);
        const QString name = record.word(0, QStringLiteral("PARNAM of parameter %1").arg(i + 1));
        const QString engineName = ZModflowUtility::engineParameterName(name);
        if (listedOn.contains(engineName))
            record.refuseAt(0, QStringLiteral("the parameter %1 is listed twice (also on line %2); the engine requires "
                                              "each name (upper case, 10 characters) once")
                                   .arg(engineName)
                                   .arg(listedOn.value(engineName)));
        listedOn.insert(engineName, int(record.at(0).line));
        values.insert(name.toLower(), record.real(1, QStringLiteral("Parval of %1").arg(name)));
        passOverToLineFeed(reader, i + 2, np, log);
    }
    logParameterFile(log, QStringLiteral("    [OK]\r\n"));
}

// Every cell of the cluster's zones (all cells for "ALL") gets value x multiplier added, in the
// engine's single precision.
void addClusterContribution(const ModflowFileModel& model, const ParameterCluster& cluster, double value,
                            QList<double>& array)
{
    const QString multiplier = cluster.Mltarr.toLower();
    const QString zone = cluster.Zonarr.toLower();
    QList<double> factors;
    if (multiplier != QLatin1String("none")) {
        if (!model.readStoredReals(multiplierArrayName(cluster.Mltarr), -1, -1, -1, factors))
            return;
    }
    QList<int> zones;
    const bool allCells = zone == QLatin1String("all");
    if (!allCells && !model.readStoredIntegers(zoneArrayName(cluster.Zonarr), -1, -1, -1, zones))
        return;
    for (int cell = 0; cell < array.size(); ++cell) {
        if (!allCells && (cell >= zones.size() || !cluster.IZ.contains(zones.at(cell))))
            continue;
        if (!factors.isEmpty() && cell >= factors.size())
            continue;
        array[cell] = factors.isEmpty() ? SinglePrecision::added(array.at(cell), value)
                                        : SinglePrecision::addedProduct(array.at(cell), value, factors.at(cell));
    }
}

}  // namespace

QString zoneArrayName(const QString& name)
{
    return QStringLiteral("MDT_ZoneArray_") + name;
}

QString multiplierArrayName(const QString& name)
{
    return (QStringLiteral("MDT_MultiplierArray_") + name).toUpper();
}

QMap<QString, double> importPvalFile(ModflowFileModel& model, const QString& fileName, QTextStream* log, bool* ok,
                                     QHash<QString, int>* nameLines)
{
    QMap<QString, double> values;
    QHash<QString, int> listedOn;  // the names as the engine compares them, with their lines
    if (ok)
        *ok = false;
    logParameterFile(log, QStringLiteral("Import PVAL File ") + fileName + QStringLiteral("\r\n"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        model.noteImportFailure(QStringLiteral("The PVAL file %1 cannot be opened.").arg(fileName));
        return values;
    }
    try {
        QTextStream in(&file);
        const ModflowInputReader lines(in, fileName);
        readPvalLines(in, values, listedOn, log);
        file.close();
        if (nameLines)
            *nameLines = listedOn;
        logParameterFile(log, QStringLiteral("....imported successfully.\r\n"));
        if (ok)
            *ok = true;
    } catch (...) {
        logParameterFileException(model, log);
        values.clear();
    }
    return values;
}

namespace {

using ArrayFileReader = bool (*)(ModflowFileModel&, QTextStream&, int, QTextStream*);

// Reads a zone or multiplier file with its reader, logging the file and the outcome.
bool importArrayFile(ModflowFileModel& model, const QString& title, const QString& fileName, int unit,
                     QTextStream* log, ArrayFileReader readArrays)
{
    logParameterFile(log, title + fileName + QStringLiteral("\r\n"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        model.noteImportFailure(QStringLiteral("The file %1 cannot be opened.").arg(fileName));
        return false;
    }
    try {
        QTextStream in(&file);
        const ModflowInputReader lines(in, fileName);
        if (!readArrays(model, in, unit, log)) {
            model.noteImportFailure(QStringLiteral("The file %1 could not be read; the import log names the step.").arg(fileName));
            return false;
        }
        logParameterFile(log, QStringLiteral("....imported successfully.\r\n"));
        return true;
    } catch (...) {
        logParameterFileException(model, log);
    }
    return false;
}

}  // namespace

bool importZoneFile(ModflowFileModel& model, const QString& fileName, int unit, QTextStream* log)
{
    return importArrayFile(model, QStringLiteral("Import Zone File "), fileName, unit, log, readZoneArrays);
}

bool importMultFile(ModflowFileModel& model, const QString& fileName, int unit, QTextStream* log)
{
    return importArrayFile(model, QStringLiteral("Import Multiplier File "), fileName, unit, log,
                           readMultiplierArrays);
}

QString engineParameterName(const QString& name)
{
    return name.trimmed().toUpper().left(10);
}

QString parameterTypeProblem(const QString& type, const QStringList& required, const QString& fileType)
{
    if (required.contains(type))
        return {};
    const QString types = required.size() == 1 ? required.first()
                                               : QStringLiteral("one of %1").arg(required.join(QStringLiteral(", ")));
    return QStringLiteral("the parameter type is \"%1\"; the engine requires %2 in the %3 file").arg(type, types, fileType);
}

QString arrayParameterProblem(const ModflowFileModel& model, const QString& type, const QStringList& namesInUse,
                              const QList<MF2KParameter>& parameters)
{
    for (const QString& name : namesInUse) {
        const auto defined = std::find_if(parameters.begin(), parameters.end(), [&](const MF2KParameter& parameter) {
            return parameter.PARTYP == type && parameter.PARNAM == name;
        });
        if (defined == parameters.end())
            return QStringLiteral("the parameter %1 is not defined as a %2 parameter").arg(name, type);
        for (const ParameterCluster& cluster : defined->clusters) {
            if (cluster.Mltarr.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0
                && !model.storedRowExists(multiplierArrayName(cluster.Mltarr), -1, -1, -1))
                return QStringLiteral("the multiplier array %1 of parameter %2 is not defined").arg(cluster.Mltarr, name);
            if (cluster.Zonarr.compare(QLatin1String("all"), Qt::CaseInsensitive) != 0
                && !model.storedRowExists(zoneArrayName(cluster.Zonarr), -1, -1, -1))
                return QStringLiteral("the zone array %1 of parameter %2 is not defined").arg(cluster.Zonarr, name);
        }
    }
    return {};
}

QString clusterOfNoCellNote(const ModflowFileModel& model, const QString& type, const QStringList& namesInUse,
                            const QList<MF2KParameter>& parameters)
{
    for (const MF2KParameter& parameter : parameters) {
        if (parameter.PARTYP != type || !namesInUse.contains(parameter.PARNAM))
            continue;
        for (const ParameterCluster& cluster : parameter.clusters) {
            QList<int> zones;
            if (cluster.Zonarr.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0 ||
                !model.readStoredIntegers(zoneArrayName(cluster.Zonarr), -1, -1, -1, zones))
                continue;
            const bool covers = std::any_of(zones.cbegin(), zones.cend(), [&](int zone) { return cluster.IZ.contains(zone); });
            if (covers)
                continue;
            QStringList given;
            for (int zone : cluster.IZ)
                given << QString::number(zone);
            return QStringLiteral("no cell of zone array %1 holds the zones %2 of parameter %3; kept so, the parameter "
                                  "giving no cell a value, as the engine takes it")
                .arg(cluster.Zonarr, given.join(QLatin1Char(' ')), parameter.PARNAM);
        }
    }
    return {};
}

QList<int> parameterCoverage(const ModflowFileModel& model, int layer, const QString& type,
                             const QList<MF2KParameter>& parameters)
{
    QList<int> counts;
    const int cells = gridCellCount(model);
    counts.reserve(cells);
    while (counts.size() < cells)
        counts.append(0);
    for (const MF2KParameter& parameter : parameters) {
        if (parameter.PARTYP != type)
            continue;
        for (const ParameterCluster& cluster : parameter.clusters) {
            if (cluster.Layer != layer)
                continue;
            QList<int> zones;
            const bool allCells = cluster.Zonarr.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
            if (!allCells && !model.readStoredIntegers(zoneArrayName(cluster.Zonarr), -1, -1, -1, zones))
                continue;
            for (int cell = 0; cell < counts.size(); ++cell)
                if (allCells || (cell < zones.size() && cluster.IZ.contains(zones.at(cell))))
                    ++counts[cell];
        }
    }
    return counts;
}

QList<double> evaluateArrayParameters(const ModflowFileModel& model, int layer, const QString& type,
                                      const QStringList& namesInUse, const QList<MF2KParameter>& parameters)
{
    // The engine adds the parameters in the order the stress period names them, each sum rounded
    // to single precision: where several meet in a cell, another order may give another value.
    QList<double> array;
    fillDoubleList(array, gridCellCount(model), 0.0);
    for (const QString& name : namesInUse) {
        const auto parameter = std::find_if(parameters.begin(), parameters.end(), [&](const MF2KParameter& defined) {
            return defined.PARTYP == type && defined.PARNAM == name;
        });
        if (parameter == parameters.end())
            continue;
        const double value = model.parameterValue(parameter->PARNAM.toLower(), parameter->Parval);
        for (const ParameterCluster& cluster : parameter->clusters)
            if (cluster.Layer == layer)
                addClusterContribution(model, cluster, value, array);
    }
    return array;
}

}  // namespace ZModflowUtility
