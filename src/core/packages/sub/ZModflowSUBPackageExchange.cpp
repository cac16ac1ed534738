// The subsidence package's answers to the data tools, the matrix view, the property table, the
// equal-value highlight and grid refinement: each names one system's array by its field (the
// position in getVariables) or its array name.
#include "core/packages/sub/ZModflowSUBPackage.h"

#include "core/model/DataImportRequest.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/interaction/ProgressSteps.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

namespace {

// GetCellValue answers with this for an unknown field, a system without an array or a cell outside
// the list, since 0 can be a real cell value.
constexpr double kNoCellValue = -999999999.0;

void showCurrentCellAgain(const ZModflowPackage& package)
{
    emit package.modelNotices().cellDataChanged(package.grid().GetCurrentCellIndex3D());
}

}  // namespace

// The size test comes before at(), which needs a valid position. Callers declare kind without a
// value, so they may read it only after this returned true.
bool ZModflowSUBPackage::fieldOf(int field, ArrayKind& kind, int& system)
{
    const KeyLabelList fields = getVariables();
    return field >= 0 && field < fields.size() && parseArrayName(fields.at(field).second, kind, system);
}

bool ZModflowSUBPackage::loadField(ArrayKind kind, int system)
{
    // The tools work on the stored arrays, loaded whole.
    LoadData(-1, -1, -1, false, false);
    // value() gives an empty list for a system that has no array, and the size test then turns it
    // away. m_currentValues is replaced only on success.
    const QList<double> values = m_arrays[kind].value(system);
    if (values.size() != cellsPerLayer())
        return false;
    m_currentValues = values;
    return true;
}

void ZModflowSUBPackage::storeField(ArrayKind kind, int system)
{
    // The length test keeps a work list that was cleared or resized meanwhile from replacing a
    // whole layer of the system's array.
    if (m_currentValues.size() == cellsPerLayer())
        m_arrays[kind].insert(system, m_currentValues);
}

void ZModflowSUBPackage::finishFieldOperation()
{
    // The work copy must be stored or exported before this point, because clearing it drops the
    // result. The clear also keeps the next tool from finding this field's values.
    m_currentValues.clear();
    showCurrentCellAgain(*this);
}

ZObjectData::FilterFormatList ZModflowSUBPackage::getImportFormats()
{
    return layerArrayImportFormats();
}

QMap<int, QList<int>> ZModflowSUBPackage::GetImportFields()
{
    return everyFieldTakesEveryImportFormat();
}

// Hands out the address of the work copy, not of the stored array. The importer's values reach
// m_arrays only when finishArrayImport stores them, so each successful call here needs that one
// after it.
QList<double>* ZModflowSUBPackage::importTarget(const DataImportRequest& request, QString& storedName)
{
    ArrayKind kind;
    int system = 0;
    if (!fieldOf(request.variable, kind, system) || !loadField(kind, system))
        return nullptr;
    storedName = arrayName(kind, system);
    return &m_currentValues;
}

void ZModflowSUBPackage::finishArrayImport(const DataImportRequest& request, bool imported)
{
    ArrayKind kind;
    int system = 0;
    // The field is worked out again from the request, as importTarget keeps neither kind nor
    // system. After a failed import the store is skipped, and the stored array stays as it was.
    if (imported && fieldOf(request.variable, kind, system))
        storeField(kind, system);
    finishFieldOperation();
}

bool ZModflowSUBPackage::exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters)
{
    ArrayKind kind;
    int system = 0;
    // option carries the field's position here. A false result can mean an unknown field, an array
    // that is not a whole layer, or a failed export.
    if (!fieldOf(option, kind, system) || !loadField(kind, system))
        return false;
    const bool exported = ExportData(fileName, format, arrayName(kind, system), parameters);
    finishFieldOperation();
    return exported;
}

void ZModflowSUBPackage::ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value,
                                    double minimum, double maximum, int layer, int, int, bool, bool)
{
    ArrayKind kind;
    int system = 0;
    if (!fieldOf(field, kind, system))
        return;
    const bool loaded = loadField(kind, system);
    if (loaded) {
        // The base class gets the caller's layer, but -1 and false for the remaining arguments.
        // Its result is taken from m_currentValues, so the load has to come before it and the
        // store after it.
        ZModflowFlowPackage::ModifyData(arrayKey, field, code, area, value, minimum, maximum, layer, -1, -1, false,
                                        false);
        storeField(kind, system);
    }
    finishFieldOperation();
}

bool ZModflowSUBPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                         int sourceSpecies, int code, int, int field, const QString& area, int)
{
    ArrayKind kind;
    int system = 0;
    if (!fieldOf(field, kind, system) || !loadField(kind, system))
        return false;
    const bool copied = ApplySourceDataCurrentLayer(sourceKey, sourceLayer, sourcePeriod, sourceSpecies, code, area);
    // Storing and marking as modified both depend on the copy having worked; after a failure the
    // work copy is simply dropped.
    if (copied) {
        storeField(kind, system);
        setModifiedFlags();
    }
    finishFieldOperation();
    return copied;
}

double ZModflowSUBPackage::GetCellValue(int index3D, int variable)
{
    ArrayKind kind;
    int system = 0;
    if (!fieldOf(variable, kind, system))
        return kNoCellValue;
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    // Lists run row by row from zero-based indices: with 10 columns, row 2 and column 3 give 2 *
    // 10 + 3 = 23. The layer plays no part, as a system has one value per column and row.
    const int cell = row * grid().GetNumberOfColumns() + column;
    const QList<double> values = m_arrays[kind].value(system);
    return cell >= 0 && cell < values.size() ? values.at(cell) : kNoCellValue;
}

// ---- Matrix view, property table, highlight ----

QMap<QString, QList<double>> ZModflowSUBPackage::GetDataMap() const
{
    QMap<QString, QList<double>> map;
    // Only arrays present in m_arrays get an entry, so a system without one is absent from the map
    // rather than shown as empty.
    for (const ArrayKindInfo& info : arrayKinds())
        for (auto it = m_arrays[info.kind].cbegin(); it != m_arrays[info.kind].cend(); ++it)
            map.insert(arrayName(info.kind, it.key()), it.value());
    return map;
}

QMap<QString, QList<double>> ZModflowSUBPackage::GetValueRangeMap() const
{
    QMap<QString, QList<double>> map;
    // One range serves all arrays; the keys come from GetDataMap so that both maps name the same
    // arrays.
    const QList<double> range = ZModflowAquiferProperty::ValueRange(-1e30, 1e30, true);
    for (const QString& name : GetDataMap().keys())
        map.insert(name, range);
    return map;
}

void ZModflowSUBPackage::SetDataMap(const QMap<QString, QList<double>>& map)
{
    // Names that parseArrayName does not know are skipped, and arrays the map does not name stay
    // unchanged. List lengths are not checked here; GetCellValue and CellInfoRows test the index
    // before they read.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        ArrayKind kind;
        int system = 0;
        if (parseArrayName(it.key(), kind, system))
            m_arrays[kind].insert(system, it.value());
    }
}

QList<CellPropertyRow> ZModflowSUBPackage::CellInfoRows(int index3D)
{
    QList<CellPropertyRow> rows;
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    const int cell = row * grid().GetNumberOfColumns() + column;
    const int precision = displayPrecision();
    rows << CellPropertyRow::unnamedHeader(-1, row, column);
    for (const ArrayKindInfo& info : arrayKinds()) {
        QStringList texts;
        // Joins the kind's values over the systems in ascending order, such as "0.5, 0.7" for two
        // systems. A system whose list does not reach the cell adds no text, so a text's place
        // need not equal its system number.
        for (const QList<double>& values : m_arrays[info.kind])
            if (cell >= 0 && cell < values.size())
                texts << QStringLiteral("%1").arg(values.at(cell), 0, 'G', precision);
        CellPropertyRow shown =
            CellPropertyRow::fieldRow(info.name, texts.isEmpty() ? tr("N/A") : texts.join(QStringLiteral(", ")));
        shown.tipOverBoth = true;
        rows << shown;
    }
    return rows;
}

// The array is picked by FloodFillParameterArrayName, and the layer argument is ignored. An
// unknown name or a list that is not one full layer gives an empty list.
QList<double> ZModflowSUBPackage::LayerHighlightValues(int) const
{
    ArrayKind kind;
    int system = 0;
    if (!parseArrayName(FloodFillParameterArrayName, kind, system))
        return {};
    const QList<double> values = m_arrays[kind].value(system);
    const ModelGrid* modelGrid = &grid();
    return modelGrid && values.size() == modelGrid->GetNumberOfColumns() * modelGrid->GetNumberOfRows() ? values : QList<double>();
}

// ---- Grid refinement ----

void ZModflowSUBPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                          const QList<int>&, int, ProgressSteps* progress)
{
    // The arrays must be in memory before they are resized, and they are saved only after both
    // directions are done. The two counts start at the present grid size because RefineColumns
    // needs the row count the lists still have.
    LoadData(-1, -1, -1, true, true);
    m_refinedColumns = grid().GetNumberOfColumns();
    m_refinedRows = grid().GetNumberOfRows();
    RefineColumns(columnCounts);
    RefineRows(rowCounts);
    SaveData(-1, -1, -1);
    // The one-based range is reset to the whole refined grid, since the old end column and row
    // would cover just a part of it.
    startColumn = 1;
    startRow = 1;
    endColumn = m_refinedColumns;
    endRow = m_refinedRows;
    SetBasicSettingsXML();
    if (progress)
        progress->advance();
}

int ZModflowSUBPackage::RefineColumns(const QList<int>& counts)
{
    int refined = 0;
    for (const int count : counts)
        refined += count;
    const int old = grid().GetNumberOfColumns();
    // Here m_refinedRows is still the old row count. With 2 rows and 3 columns, counts 1, 2, 1 add
    // up to 4 columns, and each list grows from 6 to 8 values.
    if (refined != old)
        for (QMap<int, QList<double>>& byKind : m_arrays)
            for (QList<double>& values : byKind)
                values = ZModflowAquiferProperty::RepeatColumns(values, counts, m_refinedRows, 0.0);
    m_refinedColumns = refined;
    return refined;
}

int ZModflowSUBPackage::RefineRows(const QList<int>& counts)
{
    int refined = 0;
    for (const int count : counts)
        refined += count;
    const int old = grid().GetNumberOfRows();
    // Runs after RefineColumns, because the lists already have the new row length in
    // m_refinedColumns. Continuing with 2 rows of 4 columns, counts 2, 1 give 3 rows and 12
    // values.
    if (refined != old)
        for (QMap<int, QList<double>>& byKind : m_arrays)
            for (QList<double>& values : byKind)
                values = ZModflowAquiferProperty::RepeatRows(values, counts, m_refinedColumns, 0.0);
    m_refinedRows = refined;
    return refined;
}
