#include "runs/ModflowRunSteps.h"

#include "files/FileFunctions.h"
#include "files/ProjectPaths.h"
#include "model/ModelParts.h"
#include "model/ModelResultHooks.h"
#include "runs/EngineReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace ModflowRunSteps {

QStringList resultFiles(const ZModflowData& model)
{
    const QString folder = modelFolderPathOf(&model, false);
    const ModelResultHooks* results = resultHooksOf(&model);
    QStringList paths;
    // Results of a model folder that leads elsewhere are not the model's to replace.
    if (!ProjectPaths::liesInside(projectFolderOf(&model), folder))
        return paths;
    for (const QString& name : {results->headFileName, results->drawdownFileName, results->budgetFileName,
                                results->interbedFileName, results->zetaFileName, results->sfrListFileName})
        paths << folder + name;
    return paths;
}

QStringList unwritableFiles(const QStringList& paths)
{
    QStringList refused;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        // A file marked read-only for everyone counts as such also for a user whom the system
        // would let write it anyway (the administrator).
        const QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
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
    bool removed = true;
    for (const QString& path : paths) {
        // A link at a result's name goes itself, whatever it leads to.
        const QFileInfo info(path);
        if ((info.exists() || info.isSymLink()) && !QFile::remove(path))
            removed = false;
    }
    return removed;
}

QString resolvedExecutable(const QString& program)
{
    const QString trimmed = program.trimmed();
    if (trimmed.isEmpty())
        return QString();
    for (const QChar c : program)
        if (c.category() == QChar::Other_Control)
            return QString();
    // A bare program name: only what the PATH lookup finds, never a shell command line.
    if (!trimmed.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(trimmed);
    const QFileInfo info(trimmed);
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

EngineProcess::Request modflowRequest(const ZModflowData& model, const QString& program, int timeoutSeconds)
{
    EngineProcess::Request request;
    request.program = resolvedExecutable(program);
    if (request.program.isEmpty())
        request.program = program;
    request.workingFolder = modelFolderOf(&model, true);
    request.standardInput = QByteArray(kNameFileAnswer);
    request.reportFiles = EngineReportFiles::ofNameFile(request.workingFolder, QString::fromLatin1(kNameFileAnswer).trimmed());
    request.files = EngineProcess::nameFileNames(request.workingFolder, QString::fromLatin1(kNameFileAnswer).trimmed());
    request.successTexts = QStringList{QLatin1String(kNormalTermination)};
    request.timeoutSeconds = timeoutSeconds;
    request.insideFolder = projectFolderOf(&model);
    return request;
}

QString findResultFile(const QString& folder, const QString& fileName)
{
    return findFileIgnoringCase(folder, fileName);
}

}  // namespace ModflowRunSteps
