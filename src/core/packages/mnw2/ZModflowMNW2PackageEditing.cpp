// The MNW2 package's cells: the display cells of its wells, the highlight, copy, paste and
// editing of the wells at a cell on the map and in the sections, and "Modify Data" on their rates.
#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include "core/tree/ZItemLink.h"
#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ImportTargetArea.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/EqualValueDisplay.h"

#include <QSet>
#include <QVector>

#include <algorithm>
#include <limits>

// Serves the map and the sections from a flat list of display cells, which RefreshDisplayCells
// derives from the listed wells for one stress period. The highlights sum rates out of that list
// without looking at the wells. Reading a cell fills one of three well caches (current cell, row
// section, column section), and the matching paste renames, re-keys and moves those copies into
// the well list. Code that changes the wells must rebuild the display cells afterwards, or the
// highlights and ModifyData's choice of wells work from stale rates and places.
std::optional<ZModflowMNW2Package::EditRequest> ZModflowMNW2Package::cellEditRequest(CellEditPlace place, int layer,
                                                                                      int row, int column)
{
    if (place == CellEditPlace::Reset)
        return std::nullopt;
    EditRequest request;
    request.place = place;
    request.layer = layer;
    request.row = row;
    request.column = column;
    if (place == CellEditPlace::CurrentCell) {
        request.selected = namesAtInspectedCell.value(0);
        return request;
    }
    // The dialog opens on the first well of the picked cell, which the person sees in the
    // section, whatever cell the property table showed last.
    const auto first = std::find_if(wells.cbegin(), wells.cend(),
                                    [&](const MNW2Well& well) { return well.IsInCell(wellGrid(), layer, row, column); });
    request.selected = first != wells.cend() ? first->WellID : QString();
    return request;
}

// The request must carry the full well list, not just the wells of the edited cell, because it
// replaces the stored list. cellEditRequest leaves that list unfilled.
void ZModflowMNW2Package::applyCellEdit(const EditRequest& request)
{
    wells = request.wells;
    setModifiedFlags();
    if (request.place == CellEditPlace::CurrentCell) {
        // Called for its side effect: it reloads currentCellWells, so that a later paste does not
        // bring back the wells as they were before the edit.
        GetCurrentCellValue();
        RefreshDisplayCells(grid().currentStressPeriod);
        if (item())
            item()->updateObject(false);
        emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
        return;
    }
    QList<MNW2Well>& cache = request.place == CellEditPlace::RowSection ? rowSectionWells : columnSectionWells;
    cache = GetWellsAtCell(-1, request.layer, request.row, request.column);
    RefreshDisplayCells(grid().currentStressPeriod);
    showSectionCellEdit({}, request.layer, request.row, request.column);
}

void ZModflowMNW2Package::RefreshDisplayCells(int period)
{
    const ModelGrid* modelGrid = &grid();
    // Cleared before the grid is checked, so a model without a grid ends with no display cells
    // instead of the previous ones.
    m_displayCells.clear();
    int ncol = 0, nrow = 0, nlay = 0;
    if (!modelGrid->discretization || !modelGrid->GetModelSize(ncol, nrow, nlay))
        return;
    const ZModflowDiscretization& dis = *modelGrid->discretization;
    for (const MNW2Well& well : qAsConst(wells)) {
        // A well skipped here has no display cells, so it is missing from the highlights and
        // ModifyData passes it over.
        if (!isListed(well))
            continue;
        bool found = false;
        // The rate is the whole well's and is repeated in each of its cells, not divided: a well
        // of -300 through three layers shows -300 in all three.
        const double rate = well.GetPumping(period, found).QDes;
        const auto show = [&](int layer, int row, int column, double top, double bottom) {
            ModflowCell shown;
            shown.m_id = well.GUID;
            shown.Layer = layer;
            shown.Row = row;
            shown.Column = column;
            // Zero-based, columns running fastest: with 10 columns and 5 rows, layer 2, row 3,
            // column 4 gives 4 + 3 * 10 = 34 here and 34 + 2 * 50 = 134 in 3D.
            shown.cellindex2D = column + row * ncol;
            shown.cellindex3D = shown.cellindex2D + layer * ncol * nrow;
            shown.values[0] = rate;
            shown.values[1] = top;
            shown.values[2] = bottom;
            m_displayCells.append(shown);
        };
        for (const MNW2Node& node : well.Nodes) {
            if (well.NodeType == MNW2Well::ByNode) {
                show(node.Layer, node.Row, node.Column, dis.GetCellTop(node.Column, node.Row, node.Layer),
                     dis.GetCellBottom(node.Column, node.Row, node.Layer));
                continue;
            }
            // A screen is cut to each layer it crosses: one from 50 down to 20 shows 40 to 30 in a
            // layer of that extent, and 30 to 20 in a layer from 30 to 10.
            for (int layer : screenedLayers(node))
                show(layer, node.Row, node.Column, std::min(node.Ztop, dis.GetCellTop(node.Column, node.Row, layer)),
                     std::max(node.Zbotm, dis.GetCellBottom(node.Column, node.Row, layer)));
        }
    }
}

// The callback maps a display cell to its position in the result, and -1 leaves the cell out.
// Rates that share a position add up: -100 and 40 give -60.
QList<double> ZModflowMNW2Package::summedRates(int size, const std::function<int(const ModflowCell&)>& place) const
{
    QList<double> values = QVector<double>(std::max(size, 0), 0.0).toList();
    for (const ModflowCell& shown : m_displayCells) {
        const int at = place(shown);
        if (at >= 0 && at < values.size())
            values[at] += shown.values[0];
    }
    return values;
}

QList<double> ZModflowMNW2Package::LayerHighlightValues(int layer) const
{
    const int ncol = grid().GetNumberOfColumns(), nrow = grid().GetNumberOfRows();
    return summedRates(ncol * nrow,
                       [&](const ModflowCell& shown) { return shown.Layer == layer ? shown.cellindex2D : -1; });
}

void ZModflowMNW2Package::ShowRowSection(int row, const SectionHighlight& highlight)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!highlight || !grid().GetModelSize(ncol, nrow, nlay))
        return;
    highlight(summedRates(nlay * ncol, [&](const ModflowCell& shown) {
        // The column is checked here because a bad one would still give a valid index: with 10
        // columns, column 10 of layer 0 would land on column 0 of layer 1. A layer outside the
        // grid falls outside the list, and summedRates drops it.
        return shown.Row == row && shown.Column >= 0 && shown.Column < ncol ? shown.Layer * ncol + shown.Column : -1;
    }));
}

void ZModflowMNW2Package::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!highlight || !grid().GetModelSize(ncol, nrow, nlay))
        return;
    highlight(summedRates(nlay * nrow, [&](const ModflowCell& shown) {
        return shown.Column == column && shown.Row >= 0 && shown.Row < nrow ? shown.Layer * nrow + shown.Row : -1;
    }));
}

// The result is the currentCellWells list that SetCurrentCellValue pastes; the returned number is
// a constant.
double ZModflowMNW2Package::GetCurrentCellValue()
{
    const ModelGrid* modelGrid = &grid();
    currentCellWells =
        GetWellsAtCell(modelGrid->currentStressPeriod, modelGrid->currentLayer, modelGrid->currentRow, modelGrid->currentColumn);
    return 0.0;
}

QList<MNW2Well> ZModflowMNW2Package::wellsAtIndex(int index3D) const
{
    if (!grid().discretization)
        return {};
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    return GetWellsAtCell(-1, layer, row, column);
}

void ZModflowMNW2Package::GetRowSectionCellValue(int index3D)
{
    rowSectionWells = wellsAtIndex(index3D);
}

void ZModflowMNW2Package::GetColumnSectionCellValue(int index3D)
{
    columnSectionWells = wellsAtIndex(index3D);
}

bool ZModflowMNW2Package::SetCurrentCellValue()
{
    return pasteWells(currentCellWells, grid().currentRow, grid().currentColumn);
}

// The layer is ignored, since a paste moves wells by row and column only: nodes keep their layers
// or screen elevations.
bool ZModflowMNW2Package::SetRowSectionCellValue(int, int row, int column)
{
    return pasteWells(rowSectionWells, row, column);
}

bool ZModflowMNW2Package::SetColumnSectionCellValue(int, int row, int column)
{
    return pasteWells(columnSectionWells, row, column);
}

// Works on the cache itself, so the copies keep their new names and keys. Pasting again finds
// those names taken and assigns fresh ones.
bool ZModflowMNW2Package::pasteWells(QList<MNW2Well>& copied, int row, int column)
{
    const auto vertical = [](const MNW2Well& well) {
        return std::all_of(well.Nodes.cbegin(), well.Nodes.cend(), [&](const MNW2Node& node) {
            return node.Row == well.Nodes.first().Row && node.Column == well.Nodes.first().Column;
        });
    };
    // Checked before anything is changed, so a refusal leaves wells and copies as they were. Wells
    // spanning several cells in plan are refused because the loop below puts every node into one
    // row and column.
    if (!std::all_of(copied.cbegin(), copied.cend(), vertical))
        return false;
    QSet<QString> names;
    for (const MNW2Well& well : qAsConst(wells))
        names.insert(well.WellID);
    int n = 1;
    for (MNW2Well& copy : copied) {
        // The counter runs on across the copies: with "A" and "Well_1" present, a copy of "A"
        // tries Well_1, becomes Well_2, and the next clash starts at Well_3.
        while (names.contains(copy.WellID))
            copy.WellID = QStringLiteral("Well_%1").arg(n++);
        names.insert(copy.WellID);
        // Display cells are matched to their well by this key, so a copy sharing its source's key
        // would be mixed up with it in ModifyData.
        copy.GUID = createGuidKey();
        for (MNW2Node& node : copy.Nodes) {
            node.Row = row;
            node.Column = column;
        }
        // The pump's cell moves along with the nodes, otherwise it would still point at the source
        // cell.
        copy.PUMPROW = row;
        copy.PUMPCOL = column;
        wells.append(copy);
    }
    RefreshDisplayCells(grid().currentStressPeriod);
    setModifiedFlags();
    return true;
}

void ZModflowMNW2Package::ModifyData(const QString&, int, int code, const QString& area, double value,
                                     double minimum, double maximum, int layer, int period, int, bool allLayers,
                                     bool allPeriods)
{
    const ModelGrid* modelGrid = &grid();
    ZModflowDiscretization* dis = modelGrid->discretization;
    if (!dis)
        return;
    const ImportTargetArea target(area, polygons, dis);
    if (!target.namesAnArea()) {
        UserInteraction::warning(
            tr("The area \"%1\" is neither a polygon of the package nor a saved view: nothing was changed.").arg(area));
        return;
    }
    SaveData(-1, -1, -1);
    const int firstPeriod = allPeriods ? 0 : period;
    const int lastPeriod = allPeriods ? modelGrid->GetNumberOfStressPeriods() - 1 : period;
    QList<double> marks;
    for (int i = 0; i < dis->NCOL * dis->NROW; ++i)
        marks.append(0.0);
    constexpr double kLargest = std::numeric_limits<double>::max();
    bool changed = false;
    for (MNW2Well& well : wells) {
        // These pointers reach into m_displayCells, so that list must not be rebuilt until the
        // loop over the wells is done.
        QList<const ModflowCell*> own;
        for (const ModflowCell& shown : qAsConst(m_displayCells))
            if (shown.m_id == well.GUID)
                own.append(&shown);
        // One cell inside the area is enough. The rate belongs to the well, so it is changed once
        // per record however many of its cells match.
        const bool takesPart = std::any_of(own.cbegin(), own.cend(), [&](const ModflowCell* shown) {
            return (allLayers || shown->Layer == layer) && target.containsCell(shown->cellindex2D);
        });
        if (!takesPart)
            continue;
        for (MNW2Pumping& record : well.Pumping) {
            // Both rate limits are inclusive and test the rate before the operation. Only existing
            // records are changed: a well with records for periods 0 and 5 is left alone when
            // period 2 is chosen.
            if (record.QDes < minimum || record.QDes > maximum || record.Period < firstPeriod
                || record.Period > lastPeriod)
                continue;
            ApplyOperation(code, record.QDes, value, -kLargest, kLargest);
            changed = true;
            // The marks describe the map as it is displayed, so changes in other periods count as
            // changes but mark no cell.
            if (record.Period != modelGrid->currentStressPeriod)
                continue;
            for (const ModflowCell* shown : qAsConst(own))
                if (shown->Layer == modelGrid->currentLayer && shown->cellindex2D < marks.size()) {
                    marks[shown->cellindex2D] = 1.0;
                    break;
                }
        }
    }
    if (!changed)
        return;
    setModifiedFlags();
    // Has to follow the loop: it brings the new rates into the display cells and invalidates the
    // pointers collected above.
    RefreshDisplayCells(modelGrid->currentStressPeriod);
    if (item())
        item()->updateObject(false);
    modelServices().showCellsWithValue(marks, 1.0);
    emit modelNotices().cellDataChanged(modelGrid->GetCurrentCellIndex3D());
}
