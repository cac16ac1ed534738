/*
 * Prepares MODFLOW and GSFLOW runs and handles the result files around them. One group of
 * functions lists result files, finds those that cannot be written and removes them; another turns
 * a model folder and a program into an EngineProcess request, with the files to check, the texts
 * that mean success and the precautions for a faulty release. A last one words how far the results
 * of a run reach. The functions keep no state between calls, so the caller sets their order: the
 * request reads the name or control file as it is at that moment.
 */
#include "core/runs/ModflowRunSteps.h"

#include "core/files/FileFunctions.h"
#include "core/files/ProjectPaths.h"
#include "core/formats/NameFileEntries.h"
#include "core/formats/PrmsControlFile.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/runs/EngineReportFiles.h"
#include "core/runs/EngineRelease.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ModflowRunSteps {

// Empty also when the model folder lies outside the project, so a caller that checks or removes
// what it gets here then touches nothing.
QStringList resultFiles(const ModelResultHooks& results, const QString& projectFolder)
{
    const ModelResultFiles files = results.resultFiles();
    // Results of a model folder that leads elsewhere are not the model's to replace.
    if (!ProjectPaths::liesInside(projectFolder, files.folder()))
        return {};
    return files.replacedByRun();
}

QStringList unwritableFiles(const QStringList& paths)
{
    // A file that does not exist yet is no obstacle and is left out; only existing ones are
    // reported.
    QStringList refused;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        // A file marked read-only for everyone counts as such also for a user whom the system
        // would let write it anyway (the administrator).
        const QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        // For an administrator isWritable() is true even for a file with mode 0444; the second
        // test still refuses it, since none of its three write bits is set.
        if (!info.isWritable() || !(info.permissions() & anyWrite))
            refused << path;
    }
    return refused;
}

QString unwritableFilesMessage(const QStringList& paths)
{
    return QStringLiteral("The following result files are not writable:\n%1\nAre they read-only or opened by other applications?")
        .arg(paths.join(QLatin1Char('\n')));
}

bool removeFiles(const QStringList& paths)
{
    // One failure does not stop the loop: when this returns false, the other files may already be
    // gone.
    bool removed = true;
    for (const QString& path : paths) {
        // A link at a result's name goes itself, whatever it leads to.
        const QFileInfo info(path);
        // exists() follows a link and is false for one whose target is missing, so isSymLink() is
        // needed to remove that one too.
        if ((info.exists() || info.isSymLink()) && !QFile::remove(path))
            removed = false;
    }
    return removed;
}

// Gives the full path of a program that can be started, or an empty string. executableProblem and
// both request builders rely on the empty string meaning "not usable".
QString resolvedExecutable(const QString& program)
{
    const QString trimmed = program.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // The untrimmed text is checked, so a line feed at the end refuses the program as well,
    // although trimming would have dropped it.
    for (const QChar c : program)
        if (c.category() == QChar::Other_Control)
            return QString();
    // A bare program name: only what the PATH lookup finds, never a shell command line.
    if (!trimmed.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(trimmed);
    const QFileInfo info(trimmed);
    // A relative path with a slash, such as "bin/mf", is refused: what it means would depend on
    // the current folder.
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return QString();
    return info.absoluteFilePath();
}

QString executableProblem(const QString& engineName, const QString& program)
{
    if (!resolvedExecutable(program).isEmpty())
        return QString();
    return QStringLiteral("The executable file for %1 does not exist.\nPlease check File > Preferences").arg(engineName);
}

namespace {

// Whether the name file has an entry of that type (lower case), as the engine reads its lines.
bool nameFileLists(const QString& folder, const QString& nameFile, const QString& type)
{
    QFile file(QDir(folder).filePath(nameFile));
    if (!openRegularFile(file))
        return false;
    NameFileEntries::Fields fields;
    while (!file.atEnd())
        if (NameFileEntries::parseLine(QString::fromLatin1(file.readLine()), fields) && fields.complete
            && fields.type == type)
            return true;
    return false;
}

// started: what was started without randomisation ("it was", "PEST was ...").
QString uzfFlagFaultNote(const EngineRelease& release, const QString& started)
{
    // The arguments fill the places in order: the release's name, what was started, and the
    // release that mends the fault.
    return QStringLiteral("%1 leaves its UZF package's CAPILLARYUZET flag unset, so that the unsaturated zone's "
                          "evapotranspiration would change with where the system places the engine's memory: %2 "
                          "started without address-space randomisation, and every run of these files gives the same "
                          "answer. %3 mends this fault.")
        .arg(release.name(), started, EngineRelease::releaseMendingUzfFlag());
}

void holdToUzfFlagFault(EngineProcess::Request& request, bool listsUzf, const QString& flowEngine,
                        const QString& started)
{
    // Only a model with UZF meets the fault: no other run starts the program to read its banner.
    if (!listsUzf)
        return;
    // This may start the engine and wait for it. An unknown release has no title or version, so it
    // does not count as faulty and the run keeps randomisation.
    const EngineRelease release = EngineRelease::of(flowEngine);
    if (!release.leavesUzfFlagUnset())
        return;
    request.fixedAddressSpace = true;
    request.releaseNote = uzfFlagFaultNote(release, started);
}

}  // namespace

// For a request whose program is the flow engine itself.
void holdToReleaseFaults(EngineProcess::Request& request, const QString& nameFile)
{
    holdToReleaseFaults(request, nameFile, request.program, QStringLiteral("it was"));
}

// For a request whose program starts the flow engine in turn: the release is read from flowEngine,
// but the setting and the note go to the request's own program. The name file is looked for in the
// request's working folder, which must be set before this is called.
void holdToReleaseFaults(EngineProcess::Request& request, const QString& nameFile, const QString& flowEngine,
                         const QString& started)
{
    holdToUzfFlagFault(request, nameFileLists(request.workingFolder, nameFile, QStringLiteral("uzf")), flowEngine,
                       started);
}

EngineProcess::Request modflowRequest(const QString& modelFolder, const QString& projectFolder, const QString& program,
                                      int timeoutSeconds)
{
    EngineProcess::Request request;
    // A program that cannot be resolved stays in the request as it was given, so the request still
    // says what was asked for.
    request.program = resolvedExecutable(program);
    if (request.program.isEmpty())
        request.program = program;
    request.workingFolder = modelFolder;
    request.standardInput = QByteArray(kNameFileAnswer);
    // The name file is taken from the very answer written to standard input, so the files checked
    // belong to the name file the engine is told to open.
    const QString nameFile = QString::fromLatin1(kNameFileAnswer).trimmed();
    // The name file read once for the files, the listing and the packages it lists.
    const EngineProcess::NameFileFiles named = EngineProcess::readNameFile(request.workingFolder, nameFile);
    request.reportFiles = EngineReportFiles::ofListEntry(named.listFile);
    request.files = named.files;
    request.writtenFiles = named.writtenFiles;
    request.successTexts = QStringList{QLatin1String(kNormalTermination)};
    request.timeoutSeconds = timeoutSeconds;
    request.insideFolder = projectFolder;
    // Uses the entry types already read, where holdToReleaseFaults would open the name file again.
    // It needs request.program, so it comes after the program is resolved.
    holdToUzfFlagFault(request, named.types.contains(QStringLiteral("uzf")), request.program, QStringLiteral("it was"));
    return request;
}

namespace {

// The control file's entries of the outputs GSFLOW writes by their names.
const QStringList& gsflowOutputEntries()
{
    static const QStringList entries = {QStringLiteral("gsflow_output_file"), QStringLiteral("model_output_file"),
                                        QStringLiteral("csv_output_file"),    QStringLiteral("stat_var_file"),
                                        QStringLiteral("var_save_file"),      QStringLiteral("ani_output_file")};
    return entries;
}

}  // namespace

// The full paths of the outputs the control file names, each once. Names that lead out of the
// model folder are left out, so the list holds no path that climbs out of it by its name.
QStringList gsflowOutputFiles(const QString& modelFolder)
{
    QStringList paths;
    for (const PrmsControlFile::Entry& entry : PrmsControlFile::read(modelFolder, QLatin1String(kGsflowControlFile))) {
        // Case does not matter in the entry's name, and an entry may carry several values, each of
        // them a file.
        if (!gsflowOutputEntries().contains(entry.name, Qt::CaseInsensitive))
            continue;
        for (const QString& name : entry.values)
            if (!name.isEmpty() && !ProjectPaths::leadsOutOfFolder(name))
                paths << QDir(modelFolder).filePath(name);
    }
    paths.removeDuplicates();
    return paths;
}

EngineProcess::Request gsflowRequest(const QString& modelFolder, const QString& projectFolder, const QString& program,
                                     int timeoutSeconds)
{
    EngineProcess::Request request;
    request.program = resolvedExecutable(program);
    if (request.program.isEmpty())
        request.program = program;
    // GSFLOW gets its control file as an argument; unlike the MODFLOW request, this one sets no
    // standard input.
    request.arguments = QStringList{QLatin1String(kGsflowControlFile)};
    request.workingFolder = modelFolder;
    request.reportFiles = EngineReportFiles::ofGsflowControl(request.workingFolder, QLatin1String(kGsflowControlFile));
    // Either text is enough for a normal end.
    request.successTexts = QStringList{QLatin1String(kNormalTermination), QStringLiteral("Normal completion of GSFLOW")};
    const QList<PrmsControlFile::Entry> control = PrmsControlFile::read(request.workingFolder, QLatin1String(kGsflowControlFile));
    const QString named = PrmsControlFile::firstValue(control, QStringLiteral("modflow_name"));
    // A control file without modflow_name, or one that gives no entries, falls back to this name.
    const QString nameFile = named.isEmpty() ? QStringLiteral("modflow.nam") : named;
    request.files = QStringList{QStringLiteral("gsflow*")} + PrmsControlFile::fileNames(control);
    // With a name file outside the folder, its entries are not gathered, and writtenFiles holds
    // the control file's outputs alone.
    if (!ProjectPaths::leadsOutOfFolder(nameFile)) {
        request.files += EngineProcess::nameFileNames(request.workingFolder, nameFile);
        request.writtenFiles = EngineProcess::writtenFileNames(request.workingFolder, nameFile);
    }
    // The outputs GSFLOW writes by the control file's names, every entry of such a name counted.
    for (const PrmsControlFile::Entry& entry : control)
        if (gsflowOutputEntries().contains(entry.name, Qt::CaseInsensitive))
            request.writtenFiles += entry.values;
    request.timeoutSeconds = timeoutSeconds;
    request.insideFolder = projectFolder;
    return request;
}

// Words how far the results reach, for a run that may have stopped early. Heads are asked first,
// and drawdowns only when the heads hold no records; the first reader with records decides the
// whole note.
QString unfinishedRunNote(ModelResultHooks& results, const ModelGrid& grid, bool replacedResults)
{
    const int periods = grid.discretization->NPER;
    int first = 0, last = 0, step = 0;
    for (ZModflowLayerResult* reader :
         {static_cast<ZModflowLayerResult*>(results.GetHeadResult()),
          static_cast<ZModflowLayerResult*>(results.GetDrawdownResult())}) {
        reader->ScanFile();
        if (!reader->recordSpan(first, last, step))
            continue;
        QString note = QStringLiteral("The results of this run end at stress period %1, time step %2 (of %3 periods).")
                           .arg(last)
                           .arg(step)
                           .arg(periods);
        // With 10 periods, a last period of 9 gives "Stress period 10 shows no results.", a last
        // period of 7 gives "Stress periods 8 to 10", and a last period of 10 adds nothing.
        if (last + 1 == periods)
            note += QStringLiteral(" Stress period %1 shows no results.").arg(periods);
        else if (last < periods)
            note += QStringLiteral(" Stress periods %1 to %2 show no results.").arg(last + 1).arg(periods);
        if (replacedResults)
            note += QStringLiteral("\nThey replaced the results of the previous run.");
        return note;
    }
    // Reached only when neither reader found a record. Without earlier results to speak of, there
    // is nothing to say and the note is empty.
    return replacedResults ? QStringLiteral("This run wrote no heads or drawdowns; the results of the previous run were removed.")
                           : QString();
}

QString findResultFile(const QString& folder, const QString& fileName)
{
    return findFileIgnoringCase(folder, fileName);
}

}  // namespace ModflowRunSteps
