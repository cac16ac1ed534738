// The agent folder exported for another machine, from the model's files as a PEST run builds them,
// and the folder of the check of a run's estimates.

#include "core/pest/PestData.h"

#include "core/files/FolderHandle.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestParameterData.h"
#include "core/runs/PestEstimateCheck.h"
#include "core/runs/PestRunSteps.h"

#include <QDir>

namespace {

// The flow packages whose files are out of date are built, as the PEST run's pre-run table
// marks them.
void markOutOfDatePackages(ZModflowData& model)
{
    model.CreateRequiredPackages();
    for (ZModflowPackage* package : model.runPackages()) {
        const int status = package->UpdateBuildStatus();
        package->setRebuildWanted(package->Active && status != ZModflowPackage::FileBuilt);
    }
}

}  // namespace

PestData::AgentExport PestData::ExportAgentFolder(const QString& target, const EnginePaths& engines,
                                                  const PestRunSettings& run, ProgressTick* tick)
{
    AgentExport result;
    if (!model)
        return result;
    // A set-up that estimates nothing builds neither, as in the run.
    if (!estimationProblem().isEmpty()) {
        result.stage = AgentExport::PestNotBuilt;
        return result;
    }
    markOutOfDatePackages(*model);
    if (!model->BuildInputFiles(tick)) {
        result.stage = AgentExport::FlowNotBuilt;
        return result;
    }
    if (!BuildInputFiles(engines, run, tick)) {
        result.stage = AgentExport::PestNotBuilt;
        return result;
    }
    result.problems = PestRunSteps::exportAgentFolder(
        modelFolderPath(false), target,
        [&](const QString& agentFolder) { return WriteAgentStartFiles(agentFolder, engines, run); },
        agentInstallText(engines, run), projectFolder());
    result.stage = result.problems.isEmpty() ? AgentExport::Exported : AgentExport::NotExported;
    return result;
}

QStringList PestData::BuildEstimateCheck(const QString& parameterValueFile, const EnginePaths& engines, const PestRunSettings& run)
{
    const QMap<QString, double> estimates = PestParameterData::readEstimates(parameterValueFile);
    if (!model || estimates.isEmpty())
        return {QStringLiteral("The estimates could not be read from %1").arg(parameterValueFile)};
    const PestRunSteps::AgentFolder made = PestRunSteps::makeCheckFolder(
        modelFolderPath(false), [&](const QString& folder) { return WriteAgentStartFiles(folder, engines, run); });
    if (!made.fresh())
        return made.problems;
    // The control file of one model run at the estimates: PARVAL1 set to them, no iteration, no
    // option of a parallel run. The set-up is as it was afterwards.
    const QList<PestParameter> kept = parameters->parameters;
    const int iterations = controlData->NOPTMAX;
    const QStringList options = pestppOptionLines;
    parameters->takeEstimates(estimates);
    controlData->NOPTMAX = 0;
    pestppOptionLines.clear();
    int written = 0;
    {
        const FolderHandle::Inside inside(projectFolder());
        written = WriteControlFile(nullptr, made.path + QLatin1Char('/'));
    }
    parameters->parameters = kept;
    controlData->NOPTMAX = iterations;
    pestppOptionLines = options;
    if (!written)
        return {QStringLiteral("Could not write %1 into %2").arg(QLatin1String(PestRunSteps::kControlFile), made.path)};
    return {};
}
