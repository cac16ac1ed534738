// The reservoir cells of the current column and row, their values, the equal-value highlight,
// moving cells to layers, resetting the grid, grid refinement, the data tools' modify and copy
// operations, sources for the transport model, PEST parameters, the property-table rows and the
// polygon input.
#include "core/packages/res/ZModflowRESPackage.h"

#include "core/packages/base/RecordFieldTable.h"

#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ImportTargetArea.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/EqualValueDisplay.h"
#include "core/model/PestParameterNames.h"
#include "core/shapes/ZPolygon2D.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kReservoirSourceTable = QStringLiteral("ModelData");
// This code makes new cells in ApplySourceData; other codes are handed to
// ShapeValueApplication::combine.
constexpr int kCreateCellsOperation = 9;
// One past the six record values 0 to 5: ApplyPolygonIntersections takes this index to mean the
// record's concentrations, which are not in its value list.
constexpr int kConcentrationValue = 6;

// A value as a whole number, truncated toward zero (not-a-number as 0, the ends of int beyond).
int wholeNumber(double value)
{
    // Converting not-a-number or an out-of-range double to int is undefined in C++, hence this
    // test and the clamp. 2.9 gives 2, -2.9 gives -2, and 1e12 gives 2147483647.
    if (std::isnan(value))
        return 0;
    const double limit = double(std::numeric_limits<int>::max());
    return int(std::clamp(std::trunc(value), -limit, limit));
}

// An index outside the fields counts as whole because variableOf and setVariable both turn it into
// the reservoir number, which is whole.
bool isWholeVariable(int variable)
{
    return variable == ZModflowRESPackage::ReservoirNumber || variable == ZModflowRESPackage::ConnectionLayer ||
           variable == ZModflowRESPackage::ParameterNumber || variable < 0 ||
           variable >= ZModflowRESPackage::kVariableCount;
}

}  // namespace

// ---- Cells and their values ----

ZModflowRESCell ZModflowRESPackage::newCell(int layer, int row, int column) const
{
    // The numbers of 1 let a new cell pass the IRES > 0 test of applyCellEdit and give a valid
    // one-based connection layer. Arguments go layer, row, column, whereas cellsAt and
    // removeCellsAt take the column first.
    ZModflowRESCell created;
    created.Layer = layer;
    created.Row = row;
    created.Column = column;
    created.IRES = 1;
    created.IRESL = 1;
    // Indices need the grid size. With 20 columns and 10 rows, layer 1, row 2, column 5 gives 45
    // in the layer and 45 + 1 * 20 * 10 = 245 in the model.
    if (grid().discretization) {
        const int ncol = grid().GetNumberOfColumns();
        created.cellindex2D = row * ncol + column;
        created.cellindex3D = created.cellindex2D + layer * ncol * grid().GetNumberOfRows();
    }
    return created;
}

// Gives copies, from all layers and in list order; changing them does not change the package until
// they are put back.
QList<ZModflowRESCell> ZModflowRESPackage::cellsAt(int column, int row) const
{
    QList<ZModflowRESCell> found;
    for (const ZModflowRESCell& c : m_cells)
        if (c.Column == column && c.Row == row)
            found.append(c);
    return found;
}

// Clears the position in all layers, not just the current one, which matches what cellsAt collects
// for editing.
void ZModflowRESPackage::removeCellsAt(int column, int row)
{
    m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(),
                                 [&](const ZModflowRESCell& c) { return c.Column == column && c.Row == row; }),
                  m_cells.end());
}

// A variable outside the fields is the reservoir number.
double ZModflowRESPackage::variableOf(const ZModflowRESCell& c, int variable) const
{
    return ZModflowRESCell::fields().value(c, variable >= 0 && variable < kVariableCount ? variable : ReservoirNumber);
}

void ZModflowRESPackage::setVariable(ZModflowRESCell& c, int variable, double value) const
{
    const RecordFieldTable<ZModflowRESCell>& table = ZModflowRESCell::fields();
    const int index = variable >= 0 && variable < kVariableCount ? variable : ReservoirNumber;
    // Fields the table marks as whole are truncated before they are stored, so 3.7 becomes 3.
    table.setValue(c, index, table.wholeNumber(index) ? wholeNumber(value) : value);
}

// The result of this call is m_currentCells, the working copy that SetCurrentCellValue places; the
// returned 0.0 carries no cell value.
double ZModflowRESPackage::GetCurrentCellValue()
{
    m_currentCells = cellsAt(grid().currentColumn, grid().currentRow);
    return 0.0;
}

bool ZModflowRESPackage::SetCurrentCellValue()
{
    // Old cells go first, otherwise placing would add to them. With an empty m_currentCells the
    // position simply ends up without cells.
    removeCellsAt(grid().currentColumn, grid().currentRow);
    // The loop variable is a copy, so m_currentCells keeps its own positions and can be placed
    // again at another current cell.
    for (ZModflowRESCell placed : qAsConst(m_currentCells)) {
        placed.Column = grid().currentColumn;
        placed.Row = grid().currentRow;
        placed.Layer = grid().currentLayer;
        m_cells.append(placed);
    }
    updateCellIndices();
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

double ZModflowRESPackage::cellValue(int index3D, int variable) const
{
    if (variable < 0 || variable >= kVariableCount)
        return 0.0;
    // The first cell with this index wins when several share it. The search relies on cellindex3D
    // being current, and a result of 0.0 can also mean that no cell was found.
    for (const ZModflowRESCell& c : m_cells)
        if (c.cellindex3D == index3D)
            return variableOf(c, variable);
    return 0.0;
}

// Builds one value per column and row: the mean of the flood-fill variable over all cells there,
// whatever their layer. Two cells with 2 and 4 show as 3, and a position without cells shows as 0.
QList<double> ZModflowRESPackage::highlightValues() const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return {};
    QVector<double> sums(ncol * nrow, 0.0);
    QVector<int> counts(ncol * nrow, 0);
    for (const ZModflowRESCell& c : m_cells) {
        // A cell outside the grid would otherwise index past the sums or land in another row's
        // entry.
        if (c.Column < 0 || c.Column >= ncol || c.Row < 0 || c.Row >= nrow)
            continue;
        const int i = c.Row * ncol + c.Column;
        sums[i] += variableOf(c, floodFillParameter());
        ++counts[i];
    }
    QList<double> values;
    values.reserve(ncol * nrow);
    for (int i = 0; i < ncol * nrow; ++i)
        values.append(counts.at(i) > 0 ? sums.at(i) / counts.at(i) : 0.0);
    return values;
}

void ZModflowRESPackage::ShowEqualValueCells()
{
    modelServices().showEqualValueCells(highlightValues());
}

// Expects the cell indices to be up to date. For the top layer the notice carries the index within
// a layer, which equals the model index in layer 0.
void ZModflowRESPackage::afterCellChange(bool showTopLayer)
{
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item())
        item()->updateObject(false);
    emit modelNotices().cellDataChanged(showTopLayer ? grid().GetCurrentCellIndex2D()
                                                     : grid().GetCurrentCellIndex3D());
}

// ---- Layers ----

void ZModflowRESPackage::AutoLayer(bool)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return;
    const int nlay = dis->NLAY;
    for (ZModflowRESCell& c : m_cells) {
        // The bottoms and the inactive test are looked up by position, so a cell outside the grid
        // keeps its layer.
        if (c.Column < 0 || c.Column >= dis->NCOL || c.Row < 0 || c.Row >= dis->NROW)
            continue;
        auto active = [&](int layer) { return !grid().IsInactiveCell(dis->GetCellIndex3D(c.Column, c.Row, layer)); };
        int chosen = -1;
        // Searches from the top for the first active layer whose bottom is at or below BRES. With
        // bottoms 80, 60 and 40 and BRES 65, layer 0 fails and layer 1 is chosen; BRES 30 passes
        // none and falls to the next loop, which gives layer 2.
        for (int layer = 0; layer < nlay && chosen < 0; ++layer)
            if (active(layer) && dis->GetCellBottom(c.Column, c.Row, layer) <= c.BRES)
                chosen = layer;
        // Below every active bottom: the lowest active layer.
        for (int layer = nlay - 1; layer >= 0 && chosen < 0; --layer)
            if (active(layer) && dis->GetCellBottom(c.Column, c.Row, layer) > c.BRES)
                chosen = layer;
        // Where the whole column is inactive, the cell stays in its layer.
        if (chosen >= 0)
            c.Layer = chosen;
    }
    // The model index depends on the layer just changed, so it is renewed before the display, the
    // notice and the save.
    updateCellIndices();
    afterCellChange(false);
    SaveCellsToDatabase(-1, m_cells);
}

// ---- The cell editor ----

std::optional<ZModflowRESPackage::CellEditRequest> ZModflowRESPackage::cellEditRequest(CellEditPlace place, int,
                                                                                        int, int)
{
    if ((place != CellEditPlace::CurrentCell && place != CellEditPlace::Reset))
        return std::nullopt;
    CellEditRequest request;
    request.reset = place == CellEditPlace::Reset;
    request.cells = cellsAt(grid().currentColumn, grid().currentRow);
    // An empty position starts with one new cell in layer 0, so the editor has something to show.
    // Nothing is added to m_cells until applyCellEdit.
    if (request.cells.isEmpty())
        request.cells.append(newCell(0, grid().currentRow, grid().currentColumn));
    request.includeConcentrations = includesConcInTransportModel();
    return request;
}

// Takes back the request made by cellEditRequest. A plain edit replaces the cells of the current
// position; a reset replaces the cells of the entire grid.
void ZModflowRESPackage::applyCellEdit(const CellEditRequest& request)
{
    setModifiedFlags();
    setIncludeConcInTransportModel(request.includeConcentrations);
    m_currentCells.clear();
    // A reservoir number of zero or less is how an edited cell is deleted: it is not carried over,
    // and the old one is removed below.
    for (const ZModflowRESCell& c : request.cells)
        if (c.IRES > 0)
            m_currentCells.append(c);
    if (!request.reset) {
        removeCellsAt(grid().currentColumn, grid().currentRow);
        m_cells += m_currentCells;
        updateCellIndices();
        afterCellChange(false);
        return;
    }
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    // Earlier cells are dropped and the edited ones are repeated at each position: 3 cells on a
    // grid of 10 rows and 20 columns make 600. Each copy keeps the layer of the edited cell.
    m_cells.clear();
    m_cells.reserve(ncol * nrow * m_currentCells.size());
    for (int row = 0; row < nrow; ++row)
        for (int column = 0; column < ncol; ++column)
            for (ZModflowRESCell copy : qAsConst(m_currentCells)) {
                copy.Column = column;
                copy.Row = row;
                m_cells.append(copy);
            }
    // The copies still carry the indices of the cell they were made from, so these are renewed
    // before saving.
    updateCellIndices();
    SaveData(-1, -1, -1);
    afterCellChange(false);
}

// ---- Grid refinement ----

namespace {

// Each cell becomes counts[position] copies at the refined positions; positions outside the
// counts keep the cell as it is.
QList<ZModflowRESCell> refinedCells(const QList<ZModflowRESCell>& cells, const QList<int>& counts,
                                    int ZModflowRESCell::*position)
{
    // The first refined position of each old one, as a running sum: counts 1, 3, 1 give 0, 1, 4. A
    // cell at position 1 then becomes three cells at 1, 2 and 3, and a cell at 2 moves to 4.
    QList<int> first;
    int sum = 0;
    for (int count : counts) {
        first.append(sum);
        sum += count;
    }
    QList<ZModflowRESCell> refined;
    for (const ZModflowRESCell& c : cells) {
        const int at = c.*position;
        if (at < 0 || at >= counts.size()) {
            refined.append(c);
            continue;
        }
        // A count of 0 makes no copy, so the cells of that position disappear.
        for (int k = 0; k < counts.at(at); ++k) {
            ZModflowRESCell copy = c;
            copy.*position = first.at(at) + k;
            refined.append(copy);
        }
    }
    return refined;
}

int countSum(const QList<int>& counts)
{
    int sum = 0;
    for (int count : counts)
        sum += count;
    return sum;
}

}  // namespace

int ZModflowRESPackage::RefineColumns(const QList<int>& counts)
{
    const int sum = countSum(counts);
    // An unchanged total is taken as no refinement and leaves the cells alone.
    if (sum == grid().GetNumberOfColumns())
        return sum;
    // The member pointer lets one routine serve both directions; a pointer to a member of the base
    // ModflowCell converts to one of ZModflowRESCell.
    m_cells = refinedCells(m_cells, counts, &ModflowCell::Column);
    return sum;
}

int ZModflowRESPackage::RefineRows(const QList<int>& counts)
{
    const int sum = countSum(counts);
    if (sum == grid().GetNumberOfRows())
        return sum;
    m_cells = refinedCells(m_cells, counts, &ModflowCell::Row);
    updateCellIndices();
    return sum;
}

// Cells are not split by layer; the answer is the present number of layers, or 0 without a
// discretization.
int ZModflowRESPackage::RefineLayers(const QList<int>&)
{
    return grid().discretization ? grid().discretization->NLAY : 0;
}

// ---- Data tools: modify and copy ----

void ZModflowRESPackage::ModifyData(const QString&, int variable, int code, const QString& area, double value,
                                    double minimum, double maximum, int layer, int period, int, bool allLayers, bool)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return;
    // The area test and the marks below both go by cellindex2D.
    updateCellIndices();
    const ImportTargetArea target(area, polygons, dis);
    const int ncol = dis->NCOL, nrow = dis->NROW;
    constexpr double kLargest = std::numeric_limits<double>::max();
    QList<double> marks;
    for (int i = 0; i < ncol * nrow; ++i)
        marks.append(0.0);
    bool changed = false;
    for (ZModflowRESCell& c : m_cells) {
        const double present = variableOf(c, variable);
        // Both limits belong to the range: with 2 and 5, cells holding exactly 2 or 5 are changed
        // too. The layer is compared only when not all layers are asked for.
        if ((!allLayers && c.Layer != layer) || present < minimum || present > maximum ||
            !target.containsCell(c.cellindex2D))
            continue;
        if (isWholeVariable(variable)) {
            int whole = wholeNumber(present);
            // The bounds passed to ApplyOperation depend on the variable: a connection layer lies
            // between 1 and NLAY, a parameter number starts at 0, and other whole variables may
            // take nearly the full int range.
            int lower = -std::numeric_limits<int>::max(), upper = std::numeric_limits<int>::max();
            if (variable == ConnectionLayer) {
                lower = 1;
                upper = dis->NLAY;
            } else if (variable == ParameterNumber) {
                lower = 0;
                upper = ZModflowUtility::parameterNumberLimit;
            }
            ApplyOperation(code, whole, value, lower, upper);
            setVariable(c, variable, whole);
        } else {
            double real = present;
            // Only the elevation may be zero or negative; for the other real variables the lower
            // bound of 1e-20 keeps them above zero.
            ApplyOperation(code, real, value, variable == Elevation ? -kLargest : 1e-20, kLargest);
            setVariable(c, variable, real);
        }
        // Marks are per column and row, so changes in different layers of one position share a
        // mark.
        if (c.cellindex2D >= 0 && c.cellindex2D < marks.size())
            marks[c.cellindex2D] = 1.0;
        changed = true;
    }
    QList<int> modifiedMarks;
    for (double mark : qAsConst(marks))
        modifiedMarks.append(int(mark));
    setLastModifiedMarks(modifiedMarks);
    if (changed)
        setModified(true);
    // Cells of a period that is not on display are changed without redrawing or sending a notice.
    if (!isModified() || period != grid().currentStressPeriod)
        return;
    setModifiedFlags();
    RefreshDisplayCells(period);
    if (item())
        item()->updateObject(false);
    modelServices().showCellsWithValue(marks, 1.0);
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

bool ZModflowRESPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                         int sourceSpecies, int code, int allLayers, int variable,
                                         const QString& area, int)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return false;
    const int ncol = dis->NCOL, nrow = dis->NROW;
    updateCellIndices();
    // A failed read can come after earlier layers were already changed; this copy lets sourceOf
    // put back the whole list, so the operation takes effect entirely or not at all.
    const QList<ZModflowRESCell> before = m_cells;
    QMap<int, QList<double>> sources;  // by source layer
    auto sourceOf = [&](int targetLayer, QList<double>& values) {
        // A source layer of -1 together with all layers pairs each target layer with the same
        // source layer. Otherwise the one given layer serves them all, and the map spares reading
        // it again.
        const int layer = allLayers && sourceLayer == -1 ? targetLayer : sourceLayer;
        if (!sources.contains(layer)) {
            QList<double> read;
            // The values are indexed by grid position, so a list that does not have one entry per
            // column and row counts as a failed read.
            if (!ModelDataStore::readDoubleList(modelId(), kReservoirSourceTable, sourceKey, layer, sourcePeriod,
                                                 sourceSpecies, read) ||
                read.size() != ncol * nrow) {
                UserInteraction::warning(tr("Failed to read the source data of layer %1 from the database").arg(layer));
                m_cells = before;
                return false;
            }
            sources.insert(layer, read);
        }
        values = sources.value(layer);
        return true;
    };
    QList<int> targetLayers;
    if (allLayers)
        for (int layer = 0; layer < dis->NLAY; ++layer)
            targetLayers.append(layer);
    else
        targetLayers.append(grid().currentLayer);

    // New cells are appended to those already there, one for each usable source value, with the
    // remaining fields as newCell sets them.
    if (code == kCreateCellsOperation) {
        for (int layer : qAsConst(targetLayers)) {
            QList<double> values;
            if (!sourceOf(layer, values))
                return false;
            for (int row = 0; row < nrow; ++row)
                for (int column = 0; column < ncol; ++column) {
                    const double v = values.at(row * ncol + column);
                    // The no-value marker is no value to make a cell of.
                    if (v == 0.0 || v == kNoValue)
                        continue;
                    ZModflowRESCell created = newCell(layer, row, column);
                    setVariable(created, variable, v);
                    m_cells.append(created);
                }
        }
        setModifiedFlags();
        SaveCellsToDatabase(-1, m_cells);
        afterCellChange(false);
        return true;
    }

    const ImportTargetArea target(area, polygons, dis);
    for (int layer : qAsConst(targetLayers)) {
        QList<double> values;
        if (!sourceOf(layer, values))
            return false;
        // Only existing cells take values here; a position without a reservoir cell gains none.
        // Cells without a valid index, with the no-value marker or outside the area are passed
        // over.
        for (ZModflowRESCell& c : m_cells) {
            if (c.Layer != layer || c.cellindex2D < 0 || c.cellindex2D >= values.size())
                continue;
            const double v = values.at(c.cellindex2D);
            if (v == kNoValue || !target.containsCell(c.cellindex2D))
                continue;
            setVariable(c, variable, ShapeValueApplication::combine(code, variableOf(c, variable), v));
        }
    }
    SaveCellsToDatabase(-1, m_cells);
    setModifiedFlags();
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
    return true;
}

// ---- Transport sources and PEST ----

int ZModflowRESPackage::GetSinkSourceCount()
{
    // The count comes from the stored header alone, without loading the cells; found is needed for
    // the call, but its outcome is not passed on.
    bool found = false;
    return ReadCellsHeader(-1, found);
}

// Reads the stored cells, not m_cells, so edits count only once they are stored. The list is empty
// when the package is inactive or its concentrations are left out of the transport model.
QList<ss> ZModflowRESPackage::GetSinkSourceCells(ZModflowPackage*, int)
{
    QList<ss> sources;
    if (!includesConcInTransportModel() || !Active)
        return sources;
    for (const ZModflowRESCell& c : readStoredData().cells) {
        ss source = sinkSourceAt(c.Layer, c.Row, c.Column);
        source.conc = c.conc;
        sources.append(source);
    }
    return sources;
}

// Makes one entry per parameter number, with the mean HCRES of its cells as the value: two cells
// of number 3 with 1 and 3 give "RES_3@2". The map is sorted by key, so the entries come in
// ascending number.
QStringList ZModflowRESPackage::SearchPestParameters(bool filter)
{
    QMap<int, QPair<int, double>> found;  // number -> (count, sum of HCRES)
    for (const ZModflowRESCell& c : readStoredData().cells) {
        if (c.parameterNumber <= 0 || c.parameterNumber >= ZModflowUtility::parameterNumberLimit)
            continue;
        // A number met for the first time starts from a count and a sum of zero.
        QPair<int, double>& entry = found[c.parameterNumber];
        ++entry.first;
        entry.second += c.HCRES;
    }
    QStringList parameters;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        // The iterator's arrow reaches the stored pair, so first is the count here and not the
        // parameter number.
        const double mean = it->first > 0 ? it->second / it->first : 0.0;
        parameters << QStringLiteral("RES_%1@%2").arg(it.key()).arg(QString::number(mean, 'G', 15));
    }
    return filter ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), parameters) : parameters;
}

// ---- Property table ----

QList<CellPropertyRow> ZModflowRESPackage::CellInfoRows(int index3D)
{
    int column = 0, row = 0, layer = 0;
    // No rows at all mean that there is no cell to inspect; a valid cell without reservoirs still
    // gets its header and a "none" row.
    if (!inspectedCell(index3D, column, row, layer))
        return {};
    const int precision = displayPrecision();
    QList<CellPropertyRow> rows;
    rows << CellPropertyRow::unnamedHeader(-1, row, column);
    const QList<ZModflowRESCell> here = cellsAt(column, row);
    if (here.isEmpty()) {
        rows << CellPropertyRow::unnamedNone();
        return rows;
    }
    for (const ZModflowRESCell& c : here) {
        // Used for any NRESOP other than 1 and 2. IRESL matters to the text only under option 2.
        QString connection = QStringLiteral("Top Layer");
        if (NRESOP == 1)
            connection = QStringLiteral("Highest active cell");
        else if (NRESOP == 2)
            connection = QStringLiteral("Layer %1").arg(c.IRESL);
        QList<CellPropertyRow> cellRows = ZModflowRESCell::fields().propertyRows(c, precision);
        // The connection is not a field of the table, so it is slipped in after the first five
        // rows; propertyRows has to give at least that many.
        cellRows.insert(5, CellPropertyRow::fieldRow("connection", connection));
        rows << cellRows;
    }
    return rows;
}

// ---- Polygons ----

void ZModflowRESPackage::ApplyPolygonIntersections(int, const QList<cell>& records, int valueIndex)
{
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis || dis->NCOL <= 0)
        return;
    const int ncol = dis->NCOL;
    // Index -1 rebuilds whole cells from the records; 0 to 6 change a single value of cells that
    // exist.
    if (valueIndex == -1) {
        QSet<int> covered;
        for (const cell& record : records)
            covered.insert(record.index);
        // All covered positions are emptied first, in all layers, including those whose record
        // then makes no cell. Applying the same polygons twice therefore does not double the
        // cells.
        m_cells.erase(std::remove_if(m_cells.begin(), m_cells.end(),
                                     [&](const ZModflowRESCell& c) { return covered.contains(c.Row * ncol + c.Column); }),
                      m_cells.end());
        for (const cell& record : records) {
            const QList<double>& v = record.values;
            if (v.size() < kValuesPerCell || v.at(0) == kNoValue)
                continue;
            ZModflowRESCell created;
            // Reverses the index within a layer: with 20 columns, 45 gives column 5 and row 2.
            created.Column = record.index % ncol;
            created.Row = record.index / ncol;
            created.m_id = record.id;
            created.conc = record.conc;
            created.IRES = wholeNumber(v.at(0));
            created.BRES = v.at(1);
            created.HCRES = v.at(2);
            created.RBTHCK = v.at(3);
            created.IRESL = wholeNumber(v.at(4));
            created.parameterNumber = wholeNumber(v.at(5));
            const ZPolygon2D* polygon = GetPolygon(record.id);
            // The polygon's automatic layer counts only under option 2, where IRESL is used. The
            // added 1 turns a layer counted from zero into the one-based IRESL, so layer 1 is
            // stored as 2.
            if (polygon && polygon->AutoLayerNumber && NRESOP == 2)
                created.IRESL = 1 + dis->GetLayerAtElevation(created.Column, created.Row, created.BRES);
            // A reservoir number of zero or less leaves the covered position empty.
            if (created.IRES > 0)
                m_cells.append(created);
        }
    } else if (valueIndex >= 0 && valueIndex <= kConcentrationValue) {
        const int layer = grid().currentLayer;
        QSet<int> removed;
        for (const cell& record : records) {
            // Concentrations have no entry in the value list, so the tests for a short list and
            // the no-value marker are left out for them.
            if (valueIndex != kConcentrationValue &&
                (record.values.size() <= valueIndex || record.values.at(valueIndex) == kNoValue))
                continue;
            for (int k = 0; k < m_cells.size(); ++k) {
                ZModflowRESCell& c = m_cells[k];
                if (c.Layer != layer || c.Row * ncol + c.Column != record.index)
                    continue;
                if (valueIndex == kConcentrationValue) {
                    c.conc = record.conc;
                    continue;
                }
                setVariable(c, valueIndex, record.values.at(valueIndex));
                // Only noted here, since removing at once would shift the positions that the loop
                // and the set rely on.
                if (valueIndex == ReservoirNumber && c.IRES <= 0)
                    removed.insert(k);
            }
        }
        // Going backwards keeps the smaller positions valid: after removing 5, position 2 is still
        // the same cell.
        for (int k = m_cells.size() - 1; k >= 0; --k)
            if (removed.contains(k))
                m_cells.removeAt(k);
    }
    updateCellIndices();
    setModifiedFlags();
    SaveCellsToDatabase(grid().currentStressPeriod, m_cells);
    afterCellChange(true);
}

// Offers the polygon under the picked vertex for editing; anything else gives no request. The
// request holds a plain pointer to the polygon, which must still exist when applyShapeEdit is
// called.
std::optional<ZModflowRESPackage::PolygonEditRequest> ZModflowRESPackage::shapeEditRequest(bool polygon)
{
    int local = -1;
    ZPolygon2D* picked = polygon ? GetPolygonByVertex(pickedVertex(), local, true) : nullptr;
    if (!picked || local < 0 || local >= picked->points.size())
        return std::nullopt;
    // Fills up the polygon itself, not a copy, so that the reads below and the size test in
    // applyShapeEdit hold.
    while (picked->values.size() < kValuesPerCell)
        picked->values.append(kNoValue);
    PolygonEditRequest request;
    // Neither a missing value nor not-a-number is shown as such.
    for (int i = 0; i < kVariableCount; ++i) {
        const double value = picked->values.at(i);
        request.values << (std::isnan(value) || value == kNoValue ? 0.0 : value);
    }
    // Two entries follow the six variables: 6 is the automatic layer flag and 7 the package's
    // layer option. applyShapeEdit reads them by these positions.
    request.values << (picked->AutoLayerNumber ? 1.0 : 0.0) << double(NRESOP);
    // Kept as shown, so that applyShapeEdit can tell an edit from a plain confirmation.
    // Not-a-number is already replaced by then; it never equals itself and would always look like
    // a change.
    request.offered = request.values;
    request.concentrations = picked->conc;
    request.polygon = picked;
    request.includeConcentrations = includesConcInTransportModel();
    return request;
}

void ZModflowRESPackage::applyShapeEdit(const PolygonEditRequest& request)
{
    ZPolygon2D* polygon = request.polygon;
    // Entries up to 7 are read below and kVariableCount values are written, so shorter lists
    // change nothing.
    if (polygon && request.values.size() >= 8 && polygon->values.size() >= kVariableCount) {
        const QList<double>& v = request.values;
        // Compared before anything is written, because the concentrations are checked against
        // those the polygon still holds.
        if (v.mid(0, 8) != request.offered || request.concentrations != polygon->conc)
            setModifiedFlags();
        for (int i = 0; i < kVariableCount; ++i)
            polygon->values[i] = v.at(i);
        polygon->AutoLayerNumber = v.at(6) != 0.0;
        // This option belongs to the package, so editing one polygon changes the layer connection
        // for all reservoir cells.
        NRESOP = wholeNumber(v.at(7));
        polygon->conc = request.concentrations;
        setIncludeConcInTransportModel(request.includeConcentrations);
    }
    // Sent whether or not a value differed, so listeners cannot take it as proof of a change.
    emit PolygonChanged();
}
