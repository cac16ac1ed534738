// The interbed storage package in the row and column cross-sections: the five fields' slices of
// every layer, a section cell's edit and paste, the equal-value outline and the slice copy.
#include "core/packages/ibs/ZModflowIBSPackage.h"

#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelDataStore.h"

namespace {

// Keeps a layer from being listed twice when several of its cells are edited.
void addOnce(QList<int>& layers, int layer)
{
    if (!layers.contains(layer))
        layers << layer;
}

}  // namespace

// Reads one slice of every field, laid out layer after layer. The index is recorded last, and a
// later call with the same index reads nothing, so code that changes stored cells of the shown
// section must update the slices in memory as well.
void ZModflowIBSPackage::loadSection(bool row, int, int, int index)
{
    if (index == (row ? sectionRow() : sectionColumn()))
        return;
    const ModelGrid* modelGrid = &grid();
    WaitScope wait;
    const int nlay = modelGrid->GetNumberOfLayers();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    for (int field = 0; field < kFieldCount; ++field) {
        if (row)
            ModelDataStore::readRowSection(modelId(), rowsTable(), fieldName(field), nlay, ncol, index, -1, -1,
                                            rowSections[field], 0.0);
        else
            ModelDataStore::readColumnSection(modelId(), rowsTable(), fieldName(field), nlay, nrow, ncol, index, -1, -1,
                                               columnSections[field], 0.0);
    }
    (row ? m_rowSectionValues : m_columnSectionValues) = (row ? rowSections : columnSections)[highlightField()];
    // Rows and columns share this list, so loading either kind of section drops marks that
    // saveSection has not yet written.
    m_sectionEditedLayers.clear();
    (row ? m_sectionRow : m_sectionColumn) = index;
}

// Writes the slices in memory to the section given by index, which need not be the one they were
// read from; CopySectionData relies on this.
void ZModflowIBSPackage::saveSection(bool row, int, int, int index, bool allLayers)
{
    // Another package may be the one being edited; then nothing is written and the marks stay.
    if (packageSet().editingData != this)
        return;
    const ModelGrid* modelGrid = &grid();
    const int nlay = modelGrid->GetNumberOfLayers();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    const auto& sections = row ? rowSections : columnSections;
    // All slices are checked before the first write, so no field is stored without the others. A
    // row slice of 3 layers and 20 columns must hold 60 values; one not yet loaded is empty and
    // ends the save here.
    for (const QList<double>& section : sections)
        if (section.size() != nlay * (row ? ncol : nrow))
            return;
    if (allLayers) {
        m_sectionEditedLayers.clear();
        for (int layer = 0; layer < nlay; ++layer)
            m_sectionEditedLayers << layer;
    }
    WaitScope wait;
    for (int field = 0; field < kFieldCount; ++field) {
        if (row)
            ModelDataStore::writeRowSection(modelId(), rowsTable(), fieldName(field), nlay, ncol, index, -1, -1,
                                             sections[field], m_sectionEditedLayers);
        else
            ModelDataStore::writeColumnSection(modelId(), rowsTable(), fieldName(field), nlay, nrow, ncol, index, -1, -1,
                                                sections[field], m_sectionEditedLayers);
    }
    // Cleared only after every field is written, since each write uses the same list.
    m_sectionEditedLayers.clear();
}

void ZModflowIBSPackage::copySectionCell(bool alongRow, int index3D)
{
    QList<double>& copied = alongRow ? rowSectionCellValues : columnSectionCellValues;
    // Emptied before the checks, so a cell outside the slices leaves no old values behind and
    // pasteSectionCell then refuses.
    copied.clear();
    const ModelGrid* modelGrid = &grid();
    int column = 0, row = 0, layer = 0;
    modelGrid->GetColumnRowLayer(column, row, layer, index3D);
    // In a grid of 10 columns and 6 rows, column 4, row 2 of layer 1 is at 1 * 10 + 4 = 14 in a
    // row slice and at 1 * 6 + 2 = 8 in a column slice.
    const int position = alongRow ? layer * modelGrid->GetNumberOfColumns() + column : layer * modelGrid->GetNumberOfRows() + row;
    const auto& sections = alongRow ? rowSections : columnSections;
    // Checked for every field before the first value is copied, so the buffer ends up with one
    // value per field or with none.
    for (const QList<double>& section : sections)
        if (position < 0 || position >= section.size())
            return;
    for (const QList<double>& section : sections)
        copied << section.at(position);
}

namespace {

// An index outside the list is ignored, which also lets callers pass slices or arrays that are
// still empty.
void setWhereInside(QList<double>& values, int index, double value)
{
    if (index >= 0 && index < values.size())
        values[index] = value;
}

}  // namespace

std::optional<ZModflowIBSPackage::EditRequest> ZModflowIBSPackage::sectionRequest(bool row, int layer, int rowIndex,
                                                                                   int column)
{
    const int index3D = grid().GetCellIndex3D(column, rowIndex, layer);
    QList<double>& buffer = row ? rowSectionCellValues : columnSectionCellValues;
    // copySectionCell fills the buffer that paste reads. It is borrowed here and put back, so that
    // opening an edit does not replace the copied cell.
    const QList<double> previous = buffer;
    copySectionCell(row, index3D);
    QList<double> shown = buffer;
    buffer = previous;
    // If the cell lies outside the loaded slices the buffer came back empty, and the request
    // starts from zeros.
    while (shown.size() < kFieldCount)
        shown << 0.0;
    EditRequest request = requestOf(EditRequest::Section, shown);
    request.rowSection = row;
    request.layer = layer;
    request.row = rowIndex;
    request.column = column;
    // The starting values travel with the request so that applySectionEdit can tell whether
    // anything was changed.
    request.offered = shown;
    return request;
}

void ZModflowIBSPackage::applySectionEdit(const EditRequest& request)
{
    const bool row = request.rowSection;
    const int layer = request.layer;
    const int rowIndex = request.row;
    const int column = request.column;
    const ModelGrid* modelGrid = &grid();
    const int index2D = rowIndex * modelGrid->GetNumberOfColumns() + column;
    const int index3D = modelGrid->GetCellIndex3D(column, rowIndex, layer);
    QList<double>& buffer = row ? rowSectionCellValues : columnSectionCellValues;
    // Filled even when nothing changed, so the next paste uses these values. The request must
    // bring at least kFieldCount of them, as the loops below index the buffer without a check.
    buffer = request.values.mid(0, kFieldCount);
    bool changed = false;
    // The comparison is exact, without a tolerance. A NaN counts as a change because it is not
    // equal even to itself, and a missing offered value is taken as 0.
    for (int field = 0; field < kFieldCount; ++field)
        changed = changed || !(buffer.at(field) == request.offered.value(field));
    if (!changed)
        return;
    setModifiedFlags();
    addOnce(m_sectionEditedLayers, layer);
    // Another layer than the loaded one is stored at once: its arrays are not in memory.
    for (int field = 0; field < kFieldCount; ++field) {
        // For the loaded layer the array in memory is the working copy, and it reaches the store
        // when that layer is saved.
        if (layer == loadedLayer())
            setWhereInside(*fieldArray(field), index2D, buffer.at(field));
        else
            ModelDataStore::updateDoubleValue(modelId(), rowsTable(), fieldName(field), index2D, layer, -1, -1,
                                               buffer.at(field));
        // The slice is updated too, since loadSection does not read the same index again.
        const int position = row ? layer * modelGrid->GetNumberOfColumns() + column
                                 : layer * modelGrid->GetNumberOfRows() + rowIndex;
        setWhereInside((row ? rowSections : columnSections)[field], position, buffer.at(field));
    }
    (row ? m_rowSectionValues : m_columnSectionValues) = (row ? rowSections : columnSections)[highlightField()];
    // The item is refreshed only if the edited layer is the current one, and the cell notice is
    // sent only for the current cell.
    if (layer == modelGrid->currentLayer) {
        if (item())
            item()->updateObject(false);
        if (rowIndex == modelGrid->currentRow && column == modelGrid->currentColumn)
            emit modelNotices().cellDataChanged(index3D);
    }
}

bool ZModflowIBSPackage::pasteSectionCell(bool row, int layer, int rowIndex, int column)
{
    const ModelGrid* modelGrid = &grid();
    const QList<double>& buffer = row ? rowSectionCellValues : columnSectionCellValues;
    // Nothing has been marked or written yet, so a refused paste changes nothing.
    if (buffer.size() < kFieldCount)
        return false;
    addOnce(m_sectionEditedLayers, layer);
    const int index2D = rowIndex * modelGrid->GetNumberOfColumns() + column;
    const int position = row ? layer * modelGrid->GetNumberOfColumns() + column : layer * modelGrid->GetNumberOfRows() + rowIndex;
    for (int field = 0; field < kFieldCount; ++field) {
        // Unlike applySectionEdit, this writes to the store for the loaded layer as well.
        ModelDataStore::updateDoubleValue(modelId(), rowsTable(), fieldName(field), index2D, layer, -1, -1, buffer.at(field));
        setWhereInside((row ? rowSections : columnSections)[field], position, buffer.at(field));
        // Without this, a later save of the loaded layer would put the old values back over the
        // pasted ones.
        if (layer == loadedLayer())
            setWhereInside(*fieldArray(field), index2D, buffer.at(field));
    }
    (row ? m_rowSectionValues : m_columnSectionValues) = (row ? rowSections : columnSections)[highlightField()];
    // The stored rows changed: the project has to be saved to keep them.
    setModifiedFlags();
    return true;
}

void ZModflowIBSPackage::showSection(bool row, int index, const SectionHighlight& highlight)
{
    // Without a receiver the section is not loaded either, so the remembered index stays as it
    // was.
    if (!highlight)
        return;
    loadSection(row, -1, -1, index);
    highlight((row ? rowSections : columnSections)[highlightField()]);
}

// The slices in memory must be those of the section named by from. Afterwards they stand for the
// target as well, so its index is remembered and showing it needs no new read.
bool ZModflowIBSPackage::CopySectionData(bool columns, int, int, int from, int to)
{
    const bool row = !columns;
    // The first save stores pending edits under from, for the marked layers only; the second
    // writes the same slices to the target for all layers. The order matters, because the second
    // call replaces the marks.
    saveSection(row, -1, -1, from, false);
    saveSection(row, -1, -1, to, true);
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    // The saves above do not touch the loaded layer's arrays, so the same copy is repeated there.
    for (int field = 0; field < kFieldCount; ++field) {
        QList<double>& values = *fieldArray(field);
        for (int i = 0; i < (row ? ncol : nrow); ++i) {
            // With 10 columns, copying row 2 to row 5 moves cell 23 to 53 for i = 3; copying
            // column 2 to column 5 moves cell 32 to 35.
            const int source = row ? from * ncol + i : i * ncol + from;
            const int target = row ? to * ncol + i : i * ncol + to;
            if (source >= 0 && source < values.size())
                setWhereInside(values, target, values.at(source));
        }
    }
    (row ? m_sectionRow : m_sectionColumn) = to;
    return true;
}
