#include "pest/PestchekAction.h"

#include "model/XModflowItem.h"
#include "model/ModelParts.h"
#include "runs/PestRunSteps.h"

#include <QAction>

void PestchekAction::update(QAction* action, const XModflowItem* item, const QString& pestchekProgram,
                            const QString& toolTip)
{
    const ZModflowData* model = item ? item->model() : nullptr;
    QString problem;
    if (!model)
        problem = QStringLiteral("No model is active.");
    else if (item->IsRunning())
        problem = QStringLiteral("An engine of this model is running.");
    else
        problem = PestRunSteps::pestchekProblem(modelFolderOf(model, false), pestchekProgram);
    action->setEnabled(problem.isEmpty());
    const QString reason = problem.isEmpty() ? QString() : QStringLiteral("Not available: ") + problem;
    action->setToolTip(toolTip.isEmpty() ? reason : reason.isEmpty() ? toolTip : toolTip + QStringLiteral("\n\n") + reason);
}
