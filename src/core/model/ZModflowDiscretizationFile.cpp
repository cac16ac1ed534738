// The discretization's engine file: the DIS input file and its name-file line, the import of a
// MODFLOW DIS file, and the data check of the elevation arrays.
#include "core/model/ZModflowDiscretization.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/DiscretizationLimits.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ModflowInputFile.h"
#include "core/files/GeneratedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// "row <r>, column <c>" of a cell of a layer, counted row by row from 0.
QString rowAndColumn(int cell, int ncol)
{
    // Cell 7 in a grid of 5 columns is row 7 / 5 + 1 = 2, column 7 % 5 + 1 = 3.
    return QStringLiteral("row %1, column %2").arg(cell / ncol + 1).arg(cell % ncol + 1);
}

const QString kTable = QStringLiteral("ModelData");
// Both GetNameFileEntry and WriteInputFile fall back on this name, so the name-file line and the
// written file agree whichever of them runs first.
const QString kDefaultOutputFile = QStringLiteral("modflow.dis");
const QString kCellTop = QStringLiteral("MDT_CellTop");
const QString kCellBottom = QStringLiteral("MDT_CellBottom");
const QString kIbound = QStringLiteral("MDT_IBOUND");
const QString kIcbound = QStringLiteral("MDT_ICBOUND");

// A layer carries a quasi-3-D confining bed beneath it when its LAYCBD is not 0. The engine reads
// a bed array for any non-zero flag, so the writer, the reader and the check all use this test.
bool hasConfiningBed(const QList<Layer>& layers, int layer)
{
    // The bottom layer has no bed whatever its flag says. That also makes layer + 1 a valid index
    // wherever this returns true, and the bed's bottom is stored as the top of that next layer.
    return layer + 1 < layers.size() && layers.at(layer).LAYCBD != 0;
}

QString real(double value)
{
    return ZModflowUtility::formatReal(value);
}

// The comparison is exact, so widths that differ only by rounding are written out one by one. An
// empty list counts as equal, which is why writeWidths tests for emptiness before it takes the
// first value.
bool allEqual(const QList<double>& values)
{
    for (double value : values)
        if (value != values.first())
            return false;
    return true;
}

// DELR and DELC: one CONSTANT line, or the INTERNAL line and all values on one line.
void writeWidths(QTextStream& out, const QList<double>& widths, bool print, const QString& constantLabel,
    const QString& internalLabel)
{
    if (!widths.isEmpty() && allEqual(widths)) {
        out << "CONSTANT " << real(widths.first()) << constantLabel << "\r\n";
        return;
    }
    // The number after (FREE) is the engine's print code: 0 lists the array in the engine's
    // output, a negative one suppresses it.
    out << "INTERNAL 1 (FREE) " << (print ? "0" : "-1") << internalLabel << "\r\n";
    for (double width : widths)
        out << real(width) << ' ';
    out << "\r\n";
}

// A comma or an ASCII white space (tab, line feed, vertical tab, form feed, carriage return,
// space): the separators of a line's values, as a regular expression's [,\s] takes them.
bool isTokenSeparator(QChar c)
{
    const ushort u = c.unicode();
    return u == ',' || u == ' ' || (u >= '\t' && u <= '\r');
}

// The line's values between separators, empty ones left out.
QStringList tokens(const QString& line)
{
    // Neighbouring separators act as one, so "10, 20" gives two values and "1,,2" gives two as
    // well, not an empty one in the middle.
    QStringList values;
    const int length = line.size();
    for (int i = 0; i < length;) {
        while (i < length && isTokenSeparator(line.at(i)))
            ++i;
        const int first = i;
        while (i < length && !isTokenSeparator(line.at(i)))
            ++i;
        if (i > first)
            values.append(line.mid(first, i - first));
    }
    return values;
}

// LAYCBD as the engine's list-directed read takes it, over as many lines as it needs. The engine
// sets the bottom layer's flag to 0 after the read, so only that one may be left unset.
QList<int> readLayerConfiningBeds(ModflowInputReader& reader, int layers)
{
    const QString what = QStringLiteral("LAYCBD");
    // The first line is fetched here with a description for the error message; the reader goes
    // along so that the record can continue on further lines.
    const ListDirectedRecord record = ListDirectedRecord::read(
        reader, reader.required(QStringLiteral("LAYCBD (%1 values)").arg(layers)), layers, what);
    QList<int> values;
    for (int layer = 0; layer < layers; ++layer) {
        const QString item = QStringLiteral("LAYCBD of layer %1").arg(layer + 1);
        // Only the bottom layer is given a fallback of 0; for the layers above it no default is
        // passed.
        values.append(layer + 1 == layers ? record.integer(layer, item, 0) : record.integer(layer, item));
    }
    return values;
}

// A stored row of one layer, or nothing when it cannot be read.
bool readLayerRow(const QString& modelId, const QString& name, int layer, QList<double>& values)
{
    return ModelDataStore::readDoubleList(modelId, kTable, name, layer, -1, -1, values);
}

bool isActive(double ibound)
{
    return !(ibound == 0.0);  // a value that is not a number counts as active
}

// True when a cell with this top and bottom has no positive thickness; a pair with a value that
// is not a number never fails.
bool thicknessFails(double top, double bottom)
{
    if (std::isnan(top) || std::isnan(bottom))
        return false;
    // A thickness of exactly 0 fails here, while negativeThicknessRefusal accepts it and objects
    // only to a bottom above the top.
    return bottom >= top;
}

// The engine stops on a width that is not positive.
void requirePositiveWidths(QTextStream& in, const QList<double>& widths, const char* name)
{
    // The negated comparison also catches a value that is not a number, which a plain test for <=
    // 0 would let through. Positions are reported from 1, as in DELR(1).
    for (int i = 0; i < widths.size(); ++i)
        if (!(widths.at(i) > 0))
            ModflowInputReader::refuseAt(in, QStringLiteral("%1(%2) is %3; the engine requires every %1 to be greater than 0")
                                                 .arg(QLatin1String(name)).arg(i + 1).arg(widths.at(i)));
}

}  // namespace

// --- The input file ----------------------------------------------------------------------------

QString ZModflowDiscretization::GetNameFileEntry()
{
    // The default is stored in the member, not just used for this line, so a later WriteInputFile
    // creates the file that is named here.
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kDefaultOutputFile;
    // The type is padded to 15 characters and the unit number right-aligned in 5, which keeps the
    // columns of the name file in line. The file name comes last, without a folder.
    return QStringLiteral("%1%2 %3\r\n")
        .arg(QStringLiteral("DIS"), -15)
        .arg(102, 5, 10, QLatin1Char(' '))
        .arg(m_qsOutputFileName);
}

int ZModflowDiscretization::WriteInputFile(QTextStream* log, const QString& folder)
{
    // The result codes are -1 when no rebuild is wanted, 5 when the file cannot be opened or
    // committed, 3 when the build is cancelled and 1 on success.
    if (!rebuildWanted())
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kDefaultOutputFile;
    if (log)
        *log << QStringLiteral("Build input file %1 for %2.\r\n").arg(m_qsOutputFileName, m_qsDescription);
    tickProgress();

    // The two parts are simply joined, so the folder has to end with a separator.
    const QString path = folder + m_qsOutputFileName;
    GeneratedFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (log)
            *log << m_qsDescription << "\r\n"
                 << "...Could not open the following file for writing.\r\n"
                 << "   " << path << "\r\n";
        setStatus(FileNotWritable);
        return 5;
    }

    const bool print = engineFiles().PrintInputValues();
    const ModelUnits units = modelServices().units();
    const int timeUnit = units.time;
    const int lengthUnit = units.length;
    QTextStream out(&file);
    out << QStringLiteral("#%1 Input File; Built by %2 %3\r\n")
               .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    out << "#1. NLAY NROW NCOL NPER  ITMUNI LENUNI\r\n";
    // The model counts its unit codes from 0 and the file from 1, hence the + 1; readFile takes it
    // off again. Day is 3 in the model and 4 in the file.
    out << NLAY << ' ' << NROW << ' ' << NCOL << ' ' << NPER << ' ' << timeUnit + 1 << ' ' << lengthUnit + 1 << "\r\n";
    for (const Layer& layer : layers)
        out << layer.LAYCBD << ' ';
    out << "\r\n";
    writeWidths(out, DELR, print, QStringLiteral(" -- 3. DELR(NCOL)"), QStringLiteral(" -- 3. DELR(NCOL)"));
    writeWidths(out, DELC, print, QStringLiteral(" -- 4. DELC(NROW)"), QStringLiteral("  -- 4. DELC(NROW)"));

    // Writes one elevation array after giving the user a chance to stop; false means cancelled.
    // Number 0 marks the single top array, which is not part of a count over the layers, so its
    // progress total is 0 as well.
    auto writeElevation = [&](ProgressStep::Part part, int number, const QString& name, int layer, const QString& label) {
        setProgressStep(ProgressStep::BuildInputFile, part, number, number > 0 ? NLAY : 0);
        out.flush();
        if (StartWriteInputFile(log))
            return false;
        ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, name, layer, -1, -1, NCOL, NROW, 0.0, print, label);
        return true;
    };

    // The engine expects the top of layer 1, then the bottom of each layer, directly followed by
    // the bottom of its confining bed if it has one. For three layers with a bed beneath the
    // first, the order is top 1, bottom 1, top 2 as the bed's bottom, bottom 2, bottom 3. Where
    // there is no bed, the next top is not written, as the engine takes it to be the bottom above.
    bool cancelled = !writeElevation(ProgressStep::FirstLayerTop, 0, kCellTop, 0, QStringLiteral(" -- Top of Layer 1"));
    for (int l = 0; l < NLAY && !cancelled; ++l) {
        cancelled = !writeElevation(ProgressStep::LayerBottom, l + 1, kCellBottom, l,
                                    QStringLiteral(" -- Bottom of Layer %1").arg(l + 1));
        if (!cancelled && hasConfiningBed(layers, l))
            cancelled = !writeElevation(ProgressStep::ConfiningBedBottom, l + 1, kCellTop, l + 1,
                                        QStringLiteral(" -- Bottom of the Quasi-3D confining Bed beneath Layer %1").arg(l + 1));
    }
    // A cancelled build leaves before the commit and before the rebuild flag is cleared, so the
    // file is still wanted at the next attempt.
    if (cancelled)
        return 3;

    // The header has announced NPER periods, so the list must hold exactly that many or the engine
    // reads too few or too many lines.
    for (int p = 0; p < periods.size(); ++p) {
        const StressPeriod& period = periods.at(p);
        out << real(period.Length) << ' ' << period.nTimeSteps << ' ' << real(period.TimeStepMultiplier) << ' '
            << (period.isSteady ? "ss" : "tr") << QStringLiteral(" -- Period %1\r\n").arg(p + 1);
    }
    // A failure while the text is finally written out is reported like a failure to open the file:
    // same message, status and result code.
    if (!commitTextFile(out, file)) {
        if (log)
            *log << m_qsDescription << "\r\n"
                 << "...Could not open the following file for writing.\r\n"
                 << "   " << path << "\r\n";
        setStatus(FileNotWritable);
        return 5;
    }
    // The time is read only after the commit, so that it belongs to the finished file.
    setBuildDateTime(file.lastModified());
    if (log)
        *log << "...completed successfully.\r\n";
    setStatus(FileBuilt);
    // Cleared only once the file is complete; every earlier return leaves the rebuild wanted.
    setRebuildWanted(false);
    storeBuildResult();
    return 1;
}

// --- Import ------------------------------------------------------------------------------------

void ZModflowDiscretization::leaveDefaultsToBasicPackage()
{
    // Holds for one import only: ImportFromModflowFile takes the flag and resets it first thing,
    // even if it then finds no file. Without it readFile fills IBOUND and ICBOUND with 1.
    defaultsLeftToBasicPackage = true;
}

// Counterpart of leaveDefaultsToBasicPackage: fills IBOUND and ICBOUND with 1 only in layers where
// no array is stored, so values that are already there survive. The first failed write ends it
// with false.
bool ZModflowDiscretization::storeAbsentDefaults()
{
    const QString id = modelId();
    const int cells = NCOL * NROW;
    for (int l = 0; l < NLAY; ++l)
        for (const QString& name : {kIbound, kIcbound})
            if (!ModelDataStore::modelDataExistsById(id, name, l, -1, -1)
                && !ModelDataStore::writeConstantList(id, kTable, name, l, -1, -1, cells, 1.0))
                return false;
    return true;
}

bool ZModflowDiscretization::ImportFromModflowFile(QTextStream* log)
{
    // The defaults are left to the basic package for this import alone, read or not.
    const bool withDefaults = !std::exchange(defaultsLeftToBasicPackage, false);
    ModflowInputFile* entry = engineFiles().GetInputFileByType(QStringLiteral("dis"));
    // Without an entry or a file on disk nothing has been touched yet, so this returns without a
    // log line and without resetting the cached values.
    if (!entry || !QFileInfo(entry->fileName).isFile())
        return false;
    if (log)
        *log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, entry->fileName);

    try {
        QFile file(entry->fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream in(&file);
        ModflowInputReader reader(in, entry->fileName);
        // The entry's unit number goes along because array headers are resolved against it. The
        // flag tells whether the IBOUND and ICBOUND defaults are written at the end.
        readFile(reader, entry->unit.toInt(), withDefaults);
        if (log)
            *log << "....imported successfully.\r\n";
        return true;
    } catch (const ModflowReadError& e) {
        if (log)
            *log << "....Failed: " << e.message() << "\r\n";
        // Only a reading error is also noted with the engine files, as its message tells the user
        // what the file holds wrongly; the other failures go to the log alone.
        engineFiles().noteImportFailure(e.message());
    } catch (const std::runtime_error& e) {
        // This handler has to stand before the one for std::exception, its base class, which would
        // otherwise catch these errors too. It also receives the error readFile throws when the
        // project cannot store the data.
        if (log)
            *log << "Runtime error: " << e.what() << "\r\n";
    } catch (const std::exception& e) {
        if (log)
            *log << "Error occurred: " << e.what() << "\r\n";
    } catch (...) {
        if (log)
            *log << "Unknown failure occurred. Possible memory corruption or incorrect file.\r\n";
    }
    // Reached after any exception. By then readFile may have replaced counts, layers or widths, so
    // values cached from the earlier grid no longer fit.
    ResetCachedValues();
    return false;
}

// Reads the whole file and stores it; the first value that cannot be read, or that the engine
// refuses, ends the reading with a ModflowReadError before the IBOUND rows are written.
void ZModflowDiscretization::readFile(ModflowInputReader& reader, int unit, bool withDefaults)
{
    // The reader and the array routines share this one stream, so each continues where the other
    // stopped. The order of the reads below is therefore the order of the items in the file.
    QTextStream& in = reader.stream();
    // The white space is collapsed because the whole line is quoted in the refusal of an unusable
    // grid.
    const QString item1 = reader.requiredData(QStringLiteral("NLAY NROW NCOL NPER ITMUNI LENUNI")).simplified();
    const QStringList dims = tokens(item1);
    // Further values on the line are ignored; only the first six are converted.
    if (dims.size() < 6)
        reader.refuse(QStringLiteral("the line holds fewer than the 6 values NLAY NROW NCOL NPER ITMUNI LENUNI"));
    static const char* const names[] = {"NLAY", "NROW", "NCOL", "NPER", "ITMUNI", "LENUNI"};
    int counts[6];
    for (int i = 0; i < 6; ++i)
        counts[i] = reader.integer(dims.at(i), QLatin1String(names[i]));
    const int nlay = counts[0], nrow = counts[1], ncol = counts[2], nper = counts[3];
    // Only the four dimensions must be positive. The two unit codes may be anything and are
    // replaced with a warning further down.
    for (int i = 0; i < 4; ++i)
        if (counts[i] <= 0)
            reader.refuse(QStringLiteral("%1 is %2; the engine requires at least 1").arg(QLatin1String(names[i])).arg(counts[i]));
    // Counts come from the file: refuse what no grid can hold before anything is allocated.
    if (qint64(ncol) * nrow > 100000000 || nlay > 100000 || nper > 1000000)
        reader.refuse(QStringLiteral("The dimensions %1 are not a usable grid.").arg(item1));
    // The fixed bounds above are followed by limits that depend on the machine's memory. An empty
    // text means no objection, and the periods are looked at only when the grid passes.
    const DiscretizationLimits limits(DiscretizationLimits::physicalMemory());
    QString refusal = limits.gridRefusal(nlay, nrow, ncol);
    if (refusal.isEmpty())
        refusal = limits.periodRefusal(nper);
    if (!refusal.isEmpty())
        reader.refuse(refusal);
    // Up to here a refusal leaves the model's counts as they were; from here on the members
    // describe the imported grid.
    NLAY = nlay;
    NROW = nrow;
    NCOL = ncol;
    NPER = nper;

    // The engine takes a code beyond its units as undefined (0), and computes with an undefined
    // unit as with days (the unsaturated zone's time steps and conductivity range): it is kept
    // as Day.
    int timeUnit = counts[4] - 1;
    // Codes 1 to 5 become 0 to 4, so a file's 4 gives 3, which is Day. Codes such as 0, -1 or 6
    // end up at the same 3, but with a warning.
    if (counts[4] <= 0 || counts[4] > 5) {
        const QString undefined =
            ModflowInputReader::location(reader.fileName(), reader.lineNumber()) +
            QStringLiteral(": ITMUNI is %1, which the engine takes as 0 (undefined) and computes with as days; the "
                           "time unit of the model is kept as Day")
                .arg(counts[4]);
        engineFiles().noteImportWarning(undefined);
        UserInteraction::warning(undefined);
        timeUnit = 3;
    }
    // LENUNI 1, 2 and 3 become 0, 1 and 2. A 0 or a 4 falls outside that range and is replaced by
    // 1, metre.
    int lengthUnit = counts[5] - 1;
    if (lengthUnit < 0 || lengthUnit > 2) {
        UserInteraction::warning(QStringLiteral("The length unit of the model is undefined and is assumed to be Meter."));
        lengthUnit = 1;
    }
    modelServices().setTimeAndLengthUnits(timeUnit, lengthUnit);

    // The counts are already the new ones, so the lists are emptied and one default layer is added
    // per NLAY; the LAYCBD loop below writes to them by index.
    clearGridAndTime();
    for (int l = 0; l < NLAY; ++l)
        layers.append(Layer());

    // LAYCBD has to be in the layers before the elevations are read, because hasConfiningBed
    // decides from it whether a further array follows a layer's bottom.
    const QList<int> laycbd = readLayerConfiningBeds(reader, NLAY);
    for (int l = 0; l < NLAY; ++l)
        layers[l].LAYCBD = laycbd.at(l);

    const int cells = NCOL * NROW;
    // DELR and DELC are one row each; the layer arrays NROW rows of NCOL.
    auto readArray = [&](int count, const QString& what) {
        return ZModflowUtility::requireRealArray(engineFiles(), unit, in, count, what, count == cells ? NCOL : count);
    };
    // Every array is read before anything is stored.
    DELR = readArray(NCOL, QStringLiteral("DELR"));
    requirePositiveWidths(in, DELR, "DELR");
    DELC = readArray(NROW, QStringLiteral("DELC"));
    requirePositiveWidths(in, DELC, "DELC");
    ElevationLines lines{reader.fileName(), {}, {}};
    // Gives the line on which the next item starts, so it must be called before that array is
    // read. The refusals after the import point the user to these lines.
    const auto nextLine = [&] { return qint64(reader.lineNumber()) + 1; };
    lines.tops.append(nextLine());
    QList<QList<double>> tops{readArray(cells, QStringLiteral("Top of Layer 1"))};
    QList<QList<double>> bottoms;
    for (int l = 0; l < NLAY; ++l) {
        lines.bottoms.append(nextLine());
        bottoms.append(readArray(cells, QStringLiteral("Bottom of Layer %1").arg(l + 1)));
        if (l + 1 < NLAY) {
            // Without a bed the file has no array for the next top: the layer's bottom serves as
            // both, and so does its line number. With a bed the line is noted first and the array
            // is then read from the file.
            lines.tops.append(hasConfiningBed(layers, l) ? nextLine() : lines.bottoms.last());
            tops.append(hasConfiningBed(layers, l)
                            ? readArray(cells, QStringLiteral("Bottom of the confining bed beneath Layer %1").arg(l + 1))
                            : bottoms.last());
        }
    }
    // Kept as a member for negativeThicknessRefusal and negativeConfiningBedRefusal, which name
    // the array's line in their messages.
    importedElevationLines = lines;
    readPeriods(reader, limits);

    const QString id = modelId();
    // The first failed write makes this false and turns the later calls of store into no-ops, so a
    // single test at the end covers them all.
    bool stored = SaveLayersToDatabaseXML();
    auto store = [&](const QString& name, int layer, const QList<double>& values) {
        stored = stored && ModelDataStore::writeDoubleList(id, kTable, name, layer, -1, -1, values);
    };
    store(QStringLiteral("ColumnWidth"), -1, DELR);
    store(QStringLiteral("RowWidth"), -1, DELC);
    UpdateEdgeCoordinates();
    for (int l = 0; l < NLAY; ++l) {
        store(kCellTop, l, tops.at(l));
        store(kCellBottom, l, bottoms.at(l));
    }
    // The elevations are passed on for use during the import only when all of them have been
    // written, so they cannot differ from what the project holds.
    if (stored) {
        for (int l = 0; l < NLAY; ++l) {
            holdImportLayer(kCellTop, l, tops.at(l));
            holdImportLayer(kCellBottom, l, bottoms.at(l));
        }
        modelServices().keepStoredElevations(kCellTop, tops);
        modelServices().keepStoredElevations(kCellBottom, bottoms);
    }
    UpdateTimeSteps();
    write_time_discretizationXML();
    write_modelsizeXML();
    UpdateGridGeometry();

    // An active cell everywhere is the starting state when nobody else provides the arrays. It is
    // skipped when leaveDefaultsToBasicPackage was called before the import.
    for (int l = 0; l < NLAY && stored && withDefaults; ++l)
        for (const QString& name : {kIbound, kIcbound})
            stored = stored && ModelDataStore::writeConstantList(id, kTable, name, l, -1, -1, cells, 1.0);
    ResetCachedValues();
    // Turned into a log line and a false result by ImportFromModflowFile. The cached values are
    // reset before it, on success as well.
    if (!stored)
        throw std::runtime_error("the discretization could not be stored in the project");
}

QString ZModflowDiscretization::negativeThicknessRefusal(const std::function<bool(int layer)>& tested,
                                                        bool inactiveToo) const
{
    // Looks for the first cell whose bottom lies above its top and returns the message for it, or
    // an empty text when there is none. The caller picks the layers through tested; inactiveToo
    // drops the look at IBOUND, so cells with 0 are refused too.
    const ElevationLines& lines = importedElevationLines;
    const QString id = modelId();
    // The pointer is followed without a test, so the layers held for the import must exist while
    // this runs.
    const ImportHeldLayers& held = *importHeldLayers();
    for (int l = 0; l < NLAY && l < lines.bottoms.size(); ++l) {
        if (!tested(l))
            continue;
        QList<double> top, bottom, ibound;
        // A layer with an array that cannot be read is passed over. IBOUND is read only when it
        // counts, so it stays empty when inactiveToo is set.
        if (!held.read(id, kCellTop, l, top) || !held.read(id, kCellBottom, l, bottom) ||
            (!inactiveToo && !held.read(id, kIbound, l, ibound)))
            continue;
        // Elevations of 10.00000001 and 10 differ as double but are the same float, so such a cell
        // is accepted. A value that is not a number never compares as above. A cell without an
        // IBOUND entry counts as active.
        for (int i = 0; i < top.size() && i < bottom.size(); ++i) {
            // The engine compares as it stores the elevations, in single precision.
            if (!(float(bottom.at(i)) > float(top.at(i))) || (!inactiveToo && !isActive(ibound.value(i, 1.0))))
                continue;
            return ModflowInputReader::location(lines.file, lines.bottoms.at(l)) +
                   QStringLiteral(": the bottom of layer %1 at %2 is %3, above the cell's top %4 (the array from line "
                                  "%5); the engine stops on a negative cell thickness")
                       .arg(l + 1)
                       .arg(rowAndColumn(i, NCOL))
                       .arg(bottom.at(i))
                       .arg(top.at(i))
                       .arg(lines.tops.value(l));
        }
    }
    return {};
}

QString ZModflowDiscretization::negativeConfiningBedRefusal(const QString& flowType,
                                                           const std::function<bool(int layer, int cell)>& conducts) const
{
    // The bed beneath layer l lies between that layer's bottom and the top of layer l + 1. The
    // first active cell where the bed's bottom is the higher one yields the message; an empty text
    // means there is none.
    const ElevationLines& lines = importedElevationLines;
    const QString id = modelId();
    const ImportHeldLayers& held = *importHeldLayers();
    // Bounded by the noted tops because the message needs the line of top l + 1, the array that
    // holds the bed's bottom.
    for (int l = 0; l + 1 < NLAY && l + 1 < lines.tops.size(); ++l) {
        if (!hasConfiningBed(layers, l))
            continue;
        QList<double> bedTop, bedBottom, ibound, iboundBelow;
        if (!held.read(id, kCellBottom, l, bedTop) || !held.read(id, kCellTop, l + 1, bedBottom) ||
            !held.read(id, kIbound, l, ibound) || !held.read(id, kIbound, l + 1, iboundBelow))
            continue;
        // Unlike the layer test, this one needs an active cell both above and below the bed. The
        // callback comes last, so it is asked only about cells that would otherwise be refused.
        for (int i = 0; i < bedTop.size() && i < bedBottom.size(); ++i) {
            // The engine takes the difference of the elevations it stores in single precision.
            if (!(float(bedTop.at(i)) - float(bedBottom.at(i)) < 0.0f) || ibound.value(i, 1.0) == 0.0 ||
                iboundBelow.value(i, 1.0) == 0.0 || !conducts(l, i))
                continue;
            return ModflowInputReader::location(lines.file, lines.tops.at(l + 1)) +
                   QStringLiteral(": the bottom of the confining bed beneath layer %1 at %2 is %3, above the bed's "
                                  "top %4 (the bottom of layer %1); the engine's %5 stops on it: \"Negative confining "
                                  "bed thickness below cell\"")
                       .arg(l + 1)
                       .arg(rowAndColumn(i, NCOL))
                       .arg(bedBottom.at(i))
                       .arg(bedTop.at(i))
                       .arg(flowType);
        }
    }
    return {};
}

// Reads the NPER stress-period lines, one each, refusing what the engine refuses: a time step
// count below 1, a negative length, a length of 0 in a transient period, a multiplier not
// greater than 0, a flag other than SS or TR, and more time steps than the program can hold.
void ZModflowDiscretization::readPeriods(ModflowInputReader& reader, const DiscretizationLimits& limits)
{
    // Sum of the time steps of the periods accepted so far, in 64 bits because many periods with
    // large counts would overflow an int. It excludes the current period, whose count is handed to
    // the limit separately.
    qint64 steps = 0;
    for (int p = 0; p < NPER; ++p) {
        const QString what = QStringLiteral("PERLEN NSTP TSMULT SS/TR of stress period %1").arg(p + 1);
        const QStringList fields = tokens(reader.required(what));
        if (fields.size() < 4)
            reader.refuse(QStringLiteral("the line holds fewer than the 4 values %1").arg(what));
        StressPeriod period;
        period.Length = reader.real(fields.at(0), QStringLiteral("PERLEN"));
        period.nTimeSteps = reader.integer(fields.at(1), QStringLiteral("NSTP"));
        period.TimeStepMultiplier = reader.real(fields.at(2), QStringLiteral("TSMULT"));
        // Upper-cased so that "ss" and "Tr" are accepted too; the message quotes the flag as the
        // file has it.
        const QString flag = fields.at(3).toUpper();
        if (flag != QLatin1String("SS") && flag != QLatin1String("TR"))
            reader.refuse(QStringLiteral("the flag \"%1\" of stress period %2 must be SS or TR").arg(fields.at(3)).arg(p + 1));
        period.isSteady = flag == QLatin1String("SS");
        // Holds the first objection only. The limit on the steps stands last, so it is asked only
        // about a count of at least 1. A length of 0 gets through for a steady period.
        QString problem;
        if (period.nTimeSteps < 1)
            problem = QStringLiteral("NSTP is %1; there must be at least one time step in every stress period").arg(period.nTimeSteps);
        else if (period.Length < 0)
            problem = QStringLiteral("PERLEN is %1; PERLEN cannot be less than 0 for any stress period").arg(fields.at(0));
        else if (period.Length == 0 && !period.isSteady)
            problem = QStringLiteral("PERLEN must not be 0 for a transient stress period");
        else if (!(period.TimeStepMultiplier > 0))
            problem = QStringLiteral("TSMULT is %1; TSMULT must be greater than 0").arg(fields.at(2));
        else
            problem = limits.timeStepRefusal(period.nTimeSteps, steps, NPER);
        if (!problem.isEmpty())
            reader.refuse(QStringLiteral("stress period %1: %2").arg(p + 1).arg(problem));
        steps += period.nTimeSteps;
        periods.append(period);
    }
}

// --- Data check --------------------------------------------------------------------------------

bool ZModflowDiscretization::CheckModelData(QTextStream* report)
{
    // Without a report there is nowhere to list findings, so nothing is checked and the answer is
    // false. Otherwise findings are collected over all layers and the check goes on after a
    // failure, so that one run shows them all.
    if (!report)
        return false;
    QTextStream& out = *report;
    const QString id = modelId();
    const int cells = NCOL * NROW;
    bool result = true;

    out << m_qsDescription << "\r\n";
    const bool topsPresent = ModelDataStore::modelDataExists(id, kTable, kCellTop);
    out << "- Check for the presence of the layer Top Elevation arrays: " << (topsPresent ? "[Passed]" : "[Failed]")
        << "\r\n";
    result = result && topsPresent;
    const bool bottomsPresent = ModelDataStore::modelDataExists(id, kTable, kCellBottom);
    out << "- Check for the presence of the layer Bottom Elevation arrays: "
        << (bottomsPresent ? "[Passed]" : "[Failed]") << "\r\n";
    // With either kind of array absent altogether there is no thickness to compute, so the check
    // ends here.
    if (!bottomsPresent || !topsPresent)
        return false;

    // Layer, row and column are counted from 1: index 7 of layer 0 with 5 columns is written as
    // [1, 2, 3].
    auto cellText = [&](int layer, int index) {
        return QStringLiteral("    [%1, %2, %3]\r\n").arg(layer + 1).arg(index / NCOL + 1).arg(index % NCOL + 1);
    };

    out << "- Verify that Layer Thickness > 0 in active cells.\r\n";
    for (int l = 0; l < NLAY; ++l) {
        setProgressStep(ProgressStep::CheckElevations, ProgressStep::Layer, l + 1, NLAY);
        // A true result means the user has stopped the check; an incomplete check counts as not
        // passed.
        if (StartCheckModelData(report))
            return false;
        QList<double> top, bottom, ibound;
        // All three arrays are read before any is judged, so that several missing ones are
        // reported together.
        const bool topRead = readLayerRow(id, kCellTop, l, top);
        const bool bottomRead = readLayerRow(id, kCellBottom, l, bottom);
        const bool iboundRead = readLayerRow(id, kIbound, l, ibound);
        // A missing array of a layer is a finding: the writer would turn it into a constant 0.
        if (!topRead)
            out << QStringLiteral("  - Layer %1: [Failed] - the Layer Top Elevation array is missing.\r\n").arg(l + 1);
        if (!bottomRead)
            out << QStringLiteral("  - Layer %1: [Failed] - the Layer Bottom Elevation array is missing.\r\n").arg(l + 1);
        if (!iboundRead)
            out << QStringLiteral("  - Layer %1: [Failed] - the IBOUND array is missing.\r\n").arg(l + 1);
        if (!topRead || !bottomRead || !iboundRead) {
            result = false;
            continue;
        }
        // The cell loop indexes all three lists up to cells without a further test, so a layer
        // with a list of another size must not reach it.
        bool sizesRight = true;
        if (top.size() != cells) {
            out << QStringLiteral("  - Layer %1: [Failed] - size of the Layer Top Elevation array do not match the size of the model.\r\n").arg(l + 1);
            sizesRight = false;
        }
        if (bottom.size() != cells) {
            out << QStringLiteral("  - Layer %1: [Failed] - size of the Layer Bottom Elevation array do not match the size of the model.\r\n").arg(l + 1);
            sizesRight = false;
        }
        if (ibound.size() != cells) {
            out << QStringLiteral("  - Layer %1: [Failed] - size of the IBOUND array do not match the size of the model.\r\n").arg(l + 1);
            sizesRight = false;
        }
        if (!sizesRight) {
            result = false;
            continue;
        }
        out << QStringLiteral("  - Layer %1: ").arg(l + 1);
        bool layerPassed = true;
        for (int i = 0; i < cells; ++i) {
            if (!isActive(ibound.at(i)) || !thicknessFails(top.at(i), bottom.at(i)))
                continue;
            // The heading is still open on its line. The first bad cell ends that line and the
            // cells follow beneath it; a layer without one gets [Passed] on the same line.
            if (layerPassed)
                out << "\r\n";
            out << cellText(l, i);
            layerPassed = false;
            result = false;
        }
        if (layerPassed)
            out << "[Passed]\r\n";
    }

    bool anyBed = false;
    for (int l = 0; l < NLAY; ++l)
        anyBed = anyBed || hasConfiningBed(layers, l);
    // Leaves out the whole section on beds when no layer has one.
    if (NLAY == 0 || !anyBed)
        return result;

    out << "- Verify that Thickness of Semi-3D Confining Bed > 0.\r\n";
    for (int l = 0; l + 1 < NLAY; ++l) {
        if (!hasConfiningBed(layers, l)) {
            out << QStringLiteral("  - Layer %1: does not have a confined bed ").arg(l + 1);
            continue;
        }
        out << QStringLiteral("  - Layer %1: ").arg(l + 1);
        setProgressStep(ProgressStep::CheckConfiningBedThickness, ProgressStep::Layer, l + 1, NLAY);
        if (StartCheckModelData(report))
            return false;
        QList<double> bottom, nextTop, ibound;
        // Nothing is reported here because the first pass went through every layer, this one and
        // the next, and has already listed a missing array and set the result to false.
        if (!readLayerRow(id, kCellBottom, l, bottom) || !readLayerRow(id, kCellTop, l + 1, nextTop)
            || !readLayerRow(id, kIbound, l, ibound))
            continue;
        bool sizesRight = true;
        if (bottom.size() != cells) {
            out << "  - [Failed] - size of the Layer Bottom Elevation array do not match the size of the model.\r\n";
            sizesRight = false;
        }
        if (nextTop.size() != cells) {
            out << QStringLiteral("  - [Failed] - size of the Top Elevation array of Layer %1 do not match the size of the model.\r\n").arg(l + 2);
            sizesRight = false;
        }
        if (ibound.size() != cells) {
            out << "  - [Failed] - size of the IBOUND array do not match the size of the model.\r\n";
            sizesRight = false;
        }
        if (!sizesRight) {
            result = false;
            continue;
        }
        bool bedPassed = true;
        for (int i = 0; i < cells; ++i) {
            // The layer's bottom is the bed's top and the next layer's top is the bed's bottom: 50
            // and 45 pass with 5 of thickness, 50 and 50 fail. Only the IBOUND of the layer above
            // the bed decides whether a cell is looked at.
            if (!isActive(ibound.at(i)) || !thicknessFails(bottom.at(i), nextTop.at(i)))
                continue;
            if (bedPassed)
                out << "\r\n";
            out << cellText(l, i);
            bedPassed = false;
            result = false;
        }
        if (bedPassed)
            out << "[Passed]\r\n";
    }
    return result;
}
