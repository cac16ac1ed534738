// The stream package's data tools: the reach file (".STRCells"), one reach value from an array
// file, single cell values and the shapefile of the reaches.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/model/DataImportRequest.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/packages/base/RecordFieldTable.h"

#include "core/model/ModelGrid.h"
#include "core/packages/list/ListDataTools.h"

#include <QTextStream>

#include <map>

namespace {

// Writes up to 15 significant digits, enough to keep a typed decimal such as 0.1 as it was without
// showing the tail of its binary form.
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
    // The single group entry comes first and the variables follow from position 1. GetImportFields
    // and ImportReachValues number them the same way, so the order matters.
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
    // Offers the group alone, because exportToFile writes whole reaches and ignores any choice of
    // variable.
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
    // Key 0 stands for the group, which takes the reach file; keys 1 to kFieldCount stand for
    // single reach values, which take the array formats.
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
    // The index counts columns fastest, then rows, then layers: with 3 rows and 4 columns, layer
    // 1, row 2, column 3 is 12 + 8 + 3 = 23. Where several reaches share the cell, the first in
    // the list answers; a cell without reaches gives 0.
    for (const ZModflowSTRCell& reach : m_PeriodData.Reaches)
        if (reach.Layer * rows * columns + reach.Row * columns + reach.Column == index3D)
            return reach.fieldValue(field);
    return 0.0;
}

// ---- The reach file ----

bool ZModflowSTRPackage::exportToFile(const QString& fileName, int, int, const QList<double>&)
{
    const RecordFieldTable<ZModflowSTRCell>& table = ZModflowSTRCell::fields();
    const QList<ZModflowSTRCell>& reaches = m_PeriodData.Reaches;
    return exportReachFile(fileName, QStringLiteral("#STR.Reaches"), reaches.size(), [&](QTextStream& out, int i) {
        const ZModflowSTRCell& r = reaches.at(i);
        // Positions are zero-based in memory and one-based in the file. The column headings follow
        // the values of the first reach only; on later lines that last item is empty.
        const QStringList items = QStringList{QString::number(r.Layer + 1), QString::number(r.Row + 1),
                                              QString::number(r.Column + 1)}
                                  + table.cellFileValues(r, &strFileReal)
                                  + QStringList{i == 0 ? table.cellFileColumnsComment() : QString()};
        out << items.join(QLatin1Char(' ')) << "\r\n";
    });
}

// Files of older versions are marked "#PeriodData.Reaches".
bool ZModflowSTRPackage::ImportReaches(const QString& fileName)
{
    return importReachFile(fileName, {QStringLiteral("#STR.REACHES"), QStringLiteral("#PERIODDATA.REACHES")},
                           3 + ZModflowSTRCell::fields().cellFileColumnCount(), m_PeriodData.Reaches,
                           [](const ReachRecord& record, ZModflowSTRCell& reach) {
                               ZModflowSTRCell::fields().readCellFileValues(record.in, record.fields.mid(3), reach);
                           });
}

bool ZModflowSTRPackage::ImportReachValues(const QString& fileName, int format, int variable, int operation,
                                           int firstRow, int firstColumn, int lastRow, int lastColumn,
                                           const QString& area)
{
    // Variable 0 is the group, not a value, so it is refused here along with numbers past the last
    // field.
    if (variable < 1 || variable > ZModflowSTRCell::kFieldCount)
        return false;
    // The bounds are stored first because importReachValues is not given them as arguments.
    keepImportSubgrid(firstRow, firstColumn, lastRow, lastColumn);
    // Variables count from 1 and fields from 0, so variable 1 reads and sets field 0.
    const int field = variable - 1;
    return importReachValues(
        fileName, format, area, operation, m_PeriodData.Reaches,
        [field](const ZModflowSTRCell& reach) { return reach.fieldValue(field); },
        [field](ZModflowSTRCell& reach, double value) { reach.setFieldValue(field, value); });
}

bool ZModflowSTRPackage::importRecordFile(const DataImportRequest& request)
{
    return ImportReaches(request.fileName);
}

bool ZModflowSTRPackage::importRecordValues(const DataImportRequest& request)
{
    // The request's manipulation is what ImportReachValues calls the operation.
    return ImportReachValues(request.fileName, request.format, request.variable, request.manipulation,
                             request.firstRow, request.firstColumn, request.lastRow, request.lastColumn, request.area);
}

// ---- Shapefile ----

bool ZModflowSTRPackage::ExportReachesToShapefile(const QString& fileName)
{
    const RecordFieldTable<ZModflowSTRCell>& table = ZModflowSTRCell::fields();
    return ListDataTools::writePeriodCellsShapefile(*this, fileName, ListDataTools::shapefileColumns(table), [this, &table] {
        QList<ListDataTools::ShapefileCell> cells;
        // Goes through the segments, not the raw reach list, so records come out grouped by
        // segment and a reach whose segment number is not in Segments gets none.
        for (const ZModflowSTRSegment& segment : m_PeriodData.Segments) {
            for (const ZModflowSTRCell* r : m_PeriodData.segmentReaches(segment.SegmentNumber))
                cells.append({int(cells.size()) + 1, r->Layer, r->Row, r->Column, ListDataTools::shapefileValues(table, *r)});
        }
        return cells;
    });
}
