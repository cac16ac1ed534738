/*
 * Decides whether the grid can be tracked through and builds the engine request that runs one
 * simulation file. The two steps are separate: request() does not ask gridProblem(), so a caller
 * has to ask it first and start only on an empty answer. Neither function starts a process or
 * keeps any state.
 */
#include "core/runs/ModpathRunSteps.h"

#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/runs/EngineReportFiles.h"
#include "core/runs/ModflowRunSteps.h"

#include <QFileInfo>

namespace ModpathRunSteps {

QString gridProblem(const ModelGrid& grid)
{
    const ZModflowDiscretization* dis = grid.discretization;
    // Without a discretization there are no layers to judge, so no problem is reported.
    if (!dis)
        return QString();
    QStringList bedLayers;
    // Layers are listed by their number from 1: a nonzero LAYCBD at indexes 0 and 2 gives "1, 3"
    // in the message.
    for (int layer = 0; layer < dis->layers.size(); ++layer)
        if (dis->layers[layer].LAYCBD != 0)
            bedLayers << QString::number(layer + 1);
    if (bedLayers.isEmpty())
        return QString();
    return QStringLiteral("MODPATH 7 cannot track particles in a model with quasi-3D confining beds.\n"
                          "Layers with a confining bed below them (LAYCBD): %1.\n"
                          "Model the confining beds as layers of their own to track particles.")
        .arg(bedLayers.join(QStringLiteral(", ")));
}

EngineProcess::Request request(const QString& modelFolder, const QString& projectFolder, const QString& program,
                               const QString& simulationFile, int timeoutSeconds)
{
    EngineProcess::Request request;
    request.program = ModflowRunSteps::resolvedExecutable(program);
    // A program that cannot be resolved stays in the request as the caller wrote it, not as an
    // empty name.
    if (request.program.isEmpty())
        request.program = program;
    request.workingFolder = modelFolder;
    request.standardInput = (simulationFile + QStringLiteral("\r\n")).toUtf8();
    request.reportFiles = EngineReportFiles::ofModpathSimulation(request.workingFolder, simulationFile);
    // This is the constant of this namespace, not the longer MODFLOW line of the same name in
    // ModflowRunSteps.
    request.successTexts = QStringList{QLatin1String(kNormalTermination)};
    // The simulation's files all carry its name ("MODPATH-<id>.sim", ".nam", ".endpoint" ...);
    // its name file names the flow model's files MODPATH reads besides (the grid, heads, budget).
    const QString stem = QFileInfo(simulationFile).completeBaseName();
    // For "MODPATH-3.sim" the stem is "MODPATH-3", which gives the pattern "MODPATH-3*" and the
    // name file "MODPATH-3.nam".
    request.files = QStringList{stem + QLatin1Char('*')} +
                    EngineProcess::nameFileNames(request.workingFolder, stem + QStringLiteral(".nam"));
    request.timeoutSeconds = timeoutSeconds;
    request.insideFolder = projectFolder;
    return request;
}

}  // namespace ModpathRunSteps
