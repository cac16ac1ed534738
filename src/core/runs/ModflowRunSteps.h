#pragma once

#include "core/runs/EngineProcess.h"

#include <QString>
#include <QStringList>

class ModelGrid;
class ModelResultHooks;

// The steps of a MODFLOW run that need no window: which result files it replaces, whether they
// can be replaced, and the request that starts the engine on the model's folder.
namespace ModflowRunSteps {

// What the engine answers its prompt for the name file with.
inline constexpr const char* kNameFileAnswer = "modflow.nam\r\n";
// The engine's own line of success.
inline constexpr const char* kNormalTermination = "Normal termination of simulation";

// Head, drawdown, budget, interbed, zeta and stream listing files in the model folder (full
// paths, in this order, as the model's result hooks name them); the folder is not made. None when
// the model folder does not lie inside the project folder (links followed): they are not the
// model's to replace.
QStringList resultFiles(const ModelResultHooks& results, const QString& projectFolder);
// The outputs GSFLOW writes by the names of the model folder's control file ("gsflow.control":
// gsflow_output_file, model_output_file, csv_output_file, ...), full paths, the names that lead
// out of the folder left out; none without the file.
QStringList gsflowOutputFiles(const QString& modelFolder);
// The files of the list that exist and cannot be written or are marked read-only.
QStringList unwritableFiles(const QStringList& paths);
// The message that refuses a run over those files.
QString unwritableFilesMessage(const QStringList& paths);
// Removes those of the files that exist; false when one stays.
bool removeFiles(const QStringList& paths);

// Empty when program names a program that can run (a path, or a bare name found on PATH); else
// the message that refuses the run: "The executable file for <engine> does not exist...".
QString executableProblem(const QString& engineName, const QString& program);
// The program a path names: itself when it is an absolute path of an executable file, the match
// on PATH for a bare name; empty when there is none. Every engine and the preferences look their
// programs up through this one rule.
QString resolvedExecutable(const QString& program);

// Starts MODFLOW-2005 in the model folder (the caller makes it; it must really lie inside the
// project folder) with the name file as the answer on standard input; a run counts as normal only
// when the engine printed its line of success.
// The program of a model whose name file lists UZF is asked its release (EngineRelease): one
// that leaves the UZF flag unset (MODFLOW-NWT 1.2.0) starts without address-space
// randomisation, with the note that says so (holdToReleaseFaults).
EngineProcess::Request modflowRequest(const QString& modelFolder, const QString& projectFolder, const QString& program,
                                      int timeoutSeconds);
// The fixed address space and the note for a request whose program is a release with a known
// fault and whose name file (of the working folder) lists the package that meets it.
void holdToReleaseFaults(EngineProcess::Request& request, const QString& nameFile);
// The same for a request whose program starts the flow engine in the working folder (PEST, an
// agent, through the model command): the personality passes to the program's children, the
// engine among them. `started` names what the note says was started so ("PEST was").
void holdToReleaseFaults(EngineProcess::Request& request, const QString& nameFile, const QString& flowEngine,
                         const QString& started);

// The control file a GSFLOW run starts on, its only argument.
inline constexpr const char* kGsflowControlFile = "gsflow.control";
// Starts GSFLOW in the model folder (the caller makes it; it must really lie inside the project
// folder) on its control file; a coupled run counts as normal with MODFLOW's line of success,
// PRMS alone with GSFLOW's. Its files are the names the engine makes itself ("gsflow*"), every
// file the control file names (PrmsControlFile::fileNames: its outputs, nhruOutBaseFileName's
// among them, and inputs) and the MODFLOW name file it names with that file's entries: one that
// leads out of the model folder refuses the run, whoever wrote the control file.
EngineProcess::Request gsflowRequest(const QString& modelFolder, const QString& projectFolder, const QString& program,
                                     int timeoutSeconds);

// After a MODFLOW run that did not end normally: how far its heads (or drawdowns) go and, when
// result files were there before it (replacedResults), that they replaced those of the run
// before, for the person's message; empty when there is nothing to say. The model's readers
// index the files first; the periods are those of its grid.
QString unfinishedRunNote(ModelResultHooks& results, const ModelGrid& grid, bool replacedResults);

// The file of that name in the folder, its letters compared without regard to case (the
// transport engines write "MT3D001.UCN" where "MT3D001.ucn" is looked for); empty when none.
QString findResultFile(const QString& folder, const QString& fileName);

}  // namespace ModflowRunSteps
