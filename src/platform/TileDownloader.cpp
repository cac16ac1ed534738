/*
 * Sends the requests through one network manager and reports each outcome by key, so replies may
 * end in any order. The key travels as an attribute of the request and is read back from the
 * reply.
 */
#include "platform/TileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

TileDownloader::TileDownloader(QObject* parent, const BoundedDownload::Limits& limits)
    : QObject(parent), m_limits(limits)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &TileDownloader::replyFinished);
}

void TileDownloader::get(const QUrl& url, const QString& key, const QByteArray& userAgent)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // Deferred to the event loop, so that a caller does not get the signal while still inside
        // get.
        QTimer::singleShot(0, this, [this, key] { emit finished(key, QByteArray(), false); });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::User, key);
    if (!userAgent.isEmpty())
        request.setRawHeader("User-Agent", userAgent);
    ++m_sent;
    BoundedDownload::get(m_manager, request, m_limits);
}

void TileDownloader::replyFinished(QNetworkReply* reply)
{
    const QString key = reply->request().attribute(QNetworkRequest::User).toString();
    const bool ok = BoundedDownload::finishedWithin(*reply, m_limits);
    const QByteArray bytes = ok ? BoundedDownload::body(*reply) : QByteArray();
    // Not deleted directly, because the manager is still handling this reply's signal.
    reply->deleteLater();
    emit finished(key, bytes, ok);
}
