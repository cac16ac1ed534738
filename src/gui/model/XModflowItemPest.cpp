// The model item's PEST runs: PEST or a BeoPEST master with its agents on the model's control
// file, PESTCHEK on it, and PEST's stop program when such a run is terminated.
#include "gui/model/XModflowItem.h"
#include "gui/widgets/PeriodicEvents.h"

#include "core/interaction/UserInteraction.h"
#include "gui/canvas/MapView.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/pest/PestData.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestParameterData.h"
#include "gui/model/ModelItemOpeners.h"
#include "gui/runs/ModflowOutputDialog.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/PestConnectionWatch.h"
#include "core/runs/PestEstimateCheck.h"
#include "core/runs/PestExportRecord.h"
#include "core/runs/PestRunRecord.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestRunSteps.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

// The console's engine kinds of the PEST programs.
constexpr int kPestEngineKind = 3;
// A run of this kind gets no closing note, no offer of estimates and no call of the stop program:
// those steps test for kPestEngineKind.
constexpr int kPestchekEngineKind = 4;
// The console's kind of the check of a parallel run's estimates, in the run's console.
constexpr int kEstimateCheckEngineKind = 6;
// Agents told by their master that the run is over end within this time.
constexpr int kAgentGraceMs = 15000;
// How often the master's record and the port's connections are looked at for new agents: a
// foreign one is stopped before it answers many runs, and a look costs next to nothing.
constexpr int kAgentConnectionPollMs = 250;

// Every agent's folder made anew for the run, what the console tells of the old ones in notes;
// the problems that keep an agent folder from being fresh.
QStringList makeAgentFolders(ZModflowData& model, const EnginePaths& engines, const PestRunSettings& run, QStringList& notes)
{
    QStringList problems;
    // The references it captures are good only during this call; makeAgentFolder uses it to put
    // the start files into the folder it makes.
    const auto startFiles = [&](const QString& folder) {
        return model.GetPestData()->WriteAgentStartFiles(folder, engines, run);
    };
    // Agents are numbered from 1, and startBeopest must count the same way to find these folders.
    // The loop goes on after a problem, so that one message can name the problems of all the
    // folders.
    for (int agent = 1; agent <= run.agents; ++agent) {
        const PestRunSteps::AgentFolder made = PestRunSteps::makeAgentFolder(model.GetModelFolder(true), agent, startFiles);
        notes += made.notes;
        problems += made.problems;
    }
    return problems;
}

// What the console says of an agent folder exported for other machines (PestExportRecord) as a
// parallel run starts; a stale one where agents elsewhere are sure to take part (the master's
// address is not the loopback) is asked about first: false when the run is not to start.
bool exportedFolderAgrees(const QString& modelFolder, const PestRunSettings& run, QStringList& notes)
{
    // An empty note means there is nothing to tell, and the run may start. Otherwise the note goes
    // to the console, and only differences together with a master address other than the loopback
    // lead to the question.
    const PestExportRecord exported = PestExportRecord::read(modelFolder);
    const QStringList inputs = PestRunSteps::agentInputFiles(modelFolder);
    const QString note = exported.runNote(modelFolder, inputs);
    if (note.isEmpty())
        return true;
    notes << note;
    if (exported.differences(modelFolder, inputs).isEmpty() || PestConnectionWatch::isLoopbackHost(run.masterHost))
        return true;
    // The question repeats the note because a refusal ends RunPest before the console is prepared:
    // the person would not see it there.
    return UserInteraction::current().question(note + QStringLiteral("\n\nStart the run anyway?"),
                                               UserInteraction::Yes | UserInteraction::No, UserInteraction::No)
           == UserInteraction::Yes;
}

const QString kTakeEstimatesQuestion = QStringLiteral(
    "PEST wrote the estimated parameter values to \"pest.par\".\n"
    "Take them into the model? The parameters' values (PARVAL1) and the model's own values where the parameters "
    "apply (every cell, boundary, reach and lake that carries an estimated parameter's number) become the "
    "estimates, and the next MODFLOW run uses them.\n"
    "The project is marked changed; nothing is saved until you save it.");

// What the model took, for the console: the parameters whose PARVAL1 changed and, per
// package, the parameters and how many of its values took them.
QString takenEstimatesText(const PestData::TakenEstimates& taken)
{
    // Builds one entry per package and joins them with semicolons. A package whose uses are p1
    // with 40 and p2 with 2 gives "name: p1 (40), p2 (2)".
    QStringList uses;
    int values = 0;
    for (const PestData::TakenEstimates::Package& package : taken.packages) {
        QStringList parameters;
        for (auto it = package.taken.uses.cbegin(); it != package.taken.uses.cend(); ++it)
            parameters << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
        uses << QStringLiteral("%1: %2").arg(package.package->m_qsDisplayName, parameters.join(QStringLiteral(", ")));
        values += package.taken.valueCount();
    }
    // Only exactly 1 takes the singular; 0 reads "0 parameters' PARVAL1".
    const QString parval1 = taken.parval1 == 1 ? QStringLiteral("1 parameter's PARVAL1")
                                               : QStringLiteral("%1 parameters' PARVAL1").arg(taken.parval1);
    if (uses.isEmpty())
        return QStringLiteral("The model took the estimates from \"pest.par\" into %1; no value of the model carries "
                              "an estimated parameter.")
            .arg(parval1);
    // The package names go in last, so a percent sign in one of them cannot be taken for a place
    // marker of a later arg().
    return QStringLiteral("The model took the estimates from \"pest.par\" into %1 and into %2 of its values, which the "
                          "next MODFLOW run uses: %3.")
        .arg(parval1)
        .arg(values)
        .arg(uses.join(QStringLiteral("; ")));
}

}  // namespace

// Runs PEST or BeoPEST in a fixed order: checks that need no build, the dialog that builds the
// files, the programs, the agent folders, the console and then the engine. Each refusal returns
// before the console is cleared, so the text of the run before stays readable. What follows the
// end of the run is done by runFinished.
void XModflowItem::RunPest()
{
    if (!m_model || IsRunning())
        return;
    // These three belong to the run before. Only watchAgentConnections and agentConnectionsNote
    // fill them, and a plain PEST run has no connection watch: a leftover m_foreignAgent would
    // make its closing note say that it did not end normally, and a leftover m_checkEstimates
    // would send its estimates through the check.
    m_foreignAgent.clear();
    m_checkEstimates = false;
    m_answeredRuns.clear();
    // Taken once: the build in the dialog and the run use the same programs.
    const EnginePaths engines = enginePaths();
    const PestRunSettings run = PestRunSettings::of(preferences());
    const bool beopest = pestRunIsBeopest(run);
    const QString program = pestRunProgram(engines, beopest);
    const QString folder = m_model->GetModelFolderPath(true);
    // Asked before the dialog, so that no files are built for a run that could not write its
    // results.
    if (!beopest) {
        const QStringList results = PestRunSteps::resultFiles(folder);
        if (!ModflowRunSteps::unwritableFiles(results).isEmpty()) {
            UserInteraction::warning(PestRunSteps::unwritableResultsMessage(results));
            return;
        }
    }
    // The dialog builds the PEST files; that needs none of the programs a run needs.
    const auto& pestRun = ModelItemOpeners::installed().pestRun;
    // The order of the tests matters: the preferences are dereferenced in the last one, and the
    // opener is called only if one is installed. A dialog that returns false ends the run here.
    if (!preferencesToChange() || !pestRun
        || !pestRun(dialogWindow(), settingsFilePath(), m_model, *preferencesToChange(), engines, run))
        return;
    const QStringList problems = pestRunProblems(engines, beopest);
    if (!problems.isEmpty()) {
        UserInteraction::warning(problems.join(QStringLiteral("\n\n")));
        return;
    }
    // An agent runs the shell file of its folder: none starts unless every folder is fresh.
    QStringList agentNotes;
    // Only a parallel run has agent folders. They are made after the dialog has built the PEST
    // files and before the console is touched, with their notes collected for later.
    if (beopest) {
        const QStringList notFresh = makeAgentFolders(*m_model, engines, run, agentNotes);
        if (!notFresh.isEmpty()) {
            UserInteraction::warning(PestRunSteps::agentFoldersRefusal(notFresh));
            return;
        }
        if (!exportedFolderAgrees(m_model->GetModelFolder(true), run, agentNotes))
            return;
    }
    prepareConsole(QStringLiteral("PEST Output"), kPestEngineKind, QString());
    // The notes had to wait, because prepareConsole clears the text box. It also lets events run,
    // and the console pointer becomes null when the dialog is destroyed, so it is tested again.
    if (m_console)
        for (const QString& note : qAsConst(agentNotes))
            m_console->appendLine(QStringLiteral(" ") + note);
    m_model->InvalidateObservationValues();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Connected before the engine starts, or its started signal could be missed.
    // connectStartHandler first drops the handler of an earlier run that never started.
    connectStartHandler(&XModflowItem::runPestStarted);
    const QString modelFolder = m_model->GetModelFolder(true);
    // A stop file left by a terminated run would end this one as well. Failing to remove it is
    // only told in the console; the run still starts.
    if (!PestRunSteps::removeStopFile(modelFolder) && m_console)
        m_console->appendLine(QStringLiteral(" Could not remove pest.stp; PEST may stop at once."));
    const QString flowEngine = engines.flowEngine(m_model->runSettings());
    // startBeopest starts the engine itself, so the request below is only for plain PEST.
    if (beopest) {
        startBeopest(program, run, flowEngine);
        return;
    }
    EngineProcess::Request request = PestRunSteps::pestRequest(program, modelFolder, flowEngine);
    request.insideFolder = m_model->projectFolderPath();
    m_engine.start(request);
}

// The operation mode goes before the preferences: with mode 2 the run is never parallel, even when
// BeoPEST is chosen.
bool XModflowItem::pestRunIsBeopest(const PestRunSettings& run) const
{
    return m_model->GetPestData()->OperationMode != 2 && run.beopest();
}

QString XModflowItem::pestRunProgram(const EnginePaths& engines, bool beopest)
{
    return beopest ? engines.beopest : engines.pest;
}

// PEST (or BeoPEST), the flow engine and the programs the model command "modelrun.bat" calls
// after it: the message of each that cannot be found.
QStringList XModflowItem::pestRunProblems(const EnginePaths& engines, bool beopest) const
{
    // Each check gives an empty text when it finds nothing wrong. All three are made before any is
    // reported, so the person sees every missing program at once instead of one per attempt.
    const QStringList problems = {
        ModflowRunSteps::executableProblem(beopest ? QStringLiteral("BeoPEST") : QStringLiteral("PEST"),
                                           pestRunProgram(engines, beopest)),
        ModflowRunSteps::executableProblem(EnginePaths::flowEngineName(m_model->runSettings()),
                                           engines.flowEngine(m_model->runSettings())),
        m_model->GetPestData()->modelCommandProblem(engines),
    };
    QStringList found;
    for (const QString& problem : problems)
        if (!problem.isEmpty())
            found << problem;
    return found;
}

// Builds the files without starting a run. It uses the same program checks as RunPest, but their
// problems only turn the closing message into a warning: the files are built and stay.
void XModflowItem::BuildPestFiles()
{
    if (!m_model || IsRunning())
        return;
    // File names are appended to this path directly, so it has to end with a separator.
    const QString folder = m_model->GetModelFolderPath(true);
    const EnginePaths& engines = enginePaths();
    const PestRunSettings run = PestRunSettings::of(preferences());
    PeriodicEvents events;
    if (!m_model->GetPestData()->BuildInputFiles(engines, run, &events)) {
        const QString cause = m_model->GetPestData()->estimationProblem();
        // Both texts go into one arg() call, which fills the markers in a single pass: a percent
        // sign in the cause or the path is left alone. An empty cause takes its line break with
        // it.
        UserInteraction::warning(QStringLiteral("Not every PEST file could be built.\n%1Details are stored in the following log file\n%2")
                                     .arg(cause.isEmpty() ? QString() : cause + QLatin1Char('\n'),
                                          folder + QStringLiteral("pest_build_log.txt")));
        return;
    }
    const QString built = QStringLiteral("The PEST files are built in the model folder:\n%1").arg(folder);
    const QStringList problems = pestRunProblems(engines, pestRunIsBeopest(run));
    if (problems.isEmpty())
        UserInteraction::information(built);
    else
        UserInteraction::warning(built + QStringLiteral("\n\nA PEST run would be refused:\n") + problems.join(QStringLiteral("\n\n")));
}

// Writes an agent folder for another machine into target. ExportAgentFolder reports the stage it
// reached, and each stage short of Exported has its own message and returns, so the closing
// information is shown only after a whole export.
void XModflowItem::ExportPestAgentFolder(const QString& target)
{
    if (!m_model || IsRunning() || target.isEmpty())
        return;
    const QString folder = m_model->GetModelFolderPath(true);
    PeriodicEvents events;
    PestData* pest = m_model->GetPestData();
    const PestData::AgentExport exported = pest->ExportAgentFolder(target, enginePaths(), PestRunSettings::of(preferences()), &events);
    switch (exported.stage) {
    case PestData::AgentExport::FlowNotBuilt:
        UserInteraction::warning(QStringLiteral("Not every model file could be built, so no agent folder was exported.\n"
                                                "Details are stored in the following log file\n%1")
                                     .arg(folder + QStringLiteral("modflow_build_log.txt")));
        return;
    // The cause is asked for only at this stage; the failed flow build above names its own log
    // file.
    case PestData::AgentExport::PestNotBuilt: {
        const QString cause = pest->estimationProblem();
        UserInteraction::warning(QStringLiteral("Not every PEST file could be built, so no agent folder was exported.\n%1"
                                                "Details are stored in the following log file\n%2")
                                     .arg(cause.isEmpty() ? QString() : cause + QLatin1Char('\n'),
                                          folder + QStringLiteral("pest_build_log.txt")));
        return;
    }
    case PestData::AgentExport::NotExported:
        UserInteraction::warning(
            QStringLiteral("The agent folder was not exported whole:\n%1").arg(exported.problems.join(QLatin1Char('\n'))));
        return;
    case PestData::AgentExport::Exported:
        break;
    }
    UserInteraction::information(QStringLiteral("The agent folder is exported to\n%1\n\"%2\" there says what to install on "
                                                "the agent's machine and how to start the agent.")
                                     .arg(target, QLatin1String(PestRunSteps::kAgentInstallFile)));
}

// Starts the master first, then the agents, then the watch on their connections. Records count as
// this run's from two seconds before now: with a start at 10:00:05.7, one stamped 10:00:05 still
// counts, as the limit is 10:00:03.7.
void XModflowItem::startBeopest(const QString& program, const PestRunSettings& run, const QString& flowEngine)
{
    const QString modelFolder = m_model->GetModelFolder(true);
    // A record of a run before is not this run's (the time of change is taken in whole seconds
    // on some file systems).
    const qint64 recordsAfter = QDateTime::currentMSecsSinceEpoch() - 2000;
    const EngineProcess::Request master = PestRunSteps::beopestMasterRequest(program, modelFolder, run.port, flowEngine);
    if (!m_engine.start(master))
        return;
    // Without a running master the agents would have nothing to connect to, so none is started.
    if (!m_engine.waitForStarted())
        return;
    QStringList folders;
    for (int agent = 1; agent <= run.agents; ++agent)
        folders << PestRunSteps::agentFolder(modelFolder, agent);
    // m_agents outlives a run and this line is reached in each parallel run: without the unique
    // connection, one agent's end would be reported several times after a few runs.
    connect(&m_agents, &PestAgents::agentEnded, this, &XModflowItem::agentEndedWhileMasterRuns, Qt::UniqueConnection);
    // The loop goes over the folders whose agent did not start. One that fails is only reported;
    // the master and the other agents go on.
    for (const QString& folder : m_agents.start(folders, master.fixedAddressSpace))
        if (m_console)
            m_console->appendLine(QStringLiteral(" Could not start the agent in %1").arg(folder));
    watchAgentConnections(run, recordsAfter);
}

// Agents are expected to end once their master has ended, so only an end during the run is worth a
// line.
void XModflowItem::agentEndedWhileMasterRuns(const QString& folder, const QString& outcome)
{
    if (IsRunning())
        appendConsoleLine(QStringLiteral("The agent in %1 ended while its master runs: %2").arg(folder, outcome));
}

// Sets up what the checks during and after a parallel run rely on: whether all agents are local, a
// new watch on the port and the record, and whether the estimates must be checked. startBeopest
// calls it once the agents have been started.
void XModflowItem::watchAgentConnections(const PestRunSettings& run, qint64 recordsAfter)
{
    m_agentsAllLocal = PestConnectionWatch::isLoopbackHost(run.masterHost);
    m_foreignAgent.clear();
    PestConnectionWatch::Watched watched;
    watched.modelFolder = m_model->GetModelFolder(true);
    watched.startedAfter = recordsAfter;
    watched.port = run.port;
    watched.agentsAllLocal = m_agentsAllLocal;
    m_agentConnections = std::make_unique<PestConnectionWatch>(watched);
    // The check is made only when agents may come from other machines and the program is a PEST++
    // one. For other runs the estimates are offered without it.
    m_checkEstimates = !m_agentsAllLocal && PestRunSteps::isPestpp(enginePaths().beopest);
    appendConsoleLine(QString::fromLatin1(PestRunSteps::kOpenPortNote));
    if (!m_agentsAllLocal)
        appendConsoleLine(PestRunSteps::exposedPortNote(run, m_checkEstimates));
    const QString tries = PestRunSteps::runTriesNote(enginePaths().beopest, run);
    if (!tries.isEmpty())
        appendConsoleLine(tries);
    connect(&m_agentConnectionPoll, &QTimer::timeout, this, &XModflowItem::checkAgentConnections, Qt::UniqueConnection);
    m_agentConnectionPoll.start(kAgentConnectionPollMs);
    // The first look is taken now instead of after the first interval of the timer.
    checkAgentConnections();
}

// One look at the connections, taken by the timer and once more by agentConnectionsNote. After the
// run the watch is gone and a late timer call returns at once.
void XModflowItem::checkAgentConnections()
{
    if (!m_agentConnections)
        return;
    const PestConnectionWatch::News news = m_agentConnections->read();
    for (const QString& note : news.agentNotes)
        appendConsoleLine(note);
    // With local agents only, a line for each peer would tell nothing new.
    if (!m_agentsAllLocal)
        for (const QString& peer : news.peers)
            appendConsoleLine(QStringLiteral("An agent connected to the master from %1.").arg(peer));
    // Only the first foreign agent is acted on; once its name is kept, the run is already being
    // stopped.
    if (news.foreign.isEmpty() || !m_foreignAgent.isEmpty())
        return;
    // Kept before the engine is terminated, because the steps after the run read it to give the
    // reason and to withhold the usual closing note.
    m_foreignAgent = news.foreign;
    appendConsoleLine(PestConnectionWatch::foreignAgentReason(news.foreign));
    m_agentConnectionPoll.stop();
    m_engine.terminate();
    // The agents are stopped at once, without the time they get after an ordinary end.
    stopAgents();
}

// Closes the watch at the end of a run and gives the line for the console. It is empty for a run
// without a watch and for one whose agents were all local, unless a foreign agent was found.
QString XModflowItem::agentConnectionsNote()
{
    if (!m_agentConnections)
        return QString();
    // A last look catches an agent that connected after the timer's latest one, up to 250 ms ago.
    if (m_foreignAgent.isEmpty())
        checkAgentConnections();
    m_agentConnectionPoll.stop();
    // Copied out because the watch is dropped below, while a refusal by the estimate check needs
    // the text later. The end of the check's own run finds no watch and so leaves this text alone.
    m_answeredRuns = m_agentConnections->runRecord().answeredRunsText();
    QString note;
    if (!m_foreignAgent.isEmpty())
        note = PestConnectionWatch::foreignAgentReason(m_foreignAgent);
    else if (!m_agentsAllLocal)
        note = m_agentConnections->peers().isEmpty()
                   ? QStringLiteral("No agent connected to the master.")
                   : QStringLiteral("Agents connected to the master from: %1.").arg(m_agentConnections->peers().join(QStringLiteral(", ")));
    m_agentConnections.reset();
    return note;
}

void XModflowItem::stopAgents()
{
    m_agents.stop();
}

// For the ordinary end of a run: agents that end by themselves get 15 seconds, and those still
// running then are stopped. stopAgents is for a run that is broken off.
void XModflowItem::stopAgentsLater()
{
    m_agents.stopAfter(kAgentGraceMs);
}

// Runs PESTCHEK on the files as they are in the model folder; nothing is built first. Its one
// program is checked before the console is cleared.
void XModflowItem::RunPestchek()
{
    if (!m_model || IsRunning())
        return;
    const QString program = enginePaths().pestchek;
    const QString problem = ModflowRunSteps::executableProblem(QStringLiteral("Pestchek"), program);
    if (!problem.isEmpty()) {
        UserInteraction::warning(problem);
        return;
    }
    prepareConsole(QStringLiteral("Pestchek Output"), kPestchekEngineKind, QString());
    // prepareConsole shows the console only when it creates it, so one that was hidden before is
    // shown here.
    if (m_console)
        m_console->show();
    connectStartHandler(&XModflowItem::runPestchekStarted);
    m_engine.start(PestRunSteps::pestchekRequest(program, m_model->GetModelFolder(true)));
}

void XModflowItem::runPestStarted()
{
    // The start time tells a "pest.par" of this run from an older one in pestEstimatesWritten. It
    // is taken when the process has started, not when the run was asked for.
    m_pestRunStart = QDateTime::currentDateTime();
    m_beopestRun = PestRunSettings::of(preferences()).beopest();
    engineStarted();
}

void XModflowItem::runPestchekStarted()
{
    engineStarted();
}

// Tells whether the latest PEST run left estimates: the mode must be one that estimates, and
// "pest.par" must be no older than the run. Before the first run the start time is invalid and the
// answer is false.
bool XModflowItem::pestEstimatesWritten() const
{
    if (!m_model || !m_pestRunStart.isValid())
        return false;
    // A sensitivity analysis or a single model run estimates nothing.
    const int mode = m_model->GetPestData()->OperationMode;
    if (mode != 0 && mode != 3)
        return false;
    const QFileInfo estimates(m_model->GetModelFolderPath(false) + QStringLiteral("pest.par"));
    // One second is allowed for file systems that keep whole seconds: a run started at 12:00:00.8
    // may leave a file stamped 12:00:00, which is still later than the limit of 11:59:59.8.
    return estimates.exists() && estimates.lastModified() >= m_pestRunStart.addSecs(-1);
}

QString XModflowItem::runClosingNote(int engineKind) const
{
    // The kind is passed in because runFinished reads it once and sets the console's own to -1
    // before the run's last steps.
    if (engineKind != kPestEngineKind || !pestEstimatesWritten())
        return QString();
    // PEST writes "pest.par" at every iteration: after a run that did not end normally it holds
    // the values of the last one, no estimates of an ended calibration.
    if (m_engine.outcome() != EngineProcess::Outcome::Normal || !m_foreignAgent.isEmpty())
        return QStringLiteral("PEST did not end normally: \"pest.par\" holds the parameter values of its last iteration, not "
                              "the estimates of a calibration that ended. The model keeps its values.");
    return QStringLiteral("PEST wrote the estimated parameter values to \"pest.par\". The model keeps its values until it "
                          "takes them; PEST > Settings... > More Actions > Update takes them only as the parameters' "
                          "PARVAL1, the starting values of the next PEST run.");
}

// The last step of runFinished, reached after every run. The end of a check goes to
// finishEstimateCheck; a PEST run must have ended normally and left estimates, and other kinds do
// nothing.
void XModflowItem::offerPestEstimates(int engineKind, EngineProcess::Outcome outcome)
{
    if (engineKind == kEstimateCheckEngineKind) {
        finishEstimateCheck(outcome);
        return;
    }
    if (engineKind != kPestEngineKind || outcome != EngineProcess::Outcome::Normal || !pestEstimatesWritten())
        return;
    const QString path = m_model->GetModelFolderPath(false) + QStringLiteral("pest.par");
    // A file without readable estimates ends the matter without a message.
    if (PestParameterData::readEstimates(path).isEmpty())
        return;
    if (m_checkEstimates && m_foreignAgent.isEmpty()) {
        // The question waits for the check's run, whose end comes back to this method with the
        // other engine kind.
        startEstimateCheck();
        return;
    }
    askToTakeEstimates();
}

// Runs the model once on this machine at the estimates, in a folder of its own, to compare with
// what the master took. If its files cannot be built, the reason goes to the console and no
// estimates are offered.
bool XModflowItem::startEstimateCheck()
{
    const EnginePaths engines = enginePaths();
    const PestRunSettings run = PestRunSettings::of(preferences());
    const QString folder = m_model->GetModelFolderPath(false);
    const QStringList problems = m_model->GetPestData()->BuildEstimateCheck(folder + QStringLiteral("pest.par"), engines, run);
    if (!problems.isEmpty()) {
        appendConsoleLine(QStringLiteral("The estimates could not be checked, so they are not offered: %1").arg(problems.join(QStringLiteral("; "))));
        return false;
    }
    appendConsoleLine(QStringLiteral("Checking the estimates: agents from other machines may have answered the runs, so the model "
                                     "runs once here at the estimates and must give the values the master took for them."));
    // prepareConsole is not used, as it would clear the output of the run just ended. The kind has
    // to be set again because runFinished set it to -1; without it the check's end would not reach
    // finishEstimateCheck.
    if (m_console) {
        m_console->engineKind = kEstimateCheckEngineKind;
        m_console->setRunning(true);
    }
    connectStartHandler(&XModflowItem::runEstimateCheckStarted);
    // The BeoPEST program is started with a plain PEST request here: no master, no agents, so the
    // answer comes from this machine.
    EngineProcess::Request request =
        PestRunSteps::pestRequest(engines.beopest, folder + QLatin1String(PestEstimateCheck::kFolder), engines.flowEngine(m_model->runSettings()));
    request.insideFolder = m_model->projectFolderPath();
    m_engine.start(request);
    return true;
}

// Unlike runPestStarted it leaves m_pestRunStart alone, which must stay the start of the run that
// wrote the estimates.
void XModflowItem::runEstimateCheckStarted()
{
    engineStarted();
}

// Decides on the estimates after the check's run. Only a normal end without differences leads to
// the question; in the other cases the model keeps its values.
void XModflowItem::finishEstimateCheck(EngineProcess::Outcome outcome)
{
    if (!m_model)
        return;
    if (outcome != EngineProcess::Outcome::Normal) {
        appendConsoleLine(QStringLiteral("The check of the estimates did not end normally, so they are not offered. PEST > Settings... > "
                                         "More Actions > Update still takes them from \"pest.par\" as PARVAL1."));
        return;
    }
    const QString folder = m_model->GetModelFolderPath(false);
    // Compares the residuals file of the run with the file of the same name in the check's folder,
    // for the number of observations in the control data.
    const QStringList differences = PestEstimateCheck::differences(
        folder + QLatin1String(PestEstimateCheck::kResidualsFile),
        folder + QLatin1String(PestEstimateCheck::kFolder) + QLatin1Char('/') + QLatin1String(PestEstimateCheck::kResidualsFile),
        m_model->GetPestData()->controlData->ObservationCount());
    // The refusal goes to the console as well as into a message, with the answered runs kept by
    // agentConnectionsNote.
    if (!differences.isEmpty()) {
        const QString refusal = PestEstimateCheck::refusalText(differences, m_answeredRuns);
        appendConsoleLine(refusal);
        UserInteraction::warning(refusal);
        return;
    }
    appendConsoleLine(QStringLiteral("The check confirms the estimates: one run of the model here at them gives the values the master took."));
    askToTakeEstimates();
}

// Asks, ends an edit in progress, stores the estimates and redraws, in that order. Each refusal or
// failure returns before the next step and says so.
void XModflowItem::askToTakeEstimates()
{
    const QString folder = m_model->GetModelFolderPath(false);
    const QString path = folder + QStringLiteral("pest.par");
    const QString lost = PestRunRecord::lostDerivativesText(PestRunRecord::lostDerivatives(folder + QStringLiteral("pest.rec")));
    QString question = kTakeEstimatesQuestion;
    // Lost derivatives do not forbid the estimates: the note is put before the question, and the
    // default answer changes from Yes to No, so that accepting them takes a deliberate choice.
    if (!lost.isEmpty()) {
        const QString note = QStringLiteral("PEST++ lost the derivatives of %1: their perturbation runs failed (the console names "
                                            "the runs and the agents), so in those iterations the data did not move those "
                                            "parameters, and the estimates may be far from a calibration.")
                                 .arg(lost);
        appendConsoleLine(note);
        question = note + QStringLiteral("\n\n") + question;
    }
    if (UserInteraction::current().question(question, UserInteraction::Yes | UserInteraction::No,
                                            lost.isEmpty() ? UserInteraction::Yes : UserInteraction::No)
        != UserInteraction::Yes) {
        appendConsoleLine(QStringLiteral("The estimates were not taken: the model keeps its values."));
        return;
    }
    // The estimates go into the stored values: an edit in progress ends first, its changes kept
    // or not as the person answers.
    if (m_model->packageSet().editingData && !EndPackageEditing(m_model->packageSet().editingData, true)) {
        appendConsoleLine(QStringLiteral("The estimates were not taken: the edit in progress goes on."));
        return;
    }
    const PestData::TakenEstimates taken = m_model->GetPestData()->takeEstimates(path);
    // A failed store returns before the console could say that the model took anything.
    if (!taken.stored) {
        UserInteraction::error(QStringLiteral("The estimated parameter values could not be stored in the project database."));
        return;
    }
    appendConsoleLine(takenEstimatesText(taken));
    // When only PARVAL1 changed, no value on the map did, and nothing is redrawn. RefreshGridView
    // renders the map only if there is a grid item, so it is rendered here too.
    if (!taken.packages.isEmpty()) {
        RefreshGridView();
        if (mapView())
            mapView()->render();
    }
}

// Adds the leading space the console's own lines have. Without a console the line is dropped, so
// callers need not test for one.
void XModflowItem::appendConsoleLine(const QString& line)
{
    if (m_console)
        m_console->appendLine(QStringLiteral(" ") + line);
}

// terminateRun calls this before it terminates the engine, so PEST is asked to stop first. Runs of
// other kinds, the estimate check among them, are left to the engine's own termination.
void XModflowItem::startPestStopProgram()
{
    if (!m_model || !m_beopestRun || !m_console || m_console->engineKind != kPestEngineKind)
        return;
    const EnginePaths& engines = enginePaths();
    const QString folder = m_model->GetModelFolder(true);
    // An empty result means there is no stop program for this PEST; the file written instead is
    // the one RunPest removes before its next start.
    const QString stop = PestRunSteps::stopProgram(engines.pestStop, engines.beopest);
    // Without a stop program (PEST++ has none) the stop file it would write does the same.
    const bool asked = stop.isEmpty() ? PestRunSteps::writeStopFile(folder) : QProcess::startDetached(stop, {}, folder);
    // Only reported: terminateRun goes on to terminate the engine and the agents either way.
    if (!asked)
        m_console->appendLine(QStringLiteral(" PEST's stop program could not be started."));
}
