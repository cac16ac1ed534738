// The data tools on the stream package's reaches (modify, combine with a stored array, layers by
// elevation) and the grid refinement that multiplies reaches.
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/NestedProgress.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ImportTargetArea.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/EqualValueDisplay.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <memory>

// The cells of the area; known tells whether the text names the whole grid, a polygon or a view.
std::function<bool(int)> ZModflowSTRPackage::reachArea(const QString& area, bool* known) const
{
    const ZModflowDiscretization* dis = grid().discretization;
    // Without a discretization no area can be resolved, so every cell counts as inside and the
    // text as known.
    if (!dis) {
        *known = true;
        return [](int) { return true; };
    }
    // Shared ownership keeps the target alive inside the returned function, which is called after
    // this method has ended. A target covering the whole model counts as known only if the text is
    // "ALL" in any letter case; otherwise the text named nothing.
    auto target = std::make_shared<ImportTargetArea>(area, polygons, dis);
    *known = !target->isWholeModel() || area.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0;
    return [target](int index2D) { return target->containsCell(index2D); };
}

void ZModflowSTRPackage::ModifyData(const QString&, int field, int code, const QString& area, double value,
                                    double minimum, double maximum, int layer, int period, int, bool allLayers, bool)
{
    if (field < 0 || field >= ZModflowSTRCell::kFieldCount)
        return;
    bool known = false;
    const auto inArea = reachArea(area, &known);
    // Checked before the loop, so a mistyped area cannot end up changing reaches over the whole
    // grid.
    if (!known) {
        UserInteraction::warning(tr("The area \"%1\" names no polygon and no view; nothing was changed.").arg(area));
        return;
    }
    const ModelGrid* modelGrid = &grid();
    const int columns = modelGrid->GetNumberOfColumns(), rows = modelGrid->GetNumberOfRows();
    double lower = 0, upper = 0;
    ZModflowSTRCell::fields().bounds(field, lower, upper);
    QList<double> marks = QVector<double>(columns * rows, 0.0).toList();
    bool changed = false;
    for (ZModflowSTRCell& reach : m_PeriodData.Reaches) {
        if (!allLayers && reach.Layer != layer)
            continue;
        // A position outside the grid would mark a wrong cell or run past the list: with 10
        // columns, row 2 and column 10 give index 30, which is row 3, column 0.
        if (reach.Column < 0 || reach.Column >= columns || reach.Row < 0 || reach.Row >= rows)
            continue;
        const double present = reach.fieldValue(field);
        const int index2D = reach.Row * columns + reach.Column;
        // Both limits are inclusive and are compared with the value before the operation, so the
        // result itself may lie outside them.
        if (present < minimum || present > maximum || !inArea(index2D))
            continue;
        // Parameter numbers are whole, so they take the integer form of the operation with integer
        // bounds.
        if (field == ZModflowSTRCell::ParameterNumber) {
            int number = int(present);
            ApplyOperation(code, number, value, int(lower), int(upper));
            reach.setFieldValue(field, number);
        } else {
            double result = present;
            ApplyOperation(code, result, value, lower, upper);
            reach.setFieldValue(field, result);
        }
        // The marks have one entry per row and column, so with all layers chosen, reaches lying
        // above each other share a mark.
        marks[index2D] = 1.0;
        changed = true;
    }
    if (!changed)
        return;
    // The change is in memory only at this point; SaveData stores it. The period argument merely
    // decides whether the display follows, since the loaded reaches have been changed whichever
    // period was passed.
    setModifiedFlags();
    if (period != grid().currentStressPeriod)
        return;
    RefreshDisplayCells(period);
    if (item())
        item()->updateObject(false);
    modelServices().showCellsWithValue(marks, 1.0);
    showCurrentCell();
}

bool ZModflowSTRPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                         int sourceSpecies, int code, int layered, int field, const QString& area,
                                         int targetPeriod)
{
    if (field < 0 || field >= ZModflowSTRCell::kFieldCount)
        return false;
    bool known = false;
    const auto inArea = reachArea(area, &known);
    const ModelGrid* modelGrid = &grid();
    const int columns = modelGrid->GetNumberOfColumns(), rows = modelGrid->GetNumberOfRows();
    // combineLayer finds each reach's source value through cellindex2D, so the indices have to
    // match the present grid first.
    for (ZModflowSTRCell& reach : m_PeriodData.Reaches)
        updateCellIndices(reach);
    // Results are gathered here and put into the reaches only after every source was read. If the
    // third layer's array fails, the reaches of the first two are still unchanged.
    QList<double> values;
    for (const ZModflowSTRCell& reach : qAsConst(m_PeriodData.Reaches))
        values.append(reach.fieldValue(field));

    auto readSource = [&](int layer, QList<double>& source) {
        source.clear();
        ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), sourceKey, layer, sourcePeriod,
                                        sourceSpecies, source);
        // The array must have exactly one value per cell of a layer; any other size, an empty
        // result included, counts as a failed read.
        if (source.size() == columns * rows)
            return true;
        UserInteraction::warning(
            QCoreApplication::translate("ZModflowSTRPackage", "Failed to read the source data of layer %1 from the database")
                .arg(layer));
        return false;
    };
    auto combineLayer = [&](int layer, const QList<double>& source) {
        for (int i = 0; i < m_PeriodData.Reaches.size(); ++i) {
            const ZModflowSTRCell& reach = m_PeriodData.Reaches.at(i);
            if (reach.Layer != layer || reach.cellindex2D < 0 || reach.cellindex2D >= source.size())
                continue;
            const double x = source.at(reach.cellindex2D);
            // A cell without a source value leaves its reach as it is instead of entering the
            // marker into the arithmetic.
            if (x == ModflowCell::NoValue || !inArea(reach.cellindex2D))
                continue;
            // A reach lies in one layer, so the layered loop combines it at most once.
            values[i] = ShapeValueApplication::combine(code, values.at(i), x);
        }
    };

    QList<double> source;
    if (layered) {
        const int layers = grid().GetNumberOfLayers();
        for (int layer = 0; layer < layers; ++layer) {
            // A source layer of -1 reads a separate array for each layer. Any other is read once,
            // at layer 0, and reused: source layer 2 in a three-layer model is applied to the
            // reaches of layers 0, 1 and 2.
            const bool readNow = sourceLayer == -1 || layer == 0;
            if (readNow && !readSource(sourceLayer == -1 ? layer : sourceLayer, source))
                return false;
            combineLayer(layer, source);
        }
    } else {
        if (!readSource(sourceLayer, source))
            return false;
        combineLayer(grid().currentLayer, source);
    }
    for (int i = 0; i < m_PeriodData.Reaches.size(); ++i)
        m_PeriodData.Reaches[i].setFieldValue(field, values.at(i));
    SavePeriodDataXML(targetPeriod, m_PeriodData, false);
    setModifiedFlags();
    showCurrentCell();
    return true;
}

// ---- The matrix view ----

QMap<QString, QList<double>> ZModflowSTRPackage::GetDataMap() const
{
    return reachDataMap(m_PeriodData.Reaches, reachValueKeys(),
                        [](const ZModflowSTRCell& reach, int field) { return reach.fieldValue(field); });
}

QMap<QString, QList<double>> ZModflowSTRPackage::GetValueRangeMap() const
{
    QMap<QString, QList<double>> ranges;
    const QStringList keys = reachValueKeys();
    for (int field = 0; field < keys.size(); ++field) {
        double lower = 0, upper = 0;
        ZModflowSTRCell::fields().bounds(field, lower, upper);
        ranges.insert(keys.at(field), {lower, upper, 1.0});
    }
    return ranges;
}

void ZModflowSTRPackage::SetDataMap(const QMap<QString, QList<double>>& map)
{
    // An edited value beyond the field's bounds is moved to the nearer bound, not refused.
    const auto setValue = [](ZModflowSTRCell& reach, int field, double value) {
        double lower = 0, upper = 0;
        ZModflowSTRCell::fields().bounds(field, lower, upper);
        reach.setFieldValue(field, std::min(std::max(value, lower), upper));
    };
    // When no reach took a new value, the package is not marked modified and the view is not
    // redrawn.
    if (!applyReachDataMap(m_PeriodData.Reaches, reachValueKeys(), map,
                           [](const ZModflowSTRCell& reach, int field) { return reach.fieldValue(field); }, setValue))
        return;
    setModifiedFlags();
    refreshView();
    showCurrentCell();
}

// ---- Layers by elevation ----

void ZModflowSTRPackage::layerByElevation(ZModflowSTRCell& reach) const
{
    const ModelGrid* modelGrid = &grid();
    // Used below without a null test, so a caller has to make sure a discretization exists, as
    // AssignLayersByElevation does.
    const ZModflowDiscretization* dis = modelGrid->discretization;
    const int layers = modelGrid->GetNumberOfLayers();
    auto active = [&](int layer) {
        return !modelGrid->IsInactiveCell(modelGrid->GetCellIndex3D(reach.Column, reach.Row, layer));
    };
    const double z = reach.sBottom;
    // From the top down, the first active cell whose bottom is at or below the streambed bottom
    // wins. With layer bottoms 50, 20 and 0 and a streambed bottom of 30, layer 0 fails and layer
    // 1 is taken.
    for (int layer = 0; layer < layers; ++layer)
        if (active(layer) && dis->GetCellBottom(reach.Column, reach.Row, layer) <= z) {
            reach.Layer = layer;
            return;
        }
    // Reached when the streambed bottom lies below every active cell. With the same bottoms and a
    // value of -5, the search from below takes layer 2. If the whole column is inactive, neither
    // loop matches and the reach keeps its layer.
    for (int layer = layers - 1; layer >= 0; --layer)
        if (active(layer) && dis->GetCellBottom(reach.Column, reach.Row, layer) > z) {
            reach.Layer = layer;
            return;
        }
}

bool ZModflowSTRPackage::CopyLayerData(int period, int, int fromLayer, int toLayer)
{
    // A layer copied onto itself would lose its reaches before they are copied.
    if (fromLayer == toLayer)
        return false;
    setModified(true);
    const QString polylineRow = key() + QStringLiteral("_polylinesXML");
    QByteArray shapes;
    // Polylines are copied as stored bytes. When the source layer has none for this period, the
    // target layer's polylines stay.
    if (ModelDataStore::readByteArray(modelId(), QStringLiteral("ModelData"), polylineRow, fromLayer, period, -1, shapes))
        ModelDataStore::writeByteArray(modelId(), QStringLiteral("ModelData"), polylineRow, toLayer, period, -1, shapes);
    bool found = false;
    ZSTRPeriodData data = LoadPeriodDataXML(GetEffectivePeriod(period), &found);
    QList<ZModflowSTRCell> reaches;
    QList<ZModflowSTRCell> copies;
    // Reaches of the target layer are dropped, all others kept, and the copies gathered separately
    // to be appended. Copying layer 0 to layer 2 with one reach in each of layers 0, 1 and 2
    // leaves the first two and adds a copy of the first in layer 2.
    for (const ZModflowSTRCell& reach : qAsConst(data.Reaches)) {
        if (reach.Layer == toLayer)
            continue;
        reaches.append(reach);
        if (reach.Layer == fromLayer) {
            ZModflowSTRCell copy = reach;
            copy.Layer = toLayer;
            updateCellIndices(copy);
            copies.append(copy);
        }
    }
    data.Reaches = reaches + copies;
    const bool saved = SavePeriodDataXML(period, data, true);
    // m_PeriodData still holds the reaches from before the copy. Resetting the loaded period makes
    // the next LoadData read the stored result instead of keeping them.
    setLoadedPeriod(-1);
    return saved;
}

void ZModflowSTRPackage::AssignLayersByElevation(bool allPeriods)
{
    if (!grid().discretization)
        return;
    const int current = grid().currentStressPeriod;
    SetPeriodStatus(current, 1, 1);
    const int periods = grid().GetNumberOfStressPeriods();
    NestedProgress progress(periods, allPeriods && periods > 1);
    for (int period = 0; period < periods; ++period) {
        if (!allPeriods && period != current)
            continue;
        progress.advance(
            ProgressStep::of(ProgressStep::EachPeriod, m_qsDisplayName, ProgressStep::StressPeriod, period + 1, periods));
        if (!periodHasData(period))
            continue;
        bool found = true;
        // The current period is taken from memory so that unsaved edits take part and are stored
        // with the new layers; other periods come from storage. Since memory needs no read, found
        // starts as true.
        ZSTRPeriodData data = period == current ? m_PeriodData : LoadPeriodDataXML(period, &found);
        if (!found)
            continue;
        for (ZModflowSTRCell& reach : data.Reaches) {
            layerByElevation(reach);
            // Must follow the layer change, because the cell indices depend on the layer.
            updateCellIndices(reach);
        }
        if (period == current) {
            m_PeriodData = data;
            RefreshDisplayCells(period);
            if (item())
                item()->updateObject(false);
            showCurrentCell();
        }
        SavePeriodDataXML(period, data, false);
    }
}

// ---- Grid refinement ----

int ZModflowSTRPackage::refineReaches(const QList<int>& counts, int ModflowCell::*position, int present)
{
    // Holds the first new index of each old column, row or layer. Counts of 1, 3 and 2 give 0, 1
    // and 4, with a sum of 6.
    QList<int> first;
    int sum = 0;
    for (int count : counts) {
        first.append(sum);
        sum += count;
    }
    // An unchanged total, as when every count is 1, is taken as nothing to split, and the reaches
    // are left alone.
    if (sum == present)
        return sum;

    // The old reach number and the piece number are kept beside the copy, because the copy's own
    // reach number is overwritten during the renumbering.
    struct Copy {
        ZModflowSTRCell reach;
        int oldReach;
        int piece;
    };
    QList<Copy> copies;
    for (const ZModflowSTRCell& reach : qAsConst(m_PeriodData.Reaches)) {
        const int at = reach.*position;
        // A reach positioned outside the counts is kept once, with its position and conductance
        // unchanged. A count of 0 gives no copies, so that reach disappears, and the division
        // below is not reached.
        const int n = at >= 0 && at < counts.size() ? counts.at(at) : 1;
        for (int k = 0; k < n; ++k) {
            ZModflowSTRCell copy = reach;
            if (at >= 0 && at < counts.size())
                copy.*position = first.at(at) + k;
            // Equal shares keep the total conductance. With counts 1, 3 and 2, a reach in old
            // column 1 with Cond 6 becomes three reaches in columns 1, 2 and 3 with Cond 2 each.
            copy.Cond = reach.Cond / n;
            copies.append({copy, reach.reach, k});
        }
    }
    // Each segment's reaches numbered again 1, 2, ... along the old reach order, the pieces of an
    // old reach in their order; the inflow stays with the segment's first reach.
    QMap<int, QList<int>> bySegment;
    for (int i = 0; i < copies.size(); ++i)
        bySegment[copies.at(i).reach.segment].append(i);
    for (QList<int>& members : bySegment) {
        // Sorts positions, not the copies themselves. Old reaches 1 and 2, each split in two, come
        // out as 1a, 1b, 2a, 2b and are numbered 1 to 4. The stable sort leaves entries with the
        // same old number and piece in stored order.
        std::stable_sort(members.begin(), members.end(), [&copies](int a, int b) {
            const Copy& x = copies.at(a);
            const Copy& y = copies.at(b);
            return x.oldReach != y.oldReach ? x.oldReach < y.oldReach : x.piece < y.piece;
        });
        // Every piece carries its old reach's inflow. Only the first may keep it, or the segment
        // would receive the same inflow once per piece.
        const double inflow = members.isEmpty() ? 0.0 : copies.at(members.first()).reach.inflow;
        for (int number = 0; number < members.size(); ++number) {
            ZModflowSTRCell& reach = copies[members.at(number)].reach;
            reach.reach = number + 1;
            reach.inflow = number == 0 ? inflow : 0.0;
        }
    }
    // Only the loaded period's reaches are replaced, in memory. The segment records can stay
    // because refinement leaves segment numbers unchanged.
    m_PeriodData.Reaches.clear();
    for (const Copy& copy : qAsConst(copies))
        m_PeriodData.Reaches.append(copy.reach);
    return sum;
}

int ZModflowSTRPackage::RefineColumns(const QList<int>& counts)
{
    // The member pointer selects the coordinate to be split, so one routine serves columns, rows
    // and layers.
    return refineReaches(counts, &ModflowCell::Column, grid().GetNumberOfColumns());
}

int ZModflowSTRPackage::RefineRows(const QList<int>& counts)
{
    return refineReaches(counts, &ModflowCell::Row, grid().GetNumberOfRows());
}

int ZModflowSTRPackage::RefineLayers(const QList<int>& counts)
{
    const int sum = refineReaches(counts, &ModflowCell::Layer, grid().GetNumberOfLayers());
    // The copies took over the old reach's indices along with a new layer, so the indices are
    // worked out again.
    for (ZModflowSTRCell& reach : m_PeriodData.Reaches)
        updateCellIndices(reach);
    return sum;
}
