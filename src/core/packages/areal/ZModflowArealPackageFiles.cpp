// The period loops of an areal package's input file, its PEST template and its import, with the
// array helpers the packages' own lines use.
#include "core/packages/areal/ZModflowArealPackage.h"

#include "core/app/ApplicationInfo.h"
#include "core/files/FileFunctions.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ParameterCluster.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/files/GeneratedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// Writes an areal package's input file and PEST template through the same option, static and
// period writers, and reads such a file back into the ModelData rows. An import passes one
// ImportFile through its helpers: options come first, then parameter definitions, then the periods
// in order, since later steps use the counts and names found earlier. Unreadable or unacceptable
// input goes to a refusal that ends in importFile's catch block. A failed store instead clears
// file.stored and lets reading go on, and importFile then returns false at the end.
const QString kArealFileRows = QStringLiteral("ModelData");

// What a refusal names: the array and its period (none for an array of the whole run).
QString arrayWhat(const QString& label, int period)
{
    return period < 0 ? label : QStringLiteral("%1 of stress period %2").arg(label).arg(period + 1);
}

}  // namespace

// ---- Identity ----

QString ZModflowArealPackage::fileType() const
{
    return PackageKindTable::infoOfType(m_Type).fileType;
}

int ZModflowArealPackage::fileUnit() const
{
    return PackageKindTable::infoOfType(m_Type).fileUnit;
}

QString ZModflowArealPackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

// ---- Writers ----

QString ZModflowArealPackage::inputFileFirstLine() const
{
    return PackageFileSteps::inputFileHeader(m_qsDescription);
}

// The first period counts as having data even without a status entry. A later one needs an entry
// with both ExistenceFlag and UseFlag above zero; a missing entry gives false.
bool ZModflowArealPackage::periodHasData(int period) const
{
    if (period == 0)
        return true;
    const auto status = periodDataStatus().constFind(period);
    return status != periodDataStatus().constEnd() && status->ExistenceFlag > 0 && status->UseFlag > 0;
}

// Only the PEST value array takes the template path, and only if the package has a parameter
// number array (index 0 or higher). Other arrays in a template come out as plain numbers, exactly
// as in the input file. The plain path looks the row up under rowPeriod(), while the template path
// passes the period itself.
void ZModflowArealPackage::writeRealArray(QTextStream& out, int array, int period, int ncol, int nrow, bool print,
                                          bool asTemplate, const QString& label) const
{
    const ArealArray& written = m_arrays.at(array);
    const int numbers = parameterNumberArray();
    if (asTemplate && array == pestValueArray() && numbers >= 0) {
        ZModflowUtility::writeTemplateArray(engineFiles(), out, written.key, m_arrays.at(numbers).key, pestPrefix(),
                                            -1, period, -1, ncol, nrow, written.defaultValue, label);
        return;
    }
    ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, written.key, -1, rowPeriod(array, period), -1, ncol, nrow,
                                          written.defaultValue, print, label);
}

// Layer indicators are written as integers, so the array's default, held as a double, is cut to
// its whole part.
void ZModflowArealPackage::writeLayerArray(QTextStream& out, int array, int period, int ncol, int nrow, bool print,
                                           const QString& label) const
{
    const ArealArray& written = m_arrays.at(array);
    ZModflowUtility::writeIntegerArrayFromDB(engineFiles(), out, written.key, -1, rowPeriod(array, period), -1, ncol, nrow,
                                             int(written.defaultValue), print, label, false);
}

// Returns -1 without touching the file when no rebuild is wanted; otherwise the result is that of
// buildInputFile, which gets the content through the lambda.
int ZModflowArealPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    ReadSettings();
    const int nper = grid().GetNumberOfStressPeriods();
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const bool print = engineFiles().PrintInputValues();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        out << inputFileFirstLine() << "\r\n";
        out << optionLine();
        writeStaticRecords(out, ncol, nrow, print);
        for (int period = 0; period < nper; ++period) {
            setProgressStep(ProgressStep::BuildInputFile, ProgressStep::StressPeriod, period + 1, nper);
            // A true result means stop, so the lambda answers false to tell buildInputFile that
            // the content is incomplete.
            if (StartWriteInputFile(log))
                return false;
            writePeriod(out, period, ncol, nrow, print, false);
        }
        return true;
    });
}

// Returns -1 if no PEST parameters are found, 1 after a successful build, and otherwise a template
// status. Failures inside the try block are logged and end as BuildFailed, so exceptions do not
// reach the caller.
int ZModflowArealPackage::WritePestTemplateFile(QTextStream* log, const QString& folder)
{
    if (SearchPestParameters(true).isEmpty())
        return -1;
    PackageFileSteps::logText(
        log, QStringLiteral("Build template file %1 for %2.\r\n").arg(templateFilename(), m_qsDescription));
    ReadSettings();
    const QString path = folder + templateFilename();
    try {
        GeneratedFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            PackageFileSteps::logText(log, m_qsDescription + QStringLiteral("\r\n") +
                                               QStringLiteral("...Could not open the following file for writing.\r\n") +
                                               QStringLiteral("   ") + path + QStringLiteral("\r\n"));
            setTemplateStatus(FileNotWritable);
            return templateStatus();
        }
        QTextStream out(&file);
        out.setLocale(QLocale::c());
        const int nper = grid().GetNumberOfStressPeriods();
        const int ncol = grid().GetNumberOfColumns();
        const int nrow = grid().GetNumberOfRows();
        const bool print = engineFiles().PrintInputValues();
        // PEST expects this as the very first line: it marks the file as a template and makes the
        // exclamation mark the delimiter around parameter fields. The package's own header line
        // therefore has to follow it.
        out << "ptf !\r\n";
        out << tr("#%1 Template File; Built by %2 %3\r\n")
                   .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
        out << optionLine();
        writeStaticRecords(out, ncol, nrow, print);
        // StartWriteInputFile is shared with the input file build and may change the package's
        // status, so the value is kept for restoring if the loop stops early.
        const qint32 before = status();
        for (int period = 0; period < nper; ++period) {
            setProgressStep(ProgressStep::BuildTemplateFile, ProgressStep::StressPeriod, period + 1, nper);
            if (StartWriteInputFile(log)) {
                setStatus(before);  // the input file's state is not the template's
                return templateStatus();
            }
            writePeriod(out, period, ncol, nrow, print, true);
        }
        // The throw lands in the handler below, so a failed commit is logged and reported as
        // BuildFailed like other errors. The file's time is taken only after the commit, and
        // storeBuildResult() runs once both the time and the status are set.
        if (!commitTextFile(out, file))
            throw std::runtime_error(QStringLiteral("could not write %1").arg(path).toStdString());
        setTemplateBuildDateTime(file.lastModified());
        PackageFileSteps::logText(log, QStringLiteral("...completed successfully.\r\n"));
        setTemplateStatus(FileBuilt);
        storeBuildResult();
        return 1;
    } catch (const std::runtime_error& error) {
        PackageFileSteps::logText(log, QStringLiteral("...Runtime error: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        PackageFileSteps::logText(log, QStringLiteral("...Error occurred: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        PackageFileSteps::logText(log, QStringLiteral("...Unknown failure occurred. Possible memory corruption\r\n"));
    }
    setTemplateStatus(BuildFailed);
    return BuildFailed;
}

// ---- Import ----

QString ZModflowArealPackage::okText(bool done)
{
    return done ? QStringLiteral("[OK]") : QStringLiteral("[FAILED]");
}

void ZModflowArealPackage::logLine(QTextStream& log, const QString& text)
{
    log << text << "\r\n";
}

// Splits at commas and white space and drops empty parts, so "1, 2  3" gives three fields and
// "1,,2" gives two. Callers read the result with value(), which yields an empty string for a field
// that is not there.
QStringList ZModflowArealPackage::fields(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

ListDirectedRecord ZModflowArealPackage::flagRecord(QTextStream& in, const QString& line, int count, const QString& what)
{
    ModflowInputReader reader(in);
    return ListDirectedRecord::read(reader, line, count, what);
}

// Columns are ten characters wide and counted from zero: column 1 covers characters 10 to 19 of
// the line. A line that ends earlier yields an empty or shortened text for integerAt.
int ZModflowArealPackage::fixedColumnInt(QTextStream& in, const QString& line, int column, const QString& what)
{
    return ModflowInputReader::integerAt(in, line.mid(column * 10, 10), what);
}

// Callers use the returned line without testing it, so the end of the file has to be dealt with
// here, with the expected item named in the message.
QString ZModflowArealPackage::requireLine(QTextStream& in, const QString& expected)
{
    QString line;
    if (!ModflowInputReader::nextLine(in, line))
        ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
    return line;
}

// The stream must stand just after the options line. A parameter with NCLU 2 and three instances
// takes one definition line, then three times an instance name and two cluster lines, and leaves
// three entries in file.parameters. Without instances there is no name line and one entry results.
void ZModflowArealPackage::readParameterDefinitions(ImportFile& file)
{
    // Each instance of a time-varying parameter becomes its own parameter named
    // PARNAM_INSTANCE, with the clusters of that instance only.
    QTextStream& in = file.in;
    const int count = file.parameterCount;
    for (int i = 0; i < count; ++i) {
        const QString what = QStringLiteral("PARNAM PARTYP Parval NCLU of parameter %1 of %2").arg(i + 1).arg(count);
        QString line = requireLine(in, what);
        MF2KParameter parameter(line.toUpper(), true);
        if (!parameter.valid)
            ModflowInputReader::refuseAt(in, QStringLiteral("%1 cannot be read (Parval must be a finite number, NCLU a whole number)").arg(what));
        QString problem = engineFiles().parameterNameProblem(parameter.PARNAM, ModflowInputReader::locationAt(in));
        if (problem.isEmpty())
            problem = ZModflowUtility::parameterTypeProblem(parameter.PARTYP, {pestPrefix()}, importExtension().toUpper());
        if (!problem.isEmpty())
            ModflowInputReader::refuseAt(in, problem);
        const QString name = parameter.PARNAM;
        // The base name is remembered, not the instance names: importParameterArray uses it to
        // tell whether the second field of a period's parameter line is an instance.
        if (parameter.hasInstances)
            file.timeVarying << name;
        // An instance count of zero or less is still read as one instance.
        const int instances = parameter.hasInstances ? std::max(1, parameter.NUMINST) : 1;
        for (int instance = 0; instance < instances; ++instance) {
            MF2KParameter copy = parameter;
            copy.clusters.clear();
            copy.PARNAM = name;
            if (parameter.hasInstances) {
                line = requireLine(in, QStringLiteral("an instance name of parameter %1").arg(name));
                // The instance name is upper-cased like the definition line, so RCH1 with instance
                // dry becomes RCH1_DRY. importParameterArray builds its names the same way, and
                // the two must stay in step to match.
                copy.PARNAM = name + QLatin1Char('_') + fields(line).value(0).toUpper();
            }
            for (int c = 0; c < parameter.NCLU; ++c) {
                line = requireLine(in, QStringLiteral("cluster %1 of parameter %2").arg(c + 1).arg(name));
                // A ten-character field holding -1 is put before the file's text, so the record
                // handed to ParameterCluster starts with a field that the cluster line itself does
                // not contain.
                copy.clusters << ParameterCluster(QStringLiteral("       -1 ") + line, true);
                const QString problem = copy.clusters.last().zoneListProblem();
                if (!problem.isEmpty())
                    ModflowInputReader::refuseAt(in, problem);
            }
            file.parameters << copy;
        }
    }
}

// If the line holds the PARAMETER keyword, its second field becomes the parameter count and line
// is replaced by the one after it. The caller thus has the options line in hand either way.
// Without withParameters the line is left as it is and the count is not touched.
void ZModflowArealPackage::readParameterLine(ImportFile& file, QString& line, const QString& countName) const
{
    if (!file.withParameters || !line.toUpper().contains(QLatin1String("PARAMETER")))
        return;
    file.parameterCount = ModflowInputReader::integerAt(file.in, fields(line).value(1), countName);
    line = requireLine(file.in, optionNames());
}

// The targets are matched by position to the words of optionNames(). For the second target, free
// format takes the second field of the line, while fixed format takes characters 10 to 19.
void ZModflowArealPackage::readOptionNumbers(ImportFile& file, const QString& line, const QList<int*>& targets) const
{
    const QString upper = line.toUpper();
    // Quoted, as the file's own text: a reading that fails leaves it out of the log.
    file.log << '"' << upper << (file.freeFormat ? "\" -- free format\r\n" : "\" -- fixed format\r\n");
    const QStringList names = optionNames().split(QLatin1Char(' '));
    const QStringList values = fields(upper);
    for (int i = 0; i < targets.size(); ++i)
        *targets.at(i) = file.freeFormat ? ModflowInputReader::integerAt(file.in, values.value(i), names.value(i))
                                         : fixedColumnInt(file.in, upper, i, names.value(i));
}

// A possible PARAMETER line has to be consumed before the numbers are read, as the options stand
// on the line after it. The option is checked before the unit, so a value such as 4 is refused
// without the unit being looked at.
void ZModflowArealPackage::readOptionAndUnit(ImportFile& file, QString line, const QString& countName, int& option,
                                             int& unit) const
{
    readParameterLine(file, line, countName);
    readOptionNumbers(file, line, {&option, &unit});
    if (option < 1 || option > 3)
        ModflowInputReader::refuseAt(file.in, QStringLiteral("%1 is %2; the engine takes 1, 2 or 3")
                                                  .arg(optionNames().section(QLatin1Char(' '), 0, 0))
                                                  .arg(option));
    WrittenUnitCheck::checkBudgetUnit(file.in, *this, unit, optionNames().section(QLatin1Char(' '), 1, 1), &file.log);
}

// Returns true only if the file was found, opened and read to the last period, the arrays were
// stored and the settings written. Rows stored before a later refusal are not taken back here.
bool ZModflowArealPackage::importFile(QTextStream& log, const QString& requestedName, bool withParameters)
{
    log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, requestedName);
    setProgressStep(ProgressStep::Import);
    QString fileName = requestedName;
    int unit = ZModflowUtility::unknownUnit;
    if (!engineFiles().LocateInputFile(&log, fileName, unit, importExtension()))
        return false;
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(fileName);
        return false;
    }
    QTextStream in(&source);
    const ModflowInputReader lines(in, fileName);
    // The import starts with no parameters and with stored set to true; the helpers combine their
    // results with it, so one failure keeps it false to the end.
    ImportFile file{in, log, unit, runSettings().freeFormatInput, withParameters, 0, {}, {}, true};
    const int nper = grid().GetNumberOfStressPeriods();
    try {
        QString line;
        // Blank lines and # comments before the options are skipped. A file made up of nothing
        // else is refused by requireLine when it runs out of lines.
        do
            line = requireLine(in, optionNames());
        while (line.simplified().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')));
        readOptions(file, line);
        // The count is known only once the options have been read, and the definitions stand
        // between the options and the first period, so this order follows the file.
        if (file.parameterCount > 0)
            readParameterDefinitions(file);
        for (int period = 0; period < nper; ++period) {
            setProgressStep(ProgressStep::Import, ProgressStep::StressPeriod, period + 1, nper);
            tickProgress();
            importPeriod(file, period);
        }
        finishImport();
        source.close();
        // The settings are written only when the array stores succeeded, as the short-circuit
        // skips WriteSettings() otherwise.
        if (!file.stored || !WriteSettings())
            return false;
        log << "...." << tr("imported successfully") << ".\r\n";
        return true;
    } catch (...) {
        PackageFileSteps::logImportException(*this, &log);
    }
    return false;
}

// The array is looked up by its key to find its import ranges. A key that belongs to none of
// m_arrays, which importRealRow can be given, passes without a check.
void ZModflowArealPackage::checkImportedValues(ImportFile& file, const QString& key, const QString& label,
                                               const QList<double>& values) const
{
    const auto array = std::find_if(m_arrays.cbegin(), m_arrays.cend(), [&](const ArealArray& a) { return a.key == key; });
    if (array == m_arrays.cend())
        return;
    // A refusal before any warning of the same values.
    QVector<ArealArray::ImportRange> ranges = array->importRanges;
    // Refusing ranges are moved to the front, with the order inside each group kept. Since a
    // refusal ends the import, the log then has no warning that values were kept when they were
    // not.
    std::stable_partition(ranges.begin(), ranges.end(), [](const ArealArray::ImportRange& range) { return range.refused; });
    for (const ArealArray::ImportRange& range : qAsConst(ranges))
        checkImportRange(file, range, label, values);
}

// Reports a range once per array, not once per cell: the first cell outside is named and the
// others are counted. The bounds themselves are allowed. A refusing range stops the import, while
// another only logs a warning and keeps the values.
void ZModflowArealPackage::checkImportRange(ImportFile& file, const ArealArray::ImportRange& range, const QString& label,
                                            const QList<double>& values) const
{
    int outside = 0, first = -1;
    for (int cell = 0; cell < values.size(); ++cell)
        if (values.at(cell) < range.lower || values.at(cell) > range.upper) {
            ++outside;
            if (first < 0)
                first = cell;
        }
    if (outside == 0)
        return;
    const int ncol = grid().GetNumberOfColumns();
    const double most = std::numeric_limits<double>::max();
    // A range open on one side has the largest double, or its negative, as that bound. The message
    // then names only the limit that can be crossed, such as "below 0" for a range from 0 upward.
    const QString bounds = range.upper == most    ? QStringLiteral("below %1").arg(range.lower)
                           : range.lower == -most ? QStringLiteral("above %1").arg(range.upper)
                                                  : QStringLiteral("outside %1 to %2").arg(range.lower).arg(range.upper);
    // Values run row by row, and the message counts from one: with 10 columns, index 23 is row 3,
    // column 4.
    const QString found = QStringLiteral("%1 is %2 at row %3, column %4").arg(label).arg(values.at(first))
                              .arg(first / ncol + 1)
                              .arg(first % ncol + 1);
    if (range.refused)
        ModflowInputReader::refuseAt(file.in, QStringLiteral("%1, %2; %3").arg(found, bounds, range.means));
    const QString others = outside > 1 ? QStringLiteral(" and at %1 more cells").arg(outside - 1) : QString();
    file.log << ModflowInputReader::warningLine(QStringLiteral("%1: %2%3, %4; kept as read, as %5")
                                                    .arg(ModflowInputReader::locationAt(file.in), found, others, bounds,
                                                         range.means));
}

// The range check comes before the write, so refused values do not reach the store. A failed write
// is marked [FAILED] in the log whatever the style; a successful one gets its [OK] only in the
// Marked style.
void ZModflowArealPackage::storeImported(ImportFile& file, const QString& key, int rowPeriod, const QString& label,
                                         const QString& readLine, const QList<double>& values)
{
    checkImportedValues(file, key, label, values);
    const bool done = ModelDataStore::writeDoubleList(modelId(), kArealFileRows, key, -1, rowPeriod, -1, values);
    const bool marked = importLogStyle == ImportLogStyle::Marked || !done;
    logLine(file.log, marked ? QStringLiteral("%1 -- %2").arg(readLine, okText(done)) : readLine);
    // A later success must not hide an earlier failure, hence the combination with the previous
    // value.
    file.stored = done && file.stored;
}

// Adds the [FAILED] line to the log and passes the same exception on, so importFile still ends the
// import. A successful read is not logged here because storeImported writes that line after
// storing.
template <class Read>
auto ZModflowArealPackage::readLogged(ImportFile& file, const QString& readLine, Read read) -> decltype(read())
{
    try {
        return read();
    } catch (const ModflowReadError&) {
        logLine(file.log, QStringLiteral("%1 -- %2").arg(readLine, okText(false)));
        throw;
    }
}

QList<double> ZModflowArealPackage::importRealArray(ImportFile& file, int period, int array, const QString& label,
                                                    const QString& readLine)
{
    return importRealRow(file, m_arrays.at(array).key, rowPeriod(array, period), label, readLine);
}

// Serves rows stored under a key of their own as well as the package's arrays. A negative
// rowPeriod means a row for the whole run, and messages then leave out the stress period.
QList<double> ZModflowArealPackage::importRealRow(ImportFile& file, const QString& key, int rowPeriod,
                                                  const QString& label, const QString& readLine)
{
    const QString logged = readLine.isEmpty() ? QStringLiteral("......Read ") + label : readLine;
    const QList<double> values = readLogged(file, logged, [&] {
        return ZModflowUtility::requireRealArray(engineFiles(), file.unit, file.in, cellCount(),
                                                 arrayWhat(label, rowPeriod));
    });
    storeImported(file, key, rowPeriod, label, logged, values);
    return values;
}

namespace {

using LayerRange = ZModflowArealPackage::ArealArray::LayerRange;

// Why a layer indicator's value is refused where the engine uses it as `range` says; empty
// where it is taken.
QString layerProblem(LayerRange range, int value, int layers, const QString& what, int row, int column)
{
    const QString found = QStringLiteral("%1 is %2 at row %3, column %4").arg(what).arg(value).arg(row).arg(column);
    switch (range) {
    // The four uses differ in what they take. In a model of 3 layers, ModelLayer takes 1 to 3,
    // NoneOrLayer also takes 0, and LayerMagnitude takes -3 to 3. The last two break out to the
    // shared message below.
    case ZModflowArealPackage::ArealArray::AnyValue:
        return {};
    case ZModflowArealPackage::ArealArray::ModelLayer:
        if (value >= 1 && value <= layers)
            return {};
        return QStringLiteral("%1, not one of the model's %2 layers; the engine stops (\"INVALID LAYER NUMBER\")")
            .arg(found)
            .arg(layers);
    case ZModflowArealPackage::ArealArray::NoneOrLayer:
        if (value >= 0 && value <= layers)
            return {};
        break;
    case ZModflowArealPackage::ArealArray::LayerMagnitude:
        // Widened to 64 bits first, because the magnitude of the smallest 32-bit integer does not
        // fit in an int.
        if (qAbs(qint64(value)) <= layers)
            return {};
        break;
    }
    return QStringLiteral("%1, beyond the model's %2 layers; the engine would read the cells of a layer it does not have")
        .arg(found)
        .arg(layers);
}

void requireLayersOfTheModel(QTextStream& in, const QList<int>& values, LayerRange range, int layers, int ncol,
                             const QString& what)
{
    // Cells are tested in file order, so the first bad one is reported. Its zero-based index goes
    // to refuseArrayValue, while the text has row and column counted from one.
    for (int i = 0; i < values.size(); ++i)
        if (const QString problem = layerProblem(range, values.at(i), layers, what, i / ncol + 1, i % ncol + 1);
            !problem.isEmpty())
            ZModflowUtility::refuseArrayValue(in, i, problem);
}

}  // namespace

QList<double> ZModflowArealPackage::importLayerArray(ImportFile& file, int period, int array, const QString& label,
                                                     const QString& readLine)
{
    const QString logged = readLine.isEmpty() ? QStringLiteral("......Read ") + label : readLine;
    // The layer check sits inside the logged read, so a ModflowReadError from it gets the same
    // [FAILED] line as one from reading the numbers.
    const QList<int> layers = readLogged(file, logged, [&] {
        const QList<int> read = ZModflowUtility::requireIntegerArray(engineFiles(), file.unit, file.in, cellCount(),
                                                                     arrayWhat(label, period));
        requireLayersOfTheModel(file.in, read, m_arrays.at(array).layerRange, grid().GetNumberOfLayers(),
                                grid().GetNumberOfColumns(), arrayWhat(label, period));
        return read;
    });
    // The store takes lists of doubles, so the layers are converted; a double holds a 32-bit
    // integer exactly.
    QList<double> values;
    for (int layer : layers)
        values << double(layer);
    storeImported(file, m_arrays.at(array).key, rowPeriod(array, period), label, logged, values);
    return values;
}

// Either reads the array from the file, by its kind, or carries an earlier period's values over
// when the file gives none for this period.
void ZModflowArealPackage::importOrReuse(ImportFile& file, int period, int array, bool read, const QString& label,
                                         const QString& readLine)
{
    if (!read)
        file.stored = reuseEarlier(file, period, array, label) && file.stored;
    else if (m_arrays.at(array).kind == ArealArray::LayerIndicator)
        importLayerArray(file, period, array, label, readLine);
    else
        importRealArray(file, period, array, label, readLine);
}

// Reads count lines that name parameters and stores the array computed from their definitions, so
// readParameterDefinitions must have filled file.parameters and file.timeVarying before.
void ZModflowArealPackage::importParameterArray(ImportFile& file, int period, int array, int count,
                                                const QString& label, const QString& parameterType)
{
    QStringList names, parametersNamed;
    for (int n = 0; n < count; ++n) {
        const QString line = requireLine(
            file.in, QStringLiteral("parameter %1 of %2 of stress period %3").arg(n + 1).arg(count).arg(period + 1));
        const QStringList values = fields(line.simplified().toUpper());
        QString name = values.value(0);
        // The comparison uses the base name, before an instance is added. Lines "RCH1 DRY" and
        // "RCH1 WET" in one period are therefore refused as the same parameter. An empty name
        // skips this test and goes on to arrayParameterProblem.
        if (!name.isEmpty() && parametersNamed.contains(name))
            ModflowInputReader::refuseAt(file.in, QStringLiteral("the parameter %1 is named a second time in stress "
                                                                 "period %2; the engine stops: \"PARAMETER \"%1\" HAS "
                                                                 "ALREADY BEEN ACTIVATED THIS STRESS PERIOD\"")
                                                      .arg(name)
                                                      .arg(period + 1));
        parametersNamed << name;
        // Only a time-varying parameter has its second field taken as an instance, giving
        // RCH1_DRY; for others, further text on the line is ignored.
        if (file.timeVarying.contains(name) && values.size() > 1)
            name += QLatin1Char('_') + values.at(1);
        names << name;
    }
    // The names are checked against the definitions before anything is evaluated. The cluster note
    // after it is only a warning, and the import continues.
    const QString problem = ZModflowUtility::arrayParameterProblem(engineFiles(), parameterType, names, file.parameters);
    if (!problem.isEmpty())
        ModflowInputReader::refuseAt(file.in, problem);
    if (const QString note = ZModflowUtility::clusterOfNoCellNote(engineFiles(), parameterType, names, file.parameters);
        !note.isEmpty())
        engineFiles().noteImportWarning(ModflowInputReader::locationAt(file.in) + QStringLiteral(": ") + note);
    storeImported(file, m_arrays.at(array).key, rowPeriod(array, period), label, QStringLiteral("......Read ") + label,
                  ZModflowUtility::evaluateArrayParameters(engineFiles(), -1, parameterType, names, file.parameters));
}

// Copies the row of the latest period that has data into this one. With nothing earlier to copy,
// the array is skipped and true is returned, so a skip does not fail the import; false means the
// copy itself failed.
bool ZModflowArealPackage::reuseEarlier(ImportFile& file, int period, int array, const QString& label,
                                        const QString& skipLabel)
{
    const QString name = m_arrays.at(array).key;
    const int earlier = ModelDataStore::getLastPeriodWithData(modelId(), kArealFileRows, name.toUpper(), -1, period, -1);
    if (earlier < 0) {
        logLine(file.log, QStringLiteral("......Skip %1").arg(skipLabel.isEmpty() ? label : skipLabel));
        return true;
    }
    const bool copied = CopyPeriodDataItem(earlier, period, name.toUpper(), false);
    // PlainUse takes precedence over the other forms. The last form carries no mark, so there a
    // failed copy shows only in the returned value.
    if (importLogStyle == ImportLogStyle::PlainUse)
        logLine(file.log, QStringLiteral("......Use %1 from period %2 -- %3").arg(label).arg(earlier + 1).arg(okText(copied)));
    else if (file.withParameters || importLogStyle == ImportLogStyle::Marked)
        logLine(file.log, QStringLiteral("......Get %1 from period %2 -- %3").arg(label).arg(earlier + 1).arg(okText(copied)));
    else
        logLine(file.log, QStringLiteral("......Read %1 from period %2").arg(label).arg(earlier + 1));
    return copied;
}
