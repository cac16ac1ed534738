#include "menus/ModflowMenu.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/Mainform.h"
#include "app/XEnum.h"
#include "common/XStatusBarLabels.h"
#include "menus/DataMenu.h"
#include "menus/ToolMenu.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"
#include "model/ZModflowUtility.h"
#include "packages/PackageInterfaces.h"
#include "packages/ZModflowAquiferProperty.h"
#include "packages/ZModflowOCPackage.h"

#include <QAction>
#include <QFileInfo>
#include <QHash>
#include <QIcon>

#include <algorithm>

// How the command of a "Packages" entry sets up the tools; the entry's text, tip and place are
// the package-kind table's.
struct ModflowMenu::PackageCommand {
    enum Tools { Polygon = 1, Polyline = 2, CopyLayer = 4, Sections = 8 };
    enum Status { PackageStatus, CellLocations, AlwaysPeriod };

    int dataType;
    void (ModflowMenu::*slot)();
    PackageMenuState packageMenu;
    bool edit, matrix, copy;  // the Data menu's flags
    int disabledTools;
    Status status;
};

namespace {

using Menu = ModflowMenu::PackageMenuState;
constexpr Menu kImport{true, false, false, true, false, -1};
constexpr Menu kImportLayer{true, false, false, true, true, -1};
constexpr Menu kWells{true, true, false, true, false, -1};
constexpr Menu kLayer{true, false, false, false, true, -1};
constexpr Menu kNothing{true, false, false, false, false, -1};
constexpr Menu kDisabled{false, false, false, false, false, -1};
constexpr Menu kMnw1{true, false, false, false, false, 0};
constexpr Menu kMnw2{true, true, false, true, false, 1};

const QIcon& storedActiveIcon()
{
    static const QIcon icon(QStringLiteral(":/images/check2.png"));
    return icon;
}

const QIcon& storedInactiveIcon()
{
    static const QIcon icon(QStringLiteral(":/images/check1.png"));
    return icon;
}

// The model item runs MODFLOW and knows whether its engine runs; charts and the volume summary
// come with their own subsystems.
ModflowMenu::Services builtServices()
{
    ModflowMenu::Services services;
    services.runModflow = [](XModflowItem* item) { item->RunModflow(); };
    services.isRunning = [](const XModflowItem* item) { return item->IsRunning(); };
    return services;
}

ModflowMenu::Services& serviceTable()
{
    static ModflowMenu::Services services = builtServices();
    return services;
}

std::function<void(const ModflowMenu::PackageMenuState&)>& packageMenuHandlerStore()
{
    static std::function<void(const ModflowMenu::PackageMenuState&)> handler;
    return handler;
}

// The kinds of the "Packages" (or the "Solvers") sub-menu in menu order.
QList<ZModflowData::PackageKind> kindsInMenu(bool solvers)
{
    using Info = ZModflowData::PackageKindInfo;
    QList<ZModflowData::PackageKind> kinds = ZModflowData::packageKindsByPlace(&Info::menuPlace);
    kinds.erase(std::remove_if(kinds.begin(), kinds.end(),
                               [solvers](ZModflowData::PackageKind kind) {
                                   return ZModflowData::packageKindInfo(kind).solver != solvers;
                               }),
                kinds.end());
    return kinds;
}

XModflowItem* modflowActiveItem()
{
    XModflowItem* item = gAppData ? gAppData->activeModel : nullptr;
    return item && item->model() ? item : nullptr;
}

ZModflowPackage* modflowPackageOfType(ZModflowData* model, int dataType)
{
    ZModflowData::PackageKind kind;
    if (!model || !ZModflowData::packageKindOfType(dataType, kind))
        return nullptr;
    return model->typedPackage(kind);
}

bool modflowPackageBuilt(int dataType)
{
    ZModflowData::PackageKind kind;
    return ZModflowData::packageKindOfType(dataType, kind) && ZModflowData::packageKindInfo(kind).create
        && PackageInterfaces::of(kind).treeItem;
}

bool modflowSettingsStored(const ZModflowData* model, int dataType)
{
    return ZModflowUtility::modelDataExists(model, modelDataTypeName(dataType) + QStringLiteral("_BasicSettingsXML"),
                                            -1, -1, -1);
}

bool allowsColumnCalculation(const ZModflowPackage* package)
{
    const auto* array = dynamic_cast<const ZModflowAquiferProperty*>(package);
    return array && array->calculateEnabled;
}

bool modflowFileExists(const ZModflowData* model, const QString& name)
{
    return QFileInfo::exists(model->GetModelFolder(false) + QLatin1Char('/') + name);
}

}  // namespace

const QList<ModflowMenu::PackageCommand>& ModflowMenu::packageCommands()
{
    using C = PackageCommand;
    // clang-format off
    static const QList<PackageCommand> commands = {
        {XEnum::MDT_DRN, &ModflowMenu::DRN_slot, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_DRT, &ModflowMenu::DRT_slot, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_EVT, &ModflowMenu::EVT_slot, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_ETS, &ModflowMenu::ETS_slot, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_FHB, &ModflowMenu::FHB_slot, kNothing, false, false, false, 0, C::PackageStatus},
        {XEnum::MDT_GHB, &ModflowMenu::GHB_slot, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_HFB, &ModflowMenu::HFB_slot, kImport, true, false, true, C::Polygon | C::Polyline, C::PackageStatus},
        {XEnum::MDT_MNW1, &ModflowMenu::MNW1_slot, kMnw1, false, false, false, C::Polygon | C::Polyline, C::PackageStatus},
        {XEnum::MDT_MNW2, &ModflowMenu::MNW2_slot, kMnw2, false, false, false, C::Polygon | C::Polyline | C::CopyLayer,
         C::AlwaysPeriod},
        {XEnum::MDT_RCH, &ModflowMenu::RCH_slot, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_RIV, &ModflowMenu::RIV_slot, kImportLayer, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_CHD, &ModflowMenu::CHD_slot, kImport, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_WEL, &ModflowMenu::WEL_slot, kWells, true, false, true, 0, C::PackageStatus},
        {XEnum::MDT_WETDRY, &ModflowMenu::Wetting_slot, kDisabled, true, true, true, 0, C::PackageStatus},
        {XEnum::MDT_RES, &ModflowMenu::RES_slot, kLayer, true, false, true, C::Polyline | C::CopyLayer | C::Sections,
         C::CellLocations},
        {XEnum::MDT_SFR2, &ModflowMenu::SFR2_slot, kLayer, true, false, true, C::Polygon, C::PackageStatus},
        {XEnum::MDT_STR, &ModflowMenu::STR1_slot, kLayer, true, false, true, C::Polygon, C::PackageStatus},
        {XEnum::MDT_UZF, &ModflowMenu::UZF_slot, kNothing, true, true, true, C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_LAK, &ModflowMenu::LAK_slot, kNothing, true, false, true, C::Polygon | C::Polyline, C::PackageStatus},
        {XEnum::MDT_IBS, &ModflowMenu::IBS_slot, kNothing, true, true, true, 0, C::PackageStatus},
        {XEnum::MDT_SUB, &ModflowMenu::SUB_slot, kNothing, true, true, true,
         C::Polygon | C::Polyline | C::CopyLayer | C::Sections, C::PackageStatus},
        {XEnum::MDT_SWI2, &ModflowMenu::SWI2_slot, kNothing, true, true, true, 0, C::PackageStatus},
    };
    // clang-format on
    return commands;
}

const ModflowMenu::PackageCommand* ModflowMenu::packageCommand(int dataType)
{
    for (const PackageCommand& command : packageCommands())
        if (command.dataType == dataType)
            return &command;
    return nullptr;
}

void ModflowMenu::setServices(const Services& services) { serviceTable() = services; }
const ModflowMenu::Services& ModflowMenu::services() { return serviceTable(); }

void ModflowMenu::setPackageMenuHandler(const std::function<void(const PackageMenuState&)>& handler)
{
    packageMenuHandlerStore() = handler;
}

const std::function<void(const ModflowMenu::PackageMenuState&)>& ModflowMenu::packageMenuHandler()
{
    return packageMenuHandlerStore();
}

ModflowMenu::ModflowMenu(QWidget* parent) : XMenu(QStringLiteral("MODFLOW"), parent)
{
    auto* packages = new XMenu(QStringLiteral("Packages"), this);
    buildPackagesMenu(packages);
    addMenu(packages);
    solversMenu = new XMenu(QStringLiteral("Solvers"), this);
    buildSolversMenu();
    addMenu(solversMenu);
    addSeparator();
    ocAction = addAction(QStringLiteral("Output Control..."), this, &ModflowMenu::oc_slot);
    addSeparator();
    runAction = addAction(QStringLiteral("Run..."), this, &ModflowMenu::run_slot);
    runAction->setToolTip(QStringLiteral("Start flow simulation with MODFLOW."));
    runAction->setStatusTip(runAction->toolTip());
    addSeparator();
    viewMenu = new XMenu(QStringLiteral("View"), this);
    buildViewMenu();
    addMenu(viewMenu);
    // Until a refresh: what is not built is unreachable.
    runAction->setEnabled(bool(services().runModflow));
    for (QAction* action : m_packageActions)
        action->setEnabled(modflowPackageBuilt(action->data().toInt()));
}

void ModflowMenu::buildPackagesMenu(QMenu* menu)
{
    for (ZModflowData::PackageKind kind : kindsInMenu(false)) {
        const ZModflowData::PackageKindInfo& info = ZModflowData::packageKindInfo(kind);
        const PackageCommand* command = packageCommand(info.dataType);
        if (!command)
            continue;
        if (info.menuSeparatorBefore)
            menu->addSeparator();
        QAction* action = menu->addAction(info.menuText, this, command->slot);
        action->setToolTip(info.menuTip);
        action->setStatusTip(action->toolTip());
        action->setData(info.dataType);
        m_packageActions << action;
        if (info.dataType == XEnum::MDT_WETDRY)
            m_wettingAction = action;
    }
}

void ModflowMenu::buildSolversMenu()
{
    const QHash<int, void (ModflowMenu::*)()> solverSlots = {
        {XEnum::MDT_DE4, &ModflowMenu::DE4_slot}, {XEnum::MDT_SIP, &ModflowMenu::SIP_slot},
        {XEnum::MDT_GMG, &ModflowMenu::GMG_slot}, {XEnum::MDT_PCG, &ModflowMenu::PCG_slot},
        {XEnum::MDT_PCGN, &ModflowMenu::PCGN_slot}, {XEnum::MDT_NWT, &ModflowMenu::NWT_slot},
    };
    for (ZModflowData::PackageKind kind : kindsInMenu(true)) {
        const ZModflowData::PackageKindInfo& info = ZModflowData::packageKindInfo(kind);
        if (!solverSlots.contains(info.dataType))
            continue;
        if (info.menuSeparatorBefore)
            solversMenu->addSeparator();
        QAction* action = solversMenu->addAction(info.menuText, this, solverSlots.value(info.dataType));
        action->setData(info.dataType);
        m_solverActions << action;
    }
}

void ModflowMenu::buildViewMenu()
{
    runListingAction = viewMenu->addAction(QStringLiteral("Run Listing File..."), this, &ModflowMenu::RunListing_slot);
    checkLogAction =
        viewMenu->addAction(QStringLiteral("Model Inspection File..."), this, &ModflowMenu::CheckModelLog_slot);
    viewMenu->addSeparator();
    scatterChartMenu = new XMenu(QStringLiteral("Scatter Chart"), viewMenu);
    lineChartMenu = new XMenu(QStringLiteral("Line Chart"), viewMenu);
    m_chartActions << scatterChartMenu->addAction(QStringLiteral("Head..."), this, &ModflowMenu::HeadScatterChart_slot)
                   << scatterChartMenu->addAction(QStringLiteral("Drawdown..."), this,
                                                  &ModflowMenu::DrawdownScatterChart_slot)
                   << scatterChartMenu->addAction(QStringLiteral("Streamflow..."), this,
                                                  &ModflowMenu::StreamflowScatterChart_slot)
                   << scatterChartMenu->addAction(QStringLiteral("Stage..."), this, &ModflowMenu::StageScatterChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Head..."), this, &ModflowMenu::HeadLineChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Drawdown..."), this, &ModflowMenu::DrawdownLineChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Streamflow..."), this,
                                               &ModflowMenu::StreamflowLineChart_slot)
                   << lineChartMenu->addAction(QStringLiteral("Stage..."), this, &ModflowMenu::StageLineChart_slot);
    const QStringList chartKinds{"Head", "Drawdown", "Streamflow", "Stage"};
    for (int i = 0; i < m_chartActions.size(); ++i)
        m_chartActions[i]->setData(chartKinds[i % chartKinds.size()]);
    viewMenu->addMenu(scatterChartMenu);
    viewMenu->addMenu(lineChartMenu);
    viewMenu->addSeparator();
    volumeSummaryAction =
        viewMenu->addAction(QStringLiteral("Volume Summary..."), this, &ModflowMenu::CreateStorageReportSlot);
    volumeSummaryAction->setToolTip(QStringLiteral("calculate the amount of water in the model"));
    reachprobeAction = viewMenu->addAction(QStringLiteral("Stream Gage Output..."), this, &ModflowMenu::ReachprobeSlot);
    reachprobeAction->setToolTip(QStringLiteral("View the stream gage output file 'modflow.reachprobeoutput'"));
    poolprobeAction = viewMenu->addAction(QStringLiteral("Lake Gage Output..."), this, &ModflowMenu::PoolprobeSlot);
    poolprobeAction->setToolTip(QStringLiteral("View the lake gage output file 'modflow.poolprobeoutput'"));
    for (QAction* action : {volumeSummaryAction, reachprobeAction, poolprobeAction})
        action->setStatusTip(action->toolTip());
    for (QAction* action : m_chartActions)
        action->setEnabled(false);
    volumeSummaryAction->setEnabled(bool(services().createStorageReport));
}

QAction* ModflowMenu::packageAction(int dataType) const
{
    for (QAction* action : m_packageActions)
        if (action->data().toInt() == dataType)
            return action;
    return nullptr;
}

QAction* ModflowMenu::solverAction(int dataType) const
{
    for (QAction* action : m_solverActions)
        if (action->data().toInt() == dataType)
            return action;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Refresh

void ModflowMenu::updateMenu(XModflowItem* item)
{
    if (!item || !item->model())
        return;
    updatePackageMarks(item);
    // The refresh is where a change of the flow package reaches the solver choice.
    item->model()->FitSolverToFlowPackage();
    item->model()->CreateSelectedSolver();
    updateSolvers(item);
    updateViewers(item);
}

void ModflowMenu::updatePackageMarks(XModflowItem* item)
{
    ZModflowData* model = item->model();
    for (QAction* action : m_packageActions) {
        const int type = action->data().toInt();
        if (type != XEnum::MDT_WETDRY)
            action->setEnabled(modflowPackageBuilt(type));
        if (!modflowSettingsStored(model, type)) {
            action->setIcon(QIcon());
            continue;
        }
        const ZModflowPackage* package = modflowPackageOfType(model, type);
        action->setIcon(package && package->Active ? storedActiveIcon() : storedInactiveIcon());
    }
    ocAction->setIcon(modflowSettingsStored(model, XEnum::MDT_MODFLOW_OC) ? storedActiveIcon() : QIcon());
}

void ModflowMenu::updateSolvers(XModflowItem* item)
{
    const ZModflowData* model = item->model();
    QAction* nwt = solverAction(XEnum::MDT_NWT);
    if (model->UsesUPW()) {
        for (QAction* action : m_solverActions)
            if (action != nwt) {
                action->setIcon(QIcon());
                action->setEnabled(false);
            }
        nwt->setEnabled(true);
        nwt->setIcon(storedActiveIcon());
        m_wettingAction->setEnabled(false);
        return;
    }
    for (QAction* action : m_solverActions) {
        const int type = action->data().toInt();
        action->setIcon(modflowSettingsStored(model, type) ? storedInactiveIcon() : QIcon());
        action->setEnabled(action != nwt);
    }
    m_wettingAction->setEnabled(modflowPackageBuilt(XEnum::MDT_WETDRY));
    const int selected = model->SelectedModflowSolver;
    if (QAction* action = solverAction(selected); action && modflowSettingsStored(model, selected))
        action->setIcon(storedActiveIcon());
}

void ModflowMenu::updateViewers(XModflowItem* item)
{
    const ModflowMenu::Services& hooks = services();
    const bool running = hooks.isRunning && hooks.isRunning(item);
    runAction->setEnabled(hooks.runModflow && !running);
    viewMenu->setEnabled(!running);
    viewMenu->menuAction()->setEnabled(!running);
    const ZModflowData* model = item->model();
    runListingAction->setEnabled(modflowFileExists(model, QStringLiteral("modflow.list")));
    checkLogAction->setEnabled(modflowFileExists(model, QStringLiteral("modflow_inspection_log.txt")));
    reachprobeAction->setEnabled(modflowFileExists(model, model->reachprobeFileName));
    poolprobeAction->setEnabled(modflowFileExists(model, model->poolprobeFileName));
    // A chart needs the model's observation set and a built chart of its kind.
    for (QAction* action : m_chartActions)
        action->setEnabled(hooks.showChart && model->observationSet
                           && hooks.chartKinds.contains(action->data().toString()));
    volumeSummaryAction->setEnabled(bool(hooks.createStorageReport));
}

// ---------------------------------------------------------------------------------------------
// Package commands

void ModflowMenu::editPackage(int dataType)
{
    XModflowItem* item = modflowActiveItem();
    const PackageCommand* command = packageCommand(dataType);
    if (!item || !command || !modflowPackageBuilt(dataType))
        return;
    ZModflowData* model = item->model();
    ZModflowPackage* package = modflowPackageOfType(model, dataType);
    if (package) {
        const UserInteraction::Answer answer =
            ZModflowUtility::askToActivatePackage(package, [this, item] { updateMenu(item); });
        if (answer != UserInteraction::Yes && answer != UserInteraction::Save)
            return;
    } else {
        ZModflowData::PackageKind kind;
        ZModflowData::packageKindOfType(dataType, kind);
        package = model->packageCreatedOnUse(kind);
        if (!package)
            return;
        XItem* packageFolder = item->childFolder(QStringLiteral("PackageFolder"));
        if (XItem* packageItem = PackageInterfaces::of(kind).treeItem.create(item, packageFolder))
            item->SetPackageItem(dataType, packageItem);
    }
    if (dataType == XEnum::MDT_WETDRY) {
        package->periodDependent = false;
        package->isTimeDependent = false;
    }
    item->StartPackageEditing(package, false, [this, command, package] { applyTools(*command, package); });
    if (!gAppData || !gAppData->statusLabels)
        return;
    if (command->status == PackageCommand::CellLocations)
        gAppData->statusLabels->SetDataType(QStringLiteral("[2D, Time-independent cell locations]"));
    else if (command->status == PackageCommand::AlwaysPeriod)
        gAppData->statusLabels->SetDataType(
            QStringLiteral("[3D, Stress Period %1]").arg(model->currentStressPeriod + 1));
}

void ModflowMenu::applyTools(const PackageCommand& command, ZModflowPackage* package)
{
    if (packageMenuHandler())
        packageMenuHandler()(command.packageMenu);
    ToolMenu* tools = ToolMenu::instance();
    if (!tools)
        return;
    if (DataMenu* data = tools->getDataMenu()) {
        data->setActionsEnabled(command.edit, command.matrix, command.copy);
        data->calculateMenu()->setEnabled(allowsColumnCalculation(package));
    }
    using C = PackageCommand;
    if (command.disabledTools & C::Polygon)
        tools->polygonAction->setEnabled(false);
    if (command.disabledTools & C::Polyline)
        tools->polylineAction->setEnabled(false);
    if (command.disabledTools & C::CopyLayer)
        tools->layerCopyAction->setEnabled(false);
    if (command.disabledTools & C::Sections) {
        tools->rowSliceAction->setEnabled(false);
        tools->columnSliceAction->setEnabled(false);
    }
}

void ModflowMenu::CHD_slot() { editPackage(XEnum::MDT_CHD); }
void ModflowMenu::DRN_slot() { editPackage(XEnum::MDT_DRN); }
void ModflowMenu::DRT_slot() { editPackage(XEnum::MDT_DRT); }
void ModflowMenu::ETS_slot() { editPackage(XEnum::MDT_ETS); }
void ModflowMenu::EVT_slot() { editPackage(XEnum::MDT_EVT); }
void ModflowMenu::FHB_slot() { editPackage(XEnum::MDT_FHB); }
void ModflowMenu::GHB_slot() { editPackage(XEnum::MDT_GHB); }
void ModflowMenu::HFB_slot() { editPackage(XEnum::MDT_HFB); }
void ModflowMenu::IBS_slot() { editPackage(XEnum::MDT_IBS); }
void ModflowMenu::LAK_slot() { editPackage(XEnum::MDT_LAK); }
void ModflowMenu::MNW1_slot() { editPackage(XEnum::MDT_MNW1); }
void ModflowMenu::MNW2_slot() { editPackage(XEnum::MDT_MNW2); }
void ModflowMenu::RCH_slot() { editPackage(XEnum::MDT_RCH); }
void ModflowMenu::RES_slot() { editPackage(XEnum::MDT_RES); }
void ModflowMenu::RIV_slot() { editPackage(XEnum::MDT_RIV); }
void ModflowMenu::SFR2_slot() { editPackage(XEnum::MDT_SFR2); }
void ModflowMenu::STR1_slot() { editPackage(XEnum::MDT_STR); }
void ModflowMenu::SUB_slot() { editPackage(XEnum::MDT_SUB); }
void ModflowMenu::SWI2_slot() { editPackage(XEnum::MDT_SWI2); }
void ModflowMenu::UZF_slot() { editPackage(XEnum::MDT_UZF); }
void ModflowMenu::WEL_slot() { editPackage(XEnum::MDT_WEL); }
void ModflowMenu::Wetting_slot() { editPackage(XEnum::MDT_WETDRY); }

// ---------------------------------------------------------------------------------------------
// Output control, run and viewers

void ModflowMenu::oc_slot()
{
    XModflowItem* item = modflowActiveItem();
    if (!item)
        return;
    if (auto* oc = dynamic_cast<ZModflowOCPackage*>(item->model()->GetOCPackage()))
        oc->EditCurrentCellValue();
}

void ModflowMenu::run_slot()
{
    XModflowItem* item = modflowActiveItem();
    if (item && services().runModflow)
        services().runModflow(item);
}

void ModflowMenu::RunListing_slot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowRunListingFile();
}

void ModflowMenu::CheckModelLog_slot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowCheckLogFile();
}

void ModflowMenu::ReachprobeSlot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowReachprobeFile();
}

void ModflowMenu::PoolprobeSlot()
{
    if (XModflowItem* item = modflowActiveItem())
        item->ShowPoolprobeFile();
}

void ModflowMenu::CreateStorageReportSlot()
{
    XModflowItem* item = modflowActiveItem();
    if (item && services().createStorageReport)
        services().createStorageReport(item);
}

void ModflowMenu::showChart(const QString& kind, bool scatter)
{
    XModflowItem* item = modflowActiveItem();
    if (item && services().showChart)
        services().showChart(item, kind, scatter);
}

void ModflowMenu::HeadScatterChart_slot() { showChart(QStringLiteral("Head"), true); }
void ModflowMenu::DrawdownScatterChart_slot() { showChart(QStringLiteral("Drawdown"), true); }
void ModflowMenu::StreamflowScatterChart_slot() { showChart(QStringLiteral("Streamflow"), true); }
void ModflowMenu::StageScatterChart_slot() { showChart(QStringLiteral("Stage"), true); }
void ModflowMenu::HeadLineChart_slot() { showChart(QStringLiteral("Head"), false); }
void ModflowMenu::DrawdownLineChart_slot() { showChart(QStringLiteral("Drawdown"), false); }
void ModflowMenu::StreamflowLineChart_slot() { showChart(QStringLiteral("Streamflow"), false); }
void ModflowMenu::StageLineChart_slot() { showChart(QStringLiteral("Stage"), false); }
