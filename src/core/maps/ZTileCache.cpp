/*
 * Stores tiles in a database table, keyed by service id and quadkey, and hands out one shared
 * instance that is opened on demand. The constructor creates the table if needed and then compares
 * the file's marker, so both steps precede the first read or store. The table shrinks only through
 * trim, deleteServiceTiles or a marker mismatch.
 */
#include "core/maps/ZTileCache.h"

#include "core/app/ApplicationInfo.h"

#include <memory>

const QString ZTileCache::MapsTable = QStringLiteral("Maps");
const QString ZTileCache::TileDataType = QStringLiteral("MapTile");
const qint32 ZTileCache::MagicNumber = qint32(0xB0B00102u);

namespace {
const QString kMagicKey = QStringLiteral("Magic Number");

struct SharedCache {
    QString path;
    std::unique_ptr<ZTileCache> cache;
};

SharedCache& sharedCache()
{
    static SharedCache shared;
    return shared;
}
}  // namespace

ZTileCache* ZTileCache::shared()
{
    SharedCache& s = sharedCache();
    if (!s.cache && !s.path.isEmpty())
        s.cache = std::make_unique<ZTileCache>(s.path);
    return s.cache.get();
}

void ZTileCache::setSharedPath(const QString& path)
{
    SharedCache& s = sharedCache();
    // Setting the same path again keeps the open cache, and with it the pointers shared() has
    // given out.
    if (path == s.path)
        return;
    // Destroys the open cache, so pointers obtained from shared() must not be used after this; the
    // next shared() call opens the new path.
    s.cache.reset();
    s.path = path;
}

QString ZTileCache::fileName()
{
    return ApplicationInfo::applicationName() + QLatin1Char('_') + ApplicationInfo::versionText()
           + QStringLiteral("_Cache");
}

QString ZTileCache::quadKey(int x, int y, int zoom)
{
    QString key;
    for (int level = zoom; level >= 1; --level) {
        // For x = 3, y = 5, zoom = 3 the bits 4, 2, 1 give the digits 2, 1, 3, so the key is
        // "213". Zoom may not exceed 32, the width of the shifted value.
        const unsigned bit = 1u << (level - 1);
        int digit = 0;
        if (unsigned(x) & bit)
            digit += 1;
        if (unsigned(y) & bit)
            digit += 2;
        key.append(QLatin1Char(char('0' + digit)));
    }
    return key;
}

QString ZTileCache::tileKey(const QString& serviceId, int x, int y, int zoom)
{
    return serviceId + QLatin1Char('_') + quadKey(x, y, zoom);
}

ZTileCache::ZTileCache(const QString& path) : m_database(path)
{
    if (!m_database.tableExists(MapsTable))
        m_database.createObjectTable(MapsTable);
    checkMagicNumber();
}

void ZTileCache::checkMagicNumber()
{
    QString stored;
    m_database.selectValue(ZDatabase::VersionControlTable, kMagicKey, QStringLiteral("Data"), stored);
    bool isNumber = false;
    const qint32 magic = stored.toInt(&isNumber);
    // Empty or non-numeric text counts as a mismatch, so a file without the marker takes the path
    // below too.
    if (isNumber && magic == MagicNumber)
        return;
    if (m_database.dropTable(MapsTable))
        m_database.createObjectTable(MapsTable);
    // Written last: if opening is cut short before this, the next opening finds the mismatch again
    // and empties the table again.
    m_database.writeTextValue(ZDatabase::VersionControlTable, kMagicKey,
                              QString::number(MagicNumber));
}

bool ZTileCache::readTile(const QString& serviceId, int x, int y, int zoom, QByteArray& bytes)
{
    return m_database.readObjectData(bytes, tileKey(serviceId, x, y, zoom), MapsTable);
}

bool ZTileCache::storeTile(const QString& serviceId, int x, int y, int zoom,
                           const QByteArray& bytes)
{
    return m_database.replaceObjectData(tileKey(serviceId, x, y, zoom), TileDataType, bytes,
                                        MapsTable);
}

// A prefix comparison rather than LIKE: LIKE treats "_" and "%" in the id as wildcards and
// ignores case, so it would also hit other services' tiles. Ids may hold "_" themselves, so what
// follows the prefix must be a quadkey (digits 0 to 3 only): tiles of a service "a_b" are not
// tiles of "a". An empty id names no service.
bool ZTileCache::deleteServiceTiles(const QString& serviceId)
{
    if (serviceId.isEmpty())
        return false;
    // For the id "a", the row "a_012" goes, while "a_b_012" stays because "b_012" holds other
    // characters. The level 0 key "a_" leaves an empty rest and goes as well.
    return m_database.execute(
        QStringLiteral("DELETE FROM Maps WHERE substr(GuidKey, 1, length(?1)) = ?1 "
                       "AND substr(GuidKey, length(?1) + 1) NOT GLOB '*[^0-3]*'"),
        {serviceId + QLatin1Char('_')});
}

bool ZTileCache::trim(bool online)
{
    // Offline the table is not touched, and the result is false just as when trimming fails.
    return online && m_database.keepLastRows(MapsTable, KeptTiles);
}
