// Who connects to a parallel run's master: the record PEST++ 5.2 writes ("new connection
// from:<host>:<port>", a reverse lookup's name) and the system's socket table, whose numeric
// addresses judge the peers of a run whose agents are all this machine's.
#include "core/runs/PestConnectionWatch.h"
#include "core/runs/SocketTable.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace testsupport;

namespace {

TEST(PestConnectionWatch, TheHostOfAConnectionLineIsReadWithItsPort)
{
    const struct {
        const char* line;
        const char* host;
        int port;
    } cases[] = {
        {"01/02/27 06:32:33->new connection from:localhost:36116", "localhost", 36116},
        {"01/02/27 06:33:04->new connection from:192.0.2.2:59004", "192.0.2.2", 59004},
        {"01/02/27 06:33:04->new connection from:fd00::2:59004", "fd00::2", 59004},
        {"01/02/27 06:33:04->new connection from:[fd00::2]:59004", "fd00::2", 59004},
        {"01/02/27 06:33:04->new connection from:node7.example.org:4711 ", "node7.example.org", 4711},
        {"01/02/27 06:32:33->initializing new agent connection from:localhost$/tmp/agent socket:localhost:36116", "", 0},
        {"01/02/27 06:32:34->new agent ready:localhost$/tmp/agent socket:localhost:36116", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PestConnectionWatch::recordedPeer(c.line).host, c.host) << c.line;
        EXPECT_EQ(PestConnectionWatch::recordedPeer(c.line).port, c.port) << c.line;
    }
    for (const char* host : {"127.0.0.1", "localhost", "::1"})
        EXPECT_TRUE(PestConnectionWatch::isLoopbackHost(host)) << host;
    for (const char* host : {"192.0.2.2", "master.example.org", ""})
        EXPECT_FALSE(PestConnectionWatch::isLoopbackHost(host)) << host;
}

// An address as the kernel's table writes it: each 32-bit word of the address's bytes, read in
// the machine's order, in hexadecimal.
QString tableHex(const QHostAddress& address)
{
    quint8 bytes[16] = {};
    int size = 4;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 value = address.toIPv4Address();
        const quint8 network[4] = {quint8(value >> 24), quint8(value >> 16), quint8(value >> 8), quint8(value)};
        std::memcpy(bytes, network, 4);
    } else {
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        std::memcpy(bytes, v6.c, 16);
        size = 16;
    }
    QString hex;
    for (int word = 0; word < size / 4; ++word) {
        quint32 value = 0;
        std::memcpy(&value, bytes + word * 4, 4);
        hex += QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
    }
    return hex;
}

QByteArray tableLine(int n, const QString& local, int localPort, const QString& peer, int peerPort, int state)
{
    return QStringLiteral("%1: %2:%3 %4:%5 %6 00000000:00000000 00:00000000 00000000  1000 0 1 1\n")
        .arg(n, 4)
        .arg(tableHex(QHostAddress(local)))
        .arg(localPort, 4, 16, QLatin1Char('0'))
        .arg(tableHex(QHostAddress(peer)))
        .arg(peerPort, 4, 16, QLatin1Char('0'))
        .arg(state, 2, 16, QLatin1Char('0'))
        .toUpper()
        .toLatin1();
}

const QByteArray kTableHeading = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n";

// The table's addresses as numbers: IPv4, IPv6, an IPv4 address mapped into IPv6; the peers of a
// port are the connections others made to it, not its listening socket nor this machine's own
// connections to other ports.
TEST(SocketTable, ThePeersOfAPortAreReadByTheirNumbers)
{
    for (const char* address : {"127.0.0.1", "203.0.113.9", "10.1.2.3", "::1", "2001:db8::7"})
        EXPECT_EQ(SocketTable::address(tableHex(QHostAddress(address))), QHostAddress(address)) << address;
    EXPECT_EQ(SocketTable::address(tableHex(QHostAddress("::ffff:203.0.113.9"))), QHostAddress("203.0.113.9"));
    EXPECT_TRUE(SocketTable::address("12345").isNull());
    EXPECT_TRUE(SocketTable::address("0100007G").isNull());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(writeWholeFile(folder.filePath("tcp"), kTableHeading + tableLine(0, "0.0.0.0", 4004, "0.0.0.0", 0, 0x0A)
                                                           + tableLine(1, "127.0.0.1", 4004, "127.0.0.1", 41000, 1)
                                                           + tableLine(2, "127.0.0.1", 41000, "127.0.0.1", 4004, 1)
                                                           + tableLine(3, "10.1.2.3", 4004, "203.0.113.9", 52000, 1)
                                                           + tableLine(4, "10.1.2.3", 22, "203.0.113.9", 53000, 1)));
    ASSERT_TRUE(writeWholeFile(folder.filePath("tcp6"), kTableHeading + tableLine(0, "::", 4004, "::", 0, 0x0A)
                                                            + tableLine(1, "::ffff:10.1.2.3", 4004, "::ffff:198.51.100.4", 54000, 6)));
    QStringList peers;
    for (const SocketTable::Connection& c : SocketTable::peersOf(4004, {folder.filePath("tcp"), folder.filePath("tcp6"), folder.filePath("none")}))
        peers << QStringLiteral("%1:%2").arg(c.peer.toString()).arg(c.peerPort);
    EXPECT_EQ(peers, QStringList({"127.0.0.1:41000", "203.0.113.9:52000", "198.51.100.4:54000"}));
}

// The system's own table, read while connections to a listening port are open: the loopback's
// connection by its number, and one from this machine's other address (where it has one) by that.
TEST(SocketTable, TheSystemsTableShowsWhoConnectedToAPort)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::AnyIPv4));
    QTcpSocket loopback;
    loopback.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(loopback.waitForConnected(5000));
    QStringList expected = {QStringLiteral("127.0.0.1:%1").arg(loopback.localPort())};
    QTcpSocket other;
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            other.connectToHost(address, server.serverPort());
            ASSERT_TRUE(other.waitForConnected(5000));
            expected << QStringLiteral("%1:%2").arg(address.toString()).arg(other.localPort());
            break;
        }
    QStringList peers;
    for (const SocketTable::Connection& c : SocketTable::peersOf(server.serverPort()))
        peers << QStringLiteral("%1:%2").arg(c.peer.toString()).arg(c.peerPort);
    peers.sort();
    expected.sort();
    EXPECT_EQ(peers, expected);
}

class PestConnectionWatchTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    PestConnectionWatch::Watched watched(bool allLocal) const
    {
        PestConnectionWatch::Watched w;
        w.modelFolder = folder.path();
        w.port = 4004;
        w.agentsAllLocal = allLocal;
        w.socketTables = QStringList{folder.filePath("tcp")};
        return w;
    }
    void setTable(const QByteArray& lines) const { ASSERT_TRUE(writeWholeFile(folder.filePath("tcp"), kTableHeading + lines)); }
    QString record() const { return folder.filePath("pest.rmr"); }

    QTemporaryDir folder;
};

// A loopback-only run is told of the first peer whose number is not the loopback's, whatever name
// the record gives it, and of none that is; a peer the table no longer shows is judged by the
// record's number, or its name only where that is "localhost".
TEST_F(PestConnectionWatchTest, ANonLoopbackNumberIsForeignWhateverItsName)
{
    const struct {
        const char* what;
        QByteArray record;
        QByteArray table;
        const char* foreign;
    } cases[] = {
        {"this machine's agent", "x->new connection from:localhost:41000\n", tableLine(1, "127.0.0.1", 4004, "127.0.0.1", 41000, 1), ""},
        {"a peer that names itself localhost", "x->new connection from:localhost:52000\n",
         tableLine(1, "10.1.2.3", 4004, "203.0.113.9", 52000, 1), "localhost (203.0.113.9)"},
        {"a peer named as this machine's domain", "x->new connection from:gvhost.lan:52000\n",
         tableLine(1, "10.1.2.3", 4004, "203.0.113.9", 52000, 1), "gvhost.lan (203.0.113.9)"},
        {"a peer the record has not named yet", "", tableLine(1, "10.1.2.3", 4004, "198.51.100.4", 53000, 1), "198.51.100.4"},
        {"this machine's other address", "x->new connection from:gvhost:53000\n", tableLine(1, "10.1.2.3", 4004, "10.1.2.3", 53000, 1),
         "gvhost (10.1.2.3)"},
        {"a closed connection by number", "x->new connection from:203.0.113.9:52000\n", "", "203.0.113.9"},
        {"a closed connection by name", "x->new connection from:node7.example.org:52000\n", "", "node7.example.org"},
        {"a closed connection of the loopback", "x->new connection from:localhost:41000\n", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(record());
        ASSERT_TRUE(writeWholeFile(record(), c.record));
        setTable(c.table);
        PestConnectionWatch watch(watched(true));
        EXPECT_EQ(watch.read().foreign, c.foreign);
        EXPECT_EQ(watch.read().foreign, QString()) << "told once";
        PestConnectionWatch remote(watched(false));
        EXPECT_EQ(remote.read().foreign, QString()) << "a run with agents elsewhere stops for none";
    }
}

// The record is read as it grows, a line written in two pieces once whole; each peer once; a
// record of a run before (older than the start) is not read until the new master rewrites it.
TEST_F(PestConnectionWatchTest, TheRecordIsReadAsItGrowsAndARecordOfARunBeforeIsPassedOver)
{
    ASSERT_TRUE(writeWholeFile(record(), "x->new connection from:203.0.113.9:1\n"));
    QFile old(record());
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    old.close();
    setTable("");
    PestConnectionWatch::Watched w = watched(false);
    w.startedAfter = QDateTime::currentMSecsSinceEpoch() - 60000;
    PestConnectionWatch watch(w);
    EXPECT_EQ(watch.read().peers, QStringList());

    ASSERT_TRUE(writeWholeFile(record(), "waiting for agents to appear\nx->new connection from:localhost:36116\nx->new conn"));
    setTable(tableLine(1, "127.0.0.1", 4004, "127.0.0.1", 36116, 1));
    EXPECT_EQ(watch.read().peers, QStringList({"localhost (127.0.0.1)"}));
    QFile grown(record());
    ASSERT_TRUE(grown.open(QIODevice::Append));
    grown.write("ection from:203.0.113.9:4000\nx->new connection from:localhost:36116\nx->new connection from:2001:db8::7:9\n");
    grown.close();
    EXPECT_EQ(watch.read().peers, QStringList({"203.0.113.9", "2001:db8::7"}));
    EXPECT_EQ(watch.read().peers, QStringList());
    EXPECT_EQ(watch.peers(), QStringList({"localhost (127.0.0.1)", "203.0.113.9", "2001:db8::7"}));
    EXPECT_TRUE(PestConnectionWatch::foreignAgentReason("203.0.113.9").contains("from 203.0.113.9, which is not this machine's loopback"));
}

// The record's lines of agents that joined, were lost or sent a file, as PEST++ 5.2 writes them,
// for the console; every other line says nothing.
TEST_F(PestConnectionWatchTest, AgentsThatJoinOrAreLostAreToldInTheirOwnWords)
{
    const struct {
        const char* line;
        const char* note;
    } cases[] = {
        {"01/02/27 06:39:39->new agent ready:localhost$/tmp/p/agent socket:localhost:49222",
         "The master took an agent: localhost$/tmp/p/agent."},
        {"01/02/27 06:39:43->lost connection to agent:localhost$/tmp/p/agent error:NetPackage::connection closed",
         "The master lost an agent: localhost$/tmp/p/agent (NetPackage::connection closed)."},
        {"01/02/27 06:39:44->file transfer request from agent:192.0.2.2$/x/agent from agent_file:big.bin to master_file:ftx_0.big.bin "
         "run_id:4",
         "An agent sent a file into the model folder: ftx_0.big.bin (192.0.2.2$/x/agent)."},
        {"01/02/27 06:39:43->closed connection to agent: localhost:49222, number of agents: 0", ""},
        {"01/02/27 06:39:39->new connection from:localhost:49222", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PestConnectionWatch::agentNote(c.line), c.note) << c.line;

    ASSERT_TRUE(writeWholeFile(record(), QByteArray(cases[0].line) + "\n" + cases[1].line + "\n"));
    PestConnectionWatch watch(watched(false));
    const PestConnectionWatch::News news = watch.read();
    EXPECT_EQ(news.agentNotes, QStringList({cases[0].note, cases[1].note}));
    EXPECT_TRUE(watch.read().agentNotes.isEmpty()) << "each line is told once";
}

}  // namespace
