// The lake cells edited at the grid cursor's cell, at a row or column section cell, copied from
// row to row (column to column) and reset over the loaded layer.
#include "core/packages/lak/ZModflowLAKPackage.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelDataStore.h"
#include "core/model/EqualValueDisplay.h"
#include "core/model/ModelNotices.h"

#include <QVector>

namespace {

const QString kLakeArrayTable = QStringLiteral("ModelData");
// The position in this table is the variable number used throughout: 0 lake number, 1 leakance, 2
// parameter number. The `copies` of a Section and the `loaded` pointer arrays below are indexed in
// step with it, so a change of order here has to be made there too.
const int kLakeArrayTypes[3] = {XEnum::MDT_LAK_LKARR, XEnum::MDT_LAK_BDLKNC, XEnum::MDT_LAK_PN};

// The comparison is exact, without a tolerance, and a list shorter than three values equals
// nothing, not even itself.
bool sameLakeCellValues(const QList<double>& a, const QList<double>& b)
{
    return a.size() >= 3 && b.size() >= 3 && a.at(0) == b.at(0) && a.at(1) == b.at(1) && a.at(2) == b.at(2);
}

// An index outside the array is dropped silently, so an array that was not loaded (empty) stays
// empty instead of being grown.
void setLakeValueIfInside(QList<double>& values, int index, double value)
{
    if (index >= 0 && index < values.size())
        values[index] = value;
}

}  // namespace

// The three copies of one section and what tells the row form from the column form.
struct ZModflowLAKPackage::Section {
    bool alongRow;
    QList<double>* copies[3];
    // Holds three values for one cell, in the order of `copies`: copySectionCell and
    // applySectionEdit fill it and pasteSectionCell reads it.
    QList<double>* values;  // what painting in the section writes
    int* loadedLine;
    int* loadedPeriod;
    int across;  // cells of the section per layer: NCOL along a row, NROW along a column

    // The copies run layer by layer. With 10 columns, layer 2 and column 3 of a row section give 2
    // * 10 + 3 = 23; with 5 rows, layer 2 and row 3 of a column section give 2 * 5 + 3 = 13.
    int copyIndex(int layer, int row, int column) const { return layer * across + (alongRow ? column : row); }
};

// The result points into the package's own members, so even a const Section changes the package
// through its pointers. The cell count is taken from the grid at the time of the call, which is
// why each method builds a Section anew instead of keeping one.
ZModflowLAKPackage::Section ZModflowLAKPackage::section(bool alongRow)
{
    if (alongRow)
        return {true, {&m_RowLKARR, &m_RowBDLKNC, &m_RowPN}, &m_RowSectionValues, &m_sectionRow, &m_SectionRowPeriod,
                grid().GetNumberOfColumns()};
    return {false, {&m_ColumnLKARR, &m_ColumnBDLKNC, &m_ColumnPN}, &m_ColumnSectionValues, &m_sectionColumn,
            &m_SectionColumnPeriod, grid().GetNumberOfRows()};
}

void ZModflowLAKPackage::showCurrentCell()
{
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

QList<double> ZModflowLAKPackage::loadedCellValues(int index2D) const
{
    // All three arrays are tested because at() needs a valid index in each of them. The zeros
    // returned otherwise look the same as a cell without a lake, so callers that must tell the two
    // apart test the index themselves.
    if (index2D < 0 || index2D >= m_LKARR.size() || index2D >= m_BDLKNC.size() || index2D >= m_PN.size())
        return {0.0, 0.0, 0.0};
    return {m_LKARR.at(index2D), m_BDLKNC.at(index2D), m_PN.at(index2D)};
}

// ---- The map's current cell ----

double ZModflowLAKPackage::GetCurrentCellValue()
{
    // Clearing first means that a cell outside the arrays leaves the list empty.
    // SetCurrentCellValue then refuses to paint, and value(0) below returns 0.0.
    m_CurrentValues.clear();
    const int index = grid().GetCurrentCellIndex2D();
    if (index >= 0 && index < m_LKARR.size() && index < m_BDLKNC.size() && index < m_PN.size())
        m_CurrentValues = loadedCellValues(index);
    return m_CurrentValues.value(0);
}

// The painted cell also enters or leaves the display cells, so that the map shows it at once.
bool ZModflowLAKPackage::SetCurrentCellValue()
{
    if (m_CurrentValues.size() < 3)
        return false;
    const ModelGrid* modelGrid = &grid();
    const int index = modelGrid->GetCurrentCellIndex2D();
    if (index < 0 || index >= m_LKARR.size() || index >= m_BDLKNC.size() || index >= m_PN.size())
        return false;
    // Painting a cell with the values it already has counts as no change: neither the modified
    // flags nor the display cells are touched.
    if (sameLakeCellValues(loadedCellValues(index), m_CurrentValues))
        return false;
    // Only the loaded arrays in memory change here; this method itself stores nothing.
    m_LKARR[index] = m_CurrentValues.at(0);
    m_BDLKNC[index] = m_CurrentValues.at(1);
    m_PN[index] = m_CurrentValues.at(2);
    const int index3D = modelGrid->GetCurrentCellIndex3D();
    int at = -1;
    // The search stops at the first match and leaves -1 when the cell is not displayed. Both
    // branches below depend on it, so that a cell is not added twice.
    for (int i = 0; i < m_displayCells.size() && at < 0; ++i)
        if (m_displayCells.at(i).cellindex3D == index3D)
            at = i;
    // The lake number is cut to a whole number first, so 0.5 counts as no lake and takes the cell
    // off the display. A cell that goes from lake 1 to lake 2 keeps its entry, since neither
    // branch applies.
    if (int(m_CurrentValues.at(0)) <= 0 && at >= 0) {
        m_displayCells.removeAt(at);
    } else if (int(m_CurrentValues.at(0)) > 0 && at < 0) {
        ModflowCell cell;
        cell.DataVersion = 1.0;
        cell.Column = modelGrid->currentColumn;
        cell.Row = modelGrid->currentRow;
        cell.Layer = modelGrid->currentLayer;
        cell.values[0] = 1.0;
        cell.cellindex2D = index;
        cell.cellindex3D = index3D;
        m_displayCells.append(cell);
    }
    setModifiedFlags();
    return true;
}

void ZModflowLAKPackage::afterLayerEdit()
{
    SavePackageSettings();
    UpdateDisplayCells(grid().currentStressPeriod, grid().currentLayer);
    showCurrentCell();
    if (item())
        item()->updateObject(false);
}

std::optional<ZModflowLAKPackage::EditRequest> ZModflowLAKPackage::cellEditRequest(CellEditPlace place, int layer,
                                                                                    int row, int column)
{
    const ModelGrid* modelGrid = &grid();
    EditRequest request;
    request.place = place;
    request.layer = layer;
    request.row = row;
    request.column = column;
    // For these two places the layer, row and column passed in are only recorded in the request;
    // the values come from the grid cursor's cell.
    if (place == CellEditPlace::CurrentCell || place == CellEditPlace::Reset) {
        request.values = loadedCellValues(modelGrid->GetCurrentCellIndex2D());
    } else if (layer == modelGrid->currentLayer) {
        // The loaded arrays are preferred for the current layer because they can hold edits that
        // have not been stored yet.
        request.values = loadedCellValues(row * modelGrid->GetNumberOfColumns() + column);
    } else {
        const int c2 = row * modelGrid->GetNumberOfColumns() + column;
        // For another layer just the one cell is read from each stored array, with 0.0 as the
        // value where nothing is found.
        for (int type : kLakeArrayTypes)
            request.values.append(ModelDataStore::readDoubleValue(modelId(), kLakeArrayTable, arrayName(type), c2, layer,
                                                                  modelGrid->currentStressPeriod, -1, 0.0));
    }
    // The second copy stays as it was while the dialog changes `values`; applySectionEdit compares
    // the two to see whether the cell was edited.
    request.offered = request.values;
    return request;
}

void ZModflowLAKPackage::applyCellEdit(const EditRequest& request)
{
    if (request.place == CellEditPlace::RowSection || request.place == CellEditPlace::ColumnSection) {
        applySectionEdit(request);
        return;
    }
    // These values also become what SetCurrentCellValue paints into further cells.
    m_CurrentValues = request.values;
    setModifiedFlags();
    if (m_CurrentValues.size() >= 3 && request.place == CellEditPlace::CurrentCell) {
        const int index = grid().GetCurrentCellIndex2D();
        setLakeValueIfInside(m_LKARR, index, m_CurrentValues.at(0));
        setLakeValueIfInside(m_BDLKNC, index, m_CurrentValues.at(1));
        setLakeValueIfInside(m_PN, index, m_CurrentValues.at(2));
    } else if (m_CurrentValues.size() >= 3 && grid().GetNumberOfRows() >= 1) {
        const int count = cellCount();
        m_LKARR = QVector<double>(count, m_CurrentValues.at(0)).toList();
        m_BDLKNC = QVector<double>(count, m_CurrentValues.at(1)).toList();
        m_PN = QVector<double>(count, m_CurrentValues.at(2)).toList();
        // m_currentValues is another member than m_CurrentValues, differing only in the case of
        // one letter: this one takes the whole layer array, the other the three values of a cell.
        m_currentValues = m_LKARR;
    }
    // Runs even when no cell value was changed, because the dialog may have altered the settings
    // and lakes in the package directly and those still have to be saved.
    afterLayerEdit();
}

double ZModflowLAKPackage::GetCellValue(int index3D, int variable)
{
    if (variable < 0 || variable > 2)
        return 0.0;
    const ModelGrid* modelGrid = &grid();
    int column = 0, row = 0, layer = 0;
    modelGrid->GetColumnRowLayer(column, row, layer, index3D);
    const int index = row * modelGrid->GetNumberOfColumns() + column;
    // With no layer loaded (a negative number) the member arrays are used as well, and value()
    // gives 0.0 for an index they do not hold.
    if (layer == loadedLayer() || loadedLayer() < 0) {
        const QList<double>& loaded = variable == 0 ? m_LKARR : variable == 1 ? m_BDLKNC : m_PN;
        return loaded.value(index, 0.0);
    }
    const int period = GetEffectivePeriod(loadedPeriod() >= 0 ? loadedPeriod() : modelGrid->currentStressPeriod);
    return storedArray(kLakeArrayTypes[variable], layer, period).value(index, 0.0);
}

QList<double> ZModflowLAKPackage::LayerHighlightValues(int layer) const
{
    // Fill parameters 1 and 2 choose the leakance and the parameter number; any other value falls
    // back to the lake number.
    const int variable = floodFillParameter() == 1 || floodFillParameter() == 2 ? floodFillParameter() : 0;
    if (layer == loadedLayer())
        return variable == 0 ? m_LKARR : variable == 1 ? m_BDLKNC : m_PN;
    return storedArray(kLakeArrayTypes[variable], layer,
                       const_cast<ZModflowLAKPackage*>(this)->GetEffectivePeriod(loadedPeriod()));
}

void ZModflowLAKPackage::ShowEqualValueCells()
{
    modelServices().showEqualValueCells(LayerHighlightValues(grid().currentLayer));
}

// ---- Sections ----

void ZModflowLAKPackage::ResetSectionCache()
{
    setSectionRow(-1);
    setSectionColumn(-1);
    // loadSection reloads when either the line or the period differs, so resetting both makes the
    // next request read from the store again.
    m_SectionRowPeriod = m_SectionColumnPeriod = -2;
}

void ZModflowLAKPackage::loadSection(bool alongRow, int period, int, int line)
{
    const Section section = this->section(alongRow);
    // A repeated request returns early and so keeps the section's unsaved edits. The copies must
    // therefore be reset with ResetSectionCache when the stored arrays change by another way.
    if ((line == *section.loadedLine && period == *section.loadedPeriod))
        return;
    const ModelGrid* modelGrid = &grid();
    WaitScope wait;
    // The arrays are read for the effective period, while the period asked for is what gets
    // remembered below, so that the same request matches next time.
    const int p = GetEffectivePeriod(period);
    const int nlay = modelGrid->GetNumberOfLayers();
    const int nrow = modelGrid->GetNumberOfRows();
    const int ncol = modelGrid->GetNumberOfColumns();
    for (int i = 0; i < 3; ++i) {
        const QString name = arrayName(kLakeArrayTypes[i]);
        if (section.alongRow)
            ModelDataStore::readRowSection(modelId(), kLakeArrayTable, name, nlay, ncol, line, p, -1, *section.copies[i], 0.0);
        else
            ModelDataStore::readColumnSection(modelId(), kLakeArrayTable, name, nlay, nrow, ncol, line, p, -1,
                                               *section.copies[i], 0.0);
    }
    // The copies have just been overwritten, so pending edits must be saved with saveSection
    // before another line is loaded. Row and column sections share this one list.
    m_sectionEditedLayers.clear();
    *section.loadedLine = line;
    *section.loadedPeriod = period;
}

// A layer without stored arrays gets arrays of zeros holding the section's cells.
void ZModflowLAKPackage::saveSection(bool alongRow, int period, int, int line, bool allLayers)
{
    const Section section = this->section(alongRow);
    if (period < 0)
        return;
    const int nlay = grid().GetNumberOfLayers();
    const int ncol = grid().GetNumberOfColumns();
    // Normally only layers touched since the last load or save are written; allLayers replaces
    // that list with every layer of the grid.
    QList<int> layers = m_sectionEditedLayers;
    if (allLayers) {
        layers.clear();
        for (int layer = 0; layer < nlay; ++layer)
            layers.append(layer);
    }
    for (int i = 0; i < 3; ++i) {
        const QList<double>& copy = *section.copies[i];
        // A copy that was never loaded, or was read for a grid of another size, is skipped so that
        // it cannot overwrite stored values.
        if (copy.size() != nlay * section.across)
            continue;
        for (int layer : qAsConst(layers)) {
            QList<double> values = storedArray(kLakeArrayTypes[i], layer, period);
            if (values.isEmpty())
                values = QVector<double>(cellCount(), 0.0).toList();
            for (int k = 0; k < section.across; ++k) {
                // The stored layer array runs row by row. With 10 columns, cell 3 of row 2 is 2 *
                // 10 + 3 = 23, and cell 3 of column 2 is 3 * 10 + 2 = 32.
                const int index = section.alongRow ? line * ncol + k : k * ncol + line;
                setLakeValueIfInside(values, index, copy.at(layer * section.across + k));
            }
            storeArray(kLakeArrayTypes[i], layer, period, values);
        }
    }
    m_sectionEditedLayers.clear();
}

void ZModflowLAKPackage::copySectionCell(bool alongRow, int index3D)
{
    const Section section = this->section(alongRow);
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    const int index = section.copyIndex(layer, row, column);
    *section.values = {section.copies[0]->value(index), section.copies[1]->value(index), section.copies[2]->value(index)};
}

bool ZModflowLAKPackage::pasteSectionCell(bool alongRow, int layer, int row, int column)
{
    const Section section = this->section(alongRow);
    const ModelGrid* modelGrid = &grid();
    const QList<double> values = *section.values;
    // Without a preceding copySectionCell or section edit there are no three values to paste, and
    // nothing is changed.
    if (values.size() < 3)
        return false;
    if (!m_sectionEditedLayers.contains(layer))
        m_sectionEditedLayers.append(layer);
    const int ncol = modelGrid->GetNumberOfColumns();
    const int c2 = row * ncol + column;
    const int period = modelGrid->currentStressPeriod;
    const bool currentLayer = layer == modelGrid->currentLayer;
    QList<double>* loaded[3] = {&m_LKARR, &m_BDLKNC, &m_PN};
    for (int i = 0; i < 3; ++i) {
        // The store is handled by whole layer arrays, so one cell is changed by reading the array,
        // setting the value and writing all of it back.
        QList<double> stored = storedArray(kLakeArrayTypes[i], layer, period);
        if (stored.isEmpty())
            stored = QVector<double>(cellCount(), 0.0).toList();
        setLakeValueIfInside(stored, c2, values.at(i));
        storeArray(kLakeArrayTypes[i], layer, period, stored);
        // The section copy has to follow the stored array; otherwise the next saveSection would
        // write the old value back over the pasted one.
        setLakeValueIfInside(*section.copies[i], section.copyIndex(layer, row, column), values.at(i));
        if (currentLayer)
            setLakeValueIfInside(*loaded[i], c2, values.at(i));
    }
    // Cells are numbered from 0 by layer, then row, then column. With 5 rows and 10 columns, layer
    // 1, row 2, column 3 gives (1 * 5 + 2) * 10 + 3 = 73.
    const int c3 = (layer * modelGrid->GetNumberOfRows() + row) * ncol + column;
    int at = -1;
    for (int i = 0; i < m_displayCells.size() && at < 0; ++i)
        if (m_displayCells.at(i).cellindex3D == c3)
            at = i;
    if (values.at(0) <= 0 && at >= 0) {
        m_displayCells.removeAt(at);
    } else if (values.at(0) > 0 && at < 0) {
        ModflowCell cell;
        cell.DataVersion = 1.0;
        cell.Column = column;
        cell.Row = row;
        cell.Layer = layer;
        cell.values[0] = 1.0;
        cell.cellindex2D = c2;
        cell.cellindex3D = c3;
        m_displayCells.append(cell);
    }
    setModifiedFlags();
    if (currentLayer) {
        if (item())
            item()->updateObject(false);
        if (row == modelGrid->currentRow && column == modelGrid->currentColumn)
            emit modelNotices().cellDataChanged(c3);
    }
    return true;
}

// The display cells are those of the loaded (current) layer's arrays, whichever layer the
// section cell lies in.
void ZModflowLAKPackage::applySectionEdit(const EditRequest& request)
{
    const Section section = this->section(request.place == CellEditPlace::RowSection);
    const int layer = request.layer;
    const int row = request.row;
    const int column = request.column;
    const QList<double>& values = request.values;
    const ModelGrid* modelGrid = &grid();
    const int c2 = row * modelGrid->GetNumberOfColumns() + column;
    const int period = modelGrid->currentStressPeriod;
    const bool currentLayer = layer == modelGrid->currentLayer;
    *section.values = values;
    // The values were taken over just before this test, so confirming the dialog unchanged still
    // sets what pasteSectionCell will paint.
    if (values.size() < 3 || sameLakeCellValues(values, request.offered))
        return;
    setModifiedFlags();
    // The listed layer is what a later saveSection writes. The current layer relies on this, as
    // its edit goes only into memory below.
    if (!m_sectionEditedLayers.contains(layer))
        m_sectionEditedLayers.append(layer);
    QList<double>* loaded[3] = {&m_LKARR, &m_BDLKNC, &m_PN};
    for (int i = 0; i < 3; ++i) {
        // The current layer changes in its loaded arrays, and another layer, which has none in
        // memory, directly in the store.
        if (currentLayer) {
            setLakeValueIfInside(*loaded[i], c2, values.at(i));
        } else {
            QList<double> stored = storedArray(kLakeArrayTypes[i], layer, period);
            if (stored.isEmpty())
                stored = QVector<double>(cellCount(), 0.0).toList();
            setLakeValueIfInside(stored, c2, values.at(i));
            storeArray(kLakeArrayTypes[i], layer, period, stored);
        }
        setLakeValueIfInside(*section.copies[i], section.copyIndex(layer, row, column), values.at(i));
    }
    SavePackageSettings();
    UpdateDisplayCells(period, modelGrid->currentLayer);
    if (currentLayer) {
        if (item())
            item()->updateObject(false);
        if (row == modelGrid->currentRow && column == modelGrid->currentColumn)
            showCurrentCell();
    }
}

void ZModflowLAKPackage::showSection(bool alongRow, int index, const SectionHighlight& highlight)
{
    if (!highlight)
        return;
    // A section that is already loaded is not read again, so the highlight also shows edits not
    // yet saved.
    loadSection(alongRow, grid().currentStressPeriod, -1, index);
    const Section section = this->section(alongRow);
    highlight(*section.copies[floodFillParameter() == 1 ? 1 : floodFillParameter() == 2 ? 2 : 0]);
}

// ---- Copies ----

bool ZModflowLAKPackage::CopySectionData(bool columns, int period, int species, int from, int to)
{
    const ModelGrid* modelGrid = &grid();
    // The section copies must hold line `from` at this point. Its pending edits are stored first,
    // because each saveSection empties the list of edited layers: with the two calls swapped, the
    // edits of `from` would not be stored.
    saveSection(!columns, period, species, from, false);
    // The same copies are now written to line `to` in every layer, which is what carries the
    // section across.
    saveSection(!columns, period, species, to, true);
    const int ncol = modelGrid->GetNumberOfColumns();
    const int across = columns ? modelGrid->GetNumberOfRows() : ncol;
    // The k-th cell of the row or column's line in the loaded layer.
    auto cellOf = [&](int line, int k) { return columns ? k * ncol + line : line * ncol + k; };
    // The loaded arrays get the same copy in memory so that they agree with the store. With 10
    // columns, copying column 2 to column 4 moves the value of row 3 from index 32 to index 34.
    for (QList<double>* array : {&m_LKARR, &m_BDLKNC, &m_PN})
        for (int k = 0; k < across; ++k)
            if (cellOf(from, k) < array->size())
                setLakeValueIfInside(*array, cellOf(to, k), array->at(cellOf(from, k)));
    UpdateDisplayCells(period, modelGrid->currentLayer);
    return true;
}
