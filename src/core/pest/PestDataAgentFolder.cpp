// The agent folder exported for another machine, from the model's files as a PEST run builds them.

#include "core/pest/PestData.h"

#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/runs/PestRunSteps.h"

namespace {

// The flow packages whose files are out of date are built, as the PEST run's pre-run table
// marks them.
void markOutOfDatePackages(ZModflowData& model)
{
    model.CreateRequiredPackages();
    for (ZModflowPackage* package : model.runPackages()) {
        const int status = package->UpdateBuildStatus();
        package->rebuildInputFile = package->Active && status != ZModflowPackage::FileBuilt;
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
