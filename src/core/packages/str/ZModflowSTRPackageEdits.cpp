// The stream package's reaches edited at the grid cursor's cell, at a section cell, copied from
// row to row (column to column) and reset over a layer or the whole model.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/packages/base/RecordFieldTable.h"

#include "core/tree/ZItemLink.h"
#include "core/model/ModelGrid.h"
#include "core/model/EqualValueDisplay.h"

#include <QVector>

// ---- Buffers ----

QList<ZModflowSTRCell> ZModflowSTRPackage::reachesInCell(int layer, int row, int column) const
{
    // reachesAt takes column, row, layer, the reverse of this method's order. All three are plain
    // ints, so the compiler will not notice a swap.
    return reachesAt(column, row, layer);
}

void ZModflowSTRPackage::removeReachesInCell(int layer, int row, int column)
{
    QList<ZModflowSTRCell>& reaches = m_PeriodData.Reaches;
    // Walks from the end so that removeAt shifts just the reaches already examined. Going
    // forwards, the reach after a removed one would be skipped.
    for (int i = reaches.size() - 1; i >= 0; --i) {
        const ZModflowSTRCell& reach = reaches.at(i);
        if (reach.Layer == layer && reach.Row == row && reach.Column == column)
            reaches.removeAt(i);
    }
}

// Rewrites the positions in the caller's buffer itself, then appends the buffer to the period's
// reaches. Nothing is removed here, so a caller that replaces the content of a cell must call
// removeReachesInCell first.
void ZModflowSTRPackage::placeReaches(QList<ZModflowSTRCell>& buffer, int layer, int row, int column)
{
    for (ZModflowSTRCell& reach : buffer) {
        reach.Layer = layer;
        reach.Row = row;
        reach.Column = column;
        // Refreshed after all three coordinates are set, so that the indices do not describe the
        // cell the reach was copied from.
        updateCellIndices(reach);
    }
    m_PeriodData.Reaches += buffer;
}

// The returned 0.0 carries no information. A cell can hold several reaches, so the result is left
// in m_CellReaches, from where SetCurrentCellValue and resetReaches take it.
double ZModflowSTRPackage::GetCurrentCellValue()
{
    const ModelGrid* modelGrid = &grid();
    m_CellReaches = reachesInCell(modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
    return 0.0;
}

bool ZModflowSTRPackage::SetCurrentCellValue()
{
    const ModelGrid* modelGrid = &grid();
    // The old reaches go before the new ones come in: once placed, the new ones have this same
    // position and would be removed too. With an empty buffer the cell simply ends up without
    // reaches.
    removeReachesInCell(modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
    placeReaches(m_CellReaches, modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
    RefreshDisplayCells(modelGrid->currentStressPeriod);
    setModifiedFlags();
    return true;
}

void ZModflowSTRPackage::GetRowSectionCellValue(int index3D)
{
    int column = 0, row = 0, layer = 0;
    // Fills column, row and layer from the index, in that order, while reachesInCell wants the
    // layer first.
    grid().GetColumnRowLayer(column, row, layer, index3D);
    m_RowSectionReaches = reachesInCell(layer, row, column);
}

void ZModflowSTRPackage::GetColumnSectionCellValue(int index3D)
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    m_ColumnSectionReaches = reachesInCell(layer, row, column);
}

// Pastes what GetRowSectionCellValue last buffered. The row section, the column section and the
// grid cursor each have a buffer, so reading a cell in one view leaves the others' content alone.
bool ZModflowSTRPackage::SetRowSectionCellValue(int layer, int row, int column)
{
    removeReachesInCell(layer, row, column);
    placeReaches(m_RowSectionReaches, layer, row, column);
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

bool ZModflowSTRPackage::SetColumnSectionCellValue(int layer, int row, int column)
{
    removeReachesInCell(layer, row, column);
    placeReaches(m_ColumnSectionReaches, layer, row, column);
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

void ZModflowSTRPackage::SaveRowSection(int period, int, int, bool)
{
    // A negative period stores nothing. Otherwise the whole period is written, not just one row;
    // the unnamed arguments have no effect.
    if (period >= 0)
        SavePeriodDataXML(period, m_PeriodData, true);
}

void ZModflowSTRPackage::SaveColumnSection(int period, int, int, bool)
{
    if (period >= 0)
        SavePeriodDataXML(period, m_PeriodData, true);
}

// ---- The reach editor ----

std::optional<ZModflowSTRPackage::ReachEditRequest> ZModflowSTRPackage::cellEditRequest(CellEditPlace place,
                                                                                        int layer, int row,
                                                                                        int column)
{
    auto request = reachEditRequest<ReachEditRequest>(place, layer, row, column, m_PeriodData.Reaches,
                                                      [](int atLayer, int atRow, int atColumn) {
                                                          return ZModflowSTRCell(atLayer, atColumn, atRow);
                                                      });
    // There may be no request, so the package-wide settings are filled in only when one was made.
    // applyCellEdit takes the same two settings back.
    if (request) {
        request->calculateStage = ICALC;
        request->includeConcentrations = includesConcInTransportModel();
    }
    return request;
}

// Returns a reference, because applyCellEdit assigns through it. CurrentCell and Reset share
// m_CellReaches, which is the buffer resetReaches spreads over the grid.
QList<ZModflowSTRCell>& ZModflowSTRPackage::editBuffer(CellEditPlace place)
{
    switch (place) {
    case CellEditPlace::RowSection: return m_RowSectionReaches;
    case CellEditPlace::ColumnSection: return m_ColumnSectionReaches;
    case CellEditPlace::CurrentCell:
    case CellEditPlace::Reset: break;
    }
    return m_CellReaches;
}

void ZModflowSTRPackage::applyCellEdit(const ReachEditRequest& request)
{
    setModifiedFlags();
    // Any nonzero stage option is stored as 1, so a request with 2 gives ICALC 1.
    ICALC = request.calculateStage != 0 ? 1 : 0;
    setIncludeConcInTransportModel(request.includeConcentrations);
    QList<ZModflowSTRCell>& buffer = editBuffer(request.place);
    buffer = keptReaches(request.reaches, &ZModflowSTRCell::segment);
    if (request.reset) {
        // The buffer must be filled before this call, since resetReaches takes its pattern from
        // m_CellReaches and not from the request.
        resetReaches(request.scope);
    } else {
        removeReachesInCell(request.layer, request.row, request.column);
        // Appended without placeReaches: these reaches keep the position and indices they have in
        // the request.
        m_PeriodData.Reaches += buffer;
    }
    afterReachEdit(request.layer, request.row, request.column);
}

// ---- Copies and reset ----

namespace {

// Copies of the reaches whose position (row or column) is `from`, moved to `to`, replace those
// at `to`.
void copyReachLine(QList<ZModflowSTRCell>& reaches, int ModflowCell::*position, int from, int to)
{
    // The copies are collected before anything is removed, so copying a line onto itself does not
    // lose its reaches. The loop variable is a copy too, which leaves the source reaches in place.
    // All layers are covered, and an empty source line empties the target line.
    QList<ZModflowSTRCell> copies;
    for (ZModflowSTRCell reach : qAsConst(reaches))
        if (reach.*position == from) {
            reach.*position = to;
            copies.append(reach);
        }
    for (int i = reaches.size() - 1; i >= 0; --i)
        if (reaches.at(i).*position == to)
            reaches.removeAt(i);
    reaches += copies;
}

}  // namespace

void ZModflowSTRPackage::CopyRowSection(int period, int species, int fromRow, int toRow)
{
    copyReachLine(m_PeriodData.Reaches, &ModflowCell::Row, fromRow, toRow);
    // copyReachLine changes the row alone, so the derived indices are brought up to date here,
    // before the period is stored.
    for (ZModflowSTRCell& reach : m_PeriodData.Reaches)
        updateCellIndices(reach);
    SaveRowSection(period, species, toRow, true);
    RefreshDisplayCells(period);
}

void ZModflowSTRPackage::CopyColumnSection(int period, int species, int fromColumn, int toColumn)
{
    copyReachLine(m_PeriodData.Reaches, &ModflowCell::Column, fromColumn, toColumn);
    for (ZModflowSTRCell& reach : m_PeriodData.Reaches)
        updateCellIndices(reach);
    SaveColumnSection(period, species, toColumn, true);
    RefreshDisplayCells(period);
}

bool ZModflowSTRPackage::CopySectionData(bool columns, int period, int species, int from, int to)
{
    if (columns)
        CopyColumnSection(period, species, from, to);
    else
        CopyRowSection(period, species, from, to);
    return true;
}

void ZModflowSTRPackage::resetReaches(int scope)
{
    QList<ZModflowSTRCell>& reaches = m_PeriodData.Reaches;
    // Scope 1 empties the whole model; any other value empties the current layer. This happens
    // before the loop below, which only adds reaches.
    if (scope == 1) {
        reaches.clear();
    } else {
        const int layer = grid().currentLayer;
        for (int i = reaches.size() - 1; i >= 0; --i)
            if (reaches.at(i).Layer == layer)
                reaches.removeAt(i);
    }
    forEachResetCell(scope, [this](int layer, int row, int column) {
        // placeReaches overwrites the positions in the list it is given, so each cell gets its own
        // copy and m_CellReaches stays unchanged. Two buffered reaches put into 100 cells make 200
        // reaches.
        QList<ZModflowSTRCell> copies = m_CellReaches;
        placeReaches(copies, layer, row, column);
    });
}

// ---- Equal-value highlighting ----

// The highlight parameters are the reach's property rows (the setting table lists their labels).
double ZModflowSTRPackage::highlightValue(const ZModflowSTRCell& reach) const
{
    const RecordField<ZModflowSTRCell>* field = ZModflowSTRCell::fields().rowField(floodFillParameter());
    // When the highlight parameter matches no property row, the segment number is the value shown.
    return field ? field->get(reach) : reach.segment;
}

namespace {

// Means of the values gathered per entry; 0 where none was gathered.
QList<double> meansOf(const QList<double>& sums, const QList<int>& counts)
{
    QList<double> means = sums;
    for (int i = 0; i < means.size(); ++i)
        if (counts.at(i) > 0)
            means[i] /= counts.at(i);
    return means;
}

}  // namespace

QList<double> ZModflowSTRPackage::LayerHighlightValues(int layer) const
{
    const int columns = grid().GetNumberOfColumns();
    const int rows = grid().GetNumberOfRows();
    QList<double> sums = QVector<double>(columns * rows, 0.0).toList();
    QList<int> counts = QVector<int>(columns * rows, 0).toList();
    for (const ZModflowSTRCell& reach : m_PeriodData.Reaches) {
        const int index = reach.Row * columns + reach.Column;
        // The column is tested on its own because a bad one can still give a valid index: with 10
        // columns, row 2 and column 10 give 30, which is row 3, column 0.
        if (reach.Layer != layer || reach.Column < 0 || reach.Column >= columns || index < 0 || index >= sums.size())
            continue;
        sums[index] += highlightValue(reach);
        ++counts[index];
    }
    return meansOf(sums, counts);
}

void ZModflowSTRPackage::ShowEqualValueCells()
{
    modelServices().showEqualValueCells(LayerHighlightValues(grid().currentLayer));
}

// Serves both section views: `line` is the coordinate held at `at`, `across` the one that runs
// along the section. Values are stored layer by layer, so with an acrossCount of 10 a reach in
// layer 1 at position 4 goes to index 14. Reaches sharing a cell are averaged: 2 and 4 show as 3.
QList<double> ZModflowSTRPackage::sectionHighlightValues(int ModflowCell::*line, int at, int ModflowCell::*across,
                                                        int acrossCount) const
{
    const int size = grid().GetNumberOfLayers() * acrossCount;
    QList<double> sums = QVector<double>(size, 0.0).toList();
    QList<int> counts = QVector<int>(size, 0).toList();
    for (const ZModflowSTRCell& reach : m_PeriodData.Reaches) {
        const int index = reach.Layer * acrossCount + reach.*across;
        if (reach.*line != at || reach.*across < 0 || reach.*across >= acrossCount || index < 0 || index >= size)
            continue;
        sums[index] += highlightValue(reach);
        ++counts[index];
    }
    return meansOf(sums, counts);
}

void ZModflowSTRPackage::ShowRowSection(int row, const SectionHighlight& highlight)
{
    // An empty callback is skipped, and the values are then not computed either.
    if (highlight)
        highlight(sectionHighlightValues(&ModflowCell::Row, row, &ModflowCell::Column, grid().GetNumberOfColumns()));
}

void ZModflowSTRPackage::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    if (highlight)
        highlight(sectionHighlightValues(&ModflowCell::Column, column, &ModflowCell::Row, grid().GetNumberOfRows()));
}
