#pragma once

#include "runs/EngineProcess.h"

#include <QString>
#include <QStringList>

// The steps of a PEST, BeoPEST or PESTCHEK run that need no window: the requests that start the
// programs on the model folder, the files a run must be able to replace, and the agent folders
// of a parallel BeoPEST run with the copies of the model's inputs they work on.
namespace PestRunSteps {

// The control file, the only argument of every PEST program.
inline constexpr const char* kControlFile = "pest.pst";
// PEST's stop file: left from a stopped run, it would stop the next one at once.
inline constexpr const char* kStopFile = "pest.stp";

// PEST in the model folder on the control file.
EngineProcess::Request pestRequest(const QString& program, const QString& modelFolder);
// The BeoPEST master: the control file, "/L /H" (one argument), the port as ":<port>" and "/p1".
EngineProcess::Request beopestMasterRequest(const QString& program, const QString& modelFolder, int port);
EngineProcess::Request pestchekRequest(const QString& program, const QString& modelFolder);

// The head, drawdown and budget files in the folder (a trailing separator), in this order.
QStringList resultFiles(const QString& folder);
// "Could not write to one or more of the following result files:..." naming the three files.
QString unwritableResultsMessage(const QStringList& resultFiles);

// Removes the stop file from the folder; false when it stays.
bool removeStopFile(const QString& folder);

// The PESTCHEK that lies beside the PEST program (named with or without ".exe"); empty when none.
QString pestchekBesidePest(const QString& pestProgram);
// Whether PESTCHEK can check the model's PEST files: "pest.pst" and "pestchek.bat" lie in the
// model folder and PESTCHEK beside the PEST program.
bool pestchekReady(const QString& modelFolder, const QString& pestProgram);
// The stop program that lies beside the BeoPEST program ("pstop", with or without ".exe"), unless
// configured; empty when none.
QString stopProgram(const QString& configured, const QString& beopestProgram);

// The agent folder of agent number (from 1): the model folder followed by "/PestAgent<number>".
QString agentFolder(const QString& modelFolder, int agent);
// The model folder's plain files that an agent works on: "pest.*" and "modflow.*" without the
// outputs PEST and the flow engine write.
QStringList agentInputFiles(const QString& modelFolder);
// Makes the agent folder and brings its files up to date: the four start files are always copied
// anew; every other input is copied unless the agent holds a copy of the same size and time of
// last modification (a copy takes its original's time). The problems found, one line each.
QStringList refreshAgentFolder(const QString& modelFolder, int agent);
// Starts the agent's batch file with the shell, detached, in the agent folder; false when it
// could not be started.
bool startAgent(const QString& agentFolder);

}  // namespace PestRunSteps
