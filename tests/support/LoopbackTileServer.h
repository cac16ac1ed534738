#pragma once

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

// A loopback tile server: answers GET /<size>/<anything> with a PNG of size × size pixels and
// any other path with 404; it keeps the request lines and their "User-Agent" headers. It listens
// on 127.0.0.1 only and stops with the test.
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
    // A body padded with zeros to this many bytes (a server that sends more than any tile), with
    // or without announcing its length first.
    qint64 paddedBodyBytes = 0;
    bool announcesLength = true;
    QStringList paths;
    QStringList userAgents;

private:
    void answer(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> lines = request.split('\n');
        const QString path = QString::fromLatin1(lines.first().split(' ').value(1));
        QString agent;
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("user-agent:"))
                agent = QString::fromLatin1(line.mid(11).trimmed());
        paths << path;
        userAgents << agent;
        m_requests.remove(socket);
        const int size = path.section('/', 1, 1).toInt();
        QByteArray body;
        QByteArray status = "404 Not Found";
        if (size > 0) {
            QImage tile(size, size, QImage::Format_ARGB32);
            tile.fill(color);
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            tile.save(&buffer, "PNG");
            status = "200 OK";
        }
        if (body.size() < paddedBodyBytes)
            body.append(QByteArray(int(paddedBodyBytes - body.size()), '\0'));
        const QByteArray length =
            announcesLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n" : QByteArray();
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: image/png\r\n" + length +
                      "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket*, QByteArray> m_requests;
};

}  // namespace testsupport
