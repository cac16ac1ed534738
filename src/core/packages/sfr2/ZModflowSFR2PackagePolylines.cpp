// Stream polylines of the streamflow-routing package: each polyline is one segment whose
// reaches are the grid pieces of the line, and the hooks through which the interface's reach
// and vertex editors are reached.
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include "core/app/UnitConversions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/shapes/ZBaseline2D.h"

#include <QSet>

#include <cmath>

namespace {

// Marker compared exactly with a record's first and last values; a match at either end makes the
// record yield no reach.
const double kNoVertexValue = -999999999.0;
const char* const kStreamCellTop = "MDT_CellTop";
const char* const kStreamCellBottom = "MDT_CellBottom";
const char* const kStreamIbound = "MDT_IBOUND";

// The numeric values matter because a polyline's AutoLayerMethod is passed in as a plain int and
// matched against them.
enum StreamLayerMethod { CurrentLayer = 0, HighestActiveLayer, StreambedElevation, ActiveLayerAtStreambed };

// The highest active layer whose bottom lies below the streambed bottom; the highest active
// layer where none does or where the streambed lies above the model's top; -1 without one.
int activeLayerAtStreambed(const ModelGrid& modelGrid, int column, int row, double streambedBottom)
{
    const ZModflowDiscretization& grid = *modelGrid.discretization;
    const int highestActive = grid.GetTopActiveLayer(column, row, false);
    const int index2D = column + row * grid.NCOL;
    // Handles a streambed above the cell top first, since the loop below would otherwise accept
    // the first active layer by its bottom alone.
    if (modelGrid.GetCellValue(index2D, QLatin1String(kStreamCellTop)) < streambedBottom)
        return highestActive;
    for (int layer = 0; layer < grid.NLAY; ++layer) {
        const int index3D = index2D + layer * grid.NCOL * grid.NROW;
        // Any nonzero IBOUND counts as active, negatives included. The comparison is strict: with
        // active layers whose bottoms are 90, 80 and 70, a streambed at 85 gives layer 1, while
        // one at exactly 80 gives layer 2.
        if (int(modelGrid.GetCellValue(index3D, QLatin1String(kStreamIbound))) != 0
            && modelGrid.GetCellValue(index3D, QLatin1String(kStreamCellBottom)) < streambedBottom)
            return layer;
    }
    return highestActive;
}

// Turns a polyline's layer method into a zero-based layer. The clamp at the end keeps the result
// usable as an array index, so a -1 from a column without an active layer becomes layer 0.
int streamReachLayer(const ModelGrid& modelGrid, int method, int column, int row, double streambedBottom)
{
    const ZModflowDiscretization& grid = *modelGrid.discretization;
    int layer = 0;
    switch (method) {
    case CurrentLayer: layer = modelGrid.currentLayer; break;
    case HighestActiveLayer: layer = grid.GetTopActiveLayer(column, row, false); break;
    case StreambedElevation: layer = grid.GetLayerAtElevation(column, row, streambedBottom); break;
    // Takes ActiveLayerAtStreambed and also any value outside the enum.
    default: layer = activeLayerAtStreambed(modelGrid, column, row, streambedBottom); break;
    }
    return std::max(0, std::min(layer, grid.NLAY - 1));
}

}  // namespace

void ZModflowSFR2Package::ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress&)
{
    if (!grid().discretization)
        return;
    WaitScope wait;
    const ZModflowShapeCells shapeCells(*grid().discretization);
    // Iterates over a copy of the list, so the loop does not depend on the member staying
    // unchanged while reaches are rebuilt. Each polyline gets its own call, which restarts reach
    // numbering at 1.
    for (const ZBaseline2D& polyline : QList<ZBaseline2D>(polylines))
        ApplyPolylineIntersections(replace, shapeCells.GetCellsAlongPolyline(polyline), -1);
}

// SFR2 reaches do not vary in time: they are always replaced, whatever replace and the period.
void ZModflowSFR2Package::ApplyPolylineIntersections(bool, const QList<cell>& records, int)
{
    if (!grid().discretization)
        return;
    const ZModflowDiscretization& modelGrid = *grid().discretization;

    // Old reaches are matched by segment number, the polyline's property 0, not by polyline id.
    // Empty records give an empty set, so existing reaches stay.
    QSet<int> segments;
    for (const cell& record : records)
        if (const ZBaseline2D* polyline = GetPolyline(record.id))
            segments.insert(int(polyline->properties.value(0)));
    // Runs backwards so that removeAt does not shift the entries still to be visited.
    for (int i = Reaches.size() - 1; i >= 0; --i) {
        if (!segments.contains(Reaches.at(i).iseg))
            continue;
        // The per-reach entries are keyed by reach_id, so they must go while the reach can still
        // be read.
        m_PeriodData.reach_conc.remove(Reaches.at(i).reach_id);
        m_PeriodData.boundary_type.remove(Reaches.at(i).reach_id);
        Reaches.removeAt(i);
    }

    const double lengthFactor = inGeographicProject() ? lengthUnitFactor(1, modelServices().units().length) : 1.0;
    int reachNumber = 1;
    for (const cell& record : records) {
        // The size test comes first because first() and last() need a non-empty list.
        if (record.values.size() <= 8 || record.values.first() == kNoVertexValue
            || record.values.last() == kNoVertexValue)
            continue;
        const ZBaseline2D* polyline = GetPolyline(record.id);
        ZModflowSFR2Cell reach;
        // Splits a row-major 2D index: with NCOL 10, index 23 gives column 3, row 2.
        reach.Column = record.index % modelGrid.NCOL;
        reach.Row = record.index / modelGrid.NCOL;
        reach.m_id = record.id;
        reach.iseg = polyline ? int(polyline->properties.value(0)) : 0;
        // Segment 0 means no reach. This also covers a missing polyline, which is why the pointer
        // can be dereferenced further down without another check.
        if (reach.iseg == 0)
            continue;
        // The last value of a record is the reach length in the cell.
        reach.rchlen = record.values.last() * lengthFactor;
        for (int slot = 0; slot < kVertexValueCount; ++slot)
            reachFields().shapeField(slot)->set(reach, record.values.at(slot));
        reach.isObservationPoint = record.gage;
        reach.weight = record.weight;
        reach.observationPointName = record.ObsptID;
        reach.boundaryType = record.att1;
        reach.conc = record.conc;
        reach.cinitsf = record.aux1;
        reach.dispsf = record.aux2;
        m_PeriodData.reach_conc.insert(reach.reach_id, reach.conc);
        // Must follow the copying of the slot values, because the streambed bottom is strtop minus
        // strthick: 100 and 2 give 98.
        reach.Layer =
            streamReachLayer(grid(), polyline->AutoLayerMethod, reach.Column, reach.Row, reach.strtop - reach.strthick);
        // Numbered only after the skips above, so the sequence follows record order without gaps.
        reach.ireach = reachNumber++;
        reach.cellindex2D = reach.Column + reach.Row * modelGrid.NCOL;
        // With NCOL 10, NROW 5 and layer 2, 2D index 23 becomes 23 + 2 * 50 = 123.
        reach.cellindex3D = reach.cellindex2D + reach.Layer * modelGrid.NROW * modelGrid.NCOL;
        Reaches.append(reach);
    }

    setModifiedFlags();
    refreshView();
    const ModelGrid& cursor = grid();
    // The notice carries the grid's current cell, not the cells whose reaches changed.
    emit modelNotices().cellDataChanged(cursor.GetCellIndex3D(cursor.currentColumn, cursor.currentRow, cursor.currentLayer));
}
