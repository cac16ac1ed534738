#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

// The system's table of TCP connections as Linux gives it ("/proc/net/tcp", "/proc/net/tcp6":
// one connection a line, each address as hexadecimal words and a port), read for the peers of a
// port this machine listens on: who connected, by number, whatever name a reverse lookup gives.
class SocketTable
{
public:
    struct Connection {
        QHostAddress local;
        quint16 localPort = 0;
        QHostAddress peer;  // an IPv4 address mapped into IPv6 is given as IPv4
        quint16 peerPort = 0;
        int state = 0;      // the kernel's state number: 1 established, 10 listening ...
    };

    // The system's tables, IPv4 and IPv6.
    static QStringList systemTables();
    // The connections of one table file; none when it cannot be read.
    static QList<Connection> read(const QString& tablePath);
    // The connections others made to the port (those whose local port it is), from every table:
    // the listening socket itself is none of them.
    static QList<Connection> peersOf(quint16 port, const QStringList& tablePaths = systemTables());
    // An address as the table writes it ("0100007F", or 32 digits for IPv6: words of 32 bits in
    // the machine's order); null when it is not one.
    static QHostAddress address(const QString& hex);
};
