#include "packages/ListCellEditors.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "packages/ModflowGHBDialog.h"
#include "packages/ModflowWellDialog.h"
#include "packages/ZModflowGHBPackage.h"
#include "packages/ZModflowWELPackage.h"

#include "packages/ModflowCHDDialog.h"
#include "packages/ZModflowCHDPackage.h"

#include "packages/ModflowDRNDialog.h"
#include "packages/ModflowRIVDialog.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowRIVPackage.h"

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

bool editGhbCells(ZModflowListPackage<ZModflowGHBCell>& package,
                  ZModflowListPackage<ZModflowGHBCell>::CellEditRequest& request)
{
    ModflowGHBDialog dialog(package.model, request.instances, request.layer, request.row, request.column,
                            gAppData ? gAppData->mainWidget() : nullptr);
    dialog.setWindowFlags(kCellDialogFlags);
    dialog.setModal(true);
    dialog.cbConc->setChecked(request.includeConc);
    if (request.resetMode) {
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
        dialog.SetResetMode(true);
    }
    dialog.leCd->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.includeConc = dialog.cbConc->isChecked();
    request.instances = dialog.GetValidCells();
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

// The river and drain dialogs: the drain's transport box stays hidden and unchanged.
template <class Dialog, class Record>
bool editConductanceCells(ZModflowListPackage<Record>& package, typename ZModflowListPackage<Record>::CellEditRequest& request)
{
    Dialog dialog(package.model, request.instances, request.layer, request.row, request.column,
                  gAppData ? gAppData->mainWidget() : nullptr);
    dialog.setWindowFlags(kCellDialogFlags);
    dialog.setModal(true);
    dialog.cbConc->setChecked(request.includeConc);
    if (request.resetMode) {
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
        dialog.SetResetMode(true);
    }
    dialog.leCd->setFocus();
    dialog.leCd->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.includeConc = dialog.cbConc->isChecked();
    request.instances = dialog.GetCells();
    request.scope = dialog.comboBox->currentIndex();
    return true;
}

}  // namespace

void registerListCellEditors()
{
    ZModflowListPackage<ZModflowWell>::cellEditor() = editWells;
    ZModflowListPackage<ZModflowGHBCell>::cellEditor() = editGhbCells;

    ZModflowListPackage<ZModflowCHDCell>::cellEditor() = editSpecifiedHeads;

    ZModflowListPackage<ZModflowRiverCell>::cellEditor() = editConductanceCells<ModflowRIVDialog, ZModflowRiverCell>;
    ZModflowListPackage<ZModflowDRNCell>::cellEditor() = editConductanceCells<ModflowDRNDialog, ZModflowDRNCell>;
}
