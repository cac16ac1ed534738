/*
 * Prepares what a PEST run needs around the engine itself: the process requests for PEST, the
 * parallel master and the checker, the option lines and notes for parallel runs, the stop file,
 * and the folders agents work in. The requests go through requestOn, which gathers the files a run
 * reads and writes. Agent folders, the estimate check's folder and the staging folder of an export
 * go through makeAgentFolderAt: the old folder is removed first, then start files are written and
 * the inputs chosen by agentInputFiles are copied. Problems are mostly returned as text, where
 * empty means success.
 */
#include "core/runs/PestRunSteps.h"

#include "core/files/FileFunctions.h"
#include "core/model/ModelResultFiles.h"
#include "core/model/ModelResultHooks.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/PestConnectionWatch.h"
#include "core/runs/PestEstimateCheck.h"
#include "core/runs/PestExportRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// What PEST writes itself: an agent needs none of it.
const QStringList kPestOutputs = {QStringLiteral("pest.jco"), QStringLiteral("pest.cnd"), QStringLiteral("pest.mtt"),
                                  QStringLiteral("pest.par"), QStringLiteral("pest.rec"), QStringLiteral("pest.rei"),
                                  QStringLiteral("pest.res"), QStringLiteral("pest.sen"), QStringLiteral("pest.seo")};

// What the flow engine writes: each agent's runs write their own.
const QStringList kModflowOutputs = {
    QStringLiteral("modflow.list"),       QStringLiteral("modflow.head"),        QStringLiteral("modflow.drawdown"),
    QStringLiteral("modflow.flow"),       QStringLiteral("modflow.linkmt3d"),    QStringLiteral("modflow.swi2zeta"),
    QStringLiteral("modflow.sfr2.list"),  QStringLiteral("modflow.subsidence"),  QStringLiteral("modflow.compaction"),
    QStringLiteral("modflow.zdisplacement"), QStringLiteral("modflow.interbed")};

// What mod2obs and the observation tools write in a model run, for the next step or for PEST.
const QStringList kModelCommandOutputs = {
    QStringLiteral("pest.mod2obsheadoutput"), QStringLiteral("pest.mod2obsdrawdownoutput"),
    QStringLiteral("pest.headoutput"),        QStringLiteral("pest.drawdownoutput"),
    QStringLiteral("pest.streamoutput"),      QStringLiteral("pest.lakeoutput"),
    QStringLiteral("pest.lakegageoutput")};

// The model files a control file's model input/output section names, its second name of each
// line: the input files PEST writes from the templates before each model run, the outputs it
// reads after. A name in quotes is split at its blanks here, so each part is held to the checks.
QStringList modelFilesOf(const QString& modelFolder)
{
    QFile file(QDir(modelFolder).filePath(QLatin1String(PestRunSteps::kControlFile)));
    // A control file that cannot be opened adds no names; the request is still made.
    if (!openRegularFile(file))
        return {};
    QStringList names;
    bool inSection = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('*'))) {
            // Simplified and in lower case, so "* Model  Input/Output" is recognised too. Any
            // other line with a star closes the section.
            const QString section = line.mid(1).simplified().toLower();
            inSection = section == QLatin1String("model input/output") || section == QLatin1String("model input") ||
                        section == QLatin1String("model output");
            continue;
        }
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line "modflow.tpl modflow.lpf" gives "modflow.lpf". Lines with fewer than two words
        // name no model file and are skipped.
        if (inSection && words.size() >= 2)
            names << QString(words.at(1)).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    }
    return names;
}

// Builds the request shared by the PEST programs. An empty flowEngine, as pestchekRequest and
// exportAgentFolder leave it, skips the step that depends on the flow engine's release.
EngineProcess::Request requestOn(const QString& program, const QString& modelFolder, const QStringList& arguments,
                                 const QString& flowEngine = {})
{
    EngineProcess::Request request;
    request.program = ModflowRunSteps::resolvedExecutable(program);
    // Keeps the name as it was given when it resolves to nothing, so the request still says which
    // program was asked for.
    if (request.program.isEmpty())
        request.program = program;
    request.workingFolder = modelFolder;
    request.arguments = arguments;
    // PEST's own files, the model command's and, since that runs the flow engine in the folder,
    // the flow engine's. Beside the case's files PEST writes "jacob.runs" and PEST++ "run.info"
    // in the folder, names of their own.
    request.files = QStringList{QStringLiteral("pest.*"),  QStringLiteral("beopest*"),     QStringLiteral("modelrun.*"),
                                QStringLiteral("startit"), QStringLiteral("settings.fig"), QStringLiteral("jacob.runs"),
                                QStringLiteral("run.info")}
                    + EngineProcess::nameFileNames(modelFolder, QStringLiteral("modflow.nam"));
    // Besides the outputs the name file lists, PEST rewrites the files its control file names, so
    // those count as written too.
    request.writtenFiles =
        EngineProcess::writtenFileNames(modelFolder, QStringLiteral("modflow.nam")) + modelFilesOf(modelFolder);
    if (!flowEngine.isEmpty())
        ModflowRunSteps::holdToReleaseFaults(request, QStringLiteral("modflow.nam"), flowEngine,
                                             QStringLiteral("PEST (with the agents this machine runs) was"));
    return request;
}

// Looks for a program in the folder of another one and gives its absolute path, or an empty string
// when the other is blank or nothing is there.
QString executableBeside(const QString& program, const QString& baseName)
{
    if (program.trimmed().isEmpty())
        return QString();
    // A bare name is the program found on PATH.
    const QString resolved = ModflowRunSteps::resolvedExecutable(program);
    // A program that does not resolve is still used for its folder; a relative one is then taken
    // from the current directory.
    const QDir folder = QFileInfo(resolved.isEmpty() ? program.trimmed() : resolved).absoluteDir();
    // The plain name is tried before the one with ".exe", so it wins where both exist.
    for (const QString& name : {baseName, baseName + QStringLiteral(".exe")}) {
        const QFileInfo candidate(folder.filePath(name));
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return QString();
}

// The start files of a model folder: an agent's own are written anew into its folder, and the
// master's and the Windows texts are none of an agent's.
const QStringList kStartFiles = {QStringLiteral("modelrun.bat"),      QStringLiteral("startit"),
                                 QStringLiteral("settings.fig"),      QStringLiteral("beopest_agent.bat"),
                                 QStringLiteral("beopest_agent.sh"),  QStringLiteral("beopest_agents.bat"),
                                 QStringLiteral("beopest_agents.sh"), QStringLiteral("beopest.bat"),
                                 QStringLiteral("pest.bat"),          QStringLiteral("pestchek.bat")};

// The names of the files the last PEST build in the folder wrote, as its list says.
QStringList builtPestFiles(const QString& modelFolder)
{
    QByteArray text;
    // Without the list there are no built files to copy, and agentInputFiles is left with what the
    // name file gives.
    if (!readRegularFile(QDir(modelFolder).filePath(QLatin1String(PestRunSteps::kBuiltFilesList)), text))
        return {};
    QStringList names;
    for (const QByteArray& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            names << QString::fromUtf8(line.trimmed());
    return names;
}

// Whether a name is one plain name of a regular file of the folder's own (no link: an agent copies
// files of the model only).
bool isOwnPlainFile(const QDir& folder, const QString& name)
{
    // Separators and ".." would lead out of the folder, and a name with "*" or "?" is a pattern
    // rather than one file.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('*'))
        || name.contains(QLatin1Char('?')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QFileInfo file(folder.filePath(name));
    // isFile() follows links, so a link to a regular file passes it; the second test is what turns
    // links away.
    return file.isFile() && !file.isSymLink();
}

// Lists a folder's entries with hidden and special ones included. Without those filters, dot
// files, sockets and links whose target is gone would be missed, and a folder holding only such
// entries would look empty to exportAgentFolder.
QFileInfoList entriesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The links among an old agent folder's files, which go with it: the console names them.
void noteLinks(const QString& folder, QStringList& notes)
{
    // Has to run before the folder is removed, since the targets are read from the links
    // themselves. Only the top level is listed, not subfolders.
    for (const QFileInfo& entry : entriesOf(folder))
        if (entry.isSymLink())
            notes << QStringLiteral("Removed the link %1 (to %2) from the agent folder").arg(entry.filePath(), entry.symLinkTarget());
}

// What of an old agent folder a removal left: its entries, else the folder itself.
QStringList leftOver(const QString& path)
{
    QStringList left;
    // A link is not looked into: its entries would be those of the folder it points to. In that
    // case, or when nothing is left inside, the path itself is named.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        for (const QFileInfo& entry : entriesOf(path))
            left << entry.filePath();
    return left.isEmpty() ? QStringList{path} : left;
}

// Removes whatever stands at the agent folder's name; false, with what stays, when it stays.
bool removeOldAgentFolder(PestRunSteps::AgentFolder& made)
{
    const QFileInfo old(made.path);
    // Stays true when nothing stands at the path, so a first run passes straight through.
    bool removed = true;
    // The link test comes first because isDir() follows links: a link to a folder would otherwise
    // be handled as the folder it points to. It also catches a link whose target is gone, for
    // which exists() is false.
    if (old.isSymLink()) {
        made.notes << QStringLiteral("The agent folder %1 was a link to %2: a folder of its own takes its place")
                          .arg(made.path, old.symLinkTarget());
        removed = removeLinkAt(made.path);
    } else if (old.isDir()) {
        noteLinks(made.path, made.notes);
        removed = removeFolder(made.path);
    } else if (old.exists()) {
        removed = QFile::remove(made.path);
    }
    if (!removed)
        made.problems << QStringLiteral("The agent folder %1 could not be made anew: %2 could not be removed")
                             .arg(made.path, leftOver(made.path).join(QStringLiteral(", ")));
    return removed;
}

// Copies one file and adds a line to problems on failure. QFile::copy does not overwrite, so a
// name already in the destination is reported and the file there stays as it is.
void copyInto(const QString& original, const QString& copy, QStringList& problems)
{
    if (!QFile::copy(original, copy))
        problems << QStringLiteral("Could not copy %1 to %2").arg(original, copy);
}

}  // namespace

namespace PestRunSteps {

// The plain run takes the control file as its one argument; with a flowEngine given, the request
// is also held to that engine's release.
EngineProcess::Request pestRequest(const QString& program, const QString& modelFolder, const QString& flowEngine)
{
    return requestOn(program, modelFolder, {QLatin1String(kControlFile)}, flowEngine);
}

// Tells PEST++ from BeoPEST by the file name alone, in any case: "/opt/bin/pestpp-glm" counts,
// "/opt/pestpp/beopest" does not. The master's arguments and the "++" option lines depend on it.
bool isPestpp(const QString& program)
{
    return QFileInfo(program.trimmed()).fileName().startsWith(QLatin1String("pestpp"), Qt::CaseInsensitive);
}

// Starts the parallel master in the syntax of the program configured: with port 4004, PEST++ gets
// "pest.pst", "/h" and ":4004", while BeoPEST gets its own switches and "/p1".
EngineProcess::Request beopestMasterRequest(const QString& program, const QString& modelFolder, int port,
                                            const QString& flowEngine)
{
    if (isPestpp(program))
        return requestOn(program, modelFolder,
                         {QLatin1String(kControlFile), QStringLiteral("/h"), QStringLiteral(":%1").arg(port)}, flowEngine);
    return requestOn(program, modelFolder,
                     {QLatin1String(kControlFile), QStringLiteral("/L /H"), QStringLiteral(":%1").arg(port),
                      QStringLiteral("/p1")},
                     flowEngine);
}

EngineProcess::Request pestchekRequest(const QString& program, const QString& modelFolder)
{
    return requestOn(program, modelFolder, {QLatin1String(kControlFile)});
}

// The order (heads, drawdowns, budget) matters to unwritableResultsMessage, which fills its three
// lines by position.
QStringList resultFiles(const QString& folder)
{
    const ModelResultFiles files(folder);
    return {files.heads(), files.drawdowns(), files.budget()};
}

// value() gives an empty string past the end, so a shorter list leaves blank lines instead of
// failing.
QString unwritableResultsMessage(const QStringList& resultFiles)
{
    return QStringLiteral("Could not write to one or more of the following result files:\n%1\n%2\n%3\n"
                          "Are they read-only or opened by other applications?")
        .arg(resultFiles.value(0), resultFiles.value(1), resultFiles.value(2));
}

// True means that no stop file stands in the folder afterwards, whether one was removed or there
// was none. The link test is needed because exists() is false for a link whose target is gone.
bool removeStopFile(const QString& folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(kStopFile));
    const QFileInfo stop(path);
    return (!stop.exists() && !stop.isSymLink()) || QFile::remove(path);
}

// A program given with a path yields that path's folder without any search, even if no such file
// exists; a bare name is looked up on PATH and yields an empty string when it is not found.
QString programFolder(const QString& program)
{
    if (program.contains(QLatin1Char('/')))
        return QFileInfo(program).path();
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? QString() : QFileInfo(found).path();
}

// For "/opt/pest/pest" and "mod2obs" this gives "/opt/pest/mod2obs". When the folder is unknown
// the bare name is returned, which leaves the search to PATH.
QString pestFolderProgram(const QString& pestProgram, const QString& name)
{
    const QString folder = programFolder(pestProgram.trimmed());
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// An empty result means mod2obs was found; otherwise the text names the place that was tried.
QString mod2obsProblem(const QString& pestProgram)
{
    const QString mod2obs = pestFolderProgram(pestProgram, QStringLiteral("mod2obs"));
    if (!ModflowRunSteps::resolvedExecutable(mod2obs).isEmpty())
        return QString();
    return QStringLiteral("PEST's mod2obs was not found: %1\nThe model command \"modelrun.bat\" runs it from "
                          "PEST's folder for head and drawdown observations.")
        .arg(mod2obs);
}

QString pestchekProblem(const QString& modelFolder, const QString& pestchekProgram)
{
    const QDir folder(modelFolder);
    // The empty folder needs its own test, since a QDir of an empty path stands for the current
    // directory. Both files are asked for before the program, so a model not yet built is told to
    // build first.
    if (modelFolder.isEmpty() || !folder.exists(QLatin1String(kControlFile)) || !folder.exists(QStringLiteral("pestchek.bat")))
        return QStringLiteral("The PEST input files (\"pest.pst\", \"pestchek.bat\") are not built yet: "
                              "Build PEST Files... or Run... builds them.");
    return ModflowRunSteps::executableProblem(QStringLiteral("Pestchek"), pestchekProgram);
}

bool pestchekReady(const QString& modelFolder, const QString& pestchekProgram)
{
    return pestchekProblem(modelFolder, pestchekProgram).isEmpty();
}

// Picks the program that stops a run. With none configured it is "pstop" beside the BeoPEST
// program; a configured one that does not resolve gives an empty string and does not fall back to
// "pstop".
QString stopProgram(const QString& configured, const QString& beopestProgram)
{
    if (configured.trimmed().isEmpty())
        return executableBeside(beopestProgram, QStringLiteral("pstop"));
    // The rule of every engine: a relative path would be taken in the model folder, where the
    // stop program is started.
    return ModflowRunSteps::resolvedExecutable(configured);
}

// The option line for the control file, or an empty string for a run that is not parallel or not
// PEST++. As it starts with "++", PestExportRecord leaves it out of the control file's digest, so
// another interval does not make an exported folder look out of date.
QString agentPollLine(const QString& beopestProgram, bool parallel)
{
    if (!parallel || !isPestpp(beopestProgram))
        return QString();
    return QStringLiteral("++panther_poll_interval(%1)").arg(kAgentPollSeconds);
}

QString protectPortNote(int port)
{
    // With no valid port the commands show "<port>" for the reader to fill in. The single arg()
    // below replaces every %1 in the text.
    const QString number = port > 0 ? QString::number(port) : QStringLiteral("<port>");
    return QStringLiteral("Agents are not authenticated. For agents on other machines keep the master's address at 127.0.0.1 "
                          "and bring them in through an SSH tunnel: on each agent's machine run \"ssh -N -L %1:127.0.0.1:%1 "
                          "<user>@<this machine>\" and start its agents with \"/bin/sh beopest_agent.sh 127.0.0.1:%1\"; a run "
                          "is then stopped when anything connects other than through the loopback. Else let a firewall of this "
                          "machine open port %1 to the agents' machines only. Either way every user of this machine, and with "
                          "the tunnel every user of an agent's machine, can still reach the port.")
        .arg(number);
}

QString exposedPortNote(const PestRunSettings& run, bool checked)
{
    // %3 brings its own leading blank, so the text has no double blank when checked is false and
    // that part is left out.
    return QStringLiteral("The master's address is %1, which other machines reach: agents are not authenticated, so anything "
                          "that reaches port %2 of this machine can answer the model runs and change the estimates.%3 %4")
        .arg(run.masterHost)
        .arg(run.port)
        .arg(checked ? QStringLiteral(" Before the estimates are offered, one run of the model here checks the values the "
                                      "master took for them.")
                     : QString(),
             protectPortNote(run.port));
}

// One try only when a single agent runs and the master's host is the loopback. With two agents, or
// one agent and a host other machines reach, it is 2, since another agent may then take the second
// try.
int modelRunTries(const PestRunSettings& run)
{
    return run.agents <= 1 && PestConnectionWatch::isLoopbackHost(run.masterHost) ? 1 : 2;
}

// Takes its number from modelRunTries, as runTriesNote does, so the control file and the console
// state the same limit.
QString runTriesLine(const QString& beopestProgram, const PestRunSettings& run, bool parallel)
{
    if (!parallel || !isPestpp(beopestProgram))
        return QString();
    return QStringLiteral("++max_run_fail(%1)").arg(modelRunTries(run));
}

// Applies when the settings choose agents and the program is PEST++, and words the limit that
// runTriesLine writes.
QString runTriesNote(const QString& beopestProgram, const PestRunSettings& run)
{
    if (!run.beopest() || !isPestpp(beopestProgram))
        return QString();
    if (modelRunTries(run) == 1)
        return QStringLiteral("A model run that fails counts as failed at once (PEST++'s ++max_run_fail(1)): the run's one "
                              "agent would run it again the same way.");
    return QStringLiteral("A model run that fails is tried once more, on another agent where one is free, and then counts "
                          "as failed (PEST++'s ++max_run_fail(2)): a run that fails the same way on two agents fails on any.");
}

// Agent 2 of "/work/model" gets "/work/model/PestAgent2". The path is absolute, so it does not
// depend on the current directory.
QString agentFolder(const QString& modelFolder, int agent)
{
    return QDir(modelFolder).absolutePath() + QStringLiteral("/PestAgent%1").arg(agent);
}

// The files a model run produces, from the flow engine, the result hooks and the observation
// tools; agentInputFiles leaves them out of an agent's copies.
QStringList modelRunOutputs()
{
    return kModflowOutputs + QStringList{ModelResultHooks::reachprobeFileName, ModelResultHooks::poolprobeFileName}
           + kModelCommandOutputs;
}

// Chooses the files an agent needs: those of the last PEST build and those the name file lists,
// without outputs and start files. Copying, the check before an export and the export's digests
// all use this list.
QStringList agentInputFiles(const QString& modelFolder)
{
    const QDir folder(modelFolder);
    // Start files have to be left out here: the writer has already put an agent's own into the
    // folder, and copying the model's over them would fail.
    const QStringList left = kPestOutputs + modelRunOutputs() + kStartFiles
                             + QStringList{QLatin1String(kRunStartFile), QLatin1String(kEngineConsoleFile)};
    const QString nameFile = QStringLiteral("modflow.nam");
    QStringList candidates = builtPestFiles(modelFolder);
    // The name file is read only when it is a regular file of the model folder; otherwise the
    // built files are the only candidates.
    if (isOwnPlainFile(folder, nameFile))
        candidates += EngineProcess::nameFileNames(modelFolder, nameFile);
    QStringList files;
    // A file can be named by both sources, so duplicates are dropped. Names with a path and links
    // fall out here as well.
    for (const QString& name : qAsConst(candidates))
        if (!left.contains(name) && !files.contains(name) && isOwnPlainFile(folder, name))
            files << name;
    files.sort();
    return files;
}

namespace {

// The start files and the copies of the inputs an agent folder (made) gets.
void fillAgentFolder(const QString& modelFolder, const QString& folder, const StartFilesWriter& writeStartFiles,
                     QStringList& problems)
{
    // The writer is handed the folder with its trailing slash, so a file name can be appended
    // directly.
    problems += writeStartFiles(folder + QLatin1Char('/'));
    const QDir source(modelFolder);
    const QDir copies(folder);
    for (const QString& name : agentInputFiles(modelFolder))
        copyInto(source.filePath(name), copies.filePath(name), problems);
}

// An agent folder made anew at path, inside the model folder.
AgentFolder makeAgentFolderAt(const QString& modelFolder, const QString& path, const StartFilesWriter& writeStartFiles)
{
    AgentFolder made;
    made.path = path;
    // Stops before anything is written when the old folder stays, so an agent's folder does not
    // mix old files with new ones.
    if (!removeOldAgentFolder(made))
        return made;
    if (!makeOwnFolder(made.path)) {
        made.problems << QStringLiteral("Could not create the folder %1").arg(made.path);
        return made;
    }
    // A failed copy does not end the filling; each one adds its own line to the problems.
    fillAgentFolder(modelFolder, made.path, writeStartFiles, made.problems);
    return made;
}

}  // namespace

// Exports an agent folder in a fixed order: the target and the model's files are checked before
// anything is created, then the folder is staged inside the model folder, copied over, and
// recorded. The result is empty on success, else one or more lines on what went wrong.
QStringList exportAgentFolder(const QString& modelFolder, const QString& target, const StartFilesWriter& writeStartFiles,
                              const QString& installText, const QString& insideFolder)
{
    const QFileInfo folder(target);
    // The link test is separate because a link to a folder also passes isDir(). A target that does
    // not exist yet is accepted and made further down.
    if (folder.isSymLink() || (folder.exists() && !folder.isDir()))
        return {QStringLiteral("%1 is not a folder of its own: an agent folder is exported only into one").arg(target)};
    if (folder.exists() && !entriesOf(target).isEmpty())
        return {QStringLiteral("The folder %1 is not empty: an agent folder is exported only into an empty folder, so "
                               "that nothing in it is replaced").arg(target)};
    // What PEST > Run would refuse to start on is not carried to another machine either.
    const QStringList inputs = agentInputFiles(modelFolder);
    // This request is not started, so it needs no program; it only carries the file lists to
    // refusedFiles.
    EngineProcess::Request check = requestOn(QString(), modelFolder, {});
    // The inputs are added so that files known from the build list alone are checked as well.
    check.files += inputs;
    check.insideFolder = insideFolder;
    const QStringList refused = EngineProcess::refusedFiles(check);
    if (!refused.isEmpty())
        return QStringList{QStringLiteral("The model folder's files do not pass the check a PEST run makes before it starts:")}
               + refused;
    if (!QDir().mkpath(target))
        return {QStringLiteral("Could not create the folder %1").arg(target)};
    // The start files are written where the program writes its own, in an agent folder of the
    // model folder, and copied from there.
    const AgentFolder staged =
        makeAgentFolderAt(modelFolder, QDir(modelFolder).absolutePath() + QStringLiteral("/PestAgentExport"), writeStartFiles);
    QStringList problems = staged.problems;
    // Links and subfolders of the staged folder are not copied, only its regular files.
    if (staged.fresh())
        for (const QString& name : QDir(staged.path).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name))
            copyInto(QDir(staged.path).filePath(name), QDir(target).filePath(name), problems);
    // Runs also after a failed staging, so that a half-made folder does not stay in the model
    // folder.
    if (QFileInfo(staged.path).isDir() && !removeFolder(staged.path))
        problems << QStringLiteral("Could not remove the folder %1").arg(staged.path);
    if (!writeFileWhole(QDir(target).filePath(QLatin1String(kAgentInstallFile)), installText.toUtf8()))
        problems << QStringLiteral("Could not write %1 into %2").arg(QLatin1String(kAgentInstallFile), target);
    // The record is written only after an export without problems. Otherwise runNote would later
    // describe a folder that lacks some of its files.
    if (problems.isEmpty())
        problems += PestExportRecord::write(modelFolder, target, inputs);
    return problems;
}

AgentFolder makeAgentFolder(const QString& modelFolder, int agent, const StartFilesWriter& writeStartFiles)
{
    return makeAgentFolderAt(modelFolder, agentFolder(modelFolder, agent), writeStartFiles);
}

// The estimate check's folder is made just like an agent's, with the same inputs and a start file
// writer of the caller's choice, but under its own name, so it does not replace an agent's folder.
AgentFolder makeCheckFolder(const QString& modelFolder, const StartFilesWriter& writeStartFiles)
{
    return makeAgentFolderAt(modelFolder, QDir(modelFolder).absolutePath() + QLatin1Char('/') + QLatin1String(PestEstimateCheck::kFolder),
                             writeStartFiles);
}

// Puts each problem on its own line, as the problems of the folders that makeAgentFolder returns
// name what could not be removed or copied.
QString agentFoldersRefusal(const QStringList& problems)
{
    return QStringLiteral("The run was not started: the agents' folders could not be made anew for it.\n%1\n"
                          "Remove what is named and run again.")
        .arg(problems.join(QLatin1Char('\n')));
}

// Writes to the path that removeStopFile clears; false means the file could not be written.
bool writeStopFile(const QString& folder)
{
    return writeFileWhole(QDir(folder).filePath(QLatin1String(kStopFile)), "1\n");
}

}  // namespace PestRunSteps
