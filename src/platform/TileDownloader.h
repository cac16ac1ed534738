#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Fetches map tiles over HTTP or HTTPS, one GET per tile, each tagged with the tile's key.
// HTTPS uses the platform's default TLS configuration with certificate checks. Replies come back
// through the event loop; downloads still running end with the object. The server is whatever a
// map's address names, so a reply larger than a tile can be, or one that does not end within the
// time-out, is dropped as failed.
class TileDownloader : public QObject
{
    Q_OBJECT

public:
    explicit TileDownloader(QObject* parent = nullptr);

    // Only http and https addresses are fetched; others finish at once as failed. A non-empty
    // userAgent is sent as the request's "User-Agent" header.
    void get(const QUrl& url, const QString& key, const QByteArray& userAgent);
    int requestsSent() const { return m_sent; }

    static constexpr qint64 maxTileBytes = 4 * 1024 * 1024;
    static constexpr int transferTimeoutMs = 30000;

signals:
    // ok: the server answered without error; bytes is its body.
    void finished(const QString& key, const QByteArray& bytes, bool ok);

private:
    void replyFinished(QNetworkReply* reply);

    QNetworkAccessManager m_manager;
    int m_sent = 0;
};
