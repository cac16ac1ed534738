#pragma once

#include "core/tree/ZObjectData.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QStringList>

class OSMData;
class TileDownloader;

// One web base-map layer: a tile service addressed by zoom level, column and row (or quadkey) in
// the Web Mercator tiling scheme. It chooses the zoom level for the view, requests the tiles,
// keeps decoded tiles in a memory cache and the downloaded bytes in the tile cache, and announces
// every tile that has become available with tileDownloaded.
class ZOSM : public QObject, public ZObjectData
{
    Q_OBJECT

public:
    // Room for many decoded tiles: a 512 × 512 tile takes 1 MiB.
    static constexpr int MemoryCacheBytes = 64 * 1024 * 1024;
    // A tile is 256 or 512 pixels square; one that declares more pixels than this is dropped
    // undecoded, as sent and as found in the tile cache.
    static constexpr qint64 MostTilePixels = 1024 * 1024;

    // With an entry: the entry's service, zoom range, layer, opacity, credits and guid; without:
    // a stored layer that readXML fills next.
    explicit ZOSM(const OSMData* entry = nullptr, ZItemLink* owner = nullptr);
    ~ZOSM() override;

    virtual int lonToTileX(double lon, int zoom) const;
    virtual int latToTileY(double lat, int zoom) const;
    virtual double tileXToLon(int x, int zoom) const;
    virtual double tileYToLat(int y, int zoom) const;
    virtual void requestTile(const QString& url, int x, int y, int zoom);
    // Chooses currentZoom for a view `viewWidthPixels` wide showing `worldWidth` map units;
    // true when it changed.
    virtual bool updateZoomLevel(int viewWidthPixels, double worldWidth);
    // rect: west as left, north as top, width and height positive; touching edges overlap.
    virtual bool tileIntersects(int x, int y, int zoom, const QRectF& rect) const;
    virtual QString buildTileUrl(int x, int y, int zoom) const;

    bool writeXML() override;
    bool readXML() override;
    QByteArray composeXML();
    bool readDocument(const QByteArray& document, QString* error);

    // Requests to this domain (and its sub-domains) name the program in "User-Agent", as the
    // service's usage policy asks; no other service gets that header. A setting.
    static QString& userAgentDomain();

    // Rewrites every accepted spelling of the placeholders as "{k}", "{x}", "{y}", "{z}", "{s}".
    static QString normalizedUrlPattern(const QString& pattern);
    void normalizeUrlPattern();
    static QString tileKey(int x, int y, int zoom);
    static void decodeTileKey(const QString& key, int& x, int& y, int& zoom);
    bool isTileMissing(const QString& key);
    // The decoded tile from the memory cache or the tile cache; null when neither has it.
    QImage* loadCachedTile(const QString& key);
    void storeTile(const QString& key, const QByteArray& bytes);
    // Removes this layer's stored tiles from the tile cache.
    void clearCachedTiles();
    // The tile cache's row of the tile `key` of this map on its server.
    QString cacheKey(const QString& key) const;
    // The memory cache's image (moved to the most recently used end), or null.
    QImage* memoryTile(const QString& key);
    void clearMemoryCache() { m_memoryCache.clear(); }
    void clearPendingTiles() { m_pendingTiles.clear(); }
    const QStringList& pendingTiles() const { return m_pendingTiles; }
    int requestsSent() const;
    // Whether tiles of the layer could not be loaded since a tile of it last arrived.
    bool tilesUnavailable() const { return m_unavailableNoted; }
    // The text that says so.
    QString unavailableTilesText() const;
    // Forgets that tiles could not be loaded (the layer is switched off): a new failure is noted again.
    void forgetUnavailableTiles();

    QString serverURL;
    int minZoom = 0;
    int maxZoom = 18;
    int currentZoom = -1;
    bool restoring = false;
    QString comments;
    void* visual = nullptr;

signals:
    void tileDownloaded(const QString& key);
    // Tiles could not be loaded (true), or a tile arrived after that (false).
    void tilesUnavailableChanged(bool unavailable);
    // A tile was wanted from a server the person has not been asked about (TileHostConsent);
    // nothing goes to `host` until the interface has asked and answered.
    void hostQuestionOpened(const QString& host);

public slots:
    void readTile(const QString& key, const QByteArray& bytes, bool ok);

private:
    // Keeps the decoded tile; null when the cache refused it.
    QImage* remember(const QString& key, const QImage& image);
    QByteArray userAgentFor(const QString& url) const;
    QString cacheService() const;
    // A tile that is in no cache could not be fetched: said once until a tile of the layer arrives
    // again, and the map keeps drawing its other layers.
    void noteUnavailableTiles();

    QStringList m_pendingTiles;
    bool m_unavailableNoted = false;
    QCache<QString, QImage> m_memoryCache;
    TileDownloader* m_downloader;
};
