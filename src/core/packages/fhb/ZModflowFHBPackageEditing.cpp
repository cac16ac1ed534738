/*
 * Changes the package's list of boundary cells, m_cells, and the concentrations that
 * periodData.cell_conc keeps under the cells' keys. The cell and shape editors work in two steps:
 * a request is built from the present state, and the changed request is handed back to be applied.
 * Section pastes, slice copies, resets and full shape applications clear the target places and
 * append new cells, while layer copying works on the stored list of a period and makes the next
 * load read it again. Refinement must run for period -1 first, because that call splits the cells
 * and leaves the old keys with which the calls for other periods carry over their concentrations.
 */
#include "core/packages/fhb/ZModflowFHBPackage.h"

#include "core/app/UnitConversions.h"
#include "core/interaction/ProgressSteps.h"
#include "core/shapes/ShapefileExport.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/model/cell.h"
#include "core/packages/list/ListDataTools.h"
#include "core/packages/list/ZModflowListPackageBase.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "core/model/ModelDataStore.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using Cell = ZModflowFHBCell;
constexpr double kNoValue = ModflowCell::NoValue;
const QString kRowsTable = QStringLiteral("ModelData");

// Type 0, which stands for a place without a boundary, fails this test, so storeEditedCells drops
// an untouched placeholder.
bool isBoundary(const Cell& cell)
{
    return cell.mBDType == Cell::SpecifiedHead || cell.mBDType == Cell::SpecifiedFlow;
}

// Every value but the no-value marker times the factor: a flow per area or length as a flow.
QList<double> scaledSeries(QList<double> series, double factor)
{
    // The marker is skipped because a scaled marker would no longer compare equal to kNoValue and
    // would pass for a real value. The series is a copy, so the caller's list keeps its unscaled
    // numbers.
    for (double& value : series)
        if (value != kNoValue)
            value *= factor;
    return series;
}

// Only lengthens: three values padded to five gain two markers, while a list already longer than
// count comes back whole.
QList<double> paddedTo(QList<double> values, int count)
{
    while (values.size() < count)
        values << kNoValue;
    return values;
}

// The boundary type and face of the first two values, truncated; type 0 where they are missing.
void takeTypeAndFace(Cell& made, const QList<double>& values)
{
    // The default given to value() makes a list that is too short behave like one that holds the
    // marker.
    const double type = values.value(0, kNoValue);
    const double face = values.value(1, kNoValue);
    made.mBDType = type == kNoValue ? 0 : int(type);
    made.direction = face == kNoValue ? 0 : int(face);
}

// Each sum over its count; 0 where nothing was counted.
QList<double> meansOf(const QVector<double>& sums, const QVector<int>& counts)
{
    QList<double> means;
    for (int i = 0; i < sums.size(); ++i)
        means << (counts.at(i) > 0 ? sums.at(i) / counts.at(i) : 0.0);
    return means;
}

}  // namespace

// ---- Grid cells ----

QList<ZModflowFHBCell> ZModflowFHBPackage::cellsAt(int layer, int row, int column) const
{
    // One place can hold several boundary cells. The result has copies of them in list order, and
    // is empty where there are none.
    QList<Cell> found;
    for (const Cell& c : m_cells)
        if (c.Layer == layer && c.Row == row && c.Column == column)
            found << c;
    return found;
}

void ZModflowFHBPackage::removeCellsAt(int layer, int row, int column)
{
    // The column must lie inside the grid, since row and column are folded into one number: with
    // 10 columns, row 2 and column 3 give 23.
    removeCellsOfLayerAt(layer, {row * grid().GetNumberOfColumns() + column});
}

void ZModflowFHBPackage::removeCellsOfLayerAt(int layer, const QSet<int>& indices2D)
{
    replaceCellsOfLayerAt(layer, indices2D, {});
}

void ZModflowFHBPackage::replaceCellsOfLayerAt(int layer, const QSet<int>& indices2D, const QList<Cell>& made)
{
    const int ncol = grid().GetNumberOfColumns();
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(),
                                 [&](const Cell& c) {
                                     // The column is checked before the index is formed. With 10
                                     // columns, a cell at row 2, column 10 would otherwise get
                                     // index 30 and be taken for row 3, column 0.
                                     return c.Layer == layer && c.Column >= 0 && c.Column < ncol
                                            && indices2D.contains(c.Row * ncol + c.Column);
                                 }),
                  m_cells.end());
    // Appending comes after the removal, or the new cells would be erased along with the ones they
    // replace.
    m_cells.append(made);
    // A key that other cells still carry (copies of a reset or of a slice) keeps its entry.
    rebuildCellConcentrations(made);
}

// Several records can fall in the same grid cell; the set keeps its index once.
QSet<int> ZModflowFHBPackage::recordIndices(const QList<cell>& records)
{
    QSet<int> indices;
    for (const cell& r : records)
        indices.insert(r.index);
    return indices;
}

// Maps a row-by-row cell index to positions in m_cells. The positions hold only while no cell is
// inserted, removed or moved, so callers change cells in place and put off removals until they
// have finished with the map.
QHash<int, QList<int>> ZModflowFHBPackage::positionsOfLayer(int layer) const
{
    const int ncol = grid().GetNumberOfColumns();
    QHash<int, QList<int>> positions;
    for (int i = 0; i < m_cells.size(); ++i) {
        const Cell& c = m_cells.at(i);
        if (c.Layer == layer && c.Column >= 0 && c.Column < ncol)
            positions[c.Row * ncol + c.Column] << i;
    }
    return positions;
}

void ZModflowFHBPackage::showCurrentCell()
{
    // There may be no tree item, but the signal is sent either way.
    if (item())
        item()->updateObject(false);
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

// ---- The cell editor ----

ZModflowFHBPackage::EditRequest ZModflowFHBPackage::cellRequest(EditRequest::Role role, int layer, int row,
                                                                int column) const
{
    EditRequest request;
    request.role = role;
    request.layer = layer;
    request.row = row;
    request.column = column;
    request.cells = cellsAt(layer, row, column);
    // An empty place still offers one cell to edit, of type 0. Unless its type is changed to head
    // or flow, storeEditedCells leaves it out again. The constructor takes the column before the
    // row.
    if (request.cells.isEmpty())
        request.cells << Cell(layer, column, row, 0);
    return request;
}

// Replaces all cells at the request's place by the edited ones, and leaves the same cells in
// buffer for the caller. A request without any boundary simply empties the place.
void ZModflowFHBPackage::storeEditedCells(const EditRequest& request, QList<ZModflowFHBCell>& buffer)
{
    setModifiedFlags();
    setIncludeConcInTransportModel(request.includeConcentrations);
    removeCellsAt(request.layer, request.row, request.column);
    buffer.clear();
    // Collected after the old cells of this place are gone, so that an edited cell can keep its
    // own key. Taken earlier, the set would contain that key and the cell would needlessly get a
    // new one.
    QSet<QString> keysInUse;
    for (const Cell& c : qAsConst(m_cells))
        keysInUse.insert(c.FHBCellID);
    for (Cell edited : request.cells) {
        if (!isBoundary(edited))
            continue;
        // The place comes from the request, whatever the edited cell carries. It is set before
        // placeInGrid, which is passed only the grid's size.
        edited.Layer = request.layer;
        edited.Row = request.row;
        edited.Column = request.column;
        edited.placeInGrid(grid().GetNumberOfColumns(), grid().GetNumberOfRows());
        // A key shared with cells elsewhere would hand them this cell's concentrations.
        if (keysInUse.contains(edited.FHBCellID))
            edited.FHBCellID = Cell().FHBCellID;
        buffer << edited;
        m_cells << edited;
        // Concentrations are looked up by key, so the entry is written under the final key, after
        // a shared one has been exchanged.
        periodData.cell_conc.insert(edited.FHBCellID, edited.conc);
    }
}

// Builds the request that applyCellEdit later takes back. The layer, row and column arguments
// count only for the two section places; the current cell and the reset use the grid's current
// position.
std::optional<ZModflowFHBPackage::EditRequest> ZModflowFHBPackage::cellEditRequest(CellEditPlace place, int layer,
                                                                                    int row, int column)
{
    const ModelGrid* modelGrid = &grid();
    EditRequest request;
    switch (place) {
    case CellEditPlace::CurrentCell:
        request = cellRequest(EditRequest::CurrentCell, modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
        // The concentrations come from the keyed store and not from the cell itself. A key without
        // an entry gives an empty list, which padding turns into 100 markers.
        for (Cell& c : request.cells)
            c.conc = paddedTo(periodData.cell_conc.value(c.FHBCellID), 100);
        break;
    case CellEditPlace::Reset:
        request = cellRequest(EditRequest::Reset, modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
        break;
    case CellEditPlace::RowSection:
    case CellEditPlace::ColumnSection:
        request = cellRequest(EditRequest::Section, layer, row, column);
        request.rowSection = place == CellEditPlace::RowSection;
        break;
    }
    request.includeConcentrations = includesConcInTransportModel();
    return request;
}

// The role set by cellEditRequest decides which buffer receives the cells and which view is
// brought up to date. Roles other than these three change nothing here.
void ZModflowFHBPackage::applyCellEdit(const EditRequest& request)
{
    const ModelGrid* modelGrid = &grid();
    switch (request.role) {
    case EditRequest::CurrentCell:
        storeEditedCells(request, m_currentCells);
        WriteSettingsXML();
        RefreshDisplayCells(modelGrid->currentStressPeriod);
        showCurrentCell();
        return;
    case EditRequest::Section:
        // The section buffers filled here are the ones pasteCells later writes to another place.
        storeEditedCells(request, request.rowSection ? rowSectionCells : columnSectionCells);
        RefreshDisplayCells(modelGrid->currentStressPeriod);
        WriteSettingsXML();
        showSectionCellEdit({}, request.layer, request.row, request.column);
        return;
    case EditRequest::Reset:
        applyReset(request);
        return;
    default:
        return;
    }
}

// Fills a layer, or the whole model, with copies of the edited cells. The old cells of those
// layers go first, so a request with only type 0 cells leaves the layers empty.
void ZModflowFHBPackage::applyReset(const EditRequest& request)
{
    const ModelGrid* modelGrid = &grid();
    setModifiedFlags();
    setIncludeConcInTransportModel(request.includeConcentrations);
    m_currentCells = request.cells;
    int ncol = 0, nrow = 0, nlay = 0;
    modelGrid->GetModelSize(ncol, nrow, nlay);
    // With 5 layers and current layer 2, the whole model runs from 0 to 4, and otherwise only
    // layer 2 is visited.
    const int firstLayer = request.wholeModel ? 0 : modelGrid->currentLayer;
    const int lastLayer = request.wholeModel ? nlay - 1 : modelGrid->currentLayer;
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(),
                                 [&](const Cell& c) { return c.Layer >= firstLayer && c.Layer <= lastLayer; }),
                  m_cells.end());
    // Every copy of one edited cell shares its key, and so its one entry of concentrations.
    for (int layer = firstLayer; layer <= lastLayer; ++layer)
        for (int row = 0; row < nrow; ++row)
            for (int column = 0; column < ncol; ++column)
                for (Cell placed : qAsConst(m_currentCells)) {
                    if (placed.mBDType <= 0)
                        continue;
                    // placed is a copy, so the template in m_currentCells keeps its own position.
                    placed.Layer = layer;
                    placed.Row = row;
                    placed.Column = column;
                    placed.placeInGrid(ncol, nrow);
                    m_cells << placed;
                }
    // Pruning waits until m_cells is complete, because the new list decides which keys are still
    // used. The entries follow once per template cell: one cell spread over 10 rows and 20 columns
    // makes 200 cells but a single entry.
    PruneCellConcentrations();
    for (const Cell& c : qAsConst(m_currentCells))
        periodData.cell_conc.insert(c.FHBCellID, c.conc);
    SaveData(modelGrid->currentStressPeriod, modelGrid->currentLayer, -1);
    RefreshDisplayCells(modelGrid->currentStressPeriod);
    showCurrentCell();
}

// ---- Highlights ----

double ZModflowFHBPackage::highlightQuantity(const ZModflowFHBCell& c) const
{
    // Flood fill parameter 1 shows the face; any other value shows the boundary type.
    return floodFillParameter() == 1 ? c.direction : c.mBDType;
}

// Gives one number per grid cell of the layer, row by row. Cells sharing a place are averaged, so
// faces 2 and 4 show as 3, and a place without cells shows 0. Without a discretization the list is
// empty.
QList<double> ZModflowFHBPackage::LayerHighlightValues(int layer) const
{
    if (!grid().discretization)
        return {};
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    QVector<double> sums(ncol * nrow, 0.0);
    QVector<int> counts(ncol * nrow, 0);
    for (const Cell& c : m_cells) {
        const int index = c.Row * ncol + c.Column;
        // The column needs its own test because a wrong column can still produce an index within
        // range. The index test then takes care of rows outside the grid.
        if (c.Layer != layer || c.Column < 0 || c.Column >= ncol || index < 0 || index >= sums.size())
            continue;
        sums[index] += highlightQuantity(c);
        ++counts[index];
    }
    return meansOf(sums, counts);
}

// The same averaging for a vertical section, laid out layer by layer. A row section runs along the
// columns and a column section along the rows.
QList<double> ZModflowFHBPackage::sectionHighlightValues(bool row, int index) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return {};
    const int width = row ? ncol : nrow;
    QVector<double> sums(nlay * width, 0.0);
    QVector<int> counts(nlay * width, 0);
    for (const Cell& c : m_cells) {
        const int along = row ? c.Column : c.Row;
        if ((row ? c.Row : c.Column) != index || c.Layer < 0 || c.Layer >= nlay || along < 0 || along >= width)
            continue;
        // In a row section of a grid with 10 columns, layer 2 and column 3 land at 23.
        sums[c.Layer * width + along] += highlightQuantity(c);
        ++counts[c.Layer * width + along];
    }
    return meansOf(sums, counts);
}

void ZModflowFHBPackage::ShowRowSection(int row, const SectionHighlight& highlight)
{
    // Without a callback the values are not computed at all.
    if (highlight)
        highlight(sectionHighlightValues(true, row));
}

void ZModflowFHBPackage::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    if (highlight)
        highlight(sectionHighlightValues(false, column));
}

// ---- Sections ----

void ZModflowFHBPackage::SaveRowSection(int period, int, int, bool)
{
    // A negative period saves nothing. Otherwise the entire cell list is stored, not just the
    // section, together with the period's data, so the section's index is not needed.
    if (period < 0)
        return;
    SaveCells(period, m_cells);
    SavePeriodData(period);
}

void ZModflowFHBPackage::SaveColumnSection(int period, int species, int column, bool allLayers)
{
    // Rows and columns need no separate saving, since the whole list is written in both cases.
    SaveRowSection(period, species, column, allLayers);
}

void ZModflowFHBPackage::GetRowSectionCellValue(int index3D)
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    // Copying from an empty place empties the buffer, and a paste from it then clears the target.
    rowSectionCells = cellsAt(layer, row, column);
}

void ZModflowFHBPackage::GetColumnSectionCellValue(int index3D)
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    columnSectionCells = cellsAt(layer, row, column);
}

// Replaces the cells at the target by those in the buffer. The buffer's own cells are changed, so
// after the paste they carry the new place and the new keys.
void ZModflowFHBPackage::pasteCells(QList<ZModflowFHBCell>& buffer, int layer, int row, int column)
{
    const ModelGrid* modelGrid = &grid();
    removeCellsAt(layer, row, column);
    for (Cell& pasted : buffer) {
        pasted.Layer = layer;
        pasted.Row = row;
        pasted.Column = column;
        pasted.placeInGrid(modelGrid->GetNumberOfColumns(), modelGrid->GetNumberOfRows());
        // A default cell supplies a fresh key, so later changes to the pasted cell's
        // concentrations do not reach the cell it was copied from.
        pasted.FHBCellID = Cell().FHBCellID;
        periodData.cell_conc.insert(pasted.FHBCellID, pasted.conc);
        m_cells << pasted;
    }
    RefreshDisplayCells(modelGrid->currentStressPeriod);
    setModifiedFlags();
}

bool ZModflowFHBPackage::SetRowSectionCellValue(int layer, int row, int column)
{
    pasteCells(rowSectionCells, layer, row, column);
    return true;
}

bool ZModflowFHBPackage::SetColumnSectionCellValue(int layer, int row, int column)
{
    pasteCells(columnSectionCells, layer, row, column);
    return true;
}

// ---- Slices, layers and periods ----

void ZModflowFHBPackage::copySlice(bool columns, int from, int to)
{
    // Lets one routine serve both directions: the slice number is the column or the row, and the
    // layer is not looked at, so a copy covers all layers.
    const auto sliceOf = [columns](const Cell& c) { return columns ? c.Column : c.Row; };
    QList<Cell> copies;
    for (const Cell& c : qAsConst(m_cells))
        if (sliceOf(c) == from)
            copies << c;
    // The copies were taken before this removal, so copying a slice onto itself still leaves its
    // cells in place.
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(), [&](const Cell& c) { return sliceOf(c) == to; }),
                  m_cells.end());
    for (Cell& copy : copies) {
        (columns ? copy.Column : copy.Row) = to;
        // The copies keep the key of their source cell and so share its entry of concentrations,
        // unlike pasted cells and layer copies.
        copy.placeInGrid(grid().GetNumberOfColumns(), grid().GetNumberOfRows());
        periodData.cell_conc.insert(copy.FHBCellID, copy.conc);
        m_cells << copy;
    }
    PruneCellConcentrations();
}

bool ZModflowFHBPackage::CopySectionData(bool columns, int period, int species, int from, int to)
{
    copySlice(columns, from, to);
    SaveRowSection(period, species, to, true);
    RefreshDisplayCells(period);
    return true;
}

bool ZModflowFHBPackage::CopyLayerData(int period, int, int fromLayer, int toLayer)
{
    setModifiedFlags();
    // The target layer's stored shapes are overwritten only if the source layer has some that can
    // be read; otherwise they stay.
    for (const QString& name : {key() + QStringLiteral("_polygonsXML"), key() + QStringLiteral("_polylinesXML")}) {
        QByteArray bytes;
        if (ModelDataStore::readByteArray(modelId(), kRowsTable, name, fromLayer, -1, -1, bytes))
            ModelDataStore::writeByteArray(modelId(), kRowsTable, name, toLayer, -1, -1, bytes);
    }
    bool found = false;
    // Starts from the list stored for the period, not from m_cells, so other layers are saved back
    // as they were stored.
    QList<Cell> cells = GetCells(period, found);
    cells.erase(std::remove_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.Layer == toLayer; }),
                cells.end());
    QList<Cell> copies;
    for (const Cell& c : qAsConst(cells)) {
        if (c.Layer != fromLayer)
            continue;
        Cell copy = c;
        copy.Layer = toLayer;
        copy.placeInGrid(grid().GetNumberOfColumns(), grid().GetNumberOfRows());
        // The copy gets its own key, which lets the two layers have different concentrations
        // afterwards.
        copy.FHBCellID = Cell().FHBCellID;
        periodData.cell_conc.insert(copy.FHBCellID, copy.conc);
        copies << copy;
    }
    SaveCells(period, cells + copies);
    // The stored list is now the newer one: the next load must read it, not keep the old one.
    setLoadedPeriod(-2);
    setDataLoaded(false);
    return true;
}

bool ZModflowFHBPackage::DeletePeriodData(int period)
{
    // The concentrations in memory belong to the loaded period, so deleting another period must
    // not clear them.
    if (period == loadedPeriod())
        periodData.cell_conc.clear();
    return ZModflowFlowPackage::DeletePeriodData(period);
}

// ---- Refinement ----

int ZModflowFHBPackage::refine(const QList<int>& counts, int ZModflowFHBCell::*place)
{
    // Splits cells along one direction, with place naming the index that changes: column, row or
    // layer. For counts {1, 3, 1} the new first indices are 0, 1 and 4, so a cell at 1 becomes
    // three cells at 1, 2 and 3.
    const QList<int> offsets = ZModflowListPackageBase::refinedFirstIndices(counts);
    const QList<Cell> old = m_cells;
    m_cells.clear();
    for (const Cell& c : old) {
        const int at = c.*place;
        // Cells beyond the grid keep their place; they are reported when the file is written.
        const int n = at >= 0 && at < counts.size() ? std::max(counts.at(at), 1) : 1;
        const int first = at >= 0 && at < counts.size() ? offsets.at(at) : at;
        Cell part = c;
        // A flow is a total for its cell and is shared out: 6 split over three parts gives 2 each.
        // Values of other types are copied unchanged. As n is at least 1, a count of 0 cannot
        // cause a division by zero.
        if (part.mBDType == Cell::SpecifiedFlow)
            part.var = scaledSeries(part.var, 1.0 / n);
        // The parts all keep the old cell's key for now; RefineGridPeriod notes it and then gives
        // each part its own.
        for (int k = 0; k < n; ++k) {
            part.*place = first + k;
            m_cells << part;
        }
    }
    return ZModflowListPackageBase::refinedTotal(counts);
}

// Returns the new number of columns. When it equals the present number nothing is split, as with
// counts {1, 1, 1} on three columns. Rows and layers follow the same rule.
int ZModflowFHBPackage::RefineColumns(const QList<int>& counts)
{
    const int total = ZModflowListPackageBase::refinedTotal(counts);
    return total == grid().GetNumberOfColumns() ? total : refine(counts, &Cell::Column);
}

int ZModflowFHBPackage::RefineRows(const QList<int>& counts)
{
    const int total = ZModflowListPackageBase::refinedTotal(counts);
    return total == grid().GetNumberOfRows() ? total : refine(counts, &Cell::Row);
}

int ZModflowFHBPackage::RefineLayers(const QList<int>& counts)
{
    const int total = ZModflowListPackageBase::refinedTotal(counts);
    return total == grid().GetNumberOfLayers() ? total : refine(counts, &Cell::Layer);
}

void ZModflowFHBPackage::refinePeriodConcentrations(int period)
{
    // Periods without stored data are skipped, so refinement does not create data for them.
    if (!HasPeriodData(period))
        return;
    bool found = false;
    const ZFHBPeriodData old = ReadPeriodData(period, found);
    if (!found)
        return;
    ZFHBPeriodData refined;
    refined.dataversion = old.dataversion;
    // refinedOldKeys runs parallel to m_cells: entry i is the key that cell i had before
    // refinement. Neither list may be reordered or changed in length between the call for period
    // -1 and this one.
    for (int i = 0; i < m_cells.size(); ++i)
        refined.cell_conc.insert(m_cells.at(i).FHBCellID, old.cell_conc.value(refinedOldKeys.value(i)));
    SavePeriodData(period, refined);
}

void ZModflowFHBPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                          const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    // The cells themselves are split once, under period -1. Calls for other periods only move
    // their stored concentrations to the new keys, so they must come later.
    if (period == -1) {
        LoadData(-1, -1, -1, false, true);
        const int ncol = RefineColumns(columnCounts);
        const int nrow = RefineRows(rowCounts);
        RefineLayers(layerCounts);
        refinedOldKeys.clear();
        for (Cell& c : m_cells) {
            // The old key is noted before it is replaced. A cell split in three puts the same old
            // key here three times, and each part then finds the same concentrations.
            refinedOldKeys << c.FHBCellID;
            c.FHBCellID = Cell().FHBCellID;
            // Placement waits until all three directions are refined, and uses the new column and
            // row counts.
            c.placeInGrid(ncol, nrow);
        }
        RefreshDisplayCells(-1);
        setModifiedFlags();
        SaveData(-1, -1, -1);
    } else {
        refinePeriodConcentrations(period);
    }
    // The progress object is optional.
    if (progress)
        progress->advance();
}

// ---- Shapefile ----

void ZModflowFHBPackage::ExportToShapefile(const QString& fileName)
{
    ExportCellsToShapefile(fileName);
}

bool ZModflowFHBPackage::ExportCellsToShapefile(const QString& fileName)
{
    const ModelGrid* modelGrid = &grid();
    ZModflowDiscretization* dis = modelGrid->discretization;
    if (!dis)
        return false;
    // While this package is being edited, its cells are already in memory and may hold unsaved
    // changes. Loading and unloading are therefore limited to the case where it is not.
    const bool loadedHere = packageSet().editingData != this;
    if (loadedHere)
        LoadData(-1, modelGrid->currentLayer, -1, false, true);
    QList<ListDataTools::ShapefileCell> features;
    for (int i = 0; i < m_cells.size(); ++i) {
        const Cell& c = m_cells.at(i);
        if (c.Layer != modelGrid->currentLayer)
            continue;
        const QString type = c.mBDType == Cell::SpecifiedHead   ? QStringLiteral("Specified Head")
                             : c.mBDType == Cell::SpecifiedFlow ? QStringLiteral("Specified Flow")
                                                                : QString();
        // The number is the cell's position in the whole list plus one, so it can have gaps: if
        // the second of three cells lies on another layer, the other two get 1 and 3. A type other
        // than head or flow is written as empty text.
        features.append({i + 1, c.Layer, c.Row, c.Column, {0.0}, {type}});
    }
    const bool written = ListDataTools::writeCellsShapefile(fileName, *dis, {{"BDType", false, 20}}, features);
    if (loadedHere)
        UnloadData();
    return written;
}

// ---- Shapes ----

QList<double>* ZModflowFHBPackage::editedShapeValues(const EditRequest& request)
{
    // The type and face of a vertex are its polyline's, for all its vertices.
    if (request.role == EditRequest::Polygon)
        return request.polygon ? &request.polygon->values : nullptr;
    // Null means there is no shape to edit. Callers must test for it before they use the polygon,
    // the polyline or the vertex.
    return shapeValuesOf(request) ? &request.polyline->properties : nullptr;
}

std::optional<ZModflowFHBPackage::EditRequest> ZModflowFHBPackage::shapeEditRequest(bool polygon)
{
    std::optional<EditRequest> request = polygon ? pickedPolygonRequest<EditRequest>() : pickedVertexRequest<EditRequest>();
    QList<double>* values = request ? editedShapeValues(*request) : nullptr;
    if (!values)
        return std::nullopt;
    *values = paddedTo(*values, polygon ? 4 : 2);
    // values points into the picked shape, so the padding and these defaults are stored in the
    // shape itself, not just in the request.
    if (values->at(0) == kNoValue)
        (*values)[0] = Cell::SpecifiedHead;
    if (values->at(1) == kNoValue)
        (*values)[1] = 0.0;
    ZVertex2D* vertex = polygon ? nullptr : &request->polyline->vertices[request->vertex];
    // All vertices of the polyline are padded, not only the picked one.
    if (vertex)
        padPolylineSeries(*request->polyline);
    request->values = *values;
    request->timeSeries = polygon ? request->polygon->var : vertex->var;
    request->conc = polygon ? request->polygon->conc : vertex->conc;
    request->includeConcentrations = includesConcInTransportModel();
    // The offered copies are taken after padding and defaults. applyShapeEdit compares against
    // them, so filling gaps alone does not mark a polyline as changed.
    request->offeredValues = request->values;
    request->offeredSeries = request->timeSeries;
    request->offeredConc = request->conc;
    return request;
}

void ZModflowFHBPackage::applyShapeEdit(const EditRequest& request)
{
    const bool polygon = request.role == EditRequest::Polygon;
    // Points into the shape itself, so assigning through it stores the edit. If it is null nothing
    // is written, but the change signal at the end is still sent.
    QList<double>* values = editedShapeValues(request);
    if (values) {
        // An accepted polygon always counts as a change: its two values never equal the padded four.
        if (polygon || request.values != request.offeredValues || request.timeSeries != request.offeredSeries
            || request.conc != request.offeredConc)
            setModifiedFlags();
        *values = request.values;
        ZVertex2D* vertex = polygon ? nullptr : &request.polyline->vertices[request.vertex];
        (polygon ? request.polygon->var : vertex->var) = request.timeSeries;
        (polygon ? request.polygon->conc : vertex->conc) = request.conc;
        setIncludeConcInTransportModel(request.includeConcentrations);
        WriteSettingsXML();
    }
    if (polygon)
        emit PolygonChanged();
    else
        emit PolylineChanged();
}

void ZModflowFHBPackage::padPolylineSeries(ZBaseline2D& polyline) const
{
    // Brings each series to one value per entry of BDTIM: with 5 entries, a series of 2 gains
    // three markers. Longer series are not cut.
    for (ZVertex2D& vertex : polyline.vertices)
        vertex.var = paddedTo(vertex.var, BDTIM.size());
}

// The menus' Replace entries are the base's slots, which are not virtual: the series are padded
// here, where they lead.
void ZModflowFHBPackage::ApplyPolylineData(bool replace)
{
    // Starting at -1 makes the check below fail if the lookup sets no vertex position.
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(display().pickedPolylineVertex(), local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size())
        return;
    // Padding has to happen before the base method runs, since that call applies the polyline's
    // data.
    if (replace)
        padPolylineSeries(*polyline);
    ZModflowFlowPackage::ApplyPolylineData(replace);
}

void ZModflowFHBPackage::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress)
{
    if (replace)
        for (ZBaseline2D& polyline : polylines)
            padPolylineSeries(polyline);
    ZModflowFlowPackage::ApplyAllPolylineData(replace, progress);
}

// Turns one intersection record into a boundary cell on the current layer. flowFactor is the
// cell's area for polygons and the length inside the cell for polylines. A missing type becomes 0
// and adds no cell.
void ZModflowFHBPackage::addShapeCell(const cell& record, const QList<double>& typeAndFace, double flowFactor,
                                      QList<Cell>& cells) const
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    // The record's index is split again by the column count: with 10 columns, 23 is column 3, row
    // 2.
    Cell made(modelGrid->currentLayer, record.index % ncol, record.index / ncol, 0);
    takeTypeAndFace(made, typeAndFace);
    if (made.mBDType <= 0)
        return;
    made.m_id = record.id;
    // Only flows are scaled: 0.5 per unit area over an area of 100 becomes 50. A head is a level
    // and does not depend on the size of the cell.
    made.var = made.mBDType == Cell::SpecifiedFlow ? scaledSeries(record.var, flowFactor) : record.var;
    made.conc = record.conc;
    made.placeInGrid(ncol, modelGrid->GetNumberOfRows());
    cells << made;
}

// A negative selector rebuilds the cells under the records. Selectors 0 to 3 change just the type,
// face, series or concentrations of cells that already exist, and add none.
void ZModflowFHBPackage::ApplyPolygonIntersections(int, const QList<cell>& records, int selector)
{
    const ModelGrid* modelGrid = &grid();
    if (!modelGrid->discretization)
        return;
    const int ncol = modelGrid->GetNumberOfColumns();
    const int layer = modelGrid->currentLayer;
    const auto area = [&](const cell& r) { return modelGrid->discretization->GetCellArea(r.index % ncol, r.index / ncol); };
    if (selector < 0) {
        QList<Cell> made;
        for (const cell& r : records)
            if (r.values.size() >= 2 && r.values.at(0) != kNoValue)
                addShapeCell(r, r.values, area(r), made);
        // The indices of all records are passed, including those that made no cell, so a place
        // whose record has no type loses its old cells.
        replaceCellsOfLayerAt(layer, recordIndices(records), made);
    } else if (selector <= 3) {
        // Removals are gathered here because erasing inside the loop would shift the positions
        // that the map still refers to.
        QSet<int> removed;
        const QHash<int, QList<int>> positions = positionsOfLayer(layer);
        for (const cell& r : records) {
            // Covers both a marker and a list that is too short, so the at() calls below stay in
            // range. Cells under such a record keep their type or face.
            if (selector <= 1 && r.values.value(selector, kNoValue) == kNoValue)
                continue;
            for (int position : positions.value(r.index)) {
                Cell& c = m_cells[position];
                if (selector == 0) {
                    c.mBDType = int(r.values.at(0));
                    if (c.mBDType == 0 || area(r) == 0.0)
                        removed << position;
                } else if (selector == 1) {
                    c.direction = int(r.values.at(1));
                } else if (selector == 2) {
                    // Whether the series is scaled depends on the type the cell has now, not on
                    // the type in the record.
                    c.var = c.mBDType == Cell::SpecifiedFlow ? scaledSeries(r.var, area(r)) : r.var;
                } else {
                    c.conc = r.conc;
                    // The cell and the keyed store both hold the concentrations and are updated
                    // together.
                    periodData.cell_conc.insert(c.FHBCellID, c.conc);
                }
            }
        }
        QList<Cell> kept;
        for (int i = 0; i < m_cells.size(); ++i)
            if (!removed.contains(i))
                kept << m_cells.at(i);
        m_cells = kept;
        PruneCellConcentrations();
    }
    finishShapeApply();
}

double ZModflowFHBPackage::polylineLength(const cell& record) const
{
    // The length sits right after the shape's own values in the record. A missing one is returned
    // as the marker, before any conversion, so that callers can still recognise it. Only
    // geographic projects need the conversion to the model's length unit.
    const double metres = record.values.value(shapeValueCount(), kNoValue);
    if (metres == kNoValue || !inGeographicProject())
        return metres;
    return metres * lengthUnitFactor(1, modelServices().units().length);
}

void ZModflowFHBPackage::ApplyPolylineIntersections(bool, const QList<cell>& records, int selector)
{
    const int layer = grid().currentLayer;
    if (selector < 0) {
        QList<Cell> made;
        for (const cell& r : records) {
            const double length = polylineLength(r);
            // Type and face belong to the polyline as a whole and are taken from it, found by the
            // record's id. The series and concentrations come from the record.
            const ZBaseline2D* polyline = GetPolyline(r.id);
            if (length != kNoValue && polyline)
                addShapeCell(r, polyline->properties, length, made);
        }
        // As with polygons, places whose record made no cell are cleared too.
        replaceCellsOfLayerAt(layer, recordIndices(records), made);
    } else if (selector == 2 || selector == 3) {
        // Only the series and the concentrations can be applied singly here. Selectors 0 and 1
        // change no cell, though the saving and redrawing below still take place.
        const QHash<int, QList<int>> positions = positionsOfLayer(layer);
        for (const cell& r : records)
            for (int position : positions.value(r.index)) {
                Cell& c = m_cells[position];
                if (selector == 2) {
                    c.var = c.mBDType == Cell::SpecifiedFlow ? scaledSeries(r.var, polylineLength(r)) : r.var;
                } else {
                    c.conc = r.conc;
                    periodData.cell_conc.insert(c.FHBCellID, c.conc);
                }
            }
    }
    finishShapeApply();
}

// Common end of polygon and polyline application. The full cell list, with all its layers, is
// saved for the current stress period before the display is refreshed.
void ZModflowFHBPackage::finishShapeApply()
{
    setModifiedFlags();
    SaveCells(grid().currentStressPeriod, m_cells);
    RefreshDisplayCells(grid().currentStressPeriod);
    showCurrentCell();
}
