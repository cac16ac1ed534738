#pragma once

#include "core/model/cell.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <QList>

#include <functional>

class ZModflowDiscretization;

// The grid cells of a model that drawn shapes cover: cells whose centres lie in polygons, and
// the pieces into which the grid lines cut polylines (each piece's values interpolated along the
// line, its length in metres appended to its values). Shapes and cell centres are in map
// coordinates. These are the model's cell look-ups of its polygons and polylines.
class ZModflowShapeCells
{
public:
    // Called with (cells done / 100, cells / 100) while the polygons are tested.
    using Progress = std::function<void(int value, int maximum)>;

    explicit ZModflowShapeCells(ZModflowDiscretization& grid);

    // Every cell whose centre the polygon (when on) holds, in cell order; holes and priority
    // play no part.
    QList<cell> GetCellsInPolygon(const ZPolygon2D& polygon) const;
    // Each cell takes the polygon with the smallest priority number holding its centre; a hole
    // there leaves the cell out.
    QList<cell> GetCellsInPolygons(QList<ZPolygon2D> polygons, const Progress& progress = {}) const;
    // One record per piece inside the grid, in order along the line (lengths on the ellipsoid),
    // with the attributes of the piece's start.
    QList<cell> GetCellsAlongPolyline(ZBaseline2D polyline) const;
    // The pieces of every polyline that is on, the largest priority number first (lengths on the
    // sphere), so that applying them in order leaves the smallest number deciding a cell.
    QList<cell> GetCellsAlongPolylines(QList<ZBaseline2D> polylines) const;

private:
    QList<cell> pieces(ZBaseline2D& polyline, const QList<QList<ZPoint2D>>& gridLines, bool onEllipsoid) const;
    QList<QList<ZPoint2D>> gridLines() const;

    ZModflowDiscretization& m_grid;
};
