/*
 * Builds cell records from drawn shapes by testing them against the grid's cell centres and lines.
 * Polygon look-ups walk the centres and copy the values of a polygon that holds each one. Polyline
 * look-ups cut the line at the grid's row and column lines, and pieces() turns each stretch
 * between neighbouring cut points into a record. Both number cells row by row from 0, so the
 * constructor first makes the centre list match the grid's size. Shapes that get sorted or
 * measured are taken by value, which leaves the caller's own unchanged.
 */
#include "core/model/ZModflowShapeCells.h"

#include "core/geometry/Geodesy.h"
#include "core/geometry/MapCoordinates.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/shapes/DrawnShapes.h"
#include "core/shapes/ShapeValues.h"
#include "core/shapes/ZPoint.h"

#include <algorithm>
#include <cmath>

namespace {

const double noValue = ShapeValues::noValue;

// An index past the end counts as no value, so lists of different lengths can be paired entry by
// entry.
bool hasValue(const QList<double>& list, int k)
{
    return k < list.size() && list.at(k) != noValue;
}

// The piece's entries: the mean where both ends carry a value, else the one that does.
QList<double> pieceEntries(const QList<double>& a, const QList<double>& b)
{
    QList<double> result;
    // The longer list sets the length, and an entry missing at both ends stays as noValue so that
    // later entries keep their index. For example, {10, noValue} and {30, 20, 5} give {20, 20, 5}.
    const int n = std::max(a.size(), b.size());
    for (int k = 0; k < n; ++k) {
        if (hasValue(a, k) && hasValue(b, k))
            result.append((a.at(k) + b.at(k)) / 2);
        else if (hasValue(a, k))
            result.append(a.at(k));
        else if (hasValue(b, k))
            result.append(b.at(k));
        else
            result.append(noValue);
    }
    return result;
}

// Joins the ends' whole-number attributes: the mean cut towards zero where both are set (3 and 4
// give 3), else the one that is set, else -1.
int pieceAttribute(int a, int b)
{
    const bool hasA = a != ShapeValues::unsetInt;
    const bool hasB = b != ShapeValues::unsetInt;
    // Adding as doubles keeps the sum of two large ints from overflowing.
    if (hasA && hasB)
        return int((double(a) + double(b)) / 2);
    if (hasA)
        return a;
    if (hasB)
        return b;
    return -1;
}

// Ground length of a piece: geodesic in geographic projects (noValue when a conversion fails),
// the plane distance in Cartesian ones.
double pieceLength(const ZPoint& a, const ZPoint& b, bool geographicMap, bool onEllipsoid)
{
    // Cartesian coordinates are measured as they stand, so onEllipsoid matters only in geographic
    // projects.
    if (!geographicMap)
        return std::hypot(b.x - a.x, b.y - a.y);
    double lat1, lng1, lat2, lng2;
    if (mercatorToGeodetic(a.x, a.y, QStringLiteral("WGE"), &lat1, &lng1, QStringLiteral("WGE")) != 0
        || mercatorToGeodetic(b.x, b.y, QStringLiteral("WGE"), &lat2, &lng2, QStringLiteral("WGE")) != 0)
        return noValue;
    return onEllipsoid ? vincentyDistance(lat1, lng1, lat2, lng2) : greatCircleDistance(lat1, lng1, lat2, lng2);
}

// Fills the index, id and three value lists only; the other fields stay as a new cell has them.
cell polygonRecord(int index, const ZPolygon2D& polygon)
{
    cell record;
    record.index = index;
    record.id = polygon.m_id;
    record.values = polygon.values;
    record.var = polygon.var;
    record.conc = polygon.conc;
    return record;
}

}  // namespace

// Keeps a reference, so the grid must outlive this object, and may recompute the grid's geometry.
ZModflowShapeCells::ZModflowShapeCells(ZModflowDiscretization& grid) : m_grid(grid)
{
    // A centre list that does not fit the grid would find no cell or the wrong ones.
    if (m_grid.cellCenters.size() != qint64(m_grid.NCOL) * m_grid.NROW)
        m_grid.UpdateGridGeometry();
}

QList<cell> ZModflowShapeCells::GetCellsInPolygon(const ZPolygon2D& polygon) const
{
    QList<cell> records;
    if (!polygon.isOn)
        return records;
    for (int i = 0; i < m_grid.cellCenters.size(); ++i)
        if (isPointInPolygon(polygon, m_grid.cellCenters.at(i)))
            records.append(polygonRecord(i, polygon));
    return records;
}

QList<cell> ZModflowShapeCells::GetCellsInPolygons(QList<ZPolygon2D> polygons, const Progress& progress) const
{
    // With the smallest number first, the first polygon that holds a centre decides the cell. The
    // stable sort lets the one earlier in the list win a tie.
    std::stable_sort(polygons.begin(), polygons.end(),
                     [](const ZPolygon2D& a, const ZPolygon2D& b) { return a.priority < b.priority; });
    QList<cell> records;
    const int count = m_grid.cellCenters.size();
    if (progress)
        progress(0, count / 100);
    for (int j = 0; j < count; ++j) {
        // One report per 100 cells: with 1000 cells the values run from 1 at cell 0 to 10 at cell
        // 900.
        if (progress && j % 100 == 0)
            progress(j / 100 + 1, count / 100);
        const ZPoint2D& centre = m_grid.cellCenters.at(j);
        for (const ZPolygon2D& polygon : polygons) {
            if (!polygon.isOn || !isPointInPolygon(polygon, centre))
                continue;
            // A hole adds no record but still ends the search, so polygons with a larger priority
            // number cannot fill the cell again.
            if (!polygon.isHole)
                records.append(polygonRecord(j, polygon));
            break;
        }
    }
    return records;
}

QList<QList<ZPoint2D>> ZModflowShapeCells::gridLines() const
{
    return m_grid.GetRowLines() + m_grid.GetColumnLines();
}

QList<cell> ZModflowShapeCells::GetCellsAlongPolyline(ZBaseline2D polyline) const
{
    polyline.UpdateSegmentLengths(m_grid.isGeographic());
    const QList<QList<ZPoint2D>> lines = gridLines();
    if (!polyline.isOn)
        return {};
    return pieces(polyline, lines, true);
}

QList<cell> ZModflowShapeCells::GetCellsAlongPolylines(QList<ZBaseline2D> polylines) const
{
    const bool geographic = m_grid.isGeographic();
    for (ZBaseline2D& polyline : polylines)
        polyline.UpdateSegmentLengths(geographic);
    const QList<QList<ZPoint2D>> lines = gridLines();
    // The order is the reverse of the polygons' one: priorities 1, 3, 2 are handled as 3, 2, 1.
    // Among equals the list order stays, so the later line's records come last.
    std::stable_sort(polylines.begin(), polylines.end(),
                     [](const ZBaseline2D& a, const ZBaseline2D& b) { return a.priority > b.priority; });
    QList<cell> records;
    for (ZBaseline2D& polyline : polylines)
        if (polyline.isOn)
            records += pieces(polyline, lines, false);
    return records;
}

QList<cell> ZModflowShapeCells::pieces(ZBaseline2D& polyline, const QList<QList<ZPoint2D>>& lines,
                                       bool onEllipsoid) const
{
    QList<cell> records;
    const bool geographic = m_grid.isGeographic();
    const QList<ZPoint> points = polyline.GetGridIntersections(lines, geographic);
    // Fewer than two points make no piece.
    for (int i = 0; i + 1 < points.size(); ++i) {
        const ZPoint& a = points.at(i);
        const ZPoint& b = points.at(i + 1);
        int column = -1, row = -1;
        // The midpoint picks the cell because a piece's ends can lie on a grid line, which two
        // cells share. Pieces outside the grid are dropped.
        if (!m_grid.GetColumnRow((a.x + b.x) / 2, (a.y + b.y) / 2, column, row))
            continue;
        cell record;
        record.id = polyline.m_id;
        record.index = column + row * m_grid.NCOL;
        record.values = pieceEntries(a.values, b.values);
        record.var = pieceEntries(a.var, b.var);
        record.conc = pieceEntries(a.conc, b.conc);
        record.aux1 = pieceEntries(a.aux1, b.aux1);
        record.aux2 = pieceEntries(a.aux2, b.aux2);
        // Only the single-line look-up fills these. att1 is merged from both ends, while the gage
        // fields come from the start point alone.
        if (onEllipsoid) {
            record.att1 = pieceAttribute(a.att1, b.att1);
            record.gage = a.gage;
            record.weight = a.weight;
            record.ObsptID = a.ObsptID;
        }
        // The length goes in after the values are merged, so it is the last entry: with two values
        // per point it sits at index 2. It is noValue when a conversion failed.
        record.values.append(pieceLength(a, b, geographic, onEllipsoid));
        records.append(record);
    }
    // A piece takes the gage of the vertex it starts at; none starts at the line's last vertex,
    // whose gage goes to the last piece in the grid (the stream's end).
    if (onEllipsoid && !records.isEmpty() && !polyline.vertices.isEmpty() && polyline.vertices.last().gage
        && !records.last().gage) {
        // Reached only when the last record has no gage yet, so a gage taken from its own start
        // point keeps its weight and ObsptID.
        const ZVertex2D& end = polyline.vertices.last();
        records.last().gage = true;
        records.last().weight = end.weight;
        records.last().ObsptID = end.ObsptID;
    }
    return records;
}
