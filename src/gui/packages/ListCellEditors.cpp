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

namespace {

constexpr Qt::WindowFlags kCellDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

// The package's cell dialog on the request, modal over the main window; with a transport box the
// request's includeConc goes through it (the drain's stays hidden and unchanged).
template <class Dialog, class Record, QList<Record> (Dialog::*storedCells)() const, bool transportBox>
bool editCells(ZModflowListPackage<Record>& package, typename ZModflowListPackage<Record>::CellEditRequest& request)
{
    Dialog dialog(package.model, request.instances, request.layer, request.row, request.column,
                  gAppData ? gAppData->mainWidget() : nullptr);
    dialog.setWindowFlags(kCellDialogFlags);
    dialog.setModal(true);
    if (transportBox)
        dialog.cbConc->setChecked(request.includeConc);
    if (request.resetMode) {
        dialog.setWindowTitle(QStringLiteral("Reset - ") + dialog.windowTitle());
        dialog.SetApplyScopeVisible(true);
    }
    dialog.focusFirstField();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (transportBox)
        request.includeConc = dialog.cbConc->isChecked();
    request.instances = (dialog.*storedCells)();
    request.scope = dialog.comboBox->currentIndex();
    return true;
}

}  // namespace

void registerListCellEditors()
{
    ZModflowListPackage<ZModflowWell>::cellEditor() =
        editCells<ModflowWellDialog, ZModflowWell, &ModflowWellDialog::GetCells, true>;
    ZModflowListPackage<ZModflowGHBCell>::cellEditor() =
        editCells<ModflowGHBDialog, ZModflowGHBCell, &ModflowGHBDialog::GetValidCells, true>;
    ZModflowListPackage<ZModflowCHDCell>::cellEditor() =
        editCells<ModflowCHDDialog, ZModflowCHDCell, &ModflowCHDDialog::GetCells, false>;
    ZModflowListPackage<ZModflowRiverCell>::cellEditor() =
        editCells<ModflowRIVDialog, ZModflowRiverCell, &ModflowRIVDialog::GetCells, true>;
    ZModflowListPackage<ZModflowDRNCell>::cellEditor() =
        editCells<ModflowDRNDialog, ZModflowDRNCell, &ModflowDRNDialog::GetCells, true>;
}
