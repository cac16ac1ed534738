/*
 * Sets an action's enabled state and its tool tip together from one problem text, where an empty
 * text means the action may run.
 */
#include "gui/pest/PestchekAction.h"

#include "gui/model/XModflowItem.h"
#include "core/runs/PestRunSteps.h"

#include <QAction>

void PestchekAction::update(QAction* action, const XModflowItem* item, const QString& modelFolder,
                            const QString& pestchekProgram, const QString& toolTip)
{
    QString problem;
    // The null tests come first because the later branches use the item; the folder and the
    // program are looked at only for an idle model.
    if (!item || !item->model())
        problem = QStringLiteral("No model is active.");
    else if (item->IsRunning())
        problem = QStringLiteral("An engine of this model is running.");
    else
        problem = PestRunSteps::pestchekProblem(modelFolder, pestchekProgram);
    action->setEnabled(problem.isEmpty());
    const QString reason = problem.isEmpty() ? QString() : QStringLiteral("Not available: ") + problem;
    action->setToolTip(toolTip.isEmpty() ? reason : reason.isEmpty() ? toolTip : toolTip + QStringLiteral("\n\n") + reason);
}
