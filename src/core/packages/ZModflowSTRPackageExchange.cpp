// The stream package's data tools: the reach file (".STRCells"), one reach value from an array
// file, single cell values and the shapefile of the reaches.
#include "core/packages/ZModflowSTRPackage.h"

#include "core/model/DataImportRequest.h"
#include "core/formats/ModflowInputReader.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/packages/RecordFieldTable.h"

#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/packages/ListDataTools.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <map>

namespace {

QString strFileReal(double value)
{
    return QString::number(value, 'G', 15);
}

}  // namespace

// ---- Variables and formats ----

ZObjectData::KeyLabelList ZModflowSTRPackage::getVariables(int, int, int)
{
    return ZModflowSTRCell::fields().variables();
}

const char* ZModflowSTRPackage::variableField(const QString& variableKey) const
{
    return ZModflowSTRCell::fields().variableField(variableKey);
}

QStringList ZModflowSTRPackage::reachValueKeys()
{
    QStringList keys;
    for (const auto& variable : ZModflowSTRCell::fields().variables())
        keys << variable.second;
    return keys;
}

ZObjectData::KeyLabelList ZModflowSTRPackage::getGroupsAndVariables(int a, int b, int c)
{
    return getGroups(a, b) + getVariables(a, b, c);
}

ZObjectData::KeyLabelList ZModflowSTRPackage::getGroups(int, int)
{
    return {{QStringLiteral("Streams"), QStringLiteral("Streams")}};
}

ZObjectData::KeyLabelList ZModflowSTRPackage::getImportVariables()
{
    return getGroupsAndVariables(0, 0, 0);
}

ZObjectData::KeyLabelList ZModflowSTRPackage::getExportVariables()
{
    return getGroups(0, 0);
}

ZObjectData::FilterFormatList ZModflowSTRPackage::getImportFormats()
{
    return kindRecordFileFormats()
           + FilterFormatList{ArrayExchangeFormats::forImport(ExchangeFormat::Matrix2D),
                              ArrayExchangeFormats::forImport(ExchangeFormat::ModflowArray2D)};
}

QMap<int, QList<int>> ZModflowSTRPackage::GetImportFields()
{
    QMap<int, QList<int>> fields;
    fields.insert(0, {kReachFileFormat});
    for (int variable = 1; variable <= ZModflowSTRCell::kFieldCount; ++variable)
        fields.insert(variable, GetOperationFormats());
    return fields;
}

QList<int> ZModflowSTRPackage::GetOperationFormats()
{
    return {kMatrixFormat, kModflowArrayFormat};
}

double ZModflowSTRPackage::GetCellValue(int index3D, int field)
{
    const int columns = grid().GetNumberOfColumns();
    const int rows = grid().GetNumberOfRows();
    for (const ZModflowSTRCell& reach : m_PeriodData.Reaches)
        if (reach.Layer * rows * columns + reach.Row * columns + reach.Column == index3D)
            return reach.fieldValue(field);
    return 0.0;
}

// ---- The reach file ----

bool ZModflowSTRPackage::exportToFile(const QString& fileName, int, int, const QList<double>&)
{
    QFile file(fileName);
    if (!ListDataTools::openForWriting(file))
        return false;
    try {
        QTextStream out(&file);
        out << "#STR.Reaches -- Exported from Gravale\r\n"
            << "1.0 -- file version\r\n"
            << m_PeriodData.Reaches.size() << " -- number of stream cell instances\r\n";
        const RecordFieldTable<ZModflowSTRCell>& table = ZModflowSTRCell::fields();
        for (int i = 0; i < m_PeriodData.Reaches.size(); ++i) {
            const ZModflowSTRCell& r = m_PeriodData.Reaches.at(i);
            const QStringList items = QStringList{QString::number(r.Layer + 1), QString::number(r.Row + 1),
                                                  QString::number(r.Column + 1)}
                                      + table.cellFileValues(r, &strFileReal)
                                      + QStringList{i == 0 ? table.cellFileColumnsComment() : QString()};
            out << items.join(QLatin1Char(' ')) << "\r\n";
        }
        out.flush();
        return out.status() == QTextStream::Ok;
    } catch (...) {
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
    }
    return false;
}

bool ZModflowSTRPackage::ImportReaches(const QString& fileName)
{
    QFile file(fileName);
    if (!ListDataTools::openForReading(file))
        return false;
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    try {
        QTextStream in(&file);
        ModflowInputReader lines(in, file.fileName());
        bool marked = false;
        QString line;
        while (!lines.atEnd()) {
            line = lines.nextOrEmpty();
            const QString upper = line.toUpper();
            marked = marked || upper.contains(QLatin1String("#STR.REACHES"))
                     || upper.contains(QLatin1String("#PERIODDATA.REACHES"));
            if (!ListDataTools::isCellFileHeaderLine(line))
                break;  // the version line
        }
        if (!marked) {
            UserInteraction::error(tr("The file does not contain stream data."));
            return false;
        }
        m_PeriodData.Reaches.clear();
        const int count = ModflowInputReader::dataFileIntegerAt(in, ListDataTools::cellFileFields(lines.nextOrEmpty()).value(0),
                                                        QStringLiteral("the reach count"));
        bool accepted = false;
        for (int i = 0; i < count && !lines.atEnd(); ++i) {
            line = lines.nextOrEmpty();
            const QStringList f = ListDataTools::cellFileFields(line);
            if (line.trimmed().startsWith(QLatin1Char('#')) || f.size() < 3 + ZModflowSTRCell::fields().cellFileColumnCount())
                continue;
            ZModflowSTRCell reach;
            reach.readCellFileFields(in, f);
            if (reach.Layer < 0 || reach.Layer >= nlay || reach.Row < 0 || reach.Row >= nrow || reach.Column < 0
                || reach.Column >= ncol)
                continue;
            updateCellIndices(reach);
            m_PeriodData.Reaches.append(reach);
            accepted = true;
        }
        if (accepted)
            setModifiedFlags();
    } catch (...) {
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
        return false;
    }
    refreshView();
    return true;
}

bool ZModflowSTRPackage::ImportReachValues(const QString& fileName, int format, int variable, int operation,
                                           int firstRow, int firstColumn, int lastRow, int lastColumn,
                                           const QString& area)
{
    if (variable < 1 || variable > ZModflowSTRCell::kFieldCount)
        return false;
    const ModelGrid* modelGrid = &grid();
    startRow = firstRow;
    startColumn = firstColumn;
    endRow = lastRow;
    endColumn = lastColumn;
    const int field = variable - 1;
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    for (ZModflowSTRCell& reach : m_PeriodData.Reaches)
        updateCellIndices(reach);
    const ListDataTools::LayerValues read = ListDataTools::readLayerValues(*this, fileName, format, area, ncol * nrow);
    if (read != ListDataTools::LayerValues::Read || currentValues.size() != ncol * nrow)
        return false;
    bool changed = false;
    for (ZModflowSTRCell& reach : m_PeriodData.Reaches) {
        if (reach.Layer != modelGrid->currentLayer || reach.cellindex2D < 0 || reach.cellindex2D >= currentValues.size())
            continue;
        const double x = currentValues.at(reach.cellindex2D);
        if (x == ModflowCell::NoValue)
            continue;
        reach.setFieldValue(field, ShapeValueApplication::combine(operation, reach.fieldValue(field), x));
        changed = true;
    }
    // The reaches changed in memory: the package and the project are to be saved.
    if (changed)
        setModifiedFlags();
    refreshView();
    return true;
}

bool ZModflowSTRPackage::importRecordFile(const DataImportRequest& request)
{
    return ImportReaches(request.fileName);
}

bool ZModflowSTRPackage::importRecordValues(const DataImportRequest& request)
{
    return ImportReachValues(request.fileName, request.format, request.variable, request.manipulation,
                             request.firstRow, request.firstColumn, request.lastRow, request.lastColumn, request.area);
}

// ---- Shapefile ----

bool ZModflowSTRPackage::ExportReachesToShapefile(const QString& fileName)
{
    const RecordFieldTable<ZModflowSTRCell>& table = ZModflowSTRCell::fields();
    return ListDataTools::writePeriodCellsShapefile(*this, fileName, ListDataTools::shapefileColumns(table), [this, &table] {
        QList<ListDataTools::ShapefileCell> cells;
        for (const ZModflowStreamSegment& segment : m_PeriodData.Segments) {
            for (const ZModflowSTRCell* r : m_PeriodData.segmentReaches(segment.SegmentNumber))
                cells.append({int(cells.size()) + 1, r->Layer, r->Row, r->Column, ListDataTools::shapefileValues(table, *r)});
        }
        return cells;
    });
}
