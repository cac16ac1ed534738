#pragma once

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "support/GzipBody.h"
#include "support/HttpRequestHeader.h"

namespace testsupport {

// A loopback tile server: answers GET /<size>/<anything> with a PNG of size × size pixels and
// any other path with 404; it keeps the request lines and their "User-Agent" and
// "Accept-Encoding" headers. It listens on 127.0.0.1 only and stops with the test.
class LoopbackTileServer : public QTcpServer
{
public:
    LoopbackTileServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
        listen(QHostAddress::LocalHost, 0);
    }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(path); }

    QColor color = QColor(10, 200, 10);
    // When set, the body of every tile instead of a drawn PNG.
    QByteArray tileBody;
    // A body padded with zeros to this many bytes (a server that sends more than any tile), with
    // or without announcing its length first.
    qint64 paddedBodyBytes = 0;
    bool announcesLength = true;
    // The body sent gzip-compressed ("Content-Encoding: gzip") whatever the request accepts.
    bool gzipsBody = false;
    // Above 0: the body is trickled one byte every this many milliseconds and never finished.
    int trickleMilliseconds = 0;
    QStringList paths;
    QStringList userAgents;
    QStringList acceptedEncodings;

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> lines = request.split('\n');
        const QString path = QString::fromLatin1(lines.first().split(' ').value(1));
        paths << path;
        userAgents << requestHeader(lines, "user-agent:");
        acceptedEncodings << requestHeader(lines, "accept-encoding:");
        m_requests.remove(socket);
        const int size = path.section('/', 1, 1).toInt();
        QByteArray body;
        QByteArray status = "404 Not Found";
        if (size > 0 && !tileBody.isEmpty()) {
            body = tileBody;
            status = "200 OK";
        } else if (size > 0) {
            QImage tile(size, size, QImage::Format_ARGB32);
            tile.fill(color);
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            tile.save(&buffer, "PNG");
            status = "200 OK";
        }
        if (body.size() < paddedBodyBytes)
            body.append(QByteArray(int(paddedBodyBytes - body.size()), '\0'));
        QByteArray headers = "HTTP/1.1 " + status + "\r\nContent-Type: image/png\r\n";
        if (gzipsBody) {
            body = gzipped(body);
            headers += "Content-Encoding: gzip\r\n";
        }
        if (announcesLength)
            headers += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        headers += "Connection: close\r\n\r\n";
        if (trickleMilliseconds > 0) {
            socket->write(headers);
            trickle(socket, body);
            return;
        }
        socket->write(headers + body);
        socket->disconnectFromHost();
    }

    // One byte of `body` per tick, never the last one, until the client gives up.
    void trickle(QTcpSocket* socket, const QByteArray& body)
    {
        auto* tick = new QTimer(socket);
        connect(tick, &QTimer::timeout, socket, [socket, body, sent = 0]() mutable {
            if (sent + 1 < body.size())
                socket->write(body.mid(sent++, 1));
        });
        tick->start(trickleMilliseconds);
    }

    QHash<QTcpSocket*, QByteArray> m_requests;
};

}  // namespace testsupport
