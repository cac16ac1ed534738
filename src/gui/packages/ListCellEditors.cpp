#include "packages/ListCellEditors.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "packages/ModflowWellDialog.h"
#include "packages/ZModflowWELPackage.h"

#include "packages/ModflowCHDDialog.h"
#include "packages/ZModflowCHDPackage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr Qt::WindowFlags kCellDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

bool editWells(ZModflowListPackage<ZModflowWell>& package, ZModflowListPackage<ZModflowWell>::CellEditRequest& request)
{
    ModflowWellDialog dialog(package.model, request.instances, request.layer, request.row, request.column,
                             gAppData ? gAppData->mainWidget() : nullptr);
    dialog.setWindowFlags(kCellDialogFlags);
    dialog.setModal(true);
    dialog.cbConc->setChecked(request.includeConc);
    if (request.resetMode) {
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
        dialog.SetApplyScopeVisible(true);
    }
    dialog.leInjectionRate->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.includeConc = dialog.cbConc->isChecked();
    request.instances = dialog.GetCells();
    request.scope = dialog.comboBox->currentIndex();
    return true;
}

bool editSpecifiedHeads(ZModflowListPackage<ZModflowCHDCell>& package,
                        ZModflowListPackage<ZModflowCHDCell>::CellEditRequest& request)
{
    ModflowCHDDialog dialog(package.model, request.instances, request.layer, request.row, request.column,
                            gAppData ? gAppData->mainWidget() : nullptr);
    dialog.setWindowFlags(kCellDialogFlags);
    dialog.setModal(true);
    if (request.resetMode) {
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
        dialog.SetApplyScopeVisible(true);
    }
    dialog.leFlag->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.instances = dialog.GetCells();
    request.scope = dialog.comboBox->currentIndex();
    return true;
}

}  // namespace

void registerListCellEditors()
{
    ZModflowListPackage<ZModflowWell>::cellEditor() = editWells;

    ZModflowListPackage<ZModflowCHDCell>::cellEditor() = editSpecifiedHeads;
}
