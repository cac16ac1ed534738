#include "platform/BoundedDownload.h"

#include <QBuffer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

// The body of a reply is kept in a buffer that is a child of the reply, found again by its name.
const char* const kBodyName = "BoundedDownload body";

QBuffer* bodyOf(const QNetworkReply& reply)
{
    return reply.findChild<QBuffer*>(QLatin1String(kBodyName), Qt::FindDirectChildrenOnly);
}

// Takes what the network layer holds into the body; aborts once the body would pass the limit.
void takeArrived(QNetworkReply& reply, QBuffer& body, qint64 maxBytes)
{
    const qint64 room = maxBytes - body.size();
    if (reply.bytesAvailable() > room) {
        reply.abort();
        return;
    }
    body.buffer().append(reply.read(room));
}

}  // namespace

QNetworkReply* BoundedDownload::get(QNetworkAccessManager& manager, QNetworkRequest request, const Limits& limits)
{
    // Set by the caller, the header also keeps the network layer from inflating a compressed
    // body on its own, which it would do a whole received block at a time.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(limits.idleMs);
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    auto* body = new QBuffer(reply);
    body->setObjectName(QLatin1String(kBodyName));
    const qint64 maxBytes = limits.maxBytes;
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [reply, body, maxBytes] { takeArrived(*reply, *body, maxBytes); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64, qint64 total) {
        if (total > maxBytes)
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
    const QBuffer* body = bodyOf(reply);
    return reply.error() == QNetworkReply::NoError && body && body->size() + reply.bytesAvailable() <= limits.maxBytes
           && (encoding.isEmpty() || encoding == "identity");
}

QByteArray BoundedDownload::body(const QNetworkReply& reply)
{
    const QBuffer* kept = bodyOf(reply);
    return kept ? kept->data() : QByteArray();
}

qint64 BoundedDownload::heldBytes(const QNetworkReply& reply)
{
    const QBuffer* body = bodyOf(reply);
    return (body ? body->size() : 0) + reply.bytesAvailable();
}
