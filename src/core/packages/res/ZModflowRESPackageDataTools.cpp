// The reservoir package and files outside the project: the reservoir cell file, one variable
// from a 2-D array file, and the current layer's cells as a shapefile.
#include "core/packages/res/ZModflowRESPackage.h"

#include "core/model/DataImportRequest.h"
#include "core/formats/ModflowInputReader.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/packages/base/RecordFieldTable.h"

#include "core/tree/ZItemLink.h"
#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/list/ListDataTools.h"
#include "core/packages/base/PackageFileSteps.h"

#include <QFile>
#include <QTextStream>

namespace {

// The array formats are numbered from zero below; GetImportFields and GetExportFields hand these
// numbers out, and ImportArrayValues passes the chosen one on to readLayerValues.
constexpr int kReservoirCellsFormat = ZModflowPackage::kAllCellsFormat;
constexpr int kMatrixFormat = 0;
constexpr int kModflowArrayFormat = 1;
constexpr int kCreateReservoirCells = 9;
const char* const kReservoirCellsMarker = "#ReservoirCells";
const char* const kWholeCells = "Reservior";

QString cellFileReal(double value)
{
    // Fifteen significant digits keep a decimal such as 0.1 as 0.1 instead of spelling out its
    // binary rounding error.
    return QString::number(value, 'G', 15);
}

}  // namespace

ZObjectData::FilterFormatList ZModflowRESPackage::getImportFormats()
{
    return kindRecordFileFormats()
           + FilterFormatList{ArrayExchangeFormats::forImport(ExchangeFormat::Matrix2D),
                              ArrayExchangeFormats::forImport(ExchangeFormat::ModflowArray2D)};
}

// The whole-cell entry comes first, so a variable's number in this list is one above its field
// index: entry 1 is field 0. ImportArrayValues takes that one off again.
ZObjectData::KeyLabelList ZModflowRESPackage::getImportVariables()
{
    return KeyLabelList{{QString::fromLatin1(kWholeCells), QString::fromLatin1(kWholeCells)}} + getVariables();
}

ZObjectData::KeyLabelList ZModflowRESPackage::getExportVariables()
{
    return {{QString::fromLatin1(kWholeCells), QString::fromLatin1(kWholeCells)}};
}

// Keys follow the order of getImportVariables: 0 is the whole-cell entry and takes only the cell
// file, while 1 to kVariableCount take only the two array formats.
QMap<int, QList<int>> ZModflowRESPackage::GetImportFields()
{
    QMap<int, QList<int>> fields;
    fields.insert(0, {kReservoirCellsFormat});
    for (int k = 1; k <= kVariableCount; ++k)
        fields.insert(k, GetExportFields());
    return fields;
}

QList<int> ZModflowRESPackage::GetExportFields()
{
    return {kMatrixFormat, kModflowArrayFormat};
}

// ---- The reservoir cell file ----

bool ZModflowRESPackage::exportToFile(const QString& fileName, int, int, const QList<double>&)
{
    QFile file(fileName);
    if (!ListDataTools::openForWriting(file))
        return false;
    try {
        QTextStream out(&file);
        // The order of these four lines is a contract with ImportCellsFile, which looks for the
        // marker, then the version, and then reads the option and the count by position.
        out << kReservoirCellsMarker << " -- Exported from Gravale\r\n";
        out << "1.0 -- file version\r\n";
        out << NRESOP << " -- layer connection option\r\n";
        out << m_cells.size() << " -- number of reservoir cell instances\r\n";
        const RecordFieldTable<ZModflowRESCell>& table = ZModflowRESCell::fields();
        const QString columns = QStringLiteral("-- ") + table.cellFileHeadings().join(QLatin1Char(' '));
        // The column headings trail the values of the first cell row as a "--" remark instead of
        // having a line of their own, so the number of rows equals the count written above. With
        // no cells, no headings are written.
        for (int i = 0; i < m_cells.size(); ++i)
            out << (table.cellFileValues(m_cells.at(i), &cellFileReal) << (i == 0 ? columns : QString()))
                       .join(QLatin1Char(' '))
                << "\r\n";
        // Text still held in the stream's buffer has not met the disk yet; flushing first lets a
        // failed write show in the two checks that follow.
        out.flush();
        if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
            UserInteraction::error(QStringLiteral("Could not open the selected file for writing.\n"));
            return false;
        }
        return true;
    } catch (...) {
        UserInteraction::error(ListDataTools::failureText(std::current_exception()));
    }
    return false;
}

bool ZModflowRESPackage::ImportCellsFile(const QString& fileName)
{
    QFile file(fileName);
    if (!ListDataTools::openForReading(file))
        return false;
    QTextStream in(&file);
    ModflowInputReader lines(in, file.fileName());
    // The header lines up to the version line, which must follow the marker.
    bool marked = false;
    bool versionFound = false;
    // Ends with the version line already consumed, so the next line read is the layer option.
    while (!lines.atEnd() && !versionFound) {
        const QString line = lines.nextOrEmpty();
        marked = marked || line.contains(QLatin1String(kReservoirCellsMarker), Qt::CaseInsensitive);
        versionFound = !ListDataTools::isCellFileHeaderLine(line);
    }
    // Tested before m_cells is cleared, so a file of another kind leaves the present cells as they
    // were.
    if (!marked || !versionFound) {
        UserInteraction::error(QStringLiteral("The file does not contain reservoir data."));
        return false;
    }
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    try {
        m_cells.clear();
        const RecordFieldTable<ZModflowRESCell>& table = ZModflowRESCell::fields();
        const QStringList option = ListDataTools::cellFileFields(lines.nextOrEmpty());
        // A line without fields leaves NRESOP at its present value.
        if (!option.isEmpty())
            NRESOP = ModflowInputReader::dataFileIntegerAt(in, option.first(), QStringLiteral("NRESOP"));
        // value(0) yields an empty string for a line without fields, where first() would need at
        // least one.
        const QString countField = ListDataTools::cellFileFields(lines.nextOrEmpty()).value(0);
        const int count = ModflowInputReader::dataFileIntegerAt(in, countField, QStringLiteral("the cell count"));
        // A line skipped or dropped still counts as one of the file's cells; lines missing at
        // the end read as empty.
        for (int n = 0; n < count && !lines.atEnd(); ++n) {
            const QString line = lines.nextOrEmpty();
            const QStringList parts = ListDataTools::cellFileFields(line);
            if (line.trimmed().startsWith(QLatin1Char('#')) || parts.size() < table.cellFileColumnCount())
                continue;
            ZModflowRESCell read;
            table.readCellFileValues(in, parts, read);
            // After reading, Row and Column count from zero but IRESL counts from one: with 3
            // layers and 10 rows, IRESL 3 and Row 9 pass, while IRESL 0 or Row 10 drops the cell.
            if (read.IRESL < 1 || read.IRESL > nlay || read.Row < 0 || read.Row >= nrow || read.Column < 0 ||
                read.Column >= ncol)
                continue;
            setModified(true);
            m_cells.append(read);
        }
    } catch (...) {
        UserInteraction::error(ListDataTools::failureText(std::current_exception()));
        return false;
    }
    // The cells were placed by row and column only; their indices are worked out here, before the
    // display is rebuilt from them.
    updateCellIndices();
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item())
        item()->updateObject(false);
    return true;
}

// ---- One variable from an array file ----

bool ZModflowRESPackage::ImportArrayValues(const QString& fileName, int format, int variable, int operation,
                                           const QString& area)
{
    int ncol = 0, nrow = 0, nlay = 0;
    // The variable is a position in getImportVariables, so 0, the whole-cell entry, is refused
    // here.
    if (variable <= 0 || variable > kVariableCount || !grid().GetModelSize(ncol, nrow, nlay))
        return false;
    const int chosen = variable - 1;
    // The combining branch below finds each cell's value through cellindex2D, which has to match
    // the present grid.
    updateCellIndices();
    // Stays true when reading throws, which lets the values gathered up to then go through the
    // size test and be applied.
    bool read = true;
    try {
        const ListDataTools::LayerValues result =
            ListDataTools::readLayerValues(*this, fileName, format, area, ncol * nrow);
        if (result == ListDataTools::LayerValues::NotOpened)
            return false;
        read = result == ListDataTools::LayerValues::Read;
    } catch (...) {
        // The values read before the failure are applied.
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
    }
    // Both branches index m_currentValues by grid position, so a list of another length is refused
    // before a cell is touched.
    if (!read || m_currentValues.size() != ncol * nrow)
        return false;
    const int layer = grid().currentLayer;
    // Creating appends new cells to the current layer and leaves existing ones in place; the other
    // operations change existing cells and add none.
    if (operation == kCreateReservoirCells) {
        for (int row = 0; row < nrow; ++row)
            for (int column = 0; column < ncol; ++column) {
                // Values run along the rows: with 20 columns, row 2 and column 5 is entry 2 * 20 +
                // 5 = 45.
                const double v = m_currentValues.at(row * ncol + column);
                if (v == 0.0 || v == kNoValue)
                    continue;
                ZModflowRESCell created = newCell(layer, row, column);
                // A negative reservoir number is stored as 0, so -3 still makes a cell but with
                // number 0; other variables keep their sign.
                setVariable(created, chosen, chosen == ReservoirNumber && v <= 0.0 ? 0.0 : v);
                m_cells.append(created);
            }
    } else {
        // Several cells may share one grid position, and each of them is combined with the same
        // array value. The no-value marker leaves a cell unchanged.
        for (ZModflowRESCell& c : m_cells) {
            if (c.Layer != layer || c.cellindex2D < 0 || c.cellindex2D >= m_currentValues.size())
                continue;
            const double v = m_currentValues.at(c.cellindex2D);
            if (v != kNoValue)
                setVariable(c, chosen, ShapeValueApplication::combine(operation, variableOf(c, chosen), v));
        }
    }
    setModifiedFlags();
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item())
        item()->updateObject(false);
    return true;
}

bool ZModflowRESPackage::importRecordFile(const DataImportRequest& request)
{
    return ImportCellsFile(request.fileName);
}

bool ZModflowRESPackage::importRecordValues(const DataImportRequest& request)
{
    return ImportArrayValues(request.fileName, request.format, request.variable, request.manipulation, request.area);
}

// ---- Shapefile ----

void ZModflowRESPackage::ExportToShapefile(const QString& fileName)
{
    exportCellsToShapefile(fileName);
}

// The callback gathers the cells when the writer asks for them. Each gets its one-based place in
// m_cells as its number, so numbers skip where cells of other layers lie between: if only the
// second and fourth cells are in the current layer, they are numbered 2 and 4.
bool ZModflowRESPackage::exportCellsToShapefile(const QString& fileName)
{
    const auto& table = ZModflowRESCell::fields();
    return ListDataTools::writePeriodCellsShapefile(*this, fileName, ListDataTools::shapefileColumns(table), [this, &table] {
        QList<ListDataTools::ShapefileCell> cells;
        for (int i = 0; i < m_cells.size(); ++i) {
            const ZModflowRESCell& c = m_cells.at(i);
            if (c.Layer == grid().currentLayer)
                cells.append({i + 1, c.Layer, c.Row, c.Column, ListDataTools::shapefileValues(table, c)});
        }
        return cells;
    });
}
