/*
 * Holds the arrays of one layer in memory, ISOURCE plus a map of zeta surfaces, and moves them to
 * and from per-layer rows of one table whose period and species are -1. The settings travel
 * separately as one record, and NSRF from that record decides how many surfaces are read, stored
 * and listed. Cell edits go from a request through the accepted values into the held arrays, and
 * reach the layer's rows when SaveData runs. Loading, editing and refinement all count on the
 * arrays having one value per cell of a layer, row by row. Refinement reuses the same load and
 * save steps, loading an old layer once and saving it under each of its new layer numbers.
 */
#include "core/packages/swi2/ZModflowSWI2Package.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/ProgressSteps.h"
#include "core/values/RecordXml.h"
#include "core/model/ChangeMarksKept.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

#include <numeric>
#include <utility>

namespace {

const QString kSwiRowsTable = QStringLiteral("ModelData");

QList<double> zeroLayer(int n)
{
    // A negative count is raised to 0 and gives an empty list, because a vector cannot be built
    // with a negative size.
    return QVector<double>(std::max(0, n), 0.0).toList();
}

}  // namespace

QString ZModflowSWI2Package::isourceName()
{
    return modelDataTypeName(XEnum::MDT_SWI2_ISOURCE);
}

QString ZModflowSWI2Package::zetaName(int surface)
{
    return modelDataTypeName(XEnum::MDT_SWI2_ZETA) + QString::number(surface);
}

ZModflowSWI2Package::ZModflowSWI2Package(const PackageParts& parts, ZItemLink* item)
    : ZModflowFlowPackage(parts, item), ArrayDataExchange(this)
{
    setKindIdentity(PackageKind::SWI2);
    m_fOpacity = 60;
    setAllColors(QColor::fromRgba(0xff0000ff));
    setShapeValueCount(1);
    setPeriodDependent(false);
    // Every layer has its own arrays: the data tools store into the current layer.
    setTwoDimensional(false);
    setUnloadAfterDrawing(true);
    ownModify = true;
    createOperation = true;
    // This fills the zeta surfaces only. CurrentISOURCE stays empty until a layer is loaded, and
    // cellEditRequest uses that emptiness as its sign to load one.
    EnsureZetaSurfaces();
    joinModel();
}

ZModflowSWI2Package::~ZModflowSWI2Package()
{
    packageSet().forgetPackage(this);
}

// ---- Settings ----

template <class Self, class Visit>
void ZModflowSWI2Package::visitSettings(Self& self, Visit&& visit)
{
    // This one list of names serves both reading and writing, so a setting added here is loaded
    // and saved together. The strings are the keys in the stored record: changing one means values
    // saved under the old name are no longer looked up.
    visit("DataVersion", self.DataVersion);
    visit("NSRF", self.NSRF);
    visit("ISTRAT", self.ISTRAT);
    visit("NSOLVER", self.NSOLVER);
    visit("IPRSOL", self.IPRSOL);
    visit("MUTSOL", self.MUTSOL);
    visit("MXITER", self.MXITER);
    visit("ITER1", self.ITER1);
    visit("NPCOND", self.NPCOND);
    visit("NBPOL", self.NBPOL);
    visit("ZCLOSE", self.ZCLOSE);
    visit("RCLOSE", self.RCLOSE);
    visit("RELAX", self.RELAX);
    visit("DAMP", self.DAMP);
    visit("DAMPT", self.DAMPT);
    visit("NOBS", self.NOBS);
    visit("NU", self.NU);
    visit("TOESLOPE", self.TOESLOPE);
    visit("TIPSLOPE", self.TIPSLOPE);
    visit("ALPHA", self.ALPHA);
    visit("BETA", self.BETA);
    visit("adaptive", self.adaptive);
    visit("NADPTMX", self.NADPTMX);
    visit("NADPTMN", self.NADPTMN);
    visit("ADPTFCT", self.ADPTFCT);
}

void ZModflowSWI2Package::LoadSettingsXML()
{
    // The flag is set only when the record could be read. Until then each LoadData call tries
    // again and the members keep the values they have.
    if (PackageFileSteps::readSettingsRecord(*this, [this](const QXmlStreamAttributes& attributes) {
            visitSettings(*this, RecordXml::Reader{attributes});
        }))
        m_settingsLoaded = true;
}

bool ZModflowSWI2Package::SaveSettingsXML()
{
    return PackageFileSteps::writeSettingsRecord(
        *this, [this](QXmlStreamWriter& writer) { visitSettings(*this, RecordXml::Writer{writer}); });
}

// ---- The current layer ----

int ZModflowSWI2Package::cellsPerLayer() const
{
    return grid().GetNumberOfColumns() * grid().GetNumberOfRows();
}

QList<double> ZModflowSWI2Package::storedLayerArray(const QString& name, int layer) const
{
    const int n = cellsPerLayer();
    QList<double> values;
    // A missing row and a row of the wrong length are treated alike. On a grid of 10 columns and
    // 20 rows, a stored array of 150 values is not padded but replaced by 200 zeros, so callers
    // can index the result by cell.
    if (!ModelDataStore::readDoubleList(modelId(), kSwiRowsTable, name, layer, -1, -1, values) || values.size() != n)
        values = zeroLayer(n);
    return values;
}

void ZModflowSWI2Package::EnsureZetaSurfaces()
{
    // An array that is too short is replaced whole, and its old values are dropped; one that is
    // long enough is left alone. The test for the key matters when the grid has no cells: an
    // absent surface then has size 0, which is not less than 0, yet it still needs an entry.
    const int n = cellsPerLayer();
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        if (CurrentZeta.value(surface).size() < n || !CurrentZeta.contains(surface))
            CurrentZeta.insert(surface, zeroLayer(n));
}

bool ZModflowSWI2Package::LoadData(int, int layer, int, bool force, bool withShapes)
{
    // The settings come before the arrays because NSRF bounds the loop that reads the zeta
    // surfaces.
    if (!m_settingsLoaded)
        LoadSettingsXML();
    // The loaded layer is used as a mark here, not as a layer number: -1 says data is held and
    // ClearCurrentData sets -2. The number itself is kept in m_layer. A call for a different layer
    // therefore needs force, or a clear beforehand, to read anything.
    if (loadedLayer() != -1 || force) {
        ClearCurrentData();
        setLoadedLayer(-1);
        setLoadedPeriod(-1);
        m_layer = layer;
        CurrentISOURCE = storedLayerArray(isourceName(), layer);
        for (int surface = 0; surface < NSRF; ++surface)
            CurrentZeta.insert(surface, storedLayerArray(zetaName(surface), layer));
    }
    // Shapes have their own mark, so a call that loaded the arrays alone can be followed by one
    // that adds the shapes without reading the arrays again.
    if (withShapes && (shapesLayer() != -1 || force)) {
        setShapesLayer(-1);
        setShapesPeriod(-1);
        ZModflowUtility::getPolygonsFromDBXML(modelId(), kSwiRowsTable, key() + QStringLiteral("_polygonsXML"), layer,
                                              -1, -1, polygons);
        ZModflowUtility::getPolylinesFromDBXML(modelId(), kSwiRowsTable, key() + QStringLiteral("_polylinesXML"), layer,
                                               -1, -1, polylines, shapeValueCount());
    }
    // Only the first NSRF surfaces were read. With NSRF at 3, surfaces 0 to 2 come from the rows
    // and 3 to 9 become zeros here, so code that walks all ten finds full arrays.
    EnsureZetaSurfaces();
    setDataLoaded(true);
    return true;
}

bool ZModflowSWI2Package::SaveData(int, int layer, int)
{
    SetPeriodStatus(-1, 1, 1);
    SetBasicSettingsXML();
    SaveSettingsXML();
    const QString id = modelId();
    // The target is the layer passed in, not m_layer, which lets refinement save the held data
    // under several layer numbers. The writes are chained: the first failure skips the remaining
    // ones and makes the result false, but rows already written stay.
    bool written = ZModflowUtility::savePolygonsToDBXML(id, kSwiRowsTable, key() + QStringLiteral("_polygonsXML"),
                                                        layer, -1, -1, polygons)
                   && ZModflowUtility::savePolylinesToDBXML(id, kSwiRowsTable, key() + QStringLiteral("_polylinesXML"),
                                                            layer, -1, -1, polylines)
                   && ModelDataStore::writeDoubleList(id, kSwiRowsTable, isourceName(), layer, -1, -1, CurrentISOURCE);
    // Rows of surfaces from NSRF upwards are not touched, so values stored while NSRF was larger
    // remain in the table.
    for (int surface = 0; written && surface < NSRF; ++surface)
        if (CurrentZeta.contains(surface))
            written = ModelDataStore::writeDoubleList(id, kSwiRowsTable, zetaName(surface), layer, -1, -1,
                                                       CurrentZeta.value(surface));
    if (isModified()) {
        announceCellDataChanged();
        m_bChanged = true;
    }
    return written;
}

void ZModflowSWI2Package::ClearCurrentData()
{
    CurrentISOURCE.clear();
    CurrentZeta.clear();
    // The value -2 differs from the -1 that LoadData sets, so the next LoadData reads the rows
    // even without force.
    setLoadedPeriod(-2);
    setLoadedLayer(-2);
    m_layer = -1;
    m_settingsLoaded = false;
}

void ZModflowSWI2Package::InitializeData()
{
    // The ISOURCE row alone decides whether the layer counts as initialized; the zeta rows are not
    // looked at.
    const int layer = grid().currentLayer;
    if (ModelDataStore::modelDataExistsById(modelId(), isourceName(), layer, -1, -1))
        return;
    UnloadData();
    const int n = cellsPerLayer();
    CurrentISOURCE = zeroLayer(n);
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        CurrentZeta.insert(surface, zeroLayer(n));
    // This object lives to the end of the method, so it spans both the save and the unload.
    ChangeMarksKept unchanged(*this);
    SaveData(-1, layer, -1);
    UnloadData();
}

bool ZModflowSWI2Package::CopyLayerData(int, int, int fromLayer, int toLayer)
{
    setModifiedFlags();
    QStringList names = {key() + QStringLiteral("_polygonsXML"), key() + QStringLiteral("_polylinesXML"),
                         isourceName()};
    // All ten names are tried, whatever NSRF is, so surfaces stored under a larger NSRF are copied
    // too.
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        names << zetaName(surface);
    const QString id = modelId();
    // The stored bytes are passed on without being decoded. A row that cannot be read from the
    // source layer is skipped, and the target layer keeps whatever it had under that name.
    for (const QString& name : names) {
        QByteArray bytes;
        if (ModelDataStore::readByteArray(id, kSwiRowsTable, name, fromLayer, -1, -1, bytes))
            ModelDataStore::writeByteArray(id, kSwiRowsTable, name, toLayer, -1, -1, bytes);
    }
    setLoadedLayer(-1);
    return true;
}

QMap<QString, bool> ZModflowSWI2Package::GetDataArrayNames() const
{
    return {{isourceName(), true}};
}

ZObjectData::KeyLabelList ZModflowSWI2Package::getVariables(int, int, int)
{
    KeyLabelList variables;
    // The order matches the field numbers used elsewhere: 0 for ISOURCE, then k for the zeta
    // surface stored under k - 1.
    variables << qMakePair(QString(), isourceName());
    for (int surface = 0; surface < NSRF; ++surface)
        variables << qMakePair(QString(), zetaName(surface));
    return variables;
}

const char* ZModflowSWI2Package::variableField(const QString& variableKey) const
{
    if (variableKey == isourceName())
        return "ISOURCE";
    return variableNumber(variableKey) > 0 ? "ZETA" : nullptr;
}

int ZModflowSWI2Package::variableNumber(const QString& variableKey) const
{
    const QString prefix = modelDataTypeName(XEnum::MDT_SWI2_ZETA);
    if (!variableKey.startsWith(prefix))
        return 0;
    bool ok = false;
    const int surface = variableKey.mid(prefix.size()).toInt(&ok);
    // Counting from 1 leaves 0 free to mean that the key is no zeta surface. A key ending in ZETA0
    // gives 1 and one ending in ZETA9 gives 10, while a prefix with no digits after it fails the
    // conversion and gives 0.
    return ok && surface >= 0 ? surface + 1 : 0;
}

// ---- Current cell and the editor ----

QList<double> ZModflowSWI2Package::cellValues() const
{
    const int cell = grid().GetCurrentCellIndex2D();
    // The list comes out with 11 entries even when no layer is loaded, since an array that does
    // not reach the cell contributes 0.
    QList<double> values{cell >= 0 && cell < CurrentISOURCE.size() ? CurrentISOURCE.at(cell) : 0.0};
    for (int surface = 0; surface < SurfaceCapacity; ++surface) {
        const QList<double> zeta = CurrentZeta.value(surface);
        values << (cell >= 0 && cell < zeta.size() ? zeta.at(cell) : 0.0);
    }
    return values;
}

void ZModflowSWI2Package::applyCellValues(const QList<double>& values, bool whole)
{
    const int n = cellsPerLayer();
    const int cell = grid().GetCurrentCellIndex2D();
    auto apply = [&](QList<double>& array, double value) {
        if (whole && array.size() >= n)
            array = QVector<double>(n, value).toList();
        else if (!whole && cell >= 0 && cell < array.size())
            array[cell] = value;
    };
    // Position 0 belongs to ISOURCE and position k + 1 to the map's surface k. A list that is too
    // short does not stop the edit: the missing positions are read as 0 and written as such.
    apply(CurrentISOURCE, values.value(0));
    for (auto it = CurrentZeta.begin(); it != CurrentZeta.end(); ++it)
        if (it.key() < SurfaceCapacity)
            apply(it.value(), values.value(it.key() + 1));
}

double ZModflowSWI2Package::GetCurrentCellValue()
{
    // The result is left in CurrentCellValues, and the returned number is 0 in every case. A
    // surface that does not reach the cell adds no entry, so the list falls short of 11 and
    // SetCurrentCellValue refuses it.
    CurrentCellValues.clear();
    const int cell = grid().GetCurrentCellIndex2D();
    if (cell < 0 || cell >= CurrentISOURCE.size())
        return 0.0;
    CurrentCellValues << CurrentISOURCE.at(cell);
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        if (CurrentZeta.value(surface).size() > cell)
            CurrentCellValues << CurrentZeta.value(surface).at(cell);
    return 0.0;
}

bool ZModflowSWI2Package::SetCurrentCellValue()
{
    if (CurrentCellValues.size() < kValueCount)
        return false;
    applyCellValues(CurrentCellValues, false);
    setModifiedFlags();
    return true;
}

std::optional<ZModflowSWI2Package::EditRequest> ZModflowSWI2Package::cellEditRequest(CellEditPlace place, int layer,
                                                                                      int row, int column)
{
    if (place == CellEditPlace::RowSection || place == CellEditPlace::ColumnSection)
        return sectionRequest(place == CellEditPlace::RowSection, layer, row, column);
    // A forced load of the grid's current layer, without shapes, gives the request real values to
    // show when nothing is held yet.
    if (CurrentISOURCE.isEmpty())
        LoadData(-1, grid().currentLayer, -1, true, false);
    EditRequest request;
    request.place = place;
    request.role = place == CellEditPlace::Reset ? EditRequest::Reset : EditRequest::CurrentCell;
    request.values = cellValues();
    return request;
}

void ZModflowSWI2Package::applyCellEdit(const EditRequest& request)
{
    if (request.place == CellEditPlace::RowSection || request.place == CellEditPlace::ColumnSection) {
        applySectionEdit(request);
        return;
    }
    setModifiedFlags();
    CurrentCellValues = request.values;
    // An empty list leaves the arrays as they are, while the settings below are still saved and
    // the listeners told. With the Reset role the values go to every cell, otherwise to the
    // current one.
    if (!request.values.isEmpty())
        applyCellValues(request.values, request.role == EditRequest::Reset);
    SaveSettingsXML();
    emit VariablesChanged();
    if (item())
        item()->updateObject(false);
    showCurrentCell();
}

void ZModflowSWI2Package::showCurrentCell()
{
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

QList<CellPropertyRow> ZModflowSWI2Package::CellInfoRows(int index3D)
{
    QList<CellPropertyRow> rows;
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    // With 20 columns, row 2 and column 5 give 2 * 20 + 5 = 45. The layer taken from the 3-D index
    // appears in the header row only; the values come from the layer held.
    const int cell = row * grid().GetNumberOfColumns() + column;
    const int precision = displayPrecision();
    auto text = [precision](double value) { return QStringLiteral("%1").arg(value, 0, 'G', precision); };
    rows << CellPropertyRow::unnamedHeader(layer, row, column);
    QStringList zeta;
    for (int surface = 0; surface < NSRF; ++surface) {
        const QList<double> values = CurrentZeta.value(surface);
        zeta << (cell >= 0 && cell < values.size() ? text(values.at(cell)) : tr("N/A"));
    }
    const bool hasSource = cell >= 0 && cell < CurrentISOURCE.size();
    const std::pair<const char*, QString> shown[] = {
        {"NSRF", QString::number(NSRF)},
        {"ISOURCE", hasSource ? text(CurrentISOURCE.at(cell)) : QStringLiteral("0")},
        {"ZETA", zeta.join(QStringLiteral(", "))}};
    for (const auto& [field, value] : shown) {
        CellPropertyRow fieldRow = CellPropertyRow::fieldRow(field, value);
        fieldRow.tipOverBoth = true;
        rows << fieldRow;
    }
    return rows;
}

QList<double> ZModflowSWI2Package::LayerHighlightValues(int) const
{
    // Fields count surfaces from 1 and the map from 0, so field 3 reads key 2. An absent key
    // yields an empty list, which the size test then also turns away on a grid that has cells.
    const QList<double> values =
        floodFillParameter() == 0 ? CurrentISOURCE : CurrentZeta.value(floodFillParameter() - 1);
    return values.size() == cellsPerLayer() ? values : QList<double>();
}

// ---- Grid refinement ----

void ZModflowSWI2Package::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                           const QList<int>& layerCounts, int, ProgressSteps* progress)
{
    // Starts one past the last new layer and is lowered before each save. Counts of 1, 2, 1 give
    // 4: old layer 2 goes to 3, old layer 1 to 2 and 1, and old layer 0 to 0.
    int total = std::accumulate(layerCounts.cbegin(), layerCounts.cend(), 0);
    // From the bottom up: every new layer lies at or below its old one, so nothing is
    // overwritten before it is read.
    for (int layer = layerCounts.size() - 1; layer >= 0; --layer) {
        // The load is forced because the previous pass left its own layer marked as held. The
        // shapes are read as well, since SaveData writes them out with the arrays and would
        // otherwise store another layer's shapes.
        LoadData(-1, layer, -1, true, true);
        m_refinedColumns = grid().GetNumberOfColumns();
        m_refinedRows = grid().GetNumberOfRows();
        // Columns must be refined before rows, because RefineRows takes the array width from
        // m_refinedColumns.
        RefineColumns(columnCounts);
        RefineRows(rowCounts);
        for (int copy = 0; copy < layerCounts.at(layer); ++copy)
            SaveData(-1, --total, -1);
    }
    startColumn = 1;
    startRow = 1;
    endColumn = m_refinedColumns;
    endRow = m_refinedRows;
    SetBasicSettingsXML();
    if (progress)
        progress->advance();
}

int ZModflowSWI2Package::RefineColumns(const QList<int>& counts)
{
    // There is one count per old column, so 1, 3, 1 turns three columns into five. An unchanged
    // total skips the work on the arrays.
    const int refined = std::accumulate(counts.cbegin(), counts.cend(), 0);
    const int old = grid().GetNumberOfColumns();
    if (refined != old) {
        // The rows are still the grid's old ones.
        const int rows = grid().GetNumberOfRows();
        CurrentISOURCE = ZModflowAquiferProperty::RepeatColumns(CurrentISOURCE, counts, rows, 0.0);
        for (QList<double>& zeta : CurrentZeta)
            zeta = ZModflowAquiferProperty::RepeatColumns(zeta, counts, rows, 0.0);
    }
    m_refinedColumns = refined;
    return refined;
}

int ZModflowSWI2Package::RefineRows(const QList<int>& counts)
{
    const int refined = std::accumulate(counts.cbegin(), counts.cend(), 0);
    const int old = grid().GetNumberOfRows();
    if (refined != old) {
        // By now each line of the arrays has the refined width, while the grid still reports the
        // old one. If 10 columns became 12, lines must be cut every 12 values; the grid's 10 would
        // mix cells of neighbouring rows.
        CurrentISOURCE = ZModflowAquiferProperty::RepeatRows(CurrentISOURCE, counts, m_refinedColumns, 0.0);
        for (QList<double>& zeta : CurrentZeta)
            zeta = ZModflowAquiferProperty::RepeatRows(zeta, counts, m_refinedColumns, 0.0);
    }
    m_refinedRows = refined;
    return refined;
}
