/*
 * Feeds drawn shapes to the shared ring test and shapefile writer. Both exports take the same
 * path: namedShapesOf copies names and points into NamedShape values, and a flag then tells the
 * writer whether they are lines (false) or rings (true).
 */
#include "core/shapes/DrawnShapes.h"

#include "core/geometry/PlaneGeometry.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

bool isPointInPolygon(const ZPolygon2D& polygon, const ZPoint2D& p)
{
    // The box is passed as stored, not worked out from the points here, so it has to be brought up
    // to date after every change of the ring.
    return isPointInRing(polygon.points, polygon.xmin, polygon.xmax, polygon.ymin, polygon.ymax, p);
}

QList<NamedShape> namedShapesOf(const QList<ZBaseline2D*>& polylines)
{
    QList<NamedShape> shapes;
    for (const ZBaseline2D* line : polylines) {
        NamedShape shape{line->Name, {}};
        // Handles are copied along with the vertices: two vertices with one handle between them
        // give three points.
        for (const ZVertex2D& vertex : line->vertices)
            shape.points << vertex.point;
        shapes << shape;
    }
    return shapes;
}

QList<NamedShape> namedShapesOf(const QList<ZPolygon2D*>& polygons)
{
    QList<NamedShape> shapes;
    for (const ZPolygon2D* polygon : polygons)
        shapes << NamedShape{polygon->Name, polygon->points};
    return shapes;
}

bool writePolylinesToShapefile(const QString& fileName, const QList<ZBaseline2D*>& polylines, bool worldMercator)
{
    return writeNamedShapesToShapefile(fileName, namedShapesOf(polylines), false, worldMercator);
}

bool writePolygonsToShapefile(const QString& fileName, const QList<ZPolygon2D*>& polygons, bool worldMercator)
{
    return writeNamedShapesToShapefile(fileName, namedShapesOf(polygons), true, worldMercator);
}
