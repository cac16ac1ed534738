#pragma once

#include "core/runs/EngineProcess.h"
#include "core/runs/PestRunSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The steps of a PEST, BeoPEST or PESTCHEK run that need no window: the requests that start the
// programs on the model folder, the files a run must be able to replace, and the agent folders
// of a parallel BeoPEST run with the copies of the model's inputs they work on.
namespace PestRunSteps {

// The control file, the only argument of every PEST program.
inline constexpr const char* kControlFile = "pest.pst";
// PEST's stop file: left from a stopped run, it would stop the next one at once.
inline constexpr const char* kStopFile = "pest.stp";

// PEST in the model folder on the control file. Given the flow engine its model command runs, a
// release with a known fault on the model (MODFLOW-NWT 1.2.0 with UZF) has PEST started without
// address-space randomisation, which the engine's runs take from it, as a person's Run starts the
// engine (ModflowRunSteps::holdToReleaseFaults); the request's note says so.
EngineProcess::Request pestRequest(const QString& program, const QString& modelFolder, const QString& flowEngine = {});
// The BeoPEST master: the control file, "/L /H" (one argument), the port as ":<port>" and "/p1".
// PEST++ (a program named "pestpp...") takes exactly the control file, "/h" and ":<port>", and
// refuses more. The flow engine as for pestRequest: the master's request tells whether its local
// agents start without randomisation too (PestAgents::start).
EngineProcess::Request beopestMasterRequest(const QString& program, const QString& modelFolder, int port,
                                            const QString& flowEngine = {});
// Whether the program is one of PEST++ ("pestpp-glm", "pestpp-ies", ...), by its file name.
bool isPestpp(const QString& program);
EngineProcess::Request pestchekRequest(const QString& program, const QString& modelFolder);

// The head, drawdown and budget files in the folder (a trailing separator), in this order.
QStringList resultFiles(const QString& folder);
// "Could not write to one or more of the following result files:..." naming the three files.
QString unwritableResultsMessage(const QStringList& resultFiles);

// Removes the stop file from the folder; false when it stays.
bool removeStopFile(const QString& folder);

// The folder of a program named by path or, as a bare name, found on PATH; empty when unknown.
QString programFolder(const QString& program);
// A program of PEST's folder as the batch files call it: its path there, or its bare name
// (looked up on PATH) when PEST's folder is unknown.
QString pestFolderProgram(const QString& pestProgram, const QString& name);
// Why PEST's mod2obs, which the model command runs from PEST's folder for head and drawdown
// observations, cannot be run there; empty when it can.
QString mod2obsProblem(const QString& pestProgram);
// Why PESTCHEK (the program set in the preferences) cannot check the model's PEST files yet:
// "pest.pst" or "pestchek.bat" is missing from the model folder, or the program cannot be run;
// empty when it can.
QString pestchekProblem(const QString& modelFolder, const QString& pestchekProgram);
bool pestchekReady(const QString& modelFolder, const QString& pestchekProgram);
// The stop program that lies beside the BeoPEST program ("pstop", with or without ".exe"), unless
// configured: then the configured one when it names a program that can run (an absolute path or
// a bare name on PATH, as for the engines). Empty when there is none.
QString stopProgram(const QString& configured, const QString& beopestProgram);

// What the model command makes as its run starts: the observation tools refuse an engine output
// older than it ("--run-start").
inline constexpr const char* kRunStartFile = "modelrun.start";
// Where the model command keeps the flow engine's console, whose line of success it looks for.
inline constexpr const char* kEngineConsoleFile = "modelrun.log";
// The files a model run writes: the flow engine's outputs (its listing, result and gage files)
// and what mod2obs and the observation tools write for PEST to read. The model command removes
// them before each run, so that a step that writes nothing leaves nothing to be read as its
// output, and an agent folder holds none of them.
QStringList modelRunOutputs();

// What the person is told of a parallel run's port: the master listens on every address of the
// machine and checks no agent (PEST++ has no other form).
inline constexpr const char* kOpenPortNote =
    "While a BeoPEST run lasts, its port takes agents from any machine that can reach this one: the "
    "master listens on every address and checks no agent. A run whose agents are all on this machine "
    "is stopped when another machine connects as an agent.";

// How a person protects a run with agents on other machines, for the port (0: "<port>"): an SSH
// tunnel that keeps the master's address at the loopback, whose guard then holds, or a firewall;
// and what neither does.
QString protectPortNote(int port = 0);

// What the console says as a run starts whose master's address others reach (not the loopback):
// anything that reaches the port can answer runs and change the estimates, and how to protect it;
// checked: the estimates are checked by a run of the model here before they are offered.
QString exposedPortNote(const PestRunSettings& run, bool checked);

// The time a PEST++ agent waits between its looks for the master's word, in seconds, as the
// control file sets it ("++panther_poll_interval"): PEST++'s own 1 s is waited once or twice
// per model run, most of a short run's time; a tenth of a second keeps the wait small beside
// any model run while an agent's look costs next to nothing. A shorter one gains nothing: what
// is left of the wait is not the agents' interval (bench_pest measures it).
inline constexpr double kAgentPollSeconds = 0.1;
// The control file's line that sets it, for a parallel run of PEST++ (PEST and PESTCHEK pass
// over lines led by "++").
QString agentPollLine(const QString& beopestProgram, bool parallel);

// How often PEST++ tries a model run of a parallel run before it counts the run as failed (its
// ++max_run_fail, 3 unless set): once more on another agent where there may be one (more than one
// agent, or a master's address others reach), since a run that failed the same way on two agents
// fails on any; once only where the run's one agent, of this machine, would run it again the same
// way.
int modelRunTries(const PestRunSettings& run);
// The control file's line that sets it, for a parallel run of PEST++.
QString runTriesLine(const QString& beopestProgram, const PestRunSettings& run, bool parallel);
// What the console says of it as such a run starts; empty for another run.
QString runTriesNote(const QString& beopestProgram, const PestRunSettings& run);

// The agent folder of agent number (from 1): the model folder followed by "/PestAgent<number>".
QString agentFolder(const QString& modelFolder, int agent);
// The list the PEST build writes beside its files: the names of the files it wrote, one a line.
inline constexpr const char* kBuiltFilesList = "pest_build_files.txt";
// The model folder's files that an agent works on, each a plain file of the folder's own (no
// link) of the program's build: the name file "modflow.nam" and the files its entries name, and
// the files the PEST build lists (kBuiltFilesList), without the outputs PEST and the model runs
// write (modelRunOutputs) and without the start files (an agent's are written anew into its
// folder, the master's are none of an agent's). A file the folder holds besides (one a project
// from elsewhere brought) is none of them.
QStringList agentInputFiles(const QString& modelFolder);
// An agent folder as a run makes it.
struct AgentFolder {
    QString path;
    // What the console tells of the old folder: a link that stood at its name or among its files.
    QStringList notes;
    // Why the folder is not made anew with every copy in it, one line each; none when it is.
    QStringList problems;
    bool fresh() const { return problems.isEmpty(); }
};
// Writes the files that start an agent and its model runs (the agent's shell and batch files,
// "modelrun.bat", "startit", "settings.fig") into the agent folder it is given (with a trailing
// "/"); why one could not be written, one line each.
using StartFilesWriter = std::function<QStringList(const QString& agentFolder)>;
// Makes the agent folder anew for a run: whatever stands at its name goes whole (a link as a
// link, nothing followed out of it), then a folder of its own receives the start files, written
// there by the program itself (never copies of the model folder's, whose names a project's data
// might have taken), and copies of every input, plain files of the model folder only. An agent
// runs the shell file it finds there, so one whose folder is not fresh must not be started.
AgentFolder makeAgentFolder(const QString& modelFolder, int agent, const StartFilesWriter& writeStartFiles);
// The folder of the check of a run's estimates (PestEstimateCheck), made anew as an agent folder
// is, with the start files and the inputs.
AgentFolder makeCheckFolder(const QString& modelFolder, const StartFilesWriter& writeStartFiles);
// The text beside an exported agent folder that says what to install on its machine.
inline constexpr const char* kAgentInstallFile = "agent_install.txt";
// An agent folder for another machine: the start files (written there by the program itself) and
// copies of the inputs, as a run's own agent folder gets them, and the install text, written into
// target, which must be a folder of its own that is empty or not there yet (nothing of the
// person's is replaced). The files are first held to the run check PEST > Run makes
// (EngineProcess::refusedFiles on PEST's request in the model folder, which must lie inside
// insideFolder when one is given): a name that leads out of the folder, a link among them or a
// file of the program's own that the engine would write refuses the export before anything is
// written. The digest of the copied inputs goes beside them and into the model folder
// (PestExportRecord). Why it could not be made, one line each; none when it was.
QStringList exportAgentFolder(const QString& modelFolder, const QString& target, const StartFilesWriter& writeStartFiles,
                              const QString& installText, const QString& insideFolder = {});
// The person's message when an agent folder is not fresh: the run is not started.
QString agentFoldersRefusal(const QStringList& problems);
// The file Linux runs for an agent, beside the batch file kept for Windows; it replaces the shell
// by the agent program, so the process started is the agent itself.
inline constexpr const char* kAgentShellFile = "beopest_agent.sh";
// The agents are started and ended by PestAgents.
// What PEST's stop program does: a stop file asking PEST to stop ("1"); false when it could not
// be written.
bool writeStopFile(const QString& folder);

}  // namespace PestRunSteps
