// The interbed storage package's answers to the data tools, the matrix view and grid
// refinement: a field (0 HC ... 4 PN) lends its array of the loaded layer to the base's
// operations and takes the result back.
#include "core/packages/ibs/ZModflowIBSPackage.h"

#include "core/model/DataImportRequest.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/ProgressSteps.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

namespace {

// A null grid, or one without a discretization, counts as not uniform, so callers need no check of
// their own.
bool uniformGrid(const ModelGrid* grid)
{
    return grid && grid->discretization && grid->discretization->IsUniformGrid();
}

// The array formats of the interbed fields, the Surfer grid on a uniform grid only.
ZObjectData::FilterFormatList interbedArrayFormats(ExchangeFormat (*format)(ExchangeFormat::Kind), const ModelGrid* grid,
                                           bool withShapefile)
{
    // The callback turns each kind into a format, so the order of the list stays the same
    // whichever direction the caller passes.
    ZObjectData::FilterFormatList formats{format(ExchangeFormat::Matrix2D), format(ExchangeFormat::ModflowArray2D),
                                          format(ExchangeFormat::ModflowArray3D)};
    if (uniformGrid(grid))
        formats << format(ExchangeFormat::SurferGrid);
    formats << format(ExchangeFormat::PointCsv) << format(ExchangeFormat::AsciiRaster);
    if (withShapefile)
        formats << format(ExchangeFormat::Shapefile);
    return formats;
}

int sum(const QList<int>& counts)
{
    int total = 0;
    for (const int count : counts)
        total += count;
    return total;
}

}  // namespace

// The import dialog reads getImportFormats within GetImportFields: the shapefile is a format the
// import reads (a geographic project's); nothing writes an array as one, so export does not offer it.
ZObjectData::FilterFormatList ZModflowIBSPackage::getImportFormats()
{
    return interbedArrayFormats(&ArrayExchangeFormats::forImport, &grid(), inGeographicProject());
}

QMap<int, QList<int>> ZModflowIBSPackage::GetImportFields()
{
    // The codes are gathered once and given to each field, since the formats do not depend on the
    // field.
    QList<int> codes;
    for (const auto& format : getImportFormats())
        codes << format.code;
    QMap<int, QList<int>> map;
    for (int field = 0; field < kFieldCount; ++field)
        map.insert(field, codes);
    return map;
}

// The lists are copies keyed by field name, the same keys SetDataMap looks up; changing the map
// leaves the package's arrays alone.
QMap<QString, QList<double>> ZModflowIBSPackage::GetDataMap() const
{
    QMap<QString, QList<double>> map;
    for (int field = 0; field < kFieldCount; ++field)
        map.insert(fieldName(field), *fieldArray(field));
    return map;
}

QMap<QString, QList<double>> ZModflowIBSPackage::GetValueRangeMap() const
{
    QMap<QString, QList<double>> map;
    for (int field = 0; field < kFieldCount; ++field)
        map.insert(fieldName(field), field == PN ? ZModflowAquiferProperty::ValueRange(0, 99999, true)
                                                 : ZModflowAquiferProperty::ValueRange(-1e30, 1e30, true));
    return map;
}

void ZModflowIBSPackage::SetDataMap(const QMap<QString, QList<double>>& map)
{
    // A field whose name the map lacks keeps its array, so a partial map is accepted. The values
    // go to the arrays in memory; this method stores nothing itself.
    for (int field = 0; field < kFieldCount; ++field)
        if (map.contains(fieldName(field)))
            *fieldArray(field) = map.value(fieldName(field));
}

// ---- A field's array through the base's data tools ----

QList<double>* ZModflowIBSPackage::importTarget(const DataImportRequest& request, QString& storedName)
{
    // An unknown field gives a null target and leaves storedName as the caller had it.
    QList<double>* array = fieldArray(request.variable);
    if (array)
        storedName = fieldName(request.variable);
    return array;
}

void ZModflowIBSPackage::finishArrayImport(const DataImportRequest&, bool imported)
{
    if (imported)
        setModifiedFlags();
    // Done after a failed import too: the held cell values are dropped first, then the current
    // cell is shown again.
    m_currentValues.clear();
    showCurrentCell();
}

bool ZModflowIBSPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies,
                                         int code, int scope, int field, const QString& area, int destinationPeriod)
{
    // An unknown field, or a scope other than 0 or 1, counts as nothing to do rather than as a
    // failure: scope 2 returns true with the arrays untouched.
    if (!fieldArray(field) || (scope != 0 && scope != 1))
        return true;
    const bool applied = applySourceToArray(*fieldArray(field), fieldName(field), sourceKey, sourceLayer, sourcePeriod,
                                            sourceSpecies, code, scope, area, destinationPeriod);
    if (applied)
        setModifiedFlags();
    showCurrentCell();
    return applied;
}

void ZModflowIBSPackage::ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value,
                                    double minimum, double maximum, int layer, int period, int, bool allLayers, bool)
{
    // The array is dereferenced below, so a field without one has to end here.
    if (!fieldArray(field))
        return;
    modifyArray(*fieldArray(field), arrayKey, field, code, area, value, minimum, maximum, layer, period, allLayers);
    showCurrentCell();
}

bool ZModflowIBSPackage::exportToFile(const QString& fileName, int format, int field, const QList<double>& parameters)
{
    // The null test comes first and stops the evaluation, so an unknown field returns false
    // without being dereferenced.
    return fieldArray(field) && exportArray(*fieldArray(field), fieldName(field), fileName, format, parameters);
}

// ---- Grid refinement ----

int ZModflowIBSPackage::RefineColumns(const QList<int>& counts)
{
    // Each entry tells how many new columns an old one becomes: {1, 2, 1} turns 3 columns into 4.
    // The sum is kept in the member because RefineRows needs the new width.
    refinedColumnCount = sum(counts);
    if (refinedColumnCount == grid().GetNumberOfColumns())
        return refinedColumnCount;
    // The row count is still the old one, because the columns are refined before the rows.
    const int rows = grid().GetNumberOfRows();
    for (int field = 0; field < kFieldCount; ++field)
        *fieldArray(field) = ZModflowAquiferProperty::RepeatColumns(*fieldArray(field), counts, rows, 0.0);
    return refinedColumnCount;
}

int ZModflowIBSPackage::RefineRows(const QList<int>& counts)
{
    // RefineColumns has to run first: the arrays already have the new width, so refinedColumnCount
    // is passed below and not the grid's own column count.
    refinedRowCount = sum(counts);
    if (refinedRowCount == grid().GetNumberOfRows())
        return refinedRowCount;
    for (int field = 0; field < kFieldCount; ++field)
        *fieldArray(field) = ZModflowAquiferProperty::RepeatRows(*fieldArray(field), counts, refinedColumnCount, 0.0);
    return refinedRowCount;
}

// The grid must still report its old rows, columns and layers while this runs, since the loop
// bounds and the tests in RefineColumns and RefineRows compare against them.
void ZModflowIBSPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                          const QList<int>& layerCounts, int, ProgressSteps* progress)
{
    // Starts as the new number of layers and counts down as the copies are saved. With {1, 2, 1}
    // it is 4: old layer 2 goes to 3, old layer 1 to 2 and 1, old layer 0 to 0. With each count at
    // least 1, a copy lands at or above its old index.
    int total = sum(layerCounts);
    // From the last layer up, so that no old layer is overwritten before it is read.
    for (int layer = grid().GetNumberOfLayers() - 1; layer >= 0; --layer) {
        // Each pass has to load afresh, because the arrays still hold the refined values of the
        // layer before.
        LoadData(-1, layer, -1, true, true);
        refinedRowCount = grid().GetNumberOfRows();
        refinedColumnCount = grid().GetNumberOfColumns();
        RefineColumns(columnCounts);
        RefineRows(rowCounts);
        for (int copy = 0; copy < layerCounts.value(layer); ++copy)
            SaveData(-1, --total, -1);
    }
    // The arrays held are of the new grid; the next LoadData reads them back.
    ClearCurrentData();
    // The extent is counted from 1 and covers the whole refined grid. It uses the counts left by
    // the last pass, so it has to follow the loop and precede the settings call.
    startColumn = 1;
    startRow = 1;
    endColumn = refinedColumnCount;
    endRow = refinedRowCount;
    SetBasicSettingsXML();
    if (progress)
        progress->advance();
}
