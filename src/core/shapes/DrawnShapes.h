#pragma once

#include "core/shapes/ShapefileExport.h"
#include "core/geometry/ZPoint2D.h"

#include <QList>

class ZBaseline2D;
class ZPolygon2D;

// Free helpers over the polygons and polylines drawn on the map: the point test against a
// polygon and their shapefile export.

// The ring test of isPointInRing against a polygon's ring and kept bounding box.
bool isPointInPolygon(const ZPolygon2D& polygon, const ZPoint2D& p);

// Exports the polylines (line strings through their vertices) or the polygons (one closed ring
// each; holes are not exported) with their names to the shapefile. With worldMercator (the
// projects in geographic coordinates) the World Mercator projection file is written beside them.
// False when failed.
bool writePolylinesToShapefile(const QString& fileName, const QList<ZBaseline2D*>& polylines, bool worldMercator);
bool writePolygonsToShapefile(const QString& fileName, const QList<ZPolygon2D*>& polygons, bool worldMercator);

// The named shapes of polylines and polygons, as the exports write them.
QList<NamedShape> namedShapesOf(const QList<ZBaseline2D*>& polylines);
QList<NamedShape> namedShapesOf(const QList<ZPolygon2D*>& polygons);
