#pragma once

#include "core/runs/PestRunRecord.h"
#include "core/runs/SocketTable.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What a parallel run's master tells of its agents and who connected to its port. The master
// listens on every address and checks no agent. Its run management record ("pest.rmr": "new
// connection from:<host>:<port>") names a peer by what a reverse lookup of its address gives,
// which the peer's own name server may make "localhost"; so peers are judged by the numeric
// addresses of the port's connections in the system's socket table (SocketTable), and the
// record's name is only said beside them. A run whose agents are all on this machine (its
// master's address the loopback) is told of the first connection that is not from the loopback.
class PestConnectionWatch
{
public:
    // The record PEST++ keeps beside the control file.
    static constexpr const char* kRunManagementRecord = "pest.rmr";

    struct Watched {
        QString modelFolder;
        // A record older than this (milliseconds since the epoch) is one of a run before, read
        // once it is rewritten.
        qint64 startedAfter = 0;
        // The master's port, whose connections are looked for in the tables; 0: none.
        int port = 0;
        // Every agent is one this machine starts on the loopback: any other peer is foreign.
        bool agentsAllLocal = false;
        QStringList socketTables = SocketTable::systemTables();
    };
    explicit PestConnectionWatch(const Watched& watched);

    // What was learnt since the last look: the peers that connected (each once over the run, in
    // order, as "name (address)" where both are known), the console's lines of agents that
    // joined, were lost or sent a file, and of runs that failed on an agent (PestRunRecord), and,
    // for a run of this machine's agents alone, the first foreign peer (once over the run).
    struct News {
        QStringList peers;
        QStringList agentNotes;
        QString foreign;
    };
    News read();
    // Every peer that connected so far, in order, each once, as News::peers says them.
    const QStringList& peers() const { return m_peers; }
    // The record's runs so far: those each agent answered.
    const PestRunRecord& runRecord() const { return m_runRecord; }

    // The host and port of a record line "... new connection from:<host>:<port>"; empty for
    // another line.
    struct RecordedPeer {
        QString host;
        int port = 0;
    };
    static RecordedPeer recordedPeer(const QString& line);
    static QString connectedHost(const QString& line) { return recordedPeer(line).host; }
    // Whether the host names this machine by its loopback ("localhost", 127.0.0.1, ::1): a
    // master's address of the preferences that no other machine reaches, so that every agent of
    // the run is one this machine starts.
    static bool isLoopbackHost(const QString& host);
    // The console's note of a record line of an agent that joined ("new agent ready:"), was lost
    // ("lost connection to agent:") or sent a file into the master's folder ("file transfer request
    // from agent:", PEST++'s transfer, which asks nothing of the master); empty for another line.
    static QString agentNote(const QString& line);
    // Why a run whose agents are all on this machine is stopped: the peer that connected.
    static QString foreignAgentReason(const QString& peer);

private:
    QStringList readRecordLines();
    void takeConnections(const QList<RecordedPeer>& recorded, News& news);
    void notePeer(const QString& described, bool foreign, News& news);

    Watched m_watched;
    QString m_path;
    qint64 m_offset = 0;
    QByteArray m_partialLine;
    QStringList m_peers;
    // The connections of the table already told, "address:port".
    QSet<QString> m_seenConnections;
    bool m_foreignTold = false;
    PestRunRecord m_runRecord;
};
