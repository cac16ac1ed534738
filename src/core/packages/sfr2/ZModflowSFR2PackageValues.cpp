// Reach values of the streamflow-routing package seen as cell values: the equal-value highlight
// of the map and the sections, the layers by streambed elevation, and the data tools that set a
// reach attribute from a stored array or by an operation.
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include "core/tree/ZItemLink.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ImportTargetArea.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/EqualValueDisplay.h"
#include "core/packages/base/RecordFieldTable.h"

#include <QCoreApplication>
#include <QVector>

#include <cfloat>
#include <memory>

namespace {

// ModifyData writes its result back through setAttribute for the attributes 0 to 8 and for the
// gage attribute; the parameter number is changed in the reach directly.
constexpr int kLastRealAttribute = 8;

// The reaches' cells an area key selects; null (after a message) for a key that names neither a
// polygon of the package nor a saved view, so that nothing changes by mistake everywhere.
std::unique_ptr<ImportTargetArea> dataToolArea(const QString& area, const QList<ZPolygon2D>& polygons,
                                               const ZModflowDiscretization* grid)
{
    // A key that matches nothing comes out as the whole model, the same as an empty key or ALL, so
    // the two cases have to be told apart by the key's text below.
    auto target = std::make_unique<ImportTargetArea>(area, polygons, grid);
    const QString key = area.trimmed().toUpper();
    // The key is trimmed and put in upper case first, so " all " passes as ALL. Without this test
    // a misspelt polygon name would apply the operation to every cell.
    if (target->isWholeModel() && !key.isEmpty() && key != QLatin1String("ALL")) {
        UserInteraction::warning(QCoreApplication::translate("ZModflowSFR2Package",
                                                             "The area %1 is neither a polygon of the package nor a "
                                                             "saved view: nothing was changed.")
                                     .arg(area));
        return nullptr;
    }
    return target;
}

}  // namespace

// ---- Highlight ----

// The highlight parameters are the reach's property rows and the boundary type after them (the
// setting table lists their labels).
double ZModflowSFR2Package::highlightValue(const ZModflowSFR2Cell& reach) const
{
    // The boundary type has no row in the field table, so it is tested before the lookup.
    if (floodFillParameter() == kBoundaryTypeHighlight)
        return reach.boundaryType;
    // A parameter without a row in the table falls back to the segment number, so a highlight has
    // a value to show in any case.
    const RecordField<ZModflowSFR2Cell>* field = reachFields().rowField(floodFillParameter());
    return field ? field->get(reach) : reach.iseg;
}

// The mean highlight value for each of `size` places. indexOf gives a reach's place, and a place
// below 0 or from `size` on leaves the reach out. Two reaches in one cell with the values 2 and 4
// show as 3. A place without a reach stays 0, which looks the same as a mean of 0; a negative size
// gives an empty list.
QList<double> ZModflowSFR2Package::highlightMeans(const std::function<int(const ZModflowSFR2Cell&)>& indexOf,
                                                  int size) const
{
    QList<double> values = QVector<double>(std::max(size, 0), 0.0).toList();
    QVector<int> counts(std::max(size, 0), 0);
    for (const ZModflowSFR2Cell& reach : Reaches) {
        const int index = indexOf(reach);
        if (index < 0 || index >= size)
            continue;
        // The list holds sums until the loop below divides them, so the counts have to follow each
        // addition.
        values[index] += highlightValue(reach);
        ++counts[index];
    }
    // Places without a reach are passed over, which avoids 0 / 0 and leaves their 0.
    for (int i = 0; i < size; ++i)
        if (counts.at(i) > 0)
            values[i] /= counts.at(i);
    return values;
}

// The means over the reaches whose `fixed` index is `at` (a layer, row or column), by their
// place outer * innerCount + inner in that plane.
QList<double> ZModflowSFR2Package::planeHighlightValues(int ZModflowSFR2Cell::*fixed, int at,
                                                        int ZModflowSFR2Cell::*outer, int outerCount,
                                                        int ZModflowSFR2Cell::*inner, int innerCount) const
{
    return highlightMeans(
        [=](const ZModflowSFR2Cell& r) {
            // Both plane indices are checked before they are joined. With 10 columns, row 2 and
            // column 3 give 2 * 10 + 3 = 23; an unchecked column 12 in row 2 would give 32 and be
            // counted in row 3, column 2.
            const bool inside = r.*fixed == at && r.*outer >= 0 && r.*outer < outerCount && r.*inner >= 0
                                && r.*inner < innerCount;
            return inside ? r.*outer * innerCount + r.*inner : -1;
        },
        outerCount * innerCount);
}

// The map's plane: the place is row * ncol + column. The list is empty if the grid has no size to
// give, and the two section methods below do the same.
QList<double> ZModflowSFR2Package::LayerHighlightValues(int layer) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return {};
    return planeHighlightValues(&ZModflowSFR2Cell::Layer, layer, &ZModflowSFR2Cell::Row, nrow, &ZModflowSFR2Cell::Column,
                                ncol);
}

QList<double> ZModflowSFR2Package::RowSectionHighlightValues(int row) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return {};
    // A section along a row has the layers as its outer index: with 10 columns, layer 1 and column
    // 4 are place 14.
    return planeHighlightValues(&ZModflowSFR2Cell::Row, row, &ZModflowSFR2Cell::Layer, nlay, &ZModflowSFR2Cell::Column,
                                ncol);
}

QList<double> ZModflowSFR2Package::ColumnSectionHighlightValues(int column) const
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return {};
    // Here the rows run within each layer, so the place is layer * nrow + row and the list has
    // nlay * nrow values.
    return planeHighlightValues(&ZModflowSFR2Cell::Column, column, &ZModflowSFR2Cell::Layer, nlay,
                                &ZModflowSFR2Cell::Row, nrow);
}

void ZModflowSFR2Package::ShowEqualValueCells()
{
    modelServices().showEqualValueCells(LayerHighlightValues(grid().currentLayer));
}

void ZModflowSFR2Package::ShowRowSection(int row, const SectionHighlight& highlight)
{
    // Without a receiver the means are not computed at all.
    if (highlight)
        highlight(RowSectionHighlightValues(row));
}

void ZModflowSFR2Package::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    if (highlight)
        highlight(ColumnSectionHighlightValues(column));
}

// ---- Layers by elevation ----

void ZModflowSFR2Package::AssignLayersByElevation(int)
{
    // Gives each reach the layer that holds the bottom of its streambed and leaves inactive cells
    // out of the choice. The rest of the reach is unchanged.
    ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return;
    // The layers are chosen on a copy, which replaces the reaches in one step at the end.
    QList<ZModflowSFR2Cell> reaches = Reaches;
    for (ZModflowSFR2Cell& reach : reaches) {
        // A reach outside the grid has no cell bottoms to compare with, so it keeps its layer.
        if (reach.Column < 0 || reach.Column >= dis->NCOL || reach.Row < 0 || reach.Row >= dis->NROW)
            continue;
        const double bottom = reach.strtop - reach.strthick;
        const auto active = [&](int layer) {
            return !grid().IsInactiveCell(dis->GetCellIndex3D(reach.Column, reach.Row, layer));
        };
        int chosen = -1;
        // From the top down, the first active layer whose bottom is at or below the streambed's
        // bottom. With layer bottoms of 20, 10 and 0, a streambed top of 13 and a thickness of 1,
        // the streambed ends at 12: layer 0 fails as 20 > 12, and layer 1 is taken as 10 <= 12.
        for (int layer = 0; layer < dis->NLAY && chosen < 0; ++layer)
            if (active(layer) && dis->GetCellBottom(reach.Column, reach.Row, layer) <= bottom)
                chosen = layer;
        // Reached with nothing chosen when the streambed ends below all active layers: the deepest
        // active one is taken. With the bottoms 20, 10 and 0, a streambed that ends at -5 goes to
        // layer 2.
        for (int layer = dis->NLAY - 1; layer >= 0 && chosen < 0; --layer)
            if (active(layer) && dis->GetCellBottom(reach.Column, reach.Row, layer) > bottom)
                chosen = layer;
        // A column with no active layer leaves the reach where it was.
        if (chosen >= 0)
            reach.Layer = chosen;
    }
    Reaches = reaches;
    RefreshDisplayCells(-1);
    if (item())
        item()->updateObject(false);
    showCurrentCell();
    WriteSettingsXML();
}

// ---- Data tools ----

bool ZModflowSFR2Package::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                          int sourceSpecies, int code, int perLayer, int field, const QString& area,
                                          int)
{
    int ncol = 0, nrow = 0, nlay = 0;
    // The field and the grid are checked before the area, so a wrong field number returns false
    // without a message.
    if (field < 0 || field >= kAttributeCount || !grid().GetModelSize(ncol, nrow, nlay))
        return false;
    const std::unique_ptr<ImportTargetArea> target = dataToolArea(area, polygons, grid().discretization);
    if (!target)
        return false;
    const int cellCount = ncol * nrow;
    // The source array is looked up by cellindex2D below, so the indices have to match the
    // reaches' present rows and columns first.
    for (ZModflowSFR2Cell& reach : Reaches)
        updateCellIndices(reach);
    const QList<ZModflowSFR2Cell> before = Reaches;
    // The new values gather here by the reach's position in the list and reach the attributes
    // after the last read. A source layer that fails halfway therefore leaves no attribute partly
    // changed.
    QList<double> values;
    for (const ZModflowSFR2Cell& reach : qAsConst(Reaches))
        values.append(attribute(reach, field));

    QList<double> source;
    const auto readSource = [&](int layer) {
        source.clear();
        const bool read = ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), sourceKey, layer,
                                                          sourcePeriod, sourceSpecies, source);
        // The array has to hold one value per cell of a layer, as applyToLayer indexes it by
        // cellindex2D without asking its size.
        if (read && source.size() == cellCount)
            return true;
        UserInteraction::warning(QCoreApplication::translate("ZModflowSFR2Package",
                                                             "Failed to read the source data of layer %1 from the database")
                                     .arg(layer));
        Reaches = before;
        return false;
    };
    const auto applyToLayer = [&](int layer) {
        for (int i = 0; i < Reaches.size(); ++i) {
            const ZModflowSFR2Cell& reach = Reaches.at(i);
            // An index outside the layer's cells would read past the source array.
            if (reach.Layer != layer || reach.cellindex2D < 0 || reach.cellindex2D >= cellCount)
                continue;
            const double s = source.at(reach.cellindex2D);
            // A source cell without a value, or a cell outside the area, leaves the reach's value
            // as it is.
            if (s == ModflowCell::NoValue || !target->containsCell(reach.cellindex2D))
                continue;
            values[i] = ShapeValueApplication::combine(code, values.at(i), s);
        }
    };
    // With perLayer, a sourceLayer of -1 reads each layer's own array before it is applied, while
    // another number reads one array once and applies it to all layers. Without perLayer just the
    // grid's current layer is changed.
    if (perLayer) {
        if (sourceLayer != -1 && !readSource(sourceLayer))
            return false;
        for (int layer = 0; layer < nlay; ++layer) {
            if (sourceLayer == -1 && !readSource(layer))
                return false;
            applyToLayer(layer);
        }
    } else {
        if (!readSource(sourceLayer))
            return false;
        applyToLayer(grid().currentLayer);
    }
    // Positions in `values` still match the reaches, because nothing was added, removed or
    // reordered since the list was filled.
    for (int i = 0; i < Reaches.size(); ++i)
        setAttribute(Reaches[i], field, values.at(i));
    WriteSettingsXML();
    setModified(true);
    showCurrentCell();
    return true;
}

// ---- The matrix view ----

QMap<QString, QList<double>> ZModflowSFR2Package::GetDataMap() const
{
    return reachDataMap(Reaches, attributeKeys(), &ZModflowSFR2Package::attribute);
}

QMap<QString, QList<double>> ZModflowSFR2Package::GetValueRangeMap() const
{
    QMap<QString, QList<double>> ranges;
    const QStringList keys = attributeKeys();
    // The position of a key in attributeKeys() serves as the field number for the bounds, so the
    // two orders have to agree.
    for (int k = 0; k < keys.size(); ++k) {
        double lower = 0.0, upper = 0.0;
        reachFields().bounds(k, lower, upper);
        ranges.insert(keys.at(k), {lower, upper, 1.0});
    }
    return ranges;
}

void ZModflowSFR2Package::SetDataMap(const QMap<QString, QList<double>>& map)
{
    // A false result ends here, before the modified flags are set and the view is redrawn.
    if (!applyReachDataMap(Reaches, attributeKeys(), map, &ZModflowSFR2Package::attribute,
                           &ZModflowSFR2Package::setAttribute))
        return;
    setModifiedFlags();
    refreshView();
    showCurrentCell();
}

void ZModflowSFR2Package::ModifyData(const QString&, int k, int code, const QString& area, double x, double minimum,
                                     double maximum, int layer, int period, int, bool allLayers, bool)
{
    int ncol = 0, nrow = 0, nlay = 0;
    if (k < 0 || k >= kAttributeCount || !grid().GetModelSize(ncol, nrow, nlay))
        return;
    const std::unique_ptr<ImportTargetArea> target = dataToolArea(area, polygons, grid().discretization);
    if (!target)
        return;
    // The field's own bounds limit the result of the operation, while `minimum` and `maximum`
    // select reaches by the value they have now.
    double lower = 0.0, upper = 0.0;
    reachFields().bounds(k, lower, upper);
    if (k == kGageAttribute)
        lower = -DBL_MAX, upper = DBL_MAX;  // any result but 0 sets the gage
    QList<double> marks = QVector<double>(ncol * nrow, 0.0).toList();
    bool changed = false;
    for (ZModflowSFR2Cell& reach : Reaches) {
        if (!allLayers && reach.Layer != layer)
            continue;
        if (reach.Row < 0 || reach.Row >= nrow || reach.Column < 0 || reach.Column >= ncol)
            continue;
        const int index2D = reach.Row * ncol + reach.Column;
        const double present = attribute(reach, k);
        // Both ends count: with a minimum of 1 and a maximum of 5, a reach at 5 is changed and one
        // at 5.1 is not.
        if (present < minimum || present > maximum || !target->containsCell(index2D))
            continue;
        // The parameter number is an integer member, so the operation works on it in place with
        // bounds cut to whole numbers.
        if (k == kParameterAttribute) {
            ApplyOperation(code, reach.parameterNumber, x, int(lower), int(upper));
        } else {
            double value = present;
            ApplyOperation(code, value, x, lower, upper);
            if (k <= kLastRealAttribute || k == kGageAttribute)
                setAttribute(reach, k, value);
        }
        // The marks are per cell of the plane, not per layer: several reaches in one cell, or in
        // one column of cells with allLayers, leave a single mark.
        marks[index2D] = 1.0;
        changed = true;
    }
    QList<int> modifiedMarks;
    for (double mark : qAsConst(marks))
        modifiedMarks.append(int(mark));
    // The marks are stored before the test below, so a run in which no reach passed the filters
    // replaces the earlier marks with zeros.
    setLastModifiedMarks(modifiedMarks);
    if (!changed || period != grid().currentStressPeriod)
        return;
    markProjectChanged();
    RefreshDisplayCells(period);
    if (item())
        item()->updateObject(false);
    modelServices().showCellsWithValue(marks, 1.0);
    showCurrentCell();
}
