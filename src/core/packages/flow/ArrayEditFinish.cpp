/*
 * Ends an array edit by running one of two pairs of caller-supplied steps, and turns a failed save
 * or restore into an error message that names the package and the model.
 */
#include "core/packages/flow/ArrayEditFinish.h"

#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowPackage.h"

namespace {

QString modelNameOf(const ZModflowPackage& package)
{
    return package.modelServices().modelName();
}

}  // namespace

QString arrayEditQuestion(const ZModflowPackage& package)
{
    return QStringLiteral("Save the changes to %1 of the model '%2'?").arg(package.m_qsDisplayName, modelNameOf(package));
}

bool finishArrayEdit(const ZModflowPackage& package, bool changed, bool keep, const ArrayEditSteps& steps)
{
    if (!changed)
        return true;
    const QString modelName = modelNameOf(package);
    WaitScope wait;
    if (keep) {
        if (!steps.save()) {
            UserInteraction::error(QStringLiteral("The changes to %1 of the model '%2' could not be saved.")
                                       .arg(package.m_qsDisplayName, modelName));
            return false;
        }
        // Runs after save() has succeeded, so a failed save marks nothing as stored; discarded()
        // depends on restore() in the same way.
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
