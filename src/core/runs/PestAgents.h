#pragma once

#include "core/runs/EngineProcess.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

// The agents of one parallel (BeoPEST) run: the shell file "beopest_agent.sh" of each agent
// folder, run by /bin/sh, which replaces itself by the agent program. Each is a child process of
// the program among its engine processes (EngineProcess), so that the agents end with their
// master and with the program: the master's end stops those still running a grace later (an
// agent that never reached its master waits for it for ever), and the program's end
// (EngineProcess::terminateAll, as a signal's close asks) ends them with the master, the close
// waiting for their ends too. Dropped, it ends those still running.
class PestAgents : public QObject
{
    Q_OBJECT

public:
    explicit PestAgents(QObject* parent = nullptr);
    ~PestAgents() override;

    // Starts one agent in each folder (a trailing "/" or not); the folders in which none could
    // be started. Agents of an earlier start that still run are ended first. With
    // fixedAddressSpace they start without address-space randomisation, which the model runs
    // they start take from them (as their master's request asks: PestRunSteps).
    QStringList start(const QStringList& folders, bool fixedAddressSpace = false);
    // Ends every agent that runs, now.
    void stop();
    // The master ended: the agents still running after graceMs are ended then.
    void stopAfter(int graceMs);
    // How many of the agents run.
    int runningCount() const;

signals:
    // An agent ended by itself (not by stop() or the master's end): its folder and how it ended.
    void agentEnded(const QString& folder, const QString& outcome);

private:
    bool m_stopping = false;
    std::vector<std::unique_ptr<EngineProcess>> m_agents;
    QTimer m_grace;
};
