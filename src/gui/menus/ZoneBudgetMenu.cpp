#include "menus/ZoneBudgetMenu.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/XEnum.h"
#include "menus/DataMenu.h"
#include "menus/ModelMenu.h"
#include "menus/ModflowMenu.h"
#include "menus/ToolMenu.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"
#include "packages/ZModflowZoneBudget.h"

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QUrl>

namespace {

XModflowItem* activeModelItem()
{
    return gAppData ? gAppData->activeModel : nullptr;
}

}  // namespace

ZoneBudgetMenu::ZoneBudgetMenu(QWidget* parent) : XMenu(QStringLiteral("ZoneBudget"), parent)
{
    zonesAction = addAction(tr("Zones..."), this, &ZoneBudgetMenu::NumericZone_slot);
    zonesAction->setToolTip(tr("Define the zones for which the water budget is calculated."));
    addSeparator();
    runAction = addAction(tr("Run..."), this, &ZoneBudgetMenu::run_slot);
    runAction->setToolTip(tr("Start water budget calculation with ZoneBudget."));
    batchRunAction = addAction(tr("Batch Run..."), this, &ZoneBudgetMenu::batch_run_slot);
    batchRunAction->setToolTip(tr("Start water budget calculation with ZoneBudget for selected\n"
                                  "3D Modflow Array files that contains Zone Numbers."));
    addSeparator();
    viewMenu = addMenu(QStringLiteral("View"));
    listingAction = viewMenu->addAction(tr("Listing File..."), this, &ZoneBudgetMenu::ZoneList_slot);
    csvAction = viewMenu->addAction(tr("CSV File..."), this, &ZoneBudgetMenu::CSV_slot);
    csv2Action = viewMenu->addAction(tr("CSV2 File..."), this, &ZoneBudgetMenu::CSV2_slot);
}

void ZoneBudgetMenu::registerInModelMenu()
{
    ModelMenu::EngineMenu menu;
    menu.create = [](QWidget* parent) -> QMenu* { return new ZoneBudgetMenu(parent); };
    menu.update = [](QMenu* menu, XModflowItem* item) {
        if (auto* zones = qobject_cast<ZoneBudgetMenu*>(menu))
            zones->updateActions(item);
    };
    ModelMenu::registerEngineMenu(ModelMenu::Engine::ZoneBudget, menu);
}

void ZoneBudgetMenu::updateActions(XModflowItem* item)
{
    ZModflowData* model = item ? item->model() : nullptr;
    const bool hasZones = model && ZModflowUtility::modelDataExists(model, QStringLiteral("MDT_NumericZone"), 0, -1, -1);
    zonesAction->setIcon(hasZones ? QIcon(":/images/check2.png") : QIcon());
    // A run started while another runs (a batch waits between its runs) would share its files.
    const bool running = (gAppData && gAppData->modelRunning) || (item && (item->IsRunning() || item->isZoneBudgetBatchRunning()));
    runAction->setEnabled(model && !running);
    batchRunAction->setEnabled(model && !running);
}

void ZoneBudgetMenu::NumericZone_slot()
{
    XModflowItem* item = activeModelItem();
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    auto* zones = new ZModflowZoneBudget(XEnum::MDT_NumericZone, model, nullptr, QStringLiteral("Zone Numbers"),
                                         QStringLiteral("Zone Numbers [-]"), 1, 0, 0, 999);
    const bool calculate = zones->calculateEnabled;
    const bool started = item->StartPackageEditing(zones, true, [calculate] {
        ToolMenu* tools = ToolMenu::instance();
        if (DataMenu* data = tools ? tools->getDataMenu() : nullptr) {
            data->setActionsEnabled(true, true, true);
            data->calculateMenu()->setEnabled(calculate);
        }
        ModflowMenu::PackageMenuState packageMenu;
        packageMenu.enabled = false;
        if (ModflowMenu::packageMenuHandler())
            ModflowMenu::packageMenuHandler()(packageMenu);
    });
    if (!started)
        delete zones;
}

void ZoneBudgetMenu::run_slot()
{
    if (XModflowItem* item = activeModelItem())
        item->RunZoneBudget();
}

void ZoneBudgetMenu::batch_run_slot()
{
    if (XModflowItem* item = activeModelItem())
        item->RunZoneBudgetWithZoneFile();
}

void ZoneBudgetMenu::ZoneList_slot()
{
    if (XModflowItem* item = activeModelItem())
        item->ShowModelFile(QStringLiteral("zonebudget.zblst"));
}

void ZoneBudgetMenu::openOutput(const QString& fileName)
{
    XModflowItem* item = activeModelItem();
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    const QString path = model->GetModelFolderPath(false) + fileName;
    if (!QDesktopServices::openUrl(QUrl(QStringLiteral("file:///") + path, QUrl::TolerantMode)))
        item->ShowModelFile(fileName);
}

void ZoneBudgetMenu::CSV_slot()
{
    openOutput(QStringLiteral("zonebudget.csv"));
}

void ZoneBudgetMenu::CSV2_slot()
{
    openOutput(QStringLiteral("zonebudget.2.csv"));
}
