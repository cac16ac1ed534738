/*
 * Reads the kernel's text tables of TCP sockets and picks out the connections on a local port.
 * peersOf calls read for each table, and read parses the lines through readEndpoint and address. A
 * table that cannot be opened or a line that does not parse adds nothing and reports no error, so
 * an empty result does not prove that there are no connections.
 */
#include "core/runs/SocketTable.h"

#include <QFile>

#include <cstring>

namespace {

constexpr int kListening = 0x0A;

// "<address>:<port>" of the table.
bool readEndpoint(const QString& field, QHostAddress& address, quint16& port)
{
    const int colon = field.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    bool number = false;
    port = quint16(field.mid(colon + 1).toUInt(&number, 16));
    address = SocketTable::address(field.left(colon));
    return number && !address.isNull();
}

}  // namespace

QStringList SocketTable::systemTables()
{
    return {QStringLiteral("/proc/net/tcp"), QStringLiteral("/proc/net/tcp6")};
}

QHostAddress SocketTable::address(const QString& hex)
{
    if (hex.size() != 8 && hex.size() != 32)
        return {};
    // Each word was printed as the number its bytes, in network order, make in the machine's
    // order: its bytes in memory are the address's.
    quint8 bytes[16] = {};
    for (int word = 0; word < hex.size() / 8; ++word) {
        bool number = false;
        const quint32 value = hex.mid(word * 8, 8).toUInt(&number, 16);
        if (!number)
            return {};
        // On a little-endian machine "0100007F" is read as 0x0100007F and stored as the bytes 7F
        // 00 00 01, which is 127.0.0.1.
        std::memcpy(bytes + word * 4, &value, 4);
    }
    if (hex.size() == 8)
        return QHostAddress((quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | bytes[3]);
    QHostAddress address(bytes);
    // An IPv6 socket shows an IPv4 peer as ::ffff:a.b.c.d; the plain IPv4 form returned here
    // equals the same address read from an IPv4 table.
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(ipv4) : address;
}

QList<SocketTable::Connection> SocketTable::read(const QString& tablePath)
{
    // A table of the system, not a file of a project: read as the kernel gives it.
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = table.readAll();
    QList<Connection> connections;
    for (const QByteArray& raw : text.split('\n')) {
        const QStringList fields = QString::fromLatin1(raw).simplified().split(QLatin1Char(' '));
        Connection connection;
        bool number = false;
        // The table's heading has no colon after its first field and the empty last line has too
        // few fields, so both are skipped here.
        if (fields.size() < 4 || !fields.at(0).endsWith(QLatin1Char(':'))
            || !readEndpoint(fields.at(1), connection.local, connection.localPort)
            || !readEndpoint(fields.at(2), connection.peer, connection.peerPort))
            continue;
        connection.state = fields.at(3).toInt(&number, 16);
        if (number)
            connections << connection;
    }
    return connections;
}

QList<SocketTable::Connection> SocketTable::peersOf(quint16 port, const QStringList& tablePaths)
{
    QList<Connection> peers;
    for (const QString& table : tablePaths)
        for (const Connection& connection : read(table))
            if (connection.localPort == port && connection.state != kListening)
                peers << connection;
    return peers;
}
