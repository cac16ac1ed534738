#include "platform/BoundedDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

QNetworkReply* BoundedDownload::get(QNetworkAccessManager& manager, QNetworkRequest request, const Limits& limits)
{
    // Set by the caller, the header also keeps the network layer from inflating a compressed
    // body on its own, which it would do a whole received block at a time.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(limits.idleMs);
    QNetworkReply* reply = manager.get(request);
    const qint64 maxBytes = limits.maxBytes;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes)
            reply->abort();
    });
    if (limits.wholeMs > 0) {
        // An idle time-out alone lets a body trickled a byte at a time run for ever.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(limits.wholeMs);
    }
    return reply;
}

bool BoundedDownload::finishedWithin(const QNetworkReply& reply, const Limits& limits)
{
    // A server that encodes the body all the same sends bytes no reader here can take.
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return reply.error() == QNetworkReply::NoError && reply.bytesAvailable() <= limits.maxBytes
           && (encoding.isEmpty() || encoding == "identity");
}
