/*
 * Follows who connects to a PEST master by putting two sources together: the run management
 * record, read piece by piece as it grows, and the system's socket table. Each read() takes the
 * new whole lines, draws peers and agent notes from them, then compares the peers with the
 * connections open at that moment. The object remembers its place in the record and the peers
 * already reported, so a News holds only what is new since the call before. One object therefore
 * serves one run.
 */
#include "core/runs/PestConnectionWatch.h"

#include "core/files/FileFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

namespace {

const QString kConnectionFrom = QStringLiteral("new connection from:");

// Serves as the key of a connection already seen. The port is part of it, so two agents on one
// machine are two connections.
QString endpoint(const QHostAddress& address, int port)
{
    return address.toString() + QLatin1Char(':') + QString::number(port);
}

// A record's host that the table did not show (the connection closed before it was looked at):
// a number is judged as one, a name only as the loopback's own.
bool recordedHostIsLoopback(const QString& host)
{
    const QHostAddress address(host);
    return address.isNull() ? host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 : address.isLoopback();
}

}  // namespace

PestConnectionWatch::PestConnectionWatch(const Watched& watched)
    : m_watched(watched), m_path(QDir(watched.modelFolder).filePath(QLatin1String(kRunManagementRecord)))
{
}

QStringList PestConnectionWatch::readRecordLines()
{
    const QFileInfo record(m_path);
    // A record last changed before the watched start belongs to an earlier run and is not read.
    if (!record.isFile() || record.lastModified().toMSecsSinceEpoch() < m_watched.startedAfter)
        return {};
    QFile file(m_path);
    if (!openRegularFile(file))
        return {};
    // A record written anew (a shorter one) is read from its start.
    if (file.size() < m_offset) {
        m_offset = 0;
        m_partialLine.clear();
    }
    if (!file.seek(m_offset))
        return {};
    // The master may be in the middle of a line, so the unfinished end is kept and put before the
    // next read. "abc\nde" yields the line "abc" and keeps "de"; text without a line end yields no
    // line and is kept whole.
    QByteArray text = m_partialLine + file.readAll();
    m_offset = file.pos();
    const int lastEnd = text.lastIndexOf('\n');
    m_partialLine = text.mid(lastEnd + 1);
    text.truncate(lastEnd + 1);
    QStringList lines;
    // Latin-1 maps every byte to a character, so no line is lost to a decoding error.
    for (const QByteArray& raw : text.split('\n'))
        if (!raw.isEmpty())
            lines << QString::fromLatin1(raw);
    return lines;
}

PestConnectionWatch::News PestConnectionWatch::read()
{
    News news;
    // The record first: a connection it names was taken by then, so the table shows it unless it
    // has closed since.
    QList<RecordedPeer> recorded;
    for (const QString& line : readRecordLines()) {
        const RecordedPeer peer = recordedPeer(line);
        if (!peer.host.isEmpty())
            recorded << peer;
        const QString note = agentNote(line);
        if (!note.isEmpty())
            news.agentNotes << note;
        // Each line goes to all three readers, since recordedPeer() and agentNote() only look for
        // their own phrases.
        news.agentNotes += m_runRecord.take(line);
    }
    takeConnections(recorded, news);
    return news;
}

void PestConnectionWatch::takeConnections(const QList<RecordedPeer>& recorded, News& news)
{
    // Without a port the table is not asked, and the peers are judged from the record alone.
    const QList<SocketTable::Connection> connections =
        m_watched.port > 0 ? SocketTable::peersOf(quint16(m_watched.port), m_watched.socketTables) : QList<SocketTable::Connection>();
    QHash<int, QString> namesByPort;
    // The port joins the two sources, because the record may give a host name where the table
    // gives a number.
    for (const RecordedPeer& peer : recorded)
        namesByPort.insert(peer.port, peer.host);
    QSet<int> shownPorts;
    for (const SocketTable::Connection& connection : connections) {
        // Noted before the check for known connections; otherwise the loop over the record below
        // would take a connection seen earlier for a closed one and report it again by its
        // recorded host.
        shownPorts << connection.peerPort;
        const QString key = endpoint(connection.peer, connection.peerPort);
        if (m_seenConnections.contains(key))
            continue;
        m_seenConnections << key;
        const QString address = connection.peer.toString();
        const QString name = namesByPort.value(connection.peerPort);
        // Whether a peer is foreign is judged from the table's address, not from the name in the
        // record, which serves only the description.
        notePeer(name.isEmpty() || name == address ? address : QStringLiteral("%1 (%2)").arg(name, address),
                 !connection.peer.isLoopback(), news);
    }
    // What remains are connections that closed before the table was read; the record is the only
    // trace of them.
    for (const RecordedPeer& peer : recorded)
        if (!shownPorts.contains(peer.port))
            notePeer(peer.host, !recordedHostIsLoopback(peer.host), news);
}

void PestConnectionWatch::notePeer(const QString& described, bool foreign, News& news)
{
    // Peers are told apart by description, without the port, so several agents on one host are
    // reported once.
    if (!m_peers.contains(described)) {
        m_peers << described;
        news.peers << described;
    }
    // A foreign peer matters only when all agents were started locally, and only the first is
    // handed on; later ones still appear among the peers.
    if (foreign && m_watched.agentsAllLocal && !m_foreignTold) {
        m_foreignTold = true;
        news.foreign = described;
    }
}

QString PestConnectionWatch::agentNote(const QString& line)
{
    static const QString kReady = QStringLiteral("new agent ready:");
    static const QString kLost = QStringLiteral("lost connection to agent:");
    static const QString kTransfer = QStringLiteral("file transfer request from agent:");
    int at = line.indexOf(kTransfer);
    if (at >= 0) {
        const QString rest = line.mid(at + kTransfer.size());
        // The file is what follows " to master_file:" up to the next space, the agent what stands
        // before " from agent_file:". "w1 from agent_file:a.txt to master_file:b.txt" gives "b.txt
        // (w1)".
        return QStringLiteral("An agent sent a file into the model folder: %1 (%2).")
            .arg(rest.section(QStringLiteral(" to master_file:"), 1).section(QLatin1Char(' '), 0, 0),
                 rest.section(QStringLiteral(" from agent_file:"), 0, 0).trimmed());
    }
    at = line.indexOf(kReady);
    if (at >= 0)
        return QStringLiteral("The master took an agent: %1.")
            .arg(line.mid(at + kReady.size()).section(QStringLiteral(" socket:"), 0, 0).trimmed());
    at = line.indexOf(kLost);
    if (at < 0)
        return QString();
    const QString rest = line.mid(at + kLost.size());
    const QString agent = rest.section(QStringLiteral(" error:"), 0, 0).trimmed();
    // Everything after the first " error:" is kept, even if the phrase comes again in the error
    // text.
    const QString error = rest.section(QStringLiteral(" error:"), 1).trimmed();
    return error.isEmpty() ? QStringLiteral("The master lost an agent: %1.").arg(agent)
                           : QStringLiteral("The master lost an agent: %1 (%2).").arg(agent, error);
}

PestConnectionWatch::RecordedPeer PestConnectionWatch::recordedPeer(const QString& line)
{
    const int at = line.indexOf(kConnectionFrom, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    RecordedPeer peer;
    QString address = line.mid(at + kConnectionFrom.size()).trimmed();
    address = address.section(QLatin1Char(' '), 0, 0);
    // The port after the last colon (an IPv6 address holds colons of its own).
    const int colon = address.lastIndexOf(QLatin1Char(':'));
    // The end is cut off only if it is a number; otherwise the whole text stays the host.
    // "[::1]:4004" gives port 4004 and "[::1]", which loses its brackets below so that
    // QHostAddress can read it.
    if (colon > 0) {
        bool number = false;
        const int port = address.mid(colon + 1).toInt(&number);
        if (number) {
            address.truncate(colon);
            peer.port = port;
        }
    }
    if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']')))
        address = address.mid(1, address.size() - 2);
    peer.host = address;
    return peer;
}

bool PestConnectionWatch::isLoopbackHost(const QString& host)
{
    // No name is looked up: apart from "localhost", a host name does not parse as an address and
    // so is not loopback.
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QString PestConnectionWatch::foreignAgentReason(const QString& peer)
{
    return QStringLiteral("The run was stopped: an agent connected to the master from %1, which is not this machine's "
                          "loopback, while every agent of the run was started here on it. The master's port takes agents "
                          "from any machine that reaches it and checks none, so that agent's answers could have taken part "
                          "in the estimates. For agents on other machines see File > Preferences: an SSH tunnel keeps the "
                          "master's address at 127.0.0.1.")
        .arg(peer);
}
