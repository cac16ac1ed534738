// The seawater-intrusion package in the row and column cross-sections: ISOURCE and the ten zeta
// surfaces of every layer along one row or column, a section cell's edit, copy and paste, and the
// equal-value outline.
#include "core/packages/swi2/ZModflowSWI2Package.h"

#include "core/tree/ZItemLink.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelDataStore.h"

namespace {

const QString kSectionRows = QStringLiteral("ModelData");

}  // namespace

// An index outside the list is passed over, so an edit to a section or layer that is not loaded,
// whose list is empty, changes nothing.
void ZModflowSWI2Package::setInside(QList<double>& values, int index, double value)
{
    if (index >= 0 && index < values.size())
        values[index] = value;
}

// One of the two section caches: a row's (cells along it NCOL, index layer * NCOL + column) or a
// column's (NROW, layer * NROW + row).
struct ZModflowSWI2Package::Section {
    // Chooses which of the two indices position() uses and which section calls of the store apply.
    bool row;
    // This and the other references lead to the package's own members: a change made through a
    // Section is a change to the cache itself.
    QList<double>& isource;
    QMap<int, QList<double>>& zeta;
    QList<double>& cellValues;
    // The row or column the cache holds; loadSection compares it with the one asked for.
    int& cached;
    int along;

    // With 10 cells along the section, layer 2 and column 3 of a row section give position 23; a
    // column section uses the row index instead of the column.
    int position(int layer, int rowIndex, int column) const { return layer * along + (row ? column : rowIndex); }
};

ZModflowSWI2Package::Section ZModflowSWI2Package::section(bool row)
{
    const int along = (row ? grid().GetNumberOfColumns() : grid().GetNumberOfRows());
    if (row)
        return {true, RowSectionISOURCE, RowSectionZeta, RowCellValues, m_sectionRow, along};
    return {false, ColumnSectionISOURCE, ColumnSectionZeta, ColumnCellValues, m_sectionColumn, along};
}

// Field 3 is the surface with key 2: ISOURCE takes field 0, so the zetas lie one higher than their
// keys.
QString ZModflowSWI2Package::fieldName(int field) const
{
    return field == 0 ? isourceName() : zetaName(field - 1);
}

void ZModflowSWI2Package::loadSection(bool row, int, int, int index)
{
    const ModelGrid* modelGrid = &grid();
    Section s = section(row);
    // A section already held is not read again, which also keeps edits made in the cache and not
    // yet saved.
    if (index == s.cached)
        return;
    WaitScope wait;
    const int nlay = modelGrid->GetNumberOfLayers();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    auto read = [&](const QString& name) {
        QList<double> values;
        if (row)
            ModelDataStore::readRowSection(modelId(), kSectionRows, name, nlay, ncol, index, -1, -1, values, 0.0);
        else
            ModelDataStore::readColumnSection(modelId(), kSectionRows, name, nlay, nrow, ncol, index, -1, -1, values,
                                               0.0);
        // Whatever the store returned, the list has one value for every cell of the section from
        // here on; saveSection refuses to write any other length.
        if (values.size() != nlay * s.along)
            ZModflowUtility::fillDoubleList(values, nlay * s.along, 0.0);
        return values;
    };
    s.zeta.clear();
    // Reads every surface there is room for, not just the NSRF in use, so that an edit or a paste
    // finds a list for each.
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        s.zeta.insert(surface, read(zetaName(surface)));
    s.isource = read(isourceName());
    // The list of edited layers is shared by the row and the column cache, so loading either one
    // empties it for both.
    m_sectionEditedLayers.clear();
    s.cached = index;
}

// Stores zeros for each array the layer lacks and leaves existing ones alone, so that a section
// write or a single-cell update has a whole layer to go into.
void ZModflowSWI2Package::createMissingLayerArrays(int layer)
{
    QStringList names{isourceName()};
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        names << zetaName(surface);
    QList<double> zeros;
    ZModflowUtility::fillDoubleList(zeros, cellsPerLayer(), 0.0);
    for (const QString& name : names)
        if (!ModelDataStore::modelDataExistsById(modelId(), name, layer, -1, -1))
            ModelDataStore::writeDoubleList(modelId(), kSectionRows, name, layer, -1, -1, zeros);
}

// Writes the cached section to the row or column `index`, which need not be the one it was loaded
// from; CopySectionData relies on this.
void ZModflowSWI2Package::saveSection(bool row, int, int, int index, bool allLayers)
{
    if (packageSet().editingData != this)
        return;
    const ModelGrid* modelGrid = &grid();
    Section s = section(row);
    const int nlay = modelGrid->GetNumberOfLayers();
    const int length = nlay * s.along;
    // A section never loaded has an empty list and ends here; the same test on each zeta follows
    // before the first write.
    if (s.isource.size() != length)
        return;
    for (const QList<double>& zeta : qAsConst(s.zeta))
        if (zeta.size() != length)
            return;
    WaitScope wait;
    // Marks every layer as edited, so the write does not stop at the layers changed by hand.
    if (allLayers) {
        m_sectionEditedLayers.clear();
        for (int layer = 0; layer < nlay; ++layer)
            m_sectionEditedLayers << layer;
    }
    for (int layer = 0; layer < nlay; ++layer)
        createMissingLayerArrays(layer);
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    auto write = [&](const QString& name, const QList<double>& values) {
        if (row)
            ModelDataStore::writeRowSection(modelId(), kSectionRows, name, nlay, ncol, index, -1, -1, values,
                                             sectionEditedLayers());
        else
            ModelDataStore::writeColumnSection(modelId(), kSectionRows, name, nlay, nrow, ncol, index, -1, -1, values,
                                                sectionEditedLayers());
    };
    write(isourceName(), s.isource);
    for (auto it = s.zeta.cbegin(); it != s.zeta.cend(); ++it)
        write(zetaName(it.key()), it.value());
    // Emptied after the writes, which take their layers from it.
    m_sectionEditedLayers.clear();
}

std::optional<ZModflowSWI2Package::EditRequest> ZModflowSWI2Package::sectionRequest(bool row, int layer, int rowIndex,
                                                                                     int column)
{
    Section s = section(row);
    const int i = s.position(layer, rowIndex, column);
    EditRequest request;
    request.place = row ? CellEditPlace::RowSection : CellEditPlace::ColumnSection;
    request.layer = layer;
    request.row = rowIndex;
    request.column = column;
    // ISOURCE comes first and surface k follows at position k + 1, the order applySectionEdit
    // expects back. Values not loaded read as 0.
    request.values << s.isource.value(i, 0.0);
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        request.values << s.zeta.value(surface).value(i, 0.0);
    return request;
}

void ZModflowSWI2Package::applySectionEdit(const EditRequest& request)
{
    const int layer = request.layer, rowIndex = request.row, column = request.column;
    Section s = section(request.place == CellEditPlace::RowSection);
    const int i = s.position(layer, rowIndex, column);
    SaveSettingsXML();
    setModifiedFlags();
    if (!m_sectionEditedLayers.contains(layer))
        m_sectionEditedLayers << layer;
    // These values also serve as the copied cell, so a paste after an edit uses the edited values.
    s.cellValues = request.values.mid(0, kValueCount);
    setInside(s.isource, i, s.cellValues.value(0));
    for (auto it = s.zeta.begin(); it != s.zeta.end(); ++it)
        setInside(it.value(), i, s.cellValues.value(it.key() + 1));
    // When the edited layer is the one held, its arrays have to follow, or the plan view's data
    // would differ from the section's.
    if (layer == grid().currentLayer) {
        const int cell = rowIndex * grid().GetNumberOfColumns() + column;
        setInside(CurrentISOURCE, cell, s.cellValues.value(0));
        for (auto it = CurrentZeta.begin(); it != CurrentZeta.end(); ++it)
            setInside(it.value(), cell, s.cellValues.value(it.key() + 1));
    }
    emit VariablesChanged();
}

void ZModflowSWI2Package::showSection(bool row, int index, const SectionHighlight& highlight)
{
    if (!highlight)
        return;
    loadSection(row, -1, -1, index);
    Section s = section(row);
    const QList<double>& values = floodFillParameter() == 0 ? s.isource : s.zeta.value(floodFillParameter() - 1);
    // A parameter with no surface gives an empty list, and nothing is outlined.
    if (values.size() == grid().GetNumberOfLayers() * s.along)
        highlight(values);
}

// The copy reads the layer held or the stored arrays, never the section cache.
void ZModflowSWI2Package::copySectionCell(bool row, int index3D)
{
    const ModelGrid* modelGrid = &grid();
    Section s = section(row);
    s.cellValues.clear();
    int column = 0, rowIndex = 0, layer = 0;
    modelGrid->GetColumnRowLayer(column, rowIndex, layer, index3D);
    const int cell = rowIndex * modelGrid->GetNumberOfColumns() + column;
    auto stored = [&](const QString& name) {
        return ModelDataStore::readDoubleValue(modelId(), kSectionRows, name, cell, layer, -1, -1, 0.0);
    };
    // The layer held may carry edits not stored yet, so its values come from memory and those of
    // other layers from the store.
    const bool held = layer == modelGrid->currentLayer;
    s.cellValues << (held ? CurrentISOURCE.value(cell, 0.0) : stored(isourceName()));
    // A surface not held is left out, which shortens the list that pasteSectionCell measures
    // against kValueCount.
    for (int surface = 0; surface < SurfaceCapacity; ++surface)
        if (CurrentZeta.contains(surface))
            s.cellValues << (held ? CurrentZeta.value(surface).value(cell, 0.0) : stored(zetaName(surface)));
}

// Puts the copied values straight into the store as well as into the section cache and, where the
// layer is the one held, its arrays, so that the three agree. Returns false while fewer than
// kValueCount values have been copied.
bool ZModflowSWI2Package::pasteSectionCell(bool row, int layer, int rowIndex, int column)
{
    const ModelGrid* modelGrid = &grid();
    Section s = section(row);
    if (s.cellValues.size() < kValueCount)
        return false;
    const int cell = rowIndex * modelGrid->GetNumberOfColumns() + column;
    const int i = s.position(layer, rowIndex, column);
    if (!m_sectionEditedLayers.contains(layer))
        m_sectionEditedLayers << layer;
    // Must precede the single-cell updates, which need stored arrays to change.
    createMissingLayerArrays(layer);
    const bool held = layer == modelGrid->currentLayer;
    auto paste = [&](const QString& name, QList<double>& cache, QList<double>* current, double value) {
        ModelDataStore::updateDoubleValue(modelId(), kSectionRows, name, cell, layer, -1, -1, value);
        setInside(cache, i, value);
        if (held && current)
            setInside(*current, cell, value);
    };
    paste(isourceName(), s.isource, &CurrentISOURCE, s.cellValues.at(0));
    // A surface the held layer lacks is passed as null: store and cache are updated, and no array
    // is added to CurrentZeta.
    for (auto it = s.zeta.begin(); it != s.zeta.end(); ++it)
        paste(zetaName(it.key()), it.value(), CurrentZeta.contains(it.key()) ? &CurrentZeta[it.key()] : nullptr,
              s.cellValues.value(it.key() + 1));
    // The stored rows changed: the project has to be saved to keep them.
    setModifiedFlags();
    if (held && rowIndex == modelGrid->currentRow && column == modelGrid->currentColumn)
        showCurrentCell();
    return true;
}

// Copies by writing one cache twice: first to `from`, which keeps its edited layers, then to `to`
// with all layers. The cache is then marked as holding `to`, whose stored values it now matches,
// and the held layer is loaded again because the copy may cross it. The flag is turned round,
// since `columns` true means a column section.
bool ZModflowSWI2Package::CopySectionData(bool columns, int, int, int from, int to)
{
    saveSection(!columns, -1, -1, from, false);
    saveSection(!columns, -1, -1, to, true);
    section(!columns).cached = to;
    LoadData(-1, grid().currentLayer, -1, true, false);
    return true;
}
