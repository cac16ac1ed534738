// The discretization's engine file: the DIS input file and its name-file line, the import of a
// MODFLOW DIS file, and the data check of the elevation arrays.
#include "model/ZModflowDiscretization.h"

#include "app/ApplicationInfo.h"
#include "app/XEnum.h"
#include "common/UserInteraction.h"
#include "model/DiscretizationLimits.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "formats/ZModflowArrayRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

const QString kTable = QStringLiteral("ModelData");
const QString kDefaultOutputFile = QStringLiteral("modflow.dis");
const QString kCellTop = QStringLiteral("MDT_CellTop");
const QString kCellBottom = QStringLiteral("MDT_CellBottom");
const QString kIbound = QStringLiteral("MDT_IBOUND");
const QString kIcbound = QStringLiteral("MDT_ICBOUND");

// A layer carries a quasi-3-D confining bed beneath it when its LAYCBD is not 0. The engine reads
// a bed array for any non-zero flag, so the writer, the reader and the check all use this test.
bool hasConfiningBed(const QList<Layer>& layers, int layer)
{
    return layer + 1 < layers.size() && layers.at(layer).LAYCBD != 0;
}

QString real(double value)
{
    return ZModflowUtility::formatReal(value);
}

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
    out << "INTERNAL 1 (FREE) " << (print ? "0" : "-1") << internalLabel << "\r\n";
    for (double width : widths)
        out << real(width) << ' ';
    out << "\r\n";
}

const QRegularExpression& tokenSeparator()
{
    static const QRegularExpression separator(QStringLiteral("[,\\s]"));
    return separator;
}

QStringList tokens(const QString& line)
{
    return line.split(tokenSeparator(), Qt::SkipEmptyParts);
}

int toInt(const QString& token)
{
    return token.toInt();
}

double toReal(const QString& token)
{
    return token.toDouble();
}

// Reads count white-space separated integers that may span lines; the rest of the last line is dropped.
QList<int> readIntegers(QTextStream& in, int count)
{
    QList<int> values;
    QString line;
    while (values.size() < count && in.readLineInto(&line)) {
        for (const QString& token : line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (values.size() == count)
                break;
            values.append(toInt(token));
        }
    }
    while (values.size() < count)
        values.append(0);
    return values;
}

QList<double> filledList(int count, double value)
{
    QList<double> list;
    ZModflowUtility::fillDoubleList(list, count, value);
    return list;
}

// A stored row of one layer, or nothing when it cannot be read.
bool readLayerRow(const QString& modelId, const QString& name, int layer, QList<double>& values)
{
    return ZModflowUtility::readDoubleList(modelId, kTable, name, layer, -1, -1, values);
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
    return bottom >= top;
}

// The number of the last line read when the stream stands at position: the count of line ends
// before it. Reads the file again, so it is asked only when a line is to be named.
qint64 lineNumberAt(const QString& fileName, qint64 position)
{
    QFile file(fileName);
    if (position < 0 || !file.open(QIODevice::ReadOnly))
        return 0;
    qint64 lines = 0;
    qint64 left = position;
    while (left > 0) {
        const QByteArray chunk = file.read(qMin<qint64>(left, 1 << 20));
        if (chunk.isEmpty())
            break;
        lines += chunk.count('\n');
        left -= chunk.size();
    }
    return lines;
}

// The first value that is not a finite number, as "<value> at row r, column c" (or "at position
// i" for a row of widths); empty when every value is finite.
QString firstNonFinite(const QList<double>& values, int columns, bool isGrid)
{
    for (int i = 0; i < values.size(); ++i) {
        if (std::isfinite(values.at(i)))
            continue;
        const QString value = QString::number(values.at(i));
        if (isGrid && columns > 0)
            return QStringLiteral("%1 at row %2, column %3").arg(value).arg(i / columns + 1).arg(i % columns + 1);
        return QStringLiteral("%1 at position %2").arg(value).arg(i + 1);
    }
    return QString();
}

}  // namespace

// --- The input file ----------------------------------------------------------------------------

QString ZModflowDiscretization::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kDefaultOutputFile;
    return QStringLiteral("%1%2 %3\r\n")
        .arg(QStringLiteral("DIS"), -15)
        .arg(102, 5, 10, QLatin1Char(' '))
        .arg(m_qsOutputFileName);
}

int ZModflowDiscretization::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildInputFile)
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kDefaultOutputFile;
    if (log)
        *log << QStringLiteral("Build input file %1 for %2.\r\n").arg(m_qsOutputFileName, m_qsDescription);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString path = folder + m_qsOutputFileName;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (log)
            *log << m_qsDescription << "\r\n"
                 << "...Could not open the following file for writing.\r\n"
                 << "   " << path << "\r\n";
        Status = FileNotWritable;
        return 5;
    }

    const bool print = model && model->PrintInputValues();
    const int timeUnit = model ? model->timeUnit : 0;
    const int lengthUnit = model ? model->lengthUnit : 1;
    QTextStream out(&file);
    out << QStringLiteral("#%1 Input File; Built by %2 %3\r\n")
               .arg(m_qsDescription, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    out << "#1. NLAY NROW NCOL NPER  ITMUNI LENUNI\r\n";
    out << NLAY << ' ' << NROW << ' ' << NCOL << ' ' << NPER << ' ' << timeUnit + 1 << ' ' << lengthUnit + 1 << "\r\n";
    for (const Layer& layer : layers)
        out << layer.LAYCBD << ' ';
    out << "\r\n";
    writeWidths(out, DELR, print, QStringLiteral(" -- 3. DELR(NCOL)"), QStringLiteral(" -- 3. DELR(NCOL)"));
    writeWidths(out, DELC, print, QStringLiteral(" -- 4. DELC(NROW)"), QStringLiteral("  -- 4. DELC(NROW)"));

    auto writeElevation = [&](const QString& progress, const QString& name, int layer, const QString& label) {
        progressText = progress;
        out.flush();
        if (StartWriteInputFile(log))
            return false;
        ZModflowUtility::writeRealArrayFromDB(*model, out, name, layer, -1, -1, NCOL, NROW, 0.0, print, label);
        return true;
    };

    bool cancelled = !writeElevation(
        QStringLiteral("Building Input File for %1; Top Elevation of First Layer\nPress Esc to Stop.").arg(m_qsOutputFileName),
        kCellTop, 0, QStringLiteral(" -- Top of Layer 1"));
    for (int l = 0; l < NLAY && !cancelled; ++l) {
        cancelled = !writeElevation(
            QStringLiteral("Building Input File for %1; Bottom Elevation of Layer %2/%3\nPress Esc to Stop.")
                .arg(m_qsDisplayName).arg(l + 1).arg(NLAY),
            kCellBottom, l, QStringLiteral(" -- Bottom of Layer %1").arg(l + 1));
        if (!cancelled && hasConfiningBed(layers, l))
            cancelled = !writeElevation(
                QStringLiteral("Building Input File for %1; Bottom Elevation of Quasi-3D Confining Bed for Layer "
                               "%2/%3\nPress Esc to Stop.")
                    .arg(m_qsDisplayName).arg(l + 1).arg(NLAY),
                kCellTop, l + 1, QStringLiteral(" -- Bottom of the Quasi-3D confining Bed beneath Layer %1").arg(l + 1));
    }
    if (cancelled) {
        out.flush();
        file.close();
        return 3;
    }

    for (int p = 0; p < periods.size(); ++p) {
        const StressPeriod& period = periods.at(p);
        out << real(period.Length) << ' ' << period.nTimeSteps << ' ' << real(period.TimeStepMultiplier) << ' '
            << (period.isSteady ? "ss" : "tr") << QStringLiteral(" -- Period %1\r\n").arg(p + 1);
    }
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!written) {
        if (log)
            *log << m_qsDescription << "\r\n"
                 << "...Could not open the following file for writing.\r\n"
                 << "   " << path << "\r\n";
        Status = FileNotWritable;
        return 5;
    }
    BuildDateTime = QFileInfo(path).lastModified().toUTC();
    if (log)
        *log << "...completed successfully.\r\n";
    Status = FileBuilt;
    rebuildInputFile = false;
    SetBasicSettingsXML();
    return 1;
}

// --- Import ------------------------------------------------------------------------------------

bool ZModflowDiscretization::ImportFromModflowFile(QTextStream* log)
{
    if (!model)
        return false;
    ModflowInputFile* entry = model->GetInputFileByType(QStringLiteral("dis"));
    if (!entry || !QFileInfo(entry->fileName).isFile())
        return false;
    if (log)
        *log << QStringLiteral("Import %1 %2\r\n").arg(m_qsDescription, entry->fileName);

    bool result = false;
    try {
        QFile file(entry->fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        QTextStream in(&file);

        QString item1;
        QString line;
        while (in.readLineInto(&line)) {
            const QString simplified = line.simplified();
            if (!simplified.isEmpty() && !simplified.startsWith(QLatin1Char('#'))) {
                item1 = simplified;
                break;
            }
        }
        const QStringList dims = tokens(item1);
        if (dims.size() < 6)
            return false;
        const int nlay = toInt(dims.at(0));
        const int nrow = toInt(dims.at(1));
        const int ncol = toInt(dims.at(2));
        const int nper = toInt(dims.at(3));
        // Counts come from the file: refuse what no grid can hold before anything is allocated.
        if (nlay < 0 || nrow < 0 || ncol < 0 || nper < 0 || qint64(ncol) * nrow > 100000000 || nlay > 100000
            || nper > 1000000) {
            const QString refusal = QStringLiteral("The dimensions %1 are not a usable grid.").arg(item1);
            if (log)
                *log << QStringLiteral("Error occurred: %1\r\n").arg(refusal);
            UserInteraction::error(refusal);
            return false;
        }
        const DiscretizationLimits limits(DiscretizationLimits::physicalMemory());
        QString refusal = limits.gridRefusal(nlay, nrow, ncol);
        if (refusal.isEmpty())
            refusal = limits.periodRefusal(nper);
        if (!refusal.isEmpty()) {
            if (log)
                *log << QStringLiteral("Error occurred: %1\r\n").arg(refusal);
            UserInteraction::error(refusal);
            return false;
        }
        NLAY = nlay;
        NROW = nrow;
        NCOL = ncol;
        NPER = nper;

        int timeUnit = toInt(dims.at(4)) - 1;
        if (timeUnit < 0 || timeUnit > 4) {
            UserInteraction::warning(QStringLiteral("The time unit of the model is undefined and is assumed to be Second."));
            timeUnit = 0;
        }
        int lengthUnit = toInt(dims.at(5)) - 1;
        if (lengthUnit < 0 || lengthUnit > 2) {
            UserInteraction::warning(QStringLiteral("The length unit of the model is undefined and is assumed to be Meter."));
            lengthUnit = 1;
        }
        model->timeUnit = timeUnit;
        model->lengthUnit = lengthUnit;

        clearGridAndTime();
        for (int l = 0; l < NLAY; ++l)
            layers.append(Layer());

        const QList<int> laycbd = readIntegers(in, NLAY);
        for (int l = 0; l < NLAY; ++l)
            layers[l].LAYCBD = laycbd.at(l);
        bool chain = SaveLayersToDatabaseXML();

        const int unit = entry->unit.toInt();
        const int cells = NCOL * NROW;
        const QString id = modelId();
        QStringList unreadable;
        QStringList problems;
        // A value that is not a finite number would pass for an elevation or a width: the array
        // is refused like one that cannot be read, with the line its reading ended on.
        auto readArray = [&](int count, QList<double>& values, const QString& what, bool grid = true) {
            if (!ZModflowUtility::readRealArray(*model, unit, in, values, count, true)) {
                unreadable << what;
                return false;
            }
            const QString nonFinite = firstNonFinite(values, NCOL, grid);
            if (!nonFinite.isEmpty()) {
                problems << QStringLiteral("%1 (read up to line %2) holds %3, which is not a finite number")
                                .arg(what).arg(lineNumberAt(entry->fileName, in.pos())).arg(nonFinite);
                unreadable << what;
                return false;
            }
            return true;
        };
        auto store = [&](const QString& name, int layer, const QList<double>& values, bool readOk) {
            // An array that could not be read is not stored: zeros would pass for real elevations.
            if (chain && readOk)
                chain = ZModflowUtility::writeDoubleList(id, kTable, name, layer, -1, -1, values);
        };

        QList<double> values;
        bool ok = readArray(NCOL, values, QStringLiteral("DELR"), false);
        DELR = values;
        store(QStringLiteral("ColumnWidth"), -1, values, ok);
        ok = readArray(NROW, values, QStringLiteral("DELC"), false);
        DELC = values;
        store(QStringLiteral("RowWidth"), -1, values, ok);
        UpdateEdgeCoordinates();

        ok = readArray(cells, values, QStringLiteral("Top of Layer 1"));
        store(kCellTop, 0, values, ok);
        for (int l = 0; l < NLAY; ++l) {
            ok = readArray(cells, values, QStringLiteral("Bottom of Layer %1").arg(l + 1));
            store(kCellBottom, l, values, ok);
            if (l + 1 < NLAY) {
                if (hasConfiningBed(layers, l))
                    ok = readArray(cells, values, QStringLiteral("Bottom of the confining bed beneath Layer %1").arg(l + 1));
                store(kCellTop, l + 1, values, ok);
            }
        }
        result = chain && unreadable.isEmpty();

        const QString periodProblem = readPeriods(in, entry->fileName, limits);
        if (!periodProblem.isEmpty()) {
            problems << periodProblem;
            result = false;
        }
        UpdateTimeSteps();
        write_time_discretizationXML();
        write_modelsizeXML();
        file.close();
        UpdateGridGeometry();

        const QList<double> ones = filledList(cells, 1.0);
        for (int l = 0; l < NLAY; ++l) {
            ZModflowUtility::writeDoubleList(id, kTable, kIbound, l, -1, -1, ones);
            ZModflowUtility::writeDoubleList(id, kTable, kIcbound, l, -1, -1, ones);
        }
        ResetCachedValues();

        if (log) {
            for (const QString& problem : problems)
                *log << QStringLiteral("....%1\r\n").arg(problem);
            for (const QString& what : unreadable)
                *log << QStringLiteral("....Read %1 [Failed]\r\n").arg(what);
            if (result)
                *log << "....imported successfully.\r\n";
        }
    } catch (const std::runtime_error& e) {
        if (log)
            *log << "Runtime error: " << e.what() << "\r\n";
        ResetCachedValues();
        result = false;
    } catch (const std::exception& e) {
        if (log)
            *log << "Error occurred: " << e.what() << "\r\n";
        ResetCachedValues();
        result = false;
    } catch (...) {
        if (log)
            *log << "Unknown failure occurred. Possible memory corruption or incorrect file.\r\n";
        ResetCachedValues();
        result = false;
    }
    return result;
}

// Reads the NPER stress-period lines, one each. A file that ends too early, a length or
// multiplier that is not a finite number, or more time steps than the program can hold stops
// the reading: the message names the line. Empty when every period was read.
QString ZModflowDiscretization::readPeriods(QTextStream& in, const QString& fileName, const DiscretizationLimits& limits)
{
    qint64 steps = 0;
    for (int p = 0; p < NPER; ++p) {
        if (in.atEnd())
            return QStringLiteral("The file ends at line %1, after %2 of the NPER %3 stress periods")
                .arg(lineNumberAt(fileName, in.pos())).arg(p).arg(NPER);
        StressPeriod period;
        const QStringList fields = tokens(in.readLine());
        if (fields.size() > 0)
            period.Length = toReal(fields.at(0));
        if (fields.size() > 1)
            period.nTimeSteps = toInt(fields.at(1));
        if (fields.size() > 2)
            period.TimeStepMultiplier = toReal(fields.at(2));
        if (fields.size() > 3)
            period.isSteady = fields.at(3).toLower() == QLatin1String("ss");
        QString problem;
        if (!std::isfinite(period.Length))
            problem = QStringLiteral("PERLEN %1 is not a finite number").arg(fields.at(0));
        else if (!std::isfinite(period.TimeStepMultiplier))
            problem = QStringLiteral("TSMULT %1 is not a finite number").arg(fields.at(2));
        else
            problem = limits.timeStepRefusal(period.nTimeSteps, steps, NPER);
        if (!problem.isEmpty())
            return QStringLiteral("Line %1, stress period %2: %3").arg(lineNumberAt(fileName, in.pos())).arg(p + 1).arg(problem);
        steps += qMax(period.nTimeSteps, 0);
        periods.append(period);
    }
    return QString();
}

// --- Data check --------------------------------------------------------------------------------

bool ZModflowDiscretization::CheckModelData(QTextStream* report)
{
    if (!report)
        return false;
    QTextStream& out = *report;
    const QString id = modelId();
    const int cells = NCOL * NROW;
    bool result = true;

    out << m_qsDescription << "\r\n";
    const bool topsPresent = ZModflowUtility::modelDataExists(id, kTable, kCellTop);
    out << "- Check for the presence of the layer Top Elevation arrays: " << (topsPresent ? "[Passed]" : "[Failed]")
        << "\r\n";
    result = result && topsPresent;
    const bool bottomsPresent = ZModflowUtility::modelDataExists(id, kTable, kCellBottom);
    out << "- Check for the presence of the layer Bottom Elevation arrays: "
        << (bottomsPresent ? "[Passed]" : "[Failed]") << "\r\n";
    if (!bottomsPresent || !topsPresent)
        return false;

    auto cellText = [&](int layer, int index) {
        return QStringLiteral("    [%1, %2, %3]\r\n").arg(layer + 1).arg(index / NCOL + 1).arg(index % NCOL + 1);
    };

    out << "- Verify that Layer Thickness > 0 in active cells.\r\n";
    for (int l = 0; l < NLAY; ++l) {
        progressText = QStringLiteral("Checking elevation data for %1; Layer %2/%3\nPress Esc to Stop.")
                           .arg(m_qsDisplayName).arg(l + 1).arg(NLAY);
        if (StartCheckModelData(report))
            return false;
        QList<double> top, bottom, ibound;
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
    if (NLAY == 0 || !anyBed)
        return result;

    out << "- Verify that Thickness of Semi-3D Confining Bed > 0.\r\n";
    for (int l = 0; l + 1 < NLAY; ++l) {
        if (!hasConfiningBed(layers, l)) {
            out << QStringLiteral("  - Layer %1: does not have a confined bed ").arg(l + 1);
            continue;
        }
        out << QStringLiteral("  - Layer %1: ").arg(l + 1);
        progressText = QStringLiteral("Checking thickness of Semi-3D Confining Bed for %1; Layer %2\nPress Esc to Stop.")
                           .arg(m_qsDisplayName).arg(l + 1);
        if (StartCheckModelData(report))
            return false;
        QList<double> bottom, nextTop, ibound;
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
