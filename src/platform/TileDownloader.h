#pragma once

#include "platform/BoundedDownload.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Fetches map tiles over HTTP or HTTPS, one GET per tile, each tagged with the tile's key.
// HTTPS uses the platform's default TLS configuration with certificate checks. Replies come back
// through the event loop; downloads still running end with the object. The server is whatever a
// map's address names, so every download is bounded (BoundedDownload): a reply larger than a tile
// can be, one that falls silent or one that does not end in time is dropped as failed.
class TileDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxTileBytes = 4 * 1024 * 1024;
    // Half a minute of silence, two minutes in all.
    static constexpr BoundedDownload::Limits tileLimits{maxTileBytes, 30000, 120000};

    explicit TileDownloader(QObject* parent = nullptr, const BoundedDownload::Limits& limits = tileLimits);

    // Only http and https addresses are fetched; others finish at once as failed. A non-empty
    // userAgent is sent as the request's "User-Agent" header.
    void get(const QUrl& url, const QString& key, const QByteArray& userAgent);
    int requestsSent() const { return m_sent; }

signals:
    // ok: the server answered without error within the limits; bytes is its body.
    void finished(const QString& key, const QByteArray& bytes, bool ok);

private:
    void replyFinished(QNetworkReply* reply);

    QNetworkAccessManager m_manager;
    BoundedDownload::Limits m_limits;
    int m_sent = 0;
};
