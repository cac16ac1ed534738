// Reach editing of the streamflow-routing package: the reach dialog on a cell of the map or of a
// section, paste of copied reaches, copies of rows, columns and layers, the period changes, Reset
// and the polyline vertex dialog.
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include "core/tree/ZItemLink.h"
#include "core/values/GuidKey.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelDataStore.h"

#include <algorithm>

namespace {

const QString kReachTable = QStringLiteral("ModelData");

}  // namespace

// ---- Helpers ----

// Drops the reaches the test picks, with their entries in the period record.
void ZModflowSFR2Package::removeReachesWhere(const std::function<bool(const ZModflowSFR2Cell&)>& picked,
                                             ZSFR2PeriodData& record)
{
    for (auto it = Reaches.begin(); it != Reaches.end();) {
        if (picked(*it)) {
            record.boundary_type.remove(it->reach_id);
            record.reach_conc.remove(it->reach_id);
            it = Reaches.erase(it);
        } else {
            ++it;
        }
    }
}

void ZModflowSFR2Package::removeReachesAt(int layer, int row, int column)
{
    removeReachesWhere(
        [=](const ZModflowSFR2Cell& r) { return r.Layer == layer && r.Row == row && r.Column == column; },
        m_PeriodData);
}

// A copy gets an id of its own and, in the record, the entries its source has.
void ZModflowSFR2Package::renewReachId(ZModflowSFR2Cell& copy, ZSFR2PeriodData& record)
{
    const QString sourceId = copy.reach_id;
    copy.reach_id = createGuidKey();
    if (record.reach_conc.contains(sourceId))
        record.reach_conc.insert(copy.reach_id, record.reach_conc.value(sourceId));
    if (record.boundary_type.contains(sourceId))
        record.boundary_type.insert(copy.reach_id, record.boundary_type.value(sourceId));
}

// The copied reaches become the cell's reaches under new ids; the loaded period's entries of
// each copied reach go with its copy, the source keeps its own.
bool ZModflowSFR2Package::pasteReaches(QList<ZModflowSFR2Cell>& source, int layer, int row, int column)
{
    removeReachesAt(layer, row, column);
    for (ZModflowSFR2Cell& reach : source) {
        reach.Layer = layer;
        reach.Row = row;
        reach.Column = column;
        updateCellIndices(reach);
        renewReachId(reach, m_PeriodData);
    }
    Reaches += source;
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

std::optional<ZModflowSFR2Package::ReachEditRequest> ZModflowSFR2Package::cellEditRequest(CellEditPlace place,
                                                                                          int layer, int row,
                                                                                          int column)
{
    // A section's cell without reaches offers a new reach at the current cell, as the map does.
    auto request = reachEditRequest<ReachEditRequest>(place, layer, row, column, Reaches, [this](int, int, int) {
        const ModelGrid* modelGrid = &grid();
        return newReachAt(modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
    });
    if (request && request->reset)
        request->segments = m_PeriodData.segment_data;
    return request;
}

QList<ZModflowSFR2Cell>& ZModflowSFR2Package::editBuffer(CellEditPlace place)
{
    switch (place) {
    case CellEditPlace::RowSection: return m_RowSectionReaches;
    case CellEditPlace::ColumnSection: return m_ColumnSectionReaches;
    case CellEditPlace::CurrentCell:
    case CellEditPlace::Reset: break;
    }
    return m_CurrentCellReaches;
}

void ZModflowSFR2Package::applyCellEdit(const ReachEditRequest& request)
{
    const QList<ZModflowSFR2Cell> kept = keptReaches(request.reaches, &ZModflowSFR2Cell::iseg);
    if (request.reset)
        resetReaches(request, kept);
    else
        takeEditedReaches(editBuffer(request.place), kept, request.layer, request.row, request.column);
    afterReachEdit(request.layer, request.row, request.column);
}

// The accepted reaches replace the cell's reaches and carry their period entries.
void ZModflowSFR2Package::takeEditedReaches(QList<ZModflowSFR2Cell>& target, QList<ZModflowSFR2Cell> edited,
                                            int layer, int row, int column)
{
    setModifiedFlags();
    removeReachesAt(layer, row, column);
    target = edited;
    for (const ZModflowSFR2Cell& reach : qAsConst(target)) {
        m_PeriodData.reach_conc.insert(reach.reach_id, reach.conc);
        m_PeriodData.boundary_type.insert(reach.reach_id, reach.boundaryType);
        Reaches.append(reach);
    }
}

// ---- Paste ----

bool ZModflowSFR2Package::SetCurrentCellValue()
{
    const ModelGrid* modelGrid = &grid();
    return pasteReaches(m_CurrentCellReaches, modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
}

bool ZModflowSFR2Package::SetRowSectionCellValue(int layer, int row, int column)
{
    return pasteReaches(m_RowSectionReaches, layer, row, column);
}

bool ZModflowSFR2Package::SetColumnSectionCellValue(int layer, int row, int column)
{
    return pasteReaches(m_ColumnSectionReaches, layer, row, column);
}

// ---- Rows, columns and layers ----

// The reaches of one row (column) onto another: the copies get ids of their own and the period's
// entries of their sources, so that an edit of one does not change the other.
void ZModflowSFR2Package::copySlice(int period, int from, int to, int ZModflowSFR2Cell::*place)
{
    if (from == to)
        return;
    QList<ZModflowSFR2Cell> copies;
    for (const ZModflowSFR2Cell& reach : qAsConst(Reaches))
        if (reach.*place == from) {
            ZModflowSFR2Cell copy = reach;
            copy.*place = to;
            updateCellIndices(copy);
            copies.append(copy);
        }
    removeReachesWhere([=](const ZModflowSFR2Cell& r) { return r.*place == to; }, m_PeriodData);
    for (ZModflowSFR2Cell& copy : copies)
        renewReachId(copy, m_PeriodData);
    Reaches += copies;
    if (period >= 0)
        SavePeriodData(period, m_PeriodData, true);
    RefreshDisplayCells(period);
}

void ZModflowSFR2Package::CopyRowData(int period, int, int fromRow, int toRow)
{
    copySlice(period, fromRow, toRow, &ZModflowSFR2Cell::Row);
}

void ZModflowSFR2Package::CopyColumnData(int period, int, int fromColumn, int toColumn)
{
    copySlice(period, fromColumn, toColumn, &ZModflowSFR2Cell::Column);
}

bool ZModflowSFR2Package::CopySectionData(bool columns, int period, int species, int from, int to)
{
    if (columns)
        CopyColumnData(period, species, from, to);
    else
        CopyRowData(period, species, from, to);
    return true;
}

bool ZModflowSFR2Package::CopyLayerData(int period, int, int fromLayer, int toLayer)
{
    // A layer copied onto itself would lose its reaches before they are copied.
    if (fromLayer == toLayer)
        return false;
    setModified(true);
    const QString polylineRow = key() + QStringLiteral("_polylinesXML");
    QByteArray shapes;
    if (ModelDataStore::readByteArray(modelId(), kReachTable, polylineRow, fromLayer, period, -1, shapes))
        ModelDataStore::writeByteArray(modelId(), kReachTable, polylineRow, toLayer, period, -1, shapes);
    bool found = false;
    ZSFR2PeriodData record = ReadPeriodData(GetEffectivePeriod(period), found);
    removeReachesWhere([=](const ZModflowSFR2Cell& r) { return r.Layer == toLayer; }, record);
    QList<ZModflowSFR2Cell> copies;
    for (const ZModflowSFR2Cell& reach : qAsConst(Reaches))
        if (reach.Layer == fromLayer) {
            ZModflowSFR2Cell copy = reach;
            copy.Layer = toLayer;
            updateCellIndices(copy);
            renewReachId(copy, record);
            copies.append(copy);
        }
    Reaches += copies;
    const bool saved = SavePeriodData(period, record, true);
    setLoadedPeriod(-1);
    return saved;
}

// ---- Periods and the whole package ----

void ZModflowSFR2Package::ChangePeriod(int layer, int species, int oldPeriod, int newPeriod)
{
    const bool edited = packageSet().editingData == this;
    if (edited)
        SaveData(oldPeriod, layer, species);
    LoadData(newPeriod, layer, species, true, true);
    if (edited)
        showCurrentCell();
}

bool ZModflowSFR2Package::DeletePeriodData(int period)
{
    m_PeriodData.clear();
    return ZModflowFlowPackage::DeletePeriodData(period);
}

void ZModflowSFR2Package::clearData()
{
    m_PeriodData.clear();
    m_CurrentCellReaches.clear();
    Reaches.clear();
    ZModflowFlowPackage::clearData();
}

// ---- Reset ----

void ZModflowSFR2Package::resetReaches(const ReachEditRequest& request, const QList<ZModflowSFR2Cell>& kept)
{
    setModifiedFlags();
    m_PeriodData.segment_data = request.segments;
    if (request.scope == 1) {
        Reaches.clear();
    } else {
        const int layer = grid().currentLayer;
        removeReachesWhere([=](const ZModflowSFR2Cell& r) { return r.Layer == layer; }, m_PeriodData);
    }
    forEachResetCell(request.scope, [&](int layer, int row, int column) {
        for (const ZModflowSFR2Cell& from : kept) {
            ZModflowSFR2Cell copy = from;
            copy.Layer = layer;
            copy.Row = row;
            copy.Column = column;
            copy.reach_id = createGuidKey();
            updateCellIndices(copy);
            m_PeriodData.reach_conc.insert(copy.reach_id, from.conc);
            m_PeriodData.boundary_type.insert(copy.reach_id, from.boundaryType);
            Reaches.append(copy);
        }
    });
}

// ---- The polyline vertex dialog ----

// The dialog edits a copy in which the vertex holds every value (missing ones shown as 0); the
// polyline itself changes only when the accepted request comes back.
std::optional<ZModflowSFR2Package::VertexEditRequest> ZModflowSFR2Package::shapeEditRequest(bool polygon)
{
    int local = -1;
    ZBaseline2D* polyline = polygon ? nullptr : GetPolylineByVertex(pickedVertex(), local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size())
        return std::nullopt;
    VertexEditRequest request;
    request.edited = polyline;
    request.polyline = *polyline;
    request.vertex = local;
    if (request.polyline.properties.isEmpty())
        request.polyline.properties.append(0);
    QList<double>& values = request.polyline.vertices[local].values;
    while (values.size() < shapeValueCount())
        values.append(ModflowCell::NoValue);
    for (double& value : values)
        if (value == ModflowCell::NoValue)
            value = 0.0;
    return request;
}

void ZModflowSFR2Package::applyShapeEdit(const VertexEditRequest& request)
{
    if (request.edited) {
        *request.edited = request.polyline;
        if (!isModified() && request.modified)
            setModified(true);
        if (isModified())
            markProjectChanged();
        WriteSettingsXML();
    }
    emit PolylineChanged();
}
