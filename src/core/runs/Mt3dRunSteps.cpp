/*
 * Turns a model's transport settings into an engine choice, the list of concentration files a run
 * replaces and the request for the run. The TransportModel value steers all of it: the engine's
 * name and program, whether another engine can stand in, and which name file and line of success
 * the request carries. Programs are looked up through ModflowRunSteps::resolvedExecutable(), where
 * an empty result means not found. The functions hold no state between calls and leave the start
 * to the caller.
 */
#include "core/runs/Mt3dRunSteps.h"

#include "core/files/ProjectPaths.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "core/runs/EnginePaths.h"
#include "core/runs/EngineReportFiles.h"
#include "core/runs/ModflowRunSteps.h"

namespace Mt3dRunSteps {

QString engineName(int engine)
{
    switch (engine) {
    case ZMt3dData::MT3DUSGS:
        return QStringLiteral("MT3D-USGS");
    case ZMt3dData::SEAWAT:
        return QStringLiteral("SEAWAT");
    // Any value other than the two above is named MT3DMS.
    default:
        return QStringLiteral("MT3DMS");
    }
}

QString engineName(const ZMt3dData& transport)
{
    return engineName(transport.TransportModel);
}

QString engineProgram(const ZMt3dData& transport, const EnginePaths& engines)
{
    return engines.transportEngine(transport.TransportModel);
}

int installedAlternative(const ZMt3dData& transport, const EnginePaths& engines)
{
    const int engine = transport.TransportModel;
    // No alternative is offered when the model's own engine resolves, so a working choice is never
    // replaced.
    if (engine == ZMt3dData::SEAWAT || !ModflowRunSteps::resolvedExecutable(engines.transportEngine(engine)).isEmpty())
        return -1;
    // MT3D-USGS is paired with MT3DMS; any other value that gets here is paired with MT3D-USGS.
    // The alternative counts only if its own program resolves too.
    const int other = engine == ZMt3dData::MT3DUSGS ? int(ZMt3dData::MT3DMS) : int(ZMt3dData::MT3DUSGS);
    return ModflowRunSteps::resolvedExecutable(engines.transportEngine(other)).isEmpty() ? -1 : other;
}

QStringList concentrationFiles(const ZMt3dData& transport, const QString& folder, const QString& projectFolder)
{
    const int count = transport.getActiveSpecies().size();
    QStringList paths;
    if (!ProjectPaths::liesInside(projectFolder, folder))
        return paths;  // not the model's to replace
    // Files are numbered by place among the active species, so switching one off shifts the
    // numbers of those after it.
    for (int place = 1; place <= count; ++place) {
        for (const QString& suffix : {QStringLiteral(".UCN"), QStringLiteral("S.UCN")}) {
            // The place is padded with zeros to three digits: place 2 gives "MT3D002.UCN" and
            // "MT3D002S.UCN".
            const QString name = QStringLiteral("MT3D%1%2").arg(place, 3, 10, QLatin1Char('0')).arg(suffix);
            const QString found = ModflowRunSteps::findResultFile(folder, name);
            // A file found under other letter case is listed by its real path, since on a
            // case-sensitive file system the name as written would miss it.
            paths.append(found.isEmpty() ? folder + QLatin1Char('/') + name : found);
        }
    }
    return paths;
}

QString unwritableFilesMessage()
{
    return QStringLiteral("Could not write to one or more of the MT3Dnnn.UCN or MT3Dnnns.UCN files.\n"
                          "Are they read-only or opened by other applications?");
}

EngineProcess::Request transportRequest(const ZMt3dData& transport, const QString& modelFolder,
                                        const QString& projectFolder, const QString& program, int timeoutSeconds)
{
    const bool seawat = transport.TransportModel == ZMt3dData::SEAWAT;
    EngineProcess::Request request;
    request.program = ModflowRunSteps::resolvedExecutable(program);
    if (request.program.isEmpty())
        request.program = program;
    request.workingFolder = modelFolder;
    // The same name answers the prompt and is read for the report files, the file list and the
    // written files, so all four describe one run.
    const QString nameFile = seawat ? QStringLiteral("seawat.nam") : QStringLiteral("mt3d.nam");
    request.standardInput = nameFile.toLatin1() + "\r\n";
    request.reportFiles = EngineReportFiles::ofNameFile(request.workingFolder, nameFile);
    // The files of its name file and those of fixed names it writes (MT3D001.UCN, MT3D001.MAS,
    // MT3D.CNF, ...).
    request.files = EngineProcess::nameFileNames(request.workingFolder, nameFile) + QStringList{QStringLiteral("MT3D*")};
    // SEAWAT, built on MODFLOW-2000, opens its parallel-processing error file "mf2kerr.p00" in the
    // working folder on every run, whatever its name file holds.
    if (seawat)
        request.files << QStringLiteral("mf2kerr.p00");
    // Files that the packages say the engine reads are added to those gathered from the name file.
    for (const ZModflowPackage* package : transport.packages)
        request.files += package->engineReadFiles();
    request.writtenFiles = EngineProcess::writtenFileNames(request.workingFolder, nameFile);
    request.successTexts = QStringList{seawat ? QLatin1String(kSeawatNormalTermination) : QLatin1String(kMt3dNormalTermination)};
    request.timeoutSeconds = timeoutSeconds;
    request.insideFolder = projectFolder;
    return request;
}

}  // namespace Mt3dRunSteps
