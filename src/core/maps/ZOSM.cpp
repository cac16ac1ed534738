/*
 * Serves the tiles of a web base map: it chooses a zoom level for the view, converts between
 * degrees and tile numbers, and finds each tile in memory, in the tile database or on the server.
 * requestTile tries these in that order; a download returns through readTile, which decodes,
 * remembers and stores the tile before announcing it. One tile key names a tile in both caches and
 * in the list of pending downloads. The server address is kept in one placeholder spelling, on
 * which the tile URLs and the database keys depend.
 */
#include "core/maps/ZOSM.h"

#include "core/app/ApplicationInfo.h"
#include "core/maps/ZTileCache.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/BoundedPicture.h"
#include "core/values/SettingTable.h"
#include "core/values/OSMData.h"
#include "core/maps/TileHostConsent.h"
#include "platform/TileDownloader.h"
#include "core/tree/TreeObjectDocument.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <climits>
#include <cmath>

namespace {

const double kTilePi = 3.14159265358979323846;

// Tiles along each axis, 1 at zoom 0 and 8 at zoom 3; a double, so that callers dividing a tile
// number by it keep the fraction.
double tilesAcrossAtZoom(int zoom)
{
    return std::pow(2.0, zoom);
}

}  // namespace

ZOSM::ZOSM(const OSMData* entry, ZItemLink* owner)
    : ZObjectData(owner), m_downloader(new TileDownloader(this))
{
    if (entry) {
        minZoom = entry->minZoomLevel;
        maxZoom = entry->maxZoomLevel;
        m_Layer = entry->layer;
        m_fOpacity = entry->opacity;
        serverURL = entry->serverURL.simplified();
        comments = entry->comments;
        m_id = entry->id;
    } else {
        m_Layer = 150;
        m_fOpacity = 100.0;
    }
    normalizeUrlPattern();
    m_qsObjectType = "Base Map";
    m_qsDisplayName = "Base Map";
    m_qsDescription = "Base Map";
    m_qsOutputFileName.clear();
    // The limit is in bytes because remember gives each image its size in bytes as its cost.
    m_memoryCache.setMaxCost(MemoryCacheBytes);
    connect(m_downloader, &TileDownloader::finished, this, &ZOSM::readTile);
}

ZOSM::~ZOSM() = default;

int ZOSM::lonToTileX(double lon, int zoom) const
{
    // Longitude 10 at zoom 3 gives 190 / 360 * 8 = 4.22, so column 4. floor sends a longitude just
    // west of -180 to -1, where plain truncation would give 0.
    return int(std::floor((lon + 180.0) / 360.0 * tilesAcrossAtZoom(zoom)));
}

int ZOSM::latToTileY(double lat, int zoom) const
{
    const double phi = lat * kTilePi / 180.0;
    // Web Mercator row, counted downward from the north edge near 85.05 degrees: the equator at
    // zoom 3 gives 0.5 * 8 = 4.
    return int(std::floor((1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / kTilePi) * 0.5 * tilesAcrossAtZoom(zoom)));
}

double ZOSM::tileXToLon(int x, int zoom) const
{
    // The west edge of the column; tileIntersects passes x + 1 for the east edge. Column 4 at zoom
    // 3 starts at 0 degrees.
    return x / tilesAcrossAtZoom(zoom) * 360.0 - 180.0;
}

double ZOSM::tileYToLat(int y, int zoom) const
{
    // Inverse of latToTileY for the row's north edge: n runs from pi at row 0 to -pi past the last
    // row, and half the difference of the exponentials is sinh(n). Row 4 at zoom 3 gives n = 0,
    // the equator.
    const double n = kTilePi - 2.0 * kTilePi * y / tilesAcrossAtZoom(zoom);
    return std::atan((std::exp(n) - std::exp(-n)) * 0.5) * 180.0 / kTilePi;
}

bool ZOSM::updateZoomLevel(int viewWidthPixels, double worldWidth)
{
    // Searches from the finest level down and takes the first that passes the width test; minZoom
    // stays when none does. For 1000 pixels and a world width of 1,000,000, level 8 gives
    // 585,937.5 and fails, level 7 gives 1,171,875 and is chosen.
    int chosen = minZoom;
    for (int z = maxZoom; z >= minZoom; --z) {
        if (150000.0 / tilesAcrossAtZoom(z) * viewWidthPixels > worldWidth) {
            chosen = z;
            break;
        }
    }
    const bool changed = chosen != currentZoom;
    currentZoom = chosen;
    return changed;
}

bool ZOSM::tileIntersects(int x, int y, int zoom, const QRectF& rect) const
{
    const double west = tileXToLon(x, zoom);
    const double east = tileXToLon(x + 1, zoom);
    const double north = tileYToLat(y, zoom);
    const double south = tileYToLat(y + 1, zoom);
    const double left = rect.left();
    const double top = rect.top();
    // The rectangle's top is its north edge and its height reaches south, against Qt's downward y.
    // Edges that only touch count as intersecting.
    return !(west > left + rect.width() || south > top || left > east || top - rect.height() > north);
}

QString ZOSM::normalizedUrlPattern(const QString& pattern)
{
    // The spellings in the order they are replaced: braces in capitals, then percent signs in
    // capitals and in small letters, then brackets in capitals and in small letters.
    struct Form {
        const char* open;
        const char* close;
        bool capitals;
    };
    const Form forms[] = {{"{", "}", true}, {"%", "", true}, {"%", "", false}, {"[", "]", true}, {"[", "]", false}};
    QString url = pattern;
    for (const Form& form : forms) {
        for (const char name : {'k', 'x', 'y', 'z', 's'}) {
            // Matching is case-sensitive because each form stands for one case. "%Z/[X]/{Y}"
            // becomes "{z}/{x}/{y}", and no form matches that result, so a normalized address can
            // be normalized again without change.
            const QChar letter = form.capitals ? QChar(name).toUpper() : QChar(name);
            const QString spelling = QLatin1String(form.open) + letter + QLatin1String(form.close);
            url.replace(spelling, QStringLiteral("{%1}").arg(QChar(name)), Qt::CaseSensitive);
        }
    }
    return url;
}

void ZOSM::normalizeUrlPattern()
{
    serverURL = normalizedUrlPattern(serverURL);
}

QString ZOSM::buildTileUrl(int x, int y, int zoom) const
{
    QString url = serverURL;
    url.replace(QLatin1String("{k}"), tileKey(x, y, zoom));
    url.replace(QLatin1String("{x}"), QString::number(x));
    url.replace(QLatin1String("{y}"), QString::number(y));
    url.replace(QLatin1String("{z}"), QString::number(zoom));
    if (url.contains(QLatin1String("{s}"), Qt::CaseInsensitive)) {
        // The letter varies from call to call, but cache keys are built from serverURL with its
        // placeholder, so a tile is found again whichever sub-domain delivered it.
        const char letter = "abcd"[QRandomGenerator::global()->bounded(4)];
        url.replace(QLatin1String("{s}"), QString(QChar(letter)), Qt::CaseInsensitive);
    }
    return url;
}

QString ZOSM::tileKey(int x, int y, int zoom)
{
    return ZTileCache::quadKey(x, y, zoom);
}

void ZOSM::decodeTileKey(const QString& key, int& x, int& y, int& zoom)
{
    // Each digit stands for one zoom level, the coarsest first: 1 sets the x bit, 2 the y bit and
    // 3 both. "213" gives zoom 3, x = 2 + 1 = 3 and y = 4 + 1 = 5.
    zoom = key.size();
    x = 0;
    y = 0;
    for (int i = 0; i < zoom; ++i) {
        const int bit = 1 << (zoom - 1 - i);
        const QChar c = key[i];
        if (c == '1' || c == '3')
            x |= bit;
        if (c == '2' || c == '3')
            y |= bit;
    }
}

// The image belongs to the cache, and a later insertion may delete it, so the pointer is for
// immediate use only. Null when the image costs more than the whole cache may hold.
QImage* ZOSM::remember(const QString& key, const QImage& image)
{
    // The cache deletes an entry it refuses; only what it holds may be used.
    m_memoryCache.insert(key, new QImage(image), int(qMin<qint64>(image.sizeInBytes(), INT_MAX)));
    return m_memoryCache.object(key);
}

QImage* ZOSM::memoryTile(const QString& key)
{
    QImage* image = m_memoryCache.object(key);
    return image && !image->isNull() ? image : nullptr;
}

// Not a pure test: a tile found in the database is loaded into the memory cache on the way, where
// memoryTile then finds it.
bool ZOSM::isTileMissing(const QString& key)
{
    return !memoryTile(key) && !loadCachedTile(key);
}

QImage* ZOSM::loadCachedTile(const QString& key)
{
    ZTileCache* cache = ZTileCache::shared();
    // Without an id there is no database key, and such a map's tiles live in memory only.
    if (key.isEmpty() || m_id.isEmpty() || !cache)
        return nullptr;
    QByteArray bytes;
    if (!cache->database().readObjectData(bytes, cacheKey(key), ZTileCache::MapsTable))
        return nullptr;
    // Stored bytes that do not decode count as a missing tile, so requestTile can download it
    // again and storeTile replaces the entry.
    const QImage image = BoundedPicture::fromBytes(bytes, MostTilePixels);
    if (image.isNull())
        return nullptr;
    return remember(key, image);
}

void ZOSM::storeTile(const QString& key, const QByteArray& bytes)
{
    ZTileCache* cache = ZTileCache::shared();
    if (key.isEmpty() || m_id.isEmpty() || !cache)
        return;
    // The server's bytes are stored as received, not the decoded image; loadCachedTile decodes
    // them with the same pixel limit as readTile.
    cache->database().replaceObjectData(cacheKey(key), ZTileCache::TileDataType, bytes,
                                        ZTileCache::MapsTable);
}

void ZOSM::clearCachedTiles()
{
    ZTileCache* cache = ZTileCache::shared();
    if (!m_id.isEmpty() && cache)
        cache->deleteServiceTiles(cacheService());
}

QString ZOSM::cacheService() const
{
    // The server as well as the map: another project's map of the same id on another server
    // neither shows these tiles nor replaces them.
    const QByteArray server = QCryptographicHash::hash(serverURL.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return m_id + QLatin1Char('.') + QString::fromLatin1(server);
}

// Service part, underscore, tile key. A changed serverURL changes the service part, so tiles
// stored under the former address are no longer found.
QString ZOSM::cacheKey(const QString& key) const
{
    return cacheService() + QLatin1Char('_') + key;
}

// Returned by reference to one static string, so an assignment applies to every base map.
QString& ZOSM::userAgentDomain()
{
    static QString domain = QStringLiteral("tile.openstreetmap.org");
    return domain;
}

QByteArray ZOSM::userAgentFor(const QString& url) const
{
    const QString domain = userAgentDomain().trimmed();
    const QString host = QUrl(url, QUrl::TolerantMode).host();
    // The added dot admits real sub-domains only: for the domain "b.test", "a.b.test" matches and
    // "ab.test" does not.
    const bool policyDomain = !domain.isEmpty() && (host.compare(domain, Qt::CaseInsensitive) == 0 ||
                                                    host.endsWith("." + domain, Qt::CaseInsensitive));
    if (!policyDomain)
        return QByteArray();
    return QStringLiteral("%1 %2").arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText()).toLatin1();
}

void ZOSM::requestTile(const QString& url, int x, int y, int zoom)
{
    const QString key = tileKey(x, y, zoom);
    // Tiles at hand are announced before the network and consent checks, so they show offline and
    // without asking about the server.
    if (!isTileMissing(key)) {
        emit tileDownloaded(key);
        return;
    }
    // A set function that returns false raises the unavailable notice; with no function set,
    // nothing is sent and nothing is reported.
    const std::function<bool()>& online = environment().online;
    if (online && !online()) {
        noteUnavailableTiles();
        return;
    }
    if (!online || m_pendingTiles.contains(key))
        return;
    // Consent is checked on the pattern, not the finished URL, whose sub-domain letter varies. A
    // tile held back here is not queued: after a Yes it has to be requested again.
    TileHostConsent& consent = TileHostConsent::shared();
    if (!consent.mayContact(serverURL)) {
        const QString host = consent.openQuestion(serverURL);
        if (!host.isEmpty())
            emit hostQuestionOpened(host);
        return;
    }
    // Noted before the download starts, so repeated requests for the same tile do not send it
    // twice.
    m_pendingTiles.append(key);
    m_downloader->get(QUrl(url, QUrl::TolerantMode), key, userAgentFor(url));
}

int ZOSM::requestsSent() const
{
    return m_downloader->requestsSent();
}

void ZOSM::readTile(const QString& key, const QByteArray& bytes, bool ok)
{
    // Removed on failure too, otherwise the tile could never be requested again.
    m_pendingTiles.removeOne(key);
    const QImage image = ok ? BoundedPicture::fromBytes(bytes, MostTilePixels) : QImage();
    if (image.isNull()) {
        noteUnavailableTiles();
        return;
    }
    // An image the memory cache refuses is neither stored nor announced, as memoryTile would have
    // nothing to return for it.
    if (!remember(key, image))
        return;
    storeTile(key, bytes);
    // The first tile that arrives withdraws the notice; the flag limits the signal to real
    // changes.
    if (m_unavailableNoted) {
        m_unavailableNoted = false;
        emit tilesUnavailableChanged(false);
    }
    emit tileDownloaded(key);
}

void ZOSM::noteUnavailableTiles()
{
    if (m_unavailableNoted)
        return;
    m_unavailableNoted = true;
    emit tilesUnavailableChanged(true);
}

QString ZOSM::unavailableTilesText() const
{
    return QStringLiteral("The tiles of the base map \"%1\" could not be loaded.").arg(m_qsDisplayName);
}

void ZOSM::forgetUnavailableTiles()
{
    if (!m_unavailableNoted)
        return;
    m_unavailableNoted = false;
    emit tilesUnavailableChanged(false);
}

namespace {

// The tile server's "Details", in written order; absent ones read as these fallbacks.
const SettingTable<ZOSM>& tileServerSettings()
{
    using Setting = SettingTable<ZOSM>::Setting;
    static const SettingTable<ZOSM> table{
        Setting::text("serverURL", &ZOSM::serverURL),
        {"minZoomLevel", &ZOSM::minZoom, 1},
        {"maxZoomLevel", &ZOSM::maxZoom, 18},
        Setting::text("comments", &ZOSM::comments),
    };
    return table;
}

}  // namespace

QByteArray ZOSM::composeXML()
{
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement("Details");
        tileServerSettings().write(writer, *this);
        writer.writeEndElement();
    });
}

bool ZOSM::writeXML()
{
    return storeDocument(composeXML());
}

bool ZOSM::readDocument(const QByteArray& document, QString* error)
{
    auto details = [this](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("Details"))
            return false;
        tileServerSettings().read(reader.attributes(), *this);
        reader.skipCurrentElement();
        return true;
    };
    // The former value is put back rather than false, so a read inside a larger restore does not
    // end that restore's state early.
    const bool wasRestoring = restoring;
    restoring = true;
    const bool ok = TreeObjectDocument::read(*this, document, "ZOSM::readXML", details, false, error);
    restoring = wasRestoring;
    // A document may hold any of the placeholder spellings, while buildTileUrl expects the
    // normalized one.
    if (ok)
        normalizeUrlPattern();
    return ok;
}

bool ZOSM::readXML()
{
    return TreeObjectDocument::readStored(
        *this, [this](const QByteArray& document, QString* error) { return readDocument(document, error); });
}
