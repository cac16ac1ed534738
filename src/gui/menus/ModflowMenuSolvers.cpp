#include "menus/ModflowMenu.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/XEnum.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "packages/ModflowDE4Dialog.h"
#include "packages/ModflowGMGDialog.h"
#include "packages/ModflowNWTDialog.h"
#include "packages/ModflowPCGDialog.h"
#include "packages/ModflowPCGNDialog.h"
#include "packages/ModflowSIPDialog.h"
#include "packages/ZModflowDE4Package.h"
#include "packages/ZModflowGMGPackage.h"
#include "packages/ZModflowNWTPackage.h"
#include "packages/ZModflowPCGNPackage.h"
#include "packages/ZModflowPCGPackage.h"
#include "packages/ZModflowSIPPackage.h"

#include <QDialog>

#include <memory>

namespace {

std::unique_ptr<QDialog> solverDialog(int dataType, QWidget* parent, ZModflowData* model)
{
    switch (dataType) {
    case XEnum::MDT_DE4: return std::make_unique<ModflowDE4Dialog>(parent, model);
    case XEnum::MDT_GMG: return std::make_unique<ModflowGMGDialog>(parent, model);
    case XEnum::MDT_PCG: return std::make_unique<ModflowPCGDialog>(parent, model);
    case XEnum::MDT_PCGN: return std::make_unique<ModflowPCGNDialog>(parent, model);
    case XEnum::MDT_SIP: return std::make_unique<ModflowSIPDialog>(parent, model);
    case XEnum::MDT_NWT: return std::make_unique<ModflowNWTDialog>(parent, model);
    default: return nullptr;
    }
}

}  // namespace

// The model's solver package of the type, made for the model when it has none yet (the package
// joins the model in its constructor and restores its stored settings).
ZModflowPackage* ModflowMenu::solverPackage(ZModflowData* model, int dataType)
{
    ZModflowData::PackageKind kind;
    if (!model || !ZModflowData::packageKindOfType(dataType, kind))
        return nullptr;
    if (ZModflowPackage* existing = model->typedPackage(kind))
        return existing;
    switch (dataType) {
    case XEnum::MDT_DE4: return new ZModflowDE4Package(model);
    case XEnum::MDT_GMG: return new ZModflowGMGPackage(model);
    case XEnum::MDT_PCG: return new ZModflowPCGPackage(model);
    case XEnum::MDT_PCGN: return new ZModflowPCGNPackage(model);
    case XEnum::MDT_SIP: return new ZModflowSIPPackage(model);
    case XEnum::MDT_NWT: return new ZModflowNWTPackage(model);
    default: return nullptr;
    }
}

// The solver family: the package is made when missing and reloads its stored settings; an
// accepted dialog stores them and selects the solver.
void ModflowMenu::editSolver(int dataType)
{
    XModflowItem* item = gAppData ? gAppData->activeModel : nullptr;
    ZModflowData* model = item ? item->model() : nullptr;
    ZModflowPackage* package = solverPackage(model, dataType);
    if (!package)
        return;
    package->GetBasicSettingsXML();
    model->editingData = package;
    std::unique_ptr<QDialog> dialog = solverDialog(dataType, this, model);
    if (dialog && dialog->exec() == QDialog::Accepted) {
        package->SetBasicSettingsXML();
        model->SelectedModflowSolver = dataType;
        updateMenu(item);
        model->m_bChanged = true;
        gAppData->modified = true;
    }
    if (model->editingData == package)
        model->editingData = nullptr;
}

void ModflowMenu::DE4_slot() { editSolver(XEnum::MDT_DE4); }
void ModflowMenu::GMG_slot() { editSolver(XEnum::MDT_GMG); }
void ModflowMenu::PCG_slot() { editSolver(XEnum::MDT_PCG); }
void ModflowMenu::PCGN_slot() { editSolver(XEnum::MDT_PCGN); }
void ModflowMenu::SIP_slot() { editSolver(XEnum::MDT_SIP); }
void ModflowMenu::NWT_slot() { editSolver(XEnum::MDT_NWT); }
