#include "packages/ArrayEditFinish.h"

#include "interaction/UserInteraction.h"
#include "model/ZFDModel.h"
#include "model/ModelParts.h"
#include "model/ZModflowPackage.h"

bool finishArrayEdit(const ZModflowPackage& package, bool changed, bool askToSave, const ArrayEditSteps& steps)
{
    if (!changed)
        return true;
    const QString modelName = package.model ? modelObjectOf(package.model)->m_qsDisplayName : QString();
    UserInteraction::Answer answer = UserInteraction::Yes;
    if (askToSave)
        answer = UserInteraction::current().question(
            QStringLiteral("Save the changes to %1 of the model '%2'?").arg(package.m_qsDisplayName, modelName),
            UserInteraction::Yes | UserInteraction::No | UserInteraction::Cancel, UserInteraction::Yes);
    if (answer == UserInteraction::Cancel)
        return false;
    WaitScope wait;
    if (answer == UserInteraction::Yes) {
        if (!steps.save()) {
            UserInteraction::error(QStringLiteral("The changes to %1 of the model '%2' could not be saved.")
                                       .arg(package.m_qsDisplayName, modelName));
            return false;
        }
        steps.saved();
        return true;
    }
    if (!steps.restore()) {
        UserInteraction::error(QStringLiteral("The stored data of %1 of the model '%2' could not be restored.")
                                   .arg(package.m_qsDisplayName, modelName));
        return false;
    }
    steps.discarded();
    return true;
}
