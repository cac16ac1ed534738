
#include "gui/canvas/MapView.h"
#include "gui/menus/ModflowMenu.h"

#include "core/app/XEnum.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZFDModel.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ZModflowPackage.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "core/project/ProjectSession.h"

#include <QDialog>

#include <memory>

// The model's solver package of the type, made for the model when it has none yet (the package
// joins the model in its constructor and restores its stored settings).
ZModflowPackage* ModflowMenu::solverPackage(ZModflowData* model, int dataType)
{
    PackageKind kind;
    if (!model || !PackageKindTable::kindOfType(dataType, kind) || !PackageKindTable::info(kind).solver)
        return nullptr;
    return packageCreatedOnUse(model, kind);
}

// The solver family: the package is made when missing and reloads its stored settings; an
// accepted dialog stores them and selects the solver.
void ModflowMenu::editSolver(int dataType)
{
    XModflowItem* item = m_selection.activeModel();
    ZModflowData* model = item ? item->model() : nullptr;
    ZModflowPackage* package = solverPackage(model, dataType);
    if (!package)
        return;
    package->GetBasicSettingsXML();
    packagesOf(model)->editingData = package;
    const PackageInterfaces::Row* row = PackageInterfaces::ofType(dataType);
    std::unique_ptr<QDialog> dialog =
        row && row->settingsDialog ? row->settingsDialog(this, model, m_settingsFile) : nullptr;
    if (dialog && dialog->exec() == QDialog::Accepted) {
        package->SetBasicSettingsXML();
        runSettingsOf(model)->SelectedModflowSolver = dataType;
        updateMenu(item);
        modelObjectOf(model)->m_bChanged = true;
        m_session.markChanged();
    }
    if (packagesOf(model)->editingData == package)
        packagesOf(model)->editingData = nullptr;
}
