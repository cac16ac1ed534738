#include "gui/maps/OSMTile.h"

#include "core/geometry/MapCoordinates.h"
#include "core/maps/ZOSM.h"

#include <vtkImageData.h>

OSMTile::OSMTile(int column, int row, int zoom, const QString& tileKey, ZOSM* owner)
    : x(column), y(row), z(zoom), layer(owner), image(vtkImageData::New()), key(tileKey)
{
    const QString wgs84 = QStringLiteral("WGE");
    const double west = layer->tileXToLon(x, z);
    const double east = layer->tileXToLon(x + 1, z);
    const double south = layer->tileYToLat(y + 1, z);
    const double north = layer->tileYToLat(y, z);
    geodeticToMercator(south, west, wgs84, &xmin, &ymin, wgs84);
    geodeticToMercator(north, east, wgs84, &xmax, &ymax, wgs84);
}

OSMTile::~OSMTile()
{
    image->Delete();
}
