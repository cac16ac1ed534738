/*
 * Runs one shell process per agent folder and ends them together. start() replaces any earlier
 * set, stopAfter() arms a single-shot timer that leads to stop(), and the destructor stops
 * whatever is left. The m_stopping flag separates ends that were asked for from those an agent
 * came to by itself; only the latter are signalled.
 */
#include "core/runs/PestAgents.h"

#include "core/runs/PestRunSteps.h"


#include <algorithm>

PestAgents::PestAgents(QObject* parent) : QObject(parent)
{
    m_grace.setSingleShot(true);
    connect(&m_grace, &QTimer::timeout, this, &PestAgents::stop);
}

PestAgents::~PestAgents()
{
    stop();
}

QStringList PestAgents::start(const QStringList& folders, bool fixedAddressSpace)
{
    // This also halts a pending grace timer, which would otherwise end the new agents. The flag is
    // lowered only after the old ones are dropped, so their ends are not signalled.
    stop();
    m_agents.clear();
    m_stopping = false;
    QStringList notStarted;
    for (const QString& folder : folders) {
        EngineProcess::Request request;
        request.program = QStringLiteral("/bin/sh");
        request.arguments = QStringList{QLatin1String(PestRunSteps::kAgentShellFile)};
        request.workingFolder = folder;
        request.fixedAddressSpace = fixedAddressSpace;
        auto agent = std::make_unique<EngineProcess>();
        EngineProcess* process = agent.get();
        connect(process, &EngineProcess::finished, this, [this, process, folder](EngineProcess::Outcome outcome) {
            // A failed start is left out here because start() already returns its folder.
            if (!m_stopping && outcome != EngineProcess::Outcome::Terminated && outcome != EngineProcess::Outcome::StartFailed)
                emit agentEnded(folder, process->outcomeText().section(QLatin1Char('\n'), 0, 0));
        });
        // The agent reads nothing of the program's: its standard input is closed at its start.
        if (!agent->start(request) || !agent->waitForStarted())
            notStarted << folder;
        // Ownership moves into the list, hence the raw pointer taken above for the handler.
        m_agents.push_back(std::move(agent));
    }
    return notStarted;
}

void PestAgents::stop()
{
    m_stopping = true;
    m_grace.stop();
    for (const std::unique_ptr<EngineProcess>& agent : m_agents)
        agent->terminate();
}

void PestAgents::stopAfter(int graceMs)
{
    // The master ended: agents ending now end with it.
    m_stopping = true;
    if (runningCount() > 0)
        m_grace.start(graceMs);
}

int PestAgents::runningCount() const
{
    return int(std::count_if(m_agents.cbegin(), m_agents.cend(),
                             [](const std::unique_ptr<EngineProcess>& agent) { return agent->isRunning(); }));
}
