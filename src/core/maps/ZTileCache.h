#pragma once

#include "core/storage/ZDatabase.h"

#include <QByteArray>
#include <QString>

// The cache of downloaded base-map tiles: a database file in the data folder with the table
// "Maps" (object layout), one row per tile keyed by the service id, "_" and the tile's quadkey,
// holding the image file as downloaded. A file whose magic number differs from this program's
// starts with an empty "Maps" table.
class ZTileCache
{
public:
    static const QString MapsTable;     // "Maps"
    static const QString TileDataType;  // "MapTile"
    static const qint32 MagicNumber;    // bits 0xB0B00102
    static constexpr int KeptTiles = 10000;

    // File name within the data folder: application name, "_", version text, "_Cache".
    static QString fileName();
    // Tile (x, y) of level `zoom`: one digit per level from the coarsest, so the key's prefixes
    // name the tiles that contain it. Level 0 has the empty key.
    static QString quadKey(int x, int y, int zoom);
    static QString tileKey(const QString& serviceId, int x, int y, int zoom);

    explicit ZTileCache(const QString& path);

    // The running program's cache, opened at the path last set on first use; null while no
    // path is set. Setting another path (or none) closes the open one.
    static ZTileCache* shared();
    static void setSharedPath(const QString& path);

    ZDatabase& database() { return m_database; }

    bool readTile(const QString& serviceId, int x, int y, int zoom, QByteArray& bytes);
    // Storing again replaces the row, which then counts as the newest.
    bool storeTile(const QString& serviceId, int x, int y, int zoom, const QByteArray& bytes);
    // Removes every tile of one service and no other's.
    bool deleteServiceTiles(const QString& serviceId);
    // Keeps the newest KeptTiles tiles; only while online, since offline the cache is all the
    // map there is.
    bool trim(bool online);

private:
    void checkMagicNumber();

    ZDatabase m_database;
};
