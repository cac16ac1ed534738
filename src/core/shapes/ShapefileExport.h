#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>
#include <QString>

class GDALDataset;
class OGRFeature;

// Shapefile export steps shared by every exporter: clearing the way for the new files, the data
// source with its layer, and whole exports of named lines or rings.

// Makes the existing ".shp", ".shx", ".dbf" and ".prj" parts of the shapefile writable and deletes
// them, so no stale part mixes with the new ones; other files of the same base name stay. False,
// after a message, when a part cannot be made writable.
bool clearShapefileParts(const QString& fileName);

// A new ESRI shapefile with one layer of the OGR geometry type, or null after a message. The
// caller closes it (GDALClose), which writes the files.
GDALDataset* createShapefile(const QString& layerName, int geometryType, const QString& fileName);

// Gives the feature the polygon of a cell's corners: the ring closed, its points at z = 0.
void setCellPolygon(OGRFeature& feature, const QList<ZPoint2D>& corners);

// A named polyline (its vertices) or polygon (its ring, not closed).
struct NamedShape
{
    QString name;
    QList<ZPoint2D> points;
};

// Writes the shapes as line strings or polygons with a 100-character "Name" field; with
// worldMercator a projection file of the map's World Mercator system is written beside them.
bool writeNamedShapesToShapefile(const QString& fileName, const QList<NamedShape>& shapes,
                                 bool asPolygons, bool worldMercator);

// The projection-file text of the map's World Mercator (WGS 84) system.
QString worldMercatorProjectionText();

