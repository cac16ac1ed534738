#pragma once

#include <QString>
#include <QStringList>

// What a parallel run's master tells of its agents: the hosts that connected, read from the
// master's run management record ("pest.rmr": "new connection from:<host>:<port>"). The master
// listens on every address and checks no agent, so a run whose agents are all on this machine is
// told here of a host that is not this machine; a run with agents elsewhere lists who connected.
class PestConnectionWatch
{
public:
    // The record PEST++ keeps beside the control file.
    static constexpr const char* kRunManagementRecord = "pest.rmr";

    // Watches the record in the model folder from its start (a record older than startedAfter,
    // in milliseconds since the epoch, is one of a run before and is read once it is rewritten).
    explicit PestConnectionWatch(const QString& modelFolder, qint64 startedAfter = 0);

    // What the record has told since the last look: the hosts of new connections (each once over
    // the run, in order) and, for the console, its lines of agents that joined or were lost.
    struct News {
        QStringList hosts;
        QStringList agentNotes;
    };
    News read();
    // The hosts of read().
    QStringList newHosts() { return read().hosts; }
    // Every host that connected so far, in order, each once.
    const QStringList& hosts() const { return m_hosts; }

    // The host of a record line "... new connection from:<host>:<port>"; empty for another line.
    static QString connectedHost(const QString& line);
    // Whether the host is this machine: "localhost", a loopback address, this machine's name or
    // one of its addresses.
    static bool isThisMachine(const QString& host);
    // Whether the host names this machine by its loopback ("localhost", 127.0.0.1, ::1): a
    // master's address of the preferences that no other machine reaches, so that every agent of
    // the run is one this machine starts.
    static bool isLoopbackHost(const QString& host);
    // The console's note of a record line of an agent that joined ("new agent ready:") or was
    // lost ("lost connection to agent:"); empty for another line.
    static QString agentNote(const QString& line);
    // Why a run whose agents are all on this machine is stopped: the host that connected.
    static QString foreignAgentReason(const QString& host);

private:
    QString m_path;
    qint64 m_startedAfter = 0;
    qint64 m_offset = 0;
    QByteArray m_partialLine;
    QStringList m_hosts;
};
