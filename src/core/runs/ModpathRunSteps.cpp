#include "runs/ModpathRunSteps.h"

#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowDiscretization.h"
#include "runs/EngineReportFiles.h"
#include "runs/ModflowRunSteps.h"

#include <QFileInfo>

namespace ModpathRunSteps {

QString gridProblem(const ZModflowData& model)
{
    const ZModflowDiscretization* dis = gridOf(&model)->discretization;
    if (!dis)
        return QString();
    QStringList bedLayers;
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

EngineProcess::Request request(const ZModflowData& model, const QString& program, const QString& simulationFile,
                               int timeoutSeconds)
{
    EngineProcess::Request request;
    request.program = ModflowRunSteps::resolvedExecutable(program);
    if (request.program.isEmpty())
        request.program = program;
    request.workingFolder = modelFolderOf(&model, false);
    request.standardInput = (simulationFile + QStringLiteral("\r\n")).toUtf8();
    request.reportFiles = EngineReportFiles::ofModpathSimulation(request.workingFolder, simulationFile);
    request.successTexts = QStringList{QLatin1String(kNormalTermination)};
    // The simulation's files all carry its name ("MODPATH-<id>.sim", ".nam", ".endpoint" ...).
    request.files = QStringList{QFileInfo(simulationFile).completeBaseName() + QLatin1Char('*')};
    request.timeoutSeconds = timeoutSeconds;
    request.insideFolder = projectFolderOf(&model);
    return request;
}

}  // namespace ModpathRunSteps
