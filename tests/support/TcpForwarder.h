#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace testsupport {

// What an SSH tunnel does for agents on other machines, on the thread's event loop: every
// connection to its own port is carried to a port of the loopback, from which the far end sees it
// come.
class TcpForwarder
{
public:
    // Listens on address (port chosen) and carries each connection to 127.0.0.1:targetPort.
    TcpForwarder(const QHostAddress& address, quint16 targetPort) : m_target(targetPort)
    {
        m_server.listen(address, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* near = m_server.nextPendingConnection())
                carry(near);
        });
    }
    bool listening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }

private:
    void carry(QTcpSocket* near)
    {
        auto* far = new QTcpSocket(near);
        QObject::connect(near, &QTcpSocket::readyRead, far, [near, far] {
            if (far->state() == QAbstractSocket::ConnectedState)
                far->write(near->readAll());
        });
        QObject::connect(far, &QTcpSocket::connected, near, [near, far] { far->write(near->readAll()); });
        QObject::connect(far, &QTcpSocket::readyRead, near, [near, far] { near->write(far->readAll()); });
        QObject::connect(near, &QTcpSocket::disconnected, far, [far] { far->disconnectFromHost(); });
        QObject::connect(far, &QTcpSocket::disconnected, near, [near] { near->disconnectFromHost(); });
        QObject::connect(near, &QTcpSocket::disconnected, near, &QObject::deleteLater);
        far->connectToHost(QHostAddress::LocalHost, m_target);
    }

    QTcpServer m_server;
    quint16 m_target;
};

}  // namespace testsupport
