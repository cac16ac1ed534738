// The MNW2 package's cells: the display cells of its wells, the highlight, copy and paste of
// the wells at a cell, and "Modify Data" on their rates.
#include "packages/ZModflowMNW2Package.h"

#include "app/ZAppContext.h"
#include "app/ZItemLink.h"
#include "common/GuidKey.h"
#include "common/UserInteraction.h"
#include "model/ImportTargetArea.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/EqualValueDisplay.h"

#include <QSet>

#include <limits>

namespace {

ZModflowMNW2Package::WellsEditor& wellsEditor()
{
    static ZModflowMNW2Package::WellsEditor editor;
    return editor;
}

}  // namespace

void ZModflowMNW2Package::setEditor(const WellsEditor& editor)
{
    wellsEditor() = editor;
}

void ZModflowMNW2Package::EditCurrentCell()
{
    QList<MNW2Well> edited;
    if (!model || !wellsEditor() || !wellsEditor()(*this, namesAtInspectedCell.value(0), edited))
        return;
    wells = edited;
    setModifiedFlags();
    GetCurrentCellValue();
    RefreshDisplayCells(model->currentStressPeriod);
    if (item)
        item->updateObject(false);
    if (model->modelItem)
        model->modelItem->ShowData(model->GetCurrentCellIndex3D());
}

void ZModflowMNW2Package::RefreshDisplayCells(int period)
{
    displayCells.clear();
    int ncol = 0, nrow = 0, nlay = 0;
    if (!model || !model->discretization || !model->GetModelSize(ncol, nrow, nlay))
        return;
    const ZModflowDiscretization& dis = *model->discretization;
    for (const MNW2Well& well : qAsConst(wells)) {
        if (!isListed(well))
            continue;
        bool found = false;
        const double rate = well.GetPumping(period, found).QDes;
        const auto show = [&](int layer, int row, int column, double top, double bottom) {
            ModflowCell shown;
            shown.m_id = well.GUID;
            shown.Layer = layer;
            shown.Row = row;
            shown.Column = column;
            shown.cellindex2D = column + row * ncol;
            shown.cellindex3D = shown.cellindex2D + layer * ncol * nrow;
            shown.values[0] = rate;
            shown.values[1] = top;
            shown.values[2] = bottom;
            displayCells.append(shown);
        };
        for (const MNW2Node& node : well.Nodes) {
            if (well.NodeType == MNW2Well::ByNode) {
                show(node.Layer, node.Row, node.Column, dis.GetCellTop(node.Column, node.Row, node.Layer),
                     dis.GetCellBottom(node.Column, node.Row, node.Layer));
                continue;
            }
            for (int layer : screenedLayers(node))
                show(layer, node.Row, node.Column, std::min(node.Ztop, dis.GetCellTop(node.Column, node.Row, layer)),
                     std::max(node.Zbotm, dis.GetCellBottom(node.Column, node.Row, layer)));
        }
    }
}

QList<double> ZModflowMNW2Package::LayerHighlightValues(int layer) const
{
    const int ncol = model ? model->GetNumberOfColumns() : 0, nrow = model ? model->GetNumberOfRows() : 0;
    QList<double> values;
    for (int i = 0; i < ncol * nrow; ++i)
        values.append(0.0);
    for (const ModflowCell& shown : displayCells)
        if (shown.Layer == layer && shown.cellindex2D >= 0 && shown.cellindex2D < values.size())
            values[shown.cellindex2D] += shown.values[0];
    return values;
}

double ZModflowMNW2Package::GetCurrentCellValue()
{
    if (model)
        currentCellWells =
            GetWellsAtCell(model->currentStressPeriod, model->currentLayer, model->currentRow, model->currentColumn);
    return 0.0;
}

bool ZModflowMNW2Package::SetCurrentCellValue()
{
    if (!model)
        return false;
    const auto vertical = [](const MNW2Well& well) {
        return std::all_of(well.Nodes.cbegin(), well.Nodes.cend(), [&](const MNW2Node& node) {
            return node.Row == well.Nodes.first().Row && node.Column == well.Nodes.first().Column;
        });
    };
    if (!std::all_of(currentCellWells.cbegin(), currentCellWells.cend(), vertical))
        return false;
    QSet<QString> names;
    for (const MNW2Well& well : qAsConst(wells))
        names.insert(well.WellID);
    int n = 1;
    for (MNW2Well& copy : currentCellWells) {
        while (names.contains(copy.WellID))
            copy.WellID = QStringLiteral("Well_%1").arg(n++);
        names.insert(copy.WellID);
        copy.GUID = createGuidKey();
        for (MNW2Node& node : copy.Nodes) {
            node.Row = model->currentRow;
            node.Column = model->currentColumn;
        }
        copy.PUMPROW = model->currentRow;
        copy.PUMPCOL = model->currentColumn;
        wells.append(copy);
    }
    RefreshDisplayCells(model->currentStressPeriod);
    setModifiedFlags();
    return true;
}

void ZModflowMNW2Package::ModifyData(const QString&, int, int code, const QString& area, double value,
                                     double minimum, double maximum, int layer, int period, int, bool allLayers,
                                     bool allPeriods)
{
    ZModflowDiscretization* grid = model ? model->discretization : nullptr;
    if (!grid)
        return;
    const ImportTargetArea target(area, polygons, grid);
    if (!target.namesAnArea()) {
        UserInteraction::warning(
            tr("The area \"%1\" is neither a polygon of the package nor a saved view: nothing was changed.").arg(area));
        return;
    }
    SaveData(-1, -1, -1);
    const int firstPeriod = allPeriods ? 0 : period;
    const int lastPeriod = allPeriods ? model->GetNumberOfStressPeriods() - 1 : period;
    QList<double> marks;
    for (int i = 0; i < grid->NCOL * grid->NROW; ++i)
        marks.append(0.0);
    constexpr double kLargest = std::numeric_limits<double>::max();
    bool changed = false;
    for (MNW2Well& well : wells) {
        QList<const ModflowCell*> own;
        for (const ModflowCell& shown : qAsConst(displayCells))
            if (shown.m_id == well.GUID)
                own.append(&shown);
        const bool takesPart = std::any_of(own.cbegin(), own.cend(), [&](const ModflowCell* shown) {
            return (allLayers || shown->Layer == layer) && target.containsCell(shown->cellindex2D);
        });
        if (!takesPart)
            continue;
        for (MNW2Pumping& record : well.Pumping) {
            if (record.QDes < minimum || record.QDes > maximum || record.Period < firstPeriod
                || record.Period > lastPeriod)
                continue;
            ApplyOperation(code, record.QDes, value, -kLargest, kLargest);
            changed = true;
            if (record.Period != model->currentStressPeriod)
                continue;
            for (const ModflowCell* shown : qAsConst(own))
                if (shown->Layer == model->currentLayer && shown->cellindex2D < marks.size()) {
                    marks[shown->cellindex2D] = 1.0;
                    break;
                }
        }
    }
    if (!changed)
        return;
    setModifiedFlags();
    RefreshDisplayCells(model->currentStressPeriod);
    if (item)
        item->updateObject(false);
    EqualValueDisplay::showCellsWithValue(model, marks, 1.0);
    if (model->modelItem)
        model->modelItem->ShowData(model->GetCurrentCellIndex3D());
}
